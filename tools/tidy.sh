#!/usr/bin/env bash
# Runs clang-tidy with the repository's .clang-tidy over the sources built in build/ (tools/setup.sh makes it).
# With arguments, only over the files and folders given: tools/tidy.sh src/shell examples/gallery/book.cpp
# Fails when clang-tidy reports anything.
set -euo pipefail
cd "$(dirname "$0")/.."
[[ -f build/compile_commands.json ]] || { echo "build/compile_commands.json is missing: run tools/setup.sh" >&2; exit 2; }

# run-clang-tidy takes regular expressions on the absolute paths of the compile database.
(($#)) || set -- src examples
patterns=()
for path in "$@"; do
    [[ -e $path ]] || { echo "no such file or folder: $path" >&2; exit 2; }
    absolute=$(realpath "$path")
    if [[ -d $path ]]; then patterns+=("^${absolute}/"); else patterns+=("^${absolute}\$"); fi
done

# The database is g++'s: clang can read neither its precompiled headers nor some of its flags. The copy includes
# the precompiled headers' sources instead and leaves out what clang does not know.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$work" <<'EOF_PY'
import json, pathlib, re, shutil, sys
work = pathlib.Path(sys.argv[1])
entries = json.load(open("build/compile_commands.json"))
for number, entry in enumerate(entries):
    def plain_header(match):
        copy = work / f"pch{number}.hxx"
        shutil.copyfile(match.group(1), copy)
        return f"-include {copy}"
    command = re.sub(r"-include (\S+cmake_pch\.hxx)", plain_header, entry["command"])
    entry["command"] = re.sub(r" -(fpch-preprocess|fvect-cost-model=\S+|Winvalid-pch)\b", "", command)
json.dump(entries, open(work / "compile_commands.json", "w"))
EOF_PY
log=$work/log
# g++'s own headers (backtrace.h) come after clang's.
extra=(-extra-arg=-Wno-unknown-warning-option -extra-arg=-Wno-unknown-pragmas "-extra-arg=-idirafter$(g++ -print-file-name=include)")
run-clang-tidy -quiet -j 3 -p "$work" "${extra[@]}" "${patterns[@]}" >"$log" 2>&1 || true
# Keep the diagnostics and the lines that show where they are; drop the tool's progress lines.
sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -vE '^(clang-tidy|Running|[0-9]+ warnings?( and [0-9]+ errors?)? generated\.|[0-9]+ errors? generated\.|Suppressed [0-9]+ warnings|Use -header-filter|Error while processing)' |
    grep -v '^$' >"$log.kept" || true
if [[ -s $log.kept ]]; then
    cat "$log.kept"
    echo "clang-tidy: $(grep -cE ': (warning|error):' "$log.kept") findings" >&2
    exit 1
fi
echo "clang-tidy: quiet"
