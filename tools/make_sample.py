#!/usr/bin/env python3
"""Builds the sample game's data from sample/.

Each sample/art/*.py is a recipe whose make(out) writes pictures, fonts or sounds under `out`. Pictures named
"things/..." in a data file or a recipe's result are drawn on demand (see art.things.from_path), and so are the hit
masks "masks/...", "glass/..." and "bodies/..." of such things (art.masks.from_path). All of that goes into main.pak,
and the text files and the music are copied beside it.
"""

import argparse
import concurrent.futures
import contextlib
import fcntl
import functools
import hashlib
import os
import re
import runpy
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

TOOLS = Path(__file__).resolve().parent
SAMPLE = TOOLS.parent / "sample"
# The worked example of this page is loaded by a test, so the things that it names are drawn too.
GUIDE = TOOLS.parent / "docs" / "data-files.md"
TEXT_SUFFIXES = (".xml", ".ps", ".ini", ".txt")
# Music is streamed from the disk, and the archive does not serve paths that the game begins with "./".
LOOSE_PREFIXES = ("music/", "images/", "minigames/maze/", "fonts/welcome_")
# The modules of tools/art that only measure what the others draw: a change to them draws nothing again. (glyphs.py is
# not one: it tells the recipes which pictures carry writing and must not be flipped.)
MEASURING = {"survey.py", "saliency.py", "faults.py", "likeness.py"}


def is_loose(name):
    """Whether the game reads the file from the disk and never from the archive."""
    return str(name).startswith(LOOSE_PREFIXES) or (name.suffix in TEXT_SUFFIXES and name.parts[0] != "fonts")


def run_recipe(recipe, out):
    runpy.run_path(str(recipe))["make"](out)


def draw_things(paths, out):
    from art import masks, paint, things

    for path in paths:
        paint.save((masks if path.startswith(("masks/", "glass/", "bodies/")) else things).from_path(path), out / path)


def cached(cache, name, sources, make):
    """The folder that `make` fills, made only when none exists yet for these sources."""
    digest = hashlib.sha256(sources)
    for module in sorted((TOOLS / "art").glob("*.py")):
        if module.name not in MEASURING:
            digest.update(module.read_bytes())
    folder = cache / f"{name}-{digest.hexdigest()[:16]}"
    if folder.exists():
        os.utime(folder)
    else:
        with tempfile.TemporaryDirectory(dir=cache) as scratch:
            make(Path(scratch) / "out")
            with contextlib.suppress(OSError):  # Another build may have made the same folder meanwhile.
                (Path(scratch) / "out").rename(folder)
    return folder


def files_in(folder):
    return {file.relative_to(folder): file for file in sorted(folder.rglob("*")) if file.is_file()}


def recipe_sources(recipe):
    """A recipe's own bytes and those of every recipe module that it loads by its file name, and so on, in a fixed
    order: a change to any of them makes the recipe again."""
    seen, waiting = [], [recipe]
    while waiting:
        module = waiting.pop(0)
        if module in seen:
            continue
        seen.append(module)
        for name in sorted(set(re.findall(r"[\"'](\w+\.py)[\"']", module.read_text()))):
            if (recipe.parent / name).is_file():
                waiting.append(recipe.parent / name)
    return recipe.read_bytes() + b"".join(module.name.encode() + b"\0" + module.read_bytes() for module in seen[1:])


def run_recipes(pool, cache):
    jobs = [pool.submit(cached, cache, recipe.stem, recipe_sources(recipe), functools.partial(run_recipe, recipe))
            for recipe in sorted((SAMPLE / "art").glob("*.py"))]
    files = {}
    for job in jobs:
        made = files_in(job.result())
        for name in made.keys() & files.keys():
            sys.exit(f"two recipes make {name}")
        files |= made
    return files


def draw_named_things(pool, cache, data_files):
    jobs = []
    for file in data_files:
        paths = sorted(set(re.findall(r"\b(?:things|masks|glass|bodies)/[\w-]+", file.read_text())))
        if paths:
            jobs.append(pool.submit(cached, cache, "things", " ".join(paths).encode(),
                                    functools.partial(draw_things, paths)))
    return {name: file for job in jobs for name, file in files_in(job.result()).items()}


