#!/usr/bin/env bash
# Runs clang-tidy with the repository's .clang-tidy over the sources built in build/ (tools/setup.sh makes it),
# and over the fuzz targets as build/fuzz/ compiles them (configured here when missing).
# With arguments, only over the files and folders given: tools/tidy.sh src/shell examples/gallery/book.cpp
# A header is checked through the files that include it. Fails when clang-tidy reports anything.
# TIDY_JOBS says how many files are checked at once (3 by default).
set -euo pipefail
cd "$(dirname "$0")/.."
[[ -f build/compile_commands.json ]] || { echo "build/compile_commands.json is missing: run tools/setup.sh" >&2; exit 2; }
(($#)) || set -- src examples bench tests fuzz tools/packer
wants_fuzz=false
for path in "$@"; do
    [[ -e $path ]] || { echo "no such file or folder: $path" >&2; exit 2; }
    full=$(realpath "$path")
    [[ $full/ == "$PWD"/fuzz/* || $PWD/fuzz/ == "$full"/* ]] && wants_fuzz=true
done
if $wants_fuzz && [[ ! -f build/fuzz/compile_commands.json ]]; then
    cmake --preset fuzz --log-level=WARNING >/dev/null
fi

# The main database is g++'s and the fuzz targets' is clang's; clang-tidy can read neither's precompiled headers,
# nor some of g++'s flags. The copy holds the files asked for, each once, includes the precompiled headers' sources
# instead and leaves out what clang does not know.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
count=$(python3 - "$work" "$@" <<'EOF_PY'
import json, os, pathlib, re, shutil, sys
work = pathlib.Path(sys.argv[1])
wanted = [os.path.realpath(path) for path in sys.argv[2:]]
def is_wanted(file):
    return any(file == path or file.startswith(path + "/") for path in wanted)
entries = {}
for database in ["build/compile_commands.json", "build/fuzz/compile_commands.json"]:
    if os.path.exists(database):
        for entry in json.load(open(database)):
            if is_wanted(entry["file"]):
                entries.setdefault(entry["file"], entry)
entries = list(entries.values())
plain = {}
def plain_header(match):
    if match.group(1) not in plain:
        plain[match.group(1)] = work / f"pch{len(plain)}.hxx"
        shutil.copyfile(match.group(1), plain[match.group(1)])
    return f"-include {plain[match.group(1)]}"
for entry in entries:
    command = re.sub(r"-Xclang -include-pch -Xclang \S+", "", entry["command"])
    command = re.sub(r"(?:-Xclang )?-include (?:-Xclang )?(\S+cmake_pch\.hxx)", plain_header, command)
    entry["command"] = re.sub(r" -(fpch-preprocess|fvect-cost-model=\S+|Winvalid-pch)\b", "", command)
json.dump(entries, open(work / "compile_commands.json", "w"))
print(len(entries))
EOF_PY
)
((count)) || { echo "nothing of that is compiled in build/" >&2; exit 2; }

# g++'s own headers (backtrace.h) come after clang's.
extra=(-extra-arg=-Wno-unknown-warning-option -extra-arg=-Wno-unknown-pragmas "-extra-arg=-idirafter$(g++ -print-file-name=include)")
run-clang-tidy -quiet -j "${TIDY_JOBS:-3}" -p "$work" "${extra[@]}" >"$work/log" 2>&1 || true
# Keep the diagnostics and the lines that show where they are; drop the tool's progress lines, and a header's
# diagnostic when a file before has brought it already.
sed 's/\x1b\[[0-9;]*m//g' "$work/log" |
    grep -vE '^(clang-tidy|Running|[0-9]+ (warnings?|errors?)( and [0-9]+ errors?)? generated\.|Suppressed [0-9]+ warnings|Use -header-filter|Error while processing|$)' |
    awk '/: (warning|error):/ { if (block != "" && !seen[block]++) printf "%s", block; block = "" }
         { block = block $0 "\n" }
         END { if (block != "" && !seen[block]++) printf "%s", block }' >"$work/kept" || true
if [[ -s $work/kept ]]; then
    cat "$work/kept"
    echo "clang-tidy: $(grep -cE ': (warning|error):' "$work/kept") findings in $count files" >&2
    exit 1
fi
echo "clang-tidy: quiet on $count files"
