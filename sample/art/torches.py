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
BOWLS = ((49, 110), (255, 110), (485, 110), (711, 110), (70, 215), (255, 215), (450, 215), (540, 215), (695, 215),
         (775, 215), (955, 215), (49, 320), (240, 320), (490, 320), (60, 425), (230, 425), (470, 425), (555, 425),
         (685, 425), (765, 425), (49, 530), (255, 530), (510, 530), (785, 530), (961, 530))
# How far the red, the yellow and the green flame reach.
REACHES = (80, 125, 170)
SCONCES = tuple((bowl, tuple(gem for gem, (gx, gy) in enumerate(GEMS)
                             if math.hypot(bowl[0] - gx, bowl[1] - gy) <= REACHES[-1] + 1)) for bowl in BOWLS)


# How far the cup reaches to either side of a bowl's middle, how far its body hangs below the rim, and where a
# stem ends.
CUP_SIDE, CUP_DEPTH, STEM_END = 28, 36, 54
# The gem's medallion, and how far its gold ring reaches from the gem's middle.
GEM_SIZE, GEM_RIM = 78, 37
# A stud's radius, the bare rod kept on either side of every stud (from the next stud, the gem's rim, the cup and
# the flame's glow), and the most from one stud's middle to the next where a rod has room to spare.
STUD, BARE, STUD_PITCH = 5, 4, 32
# How far to either side of a bowl's middle the flame's glow lies over a level rod, which runs above the cup's
# rim.
FLAME_SIDE = 24
# On a rod that runs up to its gem the flame and the glow round it climb along the rod's upper end, so the studs
# keep together at the gem's end.
UP_STUD_PITCH = 17


def hangs_over_gem(bowl):
    """Whether a rod runs straight down from the bowl to a gem, so that the rod holds the bowl instead of a stem."""
    return any(gx == bowl[0] and gy > bowl[1] for gem in dict(SCONCES)[bowl] for gx, gy in [GEMS[gem]])


def in_cup(x, y):
    """Whether a point, taken from the bowl's middle, lies on the brass of the cup: its rim or its body."""
    rim_x, rim_y = CUP_SIDE + 1.5, 8.5
    if (x / rim_x) ** 2 + ((y - 8) / rim_y) ** 2 <= 1:
        return True
    # The body's outline is the curve that sconce() draws, from the rim's end down to the bottom and back.
    if not 8 <= y <= 8 + 0.75 * CUP_DEPTH + 1:
        return False
    t = next(t / 100 for t in range(51) if 8 + 3 * CUP_DEPTH * (t / 100) * (1 - t / 100) >= y or t == 50)
    side = CUP_SIDE * (1 - t) ** 3 + 3 * (CUP_SIDE - 5) * t * (1 - t) ** 2 - 3 * (CUP_SIDE - 5) * t * t * (1 - t) \
        - CUP_SIDE * t ** 3
    return abs(x) <= side + 1.5


def rod_studs(gem, bowl):
    """The studs on the rod from a gem to a bowl, each a point and a radius: as many as the height of the
    shortest flame that reaches along it, with bare rod on either side of each, between the gem's rim and the
    bowl's cup or flame, and as near the gem as room allows where a flame rises over the rod."""
    (gx, gy), (bx, by) = gem, bowl
    length = math.hypot(bx - gx, by - gy)
    count = next(height for height, reach in enumerate(REACHES, 1) if length <= reach + 1)
    ux, uy = (gx - bx) / length, (gy - by) / length

    def at(places):
        return [(gx - ux * place, gy - uy * place, STUD) for place in places]

    if by > gy:
        # Up or slantwise to a bowl: its flame and the glow round it rise over the rod's end. The gem's shadow
        # falls on the rod below it.
        return at([GEM_RIM + BARE + 2 + STUD + UP_STUD_PITCH * i for i in range(count)])
    if by == gy:
        end = length - FLAME_SIDE
    else:
        # Down from a bowl: the rod comes out of the cup's body, in the cup's shadow.
        end = length - max(step / 2 for step in range(2 * STEM_END) if in_cup(ux * step / 2, uy * step / 2)) - 7
    bare = (end - GEM_RIM - 2 * STUD * count) / (count + 1)
    if bare < BARE:
        raise ValueError(f"the rod from the gem at {gem} to the bowl at {bowl} is too short for its studs")
    pitch = min(2 * STUD + bare, STUD_PITCH)
    middle = (GEM_RIM + end) / 2
    return at([middle + pitch * (i - (count - 1) / 2) for i in range(count)])


def sconce(room, x, y):
    with room.piece(5, (3, 5)) as iron:
        if not hangs_over_gem((x, y)):
            iron.rect(x - 6, y + 20, 12, STEM_END - 20, darker(STONE, 0.7), INK, radius=5)
        w, d = CUP_SIDE, CUP_DEPTH
        iron.path(f"M{x - w} {y + 8} L{x + w} {y + 8} C{x + w - 5} {y + 8 + d} {x - w + 5} {y + 8 + d} "
                  f"{x - w} {y + 8} Z",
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
        room.centre(medallion(GEM_SIZE, thing("gem_stone", 44, light=0.55), NIGHT), x, y)
    room.light(512, 330, 520, strength=0.2)
    save(room.lit((0.62, 0.6, 0.66)), out / "minigames" / "torches" / "wall.jpg")
