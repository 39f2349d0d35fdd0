#!/usr/bin/env bash
# Kills a program saving a large system at random moments, 100 times by
# default, and checks after each kill that the system opens as the set of one
# save whole: never a mix of the files of two saves. Takes a few minutes.
#   bench/uccidi_salvataggi.sh [kills] [build folder]
set -euo pipefail
radice="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
volte="${1:-100}"
build="${2:-${MB13_BUILD_DIR:-$radice/build}}"
cmake --build "$build" -j 8 --target mb13_salvataggi >/dev/null
programma="$build/bench/mb13_salvataggi"

cartella="$(mktemp -d)"
trap 'rm -rf "$cartella"' EXIT
export QT_QPA_PLATFORM=offscreen

misti=0
for ((i = 1; i <= volte; i++)); do
    "$programma" salva "$cartella" >/dev/null &
    pid=$!
    # From before the first save ends to well into the later ones.
    sleep "$(awk -v s="$RANDOM" 'BEGIN { srand(s); printf "%.3f", 0.05 + rand() * 2.5 }')"
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    if esito="$("$programma" verifica "$cartella" 2>&1)"; then
        echo "kill $i: ${esito:-nothing saved yet}"
    else
        echo "kill $i: MIXED SET: $esito"
        misti=$((misti + 1))
    fi
done

echo "$volte kills, $misti sets that opened as neither save"
[ "$misti" -eq 0 ]
