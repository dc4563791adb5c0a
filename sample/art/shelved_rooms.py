"""The small rooms of the house where things are kept: the box room, the library, the larder...

Each has its own walls, furniture and light, and is crammed with what it stores, on shelves and in heaps."""

from art import furniture as f
from art.palette import CREAM, MANA, MOSS, NIGHT, OAK, PINE, PLUM, RUST, STONE, TEAL, WALNUT, WINE, darker, mix
from art.paint import wood
from art.room import Room, box, knob, save_room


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


BOX_ROOM = ("package", "luggage", "basket", "shopping_bags", "handbag", "ledger", "rolled__up_newspaper", "potted_plant",
            "spool_of_thread", "teacup_without_handle", "card_file_box", "file_folder", "calendar", "memo", "candle",
            "amphora", "dress", "kimono", "womans_clothes", "t__shirt", "jeans", "necktie", "ribbon", "wrapped_present",
            "placard", "rosette", "film_frames", "videocassette")


def box_room():
    """Under the eaves, where the house keeps its luggage and its old clothes, lit by the moon and one lantern."""
    room = Room(11)
    room.boarded_wall(470, PINE)
    room.floorboards(470, PINE)
    room.rug(512, 575, 300, 56, WINE)
    f.window(room, 447, 70, 130, 170)
    _eaves(room, PINE)
    for y in (300, 390):
        _stocked(room, 290, 420, y, BOX_ROOM, 0.1, 0.1, 48)
        _stocked(room, 604, 734, y, BOX_ROOM, 0.1, 0.1, 48)
    f.shelf(room, 380, 252, 264)
    f.clutter(room, 400, 500, 252, BOX_ROOM[5:12], 40)
    f.clutter(room, 530, 630, 252, BOX_ROOM[14:20], 40)
    f.trunk(room, 40, 400, 210, 120, RUST)
    f.trunk(room, 800, 420, 190, 110, MOSS)
    f.clutter(room, 60, 240, 404, BOX_ROOM[16:24], 46)
    f.clutter(room, 820, 980, 424, BOX_ROOM[:8], 46)
    f.crate(room, 430, 440, 164, 120)
    f.clutter(room, 446, 580, 444, BOX_ROOM[8:16], 44)
    for x, y, name in ((285, 200, "coat"), (740, 200, "kimono"), (330, 150, "necktie"), (700, 150, "scarf")):
        size = 70 if name in ("coat", "kimono") else 48
        room.hang(name, x, y, size)
        knob(room, x, y - size * 0.42, 5)  # The peg that it hangs on.
    _heaps(room, BOX_ROOM, ((140, 600, 52), (330, 640, 50), (690, 630, 54), (900, 620, 50), (520, 650, 44),
                            (270, 530, 42), (640, 540, 40), (780, 530, 40), (60, 520, 40)))
    f.lantern(room, 512, 360, 250)
    room.cobweb(250, 0, 70)
    room.cobweb(774, 0, 70, -1)
    return room.lit((0.62, 0.64, 0.74)), room


LUMBER = ("luggage", "shopping_bags", "coat", "dress", "books", "amphora", "potted_plant", "bouquet", "ledger",
          "purse", "teacup_without_handle", "teapot", "ribbon", "wrapped_present", "spool_of_thread", "placard",
          "card_file_box", "rosette", "hot_beverage", "lotion_bottle", "broom", "sponge", "bucket", "billed_cap")


def lumber_room():
    """The attic's far end, full of what nobody would throw away: a case of odds and ends, an old chair, boxes."""
    room = Room(12)
    room.wallpaper(mix(MOSS, OAK, 0.4), 520)
    room.floorboards(520, WALNUT)
    room.rug(560, 650, 300, 70, PLUM)
    f.bookcase(room, 24, 70, 250, 470, (170, 270, 370))
    for base in (170, 270, 370):
        f.clutter(room, 44, 250, base, LUMBER[room.random.randrange(8):], 50)
    f.painting(room, 330, 110, 120, 100, "rose", MOSS)
    f.armchair(room, 316, 330, WINE)
    f.heap(room, 400, 470, LUMBER[4:12], 40)
    for y in (190, 300, 410):
        _stocked(room, 600, 980, y, LUMBER, 0.15, 0.1, 52)
    f.crate(room, 500, 440, 120, 110)
    f.clutter(room, 514, 610, 444, LUMBER[12:18], 42)
    _heaps(room, LUMBER, ((90, 640, 54), (250, 600, 48), (600, 640, 56), (830, 630, 52), (970, 610, 44)))
    f.lantern(room, 760, 70)
    room.candle(240, 170, 40)
    room.cobweb(1024, 22, 90, -1)
    return room.lit((0.6, 0.58, 0.62)), room


