#!/usr/bin/env bash
# Closing the window ends the program at once with status 0 in every state of
# an attempt, and (on a sanitizer build) with no sanitizer or leak report; so
# does destroying the window from outside, before and in the middle of a test.
# Usage: close_in_every_state.sh PROGRAM SEND_CLOSE
set -euo pipefail
source "$(dirname "$0")/x11_session.sh"

# Clicks that lead from start-up to each state, and what shows once it is reached.
declare -A reach=(
  [waiting]=""
  [level-choice]="ok"
  [ready]="ok easy"
  [asking]="ok easy start B"
  [finished]="ok easy start B next next next next next next next next next next"
  [graded]="ok easy start B next next next next next next next next next next grade"
)
declare -A picture=(
  [waiting]=Image1_0 [level-choice]=Image1_0 [ready]=Image2 [asking]=Image5 [finished]=Image39 [graded]=Image35
)
passed=0
# Reaches the state, then ends the program: "close" as the close button does,
# "destroy" by destroying the window from another program, as some tools do
# to a window they take for stuck.
end_in() { # state close|destroy
  local state=$1 step
  start_program
  for step in ${reach[$state]}; do
    case $step in
      ok) click "${ok_button[@]}" ;;
      easy) click "${easy[@]}" ;;
      start | next) click "${start[@]}" ;;
      grade) click "${grade[@]}" ;;
      [A-D]) choose "$step" ;;
      *) fail "$state: unknown step \"$step\"" ;;
    esac
  done
  expect_picture "${picture[$state]}" "$state"
  if [[ $state == level-choice ]]; then
    expect_pixel 32 416 192,0,0 "$state: the face of the grade button"
  fi
  close_program "$state, $2" "$2"
  if grep -E -q 'Sanitizer|runtime error:' "$work/app.log"; then
    fail "$state, $2: the sanitizers reported"
  fi
  passed=$((passed + 1))
}
for state in waiting level-choice ready asking finished graded; do
  end_in "$state" close
done
end_in waiting destroy
end_in asking destroy
echo "close in every state: $passed passed, 0 failed"
