"""A room to furnish: walls and floor, things standing about, and the light that falls on it all."""

import json
import random

import numpy as np
from PIL import Image
from PIL.PngImagePlugin import PngInfo

from .faults import drawn_mirrored, length
from .glyphs import WRITING
from .paint import Canvas, embossed, linear, mottled, radial, save, shaded, shadowed, wood
from .palette import BRASS, CLEAR, FLAME, GOLD, OAK, PINE, STONE, WALNUT, darker, fade, lighter, mix, rgba
from .things import thing


def box(canvas, x, y, width, height, paint, radius=1):
    """A solid piece, lit along its upper edge and dark along its lower one."""
    canvas.rect(x, y, width, height, paint, "#140800a0", radius=radius)
    canvas.rect(x, y, width, height, linear(0, y, 0, y + height, "#ffe9c030", (0.3, CLEAR), "#00000048"),
                radius=radius)
    canvas.line(x + 2, y + 1, x + width - 2, y + 1, "#ffe9c050")


def sunk_panel(canvas, x, y, width, height):
    """A panel let into a door, a drawer or the wainscot."""
    canvas.rect(x, y, width, height, "#00000030")
    canvas.path(f"M{x} {y + height} L{x} {y} L{x + width} {y}", None, "#00000090", 2)
    canvas.path(f"M{x} {y + height} L{x + width} {y + height} L{x + width} {y}", None, "#ffd9a040", 1.5)
    canvas.rect(x + 6, y + 6, width - 12, height - 12, "#ffd9a012", "#00000040")


def knob(canvas, x, y, radius=4):
    canvas.circle(x + 1, y + 2, radius, "#00000070")
    canvas.circle(x, y, radius, radial(x - radius / 3, y - radius / 3, radius * 1.4, GOLD, BRASS, darker(BRASS, 0.7)))


