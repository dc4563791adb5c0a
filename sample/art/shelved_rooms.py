"""The small rooms of the house that are shelved from wall to wall: the box room, the library, the larder..."""

from art import furniture as f
from art.palette import CREAM, MOSS, NIGHT, OAK, PINE, STONE, WALNUT, WINE, darker, mix
from art.paint import wood
from art.room import Room, box, save_room

SHELVES = (146, 236, 326, 416)  # The shelves of a shelved room, whose stock stands on them.


def _shelved(seed, wall, stock, shelf_wood=OAK, ambient=(0.72, 0.68, 0.7), lights=((250, 52), (780, 52))):
    """A small room shelved from wall to wall and crammed with what it stores: `wall` draws the wall behind."""
    room = Room(seed)
    wall(room)
    room.floorboards(500, shelf_wood)
    for x in (14, 504, 994):
        box(room, x, 60, 16, 440, wood(darker(shelf_wood, 0.4), upright=True), 3)
    stock = list(stock)
    for row, y in enumerate(SHELVES):
        f.shelf(room, 10, y, 1004)
        x = 34
        while x < 980:
            width = room.random.randint(110, 220)
            kind = room.random.random()
            if kind < 0.18:
                f.books(room, x, min(x + width * 0.6, 980), y, 62)
            elif kind < 0.3:
                f.bottles(room, x, min(x + width * 0.5, 980), y, 52)
            else:
                start = room.random.randrange(len(stock))
                f.clutter(room, x, min(x + width, 980), y, stock[start:] + stock[:start], 54)
            x += width + room.random.randint(0, 12)
    f.crate(room, 40, 470, 150, 110)
    f.table(room, 380, 480, 300, 130, 30, 2)
    f.barrel(room, 820, 470, 110, 130)
    for x, base, size in ((115, 470, 50), (530, 480, 48), (875, 470, 46), (250, 640, 56), (700, 640, 56),
                          (960, 640, 50)):
        shuffled = stock[:]
        room.random.shuffle(shuffled)
        f.heap(room, x + room.random.uniform(-20, 20), base, shuffled, size)
    for x, y in lights:
        f.lantern(room, x, y)
    room.cobweb(0, 60, 80)
    room.cobweb(1024, 60, 90, -1)
    return room.lit(ambient), room


def box_room():
    """Under the eaves, where the house keeps its luggage and its old clothes."""
    return _shelved(11, lambda room: room.boarded_wall(500, PINE), (
        "package", "luggage", "basket", "shopping_bags", "handbag", "ledger", "rolled__up_newspaper", "potted_plant",
        "spool_of_thread", "teacup_without_handle", "card_file_box", "file_folder", "calendar", "memo", "candle",
        "amphora", "dress", "kimono", "womans_clothes", "t__shirt", "jeans", "necktie", "ribbon", "wrapped_present",
        "placard", "rosette", "film_frames", "videocassette"), PINE)


def lumber_room():
    """The attic's far end, full of what nobody would throw away."""
    return _shelved(12, lambda room: room.wallpaper(mix(MOSS, OAK, 0.4), 500), (
        "luggage", "shopping_bags", "coat", "dress", "books", "amphora", "potted_plant", "bouquet", "ledger",
        "purse", "teacup_without_handle", "teapot", "ribbon", "wrapped_present", "spool_of_thread", "placard",
        "card_file_box", "rosette", "hot_beverage", "lotion_bottle", "broom", "sponge", "bucket", "billed_cap"),
        WALNUT, (0.66, 0.64, 0.7))


def tool_loft():
    """Orlo's workshop under the roof: tools, tins and jars of screws."""
    return _shelved(13, lambda room: room.boarded_wall(500, WALNUT), (
        "hammer", "wrench", "nut_and_bolt", "gear", "screwdriver", "toolbox", "chains", "hook", "ladder",
        "carpentry_saw", "link_symbol", "lock", "jar", "canned_food", "oil_drum", "bucket", "broom", "package",
        "spool_of_thread", "straight_ruler", "triangular_ruler", "pencil", "candle", "fire_extinguisher"),
        OAK, (0.7, 0.68, 0.66))


def library():
    """Orlo's library, where the books share their shelves with his instruments and keepsakes."""
    return _shelved(14, lambda room: room.wallpaper(WINE, 500), (
        "books", "ledger", "notebook", "envelope", "pencil", "straight_ruler", "triangular_ruler",
        "lower_left_paintbrush", "pushpin", "paperclip", "bookmark", "label", "file_folder", "calendar",
        "musical_score", "abacus", "crystal_ball", "candle", "diya_lamp", "jar", "teacup_without_handle",
        "hot_beverage", "coin", "microscope", "test_tube", "alembic", "bouquet", "rose", "potted_plant"), WALNUT)


def observatory():
    """The round room at the top of the stairs, with charts and glasses for the stars."""
    return _shelved(15, lambda room: room.wallpaper(NIGHT, 500), (
        "globe_with_meridians", "crystal_ball", "candle", "ledger", "envelope", "pencil", "straight_ruler",
        "triangular_ruler", "microscope", "test_tube", "alembic", "abacus", "hourglass", "watch", "coin",
        "gem_stone", "prayer_beads", "nazar_amulet", "hamsa", "rolled__up_newspaper", "calendar", "books",
        "diya_lamp", "potted_plant"), WALNUT, (0.62, 0.64, 0.78))


def larder():
    """The cold larder beside the cellar stairs."""
    return _shelved(16, lambda room: room.masonry(0, 0, 1024, 500, mix(STONE, CREAM, 0.25), 30), (
        "onion", "potato", "garlic", "ear_of_maize", "chestnut", "peanuts", "jar", "salt_shaker",
        "bottle_with_popping_cork", "beer_mug", "tumbler_glass", "teacup_without_handle", "spoon", "bowl_with_spoon",
        "fork_and_knife", "cooking", "lemon", "tangerine", "pear", "bacon", "cut_of_meat", "poultry_leg",
        "meat_on_bone", "herb", "basket", "bucket", "amphora"), PINE, (0.76, 0.74, 0.72))


def wine_vault():
    """The vault under the house, where the wine was kept."""
    return _shelved(17, lambda room: room.masonry(0, 0, 1024, 500, darker(STONE, 0.15), 26), (
        "bottle_with_popping_cork", "wine_glass", "beer_mug", "jar", "amphora", "funeral_urn", "wood", "bucket",
        "package", "oil_drum", "candle", "diya_lamp", "hammer", "wrench", "chains", "hook", "lock", "link_symbol",
        "coin", "money_bag", "tumbler_glass", "cockroach", "beetle", "worm"), WALNUT, (0.6, 0.58, 0.6))


def make(out):
    for draw in (box_room, lumber_room, tool_loft, library, observatory, larder, wine_vault):
        save_room(*draw(), out / "rooms" / f"{draw.__name__}.jpg")
