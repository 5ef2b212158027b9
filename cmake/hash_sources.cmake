# cmake -DTOP=<project> -DROOTS=<file-or-folder;...> -DSEARCH=<folder;...> [-DREFUSE=<folder>] -DOUTPUT=<file>
#       -P hash_sources.cmake
#
# Writes one hash of the code that a part of a program is built from, as a C++ string literal: the files under
# ROOTS and all that they include in quotes, however deep, found below one of the SEARCH folders, with the
# source file beside each header. So a change to a helper that lies elsewhere, or to this script, changes the
# hash too. Files are named below TOP, so that every checkout gets the same hash. The output is rewritten only
# when the hash changes, and what depends on it is then left alone.
#
# A file that this code reaches below REFUSE stops the build: the data there would become part of the hash,
# and every change to them would count as a change to the code. They belong in what the code is given.
cmake_minimum_required(VERSION 3.25)
set(files ${CMAKE_CURRENT_LIST_FILE})
foreach(root IN LISTS ROOTS)
  if(IS_DIRECTORY ${root})
    file(GLOB_RECURSE found ${root}/*.h ${root}/*.cpp ${root}/CMakeLists.txt)
    list(APPEND files ${found})
  else()
    list(APPEND files ${root})
  endif()
endforeach()
set(queue ${files})
while(queue)
  list(POP_FRONT queue file)
  file(STRINGS ${file} includes REGEX "^#include \"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" included "${line}")
    foreach(folder IN LISTS SEARCH)
      set(header ${folder}/${included})
      string(REGEX REPLACE "\\.h$" ".cpp" source "${header}")
      foreach(candidate ${header} ${source})
        if(REFUSE AND EXISTS ${candidate})
          cmake_path(IS_PREFIX REFUSE ${candidate} NORMALIZE isRefused)
          if(isRefused)
            file(RELATIVE_PATH name ${TOP} ${file})
            message(FATAL_ERROR "${name} includes ${included}, whose data would become part of the code that "
                                "makes an asset. Hand them to the job in its recipe instead.")
          endif()
        endif()
        if(EXISTS ${candidate} AND NOT candidate IN_LIST files)
          list(APPEND files ${candidate})
          list(APPEND queue ${candidate})
        endif()
      endforeach()
    endforeach()
  endforeach()
endwhile()

list(SORT files)
set(hashes "")
foreach(file IN LISTS files)
  file(SHA256 ${file} hash)
  file(RELATIVE_PATH name ${TOP} ${file})
  string(APPEND hashes "${name}\n${hash}\n")
  if(LIST)
    message("${name}")
  endif()
endforeach()
string(SHA256 hash "${hashes}")
set(literal "\"${hash}\"\n")
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} old)
endif()
if(NOT old STREQUAL literal)
  file(WRITE ${OUTPUT} ${literal})
endif()
