#!/usr/bin/env bash
# How well the baked voices are understood, and how much room they leave, with a speech recogniser as the
# ear. Installs the recogniser if it is missing (the program does not need it), bakes what has changed, and
# prints: the share of the plain-English lines' words that it hears, overall and by voice; the share of name
# calls that it takes for their own line when it knows all of the voice's lines; how far the mixer's limiter
# turns down a loop with three spoken sounds started together; and the levels. Takes a minute or two.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source scripts/setup.sh

packages+=(pocketsphinx pocketsphinx-en-us)
install_packages
build release beltsim-bake beltsim-listen beltsim_library

model=/usr/share/pocketsphinx/model/en-us
sounds=build/library/sounds
work=build/listening
rm -rf "$work"
mkdir -p "$work/wav"
build/release/beltsim-bake lines >"$work/lines.tsv"

# decode KEYS HYPOTHESES [DECODER OPTIONS...]: the recogniser hears each listed sound on its own, as a listener
# would, from its first sample to its last; it writes a line "words (key)" for each.
decode() {
  local keys=$1 hypotheses=$2
  shift 2
  xargs -P "$(nproc)" -I{} sh -c 'echo "$(pocketsphinx_continuous "$@" -infile "$0/{}.wav" 2>/dev/null) ({})"' \
    "$work/wav" -hmm "$model/en-us" "$@" <"$keys" >"$hypotheses"
}

awk -F'\t' '$4 != "" { print $1 }' "$work/lines.tsv" | build/release/beltsim-listen wav "$sounds" "$work/wav"

echo "Words heard of the plain-English lines"
awk -F'\t' '$4 != "" && $4 !~ /@/ { print $1 }' "$work/lines.tsv" >"$work/plain.keys"
decode "$work/plain.keys" "$work/plain.heard" -lm "$model/en-us.lm.bin" -dict "$model/cmudict-en-us.dict"
build/release/beltsim-listen words "$work/lines.tsv" "$work/plain.heard"

echo
echo "Name calls"
awk -F'\t' '$2 == "call" { print $3 }' "$work/lines.tsv" | sort -u >"$work/callers"
while read -r voice; do
  awk -F'\t' -v voice="$voice" '$2 == "call" && $3 == voice { print $1 }' "$work/lines.tsv" >"$work/$voice.keys"
  build/release/beltsim-listen grammar "$work/lines.tsv" "$voice" "$model/cmudict-en-us.dict" "$work/$voice"
  decode "$work/$voice.keys" "$work/$voice.calls" -jsgf "$work/$voice.gram" -dict "$work/$voice.dict"
done <"$work/callers"
cat "$work"/*.calls >"$work/calls.heard"
build/release/beltsim-listen picks "$work/lines.tsv" "$work/calls.heard"

echo
echo "A loop and three spoken sounds started together"
build/release/beltsim-listen headroom "$sounds" "$work/lines.tsv"

echo
echo "Levels"
build/release/beltsim-listen levels "$sounds" "$work/lines.tsv"
