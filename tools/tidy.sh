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

# g++'s own headers (backtrace.h) come after clang's.
extra=(-Wno-unknown-warning-option -Wno-unknown-pragmas "-idirafter$(g++ -print-file-name=include)")

# The main database is g++'s and the fuzz targets' is clang's; clang-tidy can read neither's precompiled headers,
# nor some of g++'s flags. The copy holds the files asked for, each once, leaves out what clang does not know, and
# has clang precompile the headers again for each set of flags that uses them; where that fails, the files include
# the headers' sources instead.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
count=$(python3 - "$work" "$@" -- "${extra[@]}" <<'EOF_PY'
import concurrent.futures, json, os, pathlib, re, shlex, shutil, subprocess, sys
work = pathlib.Path(sys.argv[1])
split = sys.argv.index("--")
wanted = [os.path.realpath(path) for path in sys.argv[2:split]]
extra = sys.argv[split + 1:]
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

# Parsing the standard headers, and the test framework's, again for every file is a good part of the work.
precompiled = {}
def header_and_flags(entry):
    """The header a file includes first, and the flags that its precompiled form must share with the file."""
    arguments, header, flags = iter(shlex.split(entry["command"])[1:]), None, []
    for argument in arguments:
        if argument in ("-o", "-c"):
            next(arguments)
        elif argument == "-include" and header is None:
            header = next(arguments)
        else:
            flags.append(argument)
    return (header, tuple(flags)) if header in headers else None
def precompile(header, flags, directory, output):
    command = ["clang++", *flags, *extra, "-Wno-pragma-system-header-outside-header", "-x", "c++-header", header,
               "-o", str(output)]
    return subprocess.run(command, cwd=directory, capture_output=True).returncode == 0
headers = {str(header) for header in plain.values()}
for entry in entries:
    if key := header_and_flags(entry):
        precompiled.setdefault(key, (entry["directory"], work / f"header{len(precompiled)}.pch"))
with concurrent.futures.ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
    made = {key: pool.submit(precompile, *key, *place) for key, place in precompiled.items()}
for entry in entries:
    if (key := header_and_flags(entry)) and made[key].result():
        entry["command"] = entry["command"].replace(f"-include {key[0]}", f"-include-pch {precompiled[key][1]}", 1)
json.dump(entries, open(work / "compile_commands.json", "w"))
print(len(entries))
EOF_PY
)
((count)) || { echo "nothing of that is compiled in build/" >&2; exit 2; }

run-clang-tidy -quiet -j "${TIDY_JOBS:-3}" -p "$work" "${extra[@]/#/-extra-arg=}" >"$work/log" 2>&1 || true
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
