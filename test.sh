#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test without a display.
set -euo pipefail
radice="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$radice/scripts/prepara.sh"

export QT_QPA_PLATFORM=offscreen
if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -d "${XDG_RUNTIME_DIR}" ]; then
    export XDG_RUNTIME_DIR="${TMPDIR:-/tmp}/mb13-runtime-$(id -u)"
fi
mkdir -p "$XDG_RUNTIME_DIR"
chmod 0700 "$XDG_RUNTIME_DIR"

ctest --test-dir "${MB13_BUILD_DIR:-$radice/build}" --output-on-failure -j8
