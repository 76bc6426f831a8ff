# Shared by run.sh and test.sh: install what is missing, then configure and build.
set -euo pipefail

PACKAGES=(g++ cmake ninja-build pkg-config libgtest-dev libbenchmark-dev qt6-base-dev
          qt6-l10n-tools libqt6sql6-sqlite libsqlite3-dev fonts-thai-tlwg locales
          xvfb xauth poppler-utils imagemagick)

# The packages of PACKAGES that dpkg does not list as installed, one a line. One dpkg-query
# for all of them: a start with everything in place costs a few milliseconds.
missing_packages() {
  local installed p
  installed=$'\n'$(dpkg-query -W -f='${Package} ${Status}\n' "${PACKAGES[@]}" 2>/dev/null \
    | awk '$NF == "installed" { print $1 }' || true)$'\n'
  for p in "${PACKAGES[@]}"; do
    [[ "$installed" == *$'\n'"$p"$'\n'* ]] || echo "$p"
  done
}

install_missing() {
  local missing
  mapfile -t missing < <(missing_packages)
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  if [ ${#missing[@]} -gt 0 ]; then
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
  fi
  # The tests show that a "," decimal locale changes nothing; make one available.
  if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf8$'; then
    $sudo sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
    $sudo locale-gen >/dev/null
  fi
}

# Configures the build folder only when it has never been configured: after that Ninja
# reruns CMake by itself whenever a CMakeLists.txt changes.
configure() {
  local dir="$1"
  [ -f "$dir/build.ninja" ] && return 0
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
}

# Builds the given targets in the build folder, or everything when none is named.
build() {
  local dir="$1"
  shift
  configure "$dir"
  if [ $# -gt 0 ]; then
    cmake --build "$dir" --target "$@"
  else
    cmake --build "$dir"
  fi
}
