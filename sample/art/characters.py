"""The two people of the story: Tallis, and her great-uncle the magician. Portraits measure 340 by 500."""

from art.interface import gilding
from art.paint import Canvas, embossed, linear, mottled, radial, resized, save, shaded, shadowed
from art.palette import BRASS, CREAM, GOLD, INK, MANA, NIGHT, PLUM, TEAL, WINE, darker, fade, lighter
from art.things import thing

SKIN = "#e9b991"


class Portrait(Canvas):
    """Outlines are given for the right half, with x = 0 down the middle, and mirrored."""

    def __init__(self):
        super().__init__(340, 500)

    def part(self, outline, paint, depth=6, mirrored=True):
        with self.layer(finish=lambda part: shadowed(embossed(part, depth, 0.45), 3, (0, 2), "#1a080080")) as part:
            for side in (1, -1) if mirrored else (1,):
                with part.placed(170 - side * 0.5, 0, side):
                    part.path(outline, paint)

    def detail(self, outline, fill=None, stroke=None, line=1):
        for side in (1, -1):
            with self.placed(170, 0, side):
                self.path(outline, fill, stroke, line)

    def face(self, iris, brow, brow_width):
        self.part("M0 220 L23 220 L26 285 L0 310 Z", darker(SKIN, 0.14))
        self.part("M50 165 C66 152 68 192 50 202 Z", darker(SKIN, 0.08), 2)
        self.part("M0 92 C40 92 58 120 56 170 C55 215 28 254 0 255 Z", SKIN, 9)
        self.detail("M10 172 C16 160 34 159 42 171 C34 180 18 180 10 172 Z", "#fbf3e6")
        for x in (144, 196):
            self.circle(x + (x - 170) * 0.3, 201, 19, radial(x + (x - 170) * 0.3, 201, 19, "#d9605040", "#d9605000"))
            self.circle(x, 170, 7.5, radial(x, 172, 8, lighter(iris), iris, darker(iris, 0.6)))
            self.circle(x, 170, 3.4, "#120a08")
            self.circle(x - 2.5, 167, 1.8, "#ffffff")
        self.detail("M9 172 C16 159 34 158 44 170", None, INK, 2.4)
        self.detail("M11 151 C22 144 36 143 46 151", None, brow, brow_width)
        self.path("M174 176 C175 188 181 197 178 202 C174 206 167 206 163 202", None, fade(darker(SKIN), 0.7), 2)


def tallis():
    hair = "#7c3418"
    portrait = Portrait()
    portrait.part("M0 70 C70 66 88 130 84 190 C104 230 84 250 98 290 C84 326 30 318 0 300 Z", darker(hair, 0.25))
    portrait.part("M0 280 L30 278 C70 300 112 298 124 345 C136 400 140 450 138 520 L0 520 Z", mottled(TEAL, 0.12, 16), 12)
    portrait.detail("M92 372 C96 420 92 470 86 500", None, "#00000060", 3)
    portrait.face("#4c7a4a", darker(hair), 3)
    portrait.part("M0 292 C14 292 24 282 27 270 L40 290 L22 420 L0 440 Z", CREAM, 3)
    portrait.part("M30 274 L74 306 L58 332 L70 346 L0 452 L22 350 Z", darker(TEAL, 0.25), 3)
    portrait.part("M0 308 L26 298 L24 326 L4 318 L14 358 L0 350 Z", WINE, 2)
    portrait.circle(170, 312, 8, radial(168, 309, 9, GOLD, BRASS), darker(BRASS))
    portrait.detail("M0 219 C5 215 11 219 19 219 C12 232 5 232 0 232 Z", "#b3453f")
    portrait.detail("M0 223 C8 224 14 222 20 218", None, "#6e2420", 1.4)
    portrait.part("M-16 104 C0 134 40 128 54 172 C58 200 54 215 62 236 C84 190 84 76 0 72 C-76 70 -84 180 -62 236"
                  "C-54 205 -62 140 -16 104 Z", hair, 5, mirrored=False)
    portrait.path("M158 96 C190 116 226 116 236 180 M146 96 C110 120 104 160 106 196 M176 92 C214 100 236 124 240 156",
                  None, "#d9854a60", 2)
    portrait.part("M-76 112 C-104 60 -20 26 40 42 C88 54 100 92 74 108 C30 78 -30 80 -76 112 Z", mottled(WINE, 0.14, 10),
                  7, mirrored=False)
    portrait.centre(thing("feather", 74, 340), 240, 52)
    for y in (462, 490):
        portrait.circle(170, y, 6, radial(168, y - 2, 7, GOLD, darker(BRASS)))
    return portrait


