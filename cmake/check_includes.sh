#!/usr/bin/env bash
# check_includes.sh ROOT FILES-FILE
#
# Refuses an include that climbs out of its folder, as "../state/keys.h" does: the compiler finds it beside the
# file that includes it, past the include folders that hold each layer to what it uses, and a header of nothing
# but constants leaves no symbol for the link check to find. The file names one source or header a line; each
# such include is named by its file, below ROOT, and its line.
set -uo pipefail

mapfile -t files <"$2"
((${#files[@]} > 0)) || exit 0
found=$(grep -nHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]([^">]*/)?\.\./' "${files[@]}")
case $? in
  0) ;;
  1) exit 0 ;;
  *) exit 2 ;;
esac
root=${1%/}/
echo "${found//$root/}"
echo "Include a header by its path below the root of its layer, as \"runtime/clip.h\"; the layer must use that one."
exit 1
