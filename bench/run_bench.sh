#!/usr/bin/env bash
# Runs the start-up benchmark in a real X window: on the current display, or
# on a private Xvfb when there is none. Then once more on a private Xvfb
# whose root window still holds the properties of a window manager that died
# (openbox, killed), which tell of a window manager that is not there.
set -euo pipefail
bench=$1 window_probe=$2 bare_probe=$3
servers=()
trap 'kill "${servers[@]}" 2>/dev/null || true' EXIT
private_display() { # [Xvfb options]
  exec {fd}<> <(:)
  Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp "$@" >/dev/null 2>&1 &
  servers+=($!)
  read -r -t 20 -u "$fd" display
  export DISPLAY=:$display
}
run() { "$bench" "$window_probe" "$bare_probe" 2> >(grep -v XDG_RUNTIME_DIR >&2); }

[[ -n ${DISPLAY:-} ]] || private_display
run

echo
echo "where a window manager died and left its properties behind:"
# (An X server that resets once its last client has gone clears them.)
private_display -noreset
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_REQUEST_FRAME_EXTENTS && break
  sleep 0.1
done
kill -KILL "$wm"
wait "$wm" 2>/dev/null || true
xprop -root _NET_SUPPORTED | grep -q _NET_REQUEST_FRAME_EXTENTS || { echo "openbox left nothing behind" >&2; exit 1; }
run
