#!/usr/bin/env bash
# A key held through another program's keyboard grab presses once. Return is
# held on "ввод" while a grab comes and goes, and held on after it with the
# X server's own key repeat, so a key the program forgot is pressed again.
# Qt's xcb plugin sends its focus-out about 100 ms after a grab starts: the
# grabs are swept around that length, a few times over, since the race
# shows only now and then. Then the same holds on a slow computer: the
# program stalls over the end of the grab, so that the end of the grab and
# Qt's late focus-out reach it together, as they may under load.
# Usage: held_through_grab.sh PROGRAM SEND_CLOSE PICTURE_DIR KEYBOARD_GRAB
set -euo pipefail
keyboard_grab=$4
# Key repeat from 300 ms, so that a hold takes less time.
xvfb_args="-ardelay 300 -arinterval 40"
source "$(dirname "$0")/x11_session.sh"

grabs=(90 92 94 96 98 100 102 104 106 108 110 60 150 300)
settle=0.3

# A new attempt on the easy level, question 1 on show, the focus on "ввод".
new_attempt() {
  click "${ok_button[@]}"
  click "${easy[@]}"
  click "${start[@]}"
  expect_question 1 "a new attempt"
  k=1
}

# Return pressed, grabbed while held, and held on into the key repeat after
# the grab; every release is the program's own. The grab starts once the key
# repeats, and later than the double-click interval after the press, so that
# a repeat the program took for a new press would not be dropped as a quick
# second press either. "stalled": the program is stopped through the end of
# the grab.
hold_through_grab() { # milliseconds [stalled]
  key_down Return
  sleep 0.45
  if [[ ${2:-} == stalled ]]; then
    "$keyboard_grab" --stall "$app" "$1"
  else
    "$keyboard_grab" "$1"
  fi
  sleep 0.25
  key_up Return
}

holds=0
# Each hold moves on one question; the tenth ends the test, which a second
# press would grade.
hold_and_check() { # milliseconds [stalled]
  hold_through_grab "$@"
  holds=$((holds + 1))
  local what="hold $holds, through a grab of $1 ms${2:+, $2}, on question $k"
  if ((k < 10)); then
    k=$((k + 1))
    expect_question $k "$what"
  else
    sleep "$settle"
    expect_picture Image39 "$what: the end of the test, not yet graded"
    click "${grade[@]}"
    new_attempt
  fi
}

start_program
new_attempt
for sweep in 1 2 3; do
  for ms in "${grabs[@]}"; do hold_and_check "$ms"; done
done
for ms in "${grabs[@]}"; do hold_and_check "$ms" stalled; done
close_program "held through grabs"
echo "held through grabs: $holds holds, each one press; 1 passed, 0 failed"
