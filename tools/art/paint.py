"""A canvas to draw on, and the textures and finishes that keep a picture from looking flat.

Pictures are Pillow RGBA images. A paint is a colour, a gradient from linear() or radial(), or a picture
that is tiled.
"""

import contextlib
import functools
import math
import re
import struct
import zlib
from pathlib import Path

import cairo
import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

from .palette import INK, rgba

LETTERING = Path("/usr/share/fonts/truetype/vollkorn")


def _unit(colour):
    return [channel / 255 for channel in rgba(colour)]


def _with_stops(gradient, stops):
    for index, stop in enumerate(stops):
        offset, colour = stop if isinstance(stop, tuple) else (index / (len(stops) - 1), stop)
        gradient.add_color_stop_rgba(offset, *_unit(colour))
    return gradient


def linear(x0, y0, x1, y1, *stops):
    """Stops are evenly spaced colours, or (offset, colour) pairs."""
    return _with_stops(cairo.LinearGradient(x0, y0, x1, y1), stops)


def radial(x, y, radius, *stops):
    return _with_stops(cairo.RadialGradient(x, y, 0, x, y, radius), stops)


def _surface(picture):
    pixels = bytearray(picture.convert("RGBA").convert("RGBa").tobytes("raw", "BGRa"))
    return cairo.ImageSurface.create_for_data(pixels, cairo.FORMAT_ARGB32, *picture.size)


class Canvas:
    """Each shape takes a fill paint and, optionally, a stroke paint and its width."""

    def __init__(self, width, height, fill=None):
        self.width, self.height = width, height
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
        self.context = cairo.Context(self.surface)
        self.context.set_line_cap(cairo.LINE_CAP_ROUND)
        self.context.set_line_join(cairo.LINE_JOIN_ROUND)
        if fill:
            self.rect(0, 0, width, height, fill)

    def picture(self):
        self.surface.flush()
        return Image.frombytes("RGBA", (self.width, self.height), bytes(self.surface.get_data()), "raw", "BGRa")

    def rect(self, x, y, width, height, fill=None, stroke=None, line=1, radius=0):
        corners = [(x + width - radius, y + radius), (x + width - radius, y + height - radius),
                   (x + radius, y + height - radius), (x + radius, y + radius)]
        for quarter, corner in enumerate(corners):
            self.context.arc(*corner, radius, (quarter - 1) * math.pi / 2, quarter * math.pi / 2)
        self.context.close_path()
        self._finish(fill, stroke, line)

    def ellipse(self, x, y, radius_x, radius_y, fill=None, stroke=None, line=1):
        with self.placed(x, y, radius_x, radius_y):
            self.context.arc(0, 0, 1, 0, 2 * math.pi)
        self._finish(fill, stroke, line)

    def circle(self, x, y, radius, fill=None, stroke=None, line=1):
        self.ellipse(x, y, radius, radius, fill, stroke, line)

    def polygon(self, points, fill=None, stroke=None, line=1):
        self.path("M" + " L".join(f"{x:f} {y:f}" for x, y in points) + "Z", fill, stroke, line)

    def line(self, x0, y0, x1, y1, stroke, line=1):
        self.path(f"M{x0:f} {y0:f} L{x1:f} {y1:f}", None, stroke, line)

    def star(self, x, y, outer, inner, points, fill=None, stroke=None, line=1):
        radii = [outer, inner] * points
        self.polygon([(x + radius * math.sin(i * math.pi / points), y - radius * math.cos(i * math.pi / points))
                      for i, radius in enumerate(radii)], fill, stroke, line)

    def path(self, outline, fill=None, stroke=None, line=1):
        """Draws an outline of the absolute SVG commands M, L, C and Z."""
        steps = {"M": self.context.move_to, "L": self.context.line_to, "C": self.context.curve_to,
                 "Z": self.context.close_path}
        for command, numbers in re.findall(r"([MLCZ])([^MLCZ]*)", outline):
            steps[command](*map(float, numbers.replace(",", " ").split()))
        self._finish(fill, stroke, line)

    def paste(self, picture, x=0, y=0, opacity=1):
        self.context.set_source_surface(_surface(picture), round(x), round(y))
        self.context.paint_with_alpha(opacity)

    def centre(self, picture, x=None, y=None, opacity=1):
        """Pastes a picture with its centre at a point, by default the canvas's own centre."""
        x, y = self.width / 2 if x is None else x, self.height / 2 if y is None else y
        self.paste(picture, x - picture.width / 2, y - picture.height / 2, opacity)

    @contextlib.contextmanager
    def placed(self, x, y, scale_x=1, scale_y=None, degrees=0):
        """Moves, turns and scales whatever is drawn inside the block."""
        self.context.save()
        self.context.translate(x, y)
        self.context.rotate(math.radians(degrees))
        self.context.scale(scale_x, scale_y or abs(scale_x))
        yield
        self.context.restore()

    @contextlib.contextmanager
    def layer(self, blur=0, mode="OVER", finish=None):
        """Yields a fresh canvas, which is then blurred or finished and blended in with a cairo operator."""
        layer = Canvas(self.width, self.height)
        yield layer
        picture = blurred(layer.picture(), blur) if blur else layer.picture()
        self.context.set_operator(getattr(cairo.Operator, mode))
        self.paste(finish(picture) if finish else picture)
        self.context.set_operator(cairo.Operator.OVER)

    def _use(self, paint):
        if isinstance(paint, str):
            paint = cairo.SolidPattern(*_unit(paint))
        elif isinstance(paint, Image.Image):
            paint = cairo.SurfacePattern(_surface(paint))
            paint.set_extend(cairo.Extend.REFLECT)
        self.context.set_source(paint)

    def _finish(self, fill, stroke, line):
        if fill is not None:
            self._use(fill)
            self.context.fill_preserve()
        if stroke is not None:
            self._use(stroke)
            self.context.set_line_width(line)
            self.context.stroke_preserve()
        self.context.new_path()


