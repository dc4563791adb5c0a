"""The magic lantern: the room with its screen and Orlo's mirror, and the slides from which a face is made."""

from PIL import Image

from art.interface import arrow, button_states, frame, glow, medallion, plaque, recess
from art.paint import Canvas, blurred, greyed, lettering, linear, mottled, radial, resized, save, shadowed, wood
from art.palette import BRASS, CREAM, GOLD, INK, OAK, PLUM, RUST, TEAL, WALNUT, WINE, fade
from art.room import Room, box
from art.things import thing

WIDTH, HEIGHT = 300, 340
SCREEN = (362, 50)
ROW_TOPS = (70, 180, 290, 400)
# How many slides each part has.
KINDS = 12
ORLOS_EYES = "#4a6c94"  # As the portraits of the story paint them.


def head():
    canvas = Canvas(WIDTH, HEIGHT)
    canvas.path("M30 340 C40 280 260 280 270 340 Z", PLUM, INK, 2)
    for x in (76, 224):
        canvas.ellipse(x, 190, 12, 20, "#dba880", INK, 2)
    canvas.ellipse(150, 195, 74, 98, radial(135, 170, 130, "#f4d0ac", "#d49c74"), INK, 2)
    canvas.path("M150 180 L139 216 C144 223 156 223 161 216", None, "#8a5434", 2.5)
    return canvas.picture()


# Each slide of hats: its shape, its band and the side of the band's gold pin, as the slide shows it.
HATS = (("bowler", WALNUT, None), ("top", WINE, "right"), ("top", WINE, "left"), ("top", TEAL, "left"),
        ("top", TEAL, "right"), ("top", WINE, None), ("bowler", "#221c24", None), ("pointed", TEAL, None),
        ("top", CREAM, "left"), ("bowler", WINE, None), ("top", GOLD, "right"), ("pointed", WINE, None))


def hat(kind):
    shape, colour, pin = HATS[kind]
    canvas = Canvas(WIDTH, HEIGHT)
    if shape == "bowler":
        canvas.path("M84 130 C80 40 220 40 216 130 Z", colour, INK, 2)
        canvas.ellipse(150, 130, 92, 12, colour, INK, 2)
    elif shape == "pointed":
        canvas.path("M56 138 L112 114 L160 8 L190 114 L244 138 Z", colour, INK, 2)
        canvas.star(153, 88, 16, 7, 5, GOLD)
    else:
        canvas.rect(92, 20, 116, 110, "#221c24", INK, 2, 6)
        canvas.rect(92, 100, 116, 20, colour)
        canvas.ellipse(150, 130, 98, 12, "#221c24", INK, 2)
        if pin:
            canvas.star(110 if pin == "left" else 190, 110, 11, 5, 6, GOLD)
    return canvas.picture()


# Each slide of eyes: whether they are blue, as Orlo's are in every picture of him, whether the brows are
# straight, and the glasses: a pair, or a monocle before the eye on that side of the slide.
EYES = ((False, True, None), (True, False, None), (False, False, "pair"), (True, False, "right"),
        (True, False, "left"), (False, False, "right"), (True, True, "left"), (False, False, "left"),
        (True, True, "right"), (True, False, "pair"), (False, True, "right"), (True, True, None))


def eyes(kind):
    blue, straight, glasses = EYES[kind]
    canvas = Canvas(WIDTH, HEIGHT)
    for side in (-1, 1):
        monocle = glasses == ("right" if side == 1 else "left")
        with canvas.placed(150, 176, side):
            canvas.ellipse(31, 0, 14, 9, CREAM, INK, 1.5)
            canvas.circle(31, 0, 6, ORLOS_EYES if blue else WALNUT)
            canvas.path("M14 -12 L48 -24" if straight else "M15 -20 C26 -28 40 -28 49 -19", None, INK, 4)
            if glasses == "pair" or monocle:
                canvas.circle(31, 0, 22, "#ffffff30", BRASS if monocle else INK, 4)
                canvas.path("M9 -2 L0 -4" if glasses == "pair" else "M50 12 C70 50 60 90 74 120", None, BRASS, 2)
    return canvas.picture()


