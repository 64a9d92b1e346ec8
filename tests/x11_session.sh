# Sourced by the scripts that drive the real program in a real X window: a
# private Xvfb, the program under it, and helpers to click, look and close.
# Takes program, send_close and pictures (the built JPEGs, for
# expect_picture) as set by the script, or else from the script's own
# arguments: PROGRAM SEND_CLOSE [PICTURE_DIR]. The screen is screen_w x
# screen_h, 1280 x 1024 unless set; QT_SCALE_FACTOR scales the program.
# Gives: start_window_manager, start_program, click, double_click,
# triple_click, tap, hold, key_down, key_up, choose, letter_y_of, shot, pixel,
# expect_pixel, expect_picture, expect_question, wait_for, scaled,
# close_program, fail. A script that starts helpers of its own adds their
# process ids to extra_pids, and they are ended too.

program=${program:-$1}
send_close=${send_close:-$2}
pictures=${pictures:-${3:-$(dirname "$program")/assets}}
work=$(mktemp -d)
screen_w=${screen_w:-1280} screen_h=${screen_h:-1024}
scale=${QT_SCALE_FACTOR:-1}
extra_pids=()

cleanup() {
  # Continued first: a stopped program takes no signal but SIGKILL.
  [[ -n ${app:-} ]] && { kill -CONT "$app"; kill "$app"; } 2>/dev/null || true
  [[ -n ${wm:-} ]] && kill "$wm" 2>/dev/null || true
  for pid in "${extra_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  # Waited for: while it goes down, the next test's Xvfb may take its
  # display number and be unreachable.
  [[ -n ${xvfb:-} ]] && { kill "$xvfb"; wait "$xvfb"; } 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  [[ -s $work/app.log ]] && sed 's/^/  program: /' "$work/app.log" >&2
  exit 1
}

# Xvfb picks a free display number and tells it on the given descriptor.
# Where another Xvfb that had the number is still going down, nothing may
# connect to the new one: then it is started again.
for attempt in 1 2 3; do
  exec {fd}<> <(:)
  Xvfb -displayfd "$fd" -screen 0 "${screen_w}x${screen_h}x24" -nolisten tcp ${xvfb_args:-} >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  read -r -t 20 -u "$fd" display || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  exec {fd}>&-
  sleep 0.2
  kill -0 "$xvfb" 2>/dev/null && xdpyinfo -display ":$display" >/dev/null 2>&1 && break
  { kill "$xvfb"; wait "$xvfb"; } 2>/dev/null || true
  xvfb=
  ((attempt < 3)) || fail "nothing connects to Xvfb on :$display: $(cat "$work/xvfb.log")"
done
export DISPLAY=:$display

# Runs a check again and again until it holds, for up to 10 seconds; the
# check's own message tells what was last seen when it never holds. Then the
# script fails; or, where keep_going is set, the failure joins `failures`
# and wait_for returns 1, for a script that goes on and reports them all.
failures=()
wait_for() { # what check [args...]
  local what=$1; shift
  local deadline=$((SECONDS + 10))
  until "$@" 2>"$work/last_check"; do
    if ((SECONDS >= deadline)); then
      [[ -n ${keep_going:-} ]] || fail "$what: $(cat "$work/last_check")"
      failures+=("$what: $(cat "$work/last_check")")
      return 1
    fi
    sleep 0.1
  done
}

# Lengths in the layout's units as device pixels at the program's scale, on
# one line.
scaled() { awk -v s="$scale" 'BEGIN { for (i = 1; i < ARGC; i++) printf "%d%s", ARGV[i] * s + 0.5, i + 1 < ARGC ? " " : "\n" }' "$@"; }

# A screenshot of the whole screen, and the colour at a point of the client
# area in it, as "r,g,b".
shot() { import -window root "$work/$1.png"; }
pixel() { # shot x y
  local x=$((X + $2)) y=$((Y + $3))
  convert "$work/$1.png" -format "%[fx:int(255*p{$x,$y}.r)],%[fx:int(255*p{$x,$y}.g)],%[fx:int(255*p{$x,$y}.b)]" info:
}

