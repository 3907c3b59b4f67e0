#!/usr/bin/env bash
# Measures the Elo of each level of tavrenchi-engine against stockfish.
# Usage: scripts/strength.sh [--quick] [options...]; --help lists the options.
set -euo pipefail

export PATH="$PATH:/usr/games"  # where Debian puts stockfish and pgn-extract
missing=()
for tool in python3 stockfish pgn-extract; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "Missing: ${missing[*]}. Install as root with:" >&2
  echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
  exit 2
fi
exec python3 -B "$(dirname "$0")/strength/strength.py" "$@"
