"""The magic face: a misted mirror, the magician behind the mist, and the masks of the brush that clears it."""

import runpy
from pathlib import Path

from art.audio import mix, rustle, write_ogg
from art.interface import gilding
from art.paint import Canvas, blurred, embossed, mottled, radial, save, shadowed, wood
from art.palette import CLEAR, GOLD, NIGHT, WALNUT

WIDTH, HEIGHT = 340, 460


def oval(paint):
    canvas = Canvas(WIDTH, HEIGHT)
    canvas.ellipse(WIDTH / 2, HEIGHT / 2, WIDTH / 2 - 2, HEIGHT / 2 - 2, paint)
    return canvas.picture()


def face():
    portraits = runpy.run_path(str(Path(__file__).with_name("characters.py")))
    portrait = portraits["magician"]()
    canvas = Canvas(WIDTH, HEIGHT, radial(WIDTH / 2, 190, 260, "#6f9fd0", "#2b3c6e", NIGHT))
    canvas.paste(portrait.picture() if isinstance(portrait, Canvas) else portrait, 0, 36)
    return canvas


def mirror():
    canvas = Canvas(WIDTH + 80, HEIGHT + 110)
    x, y = canvas.width / 2, HEIGHT / 2 + 40
    with canvas.layer(finish=lambda moulding: embossed(moulding, 4)) as moulding:
        moulding.path(f"M{x - 110} {canvas.height - 8} C{x - 60} {canvas.height - 50} {x + 60} {canvas.height - 50} "
                      f"{x + 110} {canvas.height - 8} Z", wood(WALNUT))
        moulding.ellipse(x, y, WIDTH / 2 + 26, HEIGHT / 2 + 26, wood(WALNUT), gilding(HEIGHT), 5)
        moulding.ellipse(x, y, WIDTH / 2 + 3, HEIGHT / 2 + 3, gilding(HEIGHT))
        moulding.star(x, 24, 22, 9, 5, GOLD)
    canvas.centre(oval(blurred(mottled("#aab4c0", 0.16, 90), 3)), x, y)
    return shadowed(canvas.picture(), 5, (2, 4))


def make(out):
    save(mirror(), out / "minigames" / "magic_face" / "mirror")
    save(face(), out / "minigames" / "magic_face" / "face")
    masks = out / "images" / "level_18a"
    save(oval("#ffffff1c"), masks / "tobren_alpha1")
    save(oval("#ffffff"), masks / "tobren_alpha2")
    save(Canvas(120, 120, radial(60, 60, 60, "#ffffffd0", (0.55, "#ffffffa0"), CLEAR)), masks / "eraser")
    write_ogg(out / "sounds" / "crystal_clear.ogg", mix((0, rustle(1.2, 4200)), (0.6, rustle(1.2, 5200, 2))), 0.05)
