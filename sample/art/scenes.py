"""What the hidden-object levels add to their rooms: a close-up, a shard, darkness, mist, a lens and the mirror."""

import math
import random

from PIL import Image, ImageFilter

from art.glyphs import SIZES, WRITING, life_scale
from art.interface import frame, sparkle
from art.paint import Canvas, embossed, linear, mottled, noise, radial, save, shadowed
from art.palette import BRASS, CLEAR, CREAM, GOLD, MANA, NIGHT, PLUM, WALNUT, darker, fade
from art.room import Room, save_room
from art.things import thing

LENS = 220
MIST = "#b9c4dc"


# What Orlo packs in his trunk, seen close: the large things first, at the bottom, and the trinkets over them.
TRUNK_CONTENTS = ("ribbon", "ring", "coin", "envelope", "necktie", "rosette", "military_medal", "spool_of_thread",
                  "pouch", "purse", "watch", "prayer_beads", "nazar_amulet", "crystal_ball", "bouquet", "rose",
                  "pencil", "memo", "ledger", "notebook", "label", "bookmark", "film_frames", "musical_score",
                  "hamsa", "diya_lamp", "candle", "wrapped_present", "lipstick", "sports_medal", "handbag",
                  "teacup_without_handle", "jar", "money_bag", "gloves")
# Seen this close, a thing is drawn this many pixels long for each centimetre of it in life, as the scarf, the gloves
# and the cards laid over the shard are, and a trinket no shorter than the second number, to show what it is.
TRUNK_SCALE = (4.8, 32)
# The layers that it is packed in, from the bottom: the things larger in life than the first number of centimetres
# (and not packed lower), spread over the trunk in so many rows and columns, one in each, so that no lining shows bare.
TRUNK_LAYERS = ((20, (3, 4)), (9, (3, 6)), (0, (5, 9)))


def trunk():
    """The inside of Orlo's trunk, packed to the lid with his things."""
    room = Room(9, 560, 400, None)
    room.rect(8, 8, 544, 384, mottled(PLUM, 0.25, 14))
    for step in range(-400, 560, 56):
        room.line(step, 0, step + 400, 400, fade(NIGHT, 0.4), 2)
        room.line(step + 400, 0, step, 400, fade(NIGHT, 0.4), 2)
    per_cm, least = TRUNK_SCALE
    larger = 1000
    for smaller, (rows, columns) in TRUNK_LAYERS:
        names, larger = [name for name in TRUNK_CONTENTS if smaller < SIZES[name] <= larger], smaller
        cells = [(row, column) for row in range(rows) for column in range(columns)]
        room.random.shuffle(cells)
        for index, (row, column) in enumerate(cells):
            name = names[index % len(names)]
            painted = max(SIZES[name] * per_cm, least) * room.random.uniform(0.88, 1.08)  # As long as it paints.
            x = 24 + (column + room.random.uniform(0.15, 0.85)) * 512 / columns
            y = 24 + (row + room.random.uniform(0.15, 0.85)) * 352 / rows
            room.stand(name, x, y + painted / 2, painted * life_scale(name, SIZES[name]),
                       room.random.uniform(-40, 40) % 360, room.random.random() < 0.5 and name not in WRITING)
    room.rect(8, 8, 544, 384, radial(280, 200, 340, CLEAR, (0.5, CLEAR), "#000000b0"))
    room.paste(frame(560, 400, 22))
    return room


def note():
    canvas = Canvas(460, 330)
    canvas.rect(10, 10, 440, 310, mottled(CREAM, 0.12, 9))
    canvas.rect(10, 10, 440, 310, radial(230, 165, 300, CLEAR, (0.6, CLEAR), "#7a501860"))
    return shadowed(canvas.picture())


def tag():
    """A label tied to the trunk's handle."""
    canvas = Canvas(74, 32)
    canvas.path("M12 3 L70 3 L70 29 L12 29 L3 16 Z", mottled(CREAM, 0.1, 5), darker(CREAM), 2)
    canvas.circle(11, 16, 3, WALNUT)
    return shadowed(canvas.picture())


def fire():
    """Tongues of flame that flicker over the painted fire, a frame at a time. They keep to the left of the study's
    armchair, which stands before the hearth's right side, and fade out at their foot among the logs."""
    frames = []
    for frame in range(4):
        canvas = Canvas(100, 96)
        for tongue in range(4):
            x = 16 + tongue * 20 + 4 * math.sin(frame * 1.7 + tongue * 2.3)
            height = 44 + 26 * (0.5 + 0.5 * math.sin(frame * 2.1 + tongue * 1.3))
            lean = 7 * math.sin(frame * 1.1 + tongue)
            top = 94 - height
            canvas.path(f"M{x - 12} 94 C{x - 12} {top + 30} {x + lean - 4} {top + 14} {x + lean} {top} "
                        f"C{x + lean + 4} {top + 14} {x + 11} {top + 30} {x + 12} 94 Z",
                        linear(0, top, 0, 94, "#ffe9a000", (0.35, "#ffc04a68"), (0.85, "#ff7a1a98"), "#ff7a1a00"))
        frames.append(canvas.picture().filter(ImageFilter.GaussianBlur(1.5)))
    return frames