TOOLS = ("hammer", "wrench", "nut_and_bolt", "gear", "screwdriver", "toolbox", "chains", "hook", "ladder",
         "carpentry_saw", "link_symbol", "lock", "jar", "canned_food", "oil_drum", "bucket", "broom", "package",
         "spool_of_thread", "straight_ruler", "triangular_ruler", "pencil", "candle", "fire_extinguisher")


def tool_loft():
    """Orlo's workshop under the roof: a long bench under the window, tools on the wall, tins and jars of screws."""
    room = Room(13)
    room.boarded_wall(540, WALNUT)
    room.floorboards(540, OAK)
    f.beam(room, 0, 40, 1024, 40, 34)
    f.window(room, 700, 110, 170, 190)
    _stocked(room, 60, 620, 150, TOOLS, 0.1, 0.15, 50)
    with room.piece(3, (2, 3)) as board:
        box(board, 70, 200, 560, 170, wood(mix(PINE, CREAM, 0.3)), 4)
    for index, name in enumerate(("hammer", "wrench", "carpentry_saw", "screwdriver", "chains", "hook",
                                  "straight_ruler", "triangular_ruler", "wrench", "hammer")):
        room.hang(name, 110 + index * 56, 250 + 60 * (index % 2), 50, room.random.uniform(-30, 30) % 360)
    f.table(room, 40, 400, 720, 150, 40, 5)
    f.clutter(room, 90, 700, 410, TOOLS, 50)
    f.shelf(room, 900, 250, 110)
    f.clutter(room, 910, 1000, 250, TOOLS[12:18], 44)
    f.crate(room, 820, 360, 180, 90)
    f.crate(room, 800, 450, 210, 120)
    f.clutter(room, 830, 990, 364, TOOLS[6:14], 46)
    f.barrel(room, 660, 520, 110, 110)
    _heaps(room, TOOLS, ((120, 650, 52), (360, 640, 50), (560, 660, 48), (900, 650, 52)))
    room.light(785, 200, 260, MANA, 0.45)
    f.lantern(room, 300, 330, 60)
    room.cobweb(0, 58, 80)
    return room.lit((0.7, 0.68, 0.64)), room


LIBRARY = ("books", "ledger", "notebook", "notebook_with_decorative_cover", "closed_book", "green_book", "blue_book",
           "orange_book", "envelope", "pencil", "straight_ruler", "triangular_ruler", "lower_left_paintbrush",
           "lower_left_crayon", "pushpin", "paperclip", "linked_paperclips", "bookmark", "file_folder",
           "card_index", "clipboard", "scroll", "page_with_curl", "musical_score", "abacus", "crystal_ball",
           "diya_lamp", "jar", "teacup_without_handle", "hot_beverage", "teapot", "microscope", "test_tube",
           "alembic", "bouquet", "rose", "potted_plant", "tulip", "wilted_flower", "mantelpiece_clock", "watch",
           "alarm_clock", "postal_horn", "artist_palette", "frame_with_picture", "eyeglasses", "womans_hat", "scarf",
           "purse", "pouch", "ribbon", "wrapped_present", "rosette", "military_medal", "sports_medal", "trophy",
           "game_die", "playing_card_black_joker", "flower_playing_cards", "hamsa", "amphora", "funeral_urn",
           "spiral_shell", "feather", "spool_of_thread", "ball_of_yarn", "old_key", "lock", "film_frames", "camera",
           "sunflower", "herb", "maple_leaf", "wine_glass", "tumbler_glass", "bellhop_bell", "petri_dish",
           "stethoscope", "thermometer", "compass", "world_map", "money_bag", "lipstick", "basket", "radio",
           "telephone_receiver", "handbag", "school_satchel", "briefcase", "billed_cap", "graduation_cap",
           "necktie", "socks", "seedling", "cactus", "spiral_calendar_pad", "label", "card_file_box", "hibiscus", "fallen_leaf",
           "open_file_folder", "page_facing_up", "drop_of_blood", "pill", "safety_pin", "nail_polish")


