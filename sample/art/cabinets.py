"""The cabinet trick: a cabinet, the frames of its curtain, and the seer's ring."""

from art.audio import BELL, echoed, mix, rustle, tone, write_ogg
from art.interface import frame, glow
from art.paint import Canvas, linear, mottled, padded, resized, save, shadowed, silhouette, wood
from art.palette import BRASS, GOLD, OAK, TEAL, WINE, darker, lighter
from art.room import box
from art.things import thing

WIDTH, HEIGHT, RIM = 264, 320, 14
CURTAIN_FRAMES = 12


def inside():
    canvas = Canvas(WIDTH, HEIGHT + 30)
    for x in (18, WIDTH - 48):
        box(canvas, x, HEIGHT - 6, 30, 30, wood(darker(OAK)), 8)
    canvas.rect(4, 4, WIDTH - 8, HEIGHT - 8, mottled(lighter(TEAL, 0.08), 0.15, 14))
    for y in (108, 202, 296):
        canvas.rect(8, y - 92, WIDTH - 16, 30, linear(0, y - 92, 0, y - 62, "#00000090", "#00000000"))
        box(canvas, 8, y, WIDTH - 16, 9, wood(OAK))
    return canvas


def curtain(drawn):
    """Both halves; `drawn` is 1 when they meet."""
    canvas = Canvas(WIDTH - 16, HEIGHT - 16)
    fold = (10 + drawn * (canvas.width / 2 - 9)) / 6
    for side, edge in ((1, 0), (-1, canvas.width)):
        with canvas.placed(edge, 0, side):
            for index in range(6):
                x = index * fold
                canvas.rect(x, 0, fold + 0.6, canvas.height,
                            linear(x, 0, x + fold, 0, darker(WINE, 0.5), lighter(WINE, 0.12), WINE, darker(WINE, 0.5)))
            canvas.rect(0, canvas.height - 20, 6 * fold, 4, BRASS)
    return canvas


def ring(size):
    canvas = Canvas(size * 2, size * 2)
    canvas.paste(glow(size * 2, GOLD), opacity=0.6)
    canvas.centre(thing("ring", size))
    return canvas


def make(out):
    folder = out / "minigames" / "cabinets"
    rim = padded(frame(WIDTH, HEIGHT, RIM), 16)
    lit = shadowed(shadowed(rim, 6, (0, 0), GOLD), 6, (0, 0), GOLD)
    lit.alpha_composite(silhouette(rim, GOLD + "60"))
    save(inside(), folder / "inside")
    save(shadowed(rim, 4, (2, 3)), folder / "rim")
    save(lit, folder / "rim_lit")
    for index in range(CURTAIN_FRAMES):
        save(curtain(1 - index / (CURTAIN_FRAMES - 1)), folder / f"curtain{index}")
    save(ring(64), folder / "ring_big")
    save(ring(32), folder / "ring_small")
    save(resized(glow(200, "#fff3d6"), 300), folder / "radiance")
    write_ogg(out / "sounds" / "cabinet_curtain.ogg", rustle(0.6, 700), 0.3)
    hum = echoed(mix((0, tone("A4", 4, BELL)), (1.3, tone("E5", 3, BELL)), (2.4, tone("B4", 2, BELL))))
    write_ogg(out / "sounds" / "cabinet_ring_glow.ogg", hum, 0.06)
