"""What the scene survey knows of the glyphs that things are drawn from: how large each thing is in life, and which
show writing that a mirror would turn backwards."""

import functools

# The longest side of each thing in life, in centimetres, roughly: things of one number stand beside each other at
# about one size, and a thing drawn at twice the size of its neighbours' life sizes, or more, looks out of scale.
_BY_SIZE = {
    2: "coin ring game_die paperclip pushpin round_pushpin gem_stone peanuts beetle cockroach lady_beetle ant fly "
       "honeybee mosquito cricket pill drop_of_blood",
    3: "ice_cube",
    5: "egg chestnut black_chess_pawn nazar_amulet military_medal rosette mushroom jigsaw_puzzle_piece nut_and_bolt "
       "lock open_lock garlic hook link_symbol spider snail worm bookmark beans battery black_nib blossom blueberries "
       "candy fish_cake_with_swirl_design linked_paperclips olive reminder_ribbon safety_pin sewing_needle sushi",
    7: "butterfly cookie cupcake dumpling fortune_cookie key lipstick nail_polish stopwatch",
    9: "old_key lemon tangerine onion potato tomato red_apple pear hot_pepper salt_shaker mouse hamsa magnet "
       "prayer_beads pouch spool_of_thread ball_of_yarn label watch compass electric_light_bulb sponge cheese_wedge "
       "scorpion baby_chick petri_dish lower_left_crayon peach cherries strawberry kiwifruit adhesive_bandage bagel "
       "bar_of_soap bellhop_bell closed_lock_with_key doughnut electric_plug falafel fallen_leaf green_apple "
       "hamburger oyster rice_ball rice_cracker ribbon shortcake shrimp spiral_shell sports_medal mouse_trap moon_cake",
    12: "admission_tickets avocado bell_pepper beverage_box custard fried_shrimp hibiscus mango maple_leaf "
        "roll_of_paper sandwich tamale ticket timer_clock",
    15: "spoon teacup_without_handle hot_beverage eyeglasses hourglass black_scissors feather pencil test_tube "
        "tumbler_glass wine_glass beer_mug jar bone alarm_clock camera crystal_ball bell bowl_with_spoon carrot "
        "grapes poultry_leg cut_of_meat meat_on_bone pretzel diya_lamp lizard baby_bottle lotion_bottle canned_food "
        "honey_pot electric_torch screwdriver magic_wand straight_ruler triangular_ruler lower_left_paintbrush memo "
        "envelope playing_card_black_joker flower_playing_cards videocassette bacon yo__yo socks gloves rat bat owl "
        "dove_of_peace parrot duck bird rabbit wilted_flower rose gear broccoli bubble_tea butter "
        "chocolate_bar cocktail_glass coconut cooked_rice croissant glass_of_milk goggles hot_dog ice_cream "
        "incoming_envelope knot lollipop lower_left_ballpoint_pen lower_left_fountain_pen mate_drink "
        "roasted_sweet_potato steaming_bowl syringe taco tropical_drink waffle spiral_note_pad razor control_knobs",
    20: "aubergine banana bento_box burrito candle card_index crab cucumber cup_with_straw green_salad headphone "
        "hedgehog joystick left__pointing_magnifying_glass microphone oden pancakes popcorn stuffed_flatbread "
        "telephone_receiver toothbrush",
    25: "turtle skull teapot mantelpiece_clock closed_book blue_book green_book orange_book notebook ledger open_book "
        "calendar clipboard flatbread scroll bottle_with_popping_cork ear_of_maize bread cooking pie melon hammer wrench "
        "dagger_knife hocho fork_and_knife funeral_urn amphora potted_plant seedling cactus bouquet nesting_dolls "
        "japanese_dolls teddy_bear trophy top_hat womans_hat billed_cap crown purse handbag shield telescope "
        "microscope alembic radio black_telephone postal_horn abacus wrapped_present jack__o__lantern moyai scales "
        "newspaper rolled__up_newspaper file_folder card_file_box books musical_score sheet_music artist_palette necktie "
        "scarf "
        "mirror earth_globe_americas earth_globe_asia__australia earth_globe_europe__africa globe_with_meridians "
        "soccer_ball baseball roller_skate basket herb steam_locomotive rocket sailboat carousel_horse toolbox "
        "money_bag womans_boots athletic_shoe ballet_shoes birthday_cake bookmark_tabs brick card_index_dividers "
        "chopsticks clinking_beer_mugs clinking_glasses curry_and_rice ear_of_rice film_frames flat_shoe fondue "
        "graduation_cap hammer_and_wrench high__heeled_shoe last_quarter_moon_with_face leafy_green mans_shoe "
        "notebook_with_decorative_cover open_file_folder page_facing_up page_with_curl performing_arts pineapple "
        "pot_of_food ringed_planet rock sake_bottle_and_cup satellite shallow_pan_of_food spaghetti "
        "spiral_calendar_pad sunflower thermometer thong_sandal video_camera watermelon womans_sandal",
    30: "briefs bikini curling_stone fish hiking_boot ice_skate military_helmet rugby_football squid spider_web",
    40: "snake bucket wastebasket package shopping_bags briefcase cat school_satchel drum_with_drumsticks trumpet "
        "accordion ballot_box_with_ballot boomerang closed_mailbox_with_raised_flag fax_machine film_projector "
        "frame_with_picture izakaya_lantern lobster pine_decoration plunger printer shorts stethoscope tulip "
        "wind_chime",
    45: "keyboard",
    60: "violin banjo baguette_bread luggage axe carpentry_saw hammer_and_pick broom dog chains placard world_map "
        "t__shirt womans_clothes fire_extinguisher anchor sled bow_and_arrow crossed_swords kite wood "
        "badminton_racquet_and_shuttlecock one__piece_swimsuit pick pinata satellite_antenna saxophone tanabata_tree "
        "wheel",
    85: "cricket_bat_and_ball",
    100: "coat dress jeans kimono chair closed_umbrella oil_drum file_cabinet guitar lab_coat sari umbrella",
    90: "field_hockey_stick_and_ball",
    120: "basketball_and_hoop crutch probing_cane",
    150: "ice_hockey_stick_and_puck bathtub",
    180: "fuel_pump",
    200: "ladder fishing_pole_and_fish couch_and_lamp",
}
SIZES = {glyph: size for size, glyphs in _BY_SIZE.items() for glyph in glyphs.split()}

