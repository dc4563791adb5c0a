"""The small rooms of the house where things are kept: the box room, the library, the larder...

Each has its own walls, furniture and light, and is crammed with what it stores, on shelves and in heaps."""

import collections
import contextlib
import random

import numpy as np

from art import furniture as f
from art.glyphs import SIZES, THING, kept, life_scale
from art.palette import CLEAR, CREAM, MANA, MOSS, NIGHT, OAK, PINE, PLUM, RUST, STONE, TEAL, WALNUT, WINE, darker, mix
from art.paint import linear, wood
from art.room import Room, box, knob, save_room
from art.things import thing


def _stocked(room, left, right, y, stock, books=0.18, bottles=0.12, size=54):
    """Fills a shelf at the height `y` from `left` to `right` with books, bottles and the room's stock."""
    f.shelf(room, left - 24, y, right - left + 48)
    x = left
    while x < right - 30:
        width = room.random.randint(90, 200)
        kind = room.random.random()
        end = min(x + width, right)
        if kind < books:
            f.books(room, x, min(x + width * 0.6, right), y, size + 8)
        elif kind < books + bottles:
            f.bottles(room, x, min(x + width * 0.5, right), y, size - 2)
        else:
            start = room.random.randrange(len(stock))
            f.clutter(room, x, end, y, stock[start:] + stock[:start], size)
        x += width + room.random.randint(0, 12)


@contextlib.contextmanager
def _aside(room, seed):
    """What is put out within draws on a chance of its own, so that the room's other things stay where they were."""
    kept, room.random = room.random, random.Random(seed)
    try:
        yield
    finally:
        room.random = kept


def _heaps(room, stock, places):
    for x, base, size in places:
        shuffled = list(stock)
        room.random.shuffle(shuffled)
        f.heap(room, x + room.random.uniform(-12, 12), base, shuffled, size)


def _eaves(room, colour):
    """The slopes of the roof, coming down to the floor on either side."""
    for side, edge in ((1, 0), (-1, 1024)):
        room.polygon([(edge, 0), (edge + side * 250, 0), (edge, 330)], wood(darker(colour, 0.35)))
        f.beam(room, edge - side * 10, 344, edge + side * 270, -14, 30)


# Things that carry writing or figures, which would read backwards if they were turned over.
WRITTEN = {"calendar", "spiral_calendar_pad", "tear__off_calendar", "newspaper", "rolled__up_newspaper", "clipboard",
           "card_index", "receipt", "identification_card", "page_facing_up", "videocassette", "film_frames",
           "playing_card_black_joker", "flower_playing_cards", "ledger", "memo", "placard", "label", "abacus",
           "musical_score", "bookmark_tabs", "card_file_box", "canned_food", "fire_extinguisher", "alarm_clock",
           "mantelpiece_clock", "watch", "stopwatch", "timer_clock", "globe_with_meridians", "world_map", "money_bag"}
# How large a thing is beside the others: a coin is smaller than a teapot, and a coat larger.
SCALES = {"coin": 0.55, "pushpin": 0.55, "round_pushpin": 0.55, "paperclip": 0.6, "linked_paperclips": 0.65,
          "safety_pin": 0.6, "sewing_needle": 0.7, "nut_and_bolt": 0.65, "gem_stone": 0.6, "ring": 0.55,
          "battery": 0.7, "electric_plug": 0.75, "spool_of_thread": 0.7, "key": 0.7, "old_key": 0.7, "pencil": 0.85,
          "lock": 0.75, "hook": 0.75, "magnet": 0.65, "bar_of_soap": 0.7, "sponge": 0.75, "teacup_without_handle": 0.7,
          "hot_beverage": 0.75, "watch": 0.65, "nazar_amulet": 0.6, "hamsa": 0.7, "prayer_beads": 0.75,
          "diya_lamp": 0.8, "test_tube": 0.85, "jar": 0.85, "memo": 0.85, "envelope": 0.85, "label": 0.7,
          "bookmark": 0.8, "socks": 0.85, "gloves": 0.85, "necktie": 0.95, "ribbon": 0.85, "rosette": 0.8,
          "luggage": 1.3, "coat": 1.6, "dress": 1.6, "kimono": 1.3, "lab_coat": 1.3, "chair": 1.35,
          "jeans": 1.25, "womans_clothes": 1.25, "t__shirt": 1.2, "one__piece_swimsuit": 1.15, "shorts": 1.1,
          "shopping_bags": 1.15, "basket": 1.15, "package": 1.15, "toolbox": 1.15, "ladder": 1.35, "broom": 1.35,
          "oil_drum": 1.2, "bucket": 1.05, "amphora": 1.15, "potted_plant": 1.1, "guitar": 1.35, "umbrella": 1.2,
          "closed_umbrella": 1.25, "sari": 1.25, "frame_with_picture": 1.15, "wastebasket": 1.1,
          "briefcase": 1.15, "school_satchel": 1.2, "carpentry_saw": 1.15, "axe": 1.15, "probing_cane": 1.3,
          "fire_extinguisher": 1.1, "microscope": 1.1, "globe_with_meridians": 1.05, "crystal_ball": 0.9,
          "wood": 1.1, "brick": 0.85, "rock": 0.8,
          # Drawn aslant across their glyphs, these paint longer than their boxes are wide.
          "pill": 0.45, "drop_of_blood": 0.55, "nail_polish": 0.6, "lipstick": 0.7, "adhesive_bandage": 0.65,
          "syringe": 0.75, "lower_left_crayon": 0.7}


class _Stock:
    """What a room keeps, handed out so that no picture shows more than a few times, however it is turned. A stock
    `to_life` draws each thing at its size in life, keeps none too large in life to put among the rest, and counts a
    thing as often as it shows, whichever picture shows it."""

    def __init__(self, room, names, most=3, once=(), to_life=False, seconds=None):
        self.room, self.to_life = room, to_life
        self.left = {name: 1 if name in once else most for name in (kept(names) if to_life else names)}
        # What shows where a thing is handed out again, one after the other: other things of its size that hang or
        # stand as it does, so that no two read as a pair, while every draw stays where it was.
        self.seconds, self.handed = seconds or {}, collections.Counter()

    def __call__(self, among=None):
        ready = [name for name, left in self.left.items() if left and (among is None or name in among)] or \
            [name for name, left in self.left.items() if left]
        most = max(self.left[name] for name in ready)
        name = self.room.random.choice([name for name in ready if self.left[name] == most])
        for other in (self.left if self.to_life else (name,)):
            if THING.get(other, other) == THING.get(name, name):
                self.left[other] = max(self.left[other] - 1, 0)
        self.handed[name] += 1
        again = self.seconds.get(name, ())
        return again[self.handed[name] - 2] if 2 <= self.handed[name] <= len(again) + 1 else name

    def scale(self, name):
        """How many times the size named for a place a thing of this stock is drawn there."""
        return life_scale(name) if self.to_life else SCALES.get(name, 1)

    def of(self, among):
        """This stock, handing out only what is among `among`."""
        return _Among(self, among)


class _Among:
    def __init__(self, stock, among):
        self.stock, self.among = stock, among

    def __call__(self, among=None):
        return self.stock(among or self.among)

    def scale(self, name):
        return self.stock.scale(name)


def _scale(stock, name):
    """How many times the size named for a place a thing that `stock` gave is drawn there."""
    return stock.scale(name) if hasattr(stock, "scale") else SCALES.get(name, 1)


def _put(room, name, x, base, size, tilt, scale=None):
    """Stands a thing at its own scale, turned a little, turned over only when it carries no writing."""
    flipped = room.random.random() < 0.5 and name not in WRITTEN
    scale = SCALES.get(name, 1) if scale is None else scale
    room.stand(name, x, base, size * scale, room.random.uniform(-tilt, tilt) % 360, flipped)


def _row(room, left, right, base, stock, size=44, tilt=14):
    """Things crowded along a surface from the back to the front, each partly behind the next."""
    x = left
    while x <= right:
        height = size * room.random.uniform(0.8, 1.05)
        name = stock()
        _put(room, name, x + height / 2, base + room.random.uniform(-3, 3), height, tilt, _scale(stock, name))
        x += height * room.random.uniform(0.5, 0.7)


def _pile(room, x, base, stock, size=40, rows=(5, 4, 2)):
    """A heap of things on the floor, the upper ones lying on the lower."""
    room.resting_place(x - size * rows[0] * 0.33, x + size * rows[0] * 0.33, base - size * 0.4, size * 0.3)
    for row, count in enumerate(rows):
        for place in range(count):
            offset = (place - (count - 1) / 2) * size * 0.62 + room.random.uniform(-5, 5)
            name = stock()
            _put(room, name, x + offset, base - row * size * 0.42, size * room.random.uniform(0.85, 1.05), 25,
                 _scale(stock, name))


