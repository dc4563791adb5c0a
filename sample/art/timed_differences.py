"""Two crowded dressers, of which the right one is seen in a faulty mirror."""

import math

from PIL import Image, ImageChops, ImageFilter

from art.interface import panel, recess, sparkle
from art.paint import Canvas, lettering, mottled, save, wood
from art.palette import CREAM, GOLD, INK, OAK, PLUM, TEAL, WALNUT, fade
from art.things import thing

# Shelf by shelf, the things from the back to the front: a name, its size and the x of its middle on the dresser,
# and, for one that the mirror gets wrong, what the mirror shows instead. A look changes any of "name", "size",
# "degrees", "flipped", "light", "hue" (degrees round the colour wheel), "shift" (pixels along the shelf), "hours"
# (the time that a clock's hands show, as hours and minutes) and "gone". The small things stand a little in
# front of the others, so that they cover part of what stands behind. The differences are of every kind, each
# plain to a careful eye at the picture's own size: a thing changed in size by a quarter or more, turned by a
# fifth of a right angle or more, or of another hue. No two lie close together; the level file has their places.
SHELVES = (
    (("candle", 50, 32), ("teapot", 58, 88, {"flipped": True}), ("top_hat", 48, 146), ("books", 50, 204),
     ("scroll", 44, 258), ("hourglass", 50, 304, {"size": 36}), ("mantelpiece_clock", 50, 362),
     ("honey_pot", 40, 420, {"degrees": -14}), ("coin", 18, 180), ("lemon", 32, 444), ("ring", 18, 232),
     ("paperclip", 18, 58), ("chestnut", 20, 336)),
    (("owl", 54, 36), ("feather", 48, 92), ("red_apple", 40, 142), ("bell", 46, 196, {"degrees": 24}),
     ("grapes", 46, 250), ("mushroom", 42, 302), ("potted_plant", 52, 356), ("old_key", 40, 420, {"flipped": True}),
     ("spool_of_thread", 24, 122), ("lady_beetle", 14, 330), ("lipstick", 22, 64), ("pill", 16, 276)),
    (("books", 52, 38, {"gone": True}), ("violin", 56, 96), ("game_die", 34, 148), ("compass", 44, 196, {"hue": 120}),
     ("rose", 48, 246), ("snail", 40, 298, {"flipped": True}), ("teacup_without_handle", 34, 346),
     ("cherries", 42, 396, {"name": "strawberry"}), ("gem_stone", 30, 442), ("safety_pin", 20, 170), ("candy", 22, 270),
     ("bookmark", 20, 122)),
    (("anchor", 50, 34), ("teddy_bear", 54, 90), ("cheese_wedge", 42, 146, {"lady": True}), ("amphora", 52, 196),
     ("trumpet", 52, 256), ("pear", 40, 312, {"size": 52}), ("spiral_shell", 42, 362),
     ("nesting_dolls", 44, 418, {"size": 32}), ("pushpin", 18, 118), ("ball_of_yarn", 26, 228),
     ("four_leaf_clover", 20, 286), ("peanuts", 22, 448)),
    (("crown", 48, 34), ("butterfly", 42, 88), ("turtle", 48, 140), ("crystal_ball", 50, 196, {"hue": 150}),
     ("maple_leaf", 42, 250), ("alarm_clock", 52, 302, {"hours": (7, 0)}),
     ("tangerine", 34, 352, {"degrees": 50}), ("wrapped_present", 44, 404), ("bone", 34, 448),
     ("watch", 20, 166), ("herb", 28, 380), ("ribbon", 22, 60), ("old_key", 20, 226)),
)
# Behind each shelf's things, a row of others in the dresser's shade, alike in both copies: a name, its size and
# the x of its middle. They crowd the gaps so that no thing stands alone against the back.
BACK = (
    (("books", 40, 118), ("frame_with_picture", 40, 172), ("candle", 36, 284), ("trophy", 38, 334),
     ("books", 40, 392)),
    (("frame_with_picture", 42, 64), ("package", 34, 170), ("amphora", 38, 224), ("books", 40, 278),
     ("candle", 34, 330), ("amphora", 38, 392), ("hourglass", 36, 446)),
    (("frame_with_picture", 40, 68), ("books", 40, 124), ("amphora", 36, 222), ("package", 32, 274),
     ("books", 40, 324), ("candle", 36, 372), ("trophy", 34, 420)),
    (("books", 40, 62), ("frame_with_picture", 40, 120), ("package", 34, 172), ("candle", 36, 228),
     ("amphora", 38, 284), ("books", 40, 338), ("trophy", 36, 390)),
    (("books", 40, 62), ("amphora", 38, 114), ("frame_with_picture", 40, 168), ("candle", 36, 224),
     ("package", 32, 276), ("books", 40, 330), ("amphora", 36, 428)),
)
BACK_LIGHT = 0.62
BACK_RISE = 12  # How much higher than the shelf's edge their foot is.
# The small things that stand in front, by name, and how much lower their foot is than the shelf's edge.
FRONT = {"coin": 4, "lemon": 3, "ring": 4, "spool_of_thread": 4, "lady_beetle": 0, "safety_pin": 4, "candy": 4,
         "gem_stone": 3, "pushpin": 4, "ball_of_yarn": 4, "watch": 4, "herb": 3, "paperclip": 4, "chestnut": 4,
         "lipstick": 4, "pill": 4, "bookmark": 4, "four_leaf_clover": 4, "peanuts": 4, "ribbon": 4}
