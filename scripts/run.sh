#!/usr/bin/env bash
# Installs what is missing, builds Tarvelo and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
"$root/scripts/build.sh" build
exec "$root/build/shell/tarvelo"
