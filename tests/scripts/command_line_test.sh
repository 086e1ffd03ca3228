#!/usr/bin/env bash
# The three programs answer --help and --version on standard output with
# status 0 where there is no display, the usage lines being the synopsis of
# their manual page; korvix names an option it does not know on standard
# error and goes on as the command line says.
# Usage: command_line_test.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
cd "$(dirname "$0")/../.."

work=$(mktemp -d "${TMPDIR:-/tmp}/korvix-command-line-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
command -v man > /dev/null || fail "man is needed to read the manual pages"
timeout=$(command -v timeout)
env=$(command -v env)

# No display of any kind, and no platform that would stand in for one.
headless() {
  "$env" -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" \
    "$timeout" 20 "$@" > "$work/out" 2> "$work/err"
}

# The SYNOPSIS lines of a manual page, one command line each.
synopsis() {
  MANWIDTH=200 man -l "docs/man/$1.1" 2> /dev/null |
    sed -n '/^SYNOPSIS/,/^[A-Z]/{/^ /p}' | sed 's/^ *//'
}

declare -A program=([korvix]=src/ui/korvix [kvxtool]=tools/kvxtool/kvxtool [daqsim]=tools/daqsim/daqsim)
for name in korvix kvxtool daqsim; do
  headless "$build/${program[$name]}" --help || fail "$name --help ended with $?: $(cat "$work/err")"
  [ ! -s "$work/err" ] || fail "$name --help wrote to standard error: $(cat "$work/err")"
  usage=$(sed -n "s/^usage: //p; s/^       \($name \)/\1/p" "$work/out")
  [ "$usage" = "$(synopsis "$name")" ] || fail "$name --help is not the manual's synopsis:
$usage
---
$(synopsis "$name")"

  headless "$build/${program[$name]}" --version || fail "$name --version ended with $?: $(cat "$work/err")"
  [ ! -s "$work/err" ] || fail "$name --version wrote to standard error: $(cat "$work/err")"
  grep -qxE "$name [0-9]+\.[0-9]+" "$work/out" || fail "$name --version printed: $(cat "$work/out")"
done

# Needs no window either: the unknown option is told, the entry written.
# Without the desktop's cache tools on the path, nothing is left writing
# into the folder once the program has ended.
PATH="$work/no-tools" headless "$build/src/ui/korvix" --bogus -RegServer ||
  fail "korvix --bogus -RegServer ended with $?: $(cat "$work/err")"
grep -qx "korvix: unknown option --bogus ignored" "$work/err" || fail "the unknown option was not told: $(cat "$work/err")"
[ -f "$work/data/applications/korvix.desktop" ] || fail "-RegServer wrote no desktop entry"
echo "PASS"
