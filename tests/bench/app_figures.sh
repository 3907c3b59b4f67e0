#!/usr/bin/env bash
# Figures of the game in its window: start-up time to the first painted board
# (median of several runs), the computer's reply at level 2, resident memory
# after ten moves. Usage: tests/bench/app_figures.sh [build-dir] [runs]
# Runs offscreen unless QT_QPA_PLATFORM says otherwise, e.g. under Xvfb:
#   QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" tests/bench/app_figures.sh
set -euo pipefail
cd "$(dirname "$0")/../.."

build=${1:-build}
runs=${2:-9}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
cmake --build "$build" --target app_figures -j2 >/dev/null
figures="$build/tests/app_figures"

times=()
for ((run = 0; run < runs; run++)); do
  times+=("$("$figures" startup "$(date +%s%N)")")
done
sorted=$(printf '%s\n' "${times[@]}" | sort -n)
median=$(sed -n "$(((runs + 1) / 2))p" <<<"$sorted")
echo "start to first painted board ($QT_QPA_PLATFORM): median $median ms of $runs runs" \
  "(fastest $(head -1 <<<"$sorted"), slowest $(tail -1 <<<"$sorted"))"
"$figures" play