# A room draws its things to one scale: each as long, for its size in life, as a thing of the first number of
# centimetres that the room draws beside it at the size it names for the place. A thing of a hand's breadth or less is
# drawn no shorter than the second share of that, as large as it must be to show; and no room keeps on its shelves, in
# its heaps or on its pegs a thing larger in life than the third number, which would stand there as large as a door.
REFERENCE, SMALLEST, LARGEST = 25, 0.6, 40


def life_scale(name, reference=REFERENCE):
    """How many times as long as a thing of `reference` centimetres a thing of this glyph is drawn beside it, by its
    size in life: the glyph's side, so that a pen drawn aslant across its glyph paints as long as a pen drawn upright."""
    life = SIZES.get(name, reference)
    return max(life / reference, SMALLEST) / _aslant(name)


def kept(names):
    """The names of a room's stock without the things too large in life to keep among the rest."""
    return [name for name in names if SIZES.get(name, 0) <= LARGEST]


@functools.cache
def _aslant(name):
    """How long a glyph paints, upright, for its side."""
    import numpy as np

    from .faults import length
    from .things import thing
    picture = np.asarray(thing(name, 64))[..., 3] >= 128
    return max(length(*np.nonzero(picture)) / 64, 0.5) if picture.any() else 1.0

# Whether a glyph carries writing, letters or figures that a mirror turns backwards, is told from its own picture,
# drawn at the emoji font's full size (see carries_writing). Besides, these show a lone sign that reads backwards in a
# mirror, which no row of letters beside it gives away: a dollar sign and a treble clef.
SIGNS = {"money_bag", "musical_score", "sheet_music"}
# What is ink: a pixel lighter or darker than the middle of the pixels within the second number of it by more than the
# first, in levels of 255; ink thinner than twice the third number of pixels is a line or an outline, not a letter's
# stroke.
INK = (50, 15, 1)
# A letter is a piece of ink this many pixels high, at least and at most, and at most the third number wide, of at
# least the fourth number of pixels, whose shape matches a letter or figure of the fonts below over at least the fifth
# share (as the overlap of the two, shrunk to squares of the sixth number of pixels, over what either covers). A
# letter reads backwards when its mirror matches it by at least the seventh share less. Writing is a row of letters
# of which one reads backwards and matches by the last share, and another, at least 3 pixels to its side and no more
# than one and a half times the taller's height, stands on the same line, its foot within a quarter of that height, no
# more than 1.6 times taller or shorter.
LETTER = (12, 70, 70, 30, 0.5, 24, 0.2, 0.75)
LETTER_FONTS = ("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")
# The letters and figures that look otherwise in a mirror, and the signs.
LETTERS = "2345679BCDEFGJKLNPQRSZabcdefghjknpqrsyz$&?\U0001D11E"


