#!/usr/bin/env bash
# A held key is one press, a key whose release another program took is not
# stuck, and a double or triple click is one click on every button: in a
# real X window, with the X server's own key repeat and grabs and the
# toolkit's own double-click detection.
# Usage: keys_and_clicks.sh PROGRAM SEND_CLOSE PICTURE_DIR KEYBOARD_GRAB
set -euo pipefail
keyboard_grab=$4
source "$(dirname "$0")/x11_session.sh"

grey=213,214,223 bg=0,0,64 red=192,0,0

expect_mark_stays() { # picture what
  sleep 0.5
  expect_picture "$1" "$2: the mark stays"
  expect_pixel 104 416 $grey "$2: Ok on show"
}

# --- a held key presses "ввод" once --------------------------------------
# Question 2 of the easy level, with B chosen and the focus on "ввод".
start_program
click "${ok_button[@]}"
click "${easy[@]}"
click "${start[@]}"
choose B
click "${start[@]}"
expect_question 2 "after a click"
k=2
for key in Return KP_Enter space Return KP_Enter space Return; do
  hold "$key"
  k=$((k + 1))
  expect_question $k "$key held"
done

# --- a key whose release another program took is not stuck ---------------
# Held on question 9, released while another program grabs the keyboard.
key_down Return
sleep 1
"$keyboard_grab" --release Return 60
expect_question 10 "Return held, its release taken by a grab"
tap Return
expect_picture Image39 "the next press of Return after the lost release ends the test"
close_program "held keys"

# --- Return held on "оценка" shows the mark and leaves it on show --------
start_program
click "${ok_button[@]}"
click "${hard[@]}"
click "${start[@]}"
for letter in B D A B C A D B D C; do
  choose "$letter"
  click "${start[@]}"
done
expect_picture Image39 "the end of a hard test"
hold Return
expect_mark_stays Image38 "Return held on the grade button"
close_program "Return held on the grade button"

# --- a double or triple click is one click --------------------------------
start_program
click "${ok_button[@]}"
click "${easy[@]}"
double_click "${start[@]}"
expect_question 1 "a double click on the start button"
# The pupil's own next click judges question 1, left unanswered.
click "${start[@]}"
expect_question 2 "a click after the double click"
expect_pixel "$(indicator_x 1)" 486 $red "question 1 judged by the click after the double click"
choose A
double_click "${start[@]}"
expect_question 3 "a double click on the next button"
choose B
triple_click "${start[@]}"
expect_question 4 "a triple click on the next button"
for k in 4 5 6 7 8 9 10; do click "${start[@]}"; done
expect_picture Image39 "the end of an easy test"
# "Ok" appears under the left half of "оценка" as the first click grades.
double_click 120 428
expect_mark_stays Image35 "a double click on the grade button"
# "Ok" lies over "начать", which then shows there.
double_click 200 428
sleep 0.5
expect_picture Image1_0 "a double click on Ok: the title picture"
expect_pixel 176 416 0,128,0 "a double click on Ok: the start button"
expect_pixel 32 416 $red "a double click on Ok: the grade button"
click "${medium[@]}"
expect_picture Image3 "a double click on Ok: a level can be chosen"
close_program "double clicks"

start_program
click "${ok_button[@]}"
click "${easy[@]}"
for k in 0 1 2 3 4 5 6 7 8 9 10; do click "${start[@]}"; done
expect_picture Image39 "the end of an easy test"
triple_click 120 428
expect_mark_stays Image35 "a triple click on the grade button"
close_program "triple click"

echo "keys and clicks: 1 passed, 0 failed"