# Each slide of whiskers: its shape and its colour. Orlo's are a white beard.
WHITE_BEARD = "#d8d4cc"
WHISKERS = ((0, INK), (1, INK), (2, WHITE_BEARD), (3, INK), (1, WHITE_BEARD), (2, INK), (1, WALNUT), (0, WALNUT),
            (3, WHITE_BEARD), (2, WALNUT), (0, WHITE_BEARD), (3, WALNUT))


def whiskers(kind):
    canvas = Canvas(WIDTH, HEIGHT)
    halves = ("M0 227 L26 230 L28 240 L0 238 Z", "M0 226 C24 218 40 244 62 214 C62 254 20 246 0 236 Z",
              "M0 226 C30 222 56 236 72 214 C76 270 40 316 0 326 Z", "M0 268 L16 266 L0 312 Z")
    shape, colour = WHISKERS[kind]
    for side in (-1, 1):
        with canvas.placed(150, 0, side, 1):
            canvas.path(halves[shape], colour)
    canvas.path("M130 252 C142 261 158 261 170 252", None, WINE, 4)
    return canvas.picture()


# Each slide of collars: a bow or a cravat, its colour, and the side of the bow's gold stud.
COLLARS = (("bow", WINE, None), ("bow", WINE, "left"), ("bow", GOLD, None), ("cravat", WINE, None),
           ("cravat", TEAL, None), ("bow", WINE, "right"), ("bow", TEAL, "left"), ("bow", CREAM, None),
           ("bow", CREAM, "left"), ("cravat", GOLD, None), ("bow", GOLD, "left"), ("bow", TEAL, "right"))


def collar(kind):
    shape, colour, stud = COLLARS[kind]
    canvas = Canvas(WIDTH, HEIGHT)
    if shape == "cravat":
        canvas.path("M136 292 L164 292 L158 306 L170 336 L150 340 L130 336 L142 306 Z", colour, INK, 2)
    else:
        # The wings reach out past the point of a full beard, and the stud sits near a wing's tip, so that the
        # photograph shows it beside the beard.
        for side in (-1, 1):
            with canvas.placed(150, 0, side, 1):
                canvas.path("M0 316 C-16 304 -40 292 -58 296 C-62 308 -62 324 -58 336 C-40 340 -16 328 0 316 Z",
                            colour, INK, 2)
        canvas.circle(150, 316, 9, colour, INK, 2)
        if stud:
            canvas.circle(106 if stud == "left" else 194, 316, 9, GOLD, INK, 2)
    return canvas.picture()


# How each part is drawn, and which of its slides is Orlo's: his hat's pin and his bow's stud on the left of the
# slide, his monocle on the right. His mirror shows each on the other side.
PARTS = {"Hats": (hat, 2), "Eyes": (eyes, 3), "Whiskers": (whiskers, 2), "Collars": (collar, 1)}
# The order in which the screen lays the slides over each other, lowest first.
STACKED = ("Collars", "Whiskers", "Eyes", "Hats")


def face():
    """Orlo as he really looks."""
    canvas = Canvas(WIDTH, HEIGHT)
    canvas.paste(head())
    for name in STACKED:
        draw, right = PARTS[name]
        canvas.paste(draw(right))
    return canvas.picture()


# Where the mirror's mist begins, and the photograph's torn edge, on the face: just below the eyes.
MIST_TOP = 204


def portrait():
    """Orlo in his mirror: the wrong way round, with the glass's sheen over him and mist over his chin."""
    canvas = Canvas(WIDTH, HEIGHT, radial(150, 150, 260, "#b8c8cc", "#56676c"))
    canvas.paste(face().transpose(Image.FLIP_LEFT_RIGHT))
    for x, width in ((40, 26), (84, 10), (210, 18)):
        canvas.path(f"M{x} {HEIGHT} L{x + 160} 0 L{x + 160 + width} 0 L{x + width} {HEIGHT} Z", "#ffffff26")
    mist = Canvas(WIDTH, HEIGHT)
    mist.path(f"M0 {MIST_TOP + 10} C80 {MIST_TOP - 14} 200 {MIST_TOP + 20} {WIDTH} {MIST_TOP - 4} L{WIDTH} {HEIGHT} "
              f"L0 {HEIGHT} Z", "#dfe6e6f4")
    canvas.paste(blurred(mist.picture(), 9))
    return resized(canvas.picture(), 210)


