"""How a thing looks as drawn in a scene: how its picture is turned or flipped from its source drawn upright, and the
outline of what shows of it, by which a player takes one thing for another of like shape.

Both are read from pixels alone: the turn by laying the source, turned and flipped every way, over what shows of the
picture and keeping the way that fits best; the outline by measures of the silhouette that do not change as it turns
or grows.
"""

import numpy as np
from PIL import Image

SOLID = 128  # A pixel at least this opaque belongs to the silhouette.
# The turns tried, in degrees anticlockwise, at a coarse step and then at a fine one round the best, and how much worse than the best a fit may be and still stand for what a
# player sees: a ball turned any way, or a vase flipped, fits its source upright as well as turned, and a player sees
# it upright.
COARSE, STEP = 8, 2
TIE = 0.02


def _lightness(rgba):
    """Premultiplied lightness, and the silhouette, of an RGBA picture in levels of 255."""
    alpha = rgba[..., 3] / 255
    return rgba[..., :3].mean(2) * alpha, alpha >= SOLID / 255


def _fit(light, solid, shows, source):
    """How well `source`, an RGBA picture laid over the box of `solid`, matches a picture's premultiplied `light`
    and silhouette where it `shows`: the mean of the silhouettes' overlap over their union and of the correlation of
    their lightness, each over what shows."""
    their_light, their_solid = _lightness(np.asarray(source, np.float32))
    union = (solid | their_solid) & shows
    if not union.any():
        return -1.0
    overlap = float((solid & their_solid & shows).sum() / union.sum())
    mine, theirs = light[shows], their_light[shows]
    mine, theirs = mine - mine.mean(), theirs - theirs.mean()
    spread = float(np.sqrt((mine * mine).sum() * (theirs * theirs).sum()))
    correlation = float((mine * theirs).sum() / spread) if spread > 0 else 0.0
    return (overlap + correlation) / 2


def turn_of(picture, shows, source):
    """How `picture`, an RGBA array in levels of 255, is turned from `source`, a PIL picture of the thing upright:
    (degrees anticlockwise, from -180 to 180, whether it is flipped left to right first, how well that fits, from -1
    to 1), judged over the pixels of the picture where it `shows`. Of the ways that fit within TIE of the best, the
    least turned, and unflipped before flipped: what a player cannot tell from upright is upright. None where nothing
    of its silhouette shows."""
    light, solid = _lightness(picture)
    rows, columns = np.nonzero(solid)
    if not rows.size or not (solid & shows).any():
        return None
    top, bottom, left, right = rows.min(), rows.max() + 1, columns.min(), columns.max() + 1
    light, solid, shows = light[top:bottom, left:right], solid[top:bottom, left:right], shows[top:bottom, left:right]
    size = (right - left, bottom - top)
    # Drawn at about the picture's size first, so that each turn is quick and as soft as the picture.
    scale = min(1.0, 2 * max(size) / max(source.size))
    source = source.convert("RGBA").resize((max(1, round(source.width * scale)), max(1, round(source.height * scale))),
                                           Image.LANCZOS)
    def fitted(degrees, flipped):
        upright = source.transpose(Image.FLIP_LEFT_RIGHT) if flipped else source
        turned = upright.rotate(degrees, Image.BICUBIC, expand=True) if degrees % 360 else upright
        box = turned.getchannel("A").point(lambda alpha: 255 if alpha >= SOLID else 0).getbbox()
        signed = (degrees + 180) % 360 - 180
        if box is None:
            return -1.0, signed, flipped
        return _fit(light, solid, shows, turned.crop(box).resize(size, Image.BILINEAR)), signed, flipped

    # Every way at a coarse step, then finely round the best and round the least turned of those that fit about as
    # well.
    fits = [fitted(degrees, flipped) for flipped in (False, True) for degrees in range(0, 360, COARSE)]
    best = max(fit for fit, _, _ in fits)
    near = [item for item in fits if item[0] >= best - 2 * TIE]
    for degrees, flipped in {max(near)[1:], min(near, key=lambda item: (abs(item[1]), item[2]))[1:]}:
        fits += [fitted(degrees + step, flipped) for step in range(-COARSE + STEP, COARSE, STEP) if step]
    best = max(fit for fit, _, _ in fits)
    fit, degrees, flipped = min((item for item in fits if item[0] >= best - TIE),
                                key=lambda item: (abs(item[1]), item[2]))
    return degrees, flipped, fit


def _hull_area(points):
    """The area of the convex hull of points, (x, y) rows."""
    points = np.unique(points, axis=0)
    if len(points) < 3:
        return 0.0
    points = points[np.lexsort((points[:, 1], points[:, 0]))]

    def half(ordered):
        chain = []
        for point in ordered:
            while len(chain) >= 2 and np.cross(chain[-1] - chain[-2], point - chain[-2]) <= 0:
                chain.pop()
            chain.append(point)
        return chain[:-1]
    hull = np.array(half(points) + half(points[::-1]), float)
    x, y = hull[:, 0], hull[:, 1]
    return float(abs(np.dot(x, np.roll(y, -1)) - np.dot(y, np.roll(x, -1))) / 2)


def outline(shape):
    """The outline of a silhouette, a boolean array, by measures that do not change as it turns or grows: how long it
    is for its width, the ratio of its longest and shortest axes of inertia (1 for a disc or a square, 3 for a bar
    three times as long as it is wide); and how much of its convex hull it fills (1 for a disc or a square, about 0.5
    for a star or a cross, less for a ring's arc or a bow and its string)."""
    rows, columns = np.nonzero(shape)
    if rows.size < 3:
        return 1.0, 1.0
    spread = np.cov(np.stack([columns, rows]).astype(float))
    low, high = np.linalg.eigvalsh(spread + np.eye(2) / 12)  # A pixel is a square, not a point.
    # The hull of the pixels' corners, found from the pixels at the ends of each row and column.
    ends = []
    for index, key in ((rows, columns), (columns, rows)):
        order = np.lexsort((key, index))
        first = np.r_[True, index[order][1:] != index[order][:-1]]
        last = np.r_[index[order][1:] != index[order][:-1], True]
        chosen = order[first | last]
        ends.append(np.stack([columns[chosen], rows[chosen]], 1))
    ends = np.concatenate(ends)
    corners = np.concatenate([ends + offset for offset in ((0, 0), (1, 0), (0, 1), (1, 1))])
    hull = _hull_area(corners)
    return float(np.sqrt(high / low)), float(rows.size / hull) if hull else 1.0
