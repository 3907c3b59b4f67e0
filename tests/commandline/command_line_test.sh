#!/usr/bin/env bash
# The three programs' command lines: --help and --version answer and exit
# without a display, an unknown option is one line on standard error with exit
# code 2, and the game leaves Qt's own options to Qt. Qt needs a display before
# it can tell its options from others, so the game's unknown options are tried
# on Qt's offscreen platform.
# Usage: command_line_test.sh GAME ENGINE TOOL VERSION
set -uo pipefail
game=$1 engine=$2 tool=$3 version=$4

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# run COMMAND...: sets out, err and code; no display of any kind, and a
# private runtime folder, so that Qt has nothing to warn about.
run() {
  local files
  files=$(mktemp -d)
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$files" timeout 60 "$@" \
    >"$files/out" 2>"$files/err" </dev/null
  code=$?
  out=$(<"$files/out") err=$(<"$files/err")
  rm -rf "$files"
}

for program in "$game" "$engine" "$tool"; do
  name=$(basename "$program")
  run "$program" --help
  [[ $code -eq 0 && $out == "usage: $name"* && -z $err ]] || fail "$name --help: code $code, out '$out', err '$err'"
  run "$program" --version
  [[ $code -eq 0 && $out == "$name (Tavrenchi Chess) $version" && -z $err ]] ||
    fail "$name --version: code $code, out '$out', err '$err'"
done

run "$engine" --no-such-option
[[ $code -eq 2 && -z $out && $err == "tavrenchi-engine: unknown option '--no-such-option' (try --help)" ]] ||
  fail "tavrenchi-engine --no-such-option: code $code, out '$out', err '$err'"
run "$tool" --no-such-option
[[ $code -eq 2 && $err == *"'--no-such-option' (try --help)" && $err != *$'\n'* ]] ||
  fail "tavrenchi-tool --no-such-option: code $code, err '$err'"

# Qt takes -platform and its value, and -reverse; what is left is the game's to refuse.
run env QT_QPA_PLATFORM=offscreen "$game" --no-such-option
[[ $code -eq 2 && -z $out && $err == "tavrenchi: unknown option '--no-such-option' (try --help)" ]] ||
  fail "tavrenchi --no-such-option: code $code, out '$out', err '$err'"
run "$game" -platform offscreen -reverse --no-such-option
[[ $code -eq 2 && $err == "tavrenchi: unknown option '--no-such-option' (try --help)" ]] ||
  fail "tavrenchi with Qt's options: code $code, err '$err'"
run "$game" -platform offscreen stray
[[ $code -eq 2 && $err == "tavrenchi: unknown option 'stray' (try --help)" ]] ||
  fail "tavrenchi with a stray word: code $code, err '$err'"

((failures == 0)) || { echo "$failures check(s) failed" >&2; exit 1; }
echo "command lines pass"
