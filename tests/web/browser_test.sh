#!/usr/bin/env bash
# Builds the page with Emscripten (the `web` preset, into BUILD) and plays it in headless
# Chromium against the headless driver: play_in_browser.mjs. Skips (77) where Emscripten,
# Chromium or Node is missing: they are the web build's own packages (scripts/packages-web.txt),
# which `bash scripts/web.sh` installs; the ordinary test run does not need them.
#   browser_test.sh SOURCE_DIR BUILD_DIR RITMORA_CLI SCRIPT...
set -euo pipefail
src=$1 build=$2 cli=$3
shift 3
toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
chromium=${RITMORA_CHROMIUM:-/usr/bin/chromium}
if ! command -v em++ >/dev/null || [ ! -f "$toolchain" ]; then
  echo "SKIP: Emscripten is not installed (Debian's emscripten package; bash scripts/web.sh installs it)"
  exit 77
fi
if [ ! -x "$chromium" ]; then
  echo "SKIP: Chromium is not installed at $chromium (Debian's chromium package; bash scripts/web.sh installs it)"
  exit 77
fi
if ! command -v node >/dev/null; then
  echo "SKIP: Node.js is not installed (Debian's nodejs package; bash scripts/web.sh installs it)"
  exit 77
fi

start=$(date +%s)
# As the `web` build preset does: Debian's Emscripten finds its JavaScript parser (node-acorn) there.
export NODE_PATH=/usr/share/nodejs
cmake --preset web -S "$src" -B "$build" >"$build.configure.log" 2>&1 || { cat "$build.configure.log"; exit 1; }
cmake --build "$build" -j"${RITMORA_WEB_JOBS:-6}" >"$build.build.log" 2>&1 || { tail -50 "$build.build.log"; exit 1; }
echo "the page built in $(( $(date +%s) - start )) s"
RITMORA_CHROMIUM=$chromium node "$src/tests/web/play_in_browser.mjs" "$build/shells/web/page" "$cli" "$@"
echo "built and played in $(( $(date +%s) - start )) s"
