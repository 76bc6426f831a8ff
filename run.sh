#!/usr/bin/env bash
# Installs what is missing, builds and starts Vantor.
cd "$(dirname "$0")"
source ./tools.sh
install_missing
build build
exec ./build/src/app/vantor "$@"