# Textures


def noise(width, height, grain_x, grain_y=None, seed=1):
    """Smooth noise of about -1 to 1, whose blotches measure about `grain` pixels."""
    random = np.random.RandomState(seed)
    total = np.zeros((height, width), np.float32)
    for octave in (1, 2, 4, 8):
        cells = (int(height * octave / (grain_y or grain_x)) + 2, int(width * octave / grain_x) + 2)
        field = Image.fromarray(random.uniform(-1, 1, cells).astype(np.float32))
        total += np.asarray(field.resize((width, height), Image.BICUBIC)) / octave**0.7
    return total / 1.6


def shaded(picture, factor):
    """Multiplies the colour by a number, a colour triple or an array with one of either for each pixel."""
    pixels = np.asarray(picture.convert("RGBA"), np.float32)
    factor = np.asarray(factor, np.float32)
    pixels[..., :3] *= factor[..., None] if factor.ndim == 2 else factor
    return Image.fromarray(pixels.clip(0, 255).astype(np.uint8))


@functools.cache
def mottled(colour, strength=0.1, grain=60):
    """Paper, plaster, stone or cloth."""
    field = noise(400, 400, grain) + 0.4 * noise(400, 400, 5, seed=2)
    return shaded(Image.new("RGBA", (400, 400), rgba(colour)), 1 + strength * field)


@functools.cache
def wood(colour, upright=False):
    rings = np.sin(22 * noise(512, 256, 900, 90, seed=3))
    fibres = noise(512, 256, 120, 4, seed=4)
    plank = shaded(Image.new("RGBA", (512, 256), rgba(colour)), 1 + 0.06 * rings + 0.14 * fibres)
    return plank.transpose(Image.TRANSPOSE) if upright else plank


# Finishes


def blurred(picture, radius):
    return picture.convert("RGBa").filter(ImageFilter.GaussianBlur(radius)).convert("RGBA")


def resized(picture, width, height=None):
    height = height or round(picture.height * width / picture.width)
    return picture.resize((max(1, round(width)), max(1, round(height))), Image.LANCZOS)


def padded(picture, margin):
    return picture.crop((-margin, -margin, picture.width + margin, picture.height + margin))


def silhouette(picture, colour):
    result = Image.new("RGBA", picture.size, rgba(colour))
    opacity = rgba(colour)[3]
    result.putalpha(picture.getchannel("A").point(lambda alpha: alpha * opacity // 255))
    return result


def shadowed(picture, blur=3, offset=(1, 2), colour="#000000a0"):
    """Puts a shadow, or with a bright colour a glow, under a picture without changing its size."""
    result = Image.new("RGBA", picture.size)
    result.paste(blurred(silhouette(picture, colour), blur), offset)
    return Image.alpha_composite(result, picture)


def embossed(picture, depth=2, strength=1.0):
    """Rounds a shape's edges, as if lit from the upper left."""
    alpha = padded(picture, 8).getchannel("A").filter(ImageFilter.GaussianBlur(depth))
    slope_y, slope_x = np.gradient(np.asarray(alpha, np.float32) / 255)
    return shaded(picture, (1 + strength * depth * (1.6 * slope_y + slope_x))[8:-8, 8:-8])


def greyed(picture, amount=0.8):
    return Image.blend(picture, picture.convert("LA").convert("RGBA"), amount)


# Lettering and files


@functools.cache
def typeface(size, weight="SemiBold"):
    return ImageFont.truetype(str(LETTERING / f"Vollkorn-{weight}.ttf"), size)


def lettering(text, size, colour=INK, weight="SemiBold"):
    """A line of text as a picture, with a small margin. The colour may be any paint."""
    font = typeface(size, weight)
    left, top, right, bottom = font.getbbox(text, features=["lnum"])
    mask = Image.new("L", (right - left + 12, bottom - top + 12))
    ImageDraw.Draw(mask).text((6 - left, 6 - top), text, 255, font, features=["lnum"])
    picture = Canvas(*mask.size, colour).picture()
    picture.putalpha(mask)
    return picture


def save(picture, path):
    """Writes a JPEG when the name ends in .jpg and a PNG otherwise, making the folders.

    A PNG's rows are stored unfiltered, which the game undoes fastest when it loads them: filters that
    shrink the file cost more to undo than the larger file costs to inflate."""
    path = Path(path)
    path.parent.mkdir(parents=True, exist_ok=True)
    picture = picture.picture() if isinstance(picture, Canvas) else picture
    if path.suffix == ".jpg":
        picture.convert("RGB").save(path, quality=92, subsampling=0)
        return
    colour_types = {"L": 0, "RGB": 2, "LA": 4, "RGBA": 6}
    if picture.mode not in colour_types:
        picture.save(path.with_suffix(".png"), compress_level=3)
        return
    width, height = picture.size
    row_bytes = width * len(picture.mode)
    pixels = picture.tobytes()
    rows = b"".join(b"\0" + pixels[y * row_bytes:(y + 1) * row_bytes] for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, colour_types[picture.mode], 0, 0, 0)
    path.with_suffix(".png").write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                                         chunk(b"IDAT", zlib.compress(rows, 6)) + chunk(b"IEND", b""))
