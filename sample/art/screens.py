"""The splash, the main menu, the map, the journal and the options."""

from art.interface import button_states, gilding, glow, medallion, panel, parchment, plaque, recess
from art.paint import Canvas, embossed, lettering, linear, mottled, padded, save, shadowed, wood
from art.palette import BRASS, CLEAR, CREAM, GOLD, INK, MOSS, OAK, PINE, STONE, WALNUT, WINE, darker, fade
from art.things import thing


def logo():
    canvas = Canvas(460, 220)
    name = embossed(padded(lettering("Tallis 2", 118, gilding(110), "Bold"), 12), 1.5, 0.7)
    canvas.centre(shadowed(name, 6, (2, 4), "#000000f0"), 230, 84)
    for side in (1, -1):
        with canvas.placed(230, 150, side):
            canvas.path("M16 0 C60 -10 110 10 190 0", None, BRASS, 2)
    canvas.star(230, 150, 10, 3, 4, GOLD)
    canvas.centre(shadowed(lettering("The Magician’s Mirror", 34, CREAM, "Italic")), 230, 186)
    return canvas


def icon():
    """The window's icon: the mirror's star on a medallion."""
    star = Canvas(64, 64)
    star.star(32, 32, 20, 6, 4, GOLD)
    return medallion(64, shadowed(star.picture(), 2, (0, 1)))


def level_map():
    canvas = Canvas(1024, 768, wood(WALNUT))
    canvas.centre(shadowed(padded(parchment(984, 728), 16), 8, (0, 3), "#000000"))
    canvas.rect(38, 38, 948, 692, None, fade(OAK, 0.7), 2, 6)
    canvas.rect(44, 44, 936, 680, None, fade(OAK, 0.4), 1, 4)
    for x in (110, 914):
        canvas.circle(x, 92, 24, None, fade(OAK, 0.6), 1.5)
        canvas.star(x, 92, 24, 5, 8, fade(OAK, 0.35))
        canvas.star(x, 92, 36, 7, 4, fade(WINE, 0.7))
    return canvas


def journal(height=570):
    """Low enough that the map's title stays clear above it."""
    canvas = Canvas(860, height)
    with canvas.layer(finish=lambda cover: shadowed(embossed(cover, 3), 5, (0, 3))) as cover:
        cover.rect(10, 10, 840, height - 24, mottled(darker(WINE, 0.2), 0.2, 12), radius=14)
    for x in (30, 430):
        for leaf in (8, 4, 0):
            canvas.paste(parchment(400, height - 64, 5), x + (leaf if x > 30 else -leaf), 26 + leaf / 2)
    canvas.rect(370, 26, 120, height - 62, linear(370, 0, 490, 0, CLEAR, (0.42, fade(INK, 0.2)), (0.5, fade(INK, 0.7)),
                                          (0.58, fade(INK, 0.2)), CLEAR))
    return canvas


def checkbox(checked):
    canvas = Canvas(34, 34, recess(34, 34))
    if checked:
        canvas.path("M9 17 L15 24 L26 9", None, GOLD, 4)
    return canvas


def slider_track():
    canvas = Canvas(90, 30)
    canvas.rect(4, 10, 82, 10, linear(0, 10, 0, 20, INK, OAK), PINE, 1.5, 5)
    return canvas


def make(out):
    out = out / "interface"
    save(logo(), out / "logo")
    save(icon(), out / "icon")
    save(level_map(), out / "map/chart.jpg")
    for name, colour in (("open", WINE), ("done", MOSS), ("locked", darker(STONE, 0.1))):
        save(medallion(72, colour=colour), out / "map" / name)
    save(glow(130, GOLD), out / "map/glow")
    save(journal(), out / "journal")
    save(panel(480, 500), out / "options/panel")
    save(checkbox(False), out / "options/unchecked")
    save(checkbox(True), out / "options/checked")
    save(slider_track(), out / "options/track")
    save(medallion(30, colour=WINE), out / "options/thumb")
    for state, picture in button_states(plaque(250, 56)).items():
        save(picture, out / f"btn_large_{state}")
    save(thing("raised_hand", 40), out / "cursor_transfer")
