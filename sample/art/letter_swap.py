"""The printing press: its bed, the pieces of type, the button and the paper."""

from art.interface import button_states, gilding, panel, parchment, plaque
from art.paint import Canvas, embossed, lettering, mottled, save, shadowed, wood
from art.palette import CREAM, GOLD, INK, OAK, WALNUT, darker
from art.room import Room, box

TYPE_METALS = ("#cfc6b4", "#c4bba8", "#d6c9ac", GOLD)  # The last is that of a selected letter.


def tile(colour):
    canvas = Canvas(40, 54)
    canvas.rect(1, 1, 38, 52, mottled(colour, 0.07, 12), INK, radius=4)
    return embossed(canvas.picture(), 2, 0.8)


def press():
    room = Room(4)
    room.rect(0, 0, 1024, 768, wood(OAK))
    with room.piece() as frame:
        for x in (70, 914):
            box(frame, x, -10, 40, 790, wood(WALNUT, upright=True))
        frame.paste(panel(790, 210, mottled(darker(WALNUT, 0.5), 0.2, 16), 16), 117, 96)
        box(frame, 40, 410, 944, 30, gilding(900), 14)
    room.hang("scroll", 250, 540, 120, 20)
    room.hang("left__pointing_magnifying_glass", 760, 530, 120)
    room.hang("feather", 520, 530, 130, 290)
    room.light(512, 220, 520, strength=0.3)
    return room.lit()


def make(out):
    folder = out / "minigames" / "letter_swap"
    save(press(), folder / "press.jpg")
    for index, metal in enumerate(TYPE_METALS):
        save(tile(metal), folder / f"type{index}")
    button = Canvas(220, 56)
    button.paste(plaque(220, 56))
    button.centre(shadowed(lettering("Print a proof", 26, CREAM)))
    for state in ("normal", "pressed"):
        save(button_states(button.picture())[state], folder / f"print_{state}")
    # The proof slides up to stand between the press's posts, clear of the Skip button on the right.
    save(parchment(730, 540), out / "images" / "level_13" / "paper")
