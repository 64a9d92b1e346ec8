#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
build=${BUILD_DIR:-build}
tools/setup.sh
(cd "$build" && ctest --output-on-failure -j"$(nproc)")

# The careless pupil and closing in every state again, under AddressSanitizer
# and UndefinedBehaviorSanitizer: they must report nothing.
BUILD_DIR=$build-sanitize tools/setup.sh -DSANITIZE=ON
(cd "$build-sanitize" && ctest --output-on-failure -R 'stress_tests|close_in_every_state')
