"""Writes the pictures of image_lib_test.cpp into a folder, each beside its pixels as NAME.expected."""

import random
import struct
import sys
import zlib
from pathlib import Path

from PIL import Image

SIZE = (37, 21)
folder = Path(sys.argv[1])
folder.mkdir(parents=True)


def expect(name, picture):
    (folder / f"{name}.expected").write_bytes(picture.convert("RGBA").tobytes("raw", "BGRA"))


def save(name, picture, expected=None, **options):
    picture.save(folder / name, **options)
    expect(name, expected or picture)


def save_interlaced_png(name, picture):
    """Pillow does not write these."""

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    passes = [(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2)]
    rows = b"".join(
        b"\0" + b"".join(bytes(picture.getpixel((x, y))) for x in range(left, SIZE[0], step_x))
        for left, top, step_x, step_y in passes
        for y in range(top, SIZE[1], step_y)
    )
    header = chunk(b"IHDR", struct.pack(">IIBBBBB", *SIZE, 8, 6, 0, 0, 1))
    (folder / name).write_bytes(
        b"\x89PNG\r\n\x1a\n" + header + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")
    )
    expect(name, picture)


def save_gif_that_never_clears(name, picture):
    """Its code table fills up and stays in use, which Pillow's encoder never lets happen."""
    bits, count, width = 256, 9, 9
    for codes_read, index in enumerate(picture.tobytes()):
        bits |= index << count
        count += width
        if 258 + codes_read >= 1 << width and width < 12:
            width += 1
    data = bits.to_bytes(count // 8 + 1, "little")
    blocks = b"".join(bytes([len(data[at : at + 255])]) + data[at : at + 255] for at in range(0, len(data), 255))
    screen = b"GIF89a" + struct.pack("<HHBBB", *picture.size, 0, 0, 0)
    descriptor = b"," + struct.pack("<HHHHB", 0, 0, *picture.size, 0x87) + bytes(picture.getpalette())
    (folder / name).write_bytes(screen + descriptor + b"\x08" + blocks + b"\0;")
    expect(name, Image.open(folder / name))


color = Image.new("RGBA", SIZE)
color.putdata([(x * 6, y * 12, 250 - x * 3, 255 - x - y * 9) for y in range(SIZE[1]) for x in range(SIZE[0])])
opaque = color.convert("RGB")
grey = color.convert("L")

save("Color.PNG", color)
save("grey.png", grey)
save("palette.png", color.quantize(16))
deep = Image.new("I", SIZE)
deep.putdata([value * 257 for value in grey.getdata()])
save("deep.png", deep, grey)
save_interlaced_png("interlaced.png", color)

save("color.jpg", opaque, quality=98, subsampling=0)
save("grey.jpg", grey, quality=98, progressive=True)
save("color.tga", color, orientation=1, id_section=b"an id")
save("color.j2k", opaque)
save("color.jp2", color, opaque)
save("grey.jp2", grey)

few = opaque.quantize(7)
save("interlaced.gif", few, interlace=True)
holed = few.convert("RGBA")
holed.putdata([(0, 0, 0, 0) if index == 2 else pixel for index, pixel in zip(few.getdata(), holed.getdata())])
save("holed.gif", few, holed, interlace=False, transparency=2, comment=b"a comment", optimize=False)
dice = random.Random(1)
noise = Image.frombytes("P", (120, 100), dice.randbytes(120 * 100))
noise.putpalette(dice.randbytes(768))
save("noise.gif", noise, interlace=False)
save_gif_that_never_clears("full.gif", noise)

color.save(folder / "refused_upside_down.tga", orientation=-1)
color.save(folder / "refused_compressed.tga", orientation=1, compression="tga_rle")
opaque.save(folder / "refused_24_bits.tga", orientation=1)
opaque.convert("CMYK").save(folder / "refused_cmyk.jpg")
