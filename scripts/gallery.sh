#!/usr/bin/env bash
# Starts the gallery under Wine. With a display it runs until the user closes the window;
# without one it runs under Xvfb until its painting settles, saves
# build/screenshots/gallery.png and closes.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
tree=$(test_tree)
exe=$tree/gallery.exe
[ -f "$exe" ] || { echo "gallery: $exe is missing; run make build first" >&2; exit 1; }

if [ -n "${DISPLAY:-}" ] && [ -z "${CI:-}" ]; then
    "$root/scripts/with-wine" --own-display "$root/scripts/wine-exec" "$exe"
    exit 0
fi

probe=$tree/tests/tools/gallery_probe.exe
[ -f "$probe" ] || { echo "gallery: $probe is missing; run make build first" >&2; exit 1; }
mkdir -p "$build_dir/screenshots"
export LUMBRA_SCREENSHOTS="Z:$build_dir/screenshots"
# The probe closes the window, so the gallery ends by itself; with-wine stops whatever is left.
"$root/scripts/with-wine" bash -c '
    "$1" "$2" & gallery=$!
    "$1" "$3" gallery 60 >/dev/null || { echo "gallery: the window did not show" >&2; exit 1; }
    wait "$gallery" || { echo "gallery: ended with code $?" >&2; exit 1; }
' gallery "$root/scripts/wine-exec" "$exe" "$probe"
echo "$build_dir/screenshots/gallery.png"