def _litter(room, places, count=3):
    """Piles of old books and loose papers lying about the floor."""
    for x, base in places:
        top = f.book_pile(room, x, base, room.random.randint(2, count), room.random.randint(50, 66))
        room.resting_place(x - 26, x + 26, top)
        f.papers(room, x + room.random.uniform(-60, 60), base + room.random.uniform(-8, 4), 2)


def _pegs(room, left, right, y, stock, size=46, rows=1, gap=60):
    """Things hung on pegs along a wall."""
    for row in range(rows):
        x = left + (row % 2) * gap / 2
        while x <= right:
            top = y + row * size * 1.25 + room.random.uniform(-4, 4)
            name = stock()
            tall = size * _scale(stock, name) * room.random.uniform(0.85, 1.05)
            flipped = room.random.random() < 0.5 and name not in WRITTEN
            room.hang(name, x, top + tall * 0.42, tall, room.random.uniform(-18, 18) % 360, flipped, by="peg")
            x += gap * room.random.uniform(0.85, 1.1)


def _on_line(room, name, x, height, tall, degrees, flipped, line):
    """Hangs a thing over the line at `height` by the top of its shape, as a shirt hangs by its shoulders."""
    opaque = np.asarray(thing(name, tall, degrees, flipped))[..., 3] >= 128
    top = int(np.nonzero(opaque.any(axis=1))[0][0])
    room.hang(name, x, height - 1 - top + opaque.shape[0] / 2, tall, degrees, flipped, by=line)


def _lines(room, left, right, y, stock, size=46, rows=1, gap=60, ends=None):
    """Things hung by their tops over lines strung across a wall, one a row, each line from `ends`, what it is tied
    to, or else a little past the things."""
    for row in range(rows):
        height = y + row * size * 1.25
        tied = ends or (left - 24, right + 24)
        line = room.rail(tied[0], tied[1], height, "#5a4a38", 2)
        x = left + (row % 2) * gap / 2
        while x <= right:
            sag = room.random.uniform(-4, 4) / 4
            name = stock()
            tall = size * _scale(stock, name) * room.random.uniform(0.85, 1.05)
            flipped = room.random.random() < 0.5 and name not in WRITTEN
            degrees = room.random.uniform(-18, 18) / 3
            _on_line(room, name, x, height + sag, tall, degrees % 360, flipped, line)
            x += gap * room.random.uniform(0.85, 1.1)


def _peg_rail(room, left, right, y, rows=1, size=46, colour=WALNUT):
    """The wooden rails that a row of pegs is driven into, screwed to the wall behind what hangs from them, so that
    the things on the pegs hang from something that shows."""
    for row in range(rows):
        top = y + row * size * 1.25
        with room.piece(3, (1, 3)) as board:
            box(board, left - 16, top - 10, right - left + 32, 13, wood(colour), 2)


HOUSEHOLD = ("wilted_flower", "herb", "spiral_shell", "cookie", "doughnut", "candy", "lollipop", "chocolate_bar",
             "baby_bottle", "cup_with_straw", "mate_drink", "salt_shaker", "fortune_cookie", "bowl_with_spoon", "spoon",
             "fork_and_knife", "chopsticks", "sake_bottle_and_cup", "pill", "syringe", "adhesive_bandage",
             "stethoscope", "ballot_box_with_ballot", "tanabata_tree", "pine_decoration", "wind_chime", "chestnut",
             "peanuts", "maple_leaf", "fallen_leaf", "cactus", "tulip", "sunflower", "hibiscus", "blossom")

# What the box room leaves out, so that no spoon is taken for a metal thing of the anchor's pair nor a chime for one
# that rings.
IRON_OR_RINGING = ("wind_chime", "fork_and_knife", "spoon", "chopsticks", "syringe")
# A luggage label, small and brown with its eyelet and string, is taken there for a violin, one that makes music: the
# box room has a bar of soap in its place.


BOX_ROOM = ("package", "luggage", "basket", "shopping_bags", "handbag", "pouch", "purse", "briefcase",
            "school_satchel", "ledger", "rolled__up_newspaper", "newspaper", "potted_plant", "spool_of_thread",
            "teacup_without_handle", "card_file_box", "file_folder", "open_file_folder", "card_index_dividers", "memo",
            "candle", "amphora", "dress", "kimono", "womans_clothes", "t__shirt", "jeans", "necktie", "scarf", "coat",
            "socks", "gloves", "athletic_shoe", "mans_shoe", "high__heeled_shoe", "womans_sandal", "ballet_shoes",
            "thong_sandal", "lab_coat", "one__piece_swimsuit", "shorts", "sari", "flat_shoe", "frame_with_picture",
            "umbrella", "chair", "scroll", "clipboard", "spiral_calendar_pad", "calendar", "ribbon", "rosette",
            "film_frames", "videocassette", "bouquet", "wrapped_present", "placard", "books", "notebook",
            "closed_book", "envelope", "lipstick", "prayer_beads", "military_medal", "sports_medal",
            "reminder_ribbon", "admission_tickets", "bar_of_soap", "roll_of_paper", "lotion_bottle", "toothbrush", "mirror",
            "couch_and_lamp", "jar", "tumbler_glass", "hot_beverage", "bathtub", "nail_polish")
CLOTHES = ("dress", "kimono", "womans_clothes", "t__shirt", "jeans", "necktie", "scarf", "coat", "socks", "gloves",
           "lab_coat", "one__piece_swimsuit", "shorts", "sari", "handbag", "pouch", "purse", "umbrella", "ribbon",
           "reminder_ribbon", "frame_with_picture", "mirror", "school_satchel", "shopping_bags")


# What the box room shows in place of a fourth newspaper, folder or coat: papers of like size, and what else hangs by
# a crook or a loop.
BOX_SPARES = {"newspaper": ("page_facing_up", "bookmark_tabs", "label", "ticket"),
              "folder": ("card_index", "page_with_curl", "bookmark_tabs"),
              "coat": ("izakaya_lantern", "wind_chime", "violin")}


# The small things put away with the clothes and papers, that fill the box room's shelves and heaps between the bags.
BOX_MORE = ("spiral_note_pad", "ticket", "label", "watch", "safety_pin", "bookmark", "bookmark_tabs",
            "page_facing_up", "page_with_curl", "incoming_envelope", "eyeglasses", "nazar_amulet", "hamsa", "gem_stone",
            "ring", "hourglass", "crystal_ball", "teapot", "diya_lamp", "sponge", "razor", "hiking_boot", "yo__yo",
            "teddy_bear", "ball_of_yarn", "womans_boots", "carousel_horse", "sailboat", "wine_glass", "beer_mug")
# What the box room's scene puts in front of its finds.
BOX_COVERS = ("school_satchel", "basket", "wrapped_present", "maple_leaf", "package", "briefcase", "closed_book", "purse",
              "frame_with_picture", "memo", "handbag", "bucket", "ball_of_yarn", "card_file_box")


# What the box room shows where it hands a clothes-line thing or a toy out again: its clothes, bags and toys each show
# once, so that only what the pairs level asks for comes in twos.
BOX_SECONDS = {"shorts": ("briefs", "bikini"), "scarf": ("goggles", "headphone"),
               "reminder_ribbon": ("electric_plug", "electric_torch"), "ribbon": ("feather", "compass"),
               "pouch": ("ice_skate", "roller_skate"), "shopping_bags": ("izakaya_lantern", "plunger"),
               "carousel_horse": ("japanese_dolls",)}


