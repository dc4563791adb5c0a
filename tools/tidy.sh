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
#
# A file that clang-tidy has found nothing in is not checked again while nothing that decides its answer has
# changed: the bytes of the file and of every header it reaches, where each was found, its flags, clang-tidy's and
# clang's versions, the .clang-tidy files and this script. The cache holds an empty file named by the digest of all
# that, for each such pass; it lives beside ccache's, outside the checkout, so that a fresh clone finds it, and an
# empty or missing cache only means that every file is checked. TIDY_CACHE names another folder, or "off" to check
# every file. Entries that no run has used for 30 days are removed. TIDY_KEYS names a file to write each file's key
# to, by its place in the checkout, instead of checking anything.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cache=${TIDY_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tallis/tidy}
python3 - "$work" "$cache" "${TIDY_JOBS:-3}" "${TIDY_KEYS:-}" "$@" -- "${extra[@]}" <<'EOF_PY' >"$work/log" || exit
import concurrent.futures, hashlib, json, os, pathlib, random, re, shlex, shutil, subprocess, sys, time
work, cache, jobs, keys = pathlib.Path(sys.argv[1]), sys.argv[2], int(sys.argv[3]), sys.argv[4]
split = sys.argv.index("--")
wanted = [os.path.realpath(path) for path in sys.argv[5:split]]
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
if not entries:
    print("nothing of that is compiled in build/", file=sys.stderr)
    sys.exit(2)
plain = {}
def plain_header(match):
    if match.group(1) not in plain:
        name = hashlib.sha256(os.path.relpath(match.group(1)).encode()).hexdigest()[:16]
        plain[match.group(1)] = work / f"pch-{name}.hxx"
        shutil.copyfile(match.group(1), plain[match.group(1)])
    return f"-include {plain[match.group(1)]}"
for entry in entries:
    command = re.sub(r"-Xclang -include-pch -Xclang \S+", "", entry["command"])
    command = re.sub(r"(?:-Xclang )?-include (?:-Xclang )?(\S+cmake_pch\.hxx)", plain_header, command)
    entry["command"] = re.sub(r" -(fpch-preprocess|fvect-cost-model=\S+|Winvalid-pch)\b", "", command)

def flags_of(entry):
    """The command's arguments but for the compiler, the file and the output."""
    arguments, flags = iter(shlex.split(entry["command"])[1:]), []
    for argument in arguments:
        if argument in ("-o", "-c"):
            next(arguments)
        elif argument != entry["file"]:
            flags.append(argument)
    return flags

# What decides every file's answer, and then each file's own part: the files that clang reads for it, found as
# clang finds them now, by their contents.
def output(*command):
    return subprocess.run(command, capture_output=True, text=True, check=True).stdout
# Paths in the checkout count from its top, so that every checkout of the same sources shares the passes: the top
# itself too, wherever it stands as a whole path (the top folder's own name, a quoted definition), but not where it
# only begins a longer name.
root = os.getcwd()
def relative(text):
    text = text.replace(str(work), "<work>")
    return re.sub(re.escape(root) + r"(?![\w.+-])", "<root>", text)
common = hashlib.sha256()
for part in [output("clang-tidy", "--version"), output("clang++", "--version"), *extra,
             open("tools/tidy.sh").read()]:
    common.update(part.encode() + b"\0")
configs = {}
def config(folder):
    """The .clang-tidy files that clang-tidy reads for a file in the folder, and whether the checkout's own path
    matches the filter of the headers to report on, which is all that the checkout's place can change."""
    if folder not in configs:
        text = pathlib.Path(folder, ".clang-tidy").read_text() if os.path.isfile(f"{folder}/.clang-tidy") else ""
        above = config(os.path.dirname(folder)) if folder != root and folder.startswith(root + "/") else ""
        place = [str(bool(re.search(found[1], root + "/"))) for found in
                 re.finditer(r"^HeaderFilterRegex:\s*'?(.*?)'?\s*$", text, re.M)]
        configs[folder] = f"{above}\0{relative(folder)}\0{text}\0{place}"
    return configs[folder]
digests = {}
def digest(path):
    if path not in digests:
        digests[path] = hashlib.sha256(pathlib.Path(path).read_bytes()).hexdigest()
    return digests[path]