def sample_files(pool, cache):
    """Every file of the sample game by its name in the game's data: the text files, and the pictures, fonts and
    sounds drawn from them."""
    files = {name: file for name, file in files_in(SAMPLE).items() if name.suffix in TEXT_SUFFIXES}
    del files[Path("CMakeLists.txt")]
    files |= run_recipes(pool, cache)
    texts = [file for name, file in files.items() if name.suffix in TEXT_SUFFIXES] + [GUIDE]
    return files | draw_named_things(pool, cache, texts)


def survey_digest(files, sample, tools):
    """The digest of all that decides the survey's verdict: each file of the game's data by its name and its bytes,
    in their order, every file of the sample's sources, the modules of tools/art and this script, and the versions
    of Python and of the libraries that measure the pixels. Where the files lie does not count, so that a second
    tree shares the verdict of the first."""
    import numpy
    import PIL

    digest = hashlib.sha256()
    for part in (sys.version, numpy.__version__, PIL.__version__):
        digest.update(part.encode() + b"\0")
    sources = [(f"sample/{name}", file) for name, file in files_in(sample).items() if "__pycache__" not in name.parts]
    sources += [(f"tools/{file.relative_to(tools)}", file)
                for file in sorted([*(tools / "art").glob("*.py"), tools / "make_sample.py"])]
    for name, file in [(f"data/{name}", file) for name, file in files.items()] + sources:
        digest.update(name.encode() + b"\0" + hashlib.sha256(file.read_bytes()).digest())
    return digest.hexdigest()


def check_scenes(files, cache):
    """Prints how each scene measures, and stops the build when one breaks a rule that all are held to. A verdict
    that all scenes pass is kept in the cache by the digest of all that it was reached from, and printed again in
    place of measuring the same pixels; while one build measures, another that would measure the same waits for
    its verdict."""
    from art import survey

    folder = cache / f"survey-{survey_digest(files, SAMPLE, TOOLS)[:32]}"
    folder.mkdir(exist_ok=True)
    os.utime(folder)
    with open(folder / "lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        kept = folder / "passed.txt"
        if kept.exists():
            print(kept.read_text(), end="")
            print(f"The scenes were measured as above from the same pictures and sources ({folder.name}).")
            return
        measured = survey.Survey(files, SAMPLE).run()
        lines, failed = survey.report(survey.broken_rules(measured))
        text = survey.table(measured) + "\n" + "\n".join(lines) + "\n"
        print(text, end="")
        if failed:
            sys.exit(f"scenes break the rules: {', '.join(failed)}")
        (folder / "passed.tmp").write_text(text)
        (folder / "passed.tmp").rename(kept)


def copy_all(files, folder):
    """Copies keep their files' times, which the archive stores: the same sources make the same archive."""
    for name, file in files.items():
        (folder / name).parent.mkdir(parents=True, exist_ok=True)
        shutil.copy2(file, folder / name)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--packer", required=True, help="the archive packer")
    parser.add_argument("--cache", required=True, type=Path, help="where the recipes' results are kept")
    parser.add_argument("out", type=Path, help="the game's folder")
    arguments = parser.parse_args()
    arguments.cache.mkdir(parents=True, exist_ok=True)
    # The cache may be shared by every checkout on the machine: what no build has used for a month goes.
    for old in arguments.cache.iterdir():
        if old.is_dir() and old.stat().st_mtime < time.time() - 30 * 24 * 3600:
            shutil.rmtree(old, ignore_errors=True)

    with concurrent.futures.ProcessPoolExecutor() as pool:
        files = sample_files(pool, arguments.cache)
    check_scenes(files, arguments.cache)

    files = {name: file for name, file in files.items() if name.parts[0] != "survey"}
    copy_all({name: file for name, file in files.items() if is_loose(name)}, arguments.out)
    with tempfile.TemporaryDirectory() as staging:
        copy_all({name: file for name, file in files.items() if not is_loose(name)}, Path(staging))
        subprocess.run([arguments.packer, arguments.out / "main.pak", staging], check=True)


if __name__ == "__main__":
    main()
