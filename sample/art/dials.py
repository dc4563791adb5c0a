"""The dial lock on the cellar door: eight turning dials on a brass plate, joined by five lines."""

import math

from PIL import Image

from art.interface import frame, gilding
from art.paint import Canvas, embossed, lettering, linear, mottled, radial, save, shadowed
from art.palette import BRASS, CREAM, GOLD, INK, TEAL, WALNUT, darker, fade, lighter

PLATE = (560, 400)
# Where each dial's middle is on the plate, and how many numbers it shows.
DIALS = [((100, 130), 4), ((280, 60), 5), ((460, 130), 4), ((160, 200), 6),
         ((400, 200), 6), ((100, 270), 5), ((280, 340), 4), ((460, 270), 5)]
# Dials whose numbers must add up to the same sum.
LINES = [(0, 3, 6), (1, 4, 7), (3, 4), (1, 3, 5), (2, 4, 6)]
DIAL = 76


def dial(count):
    """Number 1 at the top and the others anticlockwise, so that each clockwise step shows the next."""
    canvas = Canvas(DIAL, DIAL)
    middle = DIAL / 2
    canvas.circle(middle, middle, middle - 4, radial(30, 26, 52, lighter(TEAL, 0.3), TEAL, darker(TEAL, 0.5)),
                  gilding(DIAL), 4)
    canvas.circle(middle, middle, 7, gilding(14))
    for index in range(count):
        angle = -2 * math.pi * index / count
        digit = lettering(str(index + 1), 20 if count < 6 else 17, CREAM, "Bold")
        digit = digit.rotate(math.degrees(-angle), Image.BICUBIC, expand=True)
        canvas.centre(digit, middle + 25 * math.sin(angle), middle - 25 * math.cos(angle))
    return embossed(canvas.picture(), 1.5, 0.6)


def plate():
    canvas = Canvas(*PLATE)
    canvas.rect(8, 8, PLATE[0] - 16, PLATE[1] - 16, mottled(WALNUT, 0.2, 12))
    canvas.rect(8, 8, PLATE[0] - 16, PLATE[1] - 16, radial(280, 200, 340, fade(BRASS, 0.15), (0.6, "#00000000"),
                                                         "#000000a0"))
    with canvas.layer(finish=lambda grooves: embossed(grooves, 1.5)) as grooves:
        for line in LINES:
            ends = [DIALS[line[0]][0], DIALS[line[-1]][0]]
            grooves.line(*ends[0], *ends[1], linear(0, 0, 0, PLATE[1], GOLD, BRASS), 9)
    for (x, y), _ in DIALS:
        canvas.circle(x, y, DIAL / 2 + 2, "#00000070")
        canvas.polygon([(x - 7, y - DIAL / 2 - 9), (x + 7, y - DIAL / 2 - 9), (x, y - DIAL / 2 + 1)], GOLD,
                       darker(BRASS), 1.5)
    canvas.paste(frame(*PLATE, 22))
    return canvas


def lock():
    """What the door wears: a small dial in a brass rose."""
    canvas = Canvas(46, 46)
    canvas.circle(23, 23, 20, gilding(46), darker(BRASS), 2)
    canvas.circle(23, 23, 12, radial(20, 18, 14, lighter(TEAL, 0.3), TEAL), darker(BRASS), 2)
    canvas.line(23, 14, 23, 20, CREAM, 2)
    return shadowed(embossed(canvas.picture(), 1.5), 1.5, (1, 2))


def make(out):
    save(plate(), out / "scenes" / "dial_plate")
    save(lock(), out / "scenes" / "dial_lock")
    for index, (_, count) in enumerate(DIALS):
        save(dial(count), out / "scenes" / f"dial{index}")