class Room(Canvas):
    def __init__(self, seed=1, width=1024, height=768, ground="#000000"):
        super().__init__(width, height, ground)
        self.random = random.Random(seed)
        self.lights = []
        self.things = []  # What stands about, by glyph, with where it was pasted.
        # How each of the things was drawn: the longest side of its glyph, whether mirrored, and whether it stands on
        # something rather than hangs. The survey map gives how long each paints in place of the glyph's side.
        self.drawn = []
        self.resting_places = []  # Where things can rest: left, right, the height they stand at, and how deep it reaches.
        self.surface_edges = []  # For each of them, the height where the surface begins in the picture.
        # What things hang from: the kind of each holder, where it paints, and how many of the things were drawn
        # before it, so that those drawn after it hide it where they are opaque.
        self.holders = []
        self.held = {}  # The holder, by its number counted from 1, that each hung thing, by its index, hangs from.

    def piece(self, blur=8, offset=(4, 6)):
        """Yields a canvas for a piece of furniture, which then casts its shadow on the room."""
        return self.layer(finish=lambda piece: shadowed(piece, blur, offset, "#000000d0"))

    def resting_place(self, left, right, y, depth=6, edge=None):
        """Declares a surface that things can stand on from `y` to `y + depth`, whose picture begins at the height
        `edge`, by default `y`: a floor begins at the foot of the wall, further back than things stand on it."""
        self.resting_places.append((round(left), round(right), round(y), round(depth)))
        self.surface_edges.append(round(y if edge is None else edge))

    def stand(self, name, x, base, size, degrees=0, flipped=False):
        """Stands a thing on a surface at the height `base`."""
        with self.placed(x + 2, base - 1, size * 0.5, size * 0.1):
            self.circle(0, 0, 1, radial(0, 0, 1, "#000000b0", CLEAR))
        picture = thing(name, size, degrees, flipped)
        self.paste(picture, x - picture.width / 2, base - picture.height + 5)
        self.things.append((name, picture, round(x - picture.width / 2), round(base - picture.height + 5)))
        self.drawn.append((round(size, 1), flipped, True))

    def hang(self, name, x, y, size, degrees=0, flipped=False, by="nail", reach=None):
        """Hangs a thing with its middle at (x, y) from what holds it up at its top: a nail through its loop, drawn over
        it; a peg's knob, likewise; a string tied to a beam or rail at the height `reach`; or the
        holder of that number that the room has drawn. A thing that clings by itself, as a web, hangs by None. Gives
        the thing's index, by which `hold` names it."""
        picture = thing(name, size, degrees, flipped)
        left, top = round(x - picture.width / 2), round(y - picture.height / 2)
        peak = self._peak(picture, left, top)
        index = len(self.things)
        if by == "string":
            self.held[index] = self.string(peak[0], reach, peak[1] + 3)
        elif isinstance(by, int):
            self.held[index] = by
        self.paste(picture, left, top)
        self.things.append((name, picture, left, top))
        self.drawn.append((round(size, 1), flipped, False))
        if by == "nail":
            self.held[index] = self.nail(peak[0], peak[1] + 2)
        elif by == "peg":
            self.held[index] = self.peg(peak[0], peak[1] + 2)
        return index

    @staticmethod
    def _peak(picture, left, top):
        """Where a picture, placed at (left, top), would hang from: of its opaque pixels in its upper quarter, the one
        nearest the middle of its highest row, so that a basket hangs by a handle and crossed swords by a blade, not
        from the air between them."""
        opaque = np.asarray(picture)[..., 3] >= 128
        rows, columns = np.nonzero(opaque)
        if not rows.size:
            return left + picture.width / 2, top + picture.height / 2
        high = columns[rows <= rows.min() + 2]
        middle, highest = (int(high.min()) + int(high.max())) / 2, int(rows.min())
        upper = rows <= highest + (rows.max() - highest) / 4
        cost = (rows[upper] - highest) + np.abs(columns[upper] - middle)
        best = int(np.argmin(cost))
        return left + int(columns[upper][best]), top + int(rows[upper][best])

    def hook(self, x, y, size=20):
        """A hook of the room's own, hung from a nail through its eye; gives its number as a holder of what hangs on
        it."""
        index = self.hang("hook", x, y, size)
        _, picture, left, top = self.things[index]
        self.holders.append(("hook", np.asarray(picture)[..., 3] >= 128, left, top, index + 1))
        return len(self.holders)

    def hold(self, index, holder):
        """Says that the thing of that index hangs from the holder of that number, drawn after it."""
        self.held[index] = holder

    def _holder(self, kind, shape, left, top):
        self.holders.append((kind, shape, round(left), round(top), len(self.things)))
        return len(self.holders)

    def _round_shape(self, x, y, radius):
        side = int(np.ceil(radius)) + 1
        rows, columns = np.mgrid[-side:side + 1, -side:side + 1]
        return np.hypot(rows + round(y) - y, columns + round(x) - x) <= radius, round(x) - side, round(y) - side

    def nail(self, x, y, radius=2.2):
        """A nail's dark head, driven into the wall or a beam; gives its number as a holder."""
        self.circle(x + 0.6, y + 0.8, radius, "#00000060")
        self.circle(x, y, radius, radial(x - radius / 3, y - radius / 3, radius * 1.3, "#8c7a66", "#4a3c30", "#261c14"))
        return self._holder("nail", *self._round_shape(x, y, radius))

    def peg(self, x, y, radius=3.5):
        """A brass-capped peg in the wall; gives its number as a holder."""
        knob(self, x, y, radius)
        return self._holder("peg", *self._round_shape(x, y, radius))

    def string(self, x, top, bottom, colour=PINE, width=1.5, to_x=None):
        """A string from a beam or rail at (x, top) down to `bottom`, straight down or to `to_x`; gives its number as a
        holder."""
        to_x = x if to_x is None else to_x
        self.line(x, top, to_x, bottom, colour, width)
        left, upper = int(min(x, to_x)) - 1, int(top) - 1
        shape = np.zeros((int(bottom) - upper + 3, int(abs(to_x - x)) + 4), bool)
        for share in np.linspace(0, 1, int(max(abs(bottom - top), abs(to_x - x)) * 2) + 2):
            row, column = top + (bottom - top) * share - upper, x + (to_x - x) * share - left
            shape[int(row):int(row) + 1, int(column - width / 2 + 0.5):int(column + width / 2 + 0.5) + 1] = True
        return self._holder("string", shape, left, upper)

    def rail(self, left, right, y, colour="#4a3424", thickness=3):
        """A rod or rail from left to right at the height y, that things are hung over; gives its number as a
        holder."""
        self.line(left, y, right, y, colour, thickness)
        self.line(left, y - thickness / 3, right, y - thickness / 3, "#ffe9c030", 1)
        shape = np.ones((round(thickness) + 1, round(right) - round(left) + 1), bool)
        return self._holder("rail", shape, left, y - thickness / 2)

    def edge(self, left, right, y, thickness=3):
        """An edge that the room has drawn itself, such as a chair's back or a frame's top, that things are hung over;
        gives its number as a holder."""
        shape = np.ones((round(thickness) + 1, round(right) - round(left) + 1), bool)
        return self._holder("edge", shape, left, y - thickness / 2)

    def thing_map(self):
        """Which of the room's things shows at each pixel, counted from 1, with their names in the picture and how each
        was drawn."""
        labels = np.zeros((self.height, self.width), np.uint16)
        for index, (_, picture, x, y) in enumerate(self.things, 1):
            opaque = np.asarray(picture)[..., 3] >= 128
            top, left = max(y, 0), max(x, 0)
            bottom, right = min(y + opaque.shape[0], self.height), min(x + opaque.shape[1], self.width)
            if top < bottom and left < right:
                part = labels[top:bottom, left:right]
                part[opaque[top - y:bottom - y, left - x:right - x]] = index
        info = PngInfo()
        info.add_text("things", json.dumps([name for name, *_ in self.things]))
        info.add_text("held", json.dumps([self.held.get(index) for index in range(len(self.things))]))
        info.add_text("holders", json.dumps([kind for kind, *_ in self.holders]))
        info.add_text("resting_places", json.dumps(self.resting_places))
        info.add_text("surface_edges", json.dumps(self.surface_edges))
        # How long each thing paints, whole, from its own picture's pixels: what covers it in the room does not
        # make it smaller. And whether its pixels show its writing backwards, as a mirror would.
        drawn = [(round(length(*np.nonzero(np.asarray(picture)[..., 3] >= 128)), 1),
                  name in WRITING and drawn_mirrored(picture, name), stands)
                 for (name, picture, *_), (_, _, stands) in zip(self.things, self.drawn)]
        info.add_text("drawn", json.dumps(drawn))
        return Image.fromarray(labels), info

    def holder_map(self):
        """Which holder shows at each pixel, counted from 1, where no thing drawn after it is opaque."""
        labels = np.zeros((self.height, self.width), np.uint16)
        drawn = [(order, 1, number, shape, x, y) for number, (_, shape, x, y, order) in enumerate(self.holders, 1)]
        drawn += [(index, 2, 0, np.asarray(picture)[..., 3] >= 128, x, y)
                  for index, (_, picture, x, y) in enumerate(self.things)]
        for _, _, number, shape, x, y in sorted(drawn, key=lambda item: item[:2]):
            top, left = max(y, 0), max(x, 0)
            bottom, right = min(y + shape.shape[0], self.height), min(x + shape.shape[1], self.width)
            if top < bottom and left < right:
                part = labels[top:bottom, left:right]
                part[shape[top - y:bottom - y, left - x:right - x]] = number
        return Image.fromarray(labels)

    def candle(self, x, base, size=46):
        self.stand("candle", x, base, size)
        self.light(x, base - size * 0.85, size * 3.4, strength=0.45)

    def light(self, x, y, reach, colour=FLAME, strength=0.6):
        self.lights.append((x, y, reach, colour, strength))

    def lit(self, ambient=(0.74, 0.7, 0.72)):
        """The finished picture: brighter near each light and falling off towards the corners."""
        rows, columns = np.mgrid[:self.height, :self.width].astype(np.float32)
        corners = (columns / self.width - 0.5) ** 2 + (rows / self.height - 0.45) ** 2
        brightness = (1.1 - 0.85 * corners)[..., None] * np.float32(ambient)
        for x, y, reach, colour, strength in self.lights:
            falloff = np.exp(-((columns - x) ** 2 + (rows - y) ** 2) / reach**2)
            brightness += falloff[..., None] * np.float32(rgba(lighter(colour, 0.4))[:3]) * strength / 255
        brightness = 1.35 * np.tanh(brightness / 1.25)  # Lights that overlap must not burn the colours out.
        result = Canvas(self.width, self.height, shaded(self.picture(), brightness))
        with result.layer(mode="SCREEN") as halos:
            for x, y, reach, colour, strength in self.lights:
                halos.circle(x, y, reach / 2, radial(x, y, reach / 2, fade(colour, strength * 0.7),
                                                     (0.3, fade(colour, strength * 0.2)), fade(colour, 0)))
        return result.picture()

    def wallpaper(self, colour, bottom):
        self.rect(0, 0, self.width, bottom, mottled(colour, 0.16))
        ink = fade(lighter(colour, 0.5), 0.22)
        for column, x in enumerate(range(0, self.width + 44, 44)):
            self.line(x + 22, 0, x + 22, bottom, fade(darker(colour), 0.35), 2)
            for y in range(column % 2 * 34, bottom, 68):
                for side in (1, -1):
                    with self.placed(x, y, side):
                        self.path("M0 -22 C9 -10 5 -3 0 6 Z M1 6 C5 -8 18 -8 14 2 C12 -3 7 0 3 8 Z"
                                  "M0 9 C9 8 11 15 7 17 C6 12 3 13 0 22 Z", ink)
        box(self, -4, -4, self.width + 8, 26, wood(WALNUT))
        self.rect(0, 22, self.width, 50, linear(0, 22, 0, 72, "#00000090", CLEAR))

    def wainscot(self, top, bottom):
        self.rect(0, top, self.width, bottom - top, wood(mix(WALNUT, OAK, 0.3), upright=True))
        for x in range(10, self.width, 86):
            sunk_panel(self, x, top + 22, 68, bottom - top - 48)
        box(self, -4, top - 4, self.width + 8, 13, wood(OAK))
        box(self, -4, bottom - 16, self.width + 8, 16, wood(WALNUT))

    def masonry(self, x, y, width, height, colour=STONE, course=34):
        self.rect(x, y, width, height, darker(colour, 0.7))
        with self.layer(finish=lambda stones: embossed(stones, 2, 0.8)) as stones:
            stones.context.rectangle(x, y, width, height)
            stones.context.clip()
            for top in range(y, y + height, course):
                left = x - self.random.uniform(0, course)
                while left < x + width:
                    length = course * self.random.uniform(1.3, 2.6)
                    stones.rect(left + 1.5, top + 1.5, length - 3, course - 3, mottled(colour, 0.22, 26), radius=5)
                    stones.rect(left + 1.5, top + 1.5, length - 3, course - 3, radius=5,
                                fill=fade(self.random.choice(("#000000", "#2a1404")), self.random.uniform(0, 0.3)))
                    left += length

    def boarded_wall(self, bottom, colour=OAK):
        self.rect(0, 0, self.width, bottom, wood(colour, upright=True))
        for x in range(0, self.width, 52):
            self.rect(x, 0, 52, bottom, fade("#000000", self.random.uniform(0.1, 0.4)), "#100500c0", 2)

    def floorboards(self, top, colour=OAK):
        self.resting_place(0, self.width, top + 20, self.height - top - 20, top)
        self.rect(0, top, self.width, self.height - top, wood(colour, upright=True))
        middle = self.width / 2
        for near in range(-1200, 1200, 96):
            corners = [(middle + near * 0.5, top), (middle + (near + 96) * 0.5, top),
                       (middle + near + 96, self.height), (middle + near, self.height)]
            self.polygon(corners, fade("#000000", self.random.uniform(0.05, 0.35)), "#100500b0", 1.5)
        self.rect(0, top, self.width, 70, linear(0, top, 0, top + 70, "#000000a0", CLEAR))

    def flagstones(self, top, colour):
        """A floor of stone flags that runs back to the wall, its joints meeting far above the room."""
        self.resting_place(0, self.width, top + 20, self.height - top - 20, top)
        self.rect(0, top, self.width, self.height - top, darker(colour, 0.6))
        middle, vanishing = self.width / 2, top - 700

        def across(unit, y):
            return middle + unit * 120 * (y - vanishing) / (top - vanishing)

        row, depth, stagger = top, 16, 0.0
        with self.layer(finish=lambda stones: embossed(stones, 2, 0.8)) as stones:
            while row < self.height:
                bottom = row + depth
                unit = -8 - stagger
                while across(unit, row) < self.width:
                    width = self.random.uniform(0.8, 1.2)
                    corners = [(across(unit, row) + 2, row + 1.5), (across(unit + width, row) - 2, row + 1.5),
                               (across(unit + width, bottom) - 2, bottom - 1.5), (across(unit, bottom) + 2, bottom - 1.5)]
                    stones.polygon(corners, mottled(colour, 0.22, 20))
                    stones.polygon(corners, fade(self.random.choice(("#000000", "#2a1404")), self.random.uniform(0, 0.3)))
                    unit += width
                row, depth, stagger = bottom, depth * 1.25, self.random.uniform(0, 1)

    def rug(self, x, y, radius_x, radius_y, colour):
        self.ellipse(x + 2, y + 3, radius_x + 2, radius_y + 2, "#00000080")
        for scale, dye in ((1, BRASS), (0.975, darker(colour)), (0.84, BRASS), (0.825, colour), (0.42, BRASS),
                           (0.4, darker(colour))):
            self.ellipse(x, y, radius_x * scale, radius_y * scale, mottled(dye, 0.2, 8))
        for ring, count in ((0.905, 44), (0.63, 18)):
            for index in range(count):
                angle = 2 * np.pi * index / count
                with self.placed(x + radius_x * ring * np.cos(angle), y + radius_y * ring * np.sin(angle), 1,
                                 radius_y / radius_x * 1.2):
                    self.star(0, 0, 500 / count, 200 / count, 4, fade(GOLD, 0.55))

    def cobweb(self, x, y, size, side=1):
        """A web across the corner at (x, y), reaching down and to the right or, with side -1, to the left."""
        spokes = [(np.cos(angle), np.sin(angle)) for angle in np.linspace(0, np.pi / 2, 6)]
        with self.placed(x, y, side):
            for across, down in spokes:
                self.line(0, 0, across * size, down * size, "#e8e0d050", 0.8)
            for reach in np.linspace(0.2, 0.9, 6) * size:
                for (x0, y0), (x1, y1) in zip(spokes, spokes[1:]):
                    sag = f"{(x0 + x1) * reach * 0.44:f} {(y0 + y1) * reach * 0.44:f}"
                    self.path(f"M{x0 * reach:f} {y0 * reach:f} C{sag} {sag} {x1 * reach:f} {y1 * reach:f}", None,
                              "#e8e0d048", 0.7)


def save_room(picture, room, path):
    """Saves a room's picture, and beside it, under "survey/", the map of its things by which the build counts them."""
    save(picture, path)
    labels, info = room.thing_map()
    survey = path.parent.parent / "survey" / path.parent.name / f"{path.stem}.png"
    survey.parent.mkdir(parents=True, exist_ok=True)
    labels.save(survey, pnginfo=info)
    room.holder_map().save(survey.with_name(f"{path.stem}-holders.png"))
