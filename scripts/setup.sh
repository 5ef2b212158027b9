# shellcheck shell=bash
# What ./run and ./test share: installing what is missing, and building. Sourced from the project's root.

packages=(
  # building
  g++ cmake ninja-build pkg-config
  # the program
  libsdl2-dev libgl1-mesa-dri libwebp-dev libopusfile-dev libcurl4-openssl-dev ca-certificates
  # baking the pictures; shots of the stage
  librsvg2-dev libxml2-dev fonts-play libpng-dev
  # baking the sounds
  flite1-dev libfluidsynth-dev fluid-soundfont-gm libebur128-dev libsoxr-dev libopusenc-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev clang-format xvfb xdotool libx11-dev
)

missing_packages() {
  local installed package
  installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' "${packages[@]}" 2>/dev/null || true)
  for package in "${packages[@]}"; do
    grep -qxF "installed $package" <<<"$installed" || echo "$package"
  done
}

as_root() {
  if ((EUID == 0)); then
    "$@"
  elif command -v sudo >/dev/null; then
    sudo "$@"
  else
    echo "There is no sudo here. Run this as root, then try again: $*" >&2
    return 1
  fi
}

install_packages() {
  if ! command -v apt-get >/dev/null || ! grep -qsE '^ID(_LIKE)?=.*debian' /etc/os-release; then
    # Said until the first build has been configured, which shows that everything is there.
    [[ -f build/release/build.ninja ]] ||
      echo "This is not Debian, so nothing is installed for you. You need your system's equivalents of: ${packages[*]}"
    return
  fi

  local missing
  mapfile -t missing < <(missing_packages)
  ((${#missing[@]} > 0)) || return 0
  echo "Installing the Debian packages that are missing: ${missing[*]}"
  as_root apt-get update || echo "The package lists could not be refreshed; trying with those at hand." >&2
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
  cmake --build --preset "$preset" --target "${@:-all}"
}
