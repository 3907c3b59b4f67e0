#!/usr/bin/env bash
# Runs the game as a screen reader meets it on a Linux desktop: on a virtual X
# display, with a private session bus and the AT-SPI bus and registry, and
# Qt's accessibility on; then game_over_atspi.py reads and drives it through
# AT-SPI. Every process started here runs in a process group of its own, and
# all of them are ended on the way out, also after a failure.
# Usage: run-atspi-test.sh GAME-EXECUTABLE [SCRIPT]     Exit code 77: skipped.
# SCRIPT, a Python file in this folder, is game_over_atspi.py unless given.
set -euo pipefail

# A session and process group of our own, so that what the buses start can
# be found and ended.
if [[ -z "${TAVRENCHI_ATSPI_SESSION:-}" ]]; then
  TAVRENCHI_ATSPI_SESSION=1 exec setsid --wait "$0" "$@"
fi

game=$1
script=${2:-game_over_atspi.py}
here=$(cd "$(dirname "$0")" && pwd)
skip() {
  echo "SKIPPED: $*"
  exit 77
}
for tool in Xvfb dbus-daemon /usr/libexec/at-spi-bus-launcher /usr/bin/python3 xclip; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/ensure-deps.sh installs it)"
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"

work=$(mktemp -d)
# The processes of our group but this shell and this listing: the game, the
# buses, the registry the AT-SPI bus started, the display.
others() {
  local me=$BASHPID
  ps -eo pid=,ppid=,pgid= | awk -v g="$$" -v me="$me" '$3 == g && $1 != g && $1 != me && $2 != me { print $1 }'
}
cleanup() {
  local pids
  pids=$(others)
  [[ -z "$pids" ]] || kill $pids 2>/dev/null || true
  for _ in $(seq 50); do
    pids=$(others)
    [[ -z "$pids" ]] && break
    sleep 0.1
  done
  [[ -z "$pids" ]] || kill -KILL $pids 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# Waits up to ten seconds for a file to be written.
await_file() {
  for _ in $(seq 100); do
    [[ -s "$1" ]] && return 0
    sleep 0.1
  done
  return 1
}

# No reset when the last client leaves: the AT-SPI bus launcher comes and goes
# early, and a reset would turn the game away.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
if ! await_file "$work/display"; then
  cat "$work/xvfb.log" >&2
  skip "no virtual X display could be started"
fi
export DISPLAY=":$(head -1 "$work/display")"
# Waits until the server takes clients.
x_client='import ctypes, sys; x = ctypes.CDLL("libX11.so.6"); x.XOpenDisplay.restype = ctypes.c_void_p
sys.exit(0 if x.XOpenDisplay(None) else 1)'
for _ in $(seq 100); do
  /usr/bin/python3 -c "$x_client" 2>/dev/null && break
  sleep 0.1
done
/usr/bin/python3 -c "$x_client" 2>/dev/null || skip "the virtual X display takes no clients"

mkdir -m 700 "$work/runtime" "$work/config" "$work/data"
export XDG_RUNTIME_DIR="$work/runtime"
# The game starts with its settings' defaults and no last game, and keeps none.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
dbus-daemon --session --nofork --print-address=4 4>"$work/bus" 2>"$work/bus.log" &
await_file "$work/bus" || {
  cat "$work/bus.log" >&2
  exit 1
}
export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$work/bus")
/usr/libexec/at-spi-bus-launcher --launch-immediately 2>"$work/launcher.log" &

export QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The check keeps its own time; this is the last resort.
timeout --kill-after=10 240 /usr/bin/python3 "$here/$script" "$game" || {
  status=$?
  tail -n 20 "$work/xvfb.log" "$work/bus.log" "$work/launcher.log" >&2
  exit "$status"
}
