"""Things to find and to clutter rooms with, drawn from the colour emoji font and aged to suit the house."""

import functools
import re
import unicodedata

from PIL import Image, ImageDraw, ImageFont

from .paint import Canvas, embossed, greyed, noise, padded, radial, resized, shaded, shadowed

EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
EMOJI_SIZE = 109  # The font holds bitmaps of this one size.
CANDLELIGHT = (1.0, 0.91, 0.76)


def _sheet_music():
    """A pale page of music: the score's staff and clef at its head, and two more staves of notes below."""
    score = emoji("musical_score")
    ink = (78, 92, 104, 255)
    width, height = 110, 146
    page = Image.new("RGBA", (width, height))
    draw = ImageDraw.Draw(page)
    draw.rectangle((0, 0, width - 1, height - 1), fill=(242, 236, 216, 255), outline=(188, 176, 150, 255), width=2)
    head = score.resize((62, 61), Image.LANCZOS)
    page.alpha_composite(head, (10, 8))
    for top in (80, 112):
        for line in range(5):
            draw.line((10, top + 5 * line, width - 10, top + 5 * line), fill=ink, width=1)
        for step, (x, rise) in enumerate(((20, 3), (34, 1), (48, 4), (62, 2), (76, 0), (90, 3))):
            y = top + 5 * rise
            draw.ellipse((x - 4, y - 3, x + 4, y + 3), fill=ink)
            draw.line((x + 3, y, x + 3, y - 16), fill=ink, width=2)
            if step % 2:
                draw.line((x - 11, y - 16, x + 3, y - 16), fill=ink, width=3)
    # Its right edge curls a little where it has been turned.
    draw.polygon(((width - 16, height - 1), (width - 1, height - 16), (width - 1, height - 1)), fill=(0, 0, 0, 0))
    draw.line(((width - 16, height - 2), (width - 2, height - 16)), fill=(188, 176, 150, 255), width=2)
    return page


# Things that no single glyph draws whole, made of glyphs and lines.
COMPOSED = {"sheet_music": _sheet_music}


@functools.cache
def emoji(name):
    """The glyph with a Unicode name, such as "old_key", in its own bright colours, or one of the composed things."""
    if name in COMPOSED:
        return COMPOSED[name]()
    character = unicodedata.lookup(name.replace("__", "-").replace("_", " "))
    picture = Image.new("RGBA", (160, 160))
    ImageDraw.Draw(picture).text((8, 8), character, font=ImageFont.truetype(EMOJI_FONT, EMOJI_SIZE),
                                 embedded_color=True)
    if not picture.getbbox():
        raise KeyError(f"the emoji font has no {name}")
    # Drawing on a clear ground multiplied the colours by their opacity.
    picture = Image.frombytes("RGBa", picture.size, picture.tobytes()).convert("RGBA")
    return picture.crop(picture.getbbox())


@functools.cache
def _aged(name):
    picture = embossed(shaded(greyed(emoji(name), 0.28), CANDLELIGHT), depth=4, strength=0.7)

    return shaded(picture, 0.93 + 0.09 * noise(*picture.size, 24))


def thing(name, size, degrees=0, flipped=False, light=1.0, standing=False, shadow=True):
    """A thing whose longer side measures `size`, turned anticlockwise, with a soft shadow around it.

    A standing thing also darkens what it stands on under its foot, but too faintly for a click to take it. Without its
    shadow, the thing alone is drawn where it lies in the picture with its shadow, as a hit mask wants it."""
    picture = _aged(name)
    scale = size / max(picture.size)
    if flipped:
        picture = picture.transpose(Image.FLIP_LEFT_RIGHT)
    if degrees:
        picture = picture.rotate(degrees, Image.BICUBIC, expand=True)
        picture = picture.crop(picture.getbbox())
    picture = shaded(resized(picture, picture.width * scale), light)
    picture = padded(picture, 4)
    if shadow:
        picture = shadowed(picture, blur=1.5, offset=(1, 1), colour="#140800d0")
    return _on_its_shadow(picture, shadow) if standing else picture


def _on_its_shadow(picture, shadow=True):
    """Lays a picture on the soft dark patch that it leaves on a shelf or the floor, below its lowest opaque row."""
    box = picture.getchannel("A").point(lambda alpha: 255 if alpha >= 128 else 0).getbbox()
    if box is None:
        return picture
    left, _, right, bottom = box
    width = right - left
    canvas = Canvas(picture.width + 8, picture.height + 6)
    with canvas.placed(4 + (left + right) / 2 + 1, bottom - 1, width * 0.56, max(4.0, width * 0.1)):
        if shadow:
            canvas.circle(0, 0, 1, radial(0, 0, 1, "#0a040070", (0.6, "#0a040038"), "#0a040000"))
    canvas.paste(picture, 4, 0)
    return canvas.picture()


def from_path(path, shadow=True):
    """The thing that a data file names, with its shadow or without it.

    "things/old_key-48" is the glyph OLD KEY at 48 pixels; "-r30" turns it by 30 degrees, "-f" flips it and
    "-l70" dims it to 70 %, and "-l30_28_40" lights its red, green and blue by those shares, as a room's light falls on
    what stands in it; "-s" stands it on its own shadow, four pixels wider on each side than it would be. Two
    underscores stand for a hyphen in the glyph's name.
    """
    match = re.fullmatch(r"things/(\w+)-(\d+)(?:-r(\d+))?(-f)?(?:-l(\d+(?:_\d+_\d+)?))?(-s)?", path)
    if not match:
        raise ValueError(f"{path} is not of the form things/name-size[-rDEGREES][-f][-lPERCENT][-s]")
    name, size, degrees, flipped, light, standing = match.groups()
    shares = [int(share) / 100 for share in (light or "100").split("_")]
    return thing(name, int(size), int(degrees or 0), bool(flipped), shares[0] if len(shares) == 1 else tuple(shares),
                 bool(standing), shadow)