def box_room():
    """Under the eaves, where the house keeps its luggage and its old clothes, lit by the moon and one lantern."""
    room = Room(11)
    f.thinned(room, BOX_SPARES)
    # Each thing at its size in life: the long clothes stay folded away, and what hangs on the lines is small.
    stock = _Stock(room, BOX_ROOM + BOX_MORE + tuple(name for name in HOUSEHOLD if name not in IRON_OR_RINGING),
                   once=("calendar", "spiral_calendar_pad", "bathtub", "couch_and_lamp") + BOX_COVERS, to_life=True,
                   seconds=BOX_SECONDS)
    room.boarded_wall(470, PINE)
    room.floorboards(470, PINE)
    room.rug(512, 575, 300, 56, WINE)
    f.window(room, 447, 70, 130, 170)
    _eaves(room, PINE)
    for y in (300, 390):
        f.shelf(room, 266, y, 178)
        _row(room, 296, 420, y, stock, 44)
        _row(room, 312, 410, y + 2, stock, 36)  # And the small things put in front.
        f.shelf(room, 580, y, 178)
        _row(room, 598, 734, y, stock, 44)
        _row(room, 614, 720, y + 2, stock, 36)
    f.shelf(room, 380, 252, 264)
    _row(room, 392, 500, 252, stock, 38)
    _row(room, 530, 624, 252, stock, 38)
    # Washing lines from the rafters to the window's frame.
    _lines(room, 260, 420, 120, stock.of(CLOTHES), 56, 2, 56, (214, 447))
    _lines(room, 610, 770, 120, stock.of(CLOTHES), 56, 2, 56, (577, 810))
    for side, edge in ((1, 0), (-1, 1024)):
        f.shelf(room, edge + side * 165 - 75, 300, 164)
        _row(room, edge + side * 165 - 64, edge + side * 165 + 64, 300, stock, 40)
        for along in (0.3, 0.5, 0.7, 0.9):  # Pegs driven into the slope of the roof.
            x, y = edge + side * 250 * (1 - along) + side * 16, 330 * along + 10
            name = stock(CLOTHES)
            room.hang(name, x, y + 24, 48 * stock.scale(name), room.random.uniform(-12, 12) % 360, by="peg")
    f.trunk(room, 40, 400, 210, 120, RUST)
    f.trunk(room, 800, 420, 190, 110, MOSS)
    _row(room, 50, 240, 404, stock, 44)
    _row(room, 56, 236, 406, stock, 36)
    _row(room, 810, 980, 424, stock, 44)
    _row(room, 816, 976, 426, stock, 36)
    with _aside(room, 111):  # Old ledgers on the green trunk, with what was put down on them.
        top = f.book_pile(room, 864, 424, 2, 86)
    room.resting_place(826, 902, top)
    f.crate(room, 430, 440, 176, 120)
    _row(room, 440, 584, 444, stock, 42)
    for x, base in ((120, 600), (330, 636), (690, 630), (900, 616), (520, 648), (260, 540), (640, 540), (790, 536),
                    (60, 530), (960, 540), (420, 590)):
        _pile(room, x, base, stock, 40, (4, 3, 1))
    f.crate(room, 150, 520, 90, 70)
    _row(room, 154, 236, 524, stock, 36)
    for x, base in ((160, 650), (560, 660), (860, 660)):
        _pile(room, x, base, stock, 46, (5, 4, 2))
    _litter(room, ((200, 636), (460, 632), (600, 604), (780, 612), (980, 640), (40, 640), (340, 560)))
    for x in (418, 606):  # On nails either side of the window's head.
        name = stock(("scarf", "necktie", "gloves", "socks", "ribbon", "mirror"))
        room.hang(name, x, 34 + 24 * stock.scale(name), 48 * stock.scale(name), 6 if x < 512 else 354, by="peg")
    # A line high on each slope, under the ridge, from the wall to the rafter, and what is put on the window's sill,
    # hung in it and beside the lantern.
    hung = tuple(name for name in CLOTHES if name not in ("handbag", "frame_with_picture", "umbrella", "scarf"))
    for side, edge in ((1, 0), (-1, 1024)):
        line = room.rail(min(edge, edge + side * 214), max(edge, edge + side * 214), 56, "#5a4a38", 2)
        for x in (34, 76, 118, 160):
            name = stock(hung)
            tall = 46 * stock.scale(name)
            _on_line(room, name, edge + side * x, 56, tall, room.random.uniform(-12, 12) / 3 % 360, False, line)
    room.hang(stock(("rosette", "ribbon", "reminder_ribbon", "military_medal", "sports_medal", "prayer_beads")), 512,
              92, 36, by="nail")
    for x in (466, 520, 570):
        name = stock(("candle", "jar", "teacup_without_handle", "hot_beverage", "potted_plant", "cactus", "tulip",
                      "spool_of_thread", "lotion_bottle", "bar_of_soap", "tumbler_glass", "bouquet"))
        _put(room, name, x, 240, 34, 10, stock.scale(name))
    for x, y in ((470, 318), (556, 326)):
        name = stock(hung)
        room.hang(name, x, y, 44 * stock.scale(name), room.random.uniform(-10, 10) % 360, by="peg")
    f.lantern(room, 512, 360, 250)
    room.cobweb(250, 0, 70)
    room.cobweb(774, 0, 70, -1)
    return room.lit((0.62, 0.64, 0.74)), room


LUMBER = ("luggage", "shopping_bags", "coat", "dress", "books", "amphora", "potted_plant", "bouquet", "ledger",
          "purse", "teacup_without_handle", "ribbon", "wrapped_present", "spool_of_thread", "placard",
          "card_file_box", "rosette", "hot_beverage", "lotion_bottle", "broom", "sponge", "bucket", "billed_cap",
          "package", "basket", "handbag", "pouch", "school_satchel", "briefcase", "newspaper", "frame_with_picture",
          "chair", "womans_hat", "mirror", "diya_lamp", "izakaya_lantern", "funeral_urn", "jar",
          "bottle_with_popping_cork", "tumbler_glass", "beer_mug", "crystal_ball", "globe_with_meridians", "abacus",
          "film_projector", "videocassette", "fax_machine", "printer", "keyboard", "joystick", "graduation_cap",
          "military_medal", "jigsaw_puzzle_piece", "ballet_shoes", "scroll", "notebook",
          "notebook_with_decorative_cover", "roll_of_paper", "wood", "candle", "toolbox", "ladder", "wastebasket",
          "socks", "gloves", "scarf", "mans_shoe", "womans_sandal", "athletic_shoe", "jeans", "t__shirt", "kimono",
          "lab_coat", "necktie", "envelope")


# The lumber room's things that a player counts as one however they are drawn, and what stands in for a third: an urn
# is an urn, a Greek one or a plain one.
# The small things put down before the rest on the lumber room's case and shelves, where its stock has run out.
LUMBER_MORE = ("old_key", "thermometer", "label", "ticket", "timer_clock", "alarm_clock", "watch", "lower_left_crayon",
               "lower_left_ballpoint_pen", "bookmark_tabs", "left__pointing_magnifying_glass", "closed_lock_with_key",
               "lipstick", "nail_polish", "tangerine", "wine_glass", "electric_light_bulb", "battery",
               "straight_ruler", "bookmark", "page_facing_up", "glass_of_milk", "sports_medal")
LUMBER_SPARES = {("amphora", "funeral_urn"): ("hourglass", "alembic", "moyai")}


# What has been put up on top of the lumber room's case, each thing once: nothing there rings, ticks or plays.
ON_THE_CASE = ("sailboat", "carousel_horse", "nesting_dolls", "japanese_dolls", "hourglass", "ball_of_yarn", "moyai",
               "teapot", "telescope", "scales", "rock", "lower_left_paintbrush")


# What the lumber room hangs on its pegs: what has a loop, a strap or a collar to hang by, and is large enough to
# tell from across the room.
HUNG_LUMBER = ("scarf", "necktie", "socks", "gloves", "purse", "handbag", "school_satchel", "shopping_bags", "womans_hat",
               "mirror", "frame_with_picture", "billed_cap", "graduation_cap", "izakaya_lantern", "wind_chime",
               "pine_decoration", "stethoscope", "ballet_shoes")
# What the scene itself lays over the lumber room, as finds' covers: the room keeps one more of each at most.
LUMBER_LAYERED = ("green_book", "shopping_bags", "potted_plant", "purse", "school_satchel", "scarf", "package", "notebook",
                  "books", "handbag", "basket", "teapot")


