#!/usr/bin/env bash
# Makes the README's picture of the window in the middle of a test: runs the
# real program under Xvfb, plays the medium level up to question 5 and takes
# the window's client area.
# Usage: tools/screenshot.sh [BUILD_DIR [OUTPUT]]   (defaults: build, docs/window.png)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-${BUILD_DIR:-build}}
[[ $build == /* ]] || build=$root/$build
out=${2:-$root/docs/window.png}
program=$build/physics-test
send_close=$build/tests/send_close
source "$root/tests/x11_session.sh"

start_program
click "${ok_button[@]}"
click "${medium[@]}"
expect_picture Image3 "the medium card"
click "${start[@]}"
# Medium: D A B A D …; the third answered wrong, question 5 on show with C chosen.
for letter in D A C A; do
  choose "$letter"
  click "${start[@]}"
done
choose C
expect_picture Image19 "medium question 5"
expect_pixel 192 486 192,0,0 "indicator 3 marked wrong"
mkdir -p "$(dirname "$out")"
import -window root -crop "800x539+$X+$Y" +repage "$out"
close_program "screenshot"
echo "written: ${out#"$root"/}"
