"""The fuse box: its case, the pieces of white and red wire, and the lamps."""

from art.interface import arrow, glow, panel
from art.paint import Canvas, blurred, lettering, mottled, padded, radial, resized, save, shadowed
from art.palette import BRASS, CREAM, GOLD, INK, NIGHT, darker, fade

CELL, COLUMNS, ROWS = 90, 5, 4
GRID_X, GRID_Y = 90, 86
ENDS = {"N": (45, 0), "S": (45, 90), "W": (0, 45), "E": (90, 45)}
# colour, width, colour of the current
LAYERS = {"white": ("#9c9a94", 17, "#a8b0b8"), "red": ("#8a1c18", 7, "#ff4020")}
LAMPS = {"ok": "#50ff70", "fail": "#ff3020"}


def wire(code, colour, width, outline=None):
    canvas = Canvas(CELL, CELL)
    (x0, y0), (x1, y1) = ENDS[code[0]], ENDS[code[1]]
    course = f"M{x0} {y0} C{(x0 + 90) / 3} {(y0 + 90) / 3} {(x1 + 90) / 3} {(y1 + 90) / 3} {x1} {y1}"
    if outline:
        canvas.path(course, None, outline, width + 3)
    canvas.path(course, None, colour, width)
    return canvas.picture()


def bulb(canvas, x, y, colour):
    canvas.circle(x, y, 24, INK, BRASS, 4)
    canvas.circle(x, y, 18, radial(x - 6, y - 6, 26, darker(colour, 0.15), darker(colour, 0.75)))


def case():
    canvas = Canvas(650, 540)
    canvas.paste(panel(650, 540, mottled("#2c2a30", 0.15, 20)))
    for row in range(ROWS):
        y = GRID_Y + row * CELL
        canvas.centre(arrow(40), GRID_X - 32, y + 45)
        for column in range(COLUMNS):
            canvas.rect(GRID_X + column * CELL + 2, y + 2, CELL - 4, CELL - 4, mottled(NIGHT, 0.2, 12),
                        fade(BRASS, 0.5), radius=8)
    bulb(canvas, GRID_X + COLUMNS * CELL + 36, GRID_Y + 135, LAMPS["ok"])
    canvas.centre(shadowed(lettering("Light", 22, CREAM)), GRID_X + COLUMNS * CELL + 42, GRID_Y + 182)
    for x, y in ((GRID_X + 135, GRID_Y - 32), (GRID_X + 225, GRID_Y + ROWS * CELL + 32)):
        bulb(canvas, x, y, LAMPS["fail"])
        canvas.centre(shadowed(lettering("Alarm", 22, GOLD)), x + 66, y)
    return canvas


def make(out):
    folder = out / "minigames" / "wires"
    save(case(), folder / "case")
    save(shadowed(padded(resized(case().picture(), 110), 6), 3, (2, 3)), folder / "small_case")
    for name, colour in LAMPS.items():
        save(glow(120, colour), folder / name)
    for layer, (colour, width, current) in LAYERS.items():
        for code in ("NS", "WE", "NE", "ES", "SW", "WN"):
            save(wire(code, colour, width, INK), folder / f"{layer}_{code.lower()}")
            save(blurred(wire(code, current, width), 2), folder / f"{layer}_{code.lower()}_lit")
