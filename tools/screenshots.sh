#!/usr/bin/env bash
# Builds the screenshot program and runs it under a virtual display with the
# real fonts: the program started as main() does, on a generated job, and a
# PNG of each of its windows (the main window in both modes, the palettes,
# the questions, the viewers, every settings dialog tab ...) in
# build/screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/ensure_deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target marvok_screenshots
rm -rf build/screenshots
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1200x24" build/marvok_screenshots build/screenshots