# The gold stars stencilled on the back of the dresser, alike in both; the mirror lost the coin of the top shelf.
STARS = [(28 + 74 * column, 40 + 92 * row) for row in range(5) for column in range(6)]
LOST = {(0, "coin")}
# The time on the clocks whose face the dresser paints anew, unless the mirror shows another.
HOURS = {"alarm_clock": (10, 10)}


def look(row, entry, mirrored):
    name, size, x, *rest = entry
    look = {"name": name, "size": size, "degrees": 0, "flipped": False, "light": 1.0, "hue": 0, "shift": 0,
            "gone": False, "hours": HOURS.get(name)}
    if mirrored and rest:
        look.update(rest[0])
    if mirrored and (row, name) in LOST:
        look["gone"] = True
    return look, x


def things_of(mirrored):
    """Each thing as (picture, left, top), in drawing order."""
    for row, shelf in enumerate(SHELVES):
        bottom = 86 + 92 * row
        for name, size, x in BACK[row]:
            picture = thing(name, size, light=BACK_LIGHT)
            yield picture, x - picture.width // 2, bottom - BACK_RISE - picture.height
        for entry in sorted(shelf, key=lambda each: each[0] in FRONT):
            shape, x = look(row, entry, mirrored)
            if shape["gone"]:
                continue
            picture = thing(shape["name"], shape["size"], shape["degrees"], shape["flipped"], shape["light"])
            if shape["hours"]:
                picture = with_hands(picture, *shape["hours"])
            if shape["hue"]:
                picture = hue_turned(picture, shape["hue"])
            foot = bottom + FRONT.get(entry[0], 0)
            yield picture, x + shape["shift"] - picture.width // 2, foot - picture.height
            if shape.get("lady"):
                beetle = thing("lady_beetle", 14)
                yield beetle, x + 4, foot - 30


def hue_turned(picture, degrees):
    """The picture with every colour turned round the wheel; greys and its shadow stay as they are."""
    alpha = picture.getchannel("A")
    hue, saturation, value = picture.convert("RGB").convert("HSV").split()
    hue = hue.point(lambda each: (each + round(degrees * 256 / 360)) % 256)
    turned = Image.merge("HSV", (hue, saturation, value)).convert("RGB")
    turned.putalpha(alpha)
    return turned


def with_hands(picture, hours, minutes):
    """A clock whose pale face is painted over and given two plain dark hands, bold enough to read at a glance."""
    picture = picture.copy()
    pixels = picture.load()
    face = [(x, y) for y in range(picture.height) for x in range(picture.width)
            if pixels[x, y][3] > 200 and min(pixels[x, y][:3]) > 170]
    xs, ys = sorted(x for x, _ in face), sorted(y for _, y in face)
    # The middle of the face, and its radius inside the ring of marks, from the pale pixels' spread.
    middle_x, middle_y = (xs[0] + xs[-1]) / 2, (ys[0] + ys[-1]) / 2
    radius = (xs[-1] - xs[0]) / 2
    canvas = Canvas(picture.width, picture.height)
    canvas.paste(picture)
    canvas.circle(middle_x, middle_y, radius * 0.72, "#%02x%02x%02x" % pixels[int(middle_x - radius * 0.5), int(middle_y)][:3])
    for turn, length, width in ((hours / 12 + minutes / 720, 0.5, 2.6), (minutes / 60, 0.78, 1.8)):
        angle = 2 * math.pi * turn
        canvas.line(middle_x, middle_y, middle_x + length * radius * math.sin(angle),
                    middle_y - length * radius * math.cos(angle), INK, width)
    canvas.circle(middle_x, middle_y, 1.8, INK)
    return canvas.picture()


