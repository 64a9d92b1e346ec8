#!/usr/bin/env bash
# Under a window manager the whole window, frame and all, opens centred on
# the screen, in its place from the first moment it is mapped; on a screen
# too small for it, its top-left corner is on the screen, and with it the
# title bar. The client area inside the frame keeps its size. The screen is
# screen_w x screen_h, scaled by QT_SCALE_FACTOR.
# Three window managers in turn: openbox, with a placement of its own that
# does not centre, once more with a taskbar along the bottom; none, where a
# dead one left its properties behind; and a stand-in that tells a frame of
# uneven sides, at once and then late, once the window is shown: then the
# window is centred again, unless it was moved meanwhile.
# Under each, the program's own check whether a window manager runs
# (wm_check) must say so: a dead one's leftovers are no window manager.
# Usage: window_manager.sh PROGRAM SEND_CLOSE UNEVEN_FRAME_WM WM_CHECK DOCK_WINDOW [PICTURE_DIR]
set -euo pipefail
program=$1 send_close=$2 uneven_frame_wm=$3 wm_check=$4 dock_window=$5 pictures=${6:-$(dirname "$1")/assets}
source "$(dirname "$0")/x11_session.sh"
# The height of the screen's free area, less any taskbar along the bottom.
area_h=$screen_h

# What happens to the root window's children, as the X server tells it:
# where a window was first mapped is read from here.
stdbuf -oL xev -root -event substructure -event property >"$work/root_events" 2>&1 &
extra_pids+=($!)
events_seen() {
  xprop -root -f _WINDOW_MANAGER_TEST 8s -set _WINDOW_MANAGER_TEST ready
  grep -q _WINDOW_MANAGER_TEST "$work/root_events" || { echo "no events recorded" >&2; return 1; }
}
wait_for "the root window's events are recorded" events_seen

# Prints "x y width height" of a child of the root when it was first mapped.
first_mapped() { # window-id
  awk -v id="$1" 'BEGIN { RS = "" }
    { split($0, word, "window "); split(word[3], w, ","); if (w[1] != id) next }
    /^(CreateNotify|ConfigureNotify)/ {
      match($0, /\(-?[0-9]+,-?[0-9]+\), width [0-9]+, height [0-9]+/)
      place = substr($0, RSTART, RLENGTH); gsub(/[^-0-9]+/, " ", place)
    }
    /^MapNotify/ { print place; found = 1; exit }
    END { if (!found) { print "window " id " never mapped" > "/dev/stderr"; exit 1 } }' "$work/root_events"
}

