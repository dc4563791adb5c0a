"""The backgrounds. What can be found in a room is not drawn here: the scene files place it.

Each room is drawn with a map of the things that stand about in it, by which the build counts what a player could
take for a find."""

import numpy as np
from PIL import Image

from art import furniture as f
from art.glyphs import SIZES, THING, WRITING, kept, life_scale
from art.interface import frame
from art.masks import body_of
from art.paint import linear, mottled, radial, save, shaded, wood
from art.palette import (BRASS, CLEAR, CREAM, FLAME, GOLD, MOSS, OAK, PARCHMENT, PINE, PLUM, STONE, TEAL, WALNUT, WINE,
                         darker, fade, mix)
from art.room import Room, box, knob, save_room
from art.things import thing


STUDY_WINDOW = (306, 84, 150, 236)
STUDY_SASH_ROWS = (60, 230)  # Clouds drift past the window within these rows.


def study(view_colour=None, ambient=(0.74, 0.7, 0.72), cluttered=True):
    """The study as Tallis finds it or, not `cluttered`, with Orlo's things put away for the night."""
    room = Room(1)
    _study_to_scale(room, STUDY_RESIZED if cluttered else STUDY_LATE_RESIZED)
    if not cluttered:  # Its search lays a rolled newspaper and two folders over it.
        f.thinned(room, {"newspaper": ("card_index", "books"), "folder": ("card_index", "books")},
                  layered=("rolled__up_newspaper", "file_folder", "file_folder"))
        _swap_things(room, STUDY_LATE_SWAPS)
    room.wallpaper(TEAL, 380)
    room.wainscot(370, 500)
    room.floorboards(500)
    room.rug(520, 625, 370, 92, WINE)

    f.bookcase(room, 14, 62, 226, 455, (150, 232, 314, 396))
    for left, right, base in ((27, 110, 150), (170, 228, 150), (84, 176, 232), (27, 76, 314), (186, 228, 314),
                              (120, 228, 396)):
        f.books(room, left, right, base)
    f.bottles(room, 80, 128, 314)
    room.stand("skull", 203, 232, 38)
    room.stand("bouquet", 46, 396, 56)
    room.stand("potted_plant", 50, 55, 46)
    room.stand("trophy", 196, 55, 40)

    f.window(room, *STUDY_WINDOW, view_colour)
    f.curtain(room, 262, 56, 70, 340)
    f.curtain(room, 500, 56, 70, 340, -1)
    box(room, 250, 44, 262, 10, BRASS, 5)
    room.hang("wind_chime", 384, 112, 44)  # From the window's head, where the draught moves it.
    room.hang("herb", 286, 86, 40, 350)  # A bunch of lavender drying on the curtain rail.
    room.hang("herb", 474, 88, 38, 10)
    room.stand("cactus", 428, 320, 42)

    f.painting(room, 606, 72, 140, 130, "sailboat", "#3b5a78")
    _dress_sailboat(room)
    f.painting(room, 534, 96, 44, 56, "rose", PLUM)
    f.painting(room, 776, 150, 48, 60, "fox_face", MOSS)
    room.hang("crossed_swords", 800, 84, 66)
    room.hang("performing_arts", 556, 200, 52)
    f.fireplace(room, 560, 300, 236, 205)
    knob(room, 584, 314, 2.5)  # Socks put to dry on a nail under the mantelpiece.
    room.hang("socks", 584, 338, 38, 352)
    if cluttered:
        room.candle(564, 300, 54)
    else:
        _lamp(room, 564, 300, 184)
    room.candle(792, 300, 54)
    room.stand("mantelpiece_clock", 676, 300, 74)

    f.door(room, 872, 170, 122, 330)
    f.shelf(room, 856, 116, 156)
    f.books(room, 866, 906, 116, 46)
    f.bottles(room, 960, 1008, 116, 42)
    room.hang("mirror", 834, 330, 74)

    if cluttered:  # The desk's shadow is deep over the floor where Orlo's things lie under it.
        room.rect(176, 496, 320, 116, linear(0, 496, 0, 612, "#000000c0", (0.6, "#00000080"), "#00000028"))
    f.table(room, 160, 428, 350, 180, 44)
    f.papers(room, 320, 452, 5)
    room.stand("crystal_ball", 222, f.book_pile(room, 222, 456, 2), 58)
    room.light(222, 400, 90, "#b48cff", 0.3)
    room.stand("open_book", 376, 462, 56)
    if cluttered:
        room.candle(462, 446, 60)
    else:  # Orlo reads late by a lamp.
        _lamp(room, 462, 446, 204)
    room.stand("wastebasket", 400, 590, 56)
    f.armchair(room, 700, 430)
    if cluttered:  # Curled up by the fire, in its glow's shadow under the armchair's arm.
        _stand_dim(room, "cat", 606, 568, 84, (0.5, 0.44, 0.4), flipped=True)
    else:
        room.stand("cat", 610, 566, 78, flipped=True)
    f.trunk(room, 8, 548, 140, 88)
    room.stand("basket", 956, 624, 74)
    f.book_pile(room, 900, 632, 4)
    f.book_pile(room, 260, 632, 3, 70)
    f.papers(room, 540, 618, 4)
    f.clutter(room, 588, 636, 300, ("teacup_without_handle", "coin", "jar"), 30)
    f.clutter(room, 716, 768, 300, ("ring", "diya_lamp", "pouch"), 30)
    f.clutter(room, 96, 160, 62, ("newspaper", "envelope", "wrapped_present"), 34)
    f.clutter(room, 132, 176, 314, ("tumbler_glass", "nazar_amulet"), 30)
    f.clutter(room, 68, 110, 396, ("spool_of_thread", "watch"), 30)
    f.clutter(room, 320, 404, 322, ("seedling", "rose", "pear"), 30)
    f.clutter(room, 250, 300, 446, ("memo", "pencil", "straight_ruler"), 32)
    f.clutter(room, 404, 440, 450, ("hot_beverage", "paperclip"), 30)
    # At night a glass stands by the still: the thermometer that the night shows for a test tube is too long for it.
    f.clutter(room, 912, 954, 116, ("alembic", "test_tube" if cluttered else "cocktail_glass"), 28)
    f.heap(room, 78, 552, ("ledger", "purse", "musical_score", "notebook", "ribbon", "abacus", "rosette"), 40)
    f.heap(room, 520, 640, ("clipboard", "card_file_box", "film_frames", "tangerine", "label", "necktie",
                            "hibiscus"), 42)
    f.heap(room, 860, 590, ("triangular_ruler", "file_folder", "chestnut", "spoon"), 36)
    if cluttered:
        _study_clutter(room)
    else:
        _study_put_away(room)
    room.cobweb(0, 22, 90)
    room.cobweb(1024, 22, 110, -1)
    return room.lit(ambient), room


# The study draws its things at about 1.6 pixels for each centimetre of them in life, as its books stand. A trinket of
# the first number of centimetres or less lies no longer than the second number of pixels, as large as it must be to
# show and no larger beside a book. The things named below, which the places that hold them would draw at a book's size,
# it draws that many times larger or smaller, by day and at night, at their size beside the books.
STUDY_SMALL = (12, 32)
STUDY_RESIZED = {"shopping_bags": 1.45, "briefcase": 1.3, "crossed_swords": 1.37}
STUDY_LATE_RESIZED = {"shopping_bags": 1.08, "violin": 1.5, "gloves": 0.85, "lower_left_paintbrush": 0.6,
                      "crossed_swords": 1.37}


def _study_to_scale(room, resized):
    """Has the room draw each thing that it stands or hangs at its size beside the study's books (see STUDY_SMALL),
    by the name that it is drawn by in the end."""
    stand, hang = room.stand, room.hang
    largest, drawn = STUDY_SMALL

    def sized(name, size):
        if SIZES.get(name, largest + 1) <= largest:
            size = min(size, drawn * life_scale(name, SIZES[name]))  # The glyph's side, for what it paints.
        return size * resized.get(name, 1)

    room.stand = lambda name, x, base, size, *rest, **named: stand(name, x, base, sized(name, size), *rest, **named)
    room.hang = lambda name, x, y, size, *rest, **named: hang(name, x, y, sized(name, size), *rest, **named)


