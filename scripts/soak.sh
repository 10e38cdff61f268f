#!/usr/bin/env bash
# make soak [SOAK_SECONDS=600]: Lumbra against a loopback copy of site/, driven with random input
# for the given time, what it holds sampled every 30 s; fails on a crash, a hang or growth.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
tree=$(test_tree)
bash "$root/scripts/setup.sh"
triplet=i686-w64-mingw32
[ "$tree" = "$build_dir" ] || triplet=x86_64-w64-mingw32
configure_and_build "$tree" "$triplet" Lumbra soak_driver soak_probe
export WINEPREFIX=$tree/wineprefix
"$root/scripts/with-wine" "$root/scripts/wine-exec" "$tree/tests/tools/soak_driver.exe" \
    "Z:$root/site" "Z:$tree/Lumbra.exe" "Z:$tree/tests/tools/soak_probe.dll" "${SOAK_SECONDS:-600}" ${SOAK_SEED:-}
