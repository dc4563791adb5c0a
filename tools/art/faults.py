"""What breaks the picture of a scene, judged from the things that its view shows: a find cut off by the edge of the
screen or the panel, a thing drawn out of scale with those beside it, and writing that a mirror turned backwards."""

import functools
import statistics
from dataclasses import dataclass

import numpy as np
from PIL import Image

from .glyphs import SIZES, WRITING

SCREEN_WIDTH = 1024
# Things lie beside each other when their boxes, each grown by this share of the longer one's longest side, meet.
BESIDE = 0.5
# How many times larger or smaller for its size in life than the things beside it, taken together, a find may be drawn;
# and how many things beside it, of known sizes, it takes to tell.
JUMP = (2.0, 2)
# The longest side, in pixels, that a small thing may be drawn at however small it is in life: less would hardly show.
LEAST_DRAWN = 36
TURN = 3  # The step, in degrees, of the turns at which length() tries a box around a thing.
# A picture is matched against its glyph drawn plainly and mirrored at every turn of this many degrees, each shrunk to
# a square of this side.
MATCH = (5, 32)
SMALL = 9  # Things this long in life, or less, are drawn larger than the room's scale so that they show.


@dataclass
class Shown:
    """A thing that a view shows, where it is drawn in the view, and how."""
    name: str
    glyph: str
    box: tuple  # Left, top, right and bottom of what it paints, in the view.
    longest: float  # How long it is drawn, in pixels: see length().
    find: bool = False
    mirrored: bool = False  # Whether its pixels show it mirrored, where it has writing to show it by.
    own: bool = False  # Whether it is one of its room's own things, drawn in the room's picture, not a layer.
    # How short a find could be drawn and still show as much of it as a find must, where known: no shorter than this,
    # it is as large as it must be to show.
    least: float = 0.0


def length(rows, columns):
    """How long a thing is drawn, from the pixels where it paints: the longer side of the narrowest box that holds
    them, turned to lie along the thing, so that a pen drawn aslant is as long as the same pen drawn upright and a
    book as long as its spine, not as its diagonal."""
    if not len(rows):
        return 0.0
    points = np.stack([np.asarray(columns, np.float64), np.asarray(rows, np.float64)])
    turns = np.radians(np.arange(0, 90, TURN))
    along = np.stack([np.cos(turns), np.sin(turns)], axis=1) @ points
    across = np.stack([-np.sin(turns), np.cos(turns)], axis=1) @ points
    spans = np.stack([np.ptp(along, axis=1), np.ptp(across, axis=1)]) + 1
    return float(spans[:, int(np.argmin(spans.prod(axis=0)))].max())


def cut(box, view, play_height):
    """Where the edge of the screen, of a page of a wide view, or of the panel cuts through what a thing paints, if
    anywhere."""
    left, top, right, bottom = box
    if left < view[0] or right > view[2] or top < view[1]:
        return "the screen's edge"
    if bottom > play_height:
        return "the panel"
    edges = range(view[0] + SCREEN_WIDTH, view[2], SCREEN_WIDTH)
    if any(left < edge < right for edge in edges):
        return "the page's edge"
    return None


def _beside(one, other):
    reach = BESIDE * max(one.longest, other.longest)
    return (one.box[0] - reach < other.box[2] and other.box[0] - reach < one.box[2] and
            one.box[1] - reach < other.box[3] and other.box[1] - reach < one.box[3])


def _named(thing):
    """A thing as a fault names it: a layer by its name, a room's own thing by its glyph and where it shows."""
    return f"{thing.name} at {thing.box[0]},{thing.box[1]}" if thing.own else thing.name


