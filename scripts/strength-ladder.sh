#!/usr/bin/env bash
# Calibrates the beginner rungs of tavrenchi-engine below stockfish's weakest
# setting by a chain: the strongest rung against stockfish's floor and level 0,
# each lower rung against the two rungs above it, measured just before; the margins
# are carried along (scripts/strength.sh, ours: opponents). Last, a random
# mover against the weakest rung: the sanity floor. The reports and games go
# to OUT-FOLDER.
# Usage: scripts/strength-ladder.sh OUT-FOLDER [ENGINE] [GAMES-AGAINST-STOCKFISH] [GAMES-BETWEEN-RUNGS]
set -euo pipefail

out=${1:?an output folder}
here=$(cd "$(dirname "$0")" && pwd)
engine=$(realpath "${2:-$here/../build/tools/tavrenchi-engine}")
stockfish_games=${3:-40}
rung_games=${4:-200}
level0="ours:1161@1161+-74"  # level 0 as the README measured it: UCI_Elo 1161 plays level 0
mkdir -p "$out"

# One step: the rung that UCI_Elo RUNG selects against the opponents; prints
# "ELO+-MARGIN" of the rung.
step() {
  local rung=$1 opponents=$2 games=$3
  "$here/strength.sh" --engine "$engine" --engine-option UCI_LimitStrength=true --level-option UCI_Elo \
    --levels "$rung" --games "$games" --rotate --opponents "$opponents" --concurrency 2 \
    --out "$out/rung-$rung" >"$out/rung-$rung.md" 2>"$out/rung-$rung.log"
  awk -F'|' -v rung="$rung" '$2 + 0 == rung && $3 ~ /±/ { split($3, part, "±"); printf "%d+-%d", part[1], part[2] }' \
    "$out/rung-$rung.md"
}

# UCI_Elo values that select beginner rungs 4 (the strongest) to 1: the ladder's
# figures (engine/Ladder.h), each nearest to its own rung.
rung4=918 rung3=684 rung2=489 rung1=264

r4=$(step "$rung4" "1350,$level0" "$stockfish_games")
echo "beginner 4: $r4"
r3=$(step "$rung3" "ours:$rung4@$r4,$level0" "$rung_games")
echo "beginner 3: $r3"
r2=$(step "$rung2" "ours:$rung3@$r3,ours:$rung4@$r4" "$rung_games")
echo "beginner 2: $r2"
r1=$(step "$rung1" "ours:$rung2@$r2,ours:$rung3@$r3" "$rung_games")
echo "beginner 1: $r1"

"$here/strength.sh" --engine "$here/strength/random_mover.py" --level-option Seed --levels 1 --games 40 \
  --ours-engine "$engine" --ours-option UCI_LimitStrength=true --ours-level-option UCI_Elo \
  --opponents "ours:$rung1@$r1" --out "$out/random-mover" >"$out/random-mover.md" 2>"$out/random-mover.log"
echo "random mover against beginner 1:"
sed -n '/| opponent |/,/^$/p' "$out/random-mover.md"
