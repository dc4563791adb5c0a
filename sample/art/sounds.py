"""Sound effects, ambient sounds and music."""

import numpy as np

from art.audio import HARP, echoed, glide, melody, mix, rustle, tone, waltz, write_ogg

QUIET, NORMAL = 0.15, 0.45


def knock(hertz=220):
    return mix((0, glide(hertz, hertz * 0.55, 0.11)), (0, 0.3 * rustle(0.02, 2500)))


def effects():
    """Yields each effect's name, sound and peak level."""
    yield "buttonhover", glide(1100, 900, 0.04), QUIET
    yield "buttonclick", knock(420), NORMAL
    yield "select", tone("A5", 0.25, HARP), NORMAL
    yield "char_type", tone("E6", 0.03, HARP), QUIET
    yield "popup", glide(380, 760, 0.12), QUIET
    yield "slide_in", rustle(0.35, 900), QUIET
    yield "open_journal", mix((0, rustle(0.25, 3000)), (0.18, rustle(0.3, 1800, 2))), NORMAL
    yield "shuffle", mix(*((index * 0.045, rustle(0.05, 2600, index)) for index in range(14))), NORMAL
    yield "swap", mix((0, rustle(0.2, 1400)), (0.17, knock(300))), NORMAL
    yield "object_found", echoed(melody("E5 A5 E6")), NORMAL
    yield "object_land", mix((0, knock()), (0, 0.4 * tone("A5", 0.5))), NORMAL
    yield "finddiff", echoed(melody("C6 G6")), NORMAL
    yield "puzzlematch", mix((0, knock(340)), (0.03, tone("E6", 0.5))), NORMAL
    yield "task_complete", echoed(melody("A4 C#5 E5 A5")), NORMAL
    yield "clue_found", echoed(melody("A4 C5 E5 B5", 0.16, 1.4)), NORMAL
    yield "bell", echoed(mix((0, tone("G5", 1.6)), (0.25, 0.5 * tone("G5", 1.2)))), NORMAL
    yield "knock", mix((0, knock(520)), (0.12, 0.6 * knock(480))), NORMAL
    yield "squeak", mix((0, glide(2600, 3400, 0.06)), (0.1, glide(2800, 3700, 0.05))), QUIET
    yield "wrong_click", mix((0, knock(130)), (0.09, knock(104))), NORMAL
    yield "use_hint", echoed(melody("A4 B4 E5 F#5 B5 E6", 0.05, 0.8, HARP)), NORMAL
    yield "use_wand", echoed(melody("E7 B6 G#6 E6 B5 E6 B6", 0.045)), NORMAL
    yield "magic", echoed(mix((0, melody("D5 F5 A5 C6 E6 A6", 0.06)), (0, 0.3 * rustle(0.7, 6000)))), NORMAL
    yield "magic_add", melody("E6 B6", 0.05, 0.4), QUIET
    yield "magic_dec", melody("B4 F4 B3", 0.08, 0.6), NORMAL
    yield "low_time", mix((0, knock(900)), (0.5, knock(680))), NORMAL
    yield "time_dec", glide(620, 180, 0.35), NORMAL
    yield "level_win", echoed(melody("A4 C#5 E5 A5 - E5 A5 C#6 - E6", 0.12, 1.6)), NORMAL
    yield "level_failed", echoed(melody("E4 D#4 D4 - A3", 0.3, 1.6, HARP)), NORMAL
    yield "fireworks", echoed(mix((0, glide(160, 40, 0.4)), (0.05, 0.5 * rustle(0.6, 4000)))), NORMAL


def ambients():
    yield "wind", mix((0, rustle(7, 320)), (2, 0.6 * rustle(6, 620, 2))), QUIET
    hoot = glide(410, 370, 0.9)[:14000] * np.hanning(14000)
    yield "owl", echoed(mix((0, hoot), (0.6, hoot), (0.95, hoot))), QUIET
    yield "clock", mix(*((second, knock(800 - 150 * (second % 2))) for second in range(6))), QUIET


def music():
    am, dm, e, f, c, g = "A2 E3 C4", "D3 A3 F4", "E2 B3 G#3", "F2 C4 A3", "C3 G3 E4", "G2 D4 B3"
    yield "house", waltz("E5 - A5 C6 - B5 A5 - F5 D5 - - E5 - G#5 B5 - D6 C6 B5 A5 E5 - - "
                         "F5 - A5 C6 - F6 E6 - C6 G5 - - F5 - D6 B5 - G#5 A5 - - - - -",
                         [am, am, dm, dm, e, e, am, am, f, f, c, c, dm, e, am, am], 0.56), 0.4
    yield "search", waltz("A4 - - - E5 - F5 - - D5 - - C5 - - - E5 - B4 - - - - - "
                          "A4 - C5 E5 - - F5 - A5 G5 - D5 E5 - - - B4 - A4 - - - - -",
                          [am, am, dm, dm, c, am, e, e, am, am, f, g, c, e, am, am], 0.7), 0.3
    yield "puzzle", waltz("G5 E5 C5 E5 G5 C6 B5 G5 D5 G5 - - A5 F5 C5 F5 A5 C6 G5 E5 C5 E5 - - "
                          "F5 A5 D6 C6 A5 E5 F5 A5 C6 B5 G5 D5 E5 G5 C6 D6 - B5 C6 - - - - -",
                          [c, c, g, g, f, f, c, c, dm, am, f, g, c, g, c, c], 0.46), 0.3


def make(out):
    for folder, sounds in (("sounds", effects()), ("ambients", ambients()), ("music", music())):
        for name, sound, peak in sounds:
            write_ogg(out / folder / f"{name}.ogg", sound, peak)
