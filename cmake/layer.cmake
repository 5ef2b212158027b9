# beltsim_layer(<name> <folder> [RECURSE] [USES <target>...])
#
# Makes the static library beltsim_<name> from the sources in a folder. A layer sees only its own headers
# and those of the layers that it names in USES, however far down, so an include that points the wrong way
# does not compile. That a call cannot point the wrong way either is the business of tests/layers.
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
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(beltsim_${name} STATIC ${sources})
  target_link_libraries(beltsim_${name} PUBLIC ${ARG_USES})

  # Kept for the link check of tests/layers, which holds each layer's object code to what it uses.
  set(used_layers ${ARG_USES})
  list(FILTER used_layers INCLUDE REGEX "^beltsim_")
  list(TRANSFORM used_layers REPLACE "^beltsim_" "")
  set_property(GLOBAL APPEND PROPERTY BELTSIM_LAYERS ${name})
  set_property(GLOBAL PROPERTY BELTSIM_LAYER_USES_${name} ${used_layers})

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
