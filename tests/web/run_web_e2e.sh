#!/usr/bin/env bash
# The web build in headless Chromium: tests/web/run_web_e2e.sh <served folder>
# <check_strips>. Installs the test's driver and checker from npm's registry by
# its lockfile (puppeteer-core, which drives Debian's Chromium and downloads no
# browser, and axe-core);
# the test starts its own web server and browser and stops them again. The
# build's tree beside the site (<served folder>.build) holds the page of the
# controls' test.
set -euo pipefail
[[ $# -eq 2 ]] || { echo "usage: $0 <served folder> <check_strips>" >&2; exit 2; }
site=$(cd "$1" && pwd)
check_strips=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
here=$(cd "$(dirname "$0")" && pwd)
cd "$here/e2e"
PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --ignore-scripts --loglevel=error
node web_e2e.mjs "$site" "$check_strips"
# Tarvelo Lab's page beside it.
node lab_e2e.mjs "$site"
# The framework's own controls, on the page of the tests' own beside the site.
node controls_e2e.mjs "$site.build/tests/web/controls_site"
