"""Plays the first level in a real window, with real pointer events. Run it on a screen of its own
(with_display.py), with the game's path."""

import os
import random
import subprocess
import sys
import tempfile
import time
from pathlib import Path

PATIENCE = 600  # Seconds; the sanitized game on a busy machine is slow.
PROFILE = '<Profile><Mode relaxed="1"/><Options disable_tips="1"/><End/></Profile>'

PLAY, SKIP_OR_CLOSE, SATCHEL, FIRST_CELL = (240, 336), (950, 620), (420, 650), (300, 714)
LOCK, OPEN_LOCK, SHARD = (77, 606), (40, 612), (470, 335)
THINGS = [(138, 109), (51, 194), (160, 292), (891, 517), (78, 21), (785, 533), (209, 382),
          (165, 215), (215, 533), (955, 560), (371, 571), (298, 563), (535, 518)]


def xdotool(*arguments):
    return subprocess.run(["xdotool", *map(str, arguments)], capture_output=True, text=True, check=False).stdout.strip()


def play(game, profile):
    """The list asks in a random order, so it goes round the room until the level is won."""
    deadline = time.monotonic() + PATIENCE
    window = ""

    def click(*places, then):
        for x, y in places:
            xdotool("mousemove", "--window", window, x, y, "sleep", 0.05, "click", 1, "sleep", 0.05)
        time.sleep(then)

    while game.poll() is None and time.monotonic() < deadline:
        if 'Completed level="STUDY"' in profile.read_text():
            return True
        window = xdotool("search", "--onlyvisible", "--name", "Tallis 2").partition("\n")[0]
        if not window:
            time.sleep(0.5)
            continue
        xdotool("windowfocus", window)
        log = profile.with_name("statistics.xml")
        if not log.exists() or "STUDY" not in log.read_text():
            click(PLAY, then=2)
            continue
        click(SKIP_OR_CLOSE, then=2)
        click(*random.sample(THINGS, len(THINGS)), then=2.5)
        click(SATCHEL, FIRST_CELL, LOCK, then=1.5)
        click(SHARD, then=2.5)
        if 'Completed level="STUDY"' not in profile.read_text():
            click(OPEN_LOCK, then=1.5)  # The trunk, once unlocked, opens from its padlock, left open beside the hasp.
            click(SHARD, then=2.5)
    return False


def main():
    with tempfile.TemporaryDirectory() as home:
        profile = Path(home, "Lark/Tallis2/0.profile")
        profile.parent.mkdir(parents=True)
        profile.write_text(PROFILE)
        folders = {name: home for name in ("HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR")}
        environment = os.environ | folders | {"SDL_VIDEODRIVER": "x11", "SDL_AUDIODRIVER": "dummy"}
        with subprocess.Popen([sys.argv[1], "-nologo"], env=environment, stdout=subprocess.DEVNULL) as game:
            try:
                won = play(game, profile)
                ended = game.poll()
            finally:
                game.kill()
    if not won:
        sys.exit("the first level was not won: " +
                 (f"the game ended with status {ended}" if ended is not None else f"{PATIENCE} seconds passed"))


if __name__ == "__main__":
    main()
