#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those missing.
set -euo pipefail
exec "$(dirname "$0")/ensure_packages.sh" \
  cmake g++ qt6-base-dev qt6-multimedia-dev libgtest-dev libgmock-dev libbenchmark-dev \
  qt6-translations-l10n fonts-ipafont-gothic xvfb