def _dress_sailboat(room):
    """The seascape over the fire hangs from nails in the picture rail on two cords, and Orlo keeps the tickets of his
    shows and a luggage label tucked into its frame."""
    for x in (618, 734):
        room.line(x, 34, x, 78, darker(BRASS, 0.3), 1.6)
        room.nail(x, 34)
    room.hang("admission_tickets", 624, 196, 34, 24)  # Tucked behind the frame's foot.
    room.hang("ticket", 738, 84, 30, 340)
    room.hang("label", 742, 194, 26, 350)


def _study_clutter(room):
    """Orlo's things lying about the study where he left them: the finds of its first search hide among them."""
    f.book_pile(room, 196, 610, 3, 54)
    room.stand("newspaper", 236, 604, 40, 12)
    f.papers(room, 300, 604, 3)
    f.book_pile(room, 452, 612, 2, 46)
    f.clutter(room, 62, 128, 150, ("teacup_without_handle", "watch"), 26)
    f.clutter(room, 178, 214, 232, ("spool_of_thread", "memo"), 26)
    f.clutter(room, 24, 64, 314, ("lotion_bottle", "pouch"), 26)
    f.clutter(room, 150, 226, 62, ("scroll", "thermometer", "bottle_with_popping_cork"), 30)
    f.book_pile(room, 300, 448, 2, 44)
    f.book_pile(room, 480, 452, 3, 40)
    f.clutter(room, 600, 660, 300, ("pouch", "coin", "ring"), 26)
    f.clutter(room, 744, 790, 300, ("salt_shaker", "envelope"), 26)
    f.papers(room, 640, 612, 3)
    f.heap(room, 560, 600, ("label", "hamsa", "spiral_note_pad", "lower_left_crayon", "sponge"), 36)
    f.book_pile(room, 880, 604, 3, 50)
    f.clutter(room, 338, 396, 322, ("prayer_beads", "safety_pin"), 24)
    f.clutter(room, 500, 580, 548, ("spoon", "paperclip", "coin", "pencil"), 24)
    f.clutter(room, 930, 985, 574, ("spool_of_thread", "ribbon"), 24)
    for x, y, name, size in ((900, 292, "school_satchel", 54), (952, 300, "scarf", 48), (926, 372, "handbag", 40)):
        room.hang(name, x, y, size, room.random.uniform(-8, 8) % 360, by="peg")  # Hooks on the back of the door.
    f.heap(room, 906, 560, ("briefcase", "ledger", "shopping_bags", "bellhop_bell", "notebook", "electric_torch",
                            "lotion_bottle", "notebook_with_decorative_cover"), 36)
    room.resting_place(566, 790, 506)  # The hearth.
    f.clutter(room, 652, 700, 508, ("wood", "broom"), 40)
    room.hang("frame_with_picture", 668, 30, 40, 4)  # High over the painting, where the wall was bare.  # Logs for the fire, and the hearth's broom.
    _study_lookalikes(room)
    _study_walls(room)


def _study_walls(room, pot=True):
    """What Orlo hangs where the study's wall and fireplace stood bare: a lantern and a sprig on cords from the
    curtain rail, a shield between the window and the seascape, and (by day) a pot on a chain over the fire."""
    room.hang("izakaya_lantern", 300, 206, 40, 4, by="string", reach=54)
    room.hang("pine_decoration", 448, 198, 40, 6, by="string", reach=54)  # A sprig for luck in the window.
    room.hang("shield", 514, 70, 36, 356)
    if pot:
        room.hang("pot_of_food", 682, 378, 40, by="string", reach=334)


# Beside each find of the first search, things of its colour and shape, at its scale, so that a glance at the spot
# does not settle it, though none is the same thing, which a click would not take for the find: (name, x, base, size, degrees[, light]), the brightest dimmed to the light of the finds beside them.
STUDY_LOOKALIKES = (
    ("bird", 88, 60, 30, 8), ("honey_pot", 100, 150, 32, 0, 0.6), ("bread", 180, 150, 32, 350),  # The parrot, the owl.
    ("timer_clock", 84, 232, 30, 0), ("test_tube", 63, 232, 30, 0),  # The hourglass.
    ("goggles", 110, 232, 36, 6), ("magnet", 212, 232, 26, 0),  # The spectacles, clear of the gap under their bridge.
    ("amphora", 198, 314, 36, 0), ("sake_bottle_and_cup", 110, 314, 32, 0),  # The teapot.
    ("lower_left_fountain_pen", 140, 396, 38, 20), ("lower_left_paintbrush", 300, 446, 38, 350),  # The feather.
    ("croissant", 164, 600, 34, 10), ("pretzel", 262, 522, 30, 0), ("bread", 208, 634, 34, 8),  # The teddy bear.
    ("trumpet", 302, 598, 46, 12), ("bellhop_bell", 232, 628, 28, 0),  # The horn.
    ("flat_shoe", 330, 636, 42, 0), ("athletic_shoe", 436, 598, 38, 350, 0.55),  # The boot.
    ("stopwatch", 466, 546, 32, 30, 0.5), ("nut_and_bolt", 598, 560, 24, 0), ("wrench", 540, 638, 38, 80),  # The key.
    ("banjo", 664, 630, 56, 20), ("lower_left_paintbrush", 812, 602, 34, 40),  # The violin.
    ("graduation_cap", 826, 602, 36, 350), ("pot_of_food", 990, 526, 36, 0, 0.6), ("canned_food", 866, 634, 34, 8, 0.6),  # The hat.
    ("knot", 990, 602, 32, 0), ("tomato", 912, 638, 28, 0, 0.6), ("red_apple", 938, 604, 26, 0, 0.6),  # The ball of wool.
    ("hibiscus", 40, 56, 24, 340, 0.6), ("hedgehog", 94, 150, 28, 0, 0.6),  # The parrot's red head, the owl's face.
)


def _study_lookalikes(room):
    for name, x, base, size, degrees, *light in STUDY_LOOKALIKES:
        with room.placed(x + 2, base - 1, size * 0.5, size * 0.1):
            room.circle(0, 0, 1, radial(0, 0, 1, "#000000b0", CLEAR))
        picture = thing(name, size, degrees, light=light[0] if light else 1.0)
        room.paste(picture, x - picture.width / 2, base - picture.height + 5)
        room.things.append((name, picture, round(x - picture.width / 2), round(base - picture.height + 5)))
        room.drawn.append((round(size, 1), False, True))


# The study late at night asks for other things than the first search: what it keeps of a thing that it asks for, or
# of what shows too often once every copy that a player can make out counts, it shows as another thing of its shape.
# Nothing that reads as a pencil stays: no crayon, and no memo, whose pad has a pencil lying on it.
STUDY_LATE_SWAPS = {"straight_ruler": "magic_wand", "musical_score": "page_facing_up", "spool_of_thread": "knot",
                    "pencil": "round_pushpin", "memo": "ticket", "teacup_without_handle": "mate_drink",
                    "test_tube": "thermometer", "herb": "ear_of_rice",
                    # The font draws its books in one shape, only coloured otherwise: the night's search lays books
                    # of its own over the room, which shows notebooks of that shape instead.
                    "closed_book": "notebook_with_decorative_cover", "green_book": "notebook"}


def _swap_things(room, swaps):
    """Has the room stand and hang, wherever it would show one of the things that `swaps` names, the other in its
    place, at the same size and place."""
    stand, hang = room.stand, room.hang
    room.stand = lambda name, *rest, **named: stand(swaps.get(name, name), *rest, **named)
    room.hang = lambda name, *rest, **named: hang(swaps.get(name, name), *rest, **named)


def _stand_dim(room, name, x, base, size, light, flipped=False):
    """Stands a thing as the room does, and darkens it by `light`: for a bright glyph that the fire's glow would
    leave brighter than anything else about it."""
    with room.placed(x + 2, base - 1, size * 0.5, size * 0.1):
        room.circle(0, 0, 1, radial(0, 0, 1, "#000000b0", CLEAR))
    picture = shaded(thing(name, size, 0, flipped), light)
    room.paste(picture, x - picture.width / 2, base - picture.height + 5)
    room.things.append((name, picture, round(x - picture.width / 2), round(base - picture.height + 5)))
    room.drawn.append((round(size, 1), flipped, True))


# What Orlo stacks against the walls and under the furniture when he puts the study away for the night.
PUT_AWAY = ("closed_book", "green_book", "blue_book", "orange_book", "notebook_with_decorative_cover",
            "card_file_box", "file_folder", "briefcase", "school_satchel", "violin", "musical_score",
            "globe_with_meridians", "hourglass_with_flowing_sand", "bellhop_bell", "lower_left_paintbrush",
            "bookmark_tabs", "frame_with_picture", "izakaya_lantern", "lotion_bottle", "bottle_with_popping_cork",
            "wine_glass", "alembic", "test_tube", "gem_stone", "prayer_beads", "money_bag", "shopping_bags",
            "wrapped_present", "teapot", "handbag", "crown", "gloves", "scarf", "top_hat", "womans_hat", "ribbon")


