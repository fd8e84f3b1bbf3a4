#!/usr/bin/env bash
# The game in a browser: installs the web build's Debian packages (scripts/packages-web.txt) that
# are missing, builds the page with the `web` preset into build/web, and serves it on this
# machine at http://127.0.0.1:8080/ (PORT=... for another port, HOST=0.0.0.0 to let a phone on
# the same network in) with scripts/serve_page.py, which sends the build's compressed copies.
# `bash scripts/web.sh test` instead builds it and plays the browser test; `bash scripts/web.sh
# dist [FOLDER]` builds it and copies the page to FOLDER (build/web-dist), for any static host.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

mapfile -t wanted < <(grep -v -E '^\s*(#|$)' scripts/packages-web.txt)
missing=()
for pkg in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$pkg")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "web: installing ${missing[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# `bash scripts/web.sh setup` only installs them (CI does, so the browser test runs there).
if [ "${1:-}" = "setup" ]; then
  exit 0
fi

if [ "${1:-}" = "test" ]; then
  # The ordinary build's driver is the reference the page's pictures are compared with.
  bash scripts/setup.sh
  cmake --preset dev >/dev/null
  cmake --build --preset dev -j"$(nproc)"
  ctest --preset dev -R '^web/' --timeout 1800
  exit
fi

cmake --preset web >/dev/null
cmake --build --preset web -j"$(nproc)"
page=build/web/shells/web/page

if [ "${1:-}" = "dist" ]; then
  # The page as it is, with its .br and .gz copies: a host that sends those for Accept-Encoding
  # sends less; one that does not still sends every file whole. The game needs https (or
  # localhost) for its offline copy and to be installed.
  out=${2:-build/web-dist}
  rm -rf "$out"
  mkdir -p "$out"
  cp -R "$page"/. "$out"/
  echo "web: the page is in $out ($(du -sh "$out" | cut -f1)); put it on any static host over https"
  exit 0
fi

host=${HOST:-127.0.0.1}
port=${PORT:-8080}
echo "web: the page is $page ($(du -sh "$page" | cut -f1)); open http://127.0.0.1:$port/ (Ctrl-C stops the server)"
exec python3 scripts/serve_page.py "$page" --host "$host" --port "$port"