def photograph():
    """An old photograph of Orlo, the right way round, torn across below his eyes and faded a little."""
    lower = face().crop((0, MIST_TOP, WIDTH, HEIGHT))
    # A dark print, so that his white beard stands out on it.
    picture = Canvas(WIDTH, HEIGHT - MIST_TOP, radial(150, 60, 220, "#8c7458", "#4e3c2a"))
    picture.paste(lower)
    faded = Image.blend(picture.picture(), greyed(picture.picture(), 1.0), 0.25)
    card = Canvas(WIDTH + 24, HEIGHT - MIST_TOP + 18, "#f3ecdc")
    card.paste(faded, 12, 6)
    torn = Canvas(card.width, card.height)
    edge = " ".join(f"L{x} {(x * 7919) % 11}" for x in range(0, card.width + 12, 12))
    torn.path(f"M0 10 {edge} L{card.width} {card.height} L0 {card.height} Z", "#ffffff")
    result = card.picture()
    result.putalpha(torn.picture().getchannel("A"))
    result = resized(result, 150)
    return shadowed(result.rotate(-7, Image.BICUBIC, expand=True), 3, (2, 3))


def parlour():
    room = Room(6)
    room.wallpaper(PLUM, 460)
    room.wainscot(420, 560)
    room.floorboards(560)
    with room.piece() as wall:
        wall.rect(SCREEN[0] - 20, SCREEN[1] - 10, WIDTH + 40, HEIGHT + 10, mottled("#8c8478", 0.05))
        for y in (SCREEN[1] - 20, SCREEN[1] + HEIGHT):
            box(wall, SCREEN[0] - 32, y, WIDTH + 64, 12, wood(WALNUT), 5)
        wall.paste(portrait(), 62, 92)
        wall.paste(frame(234, 262), 50, 80)
        wall.paste(plaque(130, 40), 102, 346)
        wall.paste(photograph(), 148, 236)
        box(wall, 60, 570, 904, 200, wood(OAK))
    room.centre(lettering("Orlo", 22, CREAM), 167, 366)
    for name, top in zip(PARTS, ROW_TOPS):
        room.centre(shadowed(lettering(name, 24, CREAM)), 850, top + 10)
        room.paste(recess(70, 50), 815, top + 32)
    room.light(167, 210, 220, strength=0.3)
    room.light(700, 480, 420, strength=0.3)
    return room.lit()


def lantern():
    canvas = Canvas(190, 160)
    box(canvas, 74, 4, 42, 36, BRASS, 6)
    box(canvas, 20, 34, 150, 112, mottled("#30282c", 0.2, 16), 12)
    box(canvas, 8, 140, 174, 16, BRASS, 5)
    canvas.circle(95, 90, 40, radial(84, 78, 50, "#a8c0d0", INK), BRASS, 8)
    return shadowed(canvas.picture())


def stock(name):
    canvas = Canvas(150, 90)
    for offset in (12, 6, 0):
        box(canvas, 4 + offset, 4 + offset, 128, 68, wood(WALNUT), 4)
    canvas.rect(12, 12, 112, 52, linear(0, 12, 0, 64, CREAM, GOLD), INK, radius=4)
    canvas.centre(lettering(name, 22), 68, 38)
    return shadowed(canvas.picture())


def make(out):
    folder = out / "minigames" / "identikit"
    save(parlour(), folder / "parlour.jpg")
    save(lantern(), folder / "lantern")
    save(glow(34, "#70ff80"), folder / "indicator")
    save(glow(150, GOLD), folder / "lens")
    beam = Canvas(WIDTH + 40, HEIGHT, radial(170, 170, 250, (0.5, CREAM), (1, fade(CREAM, 0.2))))
    beam.centre(head())
    save(beam, folder / "beam")
    for name, (draw, _) in PARTS.items():
        save(stock(name), folder / name.lower())
        for kind in range(KINDS):
            save(draw(kind), folder / f"{name.lower()}{kind}")
    for name, degrees in (("next", 0), ("back", 180)):
        for state, picture in button_states(medallion(58, arrow(32, degrees))).items():
            save(picture, folder / f"{name}_{state}")
