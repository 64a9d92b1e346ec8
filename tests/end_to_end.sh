#!/usr/bin/env bash
# Runs the real program in a real X window under Xvfb, drives it with xdotool
# and checks what a pupil would see on screenshots.
# Usage: end_to_end.sh PROGRAM SEND_CLOSE [PICTURE_DIR]
set -euo pipefail

source "$(dirname "$0")/x11_session.sh"
start_program

# --- the window opens in its waiting state -------------------------------
[[ $WIDTH == 800 && $HEIGHT == 539 ]] || fail "client area is ${WIDTH}x${HEIGHT}, not 800x539"
(( X == (screen_w - 800) / 2 || X == (screen_w - 800 + 1) / 2 )) || fail "not centred across: x=$X"
(( Y == (screen_h - 539) / 2 || Y == (screen_h - 539 + 1) / 2 )) || fail "not centred down: y=$Y"

bg=0,0,64
expect_pixel 5 300 $bg "window background left of the picture"
expect_pixel 320 300 $bg "window background between the columns"
expect_pixel 790 500 $bg "window background right of the strip"
expect_pixel 40 428 $bg "hidden grade button"
expect_pixel 295 428 $bg "hidden start button"
for i in 0 4 9; do
  expect_pixel $((60 + 72 * i)) 492 $bg "hidden indicator $((i + 1))"
done
expect_pixel 104 416 213,214,223 "the face of the Ok button"
shot waiting

# --- a disabled level button does nothing --------------------------------
# Had a click on it gone through, its card would show once "Ok", clicked
# after it, has shown the start button.
click "${easy[@]}"
click "${hard[@]}"
click "${ok_button[@]}"
expect_pixel 176 416 0,128,0 "the face of the start button after Ok"
expect_pixel 32 416 192,0,0 "the face of the grade button after Ok"
expect_picture Image1_0 "a card after clicks on disabled level buttons"

# --- one easy test played with the mouse ---------------------------------
click "${easy[@]}"
expect_picture Image2 "the easy card"
click "${start[@]}"
expect_picture Image5 "easy question 1"
# Right letters: B A B C D C B A B C. Answer 2 and 10 wrong: 8 right, mark 3.
answers=(B C B C D C B A B D)
for k in $(seq 1 10); do
  choose "${answers[k - 1]}"
  click "${start[@]}"
  if (( k == 2 )); then
    expect_picture Image7 "easy question 3"
    expect_pixel "$(indicator_x 1)" 486 0,128,0 "indicator 1 after a right answer"
    expect_pixel "$(indicator_x 2)" 486 192,0,0 "indicator 2 after a wrong answer"
    expect_pixel "$(indicator_x 3)" 486 213,214,223 "indicator 3 while its question is on show"
    expect_pixel "$(indicator_x 4)" 486 $bg "indicator 4 before its question"
  fi
done
expect_picture Image39 "the end picture"
for k in $(seq 1 10); do
  want=0,128,0; (( k == 2 || k == 10 )) && want=192,0,0
  expect_pixel "$(indicator_x "$k")" 486 $want "indicator $k at the end"
done
click "${grade[@]}"
expect_picture Image36 "the grade picture for 3"
expect_pixel "$(indicator_x 1)" 486 $bg "indicators hidden after grading"

# --- closing the window ends the program with status 0 -------------------
close_program "graded"

# --- Qt's own command-line options change nothing -------------------------
# Mirrored captions or another style would show in the waiting state.
start_program -reverse -style windows
expect_pixel 104 416 213,214,223 "the face of the Ok button, started with options"
shot with_options
convert "$work/waiting.png" -crop "800x539+$X+$Y" +repage "$work/plain.png"
convert "$work/with_options.png" -crop "800x539+$X+$Y" +repage "$work/options.png"
changed=$(compare -metric AE "$work/plain.png" "$work/options.png" null: 2>&1) || [[ $? == 1 ]] ||
  fail "cannot compare the two starts: $changed"
[[ $changed == 0 ]] || fail "started with -reverse -style windows, $changed pixels of the window differ"
close_program "started with options"

echo "end-to-end: 1 passed, 0 failed"
