set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# Tables leave out the fields that keep their defaults, and GCC 12 sees overlaps in plain string
# concatenation that are not there.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Werror
                    -Wno-missing-field-initializers $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

if(BELTSIM_SANITIZE)
  add_compile_options(-Og -g1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)

  # Every program of this build carries the leak check's suppressions, and keeps them out of its output, since
  # a program's output is part of what its tests check. So it passes over what the system's libraries leak
  # however it is started, and not only under ctest. An object file, as nothing in the program calls them.
  set(suppressions ${CMAKE_CURRENT_LIST_DIR}/leak_suppressions.txt)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${suppressions})
  file(READ ${suppressions} suppressions)
  file(CONFIGURE OUTPUT leak_check.cpp @ONLY CONTENT [=[
// Made by cmake/toolchain.cmake from cmake/leak_suppressions.txt.
extern "C" const char* __lsan_default_suppressions() {
  return R"list(@suppressions@)list";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
]=])
  add_library(beltsim_leak_check OBJECT ${CMAKE_CURRENT_BINARY_DIR}/leak_check.cpp)
  link_libraries($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:beltsim_leak_check>)
endif()
