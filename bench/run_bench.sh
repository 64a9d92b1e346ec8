#!/usr/bin/env bash
# Runs the start-up benchmark in a real X window: on the current display, or
# on a private Xvfb when there is none.
set -euo pipefail
bench=$1 window_probe=$2 bare_probe=$3
if [[ -z ${DISPLAY:-} ]]; then
  exec {fd}<> <(:)
  Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill $xvfb' EXIT
  read -r -t 20 -u "$fd" display
  export DISPLAY=:$display
fi
"$bench" "$window_probe" "$bare_probe" 2> >(grep -v XDG_RUNTIME_DIR >&2)
