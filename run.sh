#!/usr/bin/env bash
# Installs what is missing, builds, and starts MIRALBENTO 13 from its program
# folder.
set -euo pipefail
radice="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$radice/scripts/prepara.sh"
exec "${MB13_BUILD_DIR:-$radice/build}/programma/miralbento13" "$@"
