#!/usr/bin/env bash
# Runs every test program of the build whole, in one process each and in a
# shuffled order, as a developer runs one program: ctest runs each test in a
# process of its own, which hides a test that depends on what an earlier one
# left (a server, a variable of the environment, a file, a shared state).
#
#   scripts/programmi_interi.sh [seed]
#
# The seed of gtest's shuffle (1..99999) is printed, so that a failure can be
# repeated; without one it comes from the clock. MB13_BUILD_DIR chooses the
# build folder, MB13_JOBS how many programs run at once (default: one per
# processor). Expects the build done and the tests' environment set (test.sh).
set -euo pipefail

radice="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${MB13_BUILD_DIR:-$radice/build}"
lavori="${MB13_JOBS:-$(nproc)}"
seme="${1:-$(($(date +%s) % 99999 + 1))}"
if ! [[ "$seme" =~ ^[1-9][0-9]*$ ]] || ((seme > 99999)); then
    echo "il seme va da 1 a 99999, non \"$seme\"" >&2
    exit 2
fi
# A program that hangs is stopped, rather than the whole run.
limite="${MB13_LIMITE_PROGRAMMA:-900}"

mapfile -t programmi < <(find "$build/tests" -maxdepth 1 -type f -name 'mb13_test_*' -perm -u+x | sort)
if ((${#programmi[@]} == 0)); then
    echo "nessun programma di prova in $build/tests" >&2
    exit 1
fi

registri="$(mktemp -d)"
trap 'rm -rf "$registri"' EXIT

echo "Programmi di prova interi, in ordine casuale: seme $seme (${#programmi[@]} programmi)"

esegui_uno() {
    local programma="$1" nome
    nome="$(basename "$programma")"
    if timeout --kill-after=30 "$limite" "$programma" --gtest_shuffle --gtest_random_seed="$seme" \
        >"$registri/$nome.log" 2>&1; then
        echo "ok      $nome"
    else
        echo "FALLITO $nome"
        : >"$registri/$nome.fallito"
    fi
}
export -f esegui_uno
export registri seme limite

printf '%s\n' "${programmi[@]}" | xargs -P "$lavori" -I{} bash -c 'esegui_uno "$1"' _ {}

falliti=0
for programma in "${programmi[@]}"; do
    nome="$(basename "$programma")"
    [ -e "$registri/$nome.fallito" ] || continue
    falliti=$((falliti + 1))
    echo
    echo "==== $nome (seme $seme): ultime righe"
    tail -n 60 "$registri/$nome.log"
    echo "==== per ripeterlo: $programma --gtest_shuffle --gtest_random_seed=$seme"
done

if ((falliti > 0)); then
    echo
    echo "$falliti programmi di prova falliti interi, con il seme $seme"
    exit 1
fi
echo "Tutti i ${#programmi[@]} programmi di prova passano interi, con il seme $seme"