def magician():
    hair = "#d9d5cc"
    portrait = Portrait()
    portrait.part("M0 270 L60 250 L112 196 C116 240 104 276 92 300 L0 320 Z", WINE)
    portrait.part("M0 272 L36 272 C80 296 130 292 144 345 C158 400 164 450 166 520 L0 520 Z",
                  mottled(darker(PLUM, 0.3), 0.14, 16), 12)
    portrait.part("M0 110 L58 110 C80 140 78 190 66 214 L0 214 Z", darker(hair, 0.15), 4)
    portrait.face("#4a6c94", hair, 7)
    portrait.part("M0 286 L30 268 L46 296 L36 520 L0 520 Z", CREAM, 3)
    portrait.part("M42 340 L60 520 L0 520 L0 420 Z", mottled(BRASS, 0.25, 6), 3)
    portrait.part("M34 270 L86 304 L70 336 L84 350 L44 520 Z", linear(0, 270, 0, 500, WINE, darker(WINE)), 3)
    portrait.detail("M16 184 C24 188 34 187 42 182 M46 174 L52 178", None, fade(darker(SKIN), 0.5), 1.3)
    portrait.part("M0 236 C20 236 44 220 54 188 C64 250 26 300 0 336 Z", hair, 5)
    portrait.detail("M10 252 C12 276 8 296 3 314 M26 244 C28 262 22 280 15 294", None, "#8a857a70", 1.4)
    portrait.detail("M0 226 L13 225 C9 233 4 233 0 233 Z", "#a2524a")
    portrait.part("M0 208 C22 200 34 222 62 204 C56 234 18 230 0 220 Z", lighter(hair, 0.5), 2)
    portrait.circle(196, 171, 19, "#ffffff20", BRASS, 2.5)
    portrait.path("M214 178 C232 230 226 300 208 372", None, BRASS, 1.3)
    portrait.part("M0 6 C30 6 56 8 66 14 C58 50 56 80 58 116 L0 122 Z", "#262028", 8)
    portrait.part("M0 90 C24 90 44 88 58 84 L59 112 L0 120 Z", WINE, 2)
    portrait.part("M0 114 C40 114 74 104 98 92 C104 122 50 134 0 134 Z", "#1c171f", 3)
    for x, y in ((62, 400), (84, 462), (276, 392), (292, 458), (40, 470)):
        portrait.star(x, y, 9, 3.6, 5, fade(GOLD, 0.7))
    return portrait


def magician_in_mirror():
    glass = Portrait()
    glass.ellipse(170, 236, 146, 212, radial(170, 190, 260, lighter(MANA), TEAL, NIGHT))
    with glass.layer(mode="ATOP") as inside:
        inside.centre(shaded(resized(magician().picture(), 300), (0.9, 0.98, 1.1)), 170, 272)
        inside.path("M20 250 L250 20 L290 20 L20 290 Z M20 310 L310 20 L322 20 L20 322 Z", "#ffffff1c")
        inside.ellipse(170, 236, 146, 212, None, fade(MANA, 0.25), 26)
    mirror = Portrait()
    mirror.part("M0 430 L26 430 C22 470 50 484 96 500 L0 500 Z", darker(BRASS), 4)
    mirror.paste(glass.picture())
    with mirror.layer(finish=lambda rim: shadowed(embossed(rim, 3), 3)) as rim:
        rim.ellipse(170, 236, 152, 218, None, gilding(500), 17)
        rim.star(170, 22, 21, 9, 6, GOLD)
    mirror.ellipse(170, 236, 144, 210, None, darker(BRASS, 0.55), 1.5)
    return mirror


def eyelids():
    """Laid over Tallis's portrait for a blink."""
    portrait = Portrait()
    portrait.detail("M7 172 C14 155 36 154 46 170 C36 183 16 183 7 172 Z", darker(SKIN, 0.03))
    portrait.detail("M9 172 C18 180 34 180 44 170", None, INK, 2.4)
    return portrait.picture().crop((120, 150, 220, 190))


def make(out):
    for draw in (tallis, eyelids, magician, magician_in_mirror):
        save(draw(), out / "characters" / draw.__name__)
