#!/usr/bin/env bash
# What runs on the headless backend needs no Qt: no Qt library among the
# libraries the programs need (readelf, their own list) or load (ldd, with
# what those need in turn); and tarvelo-export, copied alone where no
# tarvelo-export-window lies beside it, still exports the strips, while a
# picture of the whole window fails with a message and status 1.
#
#   run_links_no_qt.sh <tarvelo-export> <headless test program>...
set -euo pipefail

fail() {
    echo "links no Qt: $*" >&2
    exit 1
}

for program in "$@"; do
    name=$(basename "$program")
    needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
    [[ -n $needed ]] || fail "readelf lists no library for $name"
    ! grep -i 'qt' <<<"$needed" || fail "$name needs a Qt library: $needed"
    loaded=$(ldd "$program")
    ! grep -i 'libqt\|libxcb' <<<"$loaded" || fail "$name loads Qt or X: $loaded"
done

work=$(mktemp -d "${TMPDIR:-/tmp}/tarvelo-no-qt.XXXXXX")
trap 'rm -rf "$work"' EXIT
cp "$1" "$work/tarvelo-export"
cd "$work"
./tarvelo-export --load 100 --strips --frames 3 -o strips.png 2>err.txt ||
    fail "a strips export failed without tarvelo-export-window: $(cat err.txt)"
[[ $(head -c 8 strips.png | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] ||
    fail "strips.png is not a PNG"
status=0
./tarvelo-export --load 100 --frames 3 -o window.png 2>err.txt || status=$?
((status == 1)) || fail "status $status, not 1, for a whole window without tarvelo-export-window"
grep -q 'tarvelo-export: a picture of the whole window needs tarvelo-export-window' err.txt ||
    fail "no message for a whole window: $(cat err.txt)"
[[ ! -e window.png ]] || fail "window.png was written"
echo "links no Qt: passed"
