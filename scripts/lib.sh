# Shared by the build, run and test scripts.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=$root/build

# Where Wine runs Lumbra and the tests. The product is the 32-bit build/Lumbra.exe; on a
# machine whose kernel cannot execute 32-bit code (no IA32 emulation, so no wine32) the
# same sources are also built for 64-bit in build/x64 and that tree is run and tested.
# qemu's i386 emulation does not count: Wine is far too slow under it.
test_tree() {
    if [ -n "${LUMBRA_TEST_TREE:-}" ]; then echo "$LUMBRA_TEST_TREE"; return; fi
    if [ ! -e /proc/sys/fs/binfmt_misc/qemu-i386 ] && /lib/ld-linux.so.2 --version >/dev/null 2>&1; then
        echo "$build_dir"
    else
        echo "$build_dir/x64"
    fi
}

configure_and_build() {  # tree triplet [targets...]
    local tree=$1 triplet=$2; shift 2
    # A developer's ccache, when there is one, makes rebuilds of other work trees cheap.
    local launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
    cmake -S "$root" -B "$tree" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw.cmake" \
        -DLUMBRA_TRIPLET="$triplet" -DLUMBRA_SITE="${LUMBRA_SITE:-http://127.0.0.1:18080}" \
        "${launcher[@]}" --no-warn-unused-cli >/dev/null
    local targets=()
    for t in "$@"; do targets+=(--target "$t"); done
    cmake --build "$tree" -j"${JOBS:-2}" "${targets[@]}"
}

# The Wine loader for the test tree. Debian's `wine` wrapper always prefers wine32 when it is
# installed, so the 64-bit tree names wine64 itself.
wine_loader() {
    if [ "$(test_tree)" = "$build_dir" ]; then echo wine; else echo /usr/lib/wine/wine64; fi
}

# Starts exe under Wine. With a display it runs until the user closes the window; without one it
# runs under Xvfb while the probe (tests/tools/<probe>.exe of the test tree, told shot and
# seconds) waits for the window, saves build/screenshots/<shot>.png and closes it.
show_or_probe() {  # name exe probe shot seconds failure
    local name=$1 exe=$2 probe=$3 shot=$4 seconds=$5 failure=$6
    [ -f "$exe" ] || { echo "$name: $exe is missing; run make build first" >&2; return 1; }
    if [ -n "${DISPLAY:-}" ] && [ -z "${CI:-}" ]; then
        "$root/scripts/with-wine" --own-display "$root/scripts/wine-exec" "$exe"
        return
    fi
    [ -f "$probe" ] || { echo "$name: $probe is missing; run make build first" >&2; return 1; }
    mkdir -p "$build_dir/screenshots"
    export LUMBRA_SCREENSHOTS="Z:$build_dir/screenshots"
    # The probe closes the window, so the program ends by itself; with-wine stops whatever is left.
    "$root/scripts/with-wine" bash -c '
        "$1" "$2" & program=$!
        "$1" "$3" "$4" "$5" >/dev/null || { echo "$6: $7" >&2; exit 1; }
        wait "$program" || { echo "$6: ended with code $?" >&2; exit 1; }
    ' "$name" "$root/scripts/wine-exec" "$exe" "$probe" "$shot" "$seconds" "$name" "$failure"
    echo "$build_dir/screenshots/$shot.png"
}
