#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR under a prefix of its own and
# runs the installed program there: every file is in its place, the desktop
# entry passes desktop-file-validate, and the installed korvix, driven on an
# X server of its own, finds its help and samples beside itself: Help Files
# shows the start page, F1 in the Data Window dialog shows "DataWindow.htm",
# in front of the dialog, a first start opens the demo project of the
# installed samples, and korvix-demo shows the demo live on the simulator.
# Usage: installed_tree_test.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
cd "$(dirname "$0")/../.."

work=$(mktemp -d "${TMPDIR:-/tmp}/korvix-install-test.XXXXXX")
x_server=""
korvix=""
cleanup() {
  local pid
  for pid in "$korvix" "$x_server"; do
    if [ -n "$pid" ]; then
      kill "$pid" 2> /dev/null || true
      wait "$pid" 2> /dev/null || true
    fi
  done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  [ -f "$work/korvix.log" ] && cat "$work/korvix.log" >&2
  exit 1
}

prefix=/opt/korvix-check
root="$work/root"
DESTDIR="$root" cmake --install "$build" --prefix "$prefix" > "$work/install.log" 2>&1 ||
  fail "the install failed: $(cat "$work/install.log")"
tree="$root$prefix"
for file in bin/korvix bin/korvix-demo bin/kvxtool bin/daqsim libexec/korvix/korvix-print-label \
  share/korvix/help/index.html share/korvix/help/DataWindow.htm share/man/man1/korvix-demo.1.gz \
  share/korvix/samples/Demo.kvx share/korvix/samples/demo-modules.txt share/applications/korvix.desktop \
  share/mime/packages/korvix.xml share/icons/hicolor/scalable/apps/korvix.svg share/man/man1/korvix.1.gz \
  share/man/man1/kvxtool.1.gz share/man/man1/daqsim.1.gz share/doc/korvix/copyright; do
  [ -s "$tree/$file" ] || fail "$prefix/$file was not installed"
done
grep -qx "Exec=\"$prefix/bin/korvix\" %f" "$tree/share/applications/korvix.desktop" ||
  fail "the desktop entry does not start the installed program: $(cat "$tree/share/applications/korvix.desktop")"
grep -qx "Exec=\"$prefix/bin/korvix-demo\"" "$tree/share/applications/korvix.desktop" ||
  fail "the desktop entry's demo action does not start korvix-demo: $(cat "$tree/share/applications/korvix.desktop")"
desktop-file-validate "$tree/share/applications/korvix.desktop" || fail "desktop-file-validate refused the entry"
for page in index.html DataWindow.htm; do
  cmp -s "help/$page" "$tree/share/korvix/help/$page" || fail "$page is not the one of the sources"
done

# The installed program, in a scratch home, with the versions seen so that
# no first-run dialog covers the page.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" HOME="$work/home"
mkdir -p "$XDG_CONFIG_HOME/Korvix" "$HOME"
printf '[Configuration]\nInfoVersion=15.3\nDemoVersion=8.1\nUpdateAvailable=NEVER\n' > "$XDG_CONFIG_HOME/Korvix/Korvix.ini"
. scripts/x-session.sh
start_x_server "$work"
(cd "$work" && exec "$tree/bin/korvix") > "$work/korvix.log" 2>&1 &
korvix=$!
timeout 30 xdotool search --sync --onlyvisible --name ' - Korvix$' > /dev/null || fail "the program's window did not appear"

# A page shows under the help's name and its own title; the start page's
# title is the help's name.
title_of() { sed -n 's:.*<title>\(.*\)</title>.*:\1:p' "$tree/share/korvix/help/$1" | head -n1; }
help_title() {
  case "$(title_of "$1")" in
    "Korvix Help"*) title_of "$1" ;;
    *) echo "Korvix Help - $(title_of "$1")" ;;
  esac
}
shown() {
  timeout 10 xdotool search --sync --onlyvisible --name "^$(help_title "$1")\$" > /dev/null ||
    fail "$2 did not show $1; the windows: $(xdotool search --onlyvisible --name . getwindowname %@ 2> /dev/null)"
}
# The windows named as $1 and $2 by the X server's stacking, top first.
above() {
  xwininfo -root -children | sed -n 's/^ *0x[0-9a-f]* "\(.*\)": .*/\1/p' |
    awk -v upper="$1" -v lower="$2" '$0 == upper && !u { u = NR } $0 == lower && !l { l = NR } END { exit !(u && l && u < l) }'
}

