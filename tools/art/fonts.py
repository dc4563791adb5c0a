"""Bitmap fonts: a sheet of glyphs and the descriptor file that goes with it."""

import string
from pathlib import Path

from PIL import Image, ImageDraw

from .paint import save, shadowed, typeface

CHARACTERS = string.ascii_letters + string.digits + string.punctuation + " ‘’“”–—…×éèàäöüß©"
FEATURES = ["lnum"]  # Figures of one height; clocks and counters need them.
SHEET_WIDTH = 512
MARGIN = 3


def _quoted(text):
    quote = '"' if "'" in text else "'"
    return quote + text.replace("\\", "\\\\") + quote


def _listed(items):
    return "(" + ", ".join(_listed(item) if isinstance(item, tuple) else str(item) for item in items) + ")"


def _glyph_sheet(font):
    """The glyphs packed in rows, each one's rectangle, and its offset from the pen on the baseline."""
    sheet = Image.new("L", (SHEET_WIDTH, 4096))
    rectangles, offsets = [], []
    x = y = row_height = 0
    for character in CHARACTERS:
        left, top, right, bottom = font.getbbox(character, anchor="ls", features=FEATURES)
        width, height = right - left + 2 * MARGIN, bottom - top + 2 * MARGIN
        if x + width > SHEET_WIDTH:
            x, y, row_height = 0, y + row_height, 0
        ImageDraw.Draw(sheet).text((x + MARGIN - left, y + MARGIN - top), character, 255, font, anchor="ls",
                                   features=FEATURES)
        rectangles.append((x, y, width, height))
        offsets.append((left - MARGIN, top - MARGIN))
        x, row_height = x + width, max(row_height, height)
    picture = Image.new("RGBA", (SHEET_WIDTH, y + row_height), "white")
    picture.putalpha(sheet.crop((0, 0, *picture.size)))
    return picture, rectangles, offsets


def _kerning(font):
    pairs = (first + second for first in string.ascii_letters for second in string.ascii_letters + ".,")
    amounts = {pair: round(font.getlength(pair, features=["-liga"]) - sum(map(font.getlength, pair)))
               for pair in pairs}
    return {pair: amount for pair, amount in amounts.items() if amount}


def write_font(path, size, weight="SemiBold", shadow=False, leading=0):
    """Writes a white font of `size` pixels: the descriptor at `path` and its pictures beside it.

    With `shadow`, a dark layer under the letters keeps them legible over a picture. `leading` pixels more
    part its lines, half of them above the letters and half below, so that the letters keep to the middle
    of their line.
    """
    path = Path(path)
    font = typeface(size, weight)
    sheet, rectangles, offsets = _glyph_sheet(font)
    save(sheet, path.with_suffix(".png"))

    ascent = round(size * 0.88) + leading // 2
    kerning = _kerning(font)
    widths = [round(font.getlength(character, features=FEATURES)) for character in CHARACTERS]
    widths[CHARACTERS.index(" ")] = round(size * 0.27)
    commands = [
        f"Define Characters {_listed(map(_quoted, CHARACTERS))}",
        "CreateLayer Main",
        f"LayerSetImage Main '{path.stem}'",
        f"LayerSetAscent Main {ascent}",
        f"LayerSetHeight Main {round(size * 1.2) + leading}",
        f"LayerSetPointSize Main {size}",
        f"LayerSetCharWidths Main Characters {_listed(widths)}",
        f"LayerSetCharOffsets Main Characters {_listed((x, y + ascent) for x, y in offsets)}",
        f"LayerSetImageMap Main Characters {_listed(rectangles)}",
        f"LayerSetKerningPairs Main {_listed(map(_quoted, kerning))} {_listed(kerning.values())}",
        f"SetDefaultPointSize {size}",
    ]
    if shadow:
        save(shadowed(sheet, 1, (0, 0), "#ffffff"), path.with_name(f"{path.stem}Shadow.png"))
        commands += [
            "CreateLayerFrom Shadow Main",
            f"LayerSetImage Shadow '{path.stem}Shadow'",
            "LayerSetColorMult Shadow 0xE0140800",
            "LayerSetOffset Shadow (1, 1)",
            "LayerSetBaseOrder Shadow -1",
        ]
    path.write_text("".join(f"{command};\n" for command in commands), encoding="utf-8-sig")