# The child of the root that holds the program's window: the frame where the
# window manager draws one, else the window itself.
top_level() {
  local id parent root
  id=$(printf '0x%x' "$win")
  root=$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
  while parent=$(xwininfo -tree -id "$id" | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p') &&
    [[ -n $parent && $parent != "$root" ]]; do
    id=$parent
  done
  echo "$id"
}

# Whether a frame at x,y of w x h is centred in the free area: within 2 px
# of the centre where it fits across (or down); else its left (or top) edge
# on the area's, within 2 px of it. Says why not.
frame_centred() { # what x y w h
  span_centred "$1, across" "$2" "$4" "$screen_w" && span_centred "$1, down" "$3" "$5" "$area_h"
}
span_centred() { # what start length room
  if (($3 <= $4)); then
    local off=$((2 * $2 + $3 - $4))
    ((off <= 4 && off >= -4)) || { echo "$1: the frame's centre is at $((2 * $2 + $3))/2, not $(($4 / 2))" >&2; return 1; }
  else
    (($2 >= 0 && $2 <= 2)) || { echo "$1: the frame is larger than the free area and starts at $2, not 0" >&2; return 1; }
  fi
}

# The sides of the frame that the window manager told the window
# (_NET_FRAME_EXTENTS): "left right top bottom", all 0 where it told none.
frame_sides() {
  local sides
  sides=$(xprop -id "$win" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ,)
  echo "${sides:-0 0 0 0}"
}

# The window just started, as it was first mapped, against the free area.
check_placement() { # what
  local left right top bottom frame place x y w h rx ry
  read -r left right top bottom < <(frame_sides)
  frame=$(top_level)
  place=$(wait_for "$1: the window's first mapping" first_mapped "$frame")
  read -r x y w h <<<"$place"
  if [[ $frame == $(printf '0x%x' "$win") ]]; then
    # Framed by nothing drawn: the frame lies around the client area.
    x=$((x - left)) y=$((y - top)) w=$((w + left + right)) h=$((h + top + bottom))
  else
    read -r rx ry < <(xwininfo -id "$win" | awk '/Relative upper-left X/ { x = $4 } /Relative upper-left Y/ { print x, $4 }')
    [[ $rx == "$left" && $ry == "$top" && $w == $((left + WIDTH + right)) && $h == $((top + HEIGHT + bottom)) ]] ||
      fail "$1: a ${WIDTH}x$HEIGHT client area at $rx,$ry in a ${w}x$h frame whose sides are $left $right $top $bottom"
  fi
  # 800 x 539 at the scale; where that is not whole, either way.
  awk -v w="$WIDTH" -v h="$HEIGHT" -v s="$scale" 'BEGIN { exit !((2 * w - 1600 * s) ^ 2 <= 1 && (2 * h - 1078 * s) ^ 2 <= 1) }' ||
    fail "$1: the client area is ${WIDTH}x$HEIGHT, not 800x539 at scale $scale"
  frame_centred "$1" "$x" "$y" "$w" "$h" 2>"$work/why" || fail "$(<"$work/why")"
}

# What the program's check finds: "runs" or "none".
expect_window_manager() { # runs|none what
  local found
  found=$("$wm_check") || fail "$2: wm_check failed"
  [[ $found == "$1" ]] || fail "$2: the program's check finds $found, not $1"
}

# --- openbox -------------------------------------------------------------
start_window_manager openbox --sm-disable --config-file "$(dirname "$0")/openbox_rc.xml"
expect_window_manager runs "under openbox"
start_program
check_placement "under openbox"
xprop -id "$win" _NET_FRAME_EXTENTS | grep -q -E '= [0-9]+, [0-9]+, [1-9]' || fail "openbox drew no title bar"
first_x=$X first_y=$Y
# And it works framed as it does bare, and stays where it was mapped.
click $(scaled "${ok_button[@]}")
expect_pixel $(scaled 176 416) 0,128,0 "the face of the start button after Ok"
client_area
[[ $X == "$first_x" && $Y == "$first_y" ]] || fail "the window moved from $first_x,$first_y to $X,$Y after it was shown"
close_program "under openbox"

# --- openbox with a taskbar ----------------------------------------------
# A dock 48 px high along the bottom: openbox leaves the rest of the screen
# as the work area (_NET_WORKAREA), Qt's available geometry, and the frame
# is centred in that. Where the window does not fit down (the small screen)
# its frame starts at the top either way. The dock goes again before the
# next case.
work_area_height() { # expected
  local area
  area=$(xprop -root _NET_WORKAREA | sed -n 's/.*= *//p')
  [[ $area == "0, 0, $screen_w, $1"* ]] || { echo "the work area is $area" >&2; return 1; }
}
"$dock_window" >"$work/dock.log" 2>&1 &
dock=$!
extra_pids+=("$dock")
wait_for "openbox keeps the taskbar's strip free" work_area_height $((screen_h - 48))
area_h=$((screen_h - 48))
start_program
check_placement "above a taskbar"
close_program "above a taskbar"
kill "$dock"
wait "$dock" || true
wait_for "openbox gives the taskbar's strip back" work_area_height "$screen_h"
area_h=$screen_h

# --- a window manager that died ------------------------------------------
# It leaves its properties on the root window, and they name a window that
# is gone: the program starts as with no window manager.
kill -KILL "$wm"
wait "$wm" || true
wm=
check=$(xprop -root _NET_SUPPORTING_WM_CHECK | sed -n 's/.*# //p')
xprop -root _NET_SUPPORTED | grep -q _NET_REQUEST_FRAME_EXTENTS || fail "openbox left no _NET_SUPPORTED behind"
[[ -n $check ]] && ! xprop -id "$check" >/dev/null 2>&1 || fail "openbox's check window is still there"
expect_window_manager none "after the window manager died"
start_program
check_placement "after the window manager died"
close_program "after the window manager died"

# --- a frame of uneven sides ---------------------------------------------
start_window_manager "$uneven_frame_wm"
expect_window_manager runs "under the stand-in"
start_program
[[ $(xprop -id "$win" _NET_FRAME_EXTENTS) == *"= 2, 9, 20, 5" ]] || fail "the stand-in told no frame"
check_placement "in a frame of uneven sides"
close_program "in a frame of uneven sides"

# --- a frame told late ---------------------------------------------------
# The stand-in tells the frame only once the window is shown, long after the
# program stopped waiting for it, whatever the machine's load. A window not
# moved meanwhile is centred again with it; a moved one stays where it is.
kill "$wm"
wait "$wm" || true
wm=
start_window_manager "$uneven_frame_wm" --late
expect_window_manager runs "under the stand-in that tells the frame late"
# Tells the program's window its frame now, and waits until the program has
# handled it: the stand-in pings the window after the frame, and the
# program's answer comes after anything it did about the frame.
tell_frame_late() {
  xprop -root -remove _UNEVEN_FRAME_TOLD
  xprop -root -f _UNEVEN_FRAME_TELL 32c -set _UNEVEN_FRAME_TELL "$win"
  wait_for "the program answers after the late frame" frame_told
}
frame_told() {
  local told
  told=$(xprop -root _UNEVEN_FRAME_TOLD 2>&1)
  [[ $told == *"= $win" ]] || { echo "the stand-in says $told" >&2; return 1; }
}
# Where the frame is now: the stand-in draws none, so the sides it told lie
# around the client area.
frame_centred_now() { # what
  local left right top bottom
  read -r left right top bottom < <(frame_sides)
  client_area
  frame_centred "$1" $((X - left)) $((Y - top)) $((WIDTH + left + right)) $((HEIGHT + top + bottom))
}
client_at() { # x y
  client_area
  [[ $X == "$1" && $Y == "$2" ]] || { echo "the client area is at $X,$Y" >&2; return 1; }
}

start_program
[[ $(frame_sides) == "0 0 0 0" ]] || fail "the stand-in told the frame before it was asked to"
tell_frame_late
wait_for "the window centred again" frame_centred_now "a frame told late"
close_program "a frame told late"

start_program
xdotool windowmove "$win" 40 30
wait_for "the window moves" client_at 40 30
tell_frame_late
client_at 40 30 2>"$work/why" || fail "a frame told late after a move: $(<"$work/why"), not at 40,30 where it was moved"
close_program "a frame told late after a move"
echo "window manager (${screen_w}x$screen_h, scale $scale): 6 passed, 0 failed"
