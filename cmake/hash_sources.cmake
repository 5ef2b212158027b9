# cmake -DFOLDER=<folder> -DOUTPUT=<file> -P hash_sources.cmake
#
# Writes one hash of all the files under a folder, as a C++ string literal.
file(GLOB_RECURSE files ${FOLDER}/*)
set(hashes "")
foreach(file IN LISTS files)
  file(SHA256 ${file} hash)
  string(APPEND hashes ${hash})
endforeach()
string(SHA256 hash "${hashes}")
file(WRITE ${OUTPUT} "\"${hash}\"\n")