# Checks on a fresh screenshot; wait_for repeats them until they hold.
pixel_is() { # x y r,g,b
  shot now
  local got; got=$(pixel now "$1" "$2")
  [[ $got == "$3" ]] || { echo "at ($1,$2) expected $3, got $got" >&2; return 1; }
}
# Root-mean-square difference (0 to 1) between a stored picture squeezed into
# the picture area and what the area shows; it must measure, and be small.
picture_is() { # picture-name
  shot now
  # The box, 297 x 297 at 16,88, and inside its border (a layout pixel in
  # whole device pixels) the picture, brought back to the layout's size.
  local left top side
  read -r left top side < <(awk -v s="$scale" 'BEGIN { b = s < 2 ? 1 : int(s)
    printf "%d %d %d\n", int(16 * s + 0.5) + b, int(88 * s + 0.5) + b, int(297 * s + 0.5) - 2 * b }')
  convert "$work/now.png" -crop "${side}x$side+$((X + left))+$((Y + top))" +repage -resize '295x295!' "$work/area.png"
  convert "$pictures/$1.jpg" -resize '295x295!' "$work/want.png"
  local out d
  out=$(compare -metric RMSE "$work/area.png" "$work/want.png" null: 2>&1) || [[ $? == 1 ]] ||
    { echo "cannot compare: $out" >&2; return 1; }
  d=$(sed -n 's/.*(\([0-9.e+-]*\))$/\1/p' <<<"$out")
  [[ -n $d ]] || { echo "no difference measured: $out" >&2; return 1; }
  awk -v d="$d" 'BEGIN { exit !(d < 0.06) }' || { echo "the picture area does not show $1 (difference $d)" >&2; return 1; }
}
expect_pixel() { wait_for "$4" pixel_is "$1" "$2" "$3"; }  # x y r,g,b what
expect_picture() { wait_for "$2" picture_is "$1"; }        # picture-name what

# Question k is on show: its indicator is up and not yet judged, the next
# one is not up yet. Checked once the program has had time for any repeats
# or late clicks.
question_is() { # k
  shot now
  local up next
  up=$(pixel now "$(indicator_x "$1")" 486)
  [[ $up == 213,214,223 ]] || { echo "indicator $1 is $up, not on show and unjudged" >&2; return 1; }
  (($1 == 10)) && return 0
  next=$(pixel now "$(indicator_x $(($1 + 1)))" 486)
  [[ $next == 0,0,64 ]] || { echo "indicator $(($1 + 1)) is $next, already up" >&2; return 1; }
}
expect_question() { sleep "${settle:-0.5}"; wait_for "$2: question $1 on show" question_is "$1"; } # k what

# Starts a window manager (the command given), one that tells the size of
# its frames on request, and waits until it runs.
start_window_manager() {
  "$@" >"$work/wm.log" 2>&1 &
  wm=$!
  wait_for "the window manager starts" window_manager_ready
}
# Running, by the standard test: the root names a window that names itself.
window_manager_ready() {
  local check
  check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*# //p')
  [[ -n $check ]] && xprop -id "$check" _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "# $check\$" ||
    { echo "no window manager running" >&2; return 1; }
  xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_REQUEST_FRAME_EXTENTS ||
    { echo "the window manager does not tell its frames' size" >&2; return 1; }
}

# Where the client area lies on the screen: sets X, Y, WIDTH, HEIGHT. (Not
# xdotool's geometry: inside a window manager's frame it counts the frame's
# offset twice.)
client_area() {
  eval "$(xwininfo -id "$win" | awk '/Absolute upper-left X/ { print "X=" $4 } /Absolute upper-left Y/ { print "Y=" $4 }
                                     /Width:/ { print "WIDTH=" $2 } /Height:/ { print "HEIGHT=" $2 }')"
}