def _study_put_away(room):
    """The things of the study stacked out of the way for the night, along the walls and under the furniture."""
    stock = Stock(room.random, PUT_AWAY)
    _pile(room, stock, 440, 640, 48, (3, 2))
    _pile(room, stock, 690, 640, 46, (3, 1))
    _pile(room, stock, 330, 604, 44, (2, 1))
    _pile(room, stock, 600, 620, 42, (2, 1))
    _pile(room, stock, 1000, 560, 40, (2, 1))
    _pile(room, stock, 290, 530, 38, (3, 1))
    _row(room, stock, 470, 548, 512, 36)
    _row(room, stock, 130, 200, 552, 34)
    room.stand("teapot", 668, 510, 42, 4)  # Kept warm on the hearth, and what Orlo left on his chair.
    room.stand("closed_book", 720, 522, 34, 8)
    room.stand("newspaper", 792, 570, 40, 356)
    room.hang("scarf", 748, 446, 54, 64, by=room.edge(740, 820, 433, 4))  # Thrown over the chair's back.
    room.hang("coat", 926, 300, 120, 2, by="peg")  # His coat on the back of the door, and his shoes left by it.
    room.stand("mans_shoe", 900, 524, 46)
    # Over the mantelpiece, what Orlo hung on the nails of the picture rail out of the way.
    for x, y, size in ((562, 58, 36), (516, 132, 34)):
        room.hang(stock.take(("ribbon", "gloves", "izakaya_lantern", "handbag", "scarf")), x, y, size,
                  room.random.uniform(-8, 8) % 360)
    # Bags and trinkets hung on the knobs and panels of the bookcase's cupboard and on the door, and his cases stood
    # against the door.
    for name, x, y, size in (("old_key", 113, 470, 34), ("pouch", 141, 474, 32), ("purse", 52, 446, 34),
                             ("school_satchel", 950, 410, 50)):
        room.hang(name, x, y, size, room.random.uniform(-8, 8) % 360, by="peg")
    for name, x, base, size in (("wrapped_present", 946, 532, 56), ("globe_with_meridians", 986, 528, 52)):
        room.stand(name, x, base, size, room.random.uniform(-6, 6) % 360)
    _study_walls(room, pot=False)  # What he hung on the bare wall stays up at night; the pot is taken down.


def _lamp(room, x, base, reach):
    """A lantern standing on a surface at the height `base`, lighting the room about as a candle does."""
    f.lantern(room, x, base - 30, base - 64)
    room.lights.pop()
    room.light(x, base - 40, reach, strength=0.45)


def _put_out(room, x, y):
    """Puts out the lantern last hung with its flame at (x, y): its glass goes dark and it lights nothing."""
    room.lights.pop()
    with room.placed(x, y):
        room.path("M-17 -18 L17 -18 L12 20 L-12 20 Z", radial(0, 3, 24, "#3a3026", "#1e1812", "#0c0806"), WALNUT, 3)
        room.path("M-6 -18 L-4 20 M6 -18 L4 20", None, WALNUT, 1.3)


def _open_trunk(room, x, y, width, height, colour):
    """A trunk with its lid thrown back; what is in it shows over its front at `y + height * 0.3`."""
    front = y + height * 0.3
    room.resting_place(x + 8, x + width - 8, front + 6, 8)
    with room.piece(6) as piece:
        lid = y - height * 0.52
        box(piece, x - 2, lid, width + 4, front - lid + 4, wood(darker(colour, 0.35)), 12)
        piece.rect(x + 9, lid + 9, width - 18, front - lid - 14, mottled(darker(WINE, 0.3), 0.25, 8), radius=8)
        for strap in (x + width * 0.14, x + width * 0.86 - 11):
            box(piece, strap, lid, 11, front - lid, mottled(darker(BRASS, 0.3), 0.3, 6))
        piece.rect(x + 4, front - 8, width - 8, 14, "#0c0806")
    return front


def _close_trunk(room, x, y, width, height, colour):
    """The front of an open trunk, drawn over what spills out of it."""
    front = y + height * 0.3
    with room.piece(6) as piece:
        box(piece, x, front, width, height * 0.7, wood(darker(colour, 0.3)), 3)
        for strap in (x + width * 0.14, x + width * 0.86 - 11):
            box(piece, strap, front, 11, height * 0.7, mottled(darker(BRASS, 0.3), 0.3, 6))
            for rivet in range(8, round(height * 0.7), 15):
                knob(piece, strap + 5.5, front + rivet, 1.8)
        box(piece, x + width / 2 - 10, front + 4, 20, 18, BRASS, 4)


# What a room's clutter never shows mirrored, for its writing or its numbers would read backwards.
WRITTEN = {
    "calendar", "spiral_calendar_pad", "tear__off_calendar", "newspaper", "rolled__up_newspaper", "memo", "label",
    "placard", "card_file_box", "card_index_dividers", "ledger", "notebook", "clipboard", "musical_score",
    "spiral_note_pad", "identification_card", "admission_tickets", "ticket", "mantelpiece_clock", "alarm_clock",
    "radio", "television", "fax_machine", "file_folder", "open_file_folder", "books", "abacus", "envelope",
    "incoming_envelope", "page_with_curl", "bookmark_tabs", "straight_ruler", "triangular_ruler",
}


class Stock:
    """The things that a room is cluttered with, each handed out at most `most` times, so that no corner of the room
    repeats another. A stock `to_life` hands out things drawn each at its size in life, none of them too large in
    life to keep among the rest, and counts a thing as often as it shows, whichever picture shows it."""

    def __init__(self, random, names, most=2, to_life=False, seconds=None):
        self.random, self.to_life = random, to_life
        self.left = dict.fromkeys(kept(names) if to_life else names, most)
        # What shows where a thing is handed out again: another thing of its size and kind, so that the two do not
        # read as one picture pasted twice, while every draw stays where it was.
        self.seconds, self.given = seconds or {}, set()

    def take(self, among=None):
        names = [name for name in (among or self.left) if self.left.get(name, 0) > 0]
        name = self.random.choice(names or list(self.left))
        for other in (self.left if self.to_life else (name,)):
            if THING.get(other, other) == THING.get(name, name):
                self.left[other] -= 1
        if name in self.given:
            return self.seconds.get(name, name)
        self.given.add(name)
        return name

    def scale(self, name):
        """How many times the size named for a place a thing is drawn there."""
        return life_scale(name) if self.to_life else 1


def _to_scale(stock, name):
    """How many times the size named for a place a thing of this stock is drawn there."""
    return stock.scale(name) if isinstance(stock, Stock) else 1


def _flip(room, name):
    return name not in WRITTEN and room.random.random() < 0.5 and name not in WRITING


def _row(room, stock, left, right, base, size, among=None, tilt=14):
    """Things crowded along a surface from the back to the front, each partly behind the next."""
    x = left
    while x < right:
        name, height = stock.take(among), size * room.random.uniform(0.75, 1.1)
        room.stand(name, min(x + height / 2, right - height / 4), base + room.random.uniform(-3, 2),
                   height * _to_scale(stock, name), room.random.uniform(-tilt, tilt) % 360, _flip(room, name))
        x += height * room.random.uniform(0.5, 0.72)


def _pile(room, stock, x, base, size, rows=(4, 3, 1), among=None):
    """A pile on the floor or a table, the upper things lying on the lower."""
    room.resting_place(x - size * len(rows), x + size * len(rows), base - size * 0.4, size * 0.3)
    for row, count in enumerate(rows):
        for place in range(count):
            name = stock.take(among)
            offset = (place - (count - 1) / 2) * size * 0.62 + room.random.uniform(-5, 5)
            room.stand(name, x + offset, base - row * size * 0.42,
                       size * _to_scale(stock, name) * room.random.uniform(0.8, 1.05), room.random.uniform(-25, 25) % 360,
                       _flip(room, name))


