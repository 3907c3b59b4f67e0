#!/usr/bin/env bash
# Remakes docs/screenshot.png: the game window after a few moves, drawn on a
# virtual X display (needs xvfb). Usage: scripts/screenshot.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target app_screenshot -j2 >/dev/null
mkdir -p docs
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" "$build/tests/app_screenshot" docs/screenshot.png
echo "docs/screenshot.png"
