"""The dial of the timed minigames. The game writes the time across it.

The game centres these pictures a little right of and below the time, so the dial is drawn that much up and to the
left in them: its face then lies behind the time, and it stays inside the window."""

from art.interface import medallion
from art.paint import Canvas, radial, save
from art.palette import BRASS, FLAME, GOLD, NIGHT, RUST, darker, fade

SIZE = 76
MIDDLE = (SIZE / 2 - 5, SIZE / 2 - 2)
FACE = 25


def rim():
    canvas = Canvas(SIZE, SIZE)
    canvas.centre(medallion(2 * (FACE + 6)), *MIDDLE)
    return canvas


def ring(radius, line, colour):
    canvas = Canvas(SIZE, SIZE)
    canvas.circle(*MIDDLE, radius, None, colour, line)
    return canvas


def face(colour):
    canvas = Canvas(SIZE, SIZE)
    canvas.circle(*MIDDLE, FACE, radial(*MIDDLE, FACE, colour, darker(colour, 0.6)))
    return canvas


def hand(colour):
    canvas = Canvas(SIZE, SIZE)
    x, y = MIDDLE
    canvas.polygon(((x, y - FACE + 10), (x - 4, y - FACE + 1), (x + 4, y - FACE + 1)), colour)
    return canvas


def make(out):
    pictures = {"circle3": rim(), "circle2": ring(FACE + 3, 2, fade(GOLD, 0.6)), "circle1": ring(FACE + 1, 2, BRASS),
                "center": face(NIGHT), "center_light": face(RUST), "arrow": hand(GOLD), "arrow_light": hand(FLAME)}
    for name, picture in pictures.items():
        save(picture, out / "interface/clock" / name)
