#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks and runs them; they start an X server of their own. Takes
# about six minutes, and wants a quiet machine; it fails if any figure misses its target. Arguments choose among
# the program's measurements:
# scripts/bench.sh start memory still sound opening frames flood limits
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source scripts/setup.sh

install_packages
build release benchmarks
build/release/bench-catalogue
echo
build/release/bench-program "$@"
