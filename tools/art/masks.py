"""Hit masks for things with holes and thin loops, such as rings, handles, a key's bow, a horn's loop, scissors and
glasses: a player who clicks in the hole of what they see has clicked on the thing.

A layer takes hits where its mask is more than half opaque, when it names one, and else where its picture is. The
mask of "things/old_key-48-r30" is "masks/old_key-48-r30": the thing's own shape, with its holes filled and its
narrow gaps closed, and REACH pixels round it, since a player who aims at a part a few pixels wide, a bow's arc or a
key's shank, lands beside it as often as on it; it is the same size as its picture, so that a layer names it with the
picture's own place:
<Layer name="key" path="things/old_key-48-r30" x="490" y="488" mask="masks/old_key-48-r30" mask_x="490" mask_y="488"/>

A thing with glass in it, as spectacles, goggles, a magnifier, a lantern or a bottle, is seen whole, its glass with
the rest, though the glass is drawn too faint to take a click: the mask "glass/eyeglasses-58" of
"things/eyeglasses-58" is its shape at any opacity past its soft outline, leaving out the shadow that it casts, with
the holes of its solid shape filled and what its frame spans closed: the room that shows between spectacles' lenses,
under their bridge, is part of the spectacles to a player who sees them.

A thing that covers part of a find takes hits on its opaque body alone: its soft rim and the shadow that it casts round
itself, more than half opaque right beside its edge, only dim the find there, and a player who sees the find clicks on
it. The mask "bodies/ledger-44-r350" of "things/ledger-44-r350" is where the thing's picture hides what lies under it;
its holes stay open, since what shows through them is what a player clicks. It too is named with the picture's own
place.
"""

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from . import things

SPANNED = 0.25  # A thing with glass spans a clear stretch between two parts of it up to this share of its longer side.
GAP = 3  # Gaps in a shape narrower than about twice this many pixels are closed before its holes are filled.
SOLID = 128  # A pixel more opaque than this takes a click.
REACH = 2  # How far past its edge a thin thing takes a click, in pixels.
HIDES = 242  # A pixel at least this opaque hides what lies under it; through a softer one, it shows.


def _holes(shape):
    """The pixels that a shape, as a mode "L" picture of 0 and 255 padded with a clear border, encloses."""
    outside = shape.copy()
    ImageDraw.floodfill(outside, (0, 0), 128)
    return np.asarray(outside) == 0


def filled(solid, gap=GAP):
    """A shape, as an array that is true where it is solid, with its narrow gaps closed and its holes filled; and the
    pixels that it encloses, which the closed shape did not already take."""
    margin = gap + 2
    shape = Image.fromarray(np.pad(solid, margin).astype(np.uint8) * 255, "L")
    closed = shape.filter(ImageFilter.MaxFilter(2 * gap + 1)).filter(ImageFilter.MinFilter(2 * gap + 1))
    holes = _holes(closed)
    whole = (np.asarray(closed) > 0) | holes | (np.asarray(shape) > 0)
    return whole[margin:-margin, margin:-margin], holes[margin:-margin, margin:-margin]


def mask_of(picture, reach=REACH):
    """The hit mask of a picture: white and opaque over its filled shape and `reach` pixels round it, as far as the
    picture goes, clear elsewhere."""
    whole, _ = filled(np.asarray(picture.getchannel("A")) > SOLID)
    shape = Image.fromarray(whole.astype(np.uint8) * 255, "L")
    if reach:
        shape = shape.filter(ImageFilter.MaxFilter(2 * reach + 1))
    mask = Image.new("RGBA", picture.size, (255, 255, 255, 0))
    mask.putalpha(shape)
    return mask


def glass(alone, rim=2):
    """What a player sees of a thing as part of it beyond its solid shape, as an array, from its picture drawn alone
    without its shadow: where it is less than clear past its soft outline, `rim` pixels wide, as its glass. A fishing
    line, too thin to lie past its outline, does not close what lies between it and the rod."""
    shown = Image.fromarray((np.asarray(alone.getchannel("A")) > 0).astype(np.uint8) * 255, "L")
    return np.asarray(shown.filter(ImageFilter.MinFilter(2 * rim + 1))) > 0


def spanned(shape, share=SPANNED):
    """A shape, as an array, with every clear stretch of a row or a column that lies between two of its parts taken
    in, where it is at most `share` of the shape's longer side: the gap between two lenses under their bridge."""
    rows, columns = np.nonzero(shape)
    if rows.size == 0:
        return shape.copy()
    widest = share * (max(np.ptp(rows), np.ptp(columns)) + 1)
    whole = shape.copy()
    for lines, into in ((shape, whole), (shape.T, whole.T)):
        for line, taken in zip(lines, into):
            at = np.flatnonzero(line)
            for start, end in zip(at[:-1], at[1:]):
                if 1 < end - start <= widest + 1:
                    taken[start + 1:end] = True
    return whole


def whole_of(picture, alone):
    """A thing's shape for clicks, as an array: its filled solid shape and its glass, with what its frame spans."""
    solid, _ = filled(np.asarray(picture.getchannel("A")) > SOLID)
    return spanned(solid | glass(alone))


def glass_of(path):
    """The hit mask of a thing with glass in it: white and opaque over its whole shape, clear elsewhere."""
    whole = whole_of(things.from_path(path), things.from_path(path, shadow=False))
    mask = Image.new("RGBA", whole.shape[::-1], (255, 255, 255, 0))
    mask.putalpha(Image.fromarray(whole.astype(np.uint8) * 255, "L"))
    return mask


def body_of(picture):
    """The hit mask of a thing that covers another: white and opaque where its picture hides what lies under it, clear
    over its soft rim and its shadow."""
    mask = Image.new("RGBA", picture.size, (255, 255, 255, 0))
    mask.putalpha(picture.convert("RGBA").getchannel("A").point(lambda alpha: 255 if alpha >= HIDES else 0))
    return mask


def from_path(path):
    """The mask that a data file names: "masks/..." is the filled shape of "things/...", "glass/..." its whole shape,
    glass included, and "bodies/..." its body."""
    if path.startswith("glass/"):
        return glass_of("things/" + path.removeprefix("glass/"))
    for prefix, make in (("masks/", mask_of), ("bodies/", body_of)):
        if path.startswith(prefix):
            return make(things.from_path("things/" + path.removeprefix(prefix)))
    raise ValueError(f"{path} is not of the form masks/, glass/ or bodies/name-size[...], after a thing's "
                     "picture")