def _wall_shelves(room, stock, left, right, heights, size=38):
    """Short boards on the wall, each crowded with keepsakes."""
    for y in heights:
        f.shelf(room, left, y, right - left)
        f.lined(room, left + 4, right - 4, y, stock, size)


def library():
    """Orlo's library: two tall cases of books and keepsakes on either side of the fire, shelves of odds and ends on
    the walls between, his reading table, and what he has left lying about on the floor and the chair."""
    room = Room(14)
    stock = f.Stock(room.random, LIBRARY)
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
    return room.lit((0.46, 0.42, 0.5)), room


STARS = ("globe_with_meridians", "crystal_ball", "candle", "ledger", "envelope", "pencil", "straight_ruler",
         "triangular_ruler", "microscope", "test_tube", "alembic", "abacus", "hourglass", "watch", "coin",
         "gem_stone", "prayer_beads", "nazar_amulet", "hamsa", "rolled__up_newspaper", "calendar", "books",
         "diya_lamp", "potted_plant")


def observatory():
    """The round room at the top of the stairs: a great window on the stars, charts and glasses on either side."""
    room = Room(15)
    room.wallpaper(NIGHT, 470)
    room.floorboards(470, WALNUT)
    f.window(room, 352, 60, 320, 330)
    f.curtain(room, 330, 40, 90, 420)
    f.curtain(room, 694, 40, 90, 420, -1)
    for y in (120, 200, 280, 360, 440):
        _stocked(room, 30, 290, y, STARS, 0.15, 0.15, 48)
    for y in (160, 260, 360):
        _stocked(room, 780, 1000, y, STARS, 0.15, 0.15, 52)
    f.table(room, 300, 430, 430, 180, 44, 3)
    f.clutter(room, 350, 690, 444, STARS, 52)
    f.trunk(room, 800, 450, 200, 110, PLUM)
    f.clutter(room, 820, 990, 454, STARS[8:18], 44)
    _heaps(room, STARS, ((120, 640, 50), (340, 660, 46), (700, 660, 50), (900, 650, 46)))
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
          "canned_food", "rice_cracker", "rice_ball", "cooked_rice", "dumpling", "fortune_cookie", "crab", "shrimp",
          "oyster", "doughnut", "cookie", "shortcake", "cupcake", "custard", "chocolate_bar", "honey_pot",
          "glass_of_milk", "teapot", "sake_bottle_and_cup", "wine_glass", "clinking_beer_mugs", "cup_with_straw",
          "beverage_box", "mate_drink", "chopsticks", "hocho", "olive", "blueberries", "flatbread", "beans",
          "egg", "bento_box", "moon_cake", "tamale", "hot_beverage", "baby_bottle", "popcorn", "bubble_tea",
          "hamburger", "hot_dog", "taco", "burrito", "falafel", "fondue", "spaghetti", "steaming_bowl", "curry_and_rice",
          "oden", "sushi", "fried_shrimp", "lobster", "squid", "ice_cream", "birthday_cake", "candy", "lollipop",
          "cocktail_glass", "tropical_drink", "ice_cube", "bucket", "fish_cake_with_swirl_design", "lotion_bottle")
LARDER_HUNG = ("garlic", "herb", "onion", "hot_pepper", "ear_of_maize", "bacon", "sausage", "ear_of_rice",
               "poultry_leg", "bell_pepper", "leafy_green", "maple_leaf")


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


