#!/usr/bin/env bash
# Installs what the program needs and is missing, builds it, and starts it.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh program
exec "${BUILD_DIR:-build}/physics-test"