def lumber_room():
    """The attic's far end, full of what nobody would throw away: a case of odds and ends, an old chair, boxes."""
    room = Room(12)
    kept = _Stock(room, LUMBER + HOUSEHOLD, once=LUMBER_LAYERED, to_life=True)
    handed = collections.Counter()
    spares = {group: iter(names) for group, names in LUMBER_SPARES.items()}

    def stock(among=None):  # Two of one big, plain thing are enough: a third is something else of its place and size.
        name = kept(among)
        group = next((group for group in LUMBER_SPARES if name in group), None)
        if group is None:
            return name
        handed[group] += 1
        return name if handed[group] <= 2 else next(spares[group])

    stock.scale = kept.scale  # Each thing is drawn at its size in life.

    def of(among):
        def give(more=None):
            return stock(more or among)
        give.scale = kept.scale
        return give

    room.wallpaper(mix(MOSS, OAK, 0.4), 520)
    room.floorboards(520, WALNUT)
    room.rug(560, 650, 300, 70, PLUM)
    f.bookcase(room, 24, 70, 270, 470, (170, 270, 370))
    # The mouse and the desk bell are drawn larger than in life, so that they show: beside them stands nothing twice
    # as long in life and yet drawn shorter, only things as small as they are or large enough to stand over them.
    by_small = of(tuple(name for name in LUMBER + HOUSEHOLD if not 15 < SIZES.get(name, 25) < 40))
    for base in (170, 270, 370):
        f.books(room, 40, 80, base, 60)
        _row(room, 80, 250, base, by_small if base == 370 else stock, 46)
    with _aside(room, 121):  # Up on the case, the old toys and ornaments that nobody plays with or dusts any more.
        _row(room, 30, 236, 62, _Stock(room, ON_THE_CASE, 1, to_life=True), 42)
    f.painting(room, 330, 110, 120, 100, "rose", MOSS)
    f.shelf(room, 300, 250, 200)
    _row(room, 312, 480, 250, stock, 40)
    f.armchair(room, 316, 330, WINE)
    _pile(room, 400, 470, stock, 38, (4, 2))
    for y in (190, 300, 410):
        f.shelf(room, 576, y, 442)
        _row(room, 590, 990, y, stock, 46)
    _peg_rail(room, 520, 560, 100, 3, 40)
    # Pegs set close: only what is narrow hangs there, clear of the next peg.
    _pegs(room, 520, 560, 100, of(("scarf", "necktie", "socks", "gloves", "ballet_shoes", "stethoscope", "purse")), 44, 3,
          40)
    _peg_rail(room, 620, 980, 80)
    _pegs(room, 620, 980, 80, of(HUNG_LUMBER), 44, 1, 64)
    f.crate(room, 500, 440, 152, 110)
    _row(room, 508, 612, 444, stock, 40)
    for x, base in ((90, 630), (250, 600), (600, 636), (830, 626), (970, 604), (430, 600), (720, 570),
                    (150, 560), (900, 560)):
        _pile(room, x, base, by_small if x == 600 else stock, 40, (5, 4, 2))
    f.trunk(room, 820, 500, 162, 80, RUST)
    _row(room, 826, 966, 504, stock, 38)
    for x, base in ((200, 660), (480, 660), (760, 664)):
        _pile(room, x, base, stock, 46, (5, 4, 2))
    _litter(room, ((330, 640), (520, 612), (700, 640), (20, 600), (1000, 640), (360, 560), (620, 560)))
    f.lantern(room, 760, 70)
    room.candle(240, 170, 40)
    room.cobweb(1024, 22, 90, -1)
    # Over the painting, a rail of pegs for what else has a loop to hang by.
    _peg_rail(room, 306, 490, 44)
    _pegs(room, 306, 490, 44, of(HUNG_LUMBER), 46, 1, 58)
    # Over the armchair another, and what stands on the floor before the case's cupboard.
    _peg_rail(room, 310, 530, 280)
    _pegs(room, 310, 530, 280, of(HUNG_LUMBER), 44, 1, 62)
    for x, base in ((206, 556), (262, 560)):
        name = stock(("luggage", "basket", "bucket", "package", "wastebasket", "amphora", "school_satchel",
                      "shopping_bags", "broom"))
        _put(room, name, x, base, 40, 6, stock.scale(name))
    # Leant against the case's cupboard, an umbrella and an old crutch that nobody has needed for years.
    room.stand("closed_umbrella", 46, 558, 96, 356)
    room.stand("crutch", 112, 556, 104, 8)
    # And before what stands on the case and the shelves, the small things put down there since, each at its size.
    more = _Stock(room, LUMBER_MORE, to_life=True)
    for base in (170, 270):
        _row(room, 84, 250, base + 1, more, 34)
    _row(room, 316, 480, 251, more, 34)
    for y in (190, 410):
        _row(room, 596, 990, y + 1, more, 36)
    return room.lit((0.6, 0.58, 0.62)), room


TOOLS = ("hammer", "wrench", "nut_and_bolt", "gear", "screwdriver", "toolbox", "chains", "hook", "ladder",
         "headphone", "link_symbol", "lock", "jar", "canned_food", "oil_drum", "bucket", "broom", "package",
         "spool_of_thread", "straight_ruler", "triangular_ruler", "pencil", "candle", "fire_extinguisher", "axe",
         "pick", "hammer_and_pick", "hammer_and_wrench", "ledger", "wood", "rock", "electric_torch", "battery",
         "electric_plug", "electric_light_bulb", "knot", "paperclip", "linked_paperclips", "pushpin", "sponge",
         "roll_of_paper", "bar_of_soap", "plunger", "wheel", "shield", "wastebasket", "basket", "lotion_bottle",
         "safety_pin", "magnet", "test_tube", "coin", "fuel_pump", "mouse_trap", "sewing_needle", "goggles",
         "lab_coat", "military_helmet", "gloves", "bottle_with_popping_cork", "hot_beverage", "teacup_without_handle",
         "rolled__up_newspaper", "clipboard", "memo", "file_folder", "envelope", "mirror", "chair", "potted_plant")
HUNG_TOOLS = ("hammer", "wrench", "headphone", "screwdriver", "chains", "hook", "straight_ruler",
              "triangular_ruler", "axe", "pick", "hammer_and_pick", "hammer_and_wrench", "knot", "magnet",
              "electric_torch", "link_symbol", "shield", "plunger", "broom", "ladder")


# What the tool loft's scene puts in front of its finds, besides buckets.
LOFT_COVERS = ("package", "briefcase", "school_satchel", "clipboard", "bottle_with_popping_cork", "potted_plant",
               "toolbox", "canned_food", "card_file_box", "luggage")
# The small things of a workshop that fill the loft's shelves, bench and heaps between the tools, each at its size.
LOFT_MORE = ("old_key", "key", "thermometer", "black_scissors", "compass", "stopwatch", "spiral_note_pad", "label",
             "ticket", "timer_clock", "alarm_clock", "watch", "lower_left_paintbrush", "lower_left_crayon", "black_nib",
             "lower_left_ballpoint_pen", "card_index", "bookmark_tabs", "page_facing_up", "razor", "control_knobs",
             "beer_mug", "tumbler_glass", "honey_pot", "bell", "bellhop_bell", "notebook", "closed_book", "newspaper",
             "teapot", "eyeglasses", "telephone_receiver", "left__pointing_magnifying_glass", "scales", "hourglass",
             "diya_lamp", "scroll", "closed_lock_with_key", "open_lock", "petri_dish", "alembic", "hocho")
# The long things that lean against the tool loft's crates, each as long as it is in life.
LEANT = ("broom", "pick", "carpentry_saw", "fire_extinguisher", "axe")


def tool_loft():
    """Orlo's workshop under the roof: a long bench under the window, tools on the wall, tins and jars of screws."""
    room = Room(13)
    # Its covers are buckets: it keeps a paper lantern where it would stand a third.
    # Everything is drawn at its size in life; what is too long to keep among the rest leans against the crates.
    # What the scene stands before its finds shows here once.
    kept = _Stock(room, tuple("izakaya_lantern" if name == "bucket" else name for name in TOOLS + HOUSEHOLD + LOFT_MORE),
                  once=LOFT_COVERS, to_life=True)
    handed = []

    def stock(among=None):  # Beside the hammers and picks, one hammer and wrench: a second is a tool pouch.
        name = kept(among)
        handed.append(name)
        return "pouch" if name == "hammer_and_wrench" and handed.count(name) > 1 else name

    stock.scale = kept.scale

    room.boarded_wall(540, WALNUT)
    room.floorboards(540, OAK)
    f.beam(room, 0, 40, 1024, 40, 34)
    f.window(room, 700, 110, 170, 190)
    f.shelf(room, 36, 150, 608)
    _row(room, 50, 610, 150, stock, 46)
    _row(room, 60, 610, 152, stock, 40)  # And the small things put in front.
    with room.piece(3, (2, 3)) as board:
        box(board, 70, 200, 560, 170, wood(mix(PINE, CREAM, 0.3)), 4)
    _pegs(room, 100, 600, 218, _Among(stock, HUNG_TOOLS), 44, 3, 38)
    _pegs(room, 660, 690, 120, stock, 40, 3, 40)
    _pegs(room, 900, 1000, 70, stock, 40, 1, 46)
    f.table(room, 40, 400, 720, 150, 40, 5)
    _row(room, 80, 700, 412, stock, 46)
    _row(room, 90, 700, 414, stock, 40)
    for x in (230, 470):  # Under the bench, heaped up against the wall behind what stands before it.
        _pile(room, x, 552, stock, 44, (4, 3, 2))
    _row(room, 60, 630, 548, stock, 50)  # Under the bench, behind what stands before it.
    _row(room, 60, 740, 576, stock, 50)
    _row(room, 70, 740, 580, stock, 44)
    f.shelf(room, 888, 160, 126)
    _row(room, 896, 990, 160, stock, 40)
    f.shelf(room, 888, 250, 126)
    _row(room, 896, 990, 250, stock, 42)
    f.shelf(room, 700, 340, 130)
    _row(room, 706, 800, 340, stock, 40)
    f.crate(room, 820, 360, 194, 90)
    f.crate(room, 800, 450, 210, 120)
    # The upper crate stands on all of the lower one's top but its left end: only that end is free to stand on.
    room.resting_places.pop()
    room.surface_edges.pop()
    room.resting_place(804, 820, 454)
    _row(room, 826, 970, 364, stock, 44)
    f.barrel(room, 660, 520, 110, 110)
    _row(room, 680, 750, 524, stock, 36)
    for x, base in ((110, 640), (300, 636), (480, 642), (640, 644), (880, 640)):
        _pile(room, x, base, stock, 40, (5, 3, 1))
    for x, base in ((200, 664), (420, 662), (760, 660)):
        _pile(room, x, base, stock, 46, (5, 4, 2))
    _litter(room, ((200, 644), (390, 640), (560, 640), (760, 620), (990, 620)), 2)
    # Tools hung from nails in the beam over the window, and the long things leant against the crates.
    for x, y in ((726, 84), (792, 78), (858, 86)):
        name = stock(tuple(name for name in HUNG_TOOLS if not name.startswith("hammer_and")))
        tall = 40 * stock.scale(name) * room.random.uniform(0.9, 1.05)
        room.hang(name, x, y + tall * 0.3, tall, room.random.uniform(-10, 10) % 360, by="nail")
    leant = room.random.sample(LEANT, 2)
    for (x, base), name in zip(((836, 596), (996, 600)), leant):
        _put(room, name, x, base, 46, 10, life_scale(name))
    for x, base in ((880, 590), (940, 586)):
        name = stock(("package", "toolbox", "basket", "wastebasket", "lotion_bottle", "jar"))
        _put(room, name, x, base, 46, 8, stock.scale(name))
    room.light(785, 200, 260, MANA, 0.45)
    f.lantern(room, 300, 330, 60)
    room.cobweb(0, 58, 80)
    return room.lit((0.7, 0.68, 0.64)), room


