"""The carved wall: its blocks, dull and restored, the four numbered stones and the light of each."""

from art.interface import frame, glow, medallion
from art.paint import Canvas, embossed, greyed, lettering, linear, mottled, save, shaded, shadowed
from art.palette import CREAM, GOLD, INK, NIGHT, PLUM, STONE, TEAL, darker, fade
from art.room import Room
from art.things import thing

BLOCK, COLUMNS, ROWS = 130, 4, 3
LEFT, TOP = 252, 120
STONES = {"I": (150, 200), "II": (874, 430), "III": (874, 200), "IV": (150, 430)}
# A system is placed from the middle of the screen, so each stone needs a file of its own.
LIGHT = """<ParticleSystem mandatory="1">
    <ParticleEmitter>
        <GeneralSettings maxParticles="60" timeForGenerate="0.02" numGenerateParticle="1" minLifeTime="0.4"
                         maxLifeTime="0.7"/>
        <VisualParams partType="1" spriteName="ps/glow" blendType="1" posX="{}" posY="{}" startSize0="40"
                      startSize1="70" endSize="30" typeResp="1" sphereRespRad="30" dtColor="0.4" dtAlpha="0.3"
                      color1R="1" color1G="0.9" color1B="0.6" color2R="1" color2G="0.7" color2B="0.3"
                      color2A="0.5" color3R="0.9" color3G="0.4"/>
        <MovingAandDynamic startAngleMove1="6.28" startSpeed0="5" startSpeed1="15" posType="1"/>
        <GravityAndPhisic/>
    </ParticleEmitter>
</ParticleSystem>
"""


def carving():
    width, height = COLUMNS * BLOCK, ROWS * BLOCK
    canvas = Canvas(width, height, mottled(STONE, 0.2, 24))
    canvas.rect(0, 0, width, height, linear(0, 0, width, height, fade(NIGHT, 0.8), fade(PLUM, 0.7), fade(TEAL, 0.8)))
    canvas.rect(14, 14, width - 28, height - 28, None, GOLD, 4, 30)
    canvas.ellipse(width / 2, height / 2, 215, 160, None, fade(GOLD, 0.7), 7)
    canvas.line(30, 345, 490, 318, darker(GOLD, 0.55), 16)
    canvas.centre(thing("owl", 300))
    for name, x, y in (("crescent_moon", 72, 76), ("sun_with_face", 448, 76), ("old_key", 72, 290),
                       ("hourglass", 452, 280)):
        canvas.centre(thing(name, 84), x, y)
    return canvas.picture()


def block(picture):
    canvas = Canvas(BLOCK, BLOCK)
    canvas.rect(1, 1, BLOCK - 2, BLOCK - 2, shaded(greyed(picture, 0.55), 0.85), radius=6)
    return embossed(canvas.picture(), 3)


def wall():
    room = Room(9)
    room.masonry(0, 0, 1024, 768, STONE, 52)
    with room.piece() as niche:
        niche.rect(LEFT - 8, TOP - 8, COLUMNS * BLOCK + 16, ROWS * BLOCK + 16, INK)
        niche.paste(frame(COLUMNS * BLOCK + 36, ROWS * BLOCK + 36, 16), LEFT - 18, TOP - 18)
    for x, y in STONES.values():
        room.circle(x, y, 44, "#000000a0", darker(STONE), 4)
    room.light(512, 300, 480, strength=0.3)
    return room.lit()


def make(out):
    folder = out / "minigames" / "stone_swap"
    save(wall(), folder / "wall.jpg")
    save(glow(700, GOLD), folder / "radiance")
    whole = carving()
    for index in range(COLUMNS * ROWS):
        x, y = index % COLUMNS * BLOCK, index // COLUMNS * BLOCK
        part = whole.crop((x, y, x + BLOCK, y + BLOCK))
        save(block(part), folder / f"block{index}")
        save(part, folder / f"home{index}")
    for order, (numeral, (x, y)) in enumerate(STONES.items()):
        save(medallion(96, shadowed(lettering(numeral, 38, CREAM, "Bold")), TEAL), folder / f"stone{order}")
        (folder / f"stone{order}.ps").write_text(LIGHT.format(x - 512, y - 384))
