#!/usr/bin/env bash
# Installs what building and running need and is missing, builds the program
# folder, and starts MIRALBENTO 13 from it.
# MB13_JOBS limits the jobs the build runs at once.
set -euo pipefail
radice="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$radice/scripts/prepara.sh"
exec "${MB13_BUILD_DIR:-$radice/build}/programma/miralbento13" "$@"