def _pegs(room, stock, left, right, y, size, among=None):
    """A rail of pegs with something hung from each."""
    with room.piece(4, (2, 3)) as piece:
        box(piece, left, y - 6, right - left, 10, wood(OAK))
    for x in range(round(left + size * 0.5), round(right - size * 0.4), round(size * 0.85)):
        name = stock.take(among)
        tall = size * _to_scale(stock, name) * room.random.uniform(0.85, 1.1)  # Its top at the peg, however large.
        room.hang(name, x, y + tall * 0.48, tall, room.random.uniform(-8, 8) % 360, by="peg")


ATTIC_STOCK = (
    "lab_coat", "necktie", "t__shirt", "jeans", "scarf", "gloves", "socks", "dress", "kimono", "sari", "womans_clothes",
    "top_hat", "billed_cap", "graduation_cap", "handbag", "purse", "pouch", "school_satchel", "luggage",
    "shopping_bags", "wrapped_present", "ribbon", "package", "basket", "bucket", "wastebasket", "jar", "funeral_urn",
    "teapot", "teacup_without_handle", "hot_beverage", "bowl_with_spoon", "diya_lamp", "electric_light_bulb",
    "izakaya_lantern", "green_book", "blue_book", "orange_book", "closed_book", "notebook", "ledger",
    "notebook_with_decorative_cover", "scroll", "newspaper", "rolled__up_newspaper", "memo", "envelope",
    "card_file_box", "file_folder", "calendar", "spiral_note_pad", "clipboard", "placard", "label",
    "telephone_receiver", "film_frames", "hammer", "wrench", "screwdriver", "carpentry_saw", "nut_and_bolt", "gear",
    "toolbox", "chains", "pick", "lock", "spool_of_thread", "ball_of_yarn", "safety_pin", "knot", "roll_of_paper",
    "sponge", "bar_of_soap", "lotion_bottle", "potted_plant", "cactus", "wilted_flower", "bouquet", "rosette", "herb",
    "maple_leaf", "spiral_shell", "feather", "frame_with_picture", "military_medal", "sports_medal", "reminder_ribbon",
    "admission_tickets", "prayer_beads", "nazar_amulet", "crystal_ball", "mantelpiece_clock", "alarm_clock", "watch",
    "hourglass", "thermometer", "badminton_racquet_and_shuttlecock", "cricket_bat_and_ball",
    "field_hockey_stick_and_ball", "curling_stone", "musical_score", "headphone", "microphone", "control_knobs",
    "flat_shoe", "womans_sandal", "ballet_shoes", "high__heeled_shoe", "coin", "money_bag", "gem_stone", "ring",
    "lipstick", "crown", "bone", "probing_cane", "crutch", "abacus", "lower_left_paintbrush", "lower_left_crayon",
    "pencil", "black_nib", "straight_ruler", "triangular_ruler", "bookmark_tabs", "page_with_curl", "incoming_envelope",
    "closed_mailbox_with_raised_flag", "ice_hockey_stick_and_puck", "dagger_knife", "hocho", "fork_and_knife", "spoon",
    "salt_shaker", "canned_food", "bottle_with_popping_cork", "wine_glass", "beer_mug", "tumbler_glass", "bell",
    "bookmark", "test_tube", "alembic", "syringe", "pill", "adhesive_bandage", "stethoscope", "mouse_trap", "razor",
    "toothbrush", "broom", "file_cabinet", "satellite_antenna", "performing_arts", "hamsa", "oil_drum", "brick", "rock",
    "wood", "link_symbol",
)
# What the attic's pegs, hooks and rails carry.
ATTIC_HUNG = ("lab_coat", "necktie", "t__shirt", "jeans", "scarf", "gloves", "socks", "dress", "kimono", "womans_clothes",
        "top_hat", "billed_cap", "graduation_cap", "handbag", "purse", "pouch", "school_satchel", "shopping_bags",
        "ribbon", "izakaya_lantern", "chains", "carpentry_saw", "prayer_beads", "reminder_ribbon",
        "badminton_racquet_and_shuttlecock", "headphone", "watch", "military_medal", "knot", "sari")
HEAVY = ("luggage", "package", "basket", "bucket", "wastebasket", "toolbox", "funeral_urn", "card_file_box", "oil_drum",
         "amphora", "school_satchel", "shopping_bags", "brick",
         "wood", "rock", "curling_stone", "mouse_trap", "broom", "file_cabinet")
SMALL = tuple(name for name in ATTIC_STOCK if name not in HEAVY and name not in ("broom",))
# The misty attic asks for a fishing rod: it keeps no white cane, which passes for one, in a doll's place.
# The scenes in the attic put hats of their own, a find's cover or a look-alike: the attic keeps none beside them.
# And a tumbler, as long as it is in life, lay smaller than the stopwatch beside it: a battery lies there.
HATLESS = {"top_hat": "skull", "billed_cap": "postal_horn", "tumbler_glass": "battery"}
MIST_SWAPS = {"probing_cane": "japanese_dolls", "crystal_ball": "honey_pot",  # And it asks for a crystal ball.
              # Its spoon and safety pin lie where the helmet and the goggles are, drawn larger than either: tools
              # and a telescope lie there instead, things that are as large as they are drawn.
              "spoon": "hammer_and_wrench", "safety_pin": "telescope",
              # A box is its fishing rod's cover and stands by the trunk: the stock keeps a ballot box for it.
              "package": "ballot_box_with_ballot",
              # The font draws its books in one shape, only coloured otherwise, and the scene lays one of them over
              # the room: an open book lies for the green one, so that no more than three show.
              "green_book": "open_book"} | HATLESS
# The first attic asks for toys: it keeps no abacus, bat and ball or ball of wool, which pass for toys and do not count.
ATTIC_SWAPS = {"abacus": "card_index_dividers", "cricket_bat_and_ball": "candle", "ball_of_yarn": "bellhop_bell",
               "brick": "briefcase",  # And a briefcase for a piece of brick wall, which looks pasted on the boards.
               # A crayon as long as a toy train lay beside the train: a pair of scales lies there instead.
               "lower_left_crayon": "scales",
               # A pill as large as a boot stood among the bags and lanterns by the window: a shoe stands there.
               "pill": "mans_shoe",
               # A feather drawn at its size in life lay smaller than the stopwatch beside it: books lie there.
               "feather": "books",
               # A crystal ball is a purple ball with stars, and a nut and bolt shows under the teapot as a toy's
               # wheels: a torch and a chain of paper clips lie there instead.
               "crystal_ball": "electric_torch", "nut_and_bolt": "linked_paperclips"} | HATLESS
# What the first attic shows where it hands a thing out a second time: the second briefcase, shopping bag, waste-basket,
# stethoscope, paper lantern, purse, ribbon and book are other things of their size, which hang or stand as they do.
ATTIC_SECONDS = {"briefcase": "athletic_shoe", "shopping_bags": "printer", "wastebasket": "plunger",
                 "stethoscope": "sheet_music", "izakaya_lantern": "wind_chime", "purse": "hiking_boot", "ribbon": "key",
                 "orange_book": "black_telephone", "closed_book": "page_facing_up"}


