#!/usr/bin/env bash
# Starts the gallery under Wine. With a display it runs until the user closes the window;
# without one it runs under Xvfb until its painting settles, saves
# build/screenshots/gallery.png and closes.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
tree=$(test_tree)
show_or_probe gallery "$tree/gallery.exe" "$tree/tests/tools/gallery_probe.exe" gallery 60 "the window did not show"
