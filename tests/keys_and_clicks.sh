#!/usr/bin/env bash
# A held key is one press, a key whose release another program took is not
# stuck, and a quick second press is one press on every button: a double or
# triple click, a double tap, a click and a key at once. In a real X window,
# with the X server's own key repeat and grabs and Qt's own double-click
# detection.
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

# --- a button held down by a key whose release a grab took comes up --------
# Space draws "ввод" sunken while it is held, and clicks it as it comes up.
# A grab too short for Qt to take the focus away takes its release: the
# button must be drawn up again, with no click, and the next tap of Space is
# a press.
next_button_shot() { # name: the next button as drawn now, in $work/NAME.png
  shot now
  convert "$work/now.png" -crop "137x41+$((X + 168))+$((Y + 408))" +repage "$work/$1.png"
}
drawn_up() { # as before Space went down
  next_button_shot button
  local differ
  differ=$(compare -metric AE "$work/button.png" "$work/up.png" null: 2>&1) || true
  [[ $differ == 0 ]] || { echo "the next button is drawn sunken: $differ pixels differ" >&2; return 1; }
}
drawn_sunken() { ! drawn_up 2>/dev/null || { echo "the next button is drawn up" >&2; return 1; }; }
start_program
click "${ok_button[@]}"
click "${easy[@]}"
click "${start[@]}"
expect_question 1 "Space held on the next button"
next_button_shot up
key_down space
wait_for "Space held on the next button" drawn_sunken
"$keyboard_grab" --release space 60
wait_for "Space held, its release taken by a grab" drawn_up
expect_question 1 "Space held, its release taken by a grab: no click"
tap space
expect_question 2 "the next tap of Space after the lost release"
close_program "Space held, its release taken by a grab"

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

# --- a quick second press is one press, whatever makes it -----------------
# Taps, clicks and both mixed, made by the X server through xdotool, each
# burst after a pupil's pause. Easy questions; the right letters are
# B A B C D C B A B C.
quickly() { pause_after key; xdotool "$@"; pressed key; }
at() { echo $((X + $1)) $((Y + $2)); } # a point of the client area on the screen
green=0,128,0
start_program
click "${ok_button[@]}"
click "${easy[@]}"
click "${start[@]}"
expect_question 1 "quick presses"
quickly key Return sleep 0.12 key Return
expect_question 2 "a double tap of Return on the next button"
quickly key KP_Enter sleep 0.12 key KP_Enter
expect_question 3 "a double tap of keypad Enter on the next button"
quickly key space sleep 0.12 key space
expect_question 4 "a double tap of Space on the next button"
quickly mousemove $(at "${start[@]}") click 1 sleep 0.12 key Return
expect_question 5 "a click on the next button and Return 120 ms later"
# With no letter chosen yet, Shift+Tab from the next button reaches D, the
# right letter of question 5; Space chooses it, Tab goes back.
tap shift+Tab
quickly key space sleep 0.15 key Tab sleep 0.15 key Return
expect_question 6 "Space on D, Tab and Return, 150 ms apart"
expect_pixel "$(indicator_x 5)" 486 $green "Space on D, Tab and Return, 150 ms apart: D chosen"
quickly key Return sleep 0.7 key Return
expect_question 8 "two taps of Return 700 ms apart"
quickly key Return sleep 0.12 mousemove $(at "${start[@]}") click 1
expect_question 9 "Return and a click on the next button 120 ms later"
quickly mousemove $(at "${start[@]}") click 3 sleep 0.12 click 1
expect_question 10 "a right click and a left click on the next button 120 ms later"
quickly mousemove $(at 364 "${letter_y[2]}") click 1 sleep 0.12 mousemove $(at "${start[@]}") click 1
expect_picture Image39 "C clicked and the next button 120 ms later: the end of the test"
expect_pixel "$(indicator_x 10)" 486 $green "C clicked and the next button 120 ms later: C chosen"
# The grade button has the focus now: a double tap shows the mark, and its
# second tap does not press "Ok" that takes its place.
quickly key Return sleep 0.12 key Return
expect_mark_stays Image35 "a double tap of Return on the grade button"
close_program "quick presses"

start_program
click "${ok_button[@]}"
click "${easy[@]}"
for k in 0 1 2 3 4 5 6 7 8 9; do click "${start[@]}"; done
expect_question 10 "the last question"
quickly key Return sleep 0.12 key Return sleep 0.12 key Return
sleep 0.5
expect_picture Image39 "a triple tap of Return on the last next button: the end of the test"
expect_pixel 104 416 $red "a triple tap of Return on the last next button: the test not graded"
quickly key space sleep 0.12 key space
expect_mark_stays Image35 "a double tap of Space on the grade button"
close_program "quick taps"

echo "keys and clicks: 1 passed, 0 failed"
