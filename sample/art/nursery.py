"""The old nursery under the roof, beside the attic: a cot, a toy cupboard, and the fuse box on its bare wall.

The fuse box and the box of tin cars are drawn by the scene, so the wall at (690, 352) and the rug at (430, 520)
are left clear for them."""

from art import furniture as f
from art.paint import linear, mottled, radial, wood
from art.palette import BRASS, CREAM, GOLD, MOSS, PINE, PLUM, TEAL, WALNUT, darker, fade, mix
from art.room import Room, box, knob, save_room

TOYS = ("teddy_bear", "nesting_dolls", "kite", "yo__yo", "steam_locomotive", "game_die", "jigsaw_puzzle_piece",
        "drum_with_drumsticks", "balloon", "japanese_dolls", "soccer_ball", "abacus", "bell", "rocket", "sailboat",
        "baby_bottle", "wrapped_present", "ribbon", "books", "lower_left_crayon", "magic_wand", "crown",
        "party_popper", "baseball", "basketball_and_hoop", "sled", "roller_skate", "baby_chick", "duck", "rabbit")
CLOTHES = ("socks", "gloves", "scarf", "dress", "t__shirt", "womans_hat", "billed_cap", "kimono")


def _eaves(room, colour):
    """The slopes of the roof, coming down to the floor on either side."""
    for side, edge in ((1, 0), (-1, 1024)):
        room.polygon([(edge, 0), (edge + side * 250, 0), (edge, 330)], wood(darker(colour, 0.35)))
        f.beam(room, edge - side * 10, 344, edge + side * 270, -14, 30)


def cot(room, x, y, width, height, blanket=TEAL):
    """A child's cot; what lies on its mattress at `y + height * 0.5` shows between the bars of its front.

    Returns the height of the mattress, and draws the front when the returned function is called."""
    mattress = y + height * 0.5
    room.resting_place(x + 18, x + width - 18, mattress, 10)
    with room.piece() as piece:
        box(piece, x + 6, y + 14, width - 12, height * 0.5 - 10, wood(mix(PINE, CREAM, 0.2), upright=True), 6)
        for post in (x, x + width - 16):
            box(piece, post, y - 8, 16, height + 8, wood(PINE, upright=True), 5)
            knob(piece, post + 8, y - 10, 8)
        box(piece, x + 14, mattress - 6, width - 28, 22, mottled(CREAM, 0.12, 10), 8)
        piece.rect(x + 14, mattress - 6, width - 28, 22, linear(0, mattress - 6, 0, mattress + 16, "#00000000",
                                                                  "#00000050"), radius=8)

    def front():
        with room.piece(4, (3, 4)) as piece:
            blanket_top = mattress + 6
            piece.path(f"M{x + 20} {blanket_top} C{x + width * 0.4} {blanket_top - 14} {x + width * 0.6} "
                       f"{blanket_top + 10} {x + width - 20} {blanket_top} L{x + width - 20} {y + height - 30} "
                       f"L{x + 20} {y + height - 30} Z", mottled(blanket, 0.2, 12), darker(blanket), 2)
            for across in range(int(x + 40), int(x + width - 20), 34):
                piece.star(across, blanket_top + 30, 7, 3, 5, fade(GOLD, 0.6))
            box(piece, x + 8, y + 20, width - 16, 10, wood(PINE), 4)
            for bar in range(int(x + 26), int(x + width - 22), 22):
                piece.rect(bar, y + 30, 7, height - 62, wood(mix(PINE, CREAM, 0.15), upright=True), "#3a2010a0",
                           1, 3)
            box(piece, x + 8, y + height - 34, width - 16, 14, wood(PINE), 4)
            for post in (x, x + width - 16):
                box(piece, post, y + height - 40, 16, 40, wood(darker(PINE, 0.15), upright=True), 5)

    return mattress, front


