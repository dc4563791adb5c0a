"""The parrot trick: three trees in the moonlit garden, and fifteen parrots that can be told apart."""

from PIL import Image

from art import furniture as f
from art.audio import echoed, melody, mix, rustle, write_ogg
from art.interface import glow
from art.paint import Canvas, embossed, linear, mottled, resized, save, shadowed, wood
from art.palette import GOLD, MOSS, OAK, darker, lighter
from art.room import Room
from art.things import emoji

TREES = (182, 512, 842)
PERCHES = ((0, 160), (-78, 310), (78, 310), (-78, 460), (78, 460))  # From a trunk; where the feet are.
HUES = (0, 42, 84, 150, 205)
HATS = (None, "top_hat", "crown")


def parrot(index, size):
    bird = emoji("parrot")
    hue, saturation, value = bird.convert("RGB").convert("HSV").split()
    dyed = Image.merge("HSV", (hue.point(lambda _: HUES[index % 5]), saturation.point(lambda s: min(205, s)),
                               value.point(lambda v: min(240, v * 1.08)))).convert("RGBA")
    dyed.putalpha(bird.getchannel("A"))
    canvas = Canvas(150, 170)
    canvas.paste(dyed, 14, 44)
    if hat := HATS[index % 3]:
        canvas.centre(resized(emoji(hat), 52), 52, 30)
    return shadowed(resized(canvas.picture(), size), size / 50, (1, 2))


def crown_of_leaves(canvas, random, x):
    for shade, spread, count in ((darker(MOSS, 0.5), 1, 90), (darker(MOSS, 0.2), 0.9, 110), (MOSS, 0.8, 60)):
        with canvas.layer(finish=lambda leaves: shadowed(embossed(leaves, 3, 0.6), 5)) as leaves:
            for _ in range(count):
                y = random.uniform(70, 440)
                reach = spread * min(128, 40 + (y - 60) * 0.62)
                with leaves.placed(x + random.uniform(-reach, reach), y, degrees=random.uniform(0, 180)):
                    leaves.ellipse(0, 0, 30, 14, mottled(lighter(shade, random.choice((0, 0.05, 0.1))), 0.2, 12))


def garden():
    room = Room(21)
    f.night_sky(room, room.random, 0, 0, 1024, 560)
    f.moon(room, 348, 70, 30)
    f.firs(room, room.random, 0, 1040, 540, 130, "#141d33")
    room.rect(0, 530, 1024, 238, mottled(darker(MOSS, 0.3), 0.3, 12))
    room.rect(0, 530, 1024, 70, linear(0, 530, 0, 600, "#000000a0", "#00000000"))
    for x in TREES:
        room.ellipse(x + 8, 590, 110, 14, "#00000060")
        crown_of_leaves(room, room.random, x)
        with room.layer(finish=lambda bark: shadowed(embossed(bark, 4), 4, (2, 4))) as bark:
            bark.path(f"M{x - 52} 592 C{x - 14} 560 {x - 16} 400 {x - 5} 160 L{x + 5} 160"
                      f"C{x + 16} 400 {x + 14} 560 {x + 52} 592 Z", wood(OAK, upright=True))
            bark.line(x - 46, 160, x + 46, 160, wood(OAK), 10)
            for dx, y in PERCHES[1:]:
                bark.path(f"M{x} {y + 34} C{x + dx * 0.4} {y} {x + dx} {y} {x + dx * 1.65} {y - 4}", None, wood(OAK), 11)
        room.light(x, 300, 190, strength=0.3)
    return room.lit((0.85, 0.85, 0.92))


def make(out):
    folder = out / "minigames" / "parrots"
    save(garden(), folder / "garden.jpg")
    save(resized(glow(200, GOLD + "70"), 340, 600), folder / "halo")
    for index in range(15):
        save(parrot(index, 106), folder / f"parrot{index}")
        save(parrot(index, 270), folder / f"big{index}")
    wings = mix(*((beat * 0.08, rustle(0.09, 900 + 130 * (beat % 4), beat)) for beat in range(16)))
    write_ogg(out / "sounds" / "parrots_shuffle.ogg", wings, 0.4)
    write_ogg(out / "sounds" / "parrots_shuffle_fin.ogg", mix((0, wings), (0.8, echoed(melody("C5 E5 G5 C6 E6")))), 0.45)