LIBRARY = ("books", "ledger", "notebook", "notebook_with_decorative_cover", "newspaper", "feather", "black_chess_pawn",
           "chestnut", "envelope", "gear", "straight_ruler", "triangular_ruler", "sailboat",
           "cupcake", "pushpin", "paperclip", "linked_paperclips", "bookmark", "file_folder",
           "card_index", "clipboard", "scroll", "page_with_curl", "musical_score", "abacus", "crystal_ball",
           "diya_lamp", "jar", "teacup_without_handle", "hot_beverage", "teapot", "microscope", "tangerine",
           "alembic", "bouquet", "rose", "potted_plant", "tulip", "wilted_flower", "mantelpiece_clock", "watch",
           "alarm_clock", "postal_horn", "artist_palette", "frame_with_picture", "eyeglasses", "womans_hat", "scarf",
           "purse", "pouch", "ribbon", "wrapped_present", "rosette", "military_medal", "sports_medal", "trophy",
           "game_die", "playing_card_black_joker", "flower_playing_cards", "hamsa", "amphora", "funeral_urn",
           "spiral_shell", "japanese_dolls", "spool_of_thread", "ball_of_yarn", "magnet", "lock", "film_frames", "camera",
           "sunflower", "herb", "maple_leaf", "wine_glass", "tumbler_glass", "bellhop_bell", "petri_dish",
           "stethoscope", "glass_of_milk", "compass", "world_map", "money_bag", "lipstick", "basket", "radio",
           "telephone_receiver", "handbag", "school_satchel", "briefcase", "card_index_dividers", "graduation_cap",
           "necktie", "socks", "seedling", "cactus", "spiral_calendar_pad", "label", "card_file_box", "hibiscus", "fallen_leaf",
           "open_file_folder", "page_facing_up", "drop_of_blood", "pill", "safety_pin", "nail_polish")


# What else lies about the library, put out where its cases' stock has run short.
LIBRARY_MORE = ("performing_arts", "nesting_dolls", "hourglass", "lower_left_paintbrush", "top_hat",
                "closed_umbrella", "wastebasket", "gem_stone", "bowl_with_spoon", "sake_bottle_and_cup", "violin",
                "film_projector", "carousel_horse", "knot", "prayer_beads", "nazar_amulet", "bone", "bell",
                "roll_of_paper", "beer_mug", "spiral_note_pad", "ticket", "admission_tickets", "reminder_ribbon",
                "bouquet", "candy", "chocolate_bar", "cookie", "honey_pot", "bottle_with_popping_cork",
                "lotion_bottle", "candle")

# What more the library keeps among its things when each is drawn at its size in life, and more of them fit its shelves.
LIBRARY_SMALL = ("knot", "prayer_beads", "bone", "roll_of_paper", "ticket", "chocolate_bar", "honey_pot",
                 "bowl_with_spoon", "sake_bottle_and_cup", "bottle_with_popping_cork", "nazar_amulet", "cookie",
                 "lotion_bottle", "admission_tickets", "reminder_ribbon", "candy", "gem_stone", "beer_mug")


def _wall_shelves(room, stock, left, right, heights, size=38):
    """Short boards on the wall, each crowded with keepsakes."""
    for y in heights:
        f.shelf(room, left, y, right - left)
        f.lined(room, left + 4, right - 4, y, stock, size)


def library():
    """Orlo's library: two tall cases of books and keepsakes on either side of the fire, shelves of odds and ends on
    the walls between, his reading table, and what he has left lying about on the floor and the chair."""
    room = Room(14)
    # The globe's cover is a plain urn.
    f.thinned(room, {"urn": ("moyai", "telescope", "scales"), "folder": ("memo", "bookmark_tabs", "spiral_note_pad")},
              layered=("funeral_urn",))
    stock = f.Stock(room.random, LIBRARY + LIBRARY_SMALL, to_life=True)
    room.wallpaper(WINE, 420)
    room.wainscot(410, 520)
    room.floorboards(520, WALNUT)
    room.rug(512, 650, 360, 80, TEAL)
    for x in (16, 748):
        f.bookcase(room, x, 50, 260, 500, (140, 230, 320, 410))
        for base in (140, 230, 320, 410):
            left = x + 22
            while left < x + 236:
                width = room.random.randint(40, 90)
                right = min(left + width, x + 238)
                if room.random.random() < 0.45:
                    f.books(room, left, right, base, 64)
                else:
                    f.lined(room, left, right, base, stock, 42)
                left = right + 2
        f.lined(room, x + 10, x + 230, 42, stock, 40)  # On top of the case.
    _wall_shelves(room, stock, 286, 378, (150, 250, 350))
    _wall_shelves(room, stock, 646, 740, (150, 250, 350))
    f.painting(room, 430, 70, 164, 130, "european_castle", NIGHT)

    f.fireplace(room, 392, 300, 240, 220)
    f.lined(room, 380, 620, 300, stock, 40)
    room.candle(386, 300, 48)
    room.candle(640, 300, 48)
    f.table(room, 150, 470, 300, 150, 40, 2)
    f.lined(room, 186, 420, 484, stock, 42)
    f.lined(room, 330, 436, 506, stock, 36)
    f.book_pile(room, 300, 500, 2, 60)
    f.armchair(room, 690, 420, TEAL)
    f.piled(room, 775, 555, stock, 38, (3, 2))
    f.lined(room, 300, 440, 620, stock, 36)  # Under the table, against its far legs.
    for x, base, count in ((205, 596, 3), (340, 604, 2), (880, 566, 3), (610, 560, 2), (480, 590, 2)):
        f.book_pile(room, x, base, count, 52)
    for x, base, size, rows in ((60, 580, 38, (3, 2)), (300, 592, 36, (4, 2)), (540, 580, 36, (4, 2)),
                                (890, 590, 38, (3, 2)), (660, 600, 36, (2, 1)), (980, 600, 36, (2, 1)),
                                (60, 650, 42, (5, 3, 2)), (230, 655, 40, (5, 3, 1)), (420, 650, 40, (5, 3, 1)),
                                (610, 658, 40, (5, 3, 1)), (790, 655, 40, (5, 3, 1)), (960, 656, 42, (4, 3, 2))):
        f.piled(room, x, base, stock, size, rows)
    # No urn among them: the room shows its share already, with the globe's cover.
    spare = f.Stock(room.random, _spare(room, tuple(name for name in LIBRARY + LIBRARY_MORE if THING.get(name) != "urn")),
                    1, to_life=True)
    for left, right in ((24, 146), (840, 1000)):  # Stood against the cupboards under the cases.
        f.lined(room, left, right, 533, spare, 46)
        f.lined(room, left + 10, right - 10, 556, spare, 40)
    room.hang("crossed_swords", 512, 38, 50)
    room.nail(497, 16)  # Another nail beside it, where a second pair of swords can hang.
    room.hang("teapot", 512, 392, 42, by="string", reach=352)  # The kettle on its cord over the fire.
    f.shelf(room, 404, 232, 216)  # Under the picture, for what he reads by the fire.
    f.lined(room, 410, 540, 232, stock, 40)
    f.piled(room, 670, 548, stock, 36, (3, 2))  # Between the hearth and the chair.
    room.stand("nesting_dolls", 862, 410, 40)  # In front of the books of the right-hand case's lowest shelf.
    room.hang("school_satchel", 886, 456, 44, 6, by="peg")  # On the cupboard under it, beside the chair.
    room.hang("scarf", 738, 436, 54, 64, by=room.edge(730, 810, 423, 4))  # Thrown over the chair's back.
    room.hang("herb", 604, 352, 40, 6, by="string", reach=322)  # Drying under the mantelpiece.
    room.stand("broom", 658, 522, 70, 8)  # Leant by the hearth.
    for x, base, size, degrees in ((466, 546, 56, 4), (566, 548, 52, 352)):  # Logs for the fire, on the hearth.
        room.stand("wood", x, base, size, degrees)
    room.hang("world_map", 690, 66, 64, 3)  # Between the picture and the right-hand case, over the little shelves.
    return room.lit((0.46, 0.42, 0.5)), room