def ceiling_lamp(room, x, y, top=0):
    """The nursery's electric lamp, dark: a flex from the ridge and a glass shade."""
    room.line(x, top, x, y - 20, "#1a1008", 2)
    with room.piece(4, (2, 4)) as piece, piece.placed(x, y):
        piece.path("M-8 -22 L8 -22 L10 -14 L-10 -14 Z", BRASS, darker(BRASS), 1)
        piece.path("M-10 -14 C-40 -4 -50 10 -52 20 L52 20 C50 10 40 -4 10 -14 Z",
                   radial(0, -4, 60, "#efe6cf", "#bfae8a", "#7c6a4c"), "#3a2a18", 2)
        piece.ellipse(0, 22, 14, 9, radial(-3, 19, 14, "#fffbe8", "#c8c0a8", "#807860"))


def nursery():
    """The room where Orlo slept as a boy, shut since: moonlight, a night light, and the toys he left."""
    room = Room(18)
    room.wallpaper(mix(TEAL, CREAM, 0.3), 500)
    box(room, -4, 486, 1032, 18, wood(WALNUT))
    room.floorboards(500, PINE)
    room.rug(512, 580, 330, 64, PLUM)
    f.window(room, 447, 74, 130, 166)
    f.curtain(room, 420, 60, 56, 250, 1, MOSS)
    f.curtain(room, 604, 60, 56, 250, -1, MOSS)
    f.clutter(room, 436, 588, 240, ("duck", "baby_chick", "potted_plant", "rabbit", "jar"), 34)
    _eaves(room, PINE)
    ceiling_lamp(room, 512, 40, -10)

    # The left wall: toys on a shelf above the cot.
    f.shelf(room, 60, 250, 250)
    f.clutter(room, 72, 298, 250, TOYS[:10], 44)
    f.painting(room, 170, 290, 70, 56, "crescent_moon", darker(TEAL, 0.2))
    mattress, front = cot(room, 30, 390, 270, 190)
    room.stand("teddy_bear", 96, mattress + 8, 70, 8)
    f.clutter(room, 130, 280, mattress + 6, ("rabbit", "ribbon", "duck", "baby_bottle", "bell"), 40)
    front()

    # Under the window, a chest of drawers with the night light on it.
    f.table(room, 330, 418, 310, 112, 30, 3)
    room.candle(600, 432, 46)
    f.clutter(room, 360, 580, 432, ("abacus", "books", "nesting_dolls", "alarm_clock", "jar",
                                    "lower_left_crayon", "magic_wand"), 40)
    f.painting(room, 696, 168, 110, 96, "sailboat", darker(TEAL, 0.3))
    room.hang("kite", 640, 300, 70, 20)

    # The right wall: the toy cupboard.
    f.bookcase(room, 840, 300, 170, 210, (360, 420))
    f.clutter(room, 852, 1000, 360, TOYS[10:22], 44)
    f.clutter(room, 852, 1000, 420, TOYS[18:] + TOYS[:4], 44)
    f.clutter(room, 834, 1016, 292, ("wrapped_present", "books", "drum_with_drumsticks", "balloon"), 40)

    # The floor, where the toys were left when the boy grew up.
    room.stand("carousel_horse", 330, 640, 120, 0, True)
    f.heap(room, 110, 640, TOYS[3:11], 46)
    f.heap(room, 660, 612, CLOTHES + TOYS[12:16], 42)
    f.heap(room, 870, 640, TOYS[20:28], 46)
    f.heap(room, 250, 560, TOYS[22:30], 38)
    f.clutter(room, 960, 1020, 600, ("sled", "basket"), 56)
    f.papers(room, 760, 560, 4)
    room.light(512, 150, 260, "#9fc4ff", 0.35)
    room.cobweb(250, 0, 80)
    room.cobweb(774, 0, 80, -1)
    room.cobweb(0, 340, 60)
    return room.lit((0.52, 0.54, 0.66)), room


def make(out):
    save_room(*nursery(), out / "rooms" / "nursery.jpg")
