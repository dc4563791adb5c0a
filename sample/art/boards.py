"""What every board shows around its game: the dialogs, the two banners, and the hint and shuffle buttons."""

from art.interface import button_states, gilding, medallion, panel, recess, sparkle
from art.paint import Canvas, embossed, lettering, linear, mottled, padded, radial, save, shadowed
from art.palette import BRASS, CLEAR, CREAM, GOLD, NIGHT, OAK, PLUM, TEAL, WINE, darker, fade
from art.things import thing

TALLY_ROWS = (150, 208)
TOTAL_ROW = 298
SHOP_ROWS = {"left__pointing_magnifying_glass": 136, "compass": 192, "magic_wand": 248, "gem_stone": 304,
             "hourglass": 360}


def flourish(canvas, y, reach, colour=OAK):
    middle = canvas.width / 2
    for side in (1, -1):
        with canvas.placed(middle, y, side):
            canvas.path(f"M14 0 C{reach * 0.3} -7 {reach * 0.6} 7 {reach} 0", None, colour, 1.5)
    canvas.star(middle, y, 8, 2.5, 4, BRASS)


def sheet(width, height):
    """A framed parchment with a flourish under its title."""
    canvas = Canvas(width, height, panel(width, height))
    flourish(canvas, 92, min(170, width / 2 - 70))
    return canvas


def tally():
    canvas = sheet(578, 440)
    for y, icon in zip(TALLY_ROWS, ("glowing_star", "hourglass")):
        canvas.centre(thing(icon, 36), 96, y)
    canvas.centre(thing("trophy", 42), 96, TOTAL_ROW)
    for y in (*TALLY_ROWS, TOTAL_ROW):
        canvas.centre(recess(160, 44), 424, y)
    canvas.line(74, 253, 504, 253, fade(OAK, 0.7), 1.5)
    return canvas


def shop():
    canvas = sheet(578, 490)
    for icon, y in SHOP_ROWS.items():
        canvas.centre(thing(icon, 36), 76, y)
        canvas.centre(recess(64, 40), 488, y)
    return canvas


def clue():
    canvas = sheet(540, 500)
    canvas.centre(recess(220, 180, fade(NIGHT, 0.95)), 270, 204)
    canvas.circle(270, 204, 84, radial(270, 204, 84, fade(GOLD, 0.45), fade(GOLD, 0)))
    return canvas


def banner(title, remark, colour):
    """A swallow-tailed ribbon."""
    canvas = Canvas(700, 210)
    for side in (1, -1):
        with canvas.placed(350, 0, side):
            canvas.path("M240 62 L334 62 L304 122 L334 182 L240 182 Z", darker(colour, 0.3), BRASS, 2)
            canvas.path("M240 182 L276 158 L240 158 Z", darker(colour, 0.7))
    canvas.rect(74, 26, 552, 132, mottled(colour, 0.12, 20), radius=4)
    canvas.rect(74, 26, 552, 132, linear(0, 26, 0, 158, fade(CREAM, 0.22), (0.4, CLEAR), "#00000060"), BRASS, 3, 4)
    canvas.rect(83, 35, 534, 114, None, fade(GOLD, 0.5), 1, 2)
    words = embossed(padded(lettering(title, 64, gilding(64), "Bold"), 8), 1, 0.6)
    canvas.centre(shadowed(words, 3, (1, 2), "#000000e0"), 350, 78)
    # The remark sits on a dark band of its own, so that sparkles and a bright scene behind leave it legible.
    canvas.rect(130, 111, 440, 34, fade("#140800", 0.55), radius=8)
    canvas.centre(shadowed(lettering(remark, 25, CREAM, "SemiBoldItalic"), 2, (1, 1), "#000000e0"), 350, 127)
    for x in (116, 584):
        canvas.centre(sparkle(40, GOLD), x, 92)
    return shadowed(canvas.picture(), 7, (0, 4), "#000000c0")


def counted_button(icon, colour):
    """A medallion with a tab, in which the game writes the number of uses left."""
    canvas = Canvas(66, 50)
    canvas.paste(recess(46, 36), 20, 7)
    canvas.centre(medallion(44, thing(icon, 24), colour), 19, 25)
    return canvas.picture()


def hole_edge():
    """Clear in the middle, and at its border as dark as the shade around a spotlight."""
    canvas = Canvas(256, 256)
    canvas.rect(0, 0, 256, 256, radial(128, 128, 126, CLEAR, (0.72, CLEAR), "#00000077"))
    return canvas


def make(out):
    out = out / "interface"
    save(sheet(380, 470), out / "dialogs/menu")
    save(sheet(520, 280), out / "dialogs/question")
    save(hole_edge(), out / "tooltip_mask")
    save(tally(), out / "dialogs/tally")
    save(shop(), out / "dialogs/shop")
    save(clue(), out / "dialogs/clue")
    save(banner("Well done!", "Level complete", WINE), out / "level_finished")
    save(banner("Time is up", "Click to return to the map", NIGHT), out / "time_up")
    for name, icon, colour in (("general_hint", "electric_light_bulb", TEAL), ("shuffle", "game_die", PLUM)):
        states = button_states(counted_button(icon, colour))
        for state, suffix in (("normal", ""), ("hover", "_hover"), ("disabled", "_disabled")):
            save(states[state], out / f"interface_{name}{suffix}")
