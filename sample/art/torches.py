"""The wall of the torches, with its sconces and the stones that they must light."""

import math

from art.interface import medallion
from art.paint import save
from art.palette import BRASS, GOLD, INK, NIGHT, STONE, darker, fade
from art.room import Room
from art.things import thing

# The gems and the sconces, as level_meta.xml places them. A rod joins a sconce to every gem that the tallest
# flame reaches from it; the flames reach as far as the game measures, from the sconce's middle to the gem's.
GEMS = tuple((x, y) for y in (110, 320, 530) for x in (130, 380, 630, 880))
BOWLS = ((50, 110), (255, 110), (470, 110), (710, 110), (75, 215), (290, 215), (450, 215), (575, 215), (785, 215),
         (950, 215), (50, 320), (220, 320), (505, 320), (200, 425), (460, 425), (685, 425), (810, 425), (50, 530),
         (255, 530), (530, 530), (770, 530), (960, 530))
# How far the red, the yellow and the green flame reach.
REACHES = (80, 125, 170)
SCONCES = tuple((bowl, tuple(gem for gem, (gx, gy) in enumerate(GEMS)
                             if math.hypot(bowl[0] - gx, bowl[1] - gy) <= REACHES[-1] + 1)) for bowl in BOWLS)


# How far the cup reaches to either side of a bowl's middle, how far below it, and where a stem ends.
CUP_SIDE, CUP_BOTTOM, STEM_END = 28, 36, 54
GEM_RIM = 42
# A stud's radius, the distance between the studs on a rod, and the room kept clear around each.
STUD, STUD_GAP, STUD_CLEAR = 5, 16, 3
# On a rod that runs up to its gem the studs keep to the gem's end, clear of the glow above the bowl, yet with
# a stud's radius of bare rod between two of them, so that each counts at a glance.
UP_STUD_GAP = 15


def hangs_over_gem(bowl):
    """Whether a rod runs straight down from the bowl to a gem, so that the rod holds the bowl instead of a stem."""
    return any(gx == bowl[0] and gy > bowl[1] for gem in dict(SCONCES)[bowl] for gx, gy in [GEMS[gem]])


def rod_studs(gem, bowl):
    """The studs on the rod from a gem to a bowl, each a point and a radius: as many as the height of the
    shortest flame that reaches along it, spaced apart, between the gem's rim and the bowl's cup, and as near
    the gem as room allows where a flame rises over the rod."""
    (gx, gy), (bx, by) = gem, bowl
    length = math.hypot(bx - gx, by - gy)
    count = next(height for height, reach in enumerate(REACHES, 1) if length <= reach + 1)

    def at(places, radius=STUD):
        return [(gx + (bx - gx) * place / length, gy + (by - gy) * place / length, radius) for place in places]

    first = GEM_RIM + STUD + STUD_CLEAR
    if by > gy:
        # Up or slantwise to a bowl: its flame and the glow round it rise over the rod's end, so the studs keep
        # close together at the gem's end.
        return at([first + UP_STUD_GAP * i for i in range(count)])
    # The rod comes out of the cup through its bottom or its side, whichever it meets first.
    ux, uy = abs(bx - gx) / length, abs(by - gy) / length
    end = length - min(CUP_BOTTOM / uy if uy else math.inf, CUP_SIDE / ux if ux else math.inf)
    if count == 1:
        return at([(GEM_RIM + end) / 2])
    # A level rod runs just above the cup's rim, which falls away below it towards the cup's sides.
    room = end + 2 if not uy else end
    last = room - STUD - STUD_CLEAR
    if last - first >= (count - 1) * STUD_GAP:
        gap = min((last - first) / (count - 1), 2 * STUD_GAP)
        first = (first + last) / 2 - gap * (count - 1) / 2
        return at([first + gap * i for i in range(count)])
    # Short of room: spread them from the gem's rim to the cup's, a pixel clear of each.
    first, last = GEM_RIM + STUD + 1, end - STUD - 1
    gap = (last - first) / (count - 1)
    return at([first + gap * i for i in range(count)])


def sconce(room, x, y):
    with room.piece(5, (3, 5)) as iron:
        if not hangs_over_gem((x, y)):
            iron.rect(x - 6, y + 20, 12, STEM_END - 20, darker(STONE, 0.7), INK, radius=5)
        w = CUP_SIDE
        iron.path(f"M{x - w} {y + 8} L{x + w} {y + 8} C{x + w - 5} {y + 44} {x - w + 5} {y + 44} {x - w} {y + 8} Z",
                  darker(BRASS, 0.3), INK, 2)
        iron.ellipse(x, y + 8, w, 7, INK, BRASS, 2)


def make(out):
    room = Room(8)
    room.masonry(0, 0, 1024, 768, darker(STONE, 0.25), 48)
    room.cobweb(0, 0, 130)
    room.cobweb(1024, 0, 100, -1)
    for (x, y), gems in SCONCES:
        for gem in gems:
            room.line(*GEMS[gem], x, y, "#000000a0", 8)
            room.line(*GEMS[gem], x, y, fade(GOLD, 0.75), 3)
    # The gem above its sconce hides the sconce's stem.
    for (x, y), _ in SCONCES:
        sconce(room, x, y)
    for bowl, gems in SCONCES:
        for gem in gems:
            for x, y, radius in rod_studs(GEMS[gem], bowl):
                room.circle(x, y, radius, GOLD, INK, 1.5)
    for x, y in GEMS:
        room.centre(medallion(84, thing("gem_stone", 44, light=0.55), NIGHT), x, y)
    room.light(512, 330, 520, strength=0.2)
    save(room.lit((0.62, 0.6, 0.66)), out / "minigames" / "torches" / "wall.jpg")
