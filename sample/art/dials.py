"""The dial lock on the cellar door: eight knobs on a brass plate, each pointing at one of the numbers engraved
round it, and five coloured inlays that join the dials whose numbers must add up to the same sum."""

import math

from art.interface import frame, gilding
from art.paint import Canvas, embossed, lettering, linear, mottled, radial, save, shadowed
from art.palette import BRASS, CREAM, GOLD, INK, TEAL, WALNUT, darker, fade, lighter

PLATE = (660, 540)
# Where each dial's middle is on the plate, and how many numbers it has. The lines are straight, so that the
# dials of a line stand in a row.
DIALS = [((78, 172), 4), ((330, 74), 5), ((582, 172), 4), ((162, 270), 6),
         ((498, 270), 6), ((78, 368), 5), ((330, 466), 4), ((582, 368), 5)]
# Dials whose numbers must add up to the same sum, each line with its own enamel.
LINES = [((0, 3, 6), "#d55e00"), ((1, 4, 7), "#2a6fb8"), ((3, 4), "#f2ead8"), ((1, 3, 5), "#2e9e5e"),
         ((2, 4, 6), "#cc79a7")]
# The knob turns inside the bezel, whose engraved numbers stay upright; the knob's arrow shows the one that counts.
KNOB = 56
KNOB_RADIUS = 24
BEZEL_INNER = 26
BEZEL_OUTER = 46
NUMBERS_RADIUS = 36


def number_place(x, y, count, number):
    """Number 1 is at the top and the others follow anticlockwise, the way the knobs turn."""
    angle = 2 * math.pi * (number - 1) / count
    return x - NUMBERS_RADIUS * math.sin(angle), y - NUMBERS_RADIUS * math.cos(angle)


def knob():
    """Round and lit from straight above, so that it looks the same at every turn but for its arrow."""
    canvas = Canvas(KNOB, KNOB)
    middle = KNOB / 2
    canvas.circle(middle, middle, KNOB_RADIUS, radial(middle, middle, KNOB_RADIUS, lighter(TEAL, 0.25), TEAL,
                                                      darker(TEAL, 0.55)))
    canvas.circle(middle, middle, KNOB_RADIUS - 1, None, darker(TEAL, 0.7), 2)
    with canvas.layer(finish=lambda arrow: shadowed(arrow, 1, (0, 1), "#000000c0")) as arrow:
        tip, barbs, tail = middle - KNOB_RADIUS + 1, middle - 9, middle + 12
        arrow.polygon([(middle, tip), (middle + 9, barbs), (middle + 4, barbs), (middle + 4, tail),
                       (middle - 4, tail), (middle - 4, barbs), (middle - 9, barbs)], CREAM, darker(BRASS, 0.5), 1.5)
    canvas.circle(middle, middle, 4, radial(middle, middle, 4, GOLD, BRASS), darker(BRASS, 0.5), 1)
    return canvas.picture()


def bezel(canvas, x, y, count):
    with canvas.layer(finish=lambda ring: shadowed(embossed(ring, 1.5, 0.7), 2, (1, 2))) as ring:
        ring.circle(x, y, (BEZEL_OUTER + BEZEL_INNER) / 2, None, gilding(2 * BEZEL_OUTER), BEZEL_OUTER - BEZEL_INNER)
    canvas.circle(x, y, BEZEL_INNER, darker(TEAL, 0.75))
    for number in range(1, count + 1):
        canvas.centre(lettering(str(number), 17, INK, "Bold"), *number_place(x, y, count, number))


def plate():
    canvas = Canvas(*PLATE)
    canvas.rect(8, 8, PLATE[0] - 16, PLATE[1] - 16, mottled(WALNUT, 0.2, 12))
    canvas.rect(8, 8, PLATE[0] - 16, PLATE[1] - 16,
                radial(PLATE[0] / 2, PLATE[1] / 2, 400, fade(BRASS, 0.15), (0.6, "#00000000"), "#000000a0"))
    for dials, enamel in LINES:
        ends = [DIALS[dials[0]][0], DIALS[dials[-1]][0]]
        with canvas.layer(finish=lambda inlay: shadowed(embossed(inlay, 1.5), 1.5, (0, 1))) as inlay:
            inlay.line(*ends[0], *ends[1], linear(0, 0, 0, PLATE[1], GOLD, BRASS), 14)
            inlay.line(*ends[0], *ends[1], linear(0, 0, 0, PLATE[1], lighter(enamel, 0.2), darker(enamel, 0.2)), 8)
    for (x, y), count in DIALS:
        bezel(canvas, x, y, count)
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
    for index in range(len(DIALS)):
        save(knob(), out / "scenes" / f"dial{index}")
