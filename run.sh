#!/usr/bin/env bash
# Installs what is missing, builds the program (not the tests) and starts Vantor. A start
# with everything in place runs one command before the program: its window is up at once.
case "$0" in */*) cd "${0%/*}" ;; esac
source ./tools.sh
install_missing
# The program, which places the default database and the report template beside itself
# (each only where none is). When both are there and nothing under src/ or resources/
# (nor the top CMakeLists.txt) changed since the last build that ran from here (no file
# edited, added, removed or renamed, as a folder's time changes with its entries), the
# build is skipped, which saves Ninja's look over every globbed folder. The stamp, not the
# program, marks that build: a change that does not relink the program still counts once.
program=build/src/app/vantor
built=build/.vantor-built
if [ ! -x "$program" ] || [ ! -f build/src/app/vantor.db ] || [ ! -f build/src/app/vantor.rpt ] ||
   [ ! -f "$built" ] || [ -n "$(find CMakeLists.txt src resources -newer "$built" -print -quit)" ]; then
  # Stamped as of the build's start, so that a file edited meanwhile counts next time; a
  # failed build stops here (pipefail) and leaves no stamp.
  mkdir -p build && touch "$built.new"
  build build vantor |
    { grep -v -e '^ninja: no work to do\.$' -e 'Re-checking globbed directories' || true; }
  mv "$built.new" "$built"
fi
# Qt wants a private runtime folder; a session without one (a bare X server, a container)
# gets one of its own instead of a warning on every start. A folder of that name that is
# not ours, or is a link, is left alone for a fresh one.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR="${TMPDIR:-/tmp}/vantor-runtime-$UID"
  if [ -L "$XDG_RUNTIME_DIR" ] || [ ! -d "$XDG_RUNTIME_DIR" ] || [ ! -O "$XDG_RUNTIME_DIR" ]; then
    if [ -e "$XDG_RUNTIME_DIR" ] || [ -L "$XDG_RUNTIME_DIR" ] || ! mkdir -m 0700 "$XDG_RUNTIME_DIR" 2>/dev/null; then
      XDG_RUNTIME_DIR="$(mktemp -d)"
    fi
  fi
  export XDG_RUNTIME_DIR
fi
exec "$program" "$@"