def attic(late=False):
    """The attic as Tallis first finds it or, `late`, later that night: one lantern out, the candles lit, the old
    trunk thrown open and its clothes pulled out, and the banjo and the boxes moved about. Every board of it holds
    something that was put up here and forgotten."""
    room = Room(2)
    swaps = MIST_SWAPS if late else ATTIC_SWAPS
    stock = Stock(room.random, _swapped(ATTIC_STOCK, swaps), to_life=True, seconds=None if late else ATTIC_SECONDS)
    small, heavy = _swapped(SMALL, swaps), _swapped(HEAVY, swaps)
    room.boarded_wall(490)
    room.floorboards(490, PINE)
    room.rug(500, 600, 250, 58, TEAL)
    f.window(room, 444, 110, 136, 200)
    for side, edge in ((1, 0), (-1, 1024)):
        room.polygon([(edge, 0), (edge + side * 400, 0), (edge, 270)], wood(darker(WALNUT, 0.3)))
        f.beam(room, edge - side * 20, 284, edge + side * 430, -20, 34)
        f.beam(room, edge + side * 330, 70, edge + side * 330, 496, 26)
    f.beam(room, 0, 76, 1024, 76, 28)
    for x in (150, 186, 600, 636, 874):  # What is tied to the beam by a string hangs below it.
        name = stock.take(ATTIC_HUNG)
        room.hang(name, x, 124, 42 * stock.scale(name), room.random.uniform(-6, 6) % 360, by="string", reach=88)
    room.hang("spider_web", 742, 124, 64, by=None)  # Spun between the beam and the roof.
    f.lantern(room, 250, 190, 90)
    if late:
        _put_out(room, 250, 190)
    f.lantern(room, 800, 180, 90)

    f.shelf(room, 60, 300, 240)
    f.books(room, 70, 130, 300, 48)
    room.stand("radio", 262, 300, 54)
    _row(room, stock, 134, 232, 300, 40, small)
    f.shelf(room, 724, 290, 250)
    f.bottles(room, 734, 800, 290)
    room.stand("moyai", 944, 290, 54)
    _row(room, stock, 804, 920, 290, 40, small)
    f.shelf(room, 600, 236, 110)  # A short shelf right of the window, over the coat's hook.
    _row(room, stock, 606, 700, 236, 36, small)
    room.hang("frame_with_picture", 210, 196, 56, 4)
    # The first attic hangs a map where the later one hangs a bow, which a player looking for toys takes for one.
    bow = "bow_and_arrow" if late else "world_map"
    for name, x, y, size in (("mirror", 890, 190, 60), (bow, 392, 170, 66), ("shield", 634, 150, 56)):
        room.hang(name, x, y, size, by="peg")  # Each hangs from a nail in the boards.
    room.hang("coat", 640, 300, 104)
    for x, y in ((561.5, 322.5), (694, 324.5)):  # Nails under the window for hooks to hang on.
        room.nail(x, y)
    f.painting(room, 360, 260, 52, 66, "tulip", PLUM)
    _pegs(room, stock, 150, 436, 352, 46, ATTIC_HUNG)
    _pegs(room, stock, 700, 846, 346, 44, ATTIC_HUNG)
    _pegs(room, stock, 4, 60, 318, 40, ATTIC_HUNG)

    f.crate(room, 20, 420, 130, 110)
    f.crate(room, 150, 452, 100, 84)
    _row(room, stock, 24, 140, 424, 46, heavy + small)
    _row(room, stock, 156, 240, 456, 42, small)
    if late:
        room.stand("banjo", 262, 560, 100, 340)
        room.stand("amphora", 322, 560, 58)
    else:
        room.stand("amphora", 286, 548, 60)
    f.table(room, 392, 402, 240, 140, 30, 2)
    room.candle(590, 420, 52)
    f.book_pile(room, 448, 424, 3)
    _row(room, stock, 470, 570, 406, 36, small)
    _pile(room, stock, 512, 544, 44, (4, 2))  # Under the table.
    f.bookcase(room, 850, 352, 160, 180, (430,))
    f.books(room, 863, 920, 430, 54)
    _row(room, stock, 924, 1000, 430, 38, small)
    if late:
        mouth = _open_trunk(room, 668, 466, 164, 96, MOSS)
        # Only what is as long in life as a scarf or shorter: a dress at that length would be a doll's.
        f.clutter(room, 676, 820, mouth + 10, ("gloves", "womans_hat", "socks", "necktie", "eyeglasses"), 60, True)
        _close_trunk(room, 668, 466, 164, 96, MOSS)
        room.candle(960, 352, 44)
    else:
        f.trunk(room, 668, 466, 164, 96, MOSS)
        _row(room, stock, 680, 820, 470, 44, small)
    room.stand("chair", 96, 634, 128)
    room.stand("briefcase", 946, 632, 84)
    room.stand("package", 850, 630, 64)
    if not late:
        room.stand("banjo", 200, 640, 100, 20)
    f.papers(room, 560, 610, 5)
    _row(room, stock, 860, 1000, 352, 40, small)
    _pile(room, stock, 880, 546, 48, (3, 1))
    _pile(room, stock, 990, 566, 50, (2, 2), heavy)
    _pile(room, stock, 40, 566, 50, (2, 1), heavy)
    _pile(room, stock, 240, 560, 46, (3, 2))
    _pile(room, stock, 30, 640, 52, (2, 2, 1))
    _pile(room, stock, 150 if late else 300, 628 if late else 634, 50, (3, 2, 1))
    _pile(room, stock, 430, 646, 54)
    _pile(room, stock, 610, 648, 50, (4, 2, 1))
    _pile(room, stock, 770, 642 if late else 636, 52)
    _pile(room, stock, 900, 652, 50, (2, 2))
    _pile(room, stock, 1010, 650, 50, (2, 1))
    _attic_window_wall(room, stock, small)
    if not late:
        # The first attic hangs tools and old clothes on pegs along its bare planks, about the lanterns, the shelves,
        # the table and the trunk. Hung after every draw of the stock, they move nothing else of it.
        for name, x, y, size, degrees in (("carpentry_saw", 296, 196, 54, 350), ("jeans", 748, 216, 80, 4),
                                          ("axe", 664, 408, 54, 20),
                                          ("hammer_and_wrench", 296, 424, 46, 350), ("shorts", 326, 304, 44, 6),
                                          ("hammer_and_pick", 704, 262, 52, 8), ("womans_boots", 826, 412, 46, 0)):
            room.hang(name, x, y, size, degrees, by="peg")
    room.cobweb(343, 90, 76)
    room.cobweb(681, 90, 70, -1)
    return room.lit((0.42, 0.43, 0.56) if late else (0.74, 0.7, 0.72)), room


def _attic_window_wall(room, stock, small):
    """What fills the boards round the window: bunches and bags tied to the beam over it, odds and ends put on its
    sill, and something hung from a nail between the lantern and the picture."""
    for x, drop in ((300, 0), (352, 16), (470, 4), (528, 18)):
        name = stock.take(ATTIC_HUNG)
        room.hang(name, x, 122 + drop, 40 * stock.scale(name), room.random.uniform(-6, 6) % 360, by="string",
                  reach=88)
    for x in (452, 510, 566):
        name = stock.take(small)
        height = 32 * stock.scale(name) * room.random.uniform(0.9, 1.05)
        room.stand(name, x, 310 + room.random.uniform(-2, 1), height, room.random.uniform(-10, 10) % 360,
                   _flip(room, name))
    name = stock.take(ATTIC_HUNG)
    room.hang(name, 318, 244, 42 * stock.scale(name), room.random.uniform(-8, 8) % 360, by="peg")


def attic_late():
    """The attic later that night, when the mist has come up through the floor."""
    return attic(late=True)


CELLAR = ("onion", "potato", "ear_of_maize", "chestnut", "peanuts", "jar", "salt_shaker", "beer_mug",
          "tumbler_glass", "lemon", "pear", "bowl_with_spoon", "fork_and_knife", "spoon", "hocho",
          "teacup_without_handle", "wood", "rock", "coin", "money_bag", "tangerine", "hammer", "wrench", "nut_and_bolt",
          "gear", "screwdriver", "toolbox", "link_symbol", "lock", "test_tube", "petri_dish", "amphora", "funeral_urn",
          "cooking", "bucket", "cockroach", "beetle", "worm", "basket", "oil_drum", "package", "broom", "chains",
          "canned_food", "red_apple", "green_apple", "carpentry_saw", "mouse_trap", "brick", "pot_of_food",
          "sake_bottle_and_cup", "glass_of_milk", "roll_of_paper", "sponge", "diya_lamp",
          "coconut", "scroll", "spool_of_thread", "pick", "magnet", "wine_glass", "butter",
          "shallow_pan_of_food", "clipboard", "ladder", "rice_cracker", "roasted_sweet_potato", "kiwifruit",
          "avocado", "baby_bottle", "stuffed_flatbread", "hamsa", "candle")
HUNG = ("garlic", "herb", "hot_pepper", "bell_pepper", "leafy_green", "bacon", "cut_of_meat", "poultry_leg",
        "ear_of_rice", "maple_leaf", "garlic", "herb")  # What hangs from the beam to dry.
# The riddles' cellar keeps no second of what a riddle asks for, nor anything that passes for one (garlic or a
# chestnut for an onion, a sweet potato for a potato), and none of what is far too large in life to stand among its
# jars (an oil drum, a ladder), nor a piece of brick wall, which stands on a bench or the flagstones like a patch pasted
# on. Each is swapped for a thing drawn at the same scale, so that the room keeps its order.
RIDDLE_SWAPS = {"onion": "strawberry", "potato": "tomato", "ear_of_maize": "mango", "roasted_sweet_potato": "knot",
                "garlic": "wilted_flower", "chestnut": "cookie", "oil_drum": "shopping_bags", "ladder": "melon",
                "brick": "pretzel"}
