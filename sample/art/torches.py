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
BOWLS = ((300, 110), (480, 110), (780, 110), (280, 320), (480, 320), (710, 320), (280, 530), (460, 530), (710, 530),
         (380, 215), (630, 215), (130, 425), (380, 425), (630, 425), (255, 215), (505, 215), (505, 425), (50, 110),
         (50, 530), (960, 110), (960, 320), (960, 530))
# How far the red, the yellow and the green flame reach.
REACHES = (80, 125, 170)
SCONCES = tuple((bowl, tuple(gem for gem, (gx, gy) in enumerate(GEMS)
                             if math.hypot(bowl[0] - gx, bowl[1] - gy) <= REACHES[-1] + 1)) for bowl in BOWLS)


def rod_studs(gem, bowl):
    """The studs on the rod from a gem to a bowl: as many as the height of the shortest flame that reaches along
    it, clear of the gem's rim, of the flame above a bowl that the rod comes down to, and of the cup that a rod
    from below meets."""
    (gx, gy), (bx, by) = gem, bowl
    length = math.hypot(bx - gx, by - gy)
    count = next(height for height, reach in enumerate(REACHES, 1) if length <= reach + 1)
    # A rod along a row meets its bowl at the cup's rim, 34 px from the bowl's middle.
    clear = 44 if by == gy else 48 if by > gy else 52
    first, last = 52, length - clear
    if last < first:
        # Too short a rod for a stud clear of both: along a row the lone stud sits midway between the gem's rim
        # and the cup's, up or down a column just past the gem's rim.
        first = last = (42 + length - 34) / 2 if by == gy else 52
    places = [first + (last - first) * (i / (count - 1) if count > 1 else 0.5) for i in range(count)]
    return [(gx + (bx - gx) * place / length, gy + (by - gy) * place / length) for place in places]


def sconce(room, x, y):
    with room.piece(5, (3, 5)) as iron:
        iron.rect(x - 6, y + 20, 12, 34, darker(STONE, 0.7), INK, radius=5)
        iron.path(f"M{x - 34} {y + 8} L{x + 34} {y + 8} C{x + 28} {y + 44} {x - 28} {y + 44} {x - 34} {y + 8} Z",
                  darker(BRASS, 0.3), INK, 2)
        iron.ellipse(x, y + 8, 34, 7, INK, BRASS, 2)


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
            for x, y in rod_studs(GEMS[gem], bowl):
                room.circle(x, y, 5, GOLD, INK, 1.5)
    for x, y in GEMS:
        room.centre(medallion(84, thing("gem_stone", 44, light=0.55), NIGHT), x, y)
    room.light(512, 330, 520, strength=0.2)
    save(room.lit((0.62, 0.6, 0.66)), out / "minigames" / "torches" / "wall.jpg")
