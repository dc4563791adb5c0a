#!/usr/bin/env python3
"""Writes a folder of first inputs for each fuzz target: small files of every kind that a reader meets,
and, when the game's data has been built, some of its own files.

usage: make_seeds.py SEED_FOLDER [GAME_FOLDER]
"""

import io
import math
import pathlib
import shutil
import struct
import subprocess
import sys

from PIL import Image


def pictures():
    """A few small pictures in the modes that the readers handle differently."""
    rgb = Image.new("RGB", (13, 7))
    for x in range(13):
        for y in range(7):
            rgb.putpixel((x, y), (x * 19, y * 36, (x * y) % 256))
    rgba = rgb.convert("RGBA")
    rgba.putalpha(Image.linear_gradient("L").resize((13, 7)))
    return {"rgb": rgb, "rgba": rgba, "gray": rgb.convert("L"), "palette": rgb.convert("P"),
            "bits": rgb.convert("1")}


def encoded(picture, format_name, **options):
    out = io.BytesIO()
    picture.save(out, format_name, **options)
    return out.getvalue()


def image_seeds():
    shown = pictures()
    png = {name: encoded(picture, "PNG") for name, picture in shown.items()}
    png["interlaced"] = encoded(shown["rgba"], "PNG", interlace=1)
    jpeg = {name: encoded(shown[name], "JPEG", quality=60) for name in ("rgb", "gray")}
    jpeg["progressive"] = encoded(shown["rgb"], "JPEG", progressive=True)
    jpeg["cmyk"] = encoded(shown["rgb"].convert("CMYK"), "JPEG")
    gif = {name: encoded(shown[name], "GIF") for name in ("palette", "gray")}
    gif["transparent"] = encoded(shown["palette"], "GIF", transparency=3)
    gif["frames"] = encoded(shown["palette"], "GIF", save_all=True,
                            append_images=[shown["gray"].convert("P")], duration=50)
    tga = {name: encoded(shown[name], "TGA") for name in ("rgb", "rgba", "gray", "palette")}
    tga["packed"] = encoded(shown["rgba"], "TGA", compression="tga_rle")
    jpeg2000 = {"bare.j2k": encoded(shown["rgb"], "JPEG2000", no_jp2=True),
                "boxed.jp2": encoded(shown["rgba"], "JPEG2000"),
                "gray.j2k": encoded(shown["gray"], "JPEG2000", no_jp2=True)}
    return {"png_image": png, "jpeg_image": jpeg, "gif_image": gif, "tga_image": tga,
            "jpeg2000_image": jpeg2000}


def chunk(name, body):
    return name + struct.pack("<I", len(body)) + body


def wave(channels, bits, rate, pcm, extra=b""):
    block = channels * bits // 8
    fmt = struct.pack("<HHIIHH", 1, channels, rate, rate * block, block, bits)
    body = b"WAVE" + chunk(b"fmt ", fmt) + extra + chunk(b"data", pcm)
    return b"RIFF" + struct.pack("<I", len(body)) + body


def sound_seeds():
    ramp = bytes(range(0, 256, 3))
    cache_extra = (chunk(b"dep ", struct.pack("<H", 9) + b"sound.ogg" + struct.pack("<Q", 0)) +
                   chunk(b"xor ", b"\x5a"))
    waves = {"mono8": wave(1, 8, 11025, ramp), "stereo16": wave(2, 16, 22050, ramp[:84]),
             "cache": wave(1, 16, 44100, ramp[:64], cache_extra), "odd": wave(1, 8, 8000, ramp[:5])}

    def au(encoding, body):
        return b".snd" + struct.pack(">IIIII", 28, len(body), encoding, 8000, 1) + b"\0" * 4 + body
    tone = b"".join(struct.pack("<h", int(8000 * math.sin(i / 7))) for i in range(2000))
    oggs = {}
    for name, channels in (("mono", 1), ("stereo", 2)):
        oggs[name] = subprocess.run(["oggenc", "-Q", "-q", "-1", "-o", "-", "-"], check=True, capture_output=True,
                                    input=wave(channels, 16, 8000, tone)).stdout
    return {"wave_sound": waves, "au_sound": {"mulaw": au(1, ramp), "linear": au(2, ramp)}, "ogg_sound": oggs}


def archive(entries):
    """The game's archive: a table of names and sizes, then the data, every byte scrambled."""
    table = struct.pack("<II", 0xBAC04AC0, 0)
    for name, data in entries:
        table += struct.pack("<BB", 0, len(name)) + name + struct.pack("<IQ", len(data), 132223104000000000)
    plain = table + b"\x80" + b"".join(data for _, data in entries)
    return bytes(byte ^ 0x5B for byte in plain)


