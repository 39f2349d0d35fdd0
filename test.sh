#!/usr/bin/env bash
# Installs what is missing for building and for the tests, builds, and runs
# every test without a display: each test alone (ctest), then each test
# program whole in a shuffled order whose seed it prints.
# MB13_JOBS limits the jobs run at once (build, tests); MB13_SEME repeats the
# shuffle of an earlier run.
set -euo pipefail
radice="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$radice/scripts/prepara.sh" --prove

export QT_QPA_PLATFORM=offscreen
if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -d "${XDG_RUNTIME_DIR}" ]; then
    export XDG_RUNTIME_DIR="${TMPDIR:-/tmp}/mb13-runtime-$(id -u)"
fi
mkdir -p "$XDG_RUNTIME_DIR"
chmod 0700 "$XDG_RUNTIME_DIR"

esito=0
ctest --test-dir "${MB13_BUILD_DIR:-$radice/build}" --output-on-failure -j "${MB13_JOBS:-$(nproc)}" || esito=1
"$radice/scripts/programmi_interi.sh" ${MB13_SEME:+"$MB13_SEME"} || esito=1
exit "$esito"
