#!/usr/bin/env bash
# A held key is one press, and a double click never presses a button that
# appeared under the pointer after its first click: in a real X window, with
# the X server's own key repeat and the toolkit's own double-click detection.
# Usage: keys_and_clicks.sh PROGRAM SEND_CLOSE [PICTURE_DIR]
set -euo pipefail
source "$(dirname "$0")/x11_session.sh"

grey=213,214,223 bg=0,0,64

# Question k is on show: its indicator is up and not yet judged, the next
# one is not up yet. Checked once the program has had time for any repeats.
expect_question() { # k what
  sleep 0.5
  expect_pixel "$(indicator_x "$1")" 486 $grey "$2: indicator $1 on show"
  (($1 == 10)) || expect_pixel "$(indicator_x $(($1 + 1)))" 486 $bg "$2: indicator $(($1 + 1)) not yet up"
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
for key in Return KP_Enter space Return KP_Enter space Return KP_Enter; do
  hold "$key"
  k=$((k + 1))
  expect_question $k "$key held"
done
# The ninth press ends the test; "оценка" then has the focus.
hold space
expect_picture Image39 "space held on the last question: the end picture"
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
sleep 0.5
expect_picture Image38 "Return held on the grade button: the 5"
expect_pixel 104 416 $grey "Return held on the grade button: Ok on show"
close_program "Return held on the grade button"

# --- a double click -------------------------------------------------------
start_program
click "${ok_button[@]}"
click "${easy[@]}"
click "${start[@]}"
choose B
double_click "${start[@]}"
expect_question 3 "a double click on the next button moves on twice"
for k in 3 4 5 6 7 8 9 10; do click "${start[@]}"; done
expect_picture Image39 "the end of an easy test"
# "Ok" appears under the left half of "оценка" as the first click grades.
double_click 120 428
sleep 0.5
expect_picture Image35 "a double click on the grade button: the mark stays"
expect_pixel 104 416 $grey "a double click on the grade button: Ok on show"
close_program "double clicks"

echo "keys and clicks: 1 passed, 0 failed"
