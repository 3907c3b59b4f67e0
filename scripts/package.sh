#!/usr/bin/env bash
# Builds the Debian package from a Release build of its own and prints the
# package's path; the build's messages go to standard error.
# Usage: scripts/package.sh [build-dir]   (default build-package)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/ensure-deps.sh >&2
build=${1:-build-package}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >&2
cmake --build "$build" -j"$(nproc)" >&2
output=$(cd "$build" && cpack -G DEB) || { printf '%s\n' "$output" >&2; exit 1; }
# CPack ends with "CPack: - package: PATH generated."
sed -n 's/^CPack: - package: \(.*\) generated\.$/\1/p' <<<"$output"
