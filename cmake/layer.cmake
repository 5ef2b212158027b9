# beltsim_layer(<name> <folder> [RECURSE] [USES <target>...])
#
# Makes the static library beltsim_<name> from the sources in a folder. A layer sees only its own headers
# and those of the layers that it names in USES, however far down, so an include that points the wrong way
# does not compile. What gets past that is refused by the checks below, which the build runs over every layer.
#
# The folder lies in src/, tools/ or tests/, and its headers are included by their path below that, as in
# "runtime/clip.h". Each layer gets an include folder of its own in the build tree, holding links to just
# its own headers under those paths; with RECURSE, those of its subfolders too.
function(beltsim_layer name folder)
  cmake_parse_arguments(ARG "RECURSE" "" "USES" ${ARGN})
  cmake_path(ABSOLUTE_PATH folder NORMALIZE)
  string(REGEX REPLACE "/$" "" folder "${folder}")
  if(ARG_RECURSE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${folder}/*.h)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    file(GLOB headers CONFIGURE_DEPENDS ${folder}/*.h)
  endif()
  set_property(GLOBAL APPEND PROPERTY BELTSIM_LAYER_FILES ${sources} ${headers})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(beltsim_${name} STATIC ${sources})
  target_link_libraries(beltsim_${name} PUBLIC ${ARG_USES})

  # For the link check, which holds the layer's object code to the layers that it uses.
  set(used_layers ${ARG_USES})
  list(FILTER used_layers INCLUDE REGEX "^beltsim_")
  set_property(TARGET beltsim_${name} PROPERTY BELTSIM_USES ${used_layers})
  set_property(GLOBAL APPEND PROPERTY BELTSIM_LAYERS beltsim_${name})

  # "src/backends/sdl" is included as "backends/sdl/...": the first folder is the root, the rest the prefix.
  file(RELATIVE_PATH below_project ${PROJECT_SOURCE_DIR} ${folder})
  string(REGEX MATCH "^[^/]+" root "${below_project}")
  set(include_root ${CMAKE_BINARY_DIR}/layers/${name}/${root})
  file(REMOVE_RECURSE ${CMAKE_BINARY_DIR}/layers/${name})
  foreach(header IN LISTS headers)
    file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR}/${root} ${header})
    cmake_path(GET path PARENT_PATH parent)
    file(MAKE_DIRECTORY ${include_root}/${parent})
    file(CREATE_LINK ${header} ${include_root}/${path} SYMBOLIC)
  endforeach()
  file(MAKE_DIRECTORY ${include_root})
  target_include_directories(beltsim_${name} PUBLIC ${include_root})
endfunction()

# beltsim_check_links(<target> [ALL] <library>...)
#
# A target whose build fails when an object file of one of the static libraries needs a symbol that no library
# it may use defines, but another of them does, naming the object file and the symbol. A library may use itself
# and those in its BELTSIM_USES property, however far down.
function(beltsim_check_links target)
  cmake_parse_arguments(ARG "ALL" "" "" ${ARGN})
  set(libraries ${ARG_UNPARSED_ARGUMENTS})
  set(lines "")
  foreach(library IN LISTS libraries)
    get_target_property(uses ${library} BELTSIM_USES)
    if(NOT uses)
      set(uses "")
    endif()
    list(JOIN uses " " uses)
    string(APPEND lines "layer ${library} ${uses}\n"
           "object ${library} $<JOIN:$<TARGET_OBJECTS:${library}>,\nobject ${library} >\n")
  endforeach()
  file(GENERATE OUTPUT ${target}.txt CONTENT "${lines}")
  _beltsim_check(${target} "${ARG_ALL}" "Checking that no call points the wrong way between the layers"
                 ${PROJECT_SOURCE_DIR}/cmake/check_links.sh ${CMAKE_CURRENT_BINARY_DIR}/${target}.txt
                 DEPENDS ${libraries})
endfunction()

# beltsim_check_includes(<target> [ALL] <file>...)
#
# A target whose build fails when one of the files includes a path through "../", naming the file and the line.
function(beltsim_check_includes target)
  cmake_parse_arguments(ARG "ALL" "" "" ${ARGN})
  list(JOIN ARG_UNPARSED_ARGUMENTS "\n" lines)
  file(GENERATE OUTPUT ${target}.txt CONTENT "${lines}\n")
  _beltsim_check(${target} "${ARG_ALL}" "Checking that no include climbs out of its folder"
                 ${PROJECT_SOURCE_DIR}/cmake/check_includes.sh ${PROJECT_SOURCE_DIR}
                 ${CMAKE_CURRENT_BINARY_DIR}/${target}.txt DEPENDS ${ARG_UNPARSED_ARGUMENTS})
endfunction()

# _beltsim_check(<target> <all> <comment> <script> <argument>... DEPENDS <file or target>...)
#
# Runs the script, from the top of the build tree, whenever it or what it depends on has changed since it last
# passed; the target is built with all of the build when <all> is true.
function(_beltsim_check target all comment script)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.stamp)
  add_custom_command(OUTPUT ${stamp}
                     COMMAND ${script} ${ARG_UNPARSED_ARGUMENTS}
                     COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
                     DEPENDS ${script} ${CMAKE_CURRENT_BINARY_DIR}/${target}.txt ${ARG_DEPENDS}
                     WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
                     COMMENT ${comment}
                     VERBATIM)
  if(all)
    add_custom_target(${target} ALL DEPENDS ${stamp})
  else()
    add_custom_target(${target} DEPENDS ${stamp})
  endif()
endfunction()
