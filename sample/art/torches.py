"""The wall of the torches, with its sconces and the stones that they must light."""

from art.interface import medallion
from art.paint import save
from art.palette import BRASS, GOLD, INK, NIGHT, STONE, darker, fade
from art.room import Room
from art.things import thing

# The gems, and each sconce with the gems that it is joined to, as level_meta.xml places them. A sconce lies as far
# from each of its gems as one of the flames reaches, and beyond the tallest flame's reach of every other gem.
GEMS = ((137, 150), (387, 150), (637, 150), (887, 150), (137, 445), (387, 445), (637, 445), (887, 445))
SCONCES = (((262, 150), (0, 1)), ((557, 150), (1, 2)), ((807, 150), (2, 3)), ((217, 445), (4, 5)),
           ((512, 445), (5, 6)), ((717, 445), (6, 7)), ((137, 230), (0, 4)), ((387, 275), (1, 5)),
           ((637, 275), (2, 6)), ((887, 365), (3, 7)), ((57, 445), (4,)), ((137, 525), (4,)))


def sconce(room, x, y):
    with room.piece(5, (3, 5)) as iron:
        iron.rect(x - 6, y + 20, 12, 62, darker(STONE, 0.7), INK, radius=5)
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
    for x, y in GEMS:
        room.centre(medallion(84, thing("gem_stone", 44, light=0.55), NIGHT), x, y)
    room.light(512, 330, 520, strength=0.2)
    save(room.lit((0.62, 0.6, 0.66)), out / "minigames" / "torches" / "wall.jpg")
