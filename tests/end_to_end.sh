#!/usr/bin/env bash
# Runs the real program in a real X window under Xvfb, drives it with xdotool
# and checks what a pupil would see on screenshots.
# Usage: end_to_end.sh PROGRAM SEND_CLOSE [PICTURE_DIR]
set -euo pipefail

program=$1
send_close=$2
pictures=${3:-$(dirname "$program")/assets}
source "$(dirname "$0")/x11_session.sh"
start_program

# --- helpers -------------------------------------------------------------
shot() { import -window root "$work/$1.png"; }
# The colour at a point of the client area, as "r,g,b".
pixel() {
  convert "$work/$1.png" -format "%[fx:int(255*p{$((X + $2)),$((Y + $3))}.r)],%[fx:int(255*p{$((X + $2)),$((Y + $3))}.g)],%[fx:int(255*p{$((X + $2)),$((Y + $3))}.b)]" info:
}
expect_pixel() { # shot x y r,g,b what
  local got; got=$(pixel "$1" "$2" "$3")
  [[ $got == "$4" ]] || fail "$5: at ($2,$3) expected $4, got $got"
}
# A part of the client area, cut out of a screenshot.
crop() { convert "$work/$1.png" -crop "$4x$5+$((X + $2))+$((Y + $3))" +repage "$work/$6.png"; }
# Root-mean-square difference, 0 (same) to 1, between a stored picture squeezed
# into the picture area and what the area shows.
picture_difference() { # shot picture-name
  crop "$1" 17 89 295 295 area
  convert "$pictures/$2.jpg" -resize '295x295!' "$work/want.png"
  compare -metric RMSE "$work/area.png" "$work/want.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/' || true
}
expect_picture() { # shot picture-name
  local d; d=$(picture_difference "$1" "$2")
  awk -v d="$d" 'BEGIN { exit !(d < 0.06) }' || fail "$1: picture area does not show $2 (difference $d)"
}

# --- the window opens in its waiting state -------------------------------
[[ $WIDTH == 800 && $HEIGHT == 539 ]] || fail "client area is ${WIDTH}x${HEIGHT}, not 800x539"
(( X == (screen_w - 800) / 2 || X == (screen_w - 800 + 1) / 2 )) || fail "not centred across: x=$X"
(( Y == (screen_h - 539) / 2 || Y == (screen_h - 539 + 1) / 2 )) || fail "not centred down: y=$Y"

shot waiting
bg=0,0,64
expect_pixel waiting 5 300 $bg "window background left of the picture"
expect_pixel waiting 320 300 $bg "window background between the columns"
expect_pixel waiting 790 500 $bg "window background right of the strip"
expect_pixel waiting 40 428 $bg "hidden grade button"
expect_pixel waiting 295 428 $bg "hidden start button"
for i in 0 4 9; do
  expect_pixel waiting $((60 + 72 * i)) 492 $bg "hidden indicator $((i + 1))"
done
ok=$(pixel waiting 110 420)
IFS=, read -r r g b <<<"$ok"
(( r > 150 && g > 150 && b > 150 )) || fail "the Ok button is not shown (colour $ok)"
expect_picture waiting Image1_0

# --- a disabled level button does nothing --------------------------------
click 60 44
click 260 44
shot after_disabled_click
crop waiting 0 0 800 539 before
crop after_disabled_click 0 0 800 539 after
changed=$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1 || true)
[[ $changed == 0 ]] || fail "clicking a disabled level button changed $changed pixels"

# --- one easy test played with the mouse ---------------------------------
indicator_x() { echo $((40 + 72 * ($1 - 1) + 8)); }

click "${ok_button[@]}"
click "${easy[@]}"
shot card
expect_picture card Image2
click "${start[@]}"
shot question1
expect_picture question1 Image5
# Right letters: B A B C D C B A B C. Answer 2 and 10 wrong: 8 right, mark 3.
answers=(B C B C D C B A B D)
for k in $(seq 1 10); do
  choose "${answers[k - 1]}"
  click "${start[@]}"
  if (( k == 2 )); then
    shot question3
    expect_picture question3 Image7
    expect_pixel question3 "$(indicator_x 1)" 486 0,128,0 "indicator 1 after a right answer"
    expect_pixel question3 "$(indicator_x 2)" 486 192,0,0 "indicator 2 after a wrong answer"
    expect_pixel question3 "$(indicator_x 3)" 486 213,214,223 "indicator 3 while its question is on show"
    expect_pixel question3 "$(indicator_x 4)" 486 $bg "indicator 4 before its question"
  fi
done
shot finished
expect_picture finished Image39
for k in $(seq 1 10); do
  want=0,128,0; (( k == 2 || k == 10 )) && want=192,0,0
  expect_pixel finished "$(indicator_x "$k")" 486 $want "indicator $k at the end"
done
click "${grade[@]}"
shot graded
expect_picture graded Image36
expect_pixel graded "$(indicator_x 1)" 486 $bg "indicators hidden after grading"

# --- closing the window ends the program with status 0 -------------------
close_program "graded"

echo "end-to-end: 1 passed, 0 failed"