def larder():
    """The cold larder beside the cellar stairs: shelves of jars and food, casks and a crate by the door, what hangs
    from the beam to dry, and baskets and sacks on the floor."""
    room = Room(16)
    stock = f.Stock(room.random, LARDER)
    room.masonry(0, 0, 1024, 520, mix(STONE, CREAM, 0.25), 30)
    room.floorboards(520, PINE)
    f.beam(room, 0, 30, 1024, 30, 40)
    for index, name in enumerate(LARDER_HUNG):
        x = 40 + index * 82
        room.line(x, 48, x, 70 + 16 * (index % 3), PINE, 1.5)
        room.hang(name if name != "sausage" else "hot_dog", x, 88 + 16 * (index % 3), 44)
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
    f.lined(room, 584, 626, 520, stock, 34)  # Between the shelves and the door.
    for x, base, size, rows in ((80, 640, 46, (5, 3, 2)), (300, 650, 44, (5, 3, 2)), (520, 645, 44, (4, 3, 1)),
                                (700, 648, 44, (4, 2, 1)), (900, 650, 46, (5, 3, 2)), (190, 566, 38, (4, 1)),
                                (420, 568, 38, (3, 1)), (880, 556, 38, (3, 1)), (640, 572, 36, (3,)),
                                (200, 606, 40, (4, 2)), (420, 610, 40, (4, 2)), (600, 612, 40, (4, 2)),
                                (790, 606, 40, (4, 2)), (1000, 604, 38, (3, 1)), (40, 570, 36, (2, 1))):
        f.piled(room, x, base, stock, size, rows)
    f.lantern(room, 880, 200, 50)
    return room.lit((0.74, 0.74, 0.72)), room


VAULT = ("bottle_with_popping_cork", "wine_glass", "beer_mug", "jar", "amphora", "funeral_urn", "wood", "bucket",
         "package", "oil_drum", "candle", "diya_lamp", "hammer", "wrench", "chains", "hook", "lock", "link_symbol",
         "coin", "money_bag", "tumbler_glass", "cockroach", "beetle", "worm", "sake_bottle_and_cup", "clinking_glasses",
         "cocktail_glass", "tropical_drink", "glass_of_milk", "teacup_without_handle", "basket", "rock", "brick",
         "old_key", "closed_lock_with_key", "nut_and_bolt", "gear", "screwdriver", "carpentry_saw", "broom",
         "ladder", "mouse_trap", "spider_web", "scroll", "ledger", "envelope", "hourglass", "crossed_swords",
         "dagger_knife", "bow_and_arrow", "crown", "ring", "spiral_shell", "bone", "skull", "mushroom", "chestnut",
         "grapes", "cheese_wedge", "bread", "canned_food", "salt_shaker", "spoon", "fork_and_knife", "hocho",
         "cooking", "pot_of_food", "roll_of_paper", "sponge", "toolbox", "magnet", "hamsa", "alembic",
         "test_tube", "petri_dish", "mantelpiece_clock", "bellhop_bell", "radio", "teapot", "potted_plant", "wilted_flower")


def wine_vault():
    """The vault under the house: racks of bottles between the pillars, casks along the wall, shelves of what was put
    away down here and forgotten, a low lantern."""
    room = Room(17)
    stock = f.Stock(room.random, VAULT)
    room.masonry(0, 0, 1024, 500, darker(STONE, 0.15), 26)
    room.flagstones(500, darker(STONE, 0.3))
    room.rect(0, 500, 1024, 70, "#00000070")
    for x in (0, 330, 680, 984):
        room.masonry(x, 0, 44, 520, mix(STONE, RUST, 0.2), 18)
    for left in (60, 390):
        f.shelf(room, left, 50, 250)
        f.lined(room, left + 14, left + 236, 50, stock, 40)
        for y in (130, 210, 290):
            f.shelf(room, left, y, 250)
            f.bottles(room, left + 12, left + 238, y, 58)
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
    f.lined(room, 740, 960, 244, stock, 36)
    f.table(room, 250, 470, 300, 140, 36, 0)
    f.lined(room, 290, 520, 480, stock, 42)
    f.lined(room, 50, 240, 524, stock, 38)  # Along the foot of the wall.
    f.lined(room, 560, 700, 524, stock, 38)
    for x, base, size, rows in ((100, 645, 46, (5, 3, 2)), (620, 650, 46, (4, 3, 1)), (900, 652, 48, (5, 3, 1)),
                                (400, 650, 44, (5, 3, 1)), (210, 590, 40, (4, 2)), (660, 585, 40, (4, 2)),
                                (990, 570, 38, (2, 1)), (800, 590, 40, (4, 2)), (480, 580, 36, (3, 1))):
        f.piled(room, x, base, stock, size, rows)
    f.lantern(room, 160, 440, 300)
    room.cobweb(44, 0, 90)
    room.cobweb(980, 0, 90, -1)
    return room.lit((0.5, 0.48, 0.52)), room


def make(out):
    for draw in (box_room, lumber_room, tool_loft, library, observatory, larder, wine_vault):
        save_room(*draw(), out / "rooms" / f"{draw.__name__}.jpg")
