#!/usr/bin/env bash
# Installs what is missing, builds, and starts the editor.
set -euo pipefail
cd "$(dirname "$0")"
tools/ensure_deps.sh
tools/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run.sh: the editor is built, but there is no display to show it on (neither DISPLAY nor" >&2
  echo "WAYLAND_DISPLAY is set). Start it from a desktop session, or under a virtual display:" >&2
  echo "  xvfb-run -a build/bin/marvok" >&2
  exit 1
fi
exec build/bin/marvok "$@"
