#!/usr/bin/env bash
# Installs what the fuzz targets and the sanitizer build need beyond the
# normal build (clang with libFuzzer and its sanitizer runtimes), only what
# is missing.
set -euo pipefail
exec "$(dirname "$0")/ensure_packages.sh" clang-14 libclang-rt-14-dev
