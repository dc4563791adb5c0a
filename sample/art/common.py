"""Pictures that many screens share: the buttons and the sprites of the particle systems."""

from art.interface import button_states, glow, plaque, sparkle
from art.paint import Canvas, save


def make(out):
    for name, face in (("btn", plaque(76, 30)), ("medium", plaque(130, 36)), ("wide", plaque(190, 46))):
        for state, picture in button_states(face).items():
            save(picture, out / "interface" / f"{name}_{state}")
    save(glow(32, "#ffffff"), out / "ps" / "glow")
    save(sparkle(32, "#ffffff"), out / "ps" / "sparkle")
    save(cross(32), out / "ps" / "cross")


def cross(size):
    """A bold cross, white inside a dark rim, for a particle to tint: it marks a click that found nothing."""
    canvas = Canvas(size, size)
    low, high = size * 0.2, size * 0.8
    for colour, width in (("#140800e0", size * 0.3), ("#ffffff", size * 0.16)):
        canvas.line(low, low, high, high, colour, width)
        canvas.line(low, high, high, low, colour, width)
    return canvas
