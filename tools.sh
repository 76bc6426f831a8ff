# Shared by run.sh and test.sh: install what is missing, then configure and build.
set -euo pipefail

PACKAGES=(g++ cmake ninja-build pkg-config libgtest-dev libbenchmark-dev qt6-base-dev
          qt6-l10n-tools libqt6sql6-sqlite libsqlite3-dev sqlite3 libicu-dev fonts-thai-tlwg locales
          xvfb xauth poppler-utils imagemagick
          libcups2-dev cups-daemon cups-client)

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

# Marks that every package and the locale were there after the last check; a later start
# with nothing installed or removed since (dpkg's status file unchanged) skips the check.
INSTALL_STAMP=build/.vantor-installed

install_missing() {
  if [ -f "$INSTALL_STAMP" ] && [ "$INSTALL_STAMP" -nt /var/lib/dpkg/status ] && [ "$INSTALL_STAMP" -nt tools.sh ]; then
    return 0
  fi
  local missing
  mapfile -t missing < <(missing_packages)
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  if [ ${#missing[@]} -gt 0 ]; then
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
    PACKAGES_INSTALLED=1
  fi
  # The tests show that a "," decimal locale changes nothing; make one available.
  if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf8$'; then
    $sudo sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
    $sudo locale-gen >/dev/null
  fi
  mkdir -p "$(dirname "$INSTALL_STAMP")"
  touch "$INSTALL_STAMP"
}

# Configures the build folder when it has never been configured, or when packages were just
# installed (CMake looks for them again); otherwise Ninja reruns CMake by itself whenever a
# CMakeLists.txt changes.
configure() {
  local dir="$1"
  [ -f "$dir/build.ninja" ] && [ -z "${PACKAGES_INSTALLED:-}" ] && return 0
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
