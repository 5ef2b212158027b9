# beltsim_layer(<name> <folder> [RECURSE] [USES <target>...])
#
# Makes the static library beltsim_<name> from the sources in a folder. A layer sees only what it
# names in USES, so the linker refuses a call that points the wrong way.
function(beltsim_layer name folder)
  cmake_parse_arguments(ARG "RECURSE" "" "USES" ${ARGN})
  if(ARG_RECURSE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  endif()
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(beltsim_${name} STATIC ${sources})
  target_include_directories(beltsim_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(beltsim_${name} PUBLIC ${ARG_USES})
endfunction()