def demo(events, markers=((b"start", 0), (b"door", 120))):
    block = struct.pack("<I", len(markers))
    for name, update in markers:
        block += struct.pack("<H", len(name)) + name + struct.pack("<I", update)
    version = b"1.0"
    return (struct.pack("<IIIH", 0x42BEEF78, 2, 12345, len(version)) + version +
            struct.pack("<I", len(block)) + block + struct.pack("<I", 300) + events)


def text_seeds():
    http = {
        "counted": b"\x03HTTP/1.1 200 OK\r\nContent-Length: 5\r\nServer: x\r\n\r\nhello",
        "chunked": b"\x01HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4;x=1\r\nwiki\r\n5\r\npedia\r\n0\r\n\r\n",
        "open": b"\x07HTTP/1.0 200 OK\r\n\r\nall the rest",
        "missing": b"\x00HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n",
    }
    flags = {
        "plain": b"a,b;c\n(a & !b) | c",
        "words": b"door_open;key\ndoor_open and not key or (key*door_open)",
        "unclosed": b"x\n((x | y) & !(z",
        "empty": b"a\n",
    }
    pak = {
        "two": archive([(b"a.txt", b"hello\r\nworld\n"), (b"PICS\\b.png", bytes(range(40)))]),
        "empty": archive([]),
    }
    demos = {"events": demo(bytes(range(7, 250, 11)) * 3), "bare": demo(b"\x00")}
    font = {"layer": b"Define Chars ('A', 'V');\n"
                     b"CreateLayer Main; LayerSetImage Main 'sheet'; LayerSetAscent Main 4;\n"
                     b"LayerSetCharWidths Main Chars (5, 3);\n"
                     b"LayerSetImageMap Main Chars ((0,0,4,4), (4,0,2,4));\n"
                     b"CreateHorzSpanRectList Spans (10, 20, 0, 16) (5, 6, 7); SetDefaultPointSize 12;\n"}
    return {"http_reply": http, "flag_expression": flags, "pak_archive": pak, "demo_file": demos,
            "font_descriptor": font}


def archive_entries(path):
    """The name and the bytes of every entry of one of the game's archives."""
    plain = bytes(byte ^ 0x5B for byte in path.read_bytes())
    position, table = 8, []
    while position < len(plain) and not plain[position] & 0x80:
        length = plain[position + 1]
        name = plain[position + 2:position + 2 + length].decode("latin-1").replace("\\", "/")
        (size,) = struct.unpack_from("<I", plain, position + 2 + length)
        table.append((name, size))
        position += 2 + length + 12
    position += 1
    for name, size in table:
        yield name, plain[position:position + size]
        position += size


def from_data(data):
    """Some of the game's own files, loose or in its archives: the smallest, which the fuzzer mutates fastest."""
    files = [(str(path.relative_to(data)), path.read_bytes()) for path in data.rglob("*")
             if path.is_file() and path.suffix != ".pak" and path.stat().st_size < 200_000]
    for archive_path in data.glob("*.pak"):
        files += [(name, body) for name, body in archive_entries(archive_path) if len(body) < 200_000]
    files.sort(key=lambda file: len(file[1]))

    wanted = {"png_image": ".png", "jpeg_image": ".jpg", "ogg_sound": ".ogg", "wave_sound": ".wav",
              "font_descriptor": ".txt"}
    found = {}
    for target, extension in wanted.items():
        # Only descriptors start with a command; other text files would be noise.
        kind = [(name, body) for name, body in files if name.lower().endswith(extension) and
                (target != "font_descriptor" or name.lower().startswith("fonts/"))]
        found[target] = {name.replace("/", "_"): body for name, body in kind[:12]}
    small = [(name.replace("/", "\\").encode(), body) for name, body in files[:6]]
    found["pak_archive"] = {"game": archive(small)}
    return found


def main():
    seeds = pathlib.Path(sys.argv[1])
    shutil.rmtree(seeds, ignore_errors=True)
    sets = image_seeds() | sound_seeds() | text_seeds()
    if len(sys.argv) > 2 and pathlib.Path(sys.argv[2]).is_dir():
        for target, files in from_data(pathlib.Path(sys.argv[2])).items():
            sets.setdefault(target, {}).update(files)
    for target, files in sets.items():
        folder = seeds / target
        folder.mkdir(parents=True)
        for name, data in files.items():
            (folder / name).write_bytes(data)


if __name__ == "__main__":
    main()