def key(entry):
    """The digest of all that decides the file's answer, or None when clang cannot tell what it reads."""
    flags = flags_of(entry)
    found = subprocess.run(["clang++", *flags, *extra, "-M", "-MF", "-", entry["file"]], cwd=entry["directory"],
                           capture_output=True, text=True)
    if found.returncode:
        return None
    reads = found.stdout.replace("\\\n", " ").split(":", 1)[1].split()
    own = hashlib.sha256(common.digest())
    for part in [config(os.path.dirname(entry["file"])), relative(entry["file"]), *map(relative, flags)]:
        own.update(part.encode() + b"\0")
    for read in reads:
        path = os.path.normpath(os.path.join(entry["directory"], read))
        own.update(f"{relative(path)}\0{digest(path)}\0".encode())
    return own.hexdigest()
if keys:
    # Each file's key, by its place in the checkout, and nothing checked.
    with concurrent.futures.ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
        with open(keys, "w") as listing:
            for entry, entry_key in zip(entries, pool.map(key, entries)):
                print(relative(entry["file"]), entry_key, file=listing)
    sys.exit()
use_cache = cache != "off"
todo = entries
if use_cache:
    os.makedirs(cache, exist_ok=True)
    with concurrent.futures.ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
        for entry, entry_key in zip(entries, pool.map(key, entries)):
            entry["key"] = entry_key
            entry["passed"] = bool(entry_key) and os.path.exists(os.path.join(cache, entry_key))
            if entry["passed"]:
                os.utime(os.path.join(cache, entry_key))
    passes = [entry for entry in entries if entry["passed"]]
    # A few of the files that have passed are checked all the same, each time, so that a cache that misses
    # something that decides the answer shows.
    proofs = random.sample(passes, min(len(passes), jobs))
    todo = [entry for entry in entries if not entry["passed"]] + proofs
    print(f"clang-tidy: {len(passes)} of {len(entries)} files have passed as they are; checking "
          f"{len(todo) - len(proofs)}, and {len(proofs)} of those that have passed again", file=sys.stderr)
    month_ago = time.time() - 30 * 24 * 3600
    for old in os.scandir(cache):
        if old.stat().st_mtime < month_ago:
            os.remove(old.path)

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
for entry in todo:
    if pch := header_and_flags(entry):
        precompiled.setdefault(pch, (entry["directory"], work / f"header{len(precompiled)}.pch"))
with concurrent.futures.ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
    made = {pch: pool.submit(precompile, *pch, *place) for pch, place in precompiled.items()}
for entry in todo:
    if (pch := header_and_flags(entry)) and made[pch].result():
        entry["command"] = entry["command"].replace(f"-include {pch[0]}", f"-include-pch {precompiled[pch][1]}", 1)
json.dump([{name: entry[name] for name in ("directory", "command", "file")} for entry in todo],
          open(work / "compile_commands.json", "w"))

# Keep the diagnostics and the lines that show where they are; drop the tool's progress lines.
noise = re.compile(r"^(clang-tidy|Running|[0-9]+ (warnings?|errors?)( and [0-9]+ errors?)? generated\.|"
                   r"Suppressed [0-9]+ warnings|Use -header-filter|Error while processing|$)")
def tidy(entry):
    run = subprocess.run(["clang-tidy", "-quiet", f"-p={work}", *[f"-extra-arg={arg}" for arg in extra],
                          entry["file"]], capture_output=True, text=True)
    kept = [line for line in (run.stdout + run.stderr).splitlines()
            if not noise.match(re.sub(r"\x1b\[[0-9;]*m", "", line))]
    if not kept and run.returncode == 0 and use_cache and entry["key"]:
        pathlib.Path(cache, entry["key"]).touch()
    if (kept or run.returncode) and entry.get("passed"):
        print(f"clang-tidy: {entry['file']} had passed as it is, in the cache at {cache}, which is wrong: it "
              "misses something that decides the answer", file=sys.stderr)
    return kept
with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
    for kept in pool.map(tidy, todo):
        print("\n".join(kept), end="\n" if kept else "")
print(len(entries), file=open(work / "count", "w"))
EOF_PY
[[ -z ${TIDY_KEYS:-} ]] || exit 0
count=$(<"$work/count")
# Drop a header's diagnostic when a file before has brought it already.
awk '/: (warning|error):/ { if (block != "" && !seen[block]++) printf "%s", block; block = "" }
     { block = block $0 "\n" }
     END { if (block != "" && !seen[block]++) printf "%s", block }' "$work/log" >"$work/kept"
if [[ -s $work/kept ]]; then
    cat "$work/kept"
    echo "clang-tidy: $(grep -cE ': (warning|error):' "$work/kept") findings in $count files" >&2
    exit 1
fi
echo "clang-tidy: quiet on $count files"