def clouds():
    """Moonlit wisps that tile from side to side."""
    width, height, wisps = 512, 110, 7
    canvas = Canvas(3 * width, height)
    chance = random.Random(7)
    for wisp in range(wisps):
        x, y = (wisp + chance.uniform(0, 0.6)) * width / wisps, chance.uniform(35, height - 35)
        size = chance.uniform(40, 70)
        for copy in range(3):
            canvas.ellipse(x + copy * width, y, size, size * 0.3, "#aab3d6a0")
            canvas.ellipse(x + copy * width + size * 0.3, y - 8, size * 0.55, size * 0.24, "#dde2f0a0")
    blurred = canvas.picture().filter(ImageFilter.GaussianBlur(6))
    return blurred.crop((width, 0, 2 * width, height))


def rocking_horse():
    """A toy horse that rocks to and fro, each frame on the same ground so that it stays in place."""
    frames = []
    for degrees in (0, 9, 0, 351):
        picture = thing("carousel_horse", 64, degrees, light=0.85)
        canvas = Image.new("RGBA", (84, 84))
        canvas.alpha_composite(picture, ((84 - picture.width) // 2, 84 - picture.height))
        frames.append(canvas)
    return frames


def shard():
    canvas = Canvas(100, 130)
    # Dull with the trunk's dust, it hardly catches the light among Orlo's things.
    glass = linear(0, 0, 100, 130, darker(CREAM, 0.45), darker(MANA, 0.4), darker(CREAM, 0.3), darker(MANA, 0.65))
    canvas.path("M44 6 L92 50 L70 122 L30 104 L8 58 Z", glass, darker(CREAM, 0.4), 2)
    canvas.path("M26 62 L58 28 M34 84 L74 44", None, "#ffffff40", 4)
    return shadowed(canvas.picture())


def candlelight():
    """A candle burning low: it lights some 135 pixels across clearly, and fades to dark within 300."""
    canvas = Canvas(360, 360)
    canvas.rect(0, 0, 360, 360, radial(180, 180, 150, "#ffb04a18", (0.45, "#20100420"), "#050308fb"))
    return canvas


def mist():
    picture = Image.new("RGBA", (1024, 768), MIST)
    density = 249 + 6 * noise(1024, 768, 140)
    picture.putalpha(Image.fromarray(density.clip(0, 255).astype("uint8")))
    return picture


def lens_mask():
    """Clear inside the lens, and as dense as the mist around it."""
    canvas = Canvas(LENS, LENS)
    canvas.rect(0, 0, LENS, LENS, radial(110, 110, 104, fade(MIST, 0), (0.9, fade(MIST, 0)), fade(MIST, 0.97)))
    return canvas


def lens():
    canvas = Canvas(310, 310)
    canvas.line(186, 186, 290, 290, WALNUT, 24)
    canvas.circle(110, 110, 100, "#ffffff10", linear(0, 0, 220, 220, GOLD, darker(BRASS)), 12)
    return shadowed(embossed(canvas.picture()))


def wand_cursor():
    """The tip is in the middle, which is the hot spot."""
    canvas = Canvas(64, 64)
    canvas.line(32, 32, 60, 60, CREAM, 7)
    canvas.line(39, 39, 60, 60, NIGHT, 5)
    canvas.centre(sparkle(30, GOLD))
    return canvas


def mirror_frame():
    canvas = Canvas(300, 400)
    canvas.ellipse(150, 200, 134, 184, NIGHT, linear(0, 0, 300, 400, GOLD, darker(BRASS)), 28)
    return shadowed(embossed(canvas.picture(), 4))


def panes():
    """The mirror's glass, in quarters."""
    glass = Canvas(240, 340)
    glass.ellipse(120, 170, 120, 170, linear(0, 0, 240, 340, CREAM, MANA, "#ffffff", darker(MANA)))
    glass.path("M40 150 L150 40 M60 260 L200 120", None, "#ffffff90", 10)
    return [glass.picture().crop((x, y, x + 120, y + 170)) for y in (0, 170) for x in (0, 120)]


def make(out):
    for index, frame in enumerate(fire()):
        save(frame, out / "scenes" / f"fire{index}")
    for index, frame in enumerate(rocking_horse()):
        save(frame, out / "scenes" / f"horse{index}")
    for index, pane in enumerate(panes()):
        save(pane, out / "scenes" / f"pane{index}")
    for draw in (note, tag, shard, clouds, candlelight, mist, lens_mask, lens, mirror_frame):
        save(draw(), out / "scenes" / draw.__name__)
    packed = trunk()
    save_room(packed, packed, out / "scenes" / "trunk")
    save(wand_cursor(), out / "interface/cursor_wand")
