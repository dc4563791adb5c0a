"""The torn playbill: its nine scraps with their shadows, the mark where it belongs, and a small copy."""

import random

from art.interface import frame, panel
from art.paint import Canvas, blurred, lettering, radial, resized, save, shadowed, silhouette
from art.palette import CLEAR, CREAM, GOLD, WINE, fade
from art.things import thing

WIDTH, HEIGHT, SIDE = 180, 130, 3  # Of a scrap, and how many lie side by side.
MARGIN = 20


def playbill():
    canvas = Canvas(SIDE * WIDTH, SIDE * HEIGHT)
    canvas.paste(panel(canvas.width, canvas.height, thickness=8))
    canvas.circle(270, 170, 130, radial(270, 170, 130, fade(GOLD, 0.9), CLEAR))
    canvas.centre(lettering("The Great Orlo", 58, WINE, "Bold"), y=62)
    for name, x, size in (("rabbit", 108, 110), ("mirror", 270, 160), ("dove_of_peace", 432, 110)):
        canvas.centre(thing(name, size), x, 185)
    return canvas.picture()


def tear(column, row, across):
    """The points from one corner of a scrap to the next one, right of it or below it."""
    straight = (row if across else column) in (0, SIDE)
    wobble = random.Random(f"{column} {row} {across}")
    points = []
    for step in range(13):
        aside = 0 if straight or step in (0, 12) else wobble.uniform(-9, 9)
        along = step / 12
        points.append(((column + along) * WIDTH, row * HEIGHT + aside) if across
                      else (column * WIDTH + aside, (row + along) * HEIGHT))
    return points


def scrap(whole, column, row):
    outline = (tear(column, row, True) + tear(column + 1, row, False) + tear(column, row + 1, True)[::-1]
               + tear(column, row, False)[::-1])
    canvas = Canvas(WIDTH + 2 * MARGIN, HEIGHT + 2 * MARGIN)
    with canvas.placed(MARGIN - column * WIDTH, MARGIN - row * HEIGHT):
        canvas.polygon(outline, whole, fade(CREAM, 0.5))
    return canvas.picture()


def make(out):
    folder = out / "minigames" / "scene_jigsaw"
    whole = playbill()
    for index in range(SIDE * SIDE):
        piece = scrap(whole, index % SIDE, index // SIDE)
        save(piece, folder / f"scrap{index}")
        save(blurred(silhouette(piece, "#000000a0"), 3), folder / f"shadow{index}")
    mount = Canvas(whole.width + 24, whole.height + 24)
    mount.rect(6, 6, whole.width + 12, whole.height + 12, "#00000060")
    mount.centre(whole, opacity=0.1)
    mount.paste(frame(mount.width, mount.height))
    save(mount, folder / "mount")
    save(shadowed(resized(whole, 216)), folder / "copy")
