#!/usr/bin/env bash
# Under a window manager the whole window, frame and all, opens centred on
# the screen, in its place from the first moment it is shown.
# Usage: window_manager.sh PROGRAM SEND_CLOSE [PICTURE_DIR]
set -euo pipefail
source "$(dirname "$0")/x11_session.sh"
start_window_manager
start_program
first_x=$X first_y=$Y

# The frame's widths: left, right, top, bottom.
read -r left right top bottom < <(xprop -id "$win" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ,)
[[ -n ${bottom:-} ]] || fail "the window manager drew no frame"
((top > 0)) || fail "the frame has no title bar: $left $right $top $bottom"
# Twice the centre, to stay in whole pixels: within 2 px of the screen's.
twice_x=$((2 * (X - left) + WIDTH + left + right))
twice_y=$((2 * (Y - top) + HEIGHT + top + bottom))
((twice_x - screen_w <= 4 && screen_w - twice_x <= 4)) ||
  fail "the frame's centre is at x $((twice_x / 2)), not $((screen_w / 2))"
((twice_y - screen_h <= 4 && screen_h - twice_y <= 4)) ||
  fail "the frame's centre is at y $((twice_y / 2)), not $((screen_h / 2))"

# Where it first showed is where it stays: it was not shown and then moved.
sleep 1
client_area
[[ $X == "$first_x" && $Y == "$first_y" ]] || fail "the window moved from $first_x,$first_y to $X,$Y after it was shown"

# And it works framed as it does bare.
click "${ok_button[@]}"
expect_pixel 176 416 0,128,0 "the face of the start button after Ok"
close_program "under a window manager"
echo "window manager: 1 passed, 0 failed"
