#!/usr/bin/env bash
# The sound generator remakes the committed sounds byte for byte, and makes
# no file that is not committed.
# Usage: sounds_remade_test.sh GENERATOR COMMITTED-FOLDER
set -euo pipefail
generator=$1
committed=$2
made=$(mktemp -d)
trap 'rm -rf "$made"' EXIT
"$generator" "$made"
diff -r "$committed" "$made"
echo "every sound remade byte for byte"