def _square(shape):
    """A shape cropped to its box and centred in a square, shrunk to LETTER[5] pixels a side, and its height over its
    width."""
    import numpy as np
    from PIL import Image

    rows, columns = np.nonzero(shape)
    part = shape[rows.min():rows.max() + 1, columns.min():columns.max() + 1].astype(np.float32)
    high, wide = part.shape
    side = max(high, wide)
    square = np.zeros((side, side), np.float32)
    square[(side - high) // 2:(side - high) // 2 + high, (side - wide) // 2:(side - wide) // 2 + wide] = part
    small = Image.fromarray(square * 255).convert("L").resize((LETTER[5], LETTER[5]), Image.BOX)
    return np.asarray(small, np.float32) / 255, high / wide


@functools.cache
def _letters():
    import numpy as np
    from PIL import Image, ImageDraw, ImageFont

    letters = []
    for path in LETTER_FONTS:
        font = ImageFont.truetype(path, 64)
        for letter in LETTERS:
            drawn = Image.new("L", (120, 120))
            ImageDraw.Draw(drawn).text((20, 10), letter, font=font, fill=255)
            shape = np.asarray(drawn) > 128
            if shape.sum() >= 20:
                letters.append((letter, *_square(shape)))
    return letters


def _pieces(ink):
    """Each connected piece of ink, as a list of its rows and columns."""
    import numpy as np

    seen = np.zeros(ink.shape, bool)
    pieces = []
    for start in zip(*np.nonzero(ink)):
        if seen[start]:
            continue
        seen[start] = True
        stack, piece = [start], []
        while stack:
            row, column = stack.pop()
            piece.append((row, column))
            for near in ((row + 1, column), (row - 1, column), (row, column + 1), (row, column - 1)):
                if 0 <= near[0] < ink.shape[0] and 0 <= near[1] < ink.shape[1] and ink[near] and not seen[near]:
                    seen[near] = True
                    stack.append(near)
        pieces.append(np.array(piece))
    return pieces


def _overlap(one, other):
    import numpy as np
    return float(np.minimum(one, other).sum() / max(float(np.maximum(one, other).sum()), 1e-6))


def letters_of(picture):
    """The pieces of ink of a picture (RGBA, in levels of 255) that are shaped as letters: for each, how well it
    matches its best letter, which letter, how well its mirror matches that letter, and its top, foot and left."""
    import numpy as np
    from PIL import Image, ImageFilter

    picture = np.asarray(picture, np.float64)
    alpha = picture[..., 3:] / 255
    light = (picture[..., :3] * alpha + 255 * (1 - alpha)) @ [0.299, 0.587, 0.114]
    middle = np.asarray(Image.fromarray(light.clip(0, 255).astype(np.uint8)).filter(
        ImageFilter.MedianFilter(2 * INK[1] + 1)), np.float64)
    found = []
    for ink in (light < middle - INK[0], light > middle + INK[0]):
        strokes = ink.copy()  # Opened: what is thinner than the strokes of letters goes.
        for _ in range(INK[2]):
            strokes[1:] &= strokes[:-1]
            strokes[:-1] &= strokes[1:]
            strokes[:, 1:] &= strokes[:, :-1]
            strokes[:, :-1] &= strokes[:, 1:]
        for _ in range(INK[2]):
            strokes[1:] |= strokes[:-1]
            strokes[:-1] |= strokes[1:]
            strokes[:, 1:] |= strokes[:, :-1]
            strokes[:, :-1] |= strokes[:, 1:]
        for piece in _pieces(strokes & ink):
            rows, columns = piece[:, 0], piece[:, 1]
            high, wide = int(np.ptp(rows)) + 1, int(np.ptp(columns)) + 1
            if len(piece) < LETTER[3] or not LETTER[0] <= high <= LETTER[1] or not 3 <= wide <= LETTER[2]:
                continue
            shape = np.zeros((high, wide), bool)
            shape[rows - rows.min(), columns - columns.min()] = True
            square, aspect = _square(shape)
            match, letter = max(((_overlap(square, drawn), letter) for letter, drawn, drawn_aspect in _letters()
                                 if 0.6 < aspect / drawn_aspect < 1.6), default=(0.0, ""))
            mirrored = max((_overlap(square[:, ::-1], drawn) for other, drawn, _ in _letters() if other == letter),
                           default=0.0)
            found.append((match, letter, mirrored, int(rows.min()), int(rows.max()), int(columns.min())))
    return found


def writing_shown(picture):
    """How well the best letter that reads backwards in a mirror, in a row of letters of a picture, matches its
    letter; nothing where the picture shows no such row."""
    pieces = letters_of(picture)
    best = 0.0
    for one in pieces:
        if one[0] - one[2] < LETTER[6]:
            continue
        for other in pieces:
            tallest = max(one[4] - one[3] + 1, other[4] - other[3] + 1)
            shortest = min(one[4] - one[3] + 1, other[4] - other[3] + 1)
            apart = abs(one[5] - other[5])
            if (other is one or other[0] < LETTER[4] or tallest > 1.6 * shortest or
                    abs(one[4] - other[4]) > 0.25 * tallest or not 3 <= apart <= 1.5 * tallest):
                continue
            best = max(best, one[0])
    return best


@functools.cache
def carries_writing(glyph):
    """Whether a glyph's picture shows writing that a mirror turns backwards: a row of letters or figures, one of which
    reads backwards mirrored, drawn at the font's full size; or one of the lone SIGNS."""
    from .things import emoji

    try:
        picture = emoji(glyph)
    except KeyError:
        return False
    return glyph in SIGNS or writing_shown(picture) >= LETTER[7]


class _Writing:
    """The glyphs that carry writing, as a set that answers `in`."""

    def __contains__(self, glyph):
        return carries_writing(glyph)


WRITING = _Writing()


# Glyphs that show one thing as a player names it: a desk bell is a bell, an ice skate and a roller skate are skates, a
# hammer crossed with a pick or with a wrench is the one pair of crossed tools, a padlock is a padlock, shut, open
# or with its key, an urn is an urn, Greek or plain, and a newspaper is one, flat or rolled. A calendar is a calendar
# whichever page it shows, a folder is one open or shut, an hourglass is one whether its sand runs or not, and a coat is
# a coat, a lab coat too.
_SAME_THING = {
    "bell": "bell bellhop_bell",
    "skate": "roller_skate ice_skate",
    "camera": "camera video_camera",
    "key": "key old_key",
    "boot": "hiking_boot womans_boots mans_shoe",
    "hat": "top_hat womans_hat billed_cap",
    "globe": "globe_with_meridians earth_globe_americas earth_globe_asia__australia earth_globe_europe__africa",
    "telephone": "black_telephone telephone_receiver",
    "pencil": "pencil lower_left_crayon",
    "crossed_tools": "hammer_and_pick hammer_and_wrench",
    "padlock": "lock open_lock closed_lock_with_key",
    "mug": "beer_mug clinking_beer_mugs",
    "urn": "amphora funeral_urn",
    "newspaper": "newspaper rolled__up_newspaper",
    "calendar": "calendar tear__off_calendar spiral_calendar_pad",
    "folder": "file_folder open_file_folder",
    "hourglass": "hourglass hourglass_with_flowing_sand",
    "coat": "coat lab_coat",
}
THING = {glyph: thing for thing, glyphs in _SAME_THING.items() for glyph in glyphs.split()}

# Two glyphs are one picture, tinted, when the font draws one shape in other colours, as its four books are drawn in
# red, blue, green and orange: each drawn with its longest side of the first number of pixels, their shapes cover the
# same pixels over at least the second share of what either covers, and where their colours change inside that shape,
# as the strength of change softened over a pixel or two, the two agree by a correlation of at least the third number.
# Their lightness alone does not tell them: the books' covers, red or blue against green or orange, are lit otherwise
# against their pages, and their lightness agrees no better than a ballpoint pen's with a fountain pen's. The books
# agree by 0.99 and more; what a player tells apart agrees by 0.90 at most: a red apple and a green one, whose leaf and
# shine are drawn otherwise (0.90), the two pens (0.86), a book with a label on its cover and a plain one (0.84), and
# round things, a coin, a biscuit, a ball, that share as much of their shapes (0.7 or less).
TINTED = (64, 0.9, 0.95)


def _softened(values):
    """The values, each the mean of those round it weighed 1 4 6 4 1 along each axis."""
    import numpy as np

    weights = np.array([1, 4, 6, 4, 1], np.float32) / 16
    padded = np.pad(values, 2)
    rows = sum(weight * padded[index:index + values.shape[0]] for index, weight in enumerate(weights))
    return sum(weight * rows[:, index:index + values.shape[1]] for index, weight in enumerate(weights))


def drawing(picture):
    """A picture's shape and how strongly its colour changes at each pixel, drawn with its longest side of TINTED[0]
    pixels in the middle of a square of that side."""
    import numpy as np
    from PIL import Image

    side = TINTED[0]
    image = Image.fromarray(np.asarray(picture).clip(0, 255).astype(np.uint8), "RGBA")
    image = image.crop(image.getbbox())
    scale = side / max(image.size)
    image = image.resize((max(1, round(image.width * scale)), max(1, round(image.height * scale))), Image.LANCZOS)
    square = Image.new("RGBA", (side, side))
    square.paste(image, ((side - image.width) // 2, (side - image.height) // 2))
    pixels = np.asarray(square, np.float32)
    change = np.sqrt(sum(np.gradient(pixels[..., channel], axis=axis) ** 2 for channel in range(3) for axis in (0, 1)))
    return pixels[..., 3] >= 128, change


def one_picture(drawing, other):
    """Whether two drawings are of one picture, however tinted, as TINTED holds them."""
    import numpy as np

    (shape, change), (other_shape, other_change) = drawing, other
    both, either = shape & other_shape, shape | other_shape
    if not either.any() or both.sum() / either.sum() < TINTED[1]:
        return False
    inside = both.copy()  # Where both are drawn, two pixels in from their edges, which their tints alone would make.
    for _ in range(2):
        inside[1:-1, 1:-1] = inside[1:-1, 1:-1] & inside[:-2, 1:-1] & inside[2:, 1:-1] & inside[1:-1, :-2] & \
            inside[1:-1, 2:]
        inside[[0, -1]], inside[:, [0, -1]] = False, False
    mine, theirs = _softened(change * inside), _softened(other_change * inside)
    if mine.std() == 0 or theirs.std() == 0:
        return bool(mine.std() == theirs.std())
    return bool(np.corrcoef(mine.ravel(), theirs.ravel())[0, 1] >= TINTED[2])


@functools.cache
def _drawing_of(name):
    from .things import emoji
    return drawing(emoji(name))


@functools.cache
def _joined():
    """Each glyph of a known size in life that shows one thing with others, as THING names them or drawn as one picture
    tinted: the picture, the first of its tinted copies by name, and the thing."""
    import numpy as np

    drawings = {}
    for name in sorted(SIZES):
        try:
            drawings[name] = _drawing_of(name)
        except KeyError:
            continue
    names = list(drawings)
    shapes = np.array([drawings[name][0].ravel() for name in names], np.float32)
    both = shapes @ shapes.T
    either = shapes.sum(1)[:, None] + shapes.sum(1)[None] - both
    first = {name: name for name in names}

    def root(name):
        while first[name] != name:
            name = first[name]
        return name

    for one, other in zip(*np.nonzero(np.triu(both >= TINTED[1] * either, 1))):
        if one_picture(drawings[names[one]], drawings[names[other]]):
            low, high = sorted((root(names[one]), root(names[other])))
            first[high] = low
    groups = {}
    for name in names:
        groups.setdefault(root(name), []).append(name)
    groups = [group for group in groups.values() if len(group) > 1]
    return ({name: group[0] for group in groups for name in group},
            {name: next((THING[member] for member in group if member in THING), group[0]) for group in groups
             for name in group})


def picture_of(name):
    """The picture that a glyph draws, whichever tint of it: one name for the font's four books."""
    return _joined()[0].get(name, name)


def thing_of(name):
    """What a player names a glyph's thing, whichever picture or tint of a picture shows it: a desk bell is a bell, and
    the four books are one."""
    return THING.get(name) or _joined()[1].get(name) or name