# What the observatory keeps: an astronomer's papers, glasses, instruments and keepsakes, nearly every picture once.
# The things that its search asks for, and the look-alikes laid beside them, are left out of it, so that no second
# telescope or goblet stands about unasked and no picture shows more than its share; and so are the font's books,
# one picture in four colours, of which the search lays its own over the room.
STARS = ("ledger", "envelope", "pushpin", "paperclip", "gem_stone", "prayer_beads", "hamsa", "calendar", "books",
         "scroll", "notebook", "thermometer", "basket", "clinking_glasses", "crown",
         "notebook_with_decorative_cover", "bookmark", "page_with_curl", "page_facing_up", "label", "jar",
         "tumbler_glass", "teacup_without_handle", "money_bag", "mantelpiece_clock", "timer_clock",
         "lower_left_ballpoint_pen", "black_nib", "lower_left_crayon", "closed_lock_with_key", "ribbon",
         "frame_with_picture",
         "spiral_calendar_pad", "card_index", "incoming_envelope", "mirror", "beer_mug", "ring",
         "military_medal", "hourglass", "watch", "coin", "potted_plant", "alarm_clock", "bell",
         "bellhop_bell", "black_chess_pawn", "black_scissors", "bookmark_tabs", "camera", "card_file_box",
         "card_index_dividers", "clipboard", "candle", "eyeglasses", "feather", "file_folder",
         "film_frames", "flower_playing_cards", "game_die", "gear", "glass_of_milk", "headphone", "honey_pot", "key",
         "old_key", "knot", "link_symbol", "linked_paperclips", "lock", "open_lock", "magnet", "memo", "microphone",
         "musical_score", "newspaper", "nut_and_bolt", "open_book", "open_file_folder", "petri_dish",
         "playing_card_black_joker", "pouch", "purse", "radio", "rosette", "roll_of_paper", "safety_pin",
         "sewing_needle", "spiral_note_pad", "spiral_shell", "spool_of_thread", "sports_medal", "syringe",
         "telephone_receiver", "ticket", "admission_tickets", "toolbox", "videocassette", "rolled__up_newspaper",
         "rock", "skull", "moyai", "seedling", "cactus", "tulip", "rose", "wilted_flower", "herb", "bouquet",
         "blossom", "hibiscus", "sunflower", "fallen_leaf", "maple_leaf", "chestnut", "goggles", "artist_palette",
         "battery", "electric_plug", "electric_light_bulb", "control_knobs", "wrapped_present", "reminder_ribbon",
         "lower_left_paintbrush", "graduation_cap", "salt_shaker", "sake_bottle_and_cup", "mate_drink", "teddy_bear",
         "yo__yo",
         "ball_of_yarn", "bone", "egg", "feather", "shield", "sponge", "bar_of_soap", "lipstick", "nail_polish",
         "toothbrush", "joystick", "ice_cube", "jigsaw_puzzle_piece",
         "performing_arts", "nesting_dolls", "japanese_dolls", "beverage_box", "bento_box",
         "baby_bottle", "pill", "adhesive_bandage", "drop_of_blood", "olive", "mushroom", "pine_decoration",
         "gloves", "socks", "necktie", "scarf", "handbag")


# What stands on the observatory's sill, each thing once: none of them shows elsewhere in the room more than once.
ON_THE_SILL = ("cactus", "hourglass", "spiral_shell", "rock", "eyeglasses", "feather", "page_with_curl", "chestnut",
               "wilted_flower", "mantelpiece_clock", "rose", "card_index")


# What hangs from a peg by a loop or a cord; a cup or a pen on a peg would seem to float.
HUNG_KEEPSAKES = ("frame_with_picture", "mirror", "military_medal", "prayer_beads", "hamsa", "watch", "ribbon",
                  "money_bag", "pine_decoration", "sports_medal", "rosette", "reminder_ribbon", "old_key", "key")


def observatory():
    """The round room at the top of the stairs: a great window on the stars, charts and glasses on either side."""
    room = Room(15)
    f.thinned(room, {"folder": ("sheet_music", "calendar", "basket", "pot_of_food", "thermometer")},
              layered=("file_folder",))  # The satellite's cover is a folder.
    stock = _Stock(room, STARS, most=2, once=("calendar", "spiral_calendar_pad", "money_bag", "musical_score"),
                   to_life=True)
    room.wallpaper(NIGHT, 470)
    room.floorboards(470, WALNUT)
    f.window(room, 352, 60, 320, 330)
    f.curtain(room, 330, 40, 90, 420)
    f.curtain(room, 694, 40, 90, 420, -1)
    with _aside(room, 151):  # On the sill, between the curtains, what he keeps by the glass.
        _row(room, 384, 606, 390, _Stock(room, ON_THE_SILL, 1, to_life=True), 40)
    for y in (120, 200, 280, 360, 440):
        f.shelf(room, 6, y, 308)
        if room.random.random() < 0.5:
            f.books(room, 24, 70, y, 56)
            _row(room, 70, 290, y, stock, 42)
        else:
            _row(room, 24, 230, y, stock, 42)
            f.bottles(room, 240, 290, y, 46)
    for y in (160, 260, 360):
        f.shelf(room, 756, y, 268)
        _row(room, 770, 1000, y, stock, 46)
    _pegs(room, 800, 980, 70, lambda: stock(HUNG_KEEPSAKES), 40, 1, 50)
    f.table(room, 300, 430, 452, 180, 44, 3)
    _row(room, 340, 690, 438, stock, 48)
    _row(room, 350, 680, 456, stock, 42)
    f.trunk(room, 800, 450, 212, 110, PLUM)
    _row(room, 810, 990, 454, stock, 42)
    for x, base in ((120, 620), (340, 640), (700, 636), (900, 640), (230, 540), (520, 640), (60, 520),
                    (760, 560)):
        _pile(room, x, base, stock, 40, (4, 3, 1))
    f.crate(room, 20, 500, 120, 80)
    _row(room, 26, 136, 504, stock, 38)
    f.crate(room, 620, 540, 90, 70)
    _row(room, 624, 706, 544, stock, 36)
    for x, base in ((260, 660), (500, 664), (840, 666)):
        _pile(room, x, base, stock, 46, (5, 4, 2))
    # Under the desk books lie on the floor between its back and front legs, not higher, where they would float.
    _litter(room, ((220, 640), (430, 616), (600, 600), (800, 640), (990, 620), (30, 600), (480, 592), (640, 540),
                   (150, 580)))
    f.shelf(room, 424, 222, 268)  # A board across the window, for what likes the light.
    _row(room, 440, 670, 222, stock, 40)
    # On cords from the window's head and from the board across it, where the glass stood bare, and on the wall
    # between the curtain and the right-hand shelves.
    room.hang("izakaya_lantern", 414, 116, 40, 3, by="string", reach=64)
    room.hang("wind_chime", 618, 112, 42, by="string", reach=64)
    room.hang("bell", 488, 150, 34, 6, by="string", reach=64)
    room.hang("herb", 452, 290, 40, 8, by="string", reach=224)
    room.hang("pine_decoration", 636, 296, 40, 352, by="string", reach=224)
    room.hang("mirror", 732, 316, 44, 4)
    room.light(512, 220, 360, MANA, 0.5)
    room.candle(300, 360, 40)
    return room.lit((0.48, 0.52, 0.7)), room


LARDER = ("onion", "potato", "garlic", "ear_of_maize", "chestnut", "peanuts", "jar", "salt_shaker",
          "bottle_with_popping_cork", "beer_mug", "tumbler_glass", "teacup_without_handle", "spoon", "bowl_with_spoon",
          "fork_and_knife", "cooking", "lemon", "tangerine", "pear", "bacon", "cut_of_meat", "poultry_leg",
          "meat_on_bone", "herb", "basket", "amphora", "red_apple", "green_apple", "banana", "watermelon", "melon",
          "strawberry", "mango", "kiwifruit", "coconut", "tomato", "avocado", "hot_pepper", "bell_pepper",
          "leafy_green", "roasted_sweet_potato", "bread", "baguette_bread", "pretzel", "pancakes", "waffle", "butter",
          "cheese_wedge", "sandwich", "stuffed_flatbread", "shallow_pan_of_food", "pot_of_food", "green_salad",
          "canned_food", "mouse_trap", "rice_ball", "cooked_rice", "dumpling", "fortune_cookie", "crab", "shrimp",
          "oyster", "doughnut", "cookie", "shortcake", "cupcake", "custard", "chocolate_bar", "honey_pot",
          "glass_of_milk", "teapot", "sake_bottle_and_cup", "wine_glass", "clinking_beer_mugs", "cup_with_straw",
          "beverage_box", "mate_drink", "chopsticks", "hocho", "olive", "blueberries", "scales", "beans",
          "egg", "bento_box", "peach", "tamale", "hot_beverage", "baby_bottle", "popcorn", "bubble_tea",
          "hamburger", "hot_dog", "taco", "burrito", "falafel", "fondue", "spaghetti", "steaming_bowl", "curry_and_rice",
          "oden", "sushi", "fried_shrimp", "lobster", "squid", "ice_cream", "birthday_cake", "candy", "lollipop",
          "cocktail_glass", "tropical_drink", "ice_cube", "bucket", "fish_cake_with_swirl_design", "lotion_bottle")
