#!/usr/bin/env bash
# Two very short games between two stockfish through scripts/strength.sh: the
# PGN is written in standard notation, both games end by the rules, and the
# table of levels is printed. Exit code 77 (skipped) without the tools.
set -euo pipefail

export PATH="$PATH:/usr/games"
for tool in python3 stockfish pgn-extract; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (apt-get install $tool)"
    exit 77
  fi
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# A generous margin: a loaded machine must not turn a slow move into a forfeit.
"$(dirname "$0")/../../scripts/strength.sh" --quick --engine stockfish --level-option "Skill Level" --levels 0 \
  --opponents 1350 --margin 10000 --out "$out/games" >"$out/report"
cat "$out/report"

fail() {
  echo "FAILED: $*"
  exit 1
}
grep -qx '| Level | estimated Elo | games |' "$out/report" || fail "no table"
grep -Eqx '\| 0 \| [<>]? ?[0-9]+( ± [0-9]+)? \| 2 \|' "$out/report" || fail "no row for level 0 with its 2 games"
pgn=$out/games/games.pgn
[[ $(grep -Ec '^\[Result "(1-0|0-1|1/2-1/2)"\]$' "$pgn") -eq 2 ]] || fail "not 2 finished games in $pgn"
[[ $(grep -c '^\[Termination "normal"\]$' "$pgn") -eq 2 ]] || fail "a game did not end by the rules"
# The movetext in a file of its own: grep -q in a pipe ends early, and under
# pipefail the writer's broken pipe would read as no match.
grep -v '^\[' "$pgn" >"$out/movetext"
grep -Eq '[a-h][1-8][a-h][1-8]' "$out/movetext" && fail "moves not in standard notation"
grep -Eq '(^| )[1-9][0-9]*\. ([NBRQK][a-h]?[1-8]?x?[a-h][1-8]|[a-h]x?[a-h]?[1-8]|O-O)' "$out/movetext" ||
  fail "no moves in $pgn"
echo "PASSED"
