"""The searches: two paintings that differ, an album, a letter with its notes, and the auction room."""

from PIL import Image

from art import furniture as f
from art.audio import rustle, write_ogg
from art.interface import frame, panel, parchment, plaque
from art.paint import Canvas, lettering, linear, mottled, padded, save, shadowed
from art.palette import CLEAR, CREAM, GOLD, INK, MOSS, OAK, PLUM, TEAL, WINE, darker, fade
from art.room import Room

PRICES = (15, 20, 30, 35, 40, 45, 60)


def painting():
    room = Room(31, 460, 540)
    room.wallpaper(PLUM, 330)
    room.wainscot(320, 420)
    room.floorboards(420)
    f.window(room, 280, 60, 130, 170)
    for y in (130, 240):
        f.shelf(room, 30, y, 200)
    f.table(room, 90, 370, 280, 130)
    room.light(200, 280, 300, strength=0.3)
    picture = room.lit((0.9, 0.88, 0.88))
    picture.alpha_composite(frame(460, 540, 14))
    return picture


def circle_sheet():
    """Eight frames of a ring being drawn, four to a row."""
    canvas = Canvas(4 * 128, 2 * 128)
    for index in range(8):
        canvas.context.arc(64 + index % 4 * 128, 64 + index // 4 * 128, 56, 0, (index + 1) * 0.8)
        canvas.path("", None, GOLD, 6)
    return shadowed(canvas.picture(), 1.5)


def album():
    canvas = Canvas(740, 540)
    canvas.rect(4, 4, 732, 532, mottled(darker(WINE), 0.2, 10), GOLD, 2, 12)
    for x in (18, 370):
        canvas.paste(parchment(352, 508, 4), x, 16)
    canvas.rect(330, 17, 80, 506, linear(330, 0, 410, 0, CLEAR, "#2a160c80", CLEAR))
    return shadowed(canvas.picture(), 3)


def still_to_find(count):
    """Beside a shadow on the list: so many of that creature are still in the book."""
    canvas = Canvas(44, 30)
    canvas.centre(lettering(f"\u00d7 {count}", 22, INK, "Bold"))
    return canvas


def sheet(width, height, degrees):
    paper = padded(parchment(width, height, 3), 12).rotate(degrees, Image.BICUBIC, expand=True)
    return shadowed(paper, 4, (2, 3))


def saleroom():
    room = Room(32)
    room.wallpaper(TEAL, 520)
    room.wainscot(510, 640)
    room.floorboards(640)
    for y in (190, 430):
        f.shelf(room, 30, y, 660)
        room.light(360, y - 60, 340, strength=0.3)
    return room.lit()


def label(text, colour):
    canvas = Canvas(112, 36, None)
    canvas.paste(plaque(112, 36, colour))
    canvas.centre(lettering(text, 18, CREAM))
    return canvas


def price_tag(price):
    canvas = Canvas(72, 32)
    canvas.paste(parchment(72, 32, 5))
    canvas.centre(lettering(f"${price}", 22, INK, "Bold"))
    return canvas


def make(out):
    games = out / "minigames"
    save(painting(), games / "scene_differences" / "painting")
    save(circle_sheet(), games / "scene_differences" / "circle")
    save(album(), games / "seek" / "album")
    save(panel(170, 532), games / "seek" / "list")
    save(still_to_find(2), games / "seek" / "twice")
    save(still_to_find(1), games / "seek" / "once")
    save(sheet(440, 350, 3), games / "seek_texts" / "letter")
    save(sheet(380, 440, -2), games / "seek_texts" / "note")
    auction = games / "auction"
    save(saleroom(), auction / "saleroom.jpg")
    save(panel(290, 340), auction / "list")
    save(Canvas(220, 2, fade(OAK, 0.8)), auction / "rule")
    save(label("For sale", WINE), auction / "for_sale")
    save(label("Yours", MOSS), auction / "sold")
    for price in PRICES:
        save(price_tag(price), auction / f"price{price}")
    write_ogg(out / "sounds" / "page_turn.ogg", rustle(0.5, 2400), 0.3)
    write_ogg(out / "sounds" / "word_underline.ogg", rustle(0.3, 5000), 0.25)
