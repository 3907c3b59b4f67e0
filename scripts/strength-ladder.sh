#!/usr/bin/env bash
# Calibrates the beginner rungs of tavrenchi-engine below stockfish's weakest
# setting by a chain: the 1000 rung against stockfish's floor and level 0, each
# lower rung against the two rungs above it, measured just before; the margins
# are carried along (scripts/strength.sh, ours: opponents). Last, a random
# mover against the weakest rung: the sanity floor.
# Usage: scripts/strength-ladder.sh OUT-FOLDER [ENGINE] [GAMES-AGAINST-STOCKFISH] [GAMES-BETWEEN-RUNGS]
set -euo pipefail

out=${1:?an output folder}
here=$(cd "$(dirname "$0")" && pwd)
engine=$(realpath "${2:-$here/../build/tools/tavrenchi-engine}")
stockfish_games=${3:-40}
rung_games=${4:-200}
level0="ours:1161@1161+-74"  # level 0 as the README measured it: UCI_Elo 1161 plays level 0
mkdir -p "$out"

# One step: the rung RUNG against the opponents; prints "ELO+-MARGIN" of the rung.
step() {
  local rung=$1 opponents=$2 games=$3
  "$here/strength.sh" --engine "$engine" --engine-option UCI_LimitStrength=true --level-option UCI_Elo \
    --levels "$rung" --games "$games" --rotate --opponents "$opponents" --concurrency 2 \
    --out "$out/rung-$rung" >"$out/rung-$rung.md" 2>"$out/rung-$rung.log"
  awk -F'|' -v rung="$rung" '$2 + 0 == rung && $3 ~ /±/ { split($3, part, "±"); printf "%d+-%d", part[1], part[2] }' \
    "$out/rung-$rung.md"
}

r1000=$(step 1000 "1350,$level0" "$stockfish_games")
echo "1000 rung: $r1000"
r800=$(step 800 "ours:1000@$r1000,$level0" "$rung_games")
echo "800 rung: $r800"
r600=$(step 600 "ours:800@$r800,ours:1000@$r1000" "$rung_games")
echo "600 rung: $r600"
r400=$(step 400 "ours:600@$r600,ours:800@$r800" "$rung_games")
echo "400 rung: $r400"

"$here/strength.sh" --engine "$here/strength/random_mover.py" --level-option Seed --levels 1 --games 40 \
  --ours-engine "$engine" --ours-option UCI_LimitStrength=true --ours-level-option UCI_Elo \
  --opponents "ours:400@$r400" --out "$out/random-mover" >"$out/random-mover.md" 2>"$out/random-mover.log"
echo "random mover against the 400 rung:"
sed -n '/| opponent |/,/^$/p' "$out/random-mover.md"