# Nor does it keep what is far longer in life than the jars and tools that it lies among, the firewood, the pick, the
# saw, the broom and the chains, which would lie there as small as a tin: stores of a book's size lie in their places.
RIDDLE_SCALED = {"wood": ("books", "flatbread"), "pick": ("pie", "pineapple"),
                 "carpentry_saw": ("womans_boots", "clinking_glasses"), "broom": ("fondue", "melon"),
                 "chains": "scales",
                 "baguette_bread": "leafy_green", "shopping_bags": "wrapped_present",
                 # And of the buckets, the one on the cask by the door, smaller than the cup beside it, is a jug of ale,
                 # and the one under the bench, smaller than the jars, a pot.
                 "bucket": ("clinking_beer_mugs", None, "pot_of_food")}
# And on the hooks of the door, in the place of those and of the buckets, smaller tools and a coil of rope.
RIDDLE_HUNG = {"pick": "hammer", "chains": "wrench", "carpentry_saw": "black_scissors",
               "bucket": ("knot", "black_scissors")}
DOOR_TOOLS = ("hammer", "wrench", "screwdriver", "carpentry_saw", "chains", "link_symbol", "pick", "magnet",
              "hammer_and_wrench", "spool_of_thread", "basket", "bucket", "garlic", "herb", "hot_pepper", "lock",
              "mouse_trap", "money_bag")


# What the riddles' scene lays over its cellar beside its finds, so that the cellar puts out no more of it.
RIDDLE_LAYERED = {"sponge", "pouch", "scroll", "teapot", "envelope", "beverage_box", "newspaper", "lotion_bottle",
                  "cup_with_straw", "spider_web"}


def _riddle_stores(room, stores):
    """While the riddles are set, the cellar is fuller: jars and tins stood before the bottles and books on the
    shelves, more that dries from the beam beside the first lantern, and sacks and tins at the foot of the cask by the
    door."""
    shown = [name for name, *_ in room.things]
    spare = f.Stock(room.random, [name for name in stores if shown.count(name) <= 1 and name not in RIDDLE_LAYERED and
                                  THING.get(name) != "urn"] +
                    ["beans", "olive", "bread", "baguette_bread", "knot", "bento_box"])
    f.lined(room, 36, 128, 222, spare, 34)  # Before the bottles of the case's upper shelf.
    f.lined(room, 34, 116, 306, spare, 40)
    f.lined(room, 376, 432, 292, spare, 34)  # Before the books of the wall shelf.
    for x, name in ((236, "hot_pepper"), (344, "hot_dog")):
        room.hang(name, x, 96, 38, by="string", reach=48)
    f.lined(room, 716, 846, 598, spare, 40)


def _swapped(names, swaps):
    return tuple(swaps.get(name, name) for name in names)


def cellar(ambient=(0.7, 0.68, 0.68), swaps=RIDDLE_SWAPS, late=False):
    """The cellar under the kitchen: the stores on shelves and in a case, the workbench, casks by the door, and what
    has piled up on the flagstones. `swaps` names the things that it shows in place of others; `late`, it has had the
    day's use, and more is hung and stood about."""
    room = Room(3)
    if late:
        _late_to_scale(room)
    f.thinned(room, {"urn": ("moyai", "radio", "printer")})
    if swaps is RIDDLE_SWAPS:
        f.to_room_scale(room, RIDDLE_SCALED, RIDDLE_HUNG)
    stores, hung, door_tools = (_swapped(names, swaps) for names in (CELLAR, HUNG, DOOR_TOOLS))
    stock = f.Stock(room.random, stores)
    room.masonry(0, 0, 1024, 500)
    room.flagstones(500, darker(STONE, 0.1))
    room.rect(0, 500, 1024, 80, linear(0, 500, 0, 580, "#000000c0", CLEAR))
    f.beam(room, 0, 24, 1024, 24, 48)
    f.lantern(room, 300, 120, 48)
    f.lantern(room, 740, 110, 48)
    for index, (x, name) in enumerate(zip((100, 170, 370, 420, 468, 520, 570, 620, 670, 800, 870, 990), hung)):
        drop = 14 * (index % 3)
        room.hang(name, x, 98 + drop, 40, by="string", reach=48)

    f.bookcase(room, 20, 130, 210, 390, (220, 306, 392))
    for left, right, base in ((34, 130, 220), (120, 218, 306), (34, 100, 392)):
        f.bottles(room, left, right, base, 58)
    f.books(room, 168, 218, 392)
    for y, stock_it in ((206, f.bottles), (292, f.books)):
        f.shelf(room, 352, y, 330)
        stock_it(room, 364, 440, y, 52)
        f.bottles(room, 604, 674, y)
    room.stand("skull", 520, 292, 40)
    # The chains hang as long as they are by the jars on the shelf beside them while the riddles are set.
    tool, chains = (room.hang("hammer_and_pick", 290, 270, 66, by=None),
                    room.hang("chains", 740, 267, 84, by=None) if swaps is RIDDLE_SWAPS else
                    room.hang("chains", 740, 260, 70, by=None))
    room.hold(tool, room.hook(289, 250))  # The hook that the pick hangs on; the chains hang on nails, a strand on each.
    for x in (723, 755):
        room.hold(chains, room.nail(x, 230, 3))
    f.shelf(room, 244, 180, 96)
    f.lined(room, 250, 334, 180, stock, 44)
    f.shelf(room, 700, 330, 120)
    f.lined(room, 706, 816, 330, stock, 44)
    f.shelf(room, 244, 380, 90)
    f.lined(room, 250, 328, 380, stock, 42)
    f.door(room, 836, 190, 130, 310)
    f.lined(room, 830, 970, 178, stock, 44)  # On the frame of the door.

    f.table(room, 300, 412, 420, 180, 42, 4)
    room.stand("alembic", 400, 440, 60 if swaps is RIDDLE_SWAPS else 100)  # No longer than the pick on the wall.
    room.light(400, 400, 120, "#8fe08a", 0.3)
    room.stand("scales", 610, 436, 76)
    room.candle(676, 446, 50)
    f.papers(room, 510, 438, 4)
    f.barrel(room, 736, 452, 104, 124)
    f.barrel(room, 912, 510, 104, 124)
    f.lined(room, 756, 820, 452, stock, 40)
    f.lined(room, 930, 1000, 510, stock, 42)
    f.crate(room, 16, 548, 124, 90)
    f.lined(room, 300, 700, 590, stock, 44)  # Under the bench, against the wall.
    room.stand("bucket", 230, 610, 62)
    room.stand("amphora", 430, 596, 74)
    room.stand("wood", 600, 604, 66)
    room.stand("rat", 850, 628, 50)
    f.lined(room, 440, 500, 206, stock, 42)
    f.lined(room, 540, 596, 206, stock, 40)
    f.lined(room, 450, 500, 292, stock, 40)
    f.lined(room, 110, 160, 392, stock, 40)
    f.lined(room, 140, 215, 220, stock, 40)
    f.lined(room, 460, 560, 446, stock, 40)
    f.lined(room, 30, 220, 130, stock, 44)
    f.lined(room, 560, 600, 292, stock, 40)
    f.lined(room, 26, 130, 548, stock, 42)  # On the crate.
    for x, base, size, rows in ((78, 640, 40, (4, 3, 1)), (300, 640, 40, (5, 3, 2)), (520, 648, 40, (5, 3, 1)),
                                (700, 644, 38, (4, 3, 1)), (880, 652, 40, (4, 2, 1)), (170, 600, 34, (3, 1)),
                                (980, 650, 36, (2, 1))):
        f.piled(room, x, base, stock, size, rows)
    shown = [name for name, *_ in room.things]
    # No urn among them: the cellar shows its share already.
    spare = f.Stock(room.random, [name for name in stores if shown.count(name) <= 1 and THING.get(name) != "urn"], 1)
    f.lined(room, 30, 224, 524, spare, 58)  # Sacks and tins before the case's cupboard.
    _pegs(room, spare, 446, 596, 336, 40)  # Tools and tins on a rail over the bench.
    f.lined(room, 756, 818, 452, spare, 38)  # On the cask by the door, beside what stands there.
    hooks = ((856, 222), (948, 222), (856, 344), (902, 352), (948, 344), (862, 424), (930, 430))
    tools = [name for name in door_tools if shown.count(name) <= 1]
    for (x, y), name in zip(hooks, tools):  # Hooks on the door, clear of its lock.
        room.hang(name, x, y + 4, 38, room.random.uniform(-12, 12) % 360, by="peg")
    if late:
        _cellar_used(room)
    room.cobweb(0, 48, 100)
    room.cobweb(1024, 48, 120, -1)
    if swaps is RIDDLE_SWAPS:
        _riddle_stores(room, stores)
    return room.lit(ambient), room


