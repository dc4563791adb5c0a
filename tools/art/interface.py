"""Panels, frames and buttons in walnut, brass and parchment."""

from .paint import (Canvas, embossed, greyed, linear, mottled, padded, radial, shaded, shadowed, wood)
from .palette import BRASS, CLEAR, CREAM, GOLD, INK, OAK, PARCHMENT, WALNUT, WINE, darker, fade, lighter


def gilding(height):
    """The paint of polished brass on something `height` pixels tall."""
    return linear(0, 0, 0, height, GOLD, BRASS, lighter(GOLD), darker(BRASS, 0.2), BRASS)


def _rim(canvas, inset, radius, thickness):
    with canvas.layer(finish=lambda rim: shadowed(embossed(rim, 1, 0.9), 1.2, (0, 1))) as rim:
        rim.rect(inset, inset, canvas.width - 2 * inset, canvas.height - 2 * inset,
                 stroke=gilding(canvas.height), line=thickness, radius=radius)


def _darken_edges(canvas, inset, colour, width):
    with canvas.layer(blur=width, mode="ATOP") as edge:
        edge.rect(inset, inset, canvas.width - 2 * inset, canvas.height - 2 * inset, stroke=colour,
                  line=width * 1.5)


def _curl(canvas, x, y, flip_x, flip_y):
    with canvas.placed(x, y, flip_x, flip_y):
        canvas.path("M0 34 C0 10 10 0 34 0 M4 26 C16 30 24 16 14 13 M26 4 C30 16 16 24 13 14", stroke=BRASS, line=2)
        canvas.circle(4, 4, 3, GOLD)


def frame(width, height, thickness=12):
    """A carved frame with nothing in it."""
    canvas = Canvas(width, height)
    with canvas.layer(finish=lambda moulding: embossed(moulding, 2)) as moulding:
        half = thickness / 2
        moulding.rect(half, half, width - thickness, height - thickness, stroke=wood(WALNUT), line=thickness,
                      radius=5)
    _rim(canvas, 2, 9, 2)
    _rim(canvas, thickness, 3, 3)
    return canvas.picture()


def parchment(width, height, radius=8, edge=None):
    """A sheet of old paper; dark text reads well on it. Its edges darken over `edge` pixels."""
    canvas = Canvas(width, height)
    canvas.rect(1, 1, width - 2, height - 2, mottled(PARCHMENT, 0.05), fade(OAK, 0.8), radius=radius)
    _darken_edges(canvas, 0, fade(OAK, 0.45), min(12, height / 8) if edge is None else edge)
    return canvas.picture()


def panel(width, height, fill=None, thickness=12):
    """A framed board: parchment, or the given paint. Large ones get curls in their corners."""
    canvas = Canvas(width, height)
    canvas.rect(4, 4, width - 8, height - 8, mottled(PARCHMENT, 0.05) if fill is None else fill, radius=6)
    _darken_edges(canvas, thickness, fade(INK, 0.35), min(12, height / 10))
    canvas.paste(frame(width, height, thickness))
    if min(width, height) > 200:
        inset = thickness + 9
        for flip_x, x in ((1, inset), (-1, width - inset)):
            for flip_y, y in ((1, inset), (-1, height - inset)):
                _curl(canvas, x, y, flip_x, flip_y)
    return canvas.picture()


def recess(width, height, colour="#1d0f08e0"):
    """A dark hollow for an item, a counter or light text."""
    canvas = Canvas(width, height)
    canvas.rect(2, 2, width - 4, height - 4, colour, radius=7)
    _darken_edges(canvas, 2, "#000000b0", 3)
    _rim(canvas, 2, 7, 2)
    return canvas.picture()


def plaque(width, height, colour=WINE):
    """The face of a button; light text reads well on it."""
    canvas = Canvas(width, height)
    radius = min(12, height / 2 - 4)
    canvas.rect(4, 4, width - 8, height - 8, mottled(colour, 0.12, 20), radius=radius)
    canvas.rect(4, 4, width - 8, height - 8, radius=radius,
                fill=linear(0, 0, 0, height, fade(CREAM, 0.32), (0.5, fade(CREAM, 0.03)), (0.52, CLEAR), "#00000070"))
    _rim(canvas, 4, radius, 3)
    return shadowed(canvas.picture(), 1.5, (0, 1))


def medallion(size, icon=None, colour=WINE):
    """The face of a round button, with a picture on it."""
    canvas = Canvas(size, size)
    middle, radius = size / 2, size / 2 - 5
    canvas.circle(middle, middle, radius,
                  radial(size * 0.4, size * 0.3, size * 0.7, lighter(colour), colour, darker(colour, 0.6)))
    with canvas.layer(finish=lambda rim: embossed(rim, 1.2)) as rim:
        rim.circle(middle, middle, radius, stroke=gilding(size), line=max(3, size / 16))
    if icon:
        canvas.centre(icon)
    return shadowed(canvas.picture(), 1.5, (0, 1))


def arrow(size, degrees=0):
    """A brass arrow that points right, turned clockwise."""
    canvas = Canvas(size, size)
    with canvas.placed(size / 2, size / 2, size / 100, degrees=degrees):
        canvas.path("M-38 -15 L2 -13 L-3 -36 L42 0 L-3 36 L2 13 L-38 15 L-30 0 Z", GOLD, darker(BRASS, 0.6), 3)
    return shadowed(embossed(canvas.picture(), size / 24, 0.7), 1.5)


def glow(size, colour=CREAM):
    """A soft spot of light, as particles use."""
    canvas = Canvas(size, size)
    canvas.rect(0, 0, size, size, radial(size / 2, size / 2, size / 2, colour, (0.3, fade(colour, 0.55)),
                                         (0.65, fade(colour, 0.12)), fade(colour, 0)))
    return canvas.picture()


def sparkle(size, colour=CREAM):
    canvas = Canvas(size, size)
    canvas.paste(glow(size, colour), opacity=0.6)
    canvas.star(size / 2, size / 2, size / 2, size / 14, 4, colour)
    return canvas.picture()


def button_states(face):
    """The pictures of a button, by state: normal, hover, pressed and disabled."""
    lowered = padded(face, 1).crop((1, 0, face.width + 1, face.height))
    return {"normal": face, "hover": shaded(face, (1.35, 1.3, 1.15)), "pressed": shaded(lowered, 0.8),
            "disabled": shaded(greyed(face), 0.7)}
