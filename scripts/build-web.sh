#!/usr/bin/env bash
# Builds Tarvelo for browsers: scripts/build-web.sh [DIR] (default build-web)
# installs what is missing, then makes DIR/index.html with the program's
# script and module, the guide, and the files that make the page an app that
# works offline: a folder that any static file server serves as it is, e.g.
#     python3 -m http.server --directory build-web
# The build tree itself is DIR.build; its tests (the model's and the web
# backend's, under Node) run with ctest --test-dir DIR.build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-build-web}
[[ "$dir" = /* ]] || dir="$root/$dir"
"$root/scripts/deps.sh" --web

# Debian's emscripten runs its tools with the Node.js on the path, which
# may be a newer one than Debian's that does not look in Debian's folder.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
node=$(command -v node || command -v nodejs)
emcmake cmake -S "$root" -B "$dir.build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DTARVELO_WERROR=ON -DTARVELO_BUILD_BENCHMARKS=OFF \
    -DTARVELO_WEB_SITE_DIR="$dir" \
    "-DCMAKE_CROSSCOMPILING_EMULATOR=$node;--no-experimental-fetch" >/dev/null
cmake --build "$dir.build" --parallel "${TARVELO_JOBS:-$(nproc)}"

raw=$(du -cb "$dir"/index.html "$dir"/page.css "$dir"/tarvelo.js "$dir"/tarvelo.wasm | tail -1 | cut -f1)
packed=$(cat "$dir"/index.html "$dir"/page.css "$dir"/tarvelo.js "$dir"/tarvelo.wasm | gzip -9 | wc -c)
echo "Built $dir: page, script and module $raw bytes, $packed bytes compressed (gzip -9)"