# What hangs on the hooks of the larder's door: what dries there, and what the cook takes down to fill and carry.
DOOR_HUNG = ("garlic", "herb", "onion", "hot_pepper", "ear_of_maize", "bell_pepper", "ear_of_rice", "basket",
             "bucket", "spoon", "fork_and_knife", "hocho", "pretzel", "chopsticks", "shallow_pan_of_food", "teapot",
             "knot", "black_scissors", "shopping_bags", "cooking")
LARDER_HUNG = ("garlic", "herb", "onion", "hot_pepper", "ear_of_maize", "bacon", "sausage", "ear_of_rice",
               "poultry_leg", "bell_pepper", "leafy_green", "maple_leaf")


def _spare(room, names, most=1):
    """The names among `names` that the room shows `most` times or fewer so far, shuffled: what may still be put out
    without one picture showing too often."""
    shown = [name for name, *_ in room.things]
    spare = [name for name in dict.fromkeys(names) if shown.count(name) <= most]
    room.random.shuffle(spare)
    return spare


def _shelved(room, left, right, y, stock, size):
    """A shelf of jars and bottles, and of the room's stock crowded between them."""
    f.shelf(room, left - 24, y, right - left + 48)
    x = left
    while x < right - 30:
        end = min(x + room.random.randint(70, 150), right)
        if room.random.random() < 0.2:
            f.bottles(room, x, end, y, size - 2)
        else:
            f.lined(room, x, end, y, stock, size)
        x = end + room.random.randint(0, 6)


# What the cook's list lays over the larder, as its finds and beside them, so that the room puts out no more of it
# than it may show in all.
LARDER_LAYERED = ("fried_shrimp", "potato", "leafy_green", "lotion_bottle", "blueberries", "bowl_with_spoon",
                  "dumpling", "fortune_cookie", "squid", "ledger", "strawberry", "envelope", "mango", "scroll",
                  "avocado", "wrapped_present", "doughnut", "popcorn", "waffle", "bread", "roasted_sweet_potato",
                  "memo", "falafel")
# What a larder keeps beside its food, to hang and to stand about.
LARDER_MORE = ("sponge", "mushroom", "clinking_glasses", "roll_of_paper", "candle", "spool_of_thread")
# The small things that hang by a handle, a loop or a stalk from a cup hook under a shelf or a nail in the wall: none
# larger in life than a mug, for they hang at a mug's size.
HOOKED = ("teacup_without_handle", "beer_mug", "knot", "black_scissors", "mate_drink", "wine_glass", "sponge",
          "mushroom", "tumbler_glass", "spool_of_thread", "candy", "lollipop", "baby_bottle", "bubble_tea",
          "glass_of_milk", "beverage_box", "roll_of_paper", "garlic", "hot_pepper", "spoon", "pretzel")

# What lies along the front of the larder's floor: sacks, baskets and tins, and the produce kept low and cool.
FLOORED = ("potato", "onion", "garlic", "watermelon", "melon", "basket", "bucket", "jar", "canned_food",
           "amphora", "baguette_bread", "beans", "chestnut", "peanuts", "tomato", "red_apple", "green_apple", "pear",
           "lemon", "tangerine", "peach", "kiwifruit", "banana", "roll_of_paper", "candle", "sponge", "mushroom",
           "bottle_with_popping_cork", "sake_bottle_and_cup", "honey_pot", "cheese_wedge", "butter", "egg",
           "salt_shaker", "mouse_trap", "ear_of_maize", "hot_pepper", "bell_pepper", "clinking_glasses", "beer_mug",
           "pot_of_food", "teapot", "scales", "bento_box", "spool_of_thread", "knot", "shopping_bags", "poultry_leg")


class _Left:
    """The room's things that it may still put out, each thing as often as it may yet show, however many pictures
    show it."""

    def __init__(self, room, names, most=3, layered=()):
        shown = [THING.get(name, name) for name, *_ in room.things] + [THING.get(name, name) for name in layered]
        self.room, self.names = room, list(dict.fromkeys(names))
        self.left = {THING.get(name, name): most - shown.count(THING.get(name, name)) for name in self.names}

    def __call__(self, among=None):
        ready = [name for name in self.names
                 if self.left[THING.get(name, name)] > 0 and (among is None or name in among)]
        if not ready:
            return None
        most = max(self.left[THING.get(name, name)] for name in ready)
        name = self.room.random.choice([name for name in ready if self.left[THING.get(name, name)] == most])
        self.left[THING.get(name, name)] -= 1
        return name


