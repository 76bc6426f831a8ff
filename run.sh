#!/usr/bin/env bash
# Installs what is missing, builds the program (not the tests) and starts Vantor.
cd "$(dirname "$0")"
source ./tools.sh
install_missing
# Quiet when the program is up to date; a failed build still stops here (pipefail).
build build vantor | { grep -v '^ninja: no work to do\.$' || true; }
# Qt wants a private runtime folder; a session without one (a bare X server, a container)
# gets one of its own instead of a warning on every start.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR="${TMPDIR:-/tmp}/vantor-runtime-$(id -u)"
  mkdir -p "$XDG_RUNTIME_DIR"
  chmod 0700 "$XDG_RUNTIME_DIR"
  export XDG_RUNTIME_DIR
fi
exec ./build/src/app/vantor "$@"
