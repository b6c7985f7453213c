#!/usr/bin/env bash
# Installs what is missing, builds, and starts the editor.
set -euo pipefail
cd "$(dirname "$0")"
tools/ensure_deps.sh
tools/build.sh
if [ -x build/bin/marvok ]; then
  exec build/bin/marvok "$@"
fi
echo "Built the libraries and tests. The editor window is not built yet, so there is nothing to start."
