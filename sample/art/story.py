"""What dialogs and tutorials are made of: bubbles with their tails, the spotlight and a vision."""

from PIL import Image

from art.interface import recess, sparkle
from art.paint import Canvas, blurred, lettering, radial, save, shadowed
from art.palette import BRASS, CREAM, GOLD, MANA, PARCHMENT, WALNUT, darker, fade, mix
from art.things import thing

# The game lays a tail over the outer 17 pixels of its bubble, so the bubble's edge lies 5 pixels into the tail.
MARGIN = 12
MOUTH = 17 - MARGIN
EDGE = darker(BRASS, 0.35)
EDGE_WIDTH = 3
SHADOW = (3, (0, 2), "#000000b0")
SPEECH_PAPER = mix(CREAM, PARCHMENT, 0.25)
TIP_PAPER = mix(CREAM, PARCHMENT, 0.8)


def bubble(size, radius, paper):
    """The game draws it as a box of nine pieces, so its paper is plain."""
    canvas = Canvas(size, size)
    inner = size - 2 * MARGIN
    canvas.rect(MARGIN, MARGIN, inner, inner, paper, EDGE, EDGE_WIDTH, radius)
    return shadowed(canvas.picture(), *SHADOW)


def tail(width, height, left, right, sides, paper):
    """Hangs from a bubble's lower edge. `sides` runs from `left` on that edge to the tip and back to `right`."""
    canvas = Canvas(width, height)
    canvas.path(f"M{left} {MOUTH} {sides} {right} {MOUTH}", paper, EDGE, EDGE_WIDTH)
    picture = shadowed(canvas.picture(), 2, (0, 1), "#00000080")
    picture.paste((0, 0, 0, 0), (0, 0, width, MOUTH - 1))
    picture.paste(paper, (left + 1, 0, right - 1, MOUTH + 1))
    return picture


def click_anywhere():
    canvas = Canvas(220, 40, recess(220, 40, "#1d0f08c0"))
    canvas.centre(lettering("Click to continue", 18, GOLD, "Italic"))
    for x in (25, 195):
        canvas.star(x, 20, 6, 2, 4, BRASS)
    return canvas


def spotlight():
    """A soft hole of 208 by 208 in a shade, whose colour the game takes from the corner."""
    hole = Canvas(256, 256, "#000000")
    hole.rect(18, 18, 220, 220, "#ffffff", radius=34)
    picture = Image.new("RGBA", (256, 256), darker(WALNUT, 0.85))
    picture.putalpha(blurred(hole.picture(), 5).getchannel("R").point(lambda light: (255 - light) * 160 // 255))
    return picture


def vision(name):
    """A thing in a haze of blue light, to float between the speakers."""
    canvas = Canvas(300, 300)
    canvas.rect(0, 0, 300, 300, radial(150, 150, 148, fade(CREAM, 0.9), (0.35, fade(MANA, 0.6)), fade(MANA, 0)))
    canvas.centre(shadowed(thing(name, 140), 6, (0, 0), CREAM))
    for x, y, size in ((70, 92, 34), (232, 110, 26), (206, 226, 38), (84, 210, 20)):
        canvas.centre(sparkle(size), x, y)
    return canvas


def make(out):
    save(vision("mirror"), out / "story" / "mirror")

    out = out / "interface"
    for name in ("char_dialog", "char_dialog_flip_vert"):
        save(bubble(120, 22, SPEECH_PAPER), out / name)
    speech_tail = tail(60, 97, 12, 54, "C24 30 20 62 5 88 C38 68 50 36", SPEECH_PAPER)
    save(speech_tail, out / "char_dialog_arrow_bottom")
    save(speech_tail.transpose(Image.FLIP_TOP_BOTTOM), out / "char_dialog_arrow_top")

    save(bubble(96, 10, TIP_PAPER), out / "dialog")
    tip_tail = tail(35, 65, 5, 31, "L7 54 L", TIP_PAPER)
    save(tip_tail, out / "tooltip_arrow_vertical")
    save(tip_tail.transpose(Image.ROTATE_90).crop((0, 0, 62, 35)), out / "tooltip_arrow")

    save(click_anywhere(), out / "click_anywhere")
    save(spotlight(), out / "spotlight")