def _larder_filled(room):
    """Cups, bunches and tools hung from hooks under each shelf and on nails by the door, and a last row of sacks,
    tins and baskets along the front of the floor."""
    left = _Left(room, LARDER + DOOR_HUNG + LARDER_MORE, layered=LARDER_LAYERED)
    for y in (180, 260, 340, 420):  # Cup hooks under the boards.
        x = 52 + (y // 80) % 2 * 24
        while x < 560:
            name = left(HOOKED)
            if name is None:
                break
            size = 30 * SCALES.get(name, 1) * room.random.uniform(0.8, 1.2)
            room.hang(name, x, y + 10 + size / 2, size, room.random.uniform(-10, 10) % 360, by="nail")
            x += room.random.uniform(36, 110)  # Hooks put in as each was wanted, not in a row.
    for x in range(806, 1000, 50):  # And under the shelf by the lantern, clear of its light.
        name = left(HOOKED)
        if name is not None and not 846 < x < 914:
            size = 30 * SCALES.get(name, 1)
            room.hang(name, x, 230 + size / 2, size, room.random.uniform(-10, 10) % 360, by="nail")
    for y in (236, 316, 396, 470):  # Nails in the wall between the shelves and the door.
        name = left(HOOKED)
        if name is not None:
            room.hang(name, 600 + room.random.uniform(-6, 6), y, 38 * SCALES.get(name, 1),
                      room.random.uniform(-12, 12) % 360, by="nail")
    x = 14
    while x < 1010:  # The front of the floor.
        name = left(FLOORED)
        if name is None:
            break
        size = 48 * f.SCALE.get(name, 1) * room.random.uniform(0.95, 1.05)
        room.stand(name, x + size / 2, 652 + room.random.uniform(-4, 4), size, room.random.uniform(-20, 20) % 360)
        x += size * room.random.uniform(0.55, 0.75)


def larder():
    """The cold larder beside the cellar stairs: shelves of jars and food, casks and a crate by the door, what hangs
    from the beam to dry, and baskets and sacks on the floor."""
    room = Room(16)
    f.to_room_scale(room)
    stock = f.Stock(room.random, LARDER)
    room.masonry(0, 0, 1024, 520, mix(STONE, CREAM, 0.25), 30)
    room.floorboards(520, PINE)
    f.beam(room, 0, 30, 1024, 30, 40)
    for index, name in enumerate(LARDER_HUNG):
        x = 40 + index * 82
        room.hang(name if name != "sausage" else "hot_dog", x, 88 + 16 * (index % 3), 44, by="string", reach=48)
    for y in (180, 260, 340, 420, 500):
        _shelved(room, 40, 560, y, stock, 46)
    f.door(room, 640, 200, 120, 320)
    f.lined(room, 630, 770, 188, stock, 36)  # On the frame of the door.
    f.shelf(room, 790, 220, 220)
    f.lined(room, 796, 1004, 220, stock, 40)
    f.barrel(room, 800, 300, 100, 120)
    f.barrel(room, 910, 300, 100, 120)
    f.crate(room, 790, 420, 220, 110)
    f.lined(room, 800, 1000, 424, stock, 44)
    f.lined(room, 810, 890, 304, stock, 38)
    f.lined(room, 920, 1000, 304, stock, 38)
    f.lined(room, 584, 626, 530, stock, 34)  # Between the shelves and the door.
    for x, base, size, rows in ((80, 640, 46, (5, 3, 2)), (300, 650, 44, (5, 3, 2)), (520, 645, 44, (4, 3, 1)),
                                (700, 648, 44, (4, 2, 1)), (900, 650, 46, (5, 3, 2)), (190, 566, 38, (4, 1)),
                                (420, 568, 38, (3, 1)), (880, 556, 38, (3, 1)), (640, 572, 36, (3,)),
                                (200, 606, 40, (4, 2)), (420, 610, 40, (4, 2)), (600, 612, 40, (4, 2)),
                                (790, 606, 40, (4, 2)), (1000, 604, 38, (3, 1)), (40, 570, 36, (2, 1))):
        f.piled(room, x, base, stock, size, rows)
    f.lined(room, 800, 1000, 540, stock, 40)  # Sacks and baskets against the foot of the crate.
    spare = _spare(room, DOOR_HUNG, 2)
    hooks = [(x, y) for row, y in enumerate((236, 300, 364, 428)) for x in range(656 + row % 2 * 16, 752, 36)]
    for (x, y), name in zip(hooks, spare):  # Hooks on the back of the door.
        room.hang(name, x, y + 4, 44 * SCALES.get(name, 1), room.random.uniform(-14, 14) % 360, by="peg")
    for index, name in enumerate(spare[len(hooks):len(hooks) + len(LARDER_HUNG) - 1]):
        x = 81 + index * 82  # More strings between those hung first, a little higher.
        room.hang(name, x, 72, 34, by="string", reach=48)
    _larder_filled(room)
    with _aside(room, 161):  # At the end of the top shelf, past its bottles, what ripens there.
        name = _Left(room, ("pear", "tangerine", "peanuts", "olive"), layered=LARDER_LAYERED)()
        room.stand(name, 562, 180, 36 * f.SCALE.get(name, 1), 354)
    f.lantern(room, 880, 200, 50)
    return room.lit((0.74, 0.74, 0.72)), room


VAULT = ("bottle_with_popping_cork", "wine_glass", "beer_mug", "jar", "amphora", "funeral_urn", "wood", "bucket",
         "package", "briefcase", "candle", "diya_lamp", "hammer", "wrench", "chains", "hook", "lock", "link_symbol",
         "coin", "closed_book", "tumbler_glass", "cockroach", "beetle", "worm", "sake_bottle_and_cup", "clinking_glasses",
         "cocktail_glass", "tropical_drink", "glass_of_milk", "teacup_without_handle", "basket", "rock", "brick",
         "old_key", "pouch", "nut_and_bolt", "gear", "screwdriver", "carpentry_saw", "broom",
         "trophy", "mouse_trap", "spider_web", "scroll", "ledger", "envelope", "hourglass", "crossed_swords",
         "dagger_knife", "bow_and_arrow", "crown", "ring", "spiral_shell", "bone", "skull", "mushroom", "chestnut",
         "grapes", "cheese_wedge", "bread", "canned_food", "salt_shaker", "spoon", "fork_and_knife", "hocho",
         "cooking", "pot_of_food", "roll_of_paper", "sponge", "toolbox", "magnet", "hamsa", "alembic",
         "test_tube", "petri_dish", "mantelpiece_clock", "bellhop_bell", "radio", "teapot", "potted_plant", "wilted_flower")


# What the vault keeps on its shelves and heaps in the place of what is far longer in life than the bottles and boxes
# beside it, the firewood, the swords, the bow, the chains, the saw and an oil drum, which would lie there as small as
# a tin: things of a book's size.
VAULT_SCALED = {"wood": "pineapple", "crossed_swords": "scales", "bow_and_arrow": "books", "chains": "fondue",
                "carpentry_saw": "black_telephone", "oil_drum": "shallow_pan_of_food"}


def _vault_pillars(room):
    """What the cellarman keeps to hand by the racks: the vault's key and his cellar book on nails in the first pillar,
    the basket that he carries bottles up in on the next, a spider on the wall behind, and glasses and a candle end
    stood in front of the bottles."""
    room.hang("old_key", 22, 162, 36, 22, by="peg")
    knob(room, 24, 222, 3)
    loop = [room.string(24, 222, 240, PINE, 1.2, x) for x in (14, 34)]  # The loop of string that the book hangs by.
    room.hold(room.hang("ledger", 24, 262, 48, 356, by=None), loop[0])
    room.hang("spider", 66, 152, 30, 20, by=None)
    room.stand("wine_glass", 88, 214, 36, 6)
    room.stand("candle", 112, 294, 36, 354)
    room.hang("basket", 352, 226, 50, 4, by="peg")
    room.stand("tumbler_glass", 420, 294, 30, 352)


def _vault_walls(room):
    """What has gathered on the pillars and the bare brick between the racks and the casks: the small crawling things
    of the far corner round the first pillar, tools and a coil of rope on pegs, a broom against the wall."""
    room.hang("cockroach", 60, 324, 30, 300, by=None)
    room.hang("fly", 30, 380, 24, 160, by=None)
    room.hang("ant", 36, 482, 22, 80, by=None)
    room.hang("knot", 24, 440, 42, 8, by="peg")
    room.stand("broom", 652, 530, 124, 352)
    for name, x, y, size, degrees in (("axe", 702, 118, 52, 350), ("hammer_and_wrench", 702, 236, 44, 6),
                                      ("electric_torch", 702, 352, 40, 80), ("straight_ruler", 656, 140, 40, 84)):
        room.hang(name, x, y, size, degrees, by="peg")


def wine_vault():
    """The vault under the house: racks of bottles between the pillars, casks along the wall, shelves of what was put
    away down here and forgotten, a low lantern."""
    room = Room(17)
    # Under the thinning, so that it scales what that puts in its place too; and a spanner on a cask's tap for chains.
    f.to_room_scale(room, VAULT_SCALED, {"chains": "hammer_and_wrench"})
    f.thinned(room, {"urn": ("oil_drum", "bento_box", "printer")})
    stock = f.Stock(room.random, VAULT)
    room.masonry(0, 0, 1024, 500, darker(STONE, 0.15), 26)
    room.flagstones(500, darker(STONE, 0.3))
    room.rect(0, 500, 1024, 70, "#00000070")
    for x in (0, 330, 680, 984):  # Pillars, rounded by the shade at their sides, casting a shadow to the right.
        room.masonry(x, 0, 44, 520, mix(STONE, RUST, 0.2), 18)
        room.rect(x, 0, 44, 520, linear(x, 0, x + 44, 0, "#00000078", (0.35, CLEAR), (0.7, CLEAR), "#000000a0"))
        room.rect(x + 44, 0, 16, 500, linear(x + 44, 0, x + 60, 0, "#00000070", CLEAR))
    for left in (60, 390):
        f.shelf(room, left, 50, 250)
        f.lined(room, left + 14, left + 236, 50, stock, 40)
        for row, y in enumerate((130, 210, 290)):
            f.shelf(room, left, y, 250)
            middle = left + 80 + row * 40  # Among the bottles, what was put away with them.
            f.bottles(room, left + 12, middle, y, 58)
            f.lined(room, middle, middle + 56, y, stock, 40)
            f.bottles(room, middle + 60, left + 238, y, 58)
    f.lined(room, 80, 290, 370, stock, 44)
    f.shelf(room, 60, 370, 250)
    f.lined(room, 400, 630, 370, stock, 44)
    f.shelf(room, 390, 370, 250)
    for y in (90, 170):
        f.shelf(room, 736, y, 232)
        f.lined(room, 746, 960, y, stock, 40)
    for x in (730, 850):
        f.barrel(room, x, 240, 110, 130)
        f.barrel(room, x - 10, 380, 120, 140)
    f.lined(room, 746, 822, 244, stock, 36)
    f.lined(room, 856, 942, 244, stock, 36)
    f.table(room, 250, 470, 300, 140, 36, 0)
    f.lined(room, 290, 500, 480, stock, 42)
    f.lined(room, 50, 240, 524, stock, 38)  # Along the foot of the wall.
    f.lined(room, 560, 700, 524, stock, 38)
    for x, base, size, rows in ((100, 645, 46, (5, 3, 2)), (620, 650, 46, (4, 3, 1)), (900, 652, 48, (5, 3, 1)),
                                (400, 650, 44, (5, 3, 1)), (210, 590, 40, (4, 2)), (660, 585, 40, (4, 2)),
                                (990, 570, 38, (2, 1)), (800, 590, 40, (4, 2)), (480, 612, 36, (3, 1))):
        f.piled(room, x, base, stock, size, rows)
    spare = _spare(room, ("beer_mug", "wine_glass", "old_key", "chains", "hook", "lock", "link_symbol", "diya_lamp",
                          "hamsa", "spiral_shell", "bellhop_bell", "tumbler_glass", "teacup_without_handle"))
    for (x, y), name in zip(((786, 316), (904, 316), (780, 458), (900, 458)), spare):  # On the casks' taps.
        room.hang(name, x, y + 4, 32 * SCALES.get(name, 1), room.random.uniform(-10, 10) % 360, by="peg")
    knob(room, 160, 382, 3)  # The hook under the lowest shelf that the lantern hangs from.
    f.lantern(room, 160, 440, 386)
    _vault_pillars(room)
    _vault_walls(room)
    room.cobweb(44, 0, 90)
    room.cobweb(980, 0, 90, -1)
    return room.lit((0.5, 0.48, 0.52)), room


def make(out):
    for draw in (box_room, lumber_room, tool_loft, library, observatory, larder, wine_vault):
        save_room(*draw(), out / "rooms" / f"{draw.__name__}.jpg")
