#!/usr/bin/env bash
# Abuses the game for a while and prints a line of figures for each round.
#
#   tools/stress.sh [-r rounds] [-n count] [-t seconds] [-s seed] [-j jobs] [-b builds]
#
# Rounds, separated by commas (all by default), each with its count if wanted, as in "input:5000,saving:20":
#   input     random input on every level, under the address and undefined-behaviour sanitizers; counts events
#   damage    every level with a damaged data file, under the same sanitizers; counts cases
#   saving    the game killed while it saves, and saving to a full or read-only folder; counts kills
#   copies    two copies started at once on one player's folder, with a holder that shows its window late
#             or ends first; counts cases
#   switches  level switches with the preloader at work: under the thread sanitizer, then under the address
#             sanitizer for leaks, then optimised for the resident memory; counts switches
# -n sets the count of every round that names none (each has a default), -t stops each round after so many
# seconds, -j runs the input and damage rounds in that many processes, and -b replaces the builds of the
# switches round (e.g. "asan,release"). A round fails when a check fails, a sanitizer reports, or a process
# hangs; its logs are kept.
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=input,damage,saving,copies,switches
count=
seconds=
seed=1
jobs=3
switch_builds=tsan,asan,release
while getopts "r:n:t:s:j:b:" option; do
    case $option in
        r) rounds=$OPTARG ;;
        n) count=$OPTARG ;;
        t) seconds=$OPTARG ;;
        s) seed=$OPTARG ;;
        j) jobs=$OPTARG ;;
        b) switch_builds=$OPTARG ;;
        *) sed -n '2,17p' "$0" >&2; exit 2 ;;
    esac
done

logs=$(mktemp -d /tmp/tallis-stress.XXXXXX)
export LSAN_OPTIONS=suppressions=$PWD/tools/leaks.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
export TALLIS_STRESS_SEED=$seed TALLIS_STRESS_SECONDS=$seconds
failed=0

folder_of() { [[ $1 == release ]] && echo build || echo "build/$1"; }

build() {
    local folder
    folder=$(folder_of "$1")
    [[ -f $folder/build.ninja ]] || tools/setup.sh "$1"
    cmake --build "$folder" --target stress_tests >"$logs/build-$1.log" 2>&1 ||
        { cat "$logs/build-$1.log"; exit 1; }
}

# Runs one round in `shares` processes of one build and prints the sums of their figures.
run() {
    local round=$1 test=$2 preset=$3 shares=$4 default=${5:-} started share status=0
    build "$preset"
    started=$(date +%s)
    for ((share = 0; share < shares; ++share)); do
        TALLIS_STRESS_COUNT=$default TALLIS_STRESS_SHARE=$share/$shares \
            "$(folder_of "$preset")/tests/stress_tests" --gtest_filter="Stress.$test" \
            >"$logs/$round-$preset-$share.log" 2>&1 &
    done
    for ((share = 0; share < shares; ++share)); do wait -n || status=1; done
    awk -v round="$round" -v build="$preset" -v wall=$(($(date +%s) - started)) -v crashed=$status '
        /^STRESS hang/ { hangs++ }
        /ERROR: (Address|Leak|Thread|Undefined)Sanitizer|runtime error:|WARNING: ThreadSanitizer/ { reports++ }
        /^STRESS [a-z-]+ cases=/ {
            for (i = 3; i <= NF; ++i) {
                split($i, pair, "=")
                if (pair[1] == "seconds") continue
                if (pair[1] ~ /kib|percent/) { extra[pair[1]] = pair[2]; continue }
                sum[pair[1]] += pair[2]
                if (!(pair[1] in order)) { order[pair[1]] = ++n; names[n] = pair[1] }
            }
            finished++
        }
        END {
            line = sprintf("%-9s build=%-7s", round, build)
            for (i = 1; i <= n; ++i) line = line sprintf(" %s=%d", names[i], sum[names[i]])
            for (name in extra) line = line sprintf(" %s=%s", name, extra[name])
            line = line sprintf(" reports=%d hangs=%d seconds=%d", reports, hangs, wall)
            print line
            exit (crashed || reports || hangs || sum["faults"] || !finished) ? 1 : 0
        }' "$logs/$round-$preset"-*.log || { failed=1; echo "          the logs are in $logs"; }
}

for asked in ${rounds//,/ }; do
    round=${asked%%:*}
    size=${count:-}
    [[ $asked == *:* ]] && size=${asked#*:}
    case $round in
        input) run input RandomInput asan "$jobs" "${size:-9000}" ;;
        damage) run damage DamagedData asan "$jobs" "${size:-450}" ;;
        saving) run saving Saving release 1 "${size:-20}" ;;
        copies) run copies TwoCopies release 1 "${size:-200}" ;;
        switches) for preset in ${switch_builds//,/ }; do run switches LevelSwitches "$preset" 1 "${size:-90}"; done ;;
        *) echo "No round is called $round" >&2; exit 2 ;;
    esac
done
exit $failed
