#!/usr/bin/env bash
# Installs what is missing, builds and runs every test through ctest.
cd "$(dirname "$0")"
source ./tools.sh
install_missing
build build
cd build && ctest --output-on-failure -j2 "$@"