# What the cellar's day leaves about it, none of it kept in its stores: what was brought down for supper, and what hangs
# by a loop or a string.
CELLAR_USED = ("cheese_wedge", "pie", "clinking_beer_mugs", "bento_box", "oden", "honey_pot")
CELLAR_HUNG = ("old_key", "knot", "meat_on_bone", "fish", "wilted_flower", "fallen_leaf", "bell_pepper", "leafy_green")


def _cellar_used(room):
    """Supper's things put on the case's bare shelf, and things hung on the knobs of its cupboard, on the lower pegs
    of the door and on nails in the brick between the shelves."""
    stock, hangs = f.Stock(room.random, CELLAR_USED, 1), f.Stock(room.random, CELLAR_HUNG, 1)
    f.lined(room, 36, 116, 306, stock, 42)
    for x, y in ((111, 470), (139, 478), (868, 424), (936, 430)):
        room.hang(hangs.take(), x, y, 34, room.random.uniform(-10, 10) % 360, by="peg")
    for x, y in ((322, 222), (264, 342), (712, 176), (800, 198)):
        room.hang(hangs.take(), x, y, 36, room.random.uniform(-10, 10) % 360)


def study_late():
    """The study late at night, lit by its candles and the fire alone."""
    return study(ambient=(0.26, 0.25, 0.36), cluttered=False)


# Late at night the long tools, the broom, the firewood and the padlock are put away, and what was used at supper
# stands there.
LATE_SWAPS = {"carpentry_saw": "black_scissors", "pick": "electric_torch", "wood": "honey_pot", "package": "teapot",
              "broom": "clinking_glasses", "lock": "fondue",
              # And it keeps none of what the search that comes down to it asks for: each is another of its shape.
              "scroll": "page_with_curl", "spool_of_thread": "ball_of_yarn", "hammer": "chopsticks",
              "wrench": "lower_left_paintbrush",
              # Nor what is far longer in life than the shelves, rails and heaps that it is put on, or stands there
              # far too large: each is a thing of its place's size.
              "ladder": "jack__o__lantern", "oil_drum": "pineapple", "roasted_sweet_potato": "flatbread"}


# Late at night the cellar keeps its things to the scale of its jars and tools: a trinket of the first number of
# centimetres or less in life lies no longer than the second number of pixels, as large as it must be to show, and these
# are drawn that share of the size that they are drawn at by day: the still no longer than the pick on the wall, the
# chains stood on the door's frame longer than the pans beside them, a fish as long as the pans, and the loaf and the
# rope and the pepper by the pick shorter than it.
LATE_SMALL = (12, 32)
LATE_RESIZED = {"alembic": 0.6, "chains": 1.9, "fish": 1.4, "flatbread": 0.7, "knot": 0.7, "bell_pepper": 0.85}


def _late_to_scale(room):
    """Has the room stand and hang its things to scale, as LATE_SMALL and LATE_RESIZED say, by the name that each is
    drawn by in the end. What the cellar holds up on nails of its own keeps its size."""
    largest, drawn = LATE_SMALL

    def placing(place):
        def put(name, x, y, size, *rest, **named):
            if named.get("by", "nail") is not None:
                if SIZES.get(name, largest + 1) <= largest:
                    size = min(size, drawn * life_scale(name, SIZES[name]))  # The glyph's side, for what it paints.
                size *= LATE_RESIZED.get(name, 1)
            return place(name, x, y, size, *rest, **named)
        return put

    room.stand, room.hang = placing(room.stand), placing(room.hang)


def cellar_late():
    """The cellar with its lanterns turned down, its stores as they were but for the tools put away."""
    return cellar(ambient=(0.3, 0.28, 0.32), swaps=LATE_SWAPS, late=True)


def stage():
    """The magician's private theatre, empty in the middle for the tricks."""
    room = Room(4)
    room.rect(0, 0, 1024, 540, mottled(darker(PLUM, 0.2), 0.15))
    for x in range(0, 1024, 46):
        room.rect(x, 0, 46, 540, linear(x, 0, x + 46, 0, "#00000060", "#ffffff0c", "#00000060"))
    for _ in range(46):
        size = room.random.uniform(3, 8)
        room.star(room.random.uniform(0, 1024), room.random.uniform(40, 500), size, size * 0.4, 5, fade(GOLD, 0.3))
    room.floorboards(540)
    f.curtain(room, 0, 0, 190, 620)
    f.curtain(room, 1024, 0, 190, 620, -1)
    with room.piece() as valance:
        for x in range(64, 1024, 128):
            valance.ellipse(x, 0, 76, 52, radial(x, -16, 76, darker(WINE), WINE, darker(WINE), WINE), BRASS, 4)
    room.light(512, 380, 420, CREAM, 0.3)
    return room.lit(), room


def table():
    """A card table from above, for the puzzles."""
    room = Room(5)
    room.rect(0, 0, 1024, 768, wood(mix(WALNUT, OAK, 0.5)))
    room.rect(30, 30, 964, 708, mottled(mix(MOSS, TEAL, 0.5), 0.1, 14))
    room.rect(54, 54, 916, 660, None, fade(GOLD, 0.3), 2, 14)
    room.paste(frame(984, 728), 20, 20)
    room.light(512, 340, 520, strength=0.25)
    return room.lit((0.8, 0.8, 0.8)), room


