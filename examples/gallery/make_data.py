"""Makes the gallery's pictures, fonts and sounds in the folder that is named on the command line."""

import sys
from pathlib import Path

from art import audio, interface
from art.fonts import write_font
from art.paint import Canvas, mottled, radial, save, shadowed
from art.palette import CLEAR, GOLD, TEAL, WALNUT, darker
from art.things import thing

# Layers that the tag "gilded" switches on: gold letters in a dark outline.
GILDED_LAYERS = """
CreateLayerFrom Gold Main; LayerRequireTags Gold ('gilded'); LayerSetColorMult Gold 0xF1CF7A;
LayerExcludeTags Main ('gilded');
""" + "".join(f"""
CreateLayerFrom Edge{index} Gold; LayerSetColorMult Edge{index} 0x4A1016;
LayerSetOffset Edge{index} {offset}; LayerSetBaseOrder Edge{index} -1;
""" for index, offset in enumerate((x, y) for x in (-1, 0, 2) for y in (-1, 0, 2)))

MOON_PHASES = ["new", "waxing_crescent", "first_quarter", "waxing_gibbous",
               "full", "waning_gibbous", "last_quarter", "waning_crescent"]

# The width and height of a bouncing ball, and how far it is above the ground.
BOUNCE = [(48, 24, 0), (32, 40, 8), (34, 38, 24), (36, 36, 36), (36, 36, 42),
          (36, 36, 44), (36, 36, 42), (36, 36, 36), (34, 38, 24), (32, 40, 8)]


def backdrop():
    canvas = Canvas(1024, 768, mottled(TEAL, 0.12))
    canvas.rect(0, 0, 1024, 768, radial(512, 300, 760, CLEAR, "#000000b0"))
    canvas.paste(interface.panel(992, 672), 16, 80)
    return canvas.picture().convert("RGB")


def strip(*pictures):
    """Pictures of one size, side by side."""
    width, height = pictures[0].size
    canvas = Canvas(width * len(pictures), height)
    for index, picture in enumerate(pictures):
        canvas.paste(picture, index * width)
    return canvas.picture()


def checkbox():
    box = interface.recess(32, 32)
    ticked = Canvas(32, 32)
    ticked.paste(box)
    ticked.path("M9 16 L14 22 L24 9", stroke=GOLD, line=4)
    return strip(box, ticked.picture())


def pictures():
    return {
        "backdrop": backdrop(),
        "button": strip(*interface.button_states(interface.plaque(150, 48)).values()),
        "checkbox": checkbox(),
        "dialog": interface.panel(198, 198),
        "plaque": interface.plaque(96, 48),
        "thumb": shadowed(interface.medallion(34), 1),
        "track": interface.recess(90, 16, darker(WALNUT)),
        "sky": interface.recess(710, 170, darker(darker(TEAL))),
        "sparkle": interface.sparkle(32, "#ffffff"),
        "bell": thing("bell", 72),
        "rose": thing("rose", 80),
        "key": thing("old_key", 56),
        "star": thing("white_medium_star", 26),
        **{f"moon{index}": thing(f"{phase}_moon_symbol", 64) for index, phase in enumerate(MOON_PHASES)},
    }


def write_ball(folder):
    """A sprite sheet whose cells differ in size; each is registered on the ground below the ball."""
    sheet = Canvas(sum(width + 2 for width, _, _ in BOUNCE), 40)
    frames = ""
    x = 0
    for width, height, lift in BOUNCE:
        sheet.ellipse(x + width / 2, height / 2, width / 2, height / 2,
                      radial(x + width / 3, height / 3, 30, GOLD, "#6e1e26"))
        frames += f'<frame x="{x}" y="0" w="{width}" h="{height}" regx="{width // 2}" regy="{height + lift}"/>\n'
        x += width + 2
    save(sheet.picture(), folder / "ball.png")
    (folder / "ball.xml").write_text(
        f'<sequence>\n<img name="ball.png" regx="0" regy="0"/>\n<framelist>\n{frames}</framelist>\n</sequence>\n')


def write_fonts(folder):
    write_font(folder / "body.txt", 20, "Medium")
    write_font(folder / "heading.txt", 26, "Bold")
    write_font(folder / "label.txt", 20, shadow=True)
    write_font(folder / "title.txt", 44, "Bold")
    with open(folder / "title.txt", "a", encoding="utf-8") as descriptor:
        descriptor.write(GILDED_LAYERS)


def write_sounds(folder):
    audio.write_ogg(folder / "chime.ogg", audio.echoed(audio.melody("C5 E5 G5 C6")))
    audio.write_ogg(folder / "knock.ogg", audio.mix((0, audio.glide(190, 70, 0.12)), (0.2, audio.glide(170, 60, 0.14))))
    audio.write_ogg(folder / "waltz.ogg", audio.waltz("E5 - A5 C6 - B5 A5 - F5 E5 - - D5 F5 A5 E5 - C5 B4 D5 G#4 A4 - -", [
        "A3 C4 E4", "A3 C4 E4", "D3 F4 A4", "A3 C4 E4", "D3 F4 A4", "A3 C4 E4", "E3 G#3 D4", "A3 C4 E4"]))


def main(folder):
    for name, picture in pictures().items():
        save(picture, folder / "images" / f"{name}.png")
    write_ball(folder / "anims")
    write_fonts(folder / "fonts")
    write_sounds(folder / "sounds")


if __name__ == "__main__":
    main(Path(sys.argv[1]))
