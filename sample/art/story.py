"""Speech bubbles, tooltips and the tutorial's spotlight."""

from art.paint import Canvas, lettering, save, shadowed
from art.palette import CREAM, OAK, PARCHMENT

MARGIN = 10  # Room for a bubble's shadow. Its arrows reach across it, to cover the outline.


def bubble(colour):
    canvas = Canvas(150, 150)
    canvas.rect(MARGIN, MARGIN, 150 - 2 * MARGIN, 150 - 2 * MARGIN, colour, OAK, 2, 16)
    return shadowed(canvas.picture(), 3, (0, 2), "#000000a0")


def tail(size, edge, foot, colour):
    """The foot is left without an outline, and lies inside the bubble."""
    canvas = Canvas(*size)
    canvas.path(f"{edge} {foot} Z", colour)
    canvas.path(edge, None, OAK, 2)
    return canvas


def prompt():
    canvas = Canvas(222, 34)
    canvas.rect(1, 1, 220, 32, "#1d0f08c0", OAK, 1.5, 16)
    canvas.centre(lettering("Click to continue", 20, CREAM, "Italic"))
    return canvas


def spotlight():
    canvas = Canvas(256, 256, "#000000a0")
    with canvas.layer(blur=4, mode="DEST_OUT") as hole:
        hole.rect(14, 14, 228, 228, "#000000", radius=30)
    return canvas


def make(out):
    out = out / "interface"
    for name in ("char_dialog", "char_dialog_flip_vert"):
        save(bubble(CREAM), out / name)
    save(tail((70, 93), "M26 7 C30 36 22 60 4 84 C38 66 58 40 62 7", "L62 2 L26 2", CREAM), out / "char_dialog_arrow_bottom")
    save(tail((70, 97), "M26 90 C30 60 22 36 4 12 C38 30 58 56 62 90", "L62 95 L26 95", CREAM), out / "char_dialog_arrow_top")
    save(bubble(PARCHMENT), out / "dialog")
    save(tail((62, 40), "M12 4 L60 36 L12 30", "L7 30 L7 4", PARCHMENT), out / "tooltip_arrow")
    save(tail((35, 65), "M5 7 L7 54 L32 7", "L32 2 L5 2", PARCHMENT), out / "tooltip_arrow_vertical")
    save(prompt(), out / "click_anywhere")
    save(spotlight(), out / "spotlight")
