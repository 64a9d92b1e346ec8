#!/usr/bin/env bash
# A double click whose second click drifts a few pixels but stays on the
# button, and a long press of a key or a mouse button that bounces as it
# comes up, are one press: on "ввод" they move on one question, and on
# "оценка" the mark stays, though "Ok" lies under the pointer and has the
# focus. The presses a pupil means still count each. Every press is made by
# the X server through its test extension, timed to the millisecond
# (fake_input). Every case runs; the script ends with the list of the cases
# that did not hold.
# Usage: drifts_and_bounces.sh PROGRAM SEND_CLOSE PICTURE_DIR FAKE_INPUT
set -euo pipefail
fake_input=$4
source "$(dirname "$0")/x11_session.sh"

grey=213,214,223 bg=0,0,64 green=0,128,0
right_letter=(- B A B C D C B A B C) # of easy question k

# A point of the client area, on the screen.
at() { echo $((X + $1)) $((Y + $2)); }
# fake_input's steps, after a pupil's pause from the press before.
press() { pause_after key; "$fake_input" "$@"; pressed key; }
# WHAT held for MS ms and released, then a bounce of 5 ms, 6 ms after the
# release: a worn key or mouse button under a slow hand.
held_and_bouncing() { # what ms
  echo down "$1" at "$2" up "$1" at $(($2 + 6)) down "$1" at $(($2 + 11)) up "$1"
}
# WHAT held for MS ms, and pressed again GAP ms after its release.
held_and_pressed_again() { # what ms gap
  echo down "$1" at "$2" up "$1" at $(($2 + $3)) down "$1" at $(($2 + $3 + 50)) up "$1"
}
# A double click with the second click DX, DY from the first, 90 ms later.
drifting_double_click() { # x y dx dy
  echo move $(at "$1" "$2") down button1 at 50 up button1 at 90 move $(at $(($1 + $3)) $(($2 + $4))) \
    down button1 at 140 up button1
}

# The question on show, by the indicators: the last one that is up, or 11
# once the tenth is judged.
question_on_show() {
  shot now
  local i colour
  for i in 10 9 8 7 6 5 4 3 2 1; do
    colour=$(pixel now "$(indicator_x $i)" 486)
    [[ $colour == "$bg" ]] && continue
    [[ $colour == "$grey" ]] && echo $i || echo $((i + 1))
    return
  done
  echo 0
}

# --- on "ввод" --------------------------------------------------------------
# Cases on the question on show, k, with the focus on "ввод". Where a case
# moves on otherwise than it must, that is noted, and the next one goes on
# from the question the window shows.
start_program
k=0
# Plays the easy test on to question 1 of a new attempt, unless the question
# on show leaves room for `moves` more.
room_for() { # moves
  ((k >= 1 && k + $1 <= 10)) && return
  if ((k >= 1)); then
    for ((; k <= 10; k++)); do click "${start[@]}"; done
    expect_picture Image39 "the end of a test"
    click "${grade[@]}"
  fi
  click "${ok_button[@]}"
  click "${easy[@]}"
  click "${start[@]}"
  expect_question 1 "a new attempt"
  k=1
}
on_next() { # moves what steps...
  local moves=$1 what=$2; shift 2
  room_for "$moves"
  press "$@"
  keep_going=1 expect_question $((k + moves)) "$what, from question $k" || true
  k=$(question_on_show)
}

on_next 1 "a double click on the next button drifting 8 px across" $(drifting_double_click 236 428 8 0)
on_next 1 "a double click on the next button drifting 12 px left and down" $(drifting_double_click 236 420 -12 12)
for ms in 450 700; do
  on_next 1 "Return held $ms ms, bouncing on its release" $(held_and_bouncing Return $ms)
  on_next 1 "Space held $ms ms, bouncing on its release" $(held_and_bouncing space $ms)
  on_next 1 "the left button held $ms ms on the next button, bouncing on its release" \
    move $(at "${start[@]}") $(held_and_bouncing button1 $ms)
done

# Still presses of their own.
on_next 2 "Return held 600 ms, pressed again 700 ms after its release" $(held_and_pressed_again Return 600 700)
on_next 2 "Space held 600 ms, pressed again 700 ms after its release" $(held_and_pressed_again space 600 700)
on_next 2 "the left button held 600 ms, clicked again 700 ms after its release" \
  move $(at "${start[@]}") $(held_and_pressed_again button1 600 700)
# Held past the key repeat's start (660 ms): the repeats stretch nothing.
on_next 2 "Return held a second, pressed again 500 ms after its release" $(held_and_pressed_again Return 1000 500)
# A click that pressed no button, as one that gives the window the keyboard,
# or a right click: the key after it is a press.
on_next 1 "a click beside the buttons, then Return 120 ms later" \
  move $(at 600 490) down button1 at 50 up button1 at 120 down Return at 170 up Return
on_next 1 "a right click on the next button, then Return 120 ms later" \
  move $(at "${start[@]}") down button3 at 50 up button3 at 120 down Return at 170 up Return

# Two letters clicked 150 ms apart: the second is chosen, and the next
# button, clicked after a pause, judges it right.
for _ in 1 2; do
  room_for 1
  right=${right_letter[$k]}
  wrong=A
  [[ $right == A ]] && wrong=D
  press move $(at 364 "$(letter_y_of $wrong)") down button1 at 50 up button1 \
    at 150 move $(at 364 "$(letter_y_of "$right")") down button1 at 200 up button1
  click "${start[@]}"
  what="$wrong and $right clicked 150 ms apart on question $k"
  keep_going=1 expect_question $((k + 1)) "$what" &&
    keep_going=1 expect_pixel "$(indicator_x $k)" 486 $green "$what: $right chosen" || true
  k=$(question_on_show)
done
close_program "the cases on the next button"

# --- on "оценка" ------------------------------------------------------------
# Each at the end of an easy test played afresh, with the focus on "оценка".
# The first press shows the mark and puts "Ok" in its place: the mark must
# stay on show. "Ok" lies over the right half of "оценка", from x 96.
on_grade() { # what steps...
  local what=$1; shift
  start_program
  click "${ok_button[@]}"
  click "${easy[@]}"
  for _ in 0 1 2 3 4 5 6 7 8 9 10; do click "${start[@]}"; done
  expect_picture Image39 "$what: the end of the test"
  press "$@"
  sleep 0.5
  keep_going=1 expect_picture Image35 "$what: the mark stays" &&
    keep_going=1 expect_pixel 104 416 $grey "$what: Ok on show" || true
  close_program "$what"
}
on_grade "a double click on the grade button drifting 6 px across" $(drifting_double_click 120 420 6 0)
on_grade "a double click on the grade button drifting 6 px down" $(drifting_double_click 120 420 0 6)
on_grade "a double click on the grade button drifting 7 px both ways" $(drifting_double_click 120 420 7 7)
on_grade "Return held 500 ms on the grade button, bouncing on its release" $(held_and_bouncing Return 500)
on_grade "the left button held 500 ms on the grade button, bouncing on its release" \
  move $(at 120 428) $(held_and_bouncing button1 500)

if ((${#failures[@]})); then
  printf 'FAIL: %s\n' "${failures[@]}" >&2
  echo "drifts and bounces: ${#failures[@]} cases failed" >&2
  exit 1
fi
echo "drifts and bounces: 1 passed, 0 failed"
