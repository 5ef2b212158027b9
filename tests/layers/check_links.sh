#!/usr/bin/env bash
# check_links.sh LAYERS-FILE
#
# Each line of the file names a layer, its static library and the layers that it uses: "name library used...".
# Fails, naming them, when a layer's object code needs a symbol that no layer it may use defines, but a layer
# above it or beside it does: a call that points the wrong way.
set -euo pipefail

declare -A library uses
while read -r name file used; do
  library[$name]=$file
  uses[$name]=$used
done <"$1"

# The layer itself and all that it uses, however far down.
reach() {
  local -A seen=()
  local queue=("$1") layer next
  while ((${#queue[@]} > 0)); do
    layer=${queue[0]}
    queue=("${queue[@]:1}")
    [[ -n ${seen[$layer]:-} ]] && continue
    seen[$layer]=1
    for next in ${uses[$layer]}; do queue+=("$next"); done
  done
  echo "${!seen[@]}"
}

# "layer D symbol" for what a layer defines, "layer U symbol" for what it needs.
symbols=$(mktemp)
trap 'rm -f "$symbols"' EXIT
for name in "${!library[@]}"; do
  nm -P -g "${library[$name]}" 2>/dev/null |
    awk -v layer="$name" 'NF >= 2 && $1 !~ /:$/ { print layer, ($2 == "U" ? "U" : "D"), $1 }'
done | sort -u >"$symbols"

failed=0
for name in "${!library[@]}"; do
  allowed=" $(reach "$name") "
  if ! found=$(awk -v layer="$name" -v allowed="$allowed" '
      $2 == "D" { if (index(allowed, " " $1 " ") > 0) mine[$3] = 1; else theirs[$3] = $1 }
      $2 == "U" && $1 == layer { needed[$3] = 1 }
      END {
        for (symbol in needed) if (!(symbol in mine) && (symbol in theirs)) {
          print layer " needs " symbol ", which only " theirs[symbol] " defines"; bad = 1
        }
        exit bad
      }' "$symbols"); then
    echo "$found"
    failed=1
  fi
done
exit "$failed"
