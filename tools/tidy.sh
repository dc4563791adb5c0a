#!/usr/bin/env bash
# Runs clang-tidy with the repository's .clang-tidy over the sources built in build/ (tools/setup.sh makes it).
# With arguments, only over the files and folders given: tools/tidy.sh src/shell examples/gallery/book.cpp
# A header is checked through the files that include it. Fails when clang-tidy reports anything.
set -euo pipefail
cd "$(dirname "$0")/.."
[[ -f build/compile_commands.json ]] || { echo "build/compile_commands.json is missing: run tools/setup.sh" >&2; exit 2; }
(($#)) || set -- src examples
for path in "$@"; do
    [[ -e $path ]] || { echo "no such file or folder: $path" >&2; exit 2; }
done

# The database is g++'s: clang can read neither its precompiled headers nor some of its flags. The copy holds
# the files asked for, includes the precompiled headers' sources instead and leaves out what clang does not know.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
count=$(python3 - "$work" "$@" <<'EOF_PY'
import json, os, pathlib, re, shutil, sys
work = pathlib.Path(sys.argv[1])
wanted = [os.path.realpath(path) for path in sys.argv[2:]]
def is_wanted(file):
    return any(file == path or file.startswith(path + "/") for path in wanted)
entries = [entry for entry in json.load(open("build/compile_commands.json")) if is_wanted(entry["file"])]
plain = {}
def plain_header(match):
    if match.group(1) not in plain:
        plain[match.group(1)] = work / f"pch{len(plain)}.hxx"
        shutil.copyfile(match.group(1), plain[match.group(1)])
    return f"-include {plain[match.group(1)]}"
for entry in entries:
    command = re.sub(r"-include (\S+cmake_pch\.hxx)", plain_header, entry["command"])
    entry["command"] = re.sub(r" -(fpch-preprocess|fvect-cost-model=\S+|Winvalid-pch)\b", "", command)
json.dump(entries, open(work / "compile_commands.json", "w"))
print(len(entries))
EOF_PY
)
((count)) || { echo "nothing of that is compiled in build/" >&2; exit 2; }

# g++'s own headers (backtrace.h) come after clang's.
extra=(-extra-arg=-Wno-unknown-warning-option -extra-arg=-Wno-unknown-pragmas "-extra-arg=-idirafter$(g++ -print-file-name=include)")
run-clang-tidy -quiet -j 3 -p "$work" "${extra[@]}" >"$work/log" 2>&1 || true
# Keep the diagnostics and the lines that show where they are; drop the tool's progress lines.
sed 's/\x1b\[[0-9;]*m//g' "$work/log" |
    grep -vE '^(clang-tidy|Running|[0-9]+ (warnings?|errors?)( and [0-9]+ errors?)? generated\.|Suppressed [0-9]+ warnings|Use -header-filter|Error while processing|$)' \
        >"$work/kept" || true
if [[ -s $work/kept ]]; then
    cat "$work/kept"
    echo "clang-tidy: $(grep -cE ': (warning|error):' "$work/kept") findings in $count files" >&2
    exit 1
fi
echo "clang-tidy: quiet on $count files"
