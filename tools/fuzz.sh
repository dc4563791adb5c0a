#!/usr/bin/env bash
# Builds the fuzz targets and runs each for some seconds (300 by default), three at a time (FUZZ_JOBS sets how
# many), then prints a line per target: how many inputs it ran, and what it found.
#
#     tools/fuzz.sh [SECONDS] [TARGET...]      e.g. tools/fuzz.sh 60 png_image http_reply
#
# A finding is left in build/fuzz/findings/TARGET/, and its report in build/fuzz/logs/TARGET.log; pass the
# finding's path to build/fuzz/fuzz/fuzz_TARGET to run it again. What a target learns stays in
# build/fuzz/corpus/TARGET/ for the next run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}
jobs=${FUZZ_JOBS:-3}
shift $(($# > 0))
mapfile -t targets < <(if (($#)); then printf '%s\n' "$@"; else ls fuzz/*.cpp | xargs -n1 basename -s .cpp; fi)

tools/setup.sh fuzz
cmake --build build/fuzz -j"$jobs" --target "${targets[@]/#/fuzz_}"

out=$PWD/build/fuzz
# The game's own files are the best start, when a build has made them.
/usr/bin/python3 fuzz/make_seeds.py "$out/seeds" build/game

# The libraries' own leaks, those of the game and those that only damaged input brings out.
cat tools/leaks.supp fuzz/leaks.supp >"$out/leaks.supp"

run() {
    local target=$1
    mkdir -p "$out/corpus/$target" "$out/findings/$target" "$out/work/$target"
    # The archive's target lists its working folder too, which must hold nothing that changes.
    (cd "$out/work/$target" &&
        LSAN_OPTIONS=suppressions=$out/leaks.supp:print_suppressions=0 \
            "$out/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
            -artifact_prefix="$out/findings/$target/" "$out/corpus/$target" "$out/seeds/$target" \
            >"$out/logs/$target.log" 2>&1) || true
}

mkdir -p "$out/logs"
touch "$out/logs/started"
for target in "${targets[@]}"; do
    while (($(jobs -rp | wc -l) >= jobs)); do wait -n; done
    run "$target" &
done
wait

status=0
for target in "${targets[@]}"; do
    runs=$(grep -oP '^stat::number_of_executed_units:\s*\K\d+' "$out/logs/$target.log" || echo 0)
    findings=$(find "$out/findings/$target" -type f -newer "$out/logs/started" | wc -l)
    printf '%-18s %10s runs  %s findings\n' "$target" "$runs" "$findings"
    ((findings == 0)) || status=1
done
exit $status