# Starts the program (with the arguments given) and waits for its window to
# be shown; sets win and the client area's X, Y, WIDTH, HEIGHT.
start_program() {
  "$program" "$@" >"$work/app.log" 2>&1 &
  app=$!
  win=$(timeout 30 xdotool search --sync --onlyvisible --pid "$app" 2>/dev/null | head -n 1) || fail "no window"
  client_area
  expect_picture Image1_0 "the window opens with the title picture"
}

# The program takes a quick second press for the same press, as a pupil's
# double click or a bouncing key: a click at the spot of the click before
# or on the button under it, a key after a click or a click after a key,
# within the double-click interval (400 ms here) of the press before or,
# for the same key or mouse button, of its release. So these helpers first
# wait 500 ms after such a press has ended, as a pupil pauses between two
# presses; they know spots, not buttons, so a script that clicks one button
# twice at two spots waits for the first click's effect in between. The scripts that test quick
# presses call xdotool or fake_input themselves. The program takes the
# presses in order, so the next check waits for their effect.
last_press=(none -1000 -1000 0) # click or key, where (for a click), when it ended in ms
pause_after() { # the kind of press to come, and for a click x y
  local near=0 wait_ms
  if [[ ${last_press[0]} == key || $1 == key ]]; then
    [[ ${last_press[0]} == none ]] || near=1
  elif (( $2 - last_press[1] <= 5 && last_press[1] - $2 <= 5 && $3 - last_press[2] <= 5 && last_press[2] - $3 <= 5 )); then
    near=1
  fi
  ((near)) || return 0
  wait_ms=$((last_press[3] + 500 - $(date +%s%3N)))
  ((wait_ms <= 0)) || sleep "$(printf '0.%03d' "$wait_ms")"
}
pressed() { last_press=("$1" "${2:--1000}" "${3:--1000}" "$(date +%s%3N)"); }

# Clicks at a point of the client area: one, or a quick burst of two or
# three as a pupil's double or triple click.
# (No --sync: it waits forever when the pointer is already there.)
click() { clicks 1 "$@"; }
double_click() { clicks 2 "$@"; }
triple_click() { clicks 3 "$@"; }
clicks() { # count x y
  local x=$((X + $2)) y=$((Y + $3))
  pause_after click "$x" "$y"
  xdotool mousemove "$x" "$y" click --repeat "$1" --delay 90 1
  pressed click "$x" "$y"
}

# A key tapped, or held down as long as the X server takes to repeat it
# many times, or pressed and released apart.
tap() { pause_after key; xdotool key "$1"; pressed key; }
key_down() { pause_after key; xdotool keydown "$1"; pressed key; }
key_up() { xdotool keyup "$1"; pressed key; }
hold() { key_down "$1"; sleep 2; key_up "$1"; }

# Closes the window as its close button does, or with "destroy" destroys it
# from another program as some tools do; the program must end at once with
# status 0 either way.
close_program() { # what [destroy]
  if [[ ${2:-} == destroy ]]; then xdotool windowclose "$win"; else "$send_close" "$win"; fi
  for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$app" 2>/dev/null && fail "$1: the program did not end when its window was closed"
  local status=0
  wait "$app" || status=$?
  app=
  [[ $status == 0 ]] || fail "$1: the program ended with status $status"
}

# Where the controls are, in the client area.
ok_button=(164 428) start=(236 428) grade=(92 428) easy=(68 44) medium=(164 44) hard=(260 44)
letter_y=(188 268 348 412) # A to D, at x 364
letter_y_of() { echo "${letter_y[$(($(printf '%d' "'$1") - 65))]}"; }
choose() { click 364 "$(letter_y_of "$1")"; }
indicator_x() { echo $((40 + 72 * ($1 - 1) + 8)); } # indicator k
