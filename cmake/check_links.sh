#!/usr/bin/env bash
# check_links.sh LAYERS-FILE
#
# Refuses a call that points the wrong way: an object file of a layer that needs a symbol which no layer that it
# may use defines, but a layer above it or beside it does. A declaration written out by hand gets past the
# include folders, so only the object code tells.
#
# The file has a line "layer TARGET USED-TARGET..." for each layer, and "object TARGET PATH" for each of its
# object files. A call the wrong way is named by its object file, below the working folder, and its symbol.
set -euo pipefail

objects=()
while read -r kind _ path; do
  if [[ $kind == object ]]; then objects+=("$path"); fi
done <"$1"
((${#objects[@]} > 0)) || exit 0

# "PATH: SYMBOL TYPE [VALUE SIZE]". A symbol of type U, w or v is needed; any other is defined.
symbols=$(nm -A -P -g "${objects[@]}")
if found=$(awk -v here="$PWD/" '
  FNR == NR {
    if ($1 == "layer") {
      layers[$2] = 1
      for (i = 3; i <= NF; i++) uses[$2, $i] = 1
    } else if ($1 == "object") {
      layerOf[substr($0, length($1) + length($2) + 3)] = $2
    }
    next
  }
  {
    cut = 0
    while ((at = index(substr($0, cut + 1), ": ")) > 0) cut += at
    path = substr($0, 1, cut - 1)
    split(substr($0, cut + 2), field, " ")
    symbol = field[1]
    layer = layerOf[path]
    if (field[2] ~ /^[Uwv]$/) {
      neededBy[++needs] = path
      needed[needs] = symbol
    } else if (!((layer, symbol) in defines)) {
      defines[layer, symbol] = 1
      if (symbol in definers) definers[symbol] = definers[symbol] ", " layer
      else definers[symbol] = layer
    }
  }
  END {
    # A layer may use itself and all that it uses, however far down.
    for (layer in layers) uses[layer, layer] = 1
    for (middle in layers)
      for (upper in layers)
        for (lower in layers)
          if ((upper, middle) in uses && (middle, lower) in uses) uses[upper, lower] = 1
    for (i = 1; i <= needs; i++) {
      symbol = needed[i]
      if (!(symbol in definers)) continue
      layer = layerOf[neededBy[i]]
      count = split(definers[symbol], owners, ", ")
      allowed = 0
      for (j = 1; j <= count; j++) if ((layer, owners[j]) in uses) allowed = 1
      if (allowed) continue
      path = neededBy[i]
      gsub(/\/\.\//, "/", path)
      if (index(path, here) == 1) path = substr(path, length(here) + 1)
      print path ": " layer " needs " symbol ", which only " definers[symbol] " defines"
      wrong = 1
    }
    exit wrong
  }' "$1" - <<<"$symbols" | sort -u | c++filt); then
  exit 0
fi
echo "$found"
echo "A layer may call only into itself and the layers that it uses, however far down."
exit 1