def _wing(room, x, y, width, roof, storeys):
    """A gabled part of the house, from its eaves at `y` down to the ground."""
    room.masonry(x, y, width, 640 - y, mix(STONE, PLUM, 0.3), 14)
    room.rect(x, y, width, 640 - y, linear(x, 0, x + width, 0, "#00000080", CLEAR))
    with room.piece(5, (-2, 6)) as slates:
        gable = [(x - 16, y + 4), (x + width / 2, y - roof), (x + width + 16, y + 4)]
        slates.polygon(gable, linear(x, 0, x + width, 0, "#191626", "#45405e"), "#0c0a14", 3)
        for row in range(10, roof, 10):
            inset = (width / 2 + 16) * row / roof - 14
            slates.line(x + inset, y - row, x + width - inset, y - row, "#00000050")
    for top in range(y + 28, y + 28 + 96 * storeys, 96):
        columns = max(1, width // 70)
        for column in range(columns):
            left, lit = x + width * (column + 0.5) / columns - 15, room.random.random() < 0.7
            room.rect(left, top, 30, 54, radial(left + 15, top + 34, 40, CREAM, FLAME) if lit else "#1c2444",
                      "#1a0f0a", 4, 9)
            room.path(f"M{left + 15} {top} L{left + 15} {top + 54} M{left} {top + 22} L{left + 30} {top + 22}", None,
                      "#1a0f0a", 2)
            if lit:
                room.light(left + 15, top + 28, 60, strength=0.45)


def house():
    """The house by night, with the left of the picture free for a title and a menu."""
    room = Room(6)
    f.night_sky(room, room.random, 0, 0, 1024, 660)
    f.moon(room, 880, 130, 58)
    with room.layer(blur=12) as clouds:
        for _ in range(26):
            clouds.ellipse(room.random.uniform(0, 1024), room.random.uniform(120, 460), room.random.uniform(60, 170),
                           room.random.uniform(6, 16), "#9aa3cc30")
    f.firs(room, room.random, 0, 1040, 630, 130, "#252c4d")
    f.firs(room, room.random, -10, 1050, 660, 110, "#141a2e")
    room.masonry(820, 290, 26, 90, darker(STONE), 10)
    _wing(room, 760, 400, 180, 110, 2)
    _wing(room, 480, 290, 96, 150, 3)
    _wing(room, 570, 330, 214, 140, 2)
    room.path("M0 660 C250 610 700 625 1024 640 L1024 768 L0 768 Z", mottled("#1f2e26", 0.35, 16))
    room.path("M652 634 L702 634 C690 690 640 730 660 768 L440 768 C500 710 640 690 652 634 Z",
              mottled(darker(STONE, 0.25), 0.35, 7))
    room.rect(650, 548, 54, 88, wood(WINE, upright=True), "#1a0f0a", 5, 16)
    f.lantern(room, 736, 574, 536)
    f.firs(room, room.random, 990, 1100, 760, 330, "#0b111c")
    for x, y, size in ((770, 150, 38), (812, 196, 26), (950, 214, 22)):
        room.hang("bat", x, y, size, 12, by=None)
    return room.lit((0.9, 0.92, 1.0)), room


def study_sash(study_picture):
    """The rows of the study that the clouds pass behind, clear where the window's view shows.

    The curtains hang over the window, so the view is found by drawing the room with a white and with a black
    one. The band is cut from the finished picture, so that it lies over the room without a seam."""
    top, bottom = STUDY_SASH_ROWS
    rows = (0, top, 1024, bottom)
    white, black = (np.asarray(study(colour)[0].convert("L").crop(rows), np.float32) for colour in ("#ffffff", "#000000"))
    seen = white - black
    clear = np.clip(seen / np.percentile(seen[seen > 8], 95), 0, 1)
    sash = study_picture.convert("RGBA").crop(rows)
    sash.putalpha(Image.fromarray(np.round(255 * (1 - clear)).astype(np.uint8)))
    return sash


# What stands in front of the first search's finds, each drawn in the room's light at its place in the study: a
# layer's picture covers the box given here, and the scene file sets it at the box's corner.
STUDY_COVERS = {
    "hat_books": (100, 30, 72, 40),
    "owl_books": (112, 112, 70, 44),
    "hourglass_frame": (16, 194, 62, 44),
    "teapot_cloth": (126, 296, 62, 46),
    "parrot_curtain": (256, 240, 60, 90),
    "violin_shawl": (672, 508, 124, 110),
    "bear_books": (896, 86, 70, 40),
    "feather_ink": (256, 418, 80, 46),
    "key_rug": (486, 522, 100, 34),
    "boot_basket": (368, 534, 66, 66),
    "yarn_basket": (912, 546, 90, 84),
    "horn_books": (232, 560, 76, 50),
}


def _hat_books(canvas):
    f.book_pile(canvas, 134, 64, 2, 48)


def _horn_books(canvas):
    f.book_pile(canvas, 270, 606, 3, 56)


def _owl_books(canvas):
    f.book_pile(canvas, 148, 153, 3, 40)


def _hourglass_frame(canvas):
    """A small picture in a gilt frame, leant against the books."""
    with canvas.placed(40, 234, degrees=4):
        box(canvas, -17, -28, 34, 28, linear(-17, -28, 17, 0, GOLD, BRASS, darker(BRASS, 0.5)), 2)
        canvas.rect(-12, -23, 24, 18, linear(0, -23, 0, -5, "#3b5a78", "#6a6f5a", darker(MOSS, 0.4)))
        canvas.path("M-12 -11 C-6 -15 0 -8 12 -13 L12 -5 L-12 -5 Z", darker(MOSS, 0.2))


def _teapot_cloth(canvas):
    """A striped tea towel hung over the edge of the shelf."""
    cloth = "M138 300 C150 299 168 302 182 306 L184 338 C170 342 152 340 136 337 Z"
    canvas.path(cloth, mottled(darker(PARCHMENT, 0.3), 0.15, 6), "#140800a0", 1)
    for stripe in (313, 328):
        canvas.path(f"M137 {stripe} C152 {stripe - 2} 168 {stripe - 1} 183 {stripe + 1}", None, fade(WINE, 0.8), 3)
    for x in range(139, 183, 4):
        canvas.line(x, 338 + (x % 3), x, 342 + (x % 3), darker(CREAM, 0.3), 1)


def _violin_shawl(canvas):
    """A fringed shawl thrown over the armchair's arm, hanging to the floor."""
    shawl = ("M700 524 C716 514 742 520 762 534 L788 550 C780 564 762 570 742 574 L734 606 L700 602"
             "C700 580 698 550 700 524 Z")
    canvas.path(shawl, mottled(PLUM, 0.25, 7), "#140800a0", 1.2)
    for x in (708, 720):
        canvas.path(f"M{x} 522 C{x} 550 {x - 1} 576 {x - 2} 600", None, fade(GOLD, 0.35), 2)
    for x in range(701, 734, 3):
        canvas.line(x, 602 + (x % 4) / 2, x - 1, 610, fade(GOLD, 0.7), 1)


def _bear_books(canvas):
    f.book_pile(canvas, 928, 120, 2, 42)


def _feather_ink(canvas):
    """An ink pot with a bundle of letters beside it."""
    with canvas.placed(20, 0):
        canvas.path("M252 452 C250 440 254 434 262 432 L262 428 L274 428 L274 432 C282 434 286 440 284 452 Z",
                    linear(252, 0, 286, 0, "#0c1020", "#34405a", "#0c1020"), "#000000", 1)
        canvas.rect(260, 424, 16, 5, BRASS, darker(BRASS), 1, 1)
        for index, (x, y) in enumerate(((262, 455), (268, 450))):
            with canvas.placed(x, y, degrees=-6 + 8 * index):
                canvas.rect(0, -9, 26, 9, darker(PARCHMENT, 0.35 + 0.05 * index), "#140800a0")
        canvas.line(282, 451, 286, 442, WINE, 2)


def _cut(picture, mask, box):
    """The part of the finished room in the box, where the mask is opaque."""
    x, y, width, height = box
    part = picture.convert("RGBA").crop((x, y, x + width, y + height))
    part.putalpha(mask.crop((x, y, x + width, y + height)))
    return part


def _thing_mask(room, name, near=None):
    """Where the room's thing of this name, the one nearest to the column `near` if there are several, shows in its
    own colours and not its shadow."""
    mask = Image.new("L", (room.width, room.height))
    _, picture, x, y = min((item for item in room.things if item[0] == name),
                           key=lambda item: abs(item[2] + item[1].width / 2 - (near or 0)))
    own = np.asarray(picture)
    solid = ((own[..., 3] >= 230) | (own[..., :3].max(2) > 60) & (own[..., 3] >= 128)).astype(np.uint8) * 255
    mask.paste(Image.fromarray(solid), (x, y))
    return mask


def _curtain_mask():
    alone = Room(1, ground=None)
    f.curtain(alone, 262, 56, 70, 340)
    return alone.picture().getchannel("A").point(lambda alpha: 255 if alpha > 230 else 0)


def _rug_mask():
    rows, columns = np.mgrid[:768, :1024].astype(np.float32)
    inside = ((columns - 520) / 372) ** 2 + ((rows - 625) / 94) ** 2 <= 1
    return Image.fromarray(inside.astype(np.uint8) * 255)


def study_covers(picture, room, ambient=(0.74, 0.7, 0.72)):
    """The pictures of STUDY_COVERS: things of the study drawn in its light, or parts of the room itself cut from its
    finished picture, such as the fold of a curtain or the front of a basket."""
    white = Room(1, ground="#ffffff")
    white.lights = room.lights
    light = np.asarray(white.lit(ambient).convert("RGB"), np.float32) / 255
    drawn = {"hat_books": _hat_books, "owl_books": _owl_books, "hourglass_frame": _hourglass_frame,
             "teapot_cloth": _teapot_cloth, "violin_shawl": _violin_shawl, "bear_books": _bear_books,
             "horn_books": _horn_books, "feather_ink": _feather_ink}
    cut = {"parrot_curtain": _curtain_mask(), "key_rug": _rug_mask(), "boot_basket": _thing_mask(room, "wastebasket"),
           "yarn_basket": _thing_mask(room, "basket")}
    covers = {}
    for index, (name, box) in enumerate(STUDY_COVERS.items()):
        if name in cut:
            covers[name] = _cut(picture, cut[name], box)
            continue
        canvas = Room(20 + index, ground=None)
        with canvas.piece(3, (2, 3)) as piece:
            piece.random = canvas.random
            drawn[name](piece)
        pixels = np.asarray(canvas.picture(), np.float32)
        pixels[..., :3] *= light
        x, y, width, height = box
        covers[name] = Image.fromarray(pixels.clip(0, 255).astype(np.uint8)).crop((x, y, x + width, y + height))
    return covers


def make(out):
    for draw in (study, study_late, attic, attic_late, cellar, cellar_late, stage, table, house):
        save_room(*draw(), out / "rooms" / f"{draw.__name__}.jpg")
    with Image.open(out / "rooms" / "study.jpg") as study_picture:
        save(study_sash(study_picture), out / "scenes" / "study_sash")
        for name, cover in study_covers(study_picture, study()[1]).items():
            save(cover, out / "scenes" / f"study_{name}")
            # Its hit mask: the cover's shadow over a find lets a click through to the find.
            save(body_of(cover), out / "scenes" / f"study_{name}_body")
