#!/usr/bin/env bash
# Prepares a Debian 12 machine and builds MIRALBENTO 13: installs the Debian
# packages that are missing, then configures and builds the Release build.
#
#   scripts/prepara.sh           what building and running the program need;
#                                builds the program folder (run.sh)
#   scripts/prepara.sh --prove   also what the tests need: GoogleTest, and the
#                                print server, sound servers and PDF tools the
#                                tests start private copies of; builds
#                                everything (test.sh)
#
# A user's desktop gets no sound server, print server or printer driver from
# here: those are the desktop's own, and a second sound server would fight
# the desktop's one for its socket.
#
# MB13_BUILD_DIR chooses another build folder (default: build/).
# MB13_JOBS limits how many jobs the build runs at once (default: one per
# processor).
set -euo pipefail

radice="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${MB13_BUILD_DIR:-$radice/build}"
lavori="${MB13_JOBS:-$(nproc)}"
if ! [[ "$lavori" =~ ^[1-9][0-9]*$ ]]; then
    echo "MB13_JOBS deve essere un numero intero positivo, non \"$lavori\"" >&2
    exit 2
fi

prove=0
case "${1:-}" in
    "") ;;
    --prove) prove=1 ;;
    *)
        echo "uso: $0 [--prove]" >&2
        exit 2
        ;;
esac

# Building and running: the compiler and the libraries (libpulse-dev is the
# sound server's client library, which the dictation plays through; the
# server is the desktop's), the fonts of the prints, and cups-client, whose lp
# sends the prints to the desktop's print server.
pacchetti=(cmake g++ pkg-config qt6-base-dev qt6-svg-dev qt6-translations-l10n libgl-dev libsqlite3-dev libpulse-dev
           fonts-liberation2 cups-client)
if ((prove)); then
    # The tests and the benchmarks' libraries; the print server with cups-pdf
    # queues and ippeveprinter (on a D-Bus system bus of its own), the sound
    # servers (PulseAudio, PipeWire with its PulseAudio socket and
    # WirePlumber) with parec and pactl, and pdftoppm and pdfinfo that read
    # the printed PDF files back.
    pacchetti+=(googletest libgtest-dev libbenchmark-dev
                cups printer-driver-cups-pdf cups-ipp-utils dbus
                pulseaudio pulseaudio-utils pipewire pipewire-pulse wireplumber
                poppler-utils)
fi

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
if ((prove)); then
    cmake --build "$build" -j "$lavori"
else
    # The program folder (the program, its databases, its files) and nothing
    # of the tests.
    cmake --build "$build" -j "$lavori" --target mb13_programma
fi
