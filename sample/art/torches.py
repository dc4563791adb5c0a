"""The wall of the torches, with its sconces and the stones that they must light."""

from art.interface import medallion
from art.paint import save
from art.palette import BRASS, GOLD, INK, NIGHT, STONE, darker, fade
from art.room import Room
from art.things import thing

# Each stone, and the sconces to its left and right, as level_meta.xml places them. No sconce is within the
# tallest flame's reach of another row's stone, so a flame lights only the stone that its sconce is joined to.
STONES = (((240, 140), 200), ((680, 140), 160), ((165, 450), 125), ((800, 450), 90), ((500, 450), 60))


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
    for (x, y), reach in STONES:
        room.line(x - reach, y, x + reach, y, "#00000090", 7)
        room.line(x - reach, y, x + reach, y, fade(GOLD, 0.55), 2)
        room.centre(medallion(84, thing("gem_stone", 44, light=0.55), NIGHT), x, y)
        for side in (-1, 1):
            sconce(room, x + side * reach, y)
    room.light(512, 330, 520, strength=0.2)
    save(room.lit((0.62, 0.6, 0.66)), out / "minigames" / "torches" / "wall.jpg")