def scale_jumps(shown, finds=None):
    """Each thing drawn out of scale with the things beside it, a room's own or a layer's, find or not: drawn larger
    than a thing beside it that is at least JUMP times its size in life; a find drawn smaller than one that is at most
    a JUMP-th of it; or, taken against the median scale of the things beside it, JUMP times too large or too small. A
    pair out of scale is named once. A thing drawn no larger than LEAST_DRAWN, or than it must be to show (its least),
    is never too large. How long a thing is drawn is how long it paints whole, so that one half behind another is not
    taken for small. A thing whose size in life is unknown cannot be judged, so it is named as a fault of its own.
    With `finds` true, only the jumps of finds, out of scale with a thing beside them or with their median, and the
    things of unknown size; with `finds` false, only the others."""
    jumps = [(f"{glyph} has no size in life", True)
             for glyph in sorted({thing.glyph for thing in shown} - SIZES.keys())]
    judged = [thing for thing in shown if thing.glyph in SIZES and thing.longest]
    beside = {id(thing): [other for other in judged if other is not thing and _beside(thing, other)]
              for thing in judged}
    # Each pair out of scale, by the thing smaller in life and the one larger: whether the smaller is drawn too large
    # for it, else the larger is a find drawn smaller than it.
    pairs = {}
    for thing in judged:
        life, least = SIZES[thing.glyph], max(LEAST_DRAWN, thing.least)
        for other in beside[id(thing)]:
            if SIZES[other.glyph] < JUMP[0] * life or other.longest >= thing.longest:
                continue
            if least < thing.longest:
                pairs[(id(thing), id(other))] = (thing, other, True)
            elif other.find:
                pairs[(id(thing), id(other))] = (thing, other, False)
    for thing in judged:
        larger = [large for small, large, too_large in pairs.values() if small is thing and too_large]
        smaller = [small for small, large, too_large in pairs.values() if large is thing and not too_large]
        for word, others in (("larger", larger), ("smaller", smaller)):
            if others:
                jumps.append((f"{_named(thing)} {word} than {', '.join(sorted({_named(other) for other in others}))}",
                              thing.find or any(other.find for other in others)))
    paired = {id(thing) for small, large, _ in pairs.values() for thing in (small, large)}
    for thing in judged:
        if id(thing) in paired:
            continue
        life, least = SIZES[thing.glyph], max(LEAST_DRAWN, thing.least)
        # A small thing is drawn as large as it must be to show, not to the scale around it.
        scaled = [other for other in beside[id(thing)] if SIZES[other.glyph] > SMALL]
        if len(scaled) < JUMP[1]:
            continue
        expected = life * statistics.median(other.longest / SIZES[other.glyph] for other in scaled)
        if thing.longest >= JUMP[0] * max(expected, least) or thing.longest * JUMP[0] <= expected:
            names = ", ".join(sorted({other.glyph for other in scaled}))
            jumps.append((f"{_named(thing)} {thing.longest / expected:.1f}x the scale of {names}", thing.find))
    return [text for text, of_finds in jumps if finds is None or of_finds == finds]


def mirrored_writing(shown):
    """The things with writing whose pixels show it mirrored."""
    return sorted({thing.name for thing in shown if thing.mirrored and thing.glyph in WRITING})


def _signature(picture):
    """The brightness of a picture (RGBA, in levels of 255) over the box of its opaque pixels, shrunk to a square and
    evened to a mean of nothing and a length of one, so that a copy dimmed or tinted by the room's light matches."""
    picture = np.asarray(picture, np.float32)
    rows, columns = np.nonzero(picture[..., 3] >= 128)
    if not rows.size:
        return None
    part = picture[rows.min():rows.max() + 1, columns.min():columns.max() + 1]
    grey = (part[..., :3] * (part[..., 3:] / 255)).mean(2)
    grey = np.asarray(Image.fromarray(grey, "F").resize((MATCH[1], MATCH[1]), Image.BOX), np.float64)
    grey -= grey.mean()
    return grey / max(float(np.linalg.norm(grey)), 1e-9)


@functools.cache
def _glyph_signatures(glyph):
    from .things import thing
    return {flipped: np.stack([_signature(thing(glyph, 64, degrees, flipped)) for degrees in range(0, 360, MATCH[0])])
            for flipped in (False, True)}


def drawn_mirrored(picture, glyph):
    """Whether a picture of the glyph shows it mirrored: it matches the glyph drawn mirrored, at its best turn, better
    than the glyph drawn plainly at its best turn."""
    signature = _signature(picture)
    if signature is None:
        return False
    match = {flipped: float((drawn * signature).sum(axis=(1, 2)).max())
             for flipped, drawn in _glyph_signatures(glyph).items()}
    return match[True] > match[False]
