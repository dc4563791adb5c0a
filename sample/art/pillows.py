"""The ring trick: six numbered pillows on a bench, two arrows, and the scroll that keeps count."""

from art.interface import arrow, button_states, gilding, medallion, parchment
from art.paint import Canvas, embossed, lettering, linear, mottled, radial, save, shadowed, wood
from art.palette import BRASS, CREAM, GOLD, INK, OAK, PARCHMENT, RUST, TEAL, WALNUT, WINE, darker, lighter
from art.room import box

STROKE_FRAMES = 6


def pillow(number):
    canvas = Canvas(136, 104)
    with canvas.layer(finish=lambda cloth: embossed(cloth, 7, 0.8)) as cloth:
        cloth.path("M22 10 C50 18 86 18 114 10 C116 36 122 58 130 82 C96 100 40 100 6 82 C14 58 20 36 22 10 Z",
                   radial(62, 40, 80, lighter(WINE, 0.2), WINE, darker(WINE)), BRASS, 3)
    for x, y in ((22, 10), (114, 10), (130, 82), (6, 82)):
        canvas.circle(x, y, 5, GOLD, darker(BRASS))
    canvas.centre(shadowed(lettering(str(number), 32, GOLD, "Bold"), 1), 68, 74)
    return shadowed(canvas.picture(), 3, (1, 3))


def bench():
    canvas = Canvas(900, 190)
    for x in (40, 826):
        box(canvas, x, 90, 34, 96, wood(WALNUT, upright=True), 4)
    canvas.polygon([(30, 4), (870, 4), (896, 86), (4, 86)], mottled(TEAL, 0.15, 12))
    box(canvas, 2, 84, 896, 22, wood(OAK), 4)
    return shadowed(canvas.picture(), 4, (2, 4))


def roller(canvas, x):
    canvas.rect(x - 4, 2, 8, canvas.height - 4, gilding(canvas.height), radius=4)
    canvas.rect(x - 12, 12, 24, canvas.height - 24, linear(x - 12, 0, x + 12, 0, OAK, PARCHMENT, CREAM, OAK), radius=4)


def scroll(is_open):
    canvas = Canvas(480, 150)
    if is_open:
        canvas.paste(parchment(440, 120, 2), 20, 15)
        for number in range(1, 7):
            canvas.centre(lettering(str(number), 44, INK, "Bold"), 30 + 60 * number, 94)
    for x in (18, 462) if is_open else (228, 252):
        roller(canvas, x)
    return shadowed(canvas.picture(), 3, (1, 3))


def cross(progress):
    canvas = Canvas(50, 50)
    first, second = min(1, progress * 2), progress * 2 - 1
    canvas.line(6, 6, 6 + 38 * first, 6 + 38 * first, WINE, 5)
    if second > 0:
        canvas.line(44, 6, 44 - 38 * second, 6 + 38 * second, WINE, 5)
    return canvas


def make(out):
    folder = out / "minigames" / "pillows"
    save(bench(), folder / "bench")
    for number in range(1, 7):
        save(pillow(number), folder / f"pillow{number}")
    save(scroll(True), folder / "scroll_open")
    save(scroll(False), folder / "scroll_closed")
    for index in range(STROKE_FRAMES):
        save(cross((index + 1) / STROKE_FRAMES), folder / f"cross{index}")
    circle = Canvas(62, 62)
    circle.circle(31, 31, 27, None, RUST, 4)
    save(circle, folder / "circle")
    save(medallion(56, colour=CREAM), folder / "counter")
    for name, degrees in (("left", 180), ("right", 0)):
        for state, picture in button_states(medallion(72, arrow(44, degrees))).items():
            save(picture, folder / f"{name}_{state}")
