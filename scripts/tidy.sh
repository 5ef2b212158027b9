#!/usr/bin/env bash
# Runs the checks of .clang-tidy over all the code. Arguments go to run-clang-tidy: scripts/tidy.sh -j 2 src/menu
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source scripts/setup.sh

# Older versions also check every system header, and take many times as long.
version=22
packages+=("clang-tidy-$version")
install_packages
# For the compile commands, and the two hashes that the bake includes.
build release beltsim-bake

# One fixture of the layers is meant not to compile: the build's refusal of it is its test.
exec "run-clang-tidy-$version" -p build/release -quiet -source-filter '^(?!.*/tests/layers/driver_includes_menu\.cpp$)' "$@"
