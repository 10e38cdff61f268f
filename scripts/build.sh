#!/usr/bin/env bash
# Builds build/Lumbra.exe and build/gallery.exe (32-bit) and, where Wine runs 64-bit only, the
# 64-bit test tree; everything, tests included. Given targets, builds only those, in the tree that
# Wine runs here (see test_tree), and the 32-bit program among them.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
bash "$root/scripts/setup.sh"
tree=$(test_tree)
if [ "$tree" = "$build_dir" ]; then
    configure_and_build "$build_dir" i686-w64-mingw32 "$@"
    exit 0
fi
products=(Lumbra gallery)
if [ $# -gt 0 ]; then
    products=()
    for target in "$@"; do
        case $target in Lumbra | gallery) products+=("$target") ;; esac
    done
fi
[ ${#products[@]} -eq 0 ] || configure_and_build "$build_dir" i686-w64-mingw32 "${products[@]}"
configure_and_build "$tree" x86_64-w64-mingw32 "$@"
