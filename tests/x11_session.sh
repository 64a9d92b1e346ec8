# Sourced by the tests that drive the real program in a real X window: a
# private Xvfb, the program under it, and helpers to click and close.
# Expects: program, send_close. Gives: start_program, click, close_program, fail.

work=$(mktemp -d)
screen_w=1280 screen_h=1024

cleanup() {
  [[ -n ${app:-} ]] && kill "$app" 2>/dev/null || true
  [[ -n ${xvfb:-} ]] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  [[ -s $work/app.log ]] && sed 's/^/  program: /' "$work/app.log" >&2
  exit 1
}

# Xvfb picks a free display number and tells it on the given descriptor.
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 "${screen_w}x${screen_h}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
read -r -t 20 -u "$fd" display || fail "Xvfb did not start"
export DISPLAY=:$display

# Starts the program and waits for its window; sets win, X, Y, WIDTH, HEIGHT.
start_program() {
  "$program" >"$work/app.log" 2>&1 &
  app=$!
  win=$(timeout 30 xdotool search --sync --onlyvisible --pid "$app" 2>/dev/null | head -n 1) || fail "no window"
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$win")"
}

# A click at a point of the client area.
# (No --sync: it waits forever when the pointer is already there.)
click() { xdotool mousemove "$((X + $1))" "$((Y + $2))" click 1; sleep 0.3; }

# Closes the window as its close button does; the program must end at once
# with status 0.
close_program() {
  "$send_close" "$win"
  for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$app" 2>/dev/null && fail "$1: the program did not end when its window was closed"
  local status=0
  wait "$app" || status=$?
  app=
  [[ $status == 0 ]] || fail "$1: the program ended with status $status"
}

# Where the controls are, in the client area.
ok_button=(164 428) start=(236 428) grade=(92 428) easy=(68 44)
letter_y=(188 268 348 412) # A to D, at x 364
choose() { click 364 "${letter_y[$(( $(printf '%d' "'$1") - 65 ))]}"; }
