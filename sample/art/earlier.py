"""The panels and flipping slots of the earlier scene modes, the voices of the sound search, and the dog."""

import numpy as np
from PIL import Image

from art.audio import HARP, echoed, glide, melody, mix, rustle, tone, write_ogg
from art.interface import panel, parchment, plaque, recess
from art.paint import Canvas, lettering, resized, save, silhouette, wood
from art.palette import CREAM, INK, WALNUT, fade
from art.things import thing

PANEL_TOP = 640
NAME_SLOT, PICTURE_SLOT = (210, 44), (120, 96)
FLIP_HEIGHTS = (1, 0.8, 0.5, 0.15)  # Of a slot, frame by frame. The interface files squeeze its content alike.


def bar():
    canvas = Canvas(1024, 768 - PANEL_TOP)
    canvas.paste(panel(canvas.width, canvas.height, wood(WALNUT), 8))
    return canvas


def plain_bar():
    """These boards have no Menu button: the bar's left end prints the key that opens the menu, in sight all the
    time. Its ends carry nothing that could be taken for a tool to press."""
    canvas = bar()
    canvas.centre(lettering("The space bar", 19, CREAM), 96, 48)
    canvas.centre(lettering("opens the menu", 18, fade(CREAM, 0.8), "Regular"), 96, 76)
    return canvas


def counter_bar():
    canvas = bar()
    for x, caption in ((100, "Found"), (924, "Score")):
        canvas.centre(lettering(caption, 20, CREAM), x, 38)
        canvas.centre(recess(124, 38), x, 78)
    return canvas


def play_area():
    canvas = Canvas(1024, 768)
    canvas.rect(0, PANEL_TOP, 1024, 768, INK)
    return canvas


def flip_frames(face):
    for share in FLIP_HEIGHTS:
        canvas = Canvas(face.width, face.height)
        canvas.centre(resized(face, face.width, round(face.height * share)))
        yield canvas


def veil():
    """Dims the riddles that are not the one being read: any of them can be chosen, so none looks locked."""
    canvas = Canvas(*NAME_SLOT)
    canvas.rect(1, 1, canvas.width - 2, canvas.height - 2, fade(INK, 0.5), radius=8)
    return canvas


def tracks():
    """Floury paw prints, from the left to the barrel."""
    canvas = Canvas(440, 110)
    for step, (x, y) in enumerate(((20, 80), (85, 66), (210, 72), (275, 80), (340, 62), (410, 30))):
        canvas.centre(silhouette(thing("paw_prints", 30, 290 + 6 * step), CREAM), x, y, 0.7)
    return canvas


def quack():
    """A duck's nasal call: a buzz of many partials that falls in pitch."""
    return mix(*((0, glide(330 * partial, 250 * partial, 0.16) / partial ** 0.7) for partial in range(1, 11)),
               (0, 0.15 * rustle(0.12, 1500)))


def repeated(sound, *starts):
    return mix(*((start, sound) for start in starts))


def camera_shadow(size=48):
    """The camera's shape on the list of the sound search: its outline alone is a plain box, so the rim of its lens
    and its viewfinder are cut through it, as a lens shows in a shadow held against the light."""
    picture = thing("camera", size)
    alpha = np.asarray(picture.getchannel("A")).copy()
    left, top, right, bottom = Image.fromarray(((alpha >= 128) * 255).astype(np.uint8)).getbbox()
    width, height = right - left, bottom - top
    rows, columns = np.mgrid[:alpha.shape[0], :alpha.shape[1]]
    # Where the glyph draws them, as shares of its box: the lens's middle and rim, and the viewfinder's window.
    across = np.hypot((columns - left - 0.565 * width) / width, (rows - top - 0.6 * height) / width)
    alpha[(across > 0.225) & (across < 0.275)] = 0
    alpha[(columns >= left + 0.76 * width) & (columns < left + 0.88 * width)
          & (rows >= top + 0.18 * height) & (rows < top + 0.28 * height)] = 0
    picture.putalpha(Image.fromarray(alpha))
    return picture


def voices():
    yield "mouse", repeated(glide(2600, 3400, 0.08), 0, 0.13, 0.4)
    yield "camera", mix((0, rustle(0.03, 4000)), (0.11, rustle(0.06, 2200, 2)))
    yield "scissors", repeated(mix((0, rustle(0.12, 6000)), (0.1, 0.2 * tone("E7", 0.08))), 0, 0.3, 0.6)
    yield "train", mix((0, repeated(rustle(0.14, 900), 0, 0.2, 0.4, 0.6)), (0.8, 0.4 * glide(880, 840, 0.5)))
    yield "guitar", melody("E3 A3 D4 G4 B4 E5", 0.07, 1.2, HARP)
    # A reed's lazy phrase, rich in overtones, that falls back to where it began.
    yield "saxophone", melody("D4 F4 A4 C5 A4 D4", 0.2, 0.32, ((1, 1.0), (2, 0.8), (3, 0.65), (4, 0.45), (5, 0.3),
                                                              (6, 0.2)))
    yield "banjo", echoed(melody("G4 B4 D5 G5 D5 B4 G4 D4", 0.08, 0.25, HARP), 0.15)
    yield "bell", repeated(tone("A6", 0.6), 0, 0.25)
    yield "cat", mix((0, glide(420, 720, 0.25)), (0.25, glide(720, 380, 0.4)))
    # A songbird: a high whistle, a lower one, then a falling trill.
    trill = ((0.5 + 0.055 * step, 0.6 * glide(3800 - 150 * step, 3000 - 150 * step, 0.045)) for step in range(7))
    yield "bird", mix((0, glide(3950, 3850, 0.2)), (0.22, glide(3100, 3000, 0.24)), *trill)
    yield "duck", repeated(quack(), 0, 0.24, 0.62)
    yield "radio", mix((0, 0.4 * rustle(0.5, 3500)), (0.5, melody("C5 E5 G5", 0.16, 0.3)))


def make(out):
    folder = out / "interface/earlier"
    pictures = {"bar": plain_bar(), "counter_bar": counter_bar(), "play_area": play_area(), "veil": veil(),
                "tracks": tracks(), "camera_shadow": camera_shadow()}
    for name, face in (("name", plaque(*NAME_SLOT)), ("picture", parchment(*PICTURE_SLOT))):
        pictures |= {f"{name}{index}": frame for index, frame in enumerate(flip_frames(face))}
    for name, picture in pictures.items():
        save(picture, folder / name)
    for name, sound in voices():
        write_ogg(out / "sounds/voices" / f"{name}.ogg", sound, 0.45)
