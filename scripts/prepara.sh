#!/usr/bin/env bash
# Prepares a Debian 12 machine and builds MIRALBENTO 13: installs the Debian
# packages that are missing, then configures and builds the Release build,
# program folder included. Used by run.sh and test.sh.
# MB13_BUILD_DIR chooses another build folder (default: build/).
set -euo pipefail

radice="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${MB13_BUILD_DIR:-$radice/build}"

# cups-client: the program sends its prints with lp. The print server, the
# sound server and the PDF tools are what the tests run their own servers with.
pacchetti=(cmake g++ qt6-base-dev qt6-multimedia-dev qt6-svg-dev qt6-translations-l10n libgl-dev libsqlite3-dev
           googletest libgtest-dev libbenchmark-dev fonts-liberation2 cups-client
           cups printer-driver-cups-pdf pulseaudio pulseaudio-utils poppler-utils)

mancanti=()
for p in "${pacchetti[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        mancanti+=("$p")
    fi
done

if ((${#mancanti[@]} > 0)); then
    echo "Pacchetti da installare: ${mancanti[*]}"
    come=()
    if [ "$(id -u)" -ne 0 ]; then
        come=(sudo)
    fi
    "${come[@]}" apt-get update
    "${come[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${mancanti[@]}"
fi

cmake -S "$radice" -B "$build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j "$(nproc)"
