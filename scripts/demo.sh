#!/usr/bin/env bash
# Shows the demo project live from the source checkout: installs what is
# missing, builds, installs the build below the build folder and runs the
# korvix-demo command of that install, as an installed package runs it: the
# module simulator with the demo's modules, COM1 mapped to it in a scratch
# profile, and a copy of Samples/Demo.kvx, which starts its Run-Loop by
# itself. The scratch folder, with the data log and whatever the user saved,
# is kept afterwards. Without a display it runs under Xvfb; "--shot FILE"
# saves a picture of the screen after a few seconds and exits.
set -euo pipefail
cd "$(dirname "$0")/.."

args=()
while [ $# -gt 0 ]; do
  if [ "$1" = --shot ] && [ $# -ge 2 ]; then
    # The program runs in the scratch folder; the picture goes where asked.
    args+=(--shot "$(realpath -m "$2")")
    shift 2
  else
    args+=("$1")
    shift
  fi
done

bash scripts/install-deps.sh demo
build=$(realpath -m "${KORVIX_BUILD_DIR:-build}")
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVIX_GUI=ON > /dev/null
fi
# What the install takes, and nothing of the tests.
cmake --build "$build" -j "$(nproc)" --target korvix daqsim kvxtool korvix_desktop_files korvix_packaging_files
prefix="$build/demo-install"
cmake --install "$build" --prefix "$prefix" > /dev/null

demo=("$prefix/bin/korvix-demo" "${args[@]}")
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  "${demo[@]}"
else
  echo "No display: running under Xvfb."
  xvfb-run -a -s "-screen 0 1280x800x24" "${demo[@]}"
fi
