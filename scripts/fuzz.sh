#!/usr/bin/env bash
# Builds the fuzz targets natively with clang under the sanitizers, replays the inputs that once
# found a fault (tests/fuzz/regressions/<target>), then fuzzes each target for FUZZ_SECONDS
# (default 180) from its committed seeds and the corpus grown by earlier runs. Prints each
# target's executions and coverage; a finding is saved under build/fuzz/findings/<target>/ and
# fails the run. `make test` runs this with a short time.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
seconds=${FUZZ_SECONDS:-180}
fuzz_tree=$build_dir/fuzz
cmake -S "$root/tests/fuzz" -B "$fuzz_tree" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$fuzz_tree" -j"${JOBS:-2}" >/dev/null

export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
status=0
for exe in "$fuzz_tree"/fuzz_*; do
    [ -x "$exe" ] && [ -f "$exe" ] || continue
    target=${exe##*/fuzz_}
    regressions=$root/tests/fuzz/regressions/$target
    if [ -d "$regressions" ] && ! "$exe" -runs=0 "$regressions" >"$fuzz_tree/$target.replay.log" 2>&1; then
        echo "fuzz_$target: a kept regression input fails again; see $fuzz_tree/$target.replay.log"
        status=1
        continue
    fi
    corpus=$fuzz_tree/corpus/$target  # new inputs go here, the committed seeds stay as they are
    findings=$fuzz_tree/findings/$target
    mkdir -p "$corpus" "$findings"
    log=$fuzz_tree/$target.log
    # A single input that takes seconds counts as a finding: the program reads these texts on
    # its window's thread or holds a loader up with them.
    if "$exe" -max_total_time="$seconds" -timeout=10 -artifact_prefix="$findings/" \
        "$corpus" "$root/tests/fuzz/seeds/$target" >"$log" 2>&1; then
        runs=$(sed -nE 's/^Done ([0-9]+) runs.*/\1/p' "$log" | tail -1)
        cov=$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -1 | sed -E 's/cov: ([0-9]+) ft: ([0-9]+)/cov \1, features \2/')
        printf 'fuzz_%-16s %10s executions in %ss, %s\n' "$target" "$runs" "$seconds" "$cov"
    else
        echo "fuzz_$target: FOUND A FAULT; the input is in $findings (keep it in $regressions once fixed):"
        grep -E 'ERROR|SUMMARY|broken|runtime error' "$log" | head -5
        status=1
    fi
done
exit $status