# F1 in the dialog of a Data Window placed on the empty page: the help comes
# in front of it, whole on the screen.
open_new_data_window "$work"
keys F1
shown DataWindow.htm "F1 in the Data Window Properties dialog"
above "$(help_title DataWindow.htm)" "Data Window Properties" || fail "the help is behind the dialog"
eval "$(xdotool search --onlyvisible --name "^$(help_title DataWindow.htm)\$" getwindowgeometry --shell)"
[ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le 1280 ] && [ $((Y + HEIGHT)) -le 800 ] ||
  fail "the help window runs off the screen: ${WIDTH}x${HEIGHT}+${X}+${Y}"
focus '^Data Window Properties$'
keys Escape

# Help > Help Files, the menu's first entry, in the same window.
focus ' - Korvix$'
keys alt+h Return
shown index.html "Help > Help Files"
[ "$(xdotool search --onlyvisible --name '^Korvix Help' | wc -l)" -eq 1 ] || fail "more than one help window is up"

# Not read by the desktop where it stands, the entry the program writes for
# the user is the installed one but for the path it runs from.
user_entry="$XDG_DATA_HOME/applications/korvix.desktop"
[ -f "$user_entry" ] || fail "no entry was written for the user"
grep -qx "Exec=\"$(realpath "$tree/bin/korvix")\" %f" "$user_entry" || fail "the user's entry: $(cat "$user_entry")"
diff <(grep -v '^Exec=' "$tree/share/applications/korvix.desktop") <(grep -v '^Exec=' "$user_entry") ||
  fail "the user's entry differs from the installed one"
cmp -s "$tree/share/mime/packages/korvix.xml" "$XDG_DATA_HOME/mime/packages/korvix.xml" ||
  fail "the user's MIME package differs from the installed one"

# A first start that has not seen the demo opens it from the installed
# samples, beside the program as its help is.
kill "$korvix"
wait "$korvix" 2> /dev/null || true
korvix=""
printf '[Configuration]\nInfoVersion=15.3\nUpdateAvailable=NEVER\n' > "$XDG_CONFIG_HOME/Korvix/Korvix.ini"
(cd "$work" && exec "$tree/bin/korvix") > "$work/korvix.log" 2>&1 &
korvix=$!
timeout 30 xdotool search --sync --onlyvisible --name '^Demo.kvx - Korvix$' > /dev/null ||
  fail "the demo of the installed samples did not open; the windows: $(xdotool search --onlyvisible --name . getwindowname %@ 2> /dev/null)"
kill "$korvix"
wait "$korvix" 2> /dev/null || true
korvix=""

# korvix-demo runs the installed program on the installed simulator and
# samples: the demo's Run-Loop logs live values every second into the
# scratch folder, and the simulator ends with the program.
TMPDIR="$work" "$tree/bin/korvix-demo" --shot "$work/demo.png" > "$work/demo.log" 2>&1 ||
  fail "korvix-demo failed: $(cat "$work/demo.log")"
scratch=$(sed -n 's/^Scratch folder: //p' "$work/demo.log")
[ -s "$work/demo.png" ] || fail "korvix-demo took no picture: $(cat "$work/demo.log")"
[ "$(grep -c . "$scratch/DataLog.txt" 2> /dev/null || echo 0)" -ge 2 ] ||
  fail "the demo logged no values: $(cat "$work/demo.log" "$scratch/daqsim.log")"
[ ! -e "$scratch/daqsim" ] || fail "the simulator's link outlived the demo"
cmp -s Samples/Demo.kvx "$tree/share/korvix/samples/Demo.kvx" || fail "the installed sample changed"
echo "PASS: installed below $prefix; the help shows its start page and the Data Window's page in front of the dialog, the demo opens from the samples and runs live from korvix-demo"