def dresser(mirrored):
    canvas = Canvas(480, 480)
    canvas.paste(panel(480, 480, mottled(TEAL, 0.12, 30)))
    for x, y in STARS:
        canvas.paste(sparkle(14, fade(GOLD, 0.75)), x - 7, y - 7)
    for row in range(5):
        canvas.rect(12, 88 + 92 * row, 456, 12, wood(OAK))
    for picture, left, top in things_of(mirrored):
        canvas.paste(picture, left, top)
    return canvas.picture()


def differences():
    """The boxes, on the dresser, where its two copies differ by more than a trace, with a margin of 4 pixels."""
    plain, mirrored = dresser(False), dresser(True)
    mask = ImageChops.difference(plain.convert("RGB"), mirrored.convert("RGB")).convert("L").point(
        lambda value: 255 if value > 24 else 0)
    # Differing pixels closer than a dozen pixels belong to one place.
    joined = mask.filter(ImageFilter.MaxFilter(13)).load()
    pixels, (width, height) = mask.load(), mask.size
    seen, boxes = set(), []
    for y in range(height):
        for x in range(width):
            if not joined[x, y] or (x, y) in seen:
                continue
            stack, box = [(x, y)], [width, height, 0, 0]
            seen.add((x, y))
            while stack:
                px, py = stack.pop()
                if pixels[px, py]:
                    box = [min(box[0], px), min(box[1], py), max(box[2], px + 1), max(box[3], py + 1)]
                for nx, ny in ((px + 1, py), (px - 1, py), (px, py + 1), (px, py - 1)):
                    if 0 <= nx < width and 0 <= ny < height and joined[nx, ny] and (nx, ny) not in seen:
                        seen.add((nx, ny))
                        stack.append((nx, ny))
            # A place is at least 36 pixels each way, so that a click beside a small one still finds it.
            middle_x, middle_y = (box[0] + box[2]) // 2, (box[1] + box[3]) // 2
            half_w, half_h = max((box[2] - box[0]) // 2 + 4, 18), max((box[3] - box[1]) // 2 + 4, 18)
            boxes.append((middle_x - half_w, middle_y - half_h, middle_x + half_w, middle_y + half_h))
    return boxes


def rings():
    sheet = Canvas(400, 200)
    for cell in range(8):
        sheet.circle(50 + cell % 4 * 100, 50 + cell // 4 * 100, 18 + 4 * cell, None, GOLD, 4)
    return sheet


def pointer():
    """Where the mouse stands, shown in the other copy: a thin ring and cross that no one takes for a star."""
    canvas = Canvas(24, 24)
    for colour, width in (("#140800c0", 3.2), (CREAM, 1.4)):
        canvas.circle(12, 12, 8, None, colour, width)
        for x0, y0, x1, y1 in ((12, 1, 12, 7), (12, 17, 12, 23), (1, 12, 7, 12), (17, 12, 23, 12)):
            canvas.line(x0, y0, x1, y1, colour, width)
    return canvas


def make(out):
    folder = out / "minigames/timed_differences"
    wall = Canvas(1024, 768, mottled(PLUM, 0.15, 40))
    wall.paste(dresser(False), 22, 20)
    wall.paste(dresser(True), 522, 20)
    wall.paste(panel(1024, 252, wood(WALNUT), 8), 0, 516)
    for y, caption in ((658, "Found"), (712, "Score")):
        wall.centre(lettering(caption, 20, CREAM), 76, y)
        wall.centre(recess(124, 38), 190, y)
    wall.paste(recess(660, 150), 320, 566)
    save(wall, folder / "wall.jpg")
    save(rings(), folder / "rings")
    save(pointer(), folder / "cursor")
