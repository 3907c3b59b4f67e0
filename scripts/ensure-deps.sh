#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, if any is missing.
# Usage: scripts/ensure-deps.sh [extra-package...]
set -euo pipefail

# The screen-reader test runs the game on a virtual X display (Qt's xcb platform
# is in libqt6gui6) with a private session bus and the AT-SPI registry, and
# reads it with pyatspi, pasting positions through xclip. The package test
# builds the Debian package (dpkg-dev's dpkg-shlibdeps, which needs file) and
# checks it with desktop-file-validate, appstreamcli and lintian. The opening
# book tests read gnuchess-book's book. The piece styles draw the chess glyphs of
# FreeSerif and Noto Sans Symbols 2. The sounds play through Qt Multimedia
# (its PulseAudio output is in libqt6multimedia6); their test hears them on a
# null sink of a PulseAudio server of its own, recorded with parec.
packages=(g++ cmake make qt6-base-dev libjpeg-dev libgtest-dev libgmock-dev libbenchmark-dev
  stockfish pgn-extract polyglot gnuchess-book python3 fonts-dejavu-core fonts-freefont-ttf fonts-noto-core clang-format git
  xvfb xauth dbus at-spi2-core python3-pyatspi libqt6gui6 xclip
  dpkg-dev file desktop-file-utils appstream lintian qt6-multimedia-dev pulseaudio pulseaudio-utils "$@")

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

command="apt-get install -y --no-install-recommends ${missing[*]}"
if [[ $(id -u) -ne 0 ]]; then
  echo "Missing packages. Install them as root with:" >&2
  echo "  apt-get update && $command" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
