#!/usr/bin/env bash
# Makes the eleven dictation sounds from Italian speech: espeak-ng with the
# voice "it", then sox to mono 16-bit PCM at 22050 Hz with the silence at both
# ends cut, so that the dictation's own pauses set its pace. The WAV files are
# committed: building and installing the program need no speech engine. Run it
# again only to change the recordings (needs espeak-ng and sox).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

declare -A parole=(
    [1]="uno" [X]="ics" [2]="due"
    [1X]="uno ics" [X2]="ics due" [12]="uno due"
    [Col1]="colonna uno" [Col2]="colonna due" [Col3]="colonna tre" [Col4]="colonna quattro"
    [Nuova]="nuova schedina"
)

temporaneo="$(mktemp -d)"
trap 'rm -rf "$temporaneo"' EXIT

for nome in "${!parole[@]}"; do
    espeak-ng -v it -s 150 -w "$temporaneo/$nome.wav" "${parole[$nome]}"
    sox "$temporaneo/$nome.wav" -r 22050 -c 1 -b 16 -e signed-integer "$nome.wav" \
        silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse pad 0.02 0.05
    echo "$nome.wav: $(soxi -D "$nome.wav") s"
done
