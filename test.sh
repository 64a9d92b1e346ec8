#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
build=${BUILD_DIR:-build}
tools/setup.sh tests
# A run that finds no tests fails rather than passing on nothing.
(cd "$build" && ctest --output-on-failure --no-tests=error -j"$(nproc)")

# The careless pupil and closing in every state again, under AddressSanitizer
# and UndefinedBehaviorSanitizer: they must report nothing.
BUILD_DIR=$build-sanitize tools/setup.sh tests -DSANITIZE=ON
(cd "$build-sanitize" && ctest --output-on-failure --no-tests=error -R 'stress_tests|close_in_every_state')
