"""Measures every hidden-object scene of the sample from its pictures, and holds it to the rules of a fair search.

A scene is what a level's data files draw: the room, then each layer in the order of the file. A find is an object
that a list asks for; its shape is where its picture paints opaquely in its own colours, not in its shadow. What
covers a find is what is drawn after it in its own colours; a shadow only dims it, and whether the find blends into
what lies around it is judged from what shows of it. The things that a player could take for a find are the room's
own things, known from the map of them that the room recipe leaves under "survey/", and the scene's small layers.
Beside it the recipe leaves a map of what its hung things hang from, its nails, pegs, strings and hooks, where each
shows.

Whether a find draws the eye is judged by two standard static saliency models (see art.saliency), the mean of the
spectral residual and centre-surround models and the spectral residual alone, over the view as drawn, without the mist
or darkness that a glass or a light lifts: what shows of the find ranks among the pixels of the play field above the
panel, and it must not stand out by either model.

Where a click lands is worked out as the game's hit test does it, from the layers' pictures and masks in the order they
are drawn: every pixel where a player sees a find must take a click on it.

Run as `python3 -m art.survey --scene LEVEL [--picture FILE.png]` from tools/, after a build, to see how each find of
a level ranks, and its view beside its saliency map.
"""

import collections
import json
import re
import statistics
import xml.etree.ElementTree as ElementTree
from dataclasses import dataclass, field
from pathlib import Path

import numpy as np
from PIL import Image

from . import faults, glyphs, likeness, masks, saliency, things

SCREEN = (1024, 768)
PLAY_HEIGHT = 640  # Below this the panel hides the room.
OPAQUE = 128
# A thing's shadow is dark and never quite opaque: where a picture is this dark (its brightest channel under the first
# number, in levels of 255) and less opaque than the second, it shades what lies under it rather than hiding it.
SHADOW = (48, 0.95)
THING_AREA = (300, 0.03)  # Smaller is a speck, larger is furniture or a veil.
# A player tells what a thing is from this many pixels of it that show, some 10 by 10 or 5 by 20 on the screen: beside
# coins, a ring of which 127 pixels show reads as a ring, and a spool of 101 pixels behind a bow as a spool; a hammer
# whose head shows 97 pixels over a can, or a ring's 82 pixels between envelopes, read as nothing in particular.
# Copies of one picture count in a scene from here, however much of each is covered, and a thing that shows this much
# can be taken for a find drawn from its picture.
RECOGNISED = 100
COVERED = 0.25
# A find is blended when a player cannot pick it out at a glance. Its visible part must differ from its surroundings by
# less than the first number (the mean distance of its pixels' colours from the ring around it, as a share of the
# greatest): a find that a player sees whole at a glance stands out from its ring by more, unless the ring is its own
# shadow. And it must be tinted or dimmed to what lies behind it: its pixels differ from what the room shows at the same
# place without it by less than the second number, on average, in CIE Lab units, where the eye tells apart colours about
# 2 units apart. A dark find on its own shadow differs little from its ring while it stands out plainly against the wall
# behind it: the second number catches it.
BLEND = (0.08, 15.0)
MIST_SHOWS = 4.0  # Mean change of a pixel, in levels of 255, that a find makes through the mist.
VEIL_MATCH = (10.0, 0.9)  # Under a veil, this share of what shows of a find is within this many levels of its colour.
SAME_PLACE = 0.25
# A player who saw a thing somewhere looks there again and takes in the spot and what lies around it: the same thing
# whose middle lies within this many times the longest side of the two pictures from where a level showed it
# stands where that level showed it, however little their boxes overlap.
NEAR = 1.5
# A thing's foot is its lowest rows, this many of them; it rests on a surface that lies within the second number of
# pixels of it.
REST = (4, 10)
HOLDERS = {"hook", "round_pushpin", "pushpin"}  # What a thing can hang from.
# Of those, what hangs itself, by its eye, from a nail or a pin, and the least pixels of it that are judged so; a pin
# is stuck in the wall.
HUNG_HOLDERS, HOOK_AREA = {"hook"}, 40
# What a thing hangs from touches it: it shows within this many pixels of the thing's shape, no lower than the upper
# quarter of it.
HANG_REACH = 3
# What a room's own thing hangs from shows over at least this many pixels within that reach: a nail's head or a
# string, not a speck of it beside what hides the rest.
HOLDER_SHOWS = 4
# What can cling to a wall, a beam or a ceiling anywhere.
CLIMBERS = {"spider", "lizard", "bat", "snail", "lady_beetle", "ant", "cockroach", "beetle", "cricket", "fly",
            "mosquito", "butterfly", "honeybee", "scorpion", "worm", "snake", "spider_web"}
CHANGED = 6.0  # Mean change of a pixel, in levels of 255, between two visits of a room.
SMALLEST_VISIBLE = (576, 24)  # Pixels that show of a find, and the least side of the box around them.
# Two pictures of one room, however lit, differ in their shapes over less of the screen than the first; two rooms
# differ over more than the second.
SAME_ROOM = (0.2, 0.4)
SCENE_FOLDERS = ("scenes/", "minigames/earlier/")
# Where a find's saliency may rank among the pixels of the play field, in per cent, by each model: the median find of a
# scene at most at the first number, and every find below the second. A find that a player sees at a glance ranks
# higher.
SALIENT = (65, 90)
# A thing whose holes and narrow gaps, filled, add at least the first share to its shape is thin, as a ring, a key's bow
# or a horn's loop: a player clicks in its holes as on the rest, and a click misses it over at most the second share
# of its filled shape.
THIN = (0.1, 0.05)
# A player who aims at a thin part of a find, a bow's arc or a ring's band, lands within the first number of pixels of
# it as often as on it: of the pixels within that reach of what shows of a thin find, where nothing drawn over the find
# takes the click, at most the second share may take neither the find nor another thing.
AIM = (2, 0.05)
# The soft outline of a thing is this many pixels wide; a faint pixel within the thing past it is glass that a player
# sees as part of the thing.
GLASS_RIM = 2
# A pixel shows a find when the find changes it by at least the first number, in levels of 255, and makes more than the
# second share of its colour; or, where no such pixel lies beside it, more than the third, as a thin part drawn faint
# does. A click on what shows takes the find but on at most the fourth share of it.
SHOWS = (12.0, 0.5, 0.25, 0.05)
# A player who sees a find beside the edge of what covers the rest of it clicks right at that edge: of what shows of
# the find within this many pixels of the edge of a thing drawn over it, a click may be lost, taking neither the find
# nor another object, on no more than the second share.
EDGE = (2, 0.02)
# A room is cluttered wall to floor: no square of the play field bare of things has sides as long as this many finds,
# of the median size of the scene's, side by side.
BARE = 2.8
# Every shelf, table, seat, sill and floor carries things: along none of them does a run stand empty as long as this
# many finds, of the median size of the scene's, side by side.
RUN = 3.0
# What stands on a surface is drawn over the rows just above it and its first rows: these many above and below; a
# surface that begins at most the third number of rows below another over the same columns is the front of the same
# top. Across SURFACE[2] rows below where it begins, a surface is a floor, where things stand anywhere in its depth.
ON_SURFACE = (8, 4, 32)
# The room round a find whose colour it is held to: the pixels within the second number of pixels of its shape, past
# the first, where its own shadow lies.
AROUND = (4, 16)
# The saliency models read lightness only, so a find of the room's light in a hue of its own passes them. A find may
# not be both further from the mean colour round it than the first number, in Lab's a and b (the eye tells colours
# some 2 apart; a red of the room's lightness on grey lies some 50 off), and more saturated than the second share, in
# per cent, of the pixels round it.
COLOUR = (35.0, 95)
# A player who sees one cover after another lie at the same place beside its find looks only there. Things in front
# stand lower, so covers below their finds are what a room looks like, at many distances and to either side; what a
# player learns is one offset repeated, direction and distance alike. Of the covers of at least the first number of
# finds, each lying at least the second number of pixels off its find's middle, no more than the fourth share lie
# within the third number of the scene's median find sides of one of them: a cover 10 to 15 pixels right of and below
# a find of 45 pixels lies within that reach of the others that do, while covers in front at random lie there about a
# third of the time.
SIDES = (4, 3, 0.15, 1 / 2)
# A room of the house is furnished from many pictures: a scene's view shows things drawn from at least the first number
# of them, and no one thing more than the second number of times, however each is turned, flipped or tinted: what a
# player sees repeat is the thing, whether it is drawn from one picture or from several that show it.
VARIETY = (40, 3)
FIND_LEVELS = 2  # The most levels that may ask for one thing.
# The least finds that one play of a search level asks for, its close-ups' included. Every search type of the sample
# lets its data say how many, the lists one slot per sought thing and the pairs and pages as many as are laid out; a
# hunt is no list search, for its type sets what is sought: the dog's hunt seeks the one dog. The rules of variety hold
# the list searches only.
LIST_LENGTH = 12
# How a floor that a room declares must show in its picture: the columns of each stretch of it judged on its own, the
# fewest and the most rows of its band and of the wall above it compared, the change of mean lightness (in levels of
# Lab lightness) and the ratio of variation or of strength of change that score 1, the share of the stretches whose
# score counts, and the least score of a floor. A wall painted on down below the declared floor, of brick, boards or
# paper, scores up to 0.5; the sample's floors score from 0.77.
SURFACE = (128, 8, 120, 10.0, 1.5, 0.75, 0.65)
HUNTS = {"ISpyDogBoard"}
# A find is drawn turned when its picture, laid over its source upright, fits best turned by at least the first number
# of degrees or flipped: a player sees a teddy lean at 10 degrees against the upright things round it, and not at 5,
# where the soft edges of the picture show it no less upright than a thing drawn straight. Of each search level's finds,
# at least the second share is drawn turned or flipped.
TURNED = (10, 1 / 3)
# A thing is like a find, to a player who looks for the find, when it lies within the first number of the find's
# longest sides of it, middle to middle, so that both are taken in together; its mean colour, of what shows of it, lies
# within the second number of the find's in CIE Lab (things of one brown or one grey of the room lie within some 10 to
# 15, a brown jar and a green bottle some 30 apart); its outline, of what shows, is as long for its width within the
# third ratio, and fills its hull to within the fourth share of the find's: a pear and a gourd, an owl and a hedgehog,
# but not a pencil and a ball, nor a star and a disc; and what shows of it is no more than the fifth ratio larger or
# smaller. Of each search level's finds, at least the sixth share has such a thing beside it.
LIKE = (3.0, 16.0, 1.4, 0.12, 3.0, 1 / 2)

# What each list by kind takes, by the list's task: the glyphs, and the names of layers, that a player files under it.
KINDS = {
    "toys": {"teddy_bear", "kite", "yo__yo", "nesting_dolls", "steam_locomotive", "drum_with_drumsticks",
             "carousel_horse", "horse", "jigsaw_puzzle_piece", "game_die", "teddy", "drum", "train", "dolls",
             "yoyo", "bear", "spinning_top", "toy_car", "automobile", "puppet", "balloon", "pinata", "kite",
             "soccer_ball", "baseball", "basketball", "roller_skate", "sled", "rocket", "sailboat", "japanese_dolls",
             # Taken for toys by players among the toys of a room: a glowing star ball, a toy-like bow, and a nut and
             # bolt that reads as a pair of wheels.
             "crystal_ball", "bow_and_arrow", "nut_and_bolt"},
    "pair_wings": {"bat", "dove_of_peace", "dove", "bird", "owl", "eagle", "duck", "swan", "parrot", "peacock",
                   "flamingo", "rooster", "chicken", "baby_chick", "penguin", "butterfly", "honeybee", "fly",
                   "mosquito", "lady_beetle", "baby_angel", "dragon", "wing"},
    "pair_music": {"drum_with_drumsticks", "drum", "long_drum", "trumpet", "banjo", "guitar", "violin", "saxophone",
                   "accordion", "musical_keyboard", "flute", "maracas", "bell", "radio", "postal_horn", "trombone"},
    "pair_headwear": {"crown", "womans_hat", "hat", "top_hat", "billed_cap", "cap", "graduation_cap",
                      "military_helmet", "rescue_workers_helmet", "helmet_with_white_cross", "tiara", "crown"},
    "pair_ringing": {"black_telephone", "telephone", "telephone_receiver", "mobile_phone", "alarm_clock", "clock",
                     "bell", "bellhop_bell", "bell_with_slash", "phone"},
    "pair_iron": {"anchor", "magnet", "hammer", "wrench", "nut_and_bolt", "chains", "hook", "lock", "old_key", "key",
                  "carpentry_saw", "screwdriver", "gear", "hammer_and_pick", "pick", "axe", "hammer_and_wrench",
                  "dagger_knife", "crossed_swords", "shield", "link_symbol", "oil_drum", "magnet", "horseshoe"},
    "pair_cards": {"playing_card_black_joker", "flower_playing_cards", "mahjong_tile_red_dragon", "joker", "cards"},
    "pair_mice": {"cat", "mouse_trap", "owl", "lion_face", "tiger", "leopard"},
    "pair_pincers": {"crab", "lobster", "scorpion", "shrimp"},
    "pair_legless": {"snake", "fish", "worm", "snail", "tropical_fish", "blowfish", "shark", "dolphin", "whale",
                     "octopus", "squid"},
    "pair_space": {"rocket", "satellite", "ringed_planet", "flying_saucer", "telescope", "satellite_antenna",
                   "astronaut", "last_quarter_moon_with_face"},
}


def _fragment(path):
    """A data file holds a list of elements without a root."""
    return ElementTree.fromstring(f"<root>{Path(path).read_text()}</root>")


@dataclass
class Layer:
    name: str
    path: str
    x: int
    y: int
    alpha: float = 1.0
    shown: bool = True
    mask: str | None = None  # The picture that takes its clicks in place of its own, at (mask_x, mask_y).
    mask_x: int = 0
    mask_y: int = 0
    transparent: bool = False  # Never takes a click.
    by_rect: bool = False  # Takes clicks all over its box.


@dataclass
class Find:
    level: str
    name: str
    task: str
    room: str
    window: tuple = (0, 0, 0, 0)
    mask: np.ndarray = field(default=None, repr=False)  # Over the window.
    seen: np.ndarray = field(default=None, repr=False)  # What shows of the mask.
    area: int = 0
    visible: int = 0
    contrast: float = 1.0
    against_behind: float = 100.0  # The mean difference of what shows from what lies behind it, in Lab units.
    through_mist: float | None = None
    under_veil: float | None = None  # The share of what shows that matches the veil's own colour.
    reached: int = 0  # What shows of another thing whose click finds this one.
    origin: tuple = (0, 0)  # Where its room's picture lies in the view.
    figure: bool = False  # Undrawn until found: it shows nowhere, and stands at no place that a player saw.
    thing: str = ""  # What its picture shows: the glyph it is drawn from.
    missed: float = 0.0  # The share of its shape, holes and narrow gaps filled, where a click does not take it.
    # By each model that has a say, where the mean saliency of what shows ranks among the play field's pixels, in %.
    salience: dict = field(default_factory=dict)
    shows: np.ndarray = field(default=None, repr=False)  # The pixels where a player sees it, over the window.
    unclicked: float = 0.0  # The share of them where a click does not take it.
    thin: bool = False  # Whether its holes and narrow gaps, filled, add THIN[0] to its shape.
    aim_unclicked: float = 0.0  # Of the pixels within AIM[0] of what shows of it, the share that takes no click.
    # Where it shows beside the edge of a thing drawn over it, over the window; even dimmed by that thing's rim or
    # shadow, a player sees it there.
    beside_edge: np.ndarray = field(default=None, repr=False)
    edge_unclicked: float = 0.0  # The share of those pixels where a click does not take it.
    # Where what covers most of it lies: from the middle of its shape to the middle of that thing's, in pixels.
    covered_from: tuple | None = None
    # How far the mean colour of what shows of it lies from the mean colour of the room round it, in the plane of
    # CIE Lab's a and b, with lightness left out; and where its mean chroma ranks among the chromas of the pixels
    # round it, in per cent.
    colour_gap: float | None = None
    chroma_rank: float | None = None
    uncovered: np.ndarray = field(default=None, repr=False)  # Over the window, where nothing drawn after it covers.
    # How its picture, where it shows, is turned from its source upright: degrees anticlockwise and whether it is
    # flipped first; None where it is drawn from no known source.
    turn: tuple | None = None
    like: str | None = None  # The nearest other thing beside it of like colour and outline, by name.
    outline: tuple | None = None  # Of what shows of it: its mean Lab colour, outline, pixels and middle.
    # The other things within reach of it: each name, how far its colour lies from the find's, the ratios of their
    # lengths for their widths, the difference of their fills, the ratio of what shows of each, and the distance.
    beside: list = field(default_factory=list, repr=False)

    @property
    def turned(self):
        return self.turn is not None and (abs(self.turn[0]) >= TURNED[0] or self.turn[1])

    @property
    def covered(self):
        return 1 - self.visible / self.area if self.area else 1

    @property
    def least_side(self):
        """The shorter side of the box around what shows of the find."""
        if self.seen is None or not self.seen.any():
            return 0
        rows, columns = np.nonzero(self.seen)
        return int(min(rows.max() - rows.min(), columns.max() - columns.min())) + 1

    @property
    def too_small(self):
        """Whether too little of the find shows to be seen and clicked, unless another thing that finds it shows."""
        pixels, side = SMALLEST_VISIBLE
        return (self.visible < pixels or self.least_side < side) and self.reached < pixels

    @property
    def blended(self):
        return self.contrast < BLEND[0] and self.against_behind < BLEND[1]

    @property
    def hidden(self):
        return self.covered >= COVERED or self.blended


@dataclass
class Scene:
    level: str
    room: str
    finds: list
    things: int
    kinds_missed: list
    close_up: bool
    placing: bool  # A puzzle of putting things in their places, not a search.
    rooms: list  # Every room that the view shows.
    shown: list = field(default_factory=list)  # (room, thing, box in the room, a find) for each thing it shows.
    floating: list = field(default_factory=list)  # The layers that rest on nothing.
    room_floating: list = field(default_factory=list)  # The rooms' own things that rest on nothing.
    unshown_floors: list = field(default_factory=list)  # The floors that its rooms declare and do not paint.
    unheld: list = field(default_factory=list)  # The things said to hang that show nothing they hang from.
    pictures: list = field(default_factory=list)  # The picture that each thing it shows is drawn from.
    copies: list = field(default_factory=list)  # Each thing that a player can tell what it is, as a Copy.
    cut: list = field(default_factory=list)  # The finds that an edge cuts, with the edge.
    jumps: list = field(default_factory=list)  # The finds drawn out of scale, or the things beside them.
    thing_jumps: list = field(default_factory=list)  # The other things drawn out of scale.
    mirrored: list = field(default_factory=list)  # The things with writing drawn mirrored.
    bare: tuple = (0, 0, 0)  # The side of the largest square of the play field where no thing is drawn, and its corner.
    find_side: float = 0.0  # The median of the longer sides of what its finds paint.
    # For each surface that its rooms declare and the view shows: its room, whether it is a floor, where it lies in
    # the view (left, right, height), and the longest run along it where nothing stands, with where that begins.
    empty_runs: list = field(default_factory=list)
    unmade: list = field(default_factory=list)  # The pictures of its finds and room that were never made.

    @property
    def search(self):
        return bool(self.finds) and not self.placing


@dataclass
class Copy:
    """A thing that a scene shows enough of for a player to tell what it is."""
    picture: str  # The picture that it is drawn from, however turned, flipped, tinted or sized.
    name: str  # Its layer's name, or its room's glyph.
    shows: int  # The pixels of it that show.
    task: str | None = None  # The task of the find whose layer it is, if any.

    @property
    def thing(self):
        """What a player names it: a desk bell is a bell."""
        return glyphs.thing_of(self.picture)


class Pictures:
    """The made pictures by the names that data files give them, without suffix."""

    def __init__(self, files):
        self.files = {}
        for name, file in files.items():
            if Path(name).suffix not in (".png", ".jpg"):
                continue
            stem = str(Path(name).with_suffix("")).lower()
            self.files.setdefault(stem, file)
        self.loaded = {}

    def __call__(self, name):
        key = name.lower().replace("\\", "/")
        if key not in self.loaded:
            file = self.files.get(key) or self.files.get(str(Path(key).with_suffix("")))
            self.loaded[key] = None if file is None else np.asarray(Image.open(file).convert("RGBA"), np.float32)
        return self.loaded[key]

    def shapes(self, room):
        """What a room's picture shows, without its light: the log of its brightness less a blur of it, so that a
        room lit otherwise keeps its shapes and another room does not."""
        key = ("shapes", room)
        if key not in self.loaded:
            picture = self(room)
            if picture is None:
                self.loaded[key] = None
            else:
                grey = np.log(picture[..., :3].mean(2) + 8)
                field = Image.fromarray(grey.astype(np.float32), "F")
                size = field.size
                blur = field.resize((size[0] // 16, size[1] // 16), Image.BOX).resize(size, Image.BILINEAR)
                self.loaded[key] = grey - np.asarray(blur, np.float32)
        return self.loaded[key]

    def room_difference(self, room, other):
        """The share of the screen where two rooms' shapes differ."""
        mine, theirs = self.shapes(room), self.shapes(other)
        if mine is None or theirs is None or mine.shape != theirs.shape:
            return 1.0
        return float((np.abs(mine - theirs) > 0.12).mean())

    def room_key(self, room):
        """The first room surveyed whose picture is of the same room as this one."""
        known = self.loaded.setdefault(("keys",), {})
        if room not in known:
            known[room] = next((key for key in dict.fromkeys(known.values())
                                if self.room_difference(key, room) < SAME_ROOM[0]), room)
        return known[room]

    def things_of(self, room):
        """The room's own things: a map of which is where, and their glyphs' names."""
        file = self.files.get(f"survey/{room}")
        if file is None:
            return None, []
        with Image.open(file) as picture:
            return np.asarray(picture, np.int32), json.loads(picture.text["things"])

    def drawn(self, room):
        """How the room's recipe drew each of its own things, in the order of their map: how long it paints, whole,
        whether its pixels show writing mirrored, and whether it stands on something rather than hangs."""
        file = self.files.get(f"survey/{room}")
        if file is None:
            return []
        with Image.open(file) as picture:
            return json.loads(picture.text.get("drawn", "[]"))

    def holders_of(self, room):
        """What a room's own hung things hang from: a map of where each of its holders shows, counted from 1, where
        no thing of the room drawn after it hides it; and for each thing in the order of the room's map of them, the
        number of its holder, or None."""
        file, holders = self.files.get(f"survey/{room}"), self.files.get(f"survey/{room}-holders")
        if file is None:
            return None, []
        with Image.open(file) as picture:
            held = json.loads(picture.text.get("held", "[]"))
        if holders is None:
            return None, held
        with Image.open(holders) as picture:
            return np.asarray(picture, np.int32), held

    def resting_places(self, room):
        """The surfaces of a room that things can stand on: left, right, the height of the surface and how far below
        that, seen from above, it reaches."""
        file = self.files.get(f"survey/{room}")
        if file is None:
            return []
        with Image.open(file) as picture:
            return json.loads(picture.text.get("resting_places", "[]"))

    def surface_edges(self, room):
        """For each surface of a room, the height where its picture begins; its height where the room does not say."""
        file = self.files.get(f"survey/{room}")
        if file is None:
            return []
        with Image.open(file) as picture:
            places = json.loads(picture.text.get("resting_places", "[]"))
            return json.loads(picture.text.get("surface_edges", "null")) or [level for _, _, level, _ in places]


def _layers(scene_root):
    layers = []
    for node in scene_root.iter("Layer"):
        path = node.get("path") or next((image.get("path") for image in node.iter("Image")), None)
        if path:
            layers.append(Layer(node.get("name"), path, int(node.get("x", 0)), int(node.get("y", 0)),
                                int(node.get("alpha", 255)) / 255, node.get("visible", "1") != "0", node.get("mask"),
                                int(float(node.get("mask_x", 0))), int(float(node.get("mask_y", 0))),
                                node.get("transparent", "0") not in ("0", "false"),
                                node.get("by_rect", "0") not in ("0", "false")))
    return layers


def _placed(picture, x, y, window):
    """The part of a picture at (x, y) that falls in the window, as premultiplied colour and opacity."""
    left, top, right, bottom = window
    colour = np.zeros((bottom - top, right - left, 3), np.float32)
    alpha = np.zeros((bottom - top, right - left), np.float32)
    x0, y0 = max(x, left), max(y, top)
    x1, y1 = min(x + picture.shape[1], right), min(y + picture.shape[0], bottom)
    if x0 < x1 and y0 < y1:
        part = picture[y0 - y:y1 - y, x0 - x:x1 - x]
        alpha[y0 - top:y1 - top, x0 - left:x1 - left] = part[..., 3] / 255
        colour[y0 - top:y1 - top, x0 - left:x1 - left] = part[..., :3] * (part[..., 3:] / 255)
    return colour, alpha


def _solid(colour, alpha):
    """Where a picture, as premultiplied colour and opacity, paints in its own colours: opaque, and not the dark
    translucent shadow that it casts around itself, which only shades what lies under it."""
    own = colour.max(2) / np.maximum(alpha, 1e-6)
    return (alpha >= OPAQUE / 255) & ((alpha >= SHADOW[1]) | (own >= SHADOW[0]))


def _lab(rgb):
    """Colours in levels of 255 as CIE Lab under daylight, where equal distances look about equally different."""
    linear = rgb / 255
    linear = np.where(linear > 0.04045, ((linear + 0.055) / 1.055) ** 2.4, linear / 12.92)
    xyz = linear @ np.array([[0.4124, 0.3576, 0.1805], [0.2126, 0.7152, 0.0722], [0.0193, 0.1192, 0.9505]]).T
    xyz /= np.array([0.9505, 1.0, 1.089])
    f = np.where(xyz > 0.008856, np.cbrt(xyz), 7.787 * xyz + 16 / 116)
    return np.stack([116 * f[..., 1] - 16, 500 * (f[..., 0] - f[..., 1]), 200 * (f[..., 1] - f[..., 2])], -1)


def _over(below, colour, alpha, opacity=1.0):
    return below * (1 - alpha[..., None] * opacity) + colour * opacity


def _ring(mask, reach):
    """The pixels within `reach` of the mask, outside it."""
    grown = mask.copy()
    for _ in range(reach):
        grown[1:] |= grown[:-1]
        grown[:-1] |= grown[1:]
        grown[:, 1:] |= grown[:, :-1]
        grown[:, :-1] |= grown[:, 1:]
    return grown & ~mask


@dataclass
class Placed:
    layer: Layer
    picture: np.ndarray = field(repr=False)

    @property
    def box(self):
        return self.layer.x, self.layer.y, self.layer.x + self.picture.shape[1], self.layer.y + self.picture.shape[0]

    def over(self, window):
        colour, alpha = _placed(self.picture, self.layer.x, self.layer.y, window)
        return colour, alpha * self.layer.alpha


def _close_ups(meta):
    """The close-ups that show layers of their own, with those layers and the objects in them."""
    for close_up in meta.iter("SubLocation"):
        layers = [node.get("name") for node in close_up.findall("Layer")]
        if layers:
            yield close_up.get("name"), layers, {node.get("name") for node in close_up.findall("Object")}


class Survey:
    def __init__(self, files, sample, keep=None):
        self.pictures = Pictures(files)
        self.sample = Path(sample)
        self.scenes = []
        self.alone = {}  # What of each thing a player sees as part of it, by path.
        self.types = {}  # Each level's type.
        self.keep, self.kept = keep, None  # The level whose view, saliency and place in it to keep.

    def level_files(self):
        for level in _fragment(self.sample / "levels.xml").iter("Level"):
            path = level.get("xml_cfg_path", "")
            if path.startswith(SCENE_FOLDERS):
                self.types[level.get("name")] = level.get("type", "")
                yield level.get("name"), self.sample / path, self.sample / path.replace(".xml", "_meta.xml")

    def run(self):
        for level, scene_file, meta_file in self.level_files():
            meta = _fragment(meta_file) if meta_file.exists() else ElementTree.Element("root")
            scene = _fragment(scene_file)
            self.measure(level, _layers(scene), meta, self.figures(scene) + self.figures(meta))
        return self

    def figures(self, scene_root):
        """The figures that hide in a lair, undrawn until the pointer lingers there: their first pictures, each with
        the lair's box."""
        figures = []
        for node in scene_root.iter("Figure"):
            image, lair = node.find("Image"), node.find("Lair")
            picture = self.pictures(image.get("path")) if image is not None else None
            if picture is not None and lair is not None:
                x, y = int(lair.get("x", 0)), int(lair.get("y", 0))
                figures.append((picture, (x, y, x + int(lair.get("w", 0)), y + int(lair.get("h", 0)))))
        return figures

    def measure(self, level, layers, meta, figures=()):
        close_ups = list(_close_ups(meta))
        inside = {name for _, names, _ in close_ups for name in names}
        named = {layer.name for layer in layers}
        self.measure_view(level, [layer for layer in layers if layer.name not in inside], meta, None, figures, named)
        for name, names, objects in close_ups:
            view = [layer for wanted in names for layer in layers if layer.name == wanted]
            self.measure_view(f"{level}/{name}", view, meta, objects, (), named)

    def measure_view(self, level, layers, meta, only, figures=(), named=None):
        """Measures one view: a level's room, or a close-up when `only` names the objects in it. A find with no layer
        of its own is a figure of the view, if it has one, and else breaks the scene unless its layer, among those
        `named` in the scene, lies in another view."""
        if not layers:
            return
        finds, tasks, hidden_layers, owned, objects = {}, {}, set(), {}, set()
        for node in meta.findall("Object"):
            name = node.get("name")
            own = [layer.get("name") for layer in node.findall("Layer")]
            objects |= set(own or [name])
            active = [layer.get("name") for layer in node.findall("Layer") if layer.get("active") == "1"]
            hidden_layers |= set(own) - set(active[:1])
            if node.find("Clicker") is not None and (only is None or name in only):
                finds[name] = (active or own or [name])[0]
                tasks[name] = node.find("Clicker").get("task_name", name)
                owned[name] = set(own or [name])
        # A find or a room that names a picture that was never made is not left out of the count: it breaks the
        # scene.
        unmade = sorted({layer.path for layer in layers if self.pictures(layer.path) is None and
                         (layer is layers[0] or layer.name in finds.values())})
        if self.pictures(layers[0].path) is None:
            if finds:
                self.scenes.append(Scene(level, layers[0].path.lower(), [], 0, [], only is not None, False, [],
                                         unmade=unmade))
            return
        placed = [Placed(layer, self.pictures(layer.path)) for layer in layers
                  if layer.shown and layer.name not in hidden_layers and self.pictures(layer.path) is not None]
        room = layers[0].path.lower()
        pages = meta.find("Pages")
        left, top, right, bottom = placed[0].box
        width = (right - left) * (1 if pages is None else int(pages.get("count", 1)))
        view = (left, top, left + width, min(bottom, PLAY_HEIGHT))
        mist = self.mist(meta)
        takers = self.click_takers(placed, view)
        # A click that another object takes does something there: a scarf over a shard is pushed aside.
        answering = [number for number, piece in enumerate(placed) if piece.layer.name in objects]
        found = []
        for name, layer_name in finds.items():
            index = next((i for i, piece in enumerate(placed) if piece.layer.name == layer_name), None)
            if index is not None and index > 0:
                find = Find(level, name, tasks[name], room, thing=_thing(placed[index].layer.path))
                find.missed = self.clicks_missed(placed[index])
                find.thin = self.thin(placed[index])
                found.append(self.measure_find(find, placed, index, view, mist))
                find.turn = self.turn_of(find, placed[index])
                mine = [number for number, piece in enumerate(placed) if piece.layer.name in owned[name]]
                find.unclicked = unclicked(find, takers, view, mine)
                if find.thin:
                    find.aim_unclicked = unclicked_beside(find, takers, view, mine, index, answering)
                find.edge_unclicked = unclicked(find, takers, view, mine + answering, find.beside_edge)
            elif index is None and figures:
                found.append(self.measure_figure(Find(level, name, tasks[name], room), *figures[0], view))
            elif index is None and layer_name not in (named or {layer.name for layer in layers}):
                unmade.append(f"{name}'s layer {layer_name}")
        # A view of several pages may show another room beside the first: its finds stand in that room.
        rooms = [piece for piece in placed if piece.layer.path.lower().startswith("rooms/")]
        for find in found:
            middle = ((find.window[0] + find.window[2]) / 2, (find.window[1] + find.window[3]) / 2)
            for piece in rooms:
                box = piece.box
                if box[0] <= middle[0] < box[2] and box[1] <= middle[1] < box[3]:
                    find.room, find.origin = piece.layer.path.lower(), (piece.layer.x, piece.layer.y)
        for node in meta.findall("Object"):
            click = node.find("Click")
            if click is not None and click.get("action") == "FindObject":
                for find in found:
                    if find.name == click.get("target"):
                        find.reached = sum(int((piece.over(view)[1] >= OPAQUE / 255).sum()) for piece in placed
                                           if piece.layer.name == node.get("name"))
        picture = composed(placed, view)
        fields = rank_salience(found, picture, view)
        rank_colour(found, picture, view)
        self.like_things(found, placed, view, picture, owned, meta)
        if level == self.keep:
            self.kept = (picture, fields, view)
        layer_tasks = {layer: tasks[name] for name, layers_of in owned.items() for layer in layers_of}
        things, kinds_missed, copies = self.count_things(room, placed, view, found, tasks, layer_tasks)
        placing = bool(finds) and all(node.find("Drag") is not None for node in meta.findall("Object")
                                      if node.get("name") in finds)
        find_layers = {finds[find.name] for find in found}
        shown = []
        for piece in placed[1:]:
            if any(piece is own for own in rooms):
                continue
            box = piece.box
            middle = ((box[0] + box[2]) / 2, (box[1] + box[3]) / 2)
            home = next((own for own in rooms if own.box[0] <= middle[0] < own.box[2] and
                         own.box[1] <= middle[1] < own.box[3]), placed[0])
            x, y = home.layer.x, home.layer.y
            shown.append((home.layer.path.lower(), _thing(piece.layer.path), (box[0] - x, box[1] - y, box[2] - x,
                          box[3] - y), piece.layer.name in find_layers))
        scene = Scene(level, room, found, things, kinds_missed, only is not None, placing,
                      sorted({piece.layer.path.lower() for piece in rooms} | {room}), shown,
                      pictures=[copy.picture for copy in copies], copies=copies, unmade=unmade)
        if only is None and rooms and placed[0] is rooms[0]:
            hung = []
            scene.floating = self.floating(placed, rooms, view, hung)
            scene.room_floating = self.room_floating(rooms, view)
            scene.unshown_floors = [floor for piece in rooms
                                    for floor in self.unshown_floors(piece.layer.path.lower())]
            scene.unheld = self.unheld(placed, rooms, view, [(piece, solid) for piece, solid in hung
                                                             if piece.layer.name not in scene.floating])
            scene.unheld += self.room_unheld(placed, rooms, view)
            # What a find held up, as the hook that a kite hung from, must still hang from something once the find
            # is taken.
            taken = set().union(*owned.values()) if owned else set()
            left = [piece for piece in placed if piece.layer.name not in taken]
            hung = []
            self.floating(left, rooms, view, hung)
            scene.unheld += [f"{name} once the finds are taken" for name in self.unheld(left, rooms, view, hung)
                             if name not in scene.unheld and name not in scene.floating]
        drawn = self.things_shown(placed, rooms or placed[:1], view, find_layers)
        # A find drawn smaller would show less of it than a find must.
        by_layer = {finds[find.name]: find for find in found}
        for thing in drawn:
            find = by_layer.get(thing.name) if thing.find else None
            if find is not None and find.visible and find.least_side:
                thing.least = thing.longest * max((SMALLEST_VISIBLE[0] / find.visible) ** 0.5,
                                                  SMALLEST_VISIBLE[1] / find.least_side)
        if only is None:
            taken = self.occupied(placed, rooms or placed[:1], view)
            scene.bare = bare_square(taken, view)
            scene.empty_runs = self.empty_runs(taken, rooms, view)
            scene.find_side = _median([max(thing.box[2] - thing.box[0], thing.box[3] - thing.box[1])
                                       for thing in drawn if thing.find])
        scene.cut = [f"{thing.name} by {edge}" for thing in drawn if thing.find
                     for edge in [faults.cut(thing.box, view, PLAY_HEIGHT)] if edge]
        scene.jumps, scene.mirrored = faults.scale_jumps(drawn, True), faults.mirrored_writing(drawn)
        scene.thing_jumps = faults.scale_jumps(drawn, False)
        self.scenes.append(scene)

    @staticmethod
    def turn_of(find, piece):
        """How the find's picture, where it shows, is turned from the glyph that it is drawn from, upright; None for
        a picture drawn from no glyph."""
        if find.uncovered is None or not piece.layer.path.lower().startswith("things/"):
            return None
        try:
            source = things.emoji(find.thing)
        except (KeyError, ValueError):
            return None
        shows = np.zeros(piece.picture.shape[:2], bool)
        x, y = piece.layer.x, piece.layer.y
        left, top = max(find.window[0], x), max(find.window[1], y)
        right, bottom = min(find.window[2], x + shows.shape[1]), min(find.window[3], y + shows.shape[0])
        if left >= right or top >= bottom:
            return None
        shows[top - y:bottom - y, left - x:right - x] = \
            find.uncovered[top - find.window[1]:bottom - find.window[1], left - find.window[0]:right - find.window[0]]
        turn = likeness.turn_of(piece.picture, shows, source)
        return None if turn is None else turn[:2]

    def visible_things(self, placed, view, skip=()):
        """Each thing that the view shows enough of for a player to tell what it is, the scene's small layers but
        those numbered in `skip`, and its rooms' own things: (name, thing, the box in the view where it shows, and
        within that box where it shows)."""
        shown, cover = [], np.zeros((view[3] - view[1], view[2] - view[0]), bool)
        for index in range(len(placed) - 1, -1, -1):
            piece = placed[index]
            if index == 0 or piece.layer.path.lower().startswith("rooms/"):
                labels, names = self.pictures.things_of(piece.layer.path.lower())
                if labels is not None:
                    mine = _labels_in(labels, piece.layer.x, piece.layer.y, view)
                    mine[cover] = 0
                    for glyph, (its_rows, its_columns) in zip(names, _pixels_of_each(mine, len(names))):
                        if its_rows.size >= RECOGNISED:
                            box = (int(its_columns.min()), int(its_rows.min()), int(its_columns.max()) + 1,
                                   int(its_rows.max()) + 1)
                            shape = np.zeros((box[3] - box[1], box[2] - box[0]), bool)
                            shape[its_rows - box[1], its_columns - box[0]] = True
                            shown.append((f"{Path(piece.layer.path).name.lower()}'s {glyph}", glyph, box, shape))
            solid = _solid(*piece.over(view))
            if index and index not in skip and int(solid.sum()) <= THING_AREA[1] * SCREEN[0] * SCREEN[1]:
                rows, columns = np.nonzero(solid & ~cover)
                if rows.size >= RECOGNISED:
                    box = (int(columns.min()), int(rows.min()), int(columns.max()) + 1, int(rows.max()) + 1)
                    shown.append((piece.layer.name, _source(piece.layer.path), box,
                                  (solid & ~cover)[box[1]:box[3], box[0]:box[2]]))
            cover |= solid
        return shown

    def like_things(self, finds, placed, view, picture, owned, meta):
        """Names for each find the nearest other thing beside it that a player could take for it by colour and
        outline, as LIKE holds them: a thing that takes no click for it, not a copy of it, nor one of its own
        layers."""
        finds = [find for find in finds if find.seen is not None and find.seen.any()]
        if not finds:
            return
        lab = _lab(picture)
        # What takes a click for a find: its own layers, and any object whose click finds it.
        takes = {find.name: set(owned.get(find.name, ())) for find in finds}
        for node in meta.findall("Object"):
            click = node.find("Click")
            if click is not None and click.get("action") == "FindObject" and click.get("target") in takes:
                takes[click.get("target")].add(node.get("name"))

        def measured(box, shape):
            part = lab[box[1]:box[3], box[0]:box[2]][shape]
            rows, columns = np.nonzero(shape)
            return (part.mean(0), likeness.outline(shape), int(shape.sum()),
                    (box[0] + float(columns.mean()), box[1] + float(rows.mean())))
        others = [(name, thing, measured(box, shape)) for name, thing, box, shape in self.visible_things(placed, view)]
        for find in finds:
            left, top = find.window[0] - view[0], find.window[1] - view[1]
            rows, columns = np.nonzero(find.seen)
            box = (left + int(columns.min()), top + int(rows.min()), left + int(columns.max()) + 1,
                   top + int(rows.max()) + 1)
            shape = find.seen[box[1] - top:box[3] - top, box[0] - left:box[2] - left]
            colour, (long, fill), area, middle = find.outline = measured(box, shape)
            mask_rows, mask_columns = np.nonzero(find.mask)
            side = max(np.ptp(mask_rows), np.ptp(mask_columns)) + 1
            thing = glyphs.thing_of(find.thing)
            find.beside = []
            for name, other, (their_colour, (their_long, their_fill), their_area, their_middle) in others:
                if name in takes[find.name] or glyphs.thing_of(other) == thing:
                    continue
                distance = float(np.hypot(middle[0] - their_middle[0], middle[1] - their_middle[1]))
                if distance <= LIKE[0] * side:
                    find.beside.append((name, float(np.linalg.norm(colour - their_colour)),
                                        max(long, their_long) / min(long, their_long), abs(fill - their_fill),
                                        max(area, their_area) / min(area, their_area), distance))
            alike = [item for item in find.beside if item[1] <= LIKE[1] and item[2] <= LIKE[2] and
                     item[3] <= LIKE[3] and item[4] <= LIKE[4]]
            find.like = min(alike, key=lambda item: item[5])[0] if alike else None

    def things_shown(self, placed, rooms, view, find_layers):
        """The things of the scene's layers and of its rooms' own pictures that the view shows, where each paints."""
        shown = []
        for piece in placed:
            if any(piece is room for room in rooms) or not piece.layer.path.lower().startswith("things/"):
                continue
            colour, alpha = _placed(piece.picture, 0, 0, (0, 0, piece.picture.shape[1], piece.picture.shape[0]))
            rows, columns = np.nonzero(_solid(colour, alpha))
            if not rows.size:
                continue
            x, y = piece.layer.x, piece.layer.y
            parts = Path(piece.layer.path).name.lower().split("-")
            shown.append(faults.Shown(piece.layer.name, parts[0], (x + int(columns.min()), y + int(rows.min()),
                                      x + int(columns.max()) + 1, y + int(rows.max()) + 1),
                                      faults.length(rows, columns), piece.layer.name in find_layers,
                                      parts[0] in faults.WRITING and
                                      faults.drawn_mirrored(piece.picture, parts[0])))
        for room in rooms:
            labels, glyphs = self.pictures.things_of(room.layer.path.lower())
            if labels is None:
                continue
            drawn = self.pictures.drawn(room.layer.path.lower())
            # What the scene draws over the room hides its things there: a thing that shows too little of itself
            # for a player to tell what it is sets no scale.
            later = placed[next(index for index, piece in enumerate(placed) if piece is room) + 1:]
            cover = np.zeros((view[3] - view[1], view[2] - view[0]), bool)
            for piece in later:
                cover |= _solid(*piece.over(view))
            rows, columns = np.nonzero(labels)
            at = (rows + room.layer.y - view[1], columns + room.layer.x - view[0])
            inside = (at[0] >= 0) & (at[0] < cover.shape[0]) & (at[1] >= 0) & (at[1] < cover.shape[1])
            shows = inside.copy()
            shows[inside] = ~cover[at[0][inside], at[1][inside]]
            rows, columns, numbers = rows[shows], columns[shows], labels[rows[shows], columns[shows]]
            for number in np.unique(numbers):
                mine = numbers == number
                box = (room.layer.x + int(columns[mine].min()), room.layer.y + int(rows[mine].min()),
                       room.layer.x + int(columns[mine].max()) + 1, room.layer.y + int(rows[mine].max()) + 1)
                if int(mine.sum()) >= RECOGNISED and number <= len(drawn):
                    size, mirrored, _ = drawn[number - 1]
                    shown.append(faults.Shown(glyphs[number - 1], glyphs[number - 1], box, size, False, mirrored,
                                              own=True))
        return shown

    def occupied(self, placed, rooms, view):
        """Where the view shows a thing, the rooms' own or a layer's, however little of it shows there."""
        taken = np.zeros((view[3] - view[1], view[2] - view[0]), bool)
        for piece in placed:
            if any(piece is room for room in rooms):
                labels, _ = self.pictures.things_of(piece.layer.path.lower())
                if labels is not None:
                    taken |= _placed(np.repeat(labels[..., None].astype(np.float32) > 0, 4, axis=2) * 255.0,
                                     piece.layer.x, piece.layer.y, view)[1] > 0
                continue
            solid = _solid(*piece.over(view))
            if THING_AREA[0] <= int(solid.sum()) <= THING_AREA[1] * SCREEN[0] * SCREEN[1]:
                taken |= solid
        return taken

    def empty_runs(self, taken, rooms, view):
        """Along each surface that the view's rooms declare, the longest run of its length where nothing stands: where
        no thing is drawn over the rows just above it and its first, or, on a floor, anywhere in its depth."""
        runs = []
        for room in rooms:
            path = room.layer.path.lower()
            places = self.pictures.resting_places(path)
            for (left, right, level, depth), edge in zip(places, self.pictures.surface_edges(path)):
                floor = level + depth - edge >= SURFACE[2]
                # A top that its recipe declares at several depths is one surface: what stands at its back stands
                # on it as well as what stands at its front.
                back = min([other for start, end, other, _ in places
                            if start < right and left < end and level - ON_SURFACE[2] <= other <= level] + [level])
                top = room.layer.y + (level if floor else back - ON_SURFACE[0]) - view[1]
                bottom = room.layer.y + level + (depth if floor else ON_SURFACE[1]) - view[1]
                top, bottom = max(top, 0), min(bottom, taken.shape[0])
                start, end = max(room.layer.x + left - view[0], 0), min(room.layer.x + right - view[0], taken.shape[1])
                if top >= bottom or start >= end:
                    continue
                carried = taken[top:bottom, start:end].any(axis=0)
                longest, at, run = 0, start, 0
                for column, used in enumerate(carried):
                    run = 0 if used else run + 1
                    if run > longest:
                        longest, at = run, start + column - run + 1
                runs.append((path.split("/")[-1], floor, (start + view[0], end + view[0], level + room.layer.y),
                             longest, at + view[0]))
        return runs

    def floating(self, placed, rooms, view, hung=None):
        """The scene's things that rest on nothing: each must stand with its foot on a surface that its room
        declares, hang from a hook, or lie on, in or against another thing at its foot. Those that neither stand nor
        lie are added to `hung`, when given, each with where it is solid in the view."""
        pictures = [(piece, _solid(*piece.over(view))) for piece in placed]
        maps = []
        for room in rooms:
            labels, glyphs = self.pictures.things_of(room.layer.path.lower())
            if labels is not None:
                maps.append((room, labels, glyphs, self.standing(room)))
        floating = []
        for index, (piece, solid) in enumerate(pictures):
            area = int(solid.sum())
            thing = _thing(piece.layer.path)
            # A hook hangs by its eye, however small; a pin is stuck in the wall.
            least = HOOK_AREA if thing in HUNG_HOLDERS else THING_AREA[0]
            if not index or not piece.layer.path.startswith("things/") or thing in (HOLDERS - HUNG_HOLDERS) | CLIMBERS \
                    or not least <= area <= THING_AREA[1] * SCREEN[0] * SCREEN[1]:
                continue
            rows, columns = np.nonzero(solid)
            bottom = int(rows.max())
            foot = columns[rows >= bottom - REST[0]]
            left, right = int(foot.min()), int(foot.max())
            home = next((room for room in rooms if room.box[0] <= (left + right) / 2 + view[0] < room.box[2]),
                        rooms[0])
            x, y = (left + right) / 2 + view[0] - home.layer.x, bottom + view[1] - home.layer.y
            if any(start <= x <= end and top - REST[1] <= y <= top + depth + REST[1]
                   for start, end, top, depth in self.pictures.resting_places(home.layer.path.lower())):
                continue
            # What lies at the foot, in front or behind: another thing, or a thing that the room stands there. What
            # the room hangs from a beam or a peg holds nothing up.
            band = (slice(max(bottom - REST[0], 0), bottom + REST[1]), slice(left, right + 1))
            if any(other[band].any() for other_index, (_, other) in enumerate(pictures[1:], 1)
                   if other_index != index and not any(pictures[other_index][0] is room for room in rooms)):
                continue
            if any(self.room_thing_at(room, labels, band, view, standing) for room, labels, _, standing in maps):
                continue
            # A hook or a pin, the room's or the scene's, within the thing's upper half.
            if hung is not None:
                hung.append((piece, solid))
            top = int(rows.min())
            upper = (slice(top, (top + bottom) // 2 + 1), slice(int(columns.min()), int(columns.max()) + 1))
            if any(_thing(other_piece.layer.path) in HOLDERS and other[upper].any() for other_piece, other in pictures
                   if other_piece is not piece):
                continue
            if any(self.room_thing_at(room, labels, upper, view, [number for number, glyph in enumerate(glyphs, 1)
                                                                    if glyph in HOLDERS])
                   for room, labels, glyphs, _ in maps):
                continue
            if any(self.room_thing_at(room, holders, upper, view) for room, holders in self.room_holders(rooms)):
                continue
            floating.append(piece.layer.name)
        return floating

    def standing(self, room):
        """The numbers in a room's map of the things that its recipe stands on something, not hangs; None when the
        room does not say how it drew them."""
        drawn = self.pictures.drawn(room.layer.path.lower())
        return [number for number, (*_, stands) in enumerate(drawn, 1) if stands] if drawn else None

    def room_floating(self, rooms, view):
        """The rooms' own things, shown in the view, that their recipes stand on something but rest on nothing of their
        room: each must stand with the middle of its foot on a surface that the room declares, lie on another thing
        just below its foot, or hang from a hook of the room within its upper half."""
        floating = []
        for room in rooms:
            labels, glyphs = self.pictures.things_of(room.layer.path.lower())
            if labels is None:
                continue
            places = self.pictures.resting_places(room.layer.path.lower())
            standing = [stands for *_, stands in self.pictures.drawn(room.layer.path.lower())]
            holders = [number for number, glyph in enumerate(glyphs, 1) if glyph in HOLDERS]
            holds_up = [number for number, stands in enumerate(standing, 1) if stands]  # Not what hangs.
            for number, (glyph, (its_rows, its_columns)) in enumerate(
                    zip(glyphs, _pixels_of_each(labels, len(glyphs))), 1):
                if glyph in HOLDERS | CLIMBERS or its_rows.size < THING_AREA[0] or \
                        not (number <= len(standing) and standing[number - 1]):
                    continue
                top, bottom = int(its_rows.min()), int(its_rows.max())
                left, right = int(its_columns.min()) + room.layer.x, int(its_columns.max()) + room.layer.x
                if right < view[0] or left >= view[2] or bottom + room.layer.y < view[1] or \
                        top + room.layer.y >= view[3]:
                    continue
                foot = its_columns[its_rows >= bottom - REST[0]]
                middle = (int(foot.min()) + int(foot.max())) / 2
                if any(start <= middle <= end and level - REST[1] <= bottom <= level + depth + REST[1]
                       for start, end, level, depth in places):
                    continue
                below = labels[bottom + 1:bottom + 1 + REST[1], int(foot.min()):int(foot.max()) + 1]
                if (np.isin(below, holds_up) & (below != number)).any():
                    continue
                upper = labels[top:(top + bottom) // 2 + 1, int(its_columns.min()):int(its_columns.max()) + 1]
                if holders and np.isin(upper, holders).any():
                    continue
                floating.append(f"{room.layer.path.split('/')[-1]}:{glyph} at {round(middle)},{bottom}")
        return floating

    def unshown_floors(self, room):
        """The floors and other deep surfaces that a room declares where its picture shows the wall going on: each
        that reaches SURFACE[2] rows below where it begins and scores less than SURFACE[6] by `surface_shown`. A
        shallow surface, as a shelf or a lid, is the top of the piece that the recipe paints with it."""
        key = ("floors", room)
        if key not in self.pictures.loaded:
            picture, (labels, _) = self.pictures(room), self.pictures.things_of(room)
            unshown = []
            if picture is not None and labels is not None and labels.shape == picture.shape[:2]:
                light, free = _lab(picture[..., :3])[..., 0], labels == 0
                for place, edge in zip(self.pictures.resting_places(room), self.pictures.surface_edges(room)):
                    left, right, level, depth = place
                    if level + depth - edge < SURFACE[2]:
                        continue
                    score = surface_shown(light, free, place, edge)
                    if score is not None and score < SURFACE[6]:
                        unshown.append(f"{room.split('/')[-1]} floor {left}-{right} from {edge} ({score:.2f})")
            self.pictures.loaded[key] = unshown
        return self.pictures.loaded[key]

    def unheld(self, placed, rooms, view, hung):
        """The scene's things said to hang, that `hung` gives with where each is solid, that show nothing that they
        hang from in the view as drawn: a hook or a pin, the room's or the scene's, or the edge of a surface of the
        room, that shows within HANG_REACH pixels of the thing's upper quarter, where nothing drawn later hides it."""
        holders = self.holders_shown(placed, rooms, view)
        unheld = []
        for piece, solid in hung:
            # A hook hangs from something else than itself.
            shown = holders if _thing(piece.layer.path) not in HOLDERS else \
                self.holders_shown([other for other in placed if other is not piece], rooms, view)
            if not _hangs_from(solid, shown):
                unheld.append(piece.layer.name)
        return unheld

    def room_holders(self, rooms):
        """Each room's map of where its holders show, for the rooms that have one."""
        return [(room, holders) for room in rooms
                for holders in [self.pictures.holders_of(room.layer.path.lower())[0]] if holders is not None]

    def room_unheld(self, placed, rooms, view):
        """The rooms' own things, shown in the view, that their recipes hang but that do not show what they hang
        from: the holder that the recipe names for each must show, where neither a later thing of the room nor a layer
        drawn after the room hides it, over HOLDER_SHOWS pixels within HANG_REACH of the thing's upper quarter."""
        unheld = []
        for number_of_room, room in enumerate(placed):
            if not any(room is own for own in rooms):
                continue
            path = room.layer.path.lower()
            labels, glyphs = self.pictures.things_of(path)
            if labels is None:
                continue
            holders, held = self.pictures.holders_of(path)
            standing = [stands for *_, stands in self.pictures.drawn(path)]
            hidden = np.zeros((view[3] - view[1], view[2] - view[0]), bool)
            for piece in placed[number_of_room + 1:]:
                hidden |= _solid(*piece.over(view))
            things = _labels_in(labels, room.layer.x, room.layer.y, view)
            shown = _labels_in(holders, room.layer.x, room.layer.y, view) if holders is not None else None
            counts = np.bincount(labels.ravel(), minlength=len(glyphs) + 1)
            for number, glyph in enumerate(glyphs, 1):
                if glyph in CLIMBERS or counts[number] < THING_AREA[0] or number > len(standing) or \
                        standing[number - 1]:
                    continue
                solid = things == number
                if (solid & ~hidden).sum() < THING_AREA[0]:
                    continue  # What a player does not see hang needs nothing to hang from.
                holder = held[number - 1] if number <= len(held) else None
                if holder is None or shown is None or \
                        not _hangs_from(solid, (shown == holder) & ~hidden, HOLDER_SHOWS):
                    rows, columns = np.nonzero(solid)
                    unheld.append(f"{path.split('/')[-1]}:{glyph} at {int(columns.mean()) + view[0]},"
                                  f"{int(rows.min()) + view[1]}" + ("" if holder else " on nothing"))
        return unheld

    def holders_shown(self, placed, rooms, view):
        """Where the view shows what a thing can hang from: the hooks and pins of the scene's layers and of its
        rooms, and the front edges of the surfaces that the rooms declare, where nothing drawn later hides them."""
        holders = np.zeros((view[3] - view[1], view[2] - view[0]), bool)
        for piece in placed:
            if any(piece is room for room in rooms):
                labels, glyphs = self.pictures.things_of(piece.layer.path.lower())
                if labels is not None:
                    numbers = [number for number, glyph in enumerate(glyphs, 1) if glyph in HOLDERS]
                    hooks = np.isin(labels, numbers).astype(np.float32)[..., None].repeat(4, axis=2) * 255
                    holders |= _placed(hooks, piece.layer.x, piece.layer.y, view)[1] > 0
                drawn, _ = self.pictures.holders_of(piece.layer.path.lower())
                if drawn is not None:
                    holders |= _labels_in(drawn, piece.layer.x, piece.layer.y, view) > 0
                edges = np.zeros(piece.picture.shape[:2] + (4,), np.float32)
                for start, end, top, depth in self.pictures.resting_places(piece.layer.path.lower()):
                    edges[max(top, 0):max(top + depth + 1, 0), max(start, 0):max(end + 1, 0)] = 255
                holders |= _placed(edges, piece.layer.x, piece.layer.y, view)[1] > 0
                continue
            solid = _solid(*piece.over(view))
            holders &= ~solid
            if _thing(piece.layer.path) in HOLDERS:
                holders |= solid
        return holders

    @staticmethod
    def room_thing_at(room, labels, box, view, only=None):
        """Whether a room's own thing, or one of those numbered `only`, shows in a box of the view."""
        rows, columns = box
        x, y = room.layer.x - view[0], room.layer.y - view[1]
        top, bottom = max(rows.start - y, 0), max(rows.stop - y, 0)
        left, right = max(columns.start - x, 0), max(columns.stop - x, 0)
        part = labels[top:bottom, left:right]
        return bool(part.any()) if only is None else bool(np.isin(part, only).any())

    def mist(self, meta):
        """What lies over the room until a glass or a light shows it: the mist's picture, or the darkness around the
        spotlight, which is the colour of the spotlight's corner over the whole screen."""
        node = meta.find("MagicGlass")
        picture = self.pictures(node.get("image")) if node is not None else None
        if picture is not None:
            return Placed(Layer("mist", node.get("image"), 0, 0), picture)
        node = meta.find("Spotlight")
        picture = self.pictures(node.get("path")) if node is not None else None
        if picture is not None:
            dark = np.broadcast_to(picture[0, 0], (SCREEN[1], SCREEN[0], 4))
            return Placed(Layer("darkness", node.get("path"), 0, 0), np.ascontiguousarray(dark))
        return None

    @staticmethod
    def measure_figure(find, picture, lair, view):
        """A figure hides whole until the pointer lingers in its lair, where it then stands: nothing of it shows, and
        the lair is what a player must find."""
        middle = ((lair[0] + lair[2]) // 2, (lair[1] + lair[3]) // 2)
        left, top = middle[0] - picture.shape[1] // 2, middle[1] - picture.shape[0] // 2
        find.window = (left, top, left + picture.shape[1], top + picture.shape[0])
        colour, alpha = _placed(picture, left, top, find.window)
        find.mask = _solid(colour, alpha)
        find.seen = np.zeros_like(find.mask)
        find.area, find.visible = int(find.mask.sum()), 0
        width, height = min(lair[2], view[2]) - max(lair[0], view[0]), min(lair[3], view[3]) - max(lair[1], view[1])
        find.reached = max(width, 0) * max(height, 0)
        find.figure = True
        return find

    @staticmethod
    def measure_find(find, placed, index, view, mist, margin=8):
        left, top, right, bottom = placed[index].box
        window = (max(left - margin, view[0]), max(top - margin, view[1]), min(right + margin, view[2]),
                  min(bottom + margin, view[3]))
        if window[0] >= window[2] or window[1] >= window[3]:
            return find
        colour, alpha = placed[index].over(window)
        mask = _solid(colour, alpha)
        behind = placed[0].over(window)[0]
        for piece in placed[1:index]:
            behind = _over(behind, *piece.over(window))
        # What is drawn later covers the find where it paints solidly; its shadow only dims the find, and what
        # shows through it is judged as blended or not with the rest of what shows.
        scene, cover, through = _over(behind, colour, alpha), np.zeros_like(mask), np.ones_like(alpha)
        most, cover_middle = 0, None
        for piece in placed[index + 1:]:
            above = piece.over(window)
            solid = _solid(*above)
            scene, behind, cover = _over(scene, *above), _over(behind, *above), cover | solid
            through *= 1 - above[1]
            if (mask & solid).sum() > most:
                most, cover_middle = int((mask & solid).sum()), _middle(_solid(*piece.over(piece.box)), piece.box)
        change = np.abs(scene - behind).max(2)
        find.shows = _showing(colour, alpha, through, change)
        find.beside_edge = _beside_edge(mask, cover, change)
        seen = mask & ~cover
        find.window, find.mask, find.seen, find.uncovered = window, mask, seen, ~cover
        if cover_middle is not None:
            middle = _middle(mask, window)
            find.covered_from = (cover_middle[0] - middle[0], cover_middle[1] - middle[1])
        find.area, find.visible = int(mask.sum()), int(seen.sum())
        ring = _ring(mask, 6)
        if seen.any() and ring.any():
            # Each pixel that shows is held to the colour around the find, so that a find of bright parts whose mean
            # happens to match the room still stands out.
            difference = np.linalg.norm(scene[seen] - scene[ring].mean(0), axis=1)
            find.contrast = float(difference.mean() / (255 * np.sqrt(3)))
            find.against_behind = float(np.linalg.norm(_lab(scene[seen]) - _lab(behind[seen]), axis=1).mean())
        if mist is not None and seen.any():
            # Only what shows of the find can be made out through the mist: its covered part would dilute the mean.
            veil = mist.over(window)
            veiled = _over(scene, *veil)
            find.through_mist = float(np.abs(veiled - _over(behind, *veil))[seen].mean())
            # Where the veil is whole its colour is all that shows; what shows of the find must be as near to that.
            own = veil[0] / np.maximum(veil[1], 1e-6)[..., None]
            near = np.abs(veiled - own).max(2) < VEIL_MATCH[0]
            find.under_veil = float(near[seen].mean())
        return find

    def click_takers(self, placed, view):
        """Which of the layers takes a click at each pixel of the view, as the game decides, or -1 for none: the last
        drawn that is hit there, whoever owns it, where its mask, if it names one, or else its picture, is more than
        half opaque, or anywhere in its box when it takes clicks so; a transparent layer never."""
        takers = np.full((view[3] - view[1], view[2] - view[0]), -1, np.int32)
        for index, piece in enumerate(placed):
            if piece.layer.transparent:
                continue
            mask = self.pictures(piece.layer.mask) if piece.layer.mask else None
            picture, x, y = (piece.picture, piece.layer.x, piece.layer.y) if mask is None else \
                (mask, piece.layer.mask_x, piece.layer.mask_y)
            _, alpha = _placed(picture, x, y, view)
            if piece.layer.by_rect:
                alpha = _placed(np.full(picture.shape, 255, np.float32), x, y, view)[1]
            takers[alpha > OPAQUE / 255] = index
        return takers

    def clicks_missed(self, piece):
        """The share of a thing's filled shape where a click misses it, when its holes and gaps are wide enough that a
        player would click in them: a layer is clicked where its mask, if it names one, or else its picture, is more
        than half opaque."""
        mask = self.pictures(piece.layer.mask) if piece.layer.mask else None
        if piece.layer.mask and mask is None:
            return 1.0  # A mask that the data names and lacks: the game warns, and takes clicks on the picture alone.
        if not self.thin(piece):
            return 0.0
        solid = piece.picture[..., 3] > masks.SOLID
        whole = masks.filled(solid)[0] | self.glass(piece, solid.shape)
        if mask is not None:
            _, alpha = _placed(mask, piece.layer.mask_x - piece.layer.x, piece.layer.mask_y - piece.layer.y,
                               (0, 0, solid.shape[1], solid.shape[0]))
            solid = alpha > masks.SOLID / 255
        return float((whole & ~solid).sum() / whole.sum())

    def thin(self, piece):
        """Whether a thing's holes and narrow gaps, and its glass, filled, add THIN[0] to its solid shape: a ring, a
        key's bow, a bow and its string."""
        solid = piece.picture[..., 3] > masks.SOLID
        whole = masks.filled(solid)[0] | self.glass(piece, solid.shape)
        return bool((whole & ~solid).sum() >= THIN[0] * solid.sum())

    def glass(self, piece, shape):
        """What a player sees of a thing beyond its solid shape: its parts drawn too faint for a click, as glass, where
        the thing alone, without its shadow, shows past its soft outline."""
        path = piece.layer.path.lower()
        if not path.startswith("things/"):
            return np.zeros(shape, bool)
        if path not in self.alone:
            try:
                self.alone[path] = masks.glass(things.from_path(path, shadow=False), GLASS_RIM)
            except (KeyError, ValueError):  # Not a picture drawn from a glyph: nothing is known of it but its pixels.
                self.alone[path] = np.zeros((0, 0), bool)
        glass = self.alone[path]
        return glass if glass.shape == shape else np.zeros(shape, bool)

    def count_things(self, room, placed, view, finds, tasks, layer_tasks=None):
        """What a player could take for a find, the things of a listed kind that the list leaves out, and the things
        that a player can tell what they are, as copies of their pictures: the scene's small layers, and the things
        of every room that the view shows, by what shows of them where nothing drawn later hides them. A find's layer
        is a copy with its task, as `layer_tasks` gives by layer."""
        names, copies, cover = [], [], np.zeros((view[3] - view[1], view[2] - view[0]), bool)
        for index in range(len(placed) - 1, -1, -1):
            piece = placed[index]
            if index == 0 or piece.layer.path.lower().startswith("rooms/"):
                shown = self.room_things(piece, view, cover)
                names += [(glyph, glyph) for glyph, count in shown if count >= THING_AREA[0]]
                copies += [Copy(glyph, f"{Path(piece.layer.path).name.lower()}'s {glyph}", count)
                           for glyph, count in shown if count >= RECOGNISED]
            solid = _solid(*piece.over(view))
            area = int(solid.sum())
            if index and area <= THING_AREA[1] * SCREEN[0] * SCREEN[1]:
                if area >= THING_AREA[0]:
                    names.append((piece.layer.name, piece.layer.path))
                shows = int((solid & ~cover).sum())
                if shows >= RECOGNISED:
                    copies.append(Copy(_source(piece.layer.path), piece.layer.name, shows,
                                       (layer_tasks or {}).get(piece.layer.name)))
            cover |= solid
        listed = {find.name: find.task for find in finds}
        missed = []
        for kind, members in KINDS.items():
            if kind in tasks.values():
                missed += [f"{kind}: {name}" for name, path in names
                           if (name in members or Path(path).name.split("-")[0] in members)
                           and listed.get(name) != kind]
                # A player tells what a smaller thing is once enough of it shows, and takes it for one of the kind.
                missed += [f"{kind}: {copy.name}" for copy in copies
                           if (copy.picture in members or copy.thing in members) and copy.task != kind and
                           copy.shows < THING_AREA[0]]
        return len(names), list(dict.fromkeys(missed)), copies[::-1]

    def room_things(self, piece, view, cover):
        """The things of a room's picture, placed as the view places it, each glyph with how many of its pixels show
        where `cover` is clear."""
        labels, glyphs = self.pictures.things_of(piece.layer.path.lower())
        if labels is None:
            return []
        placed = np.zeros(cover.shape, labels.dtype)
        x, y = piece.layer.x - view[0], piece.layer.y - view[1]
        top, left = max(y, 0), max(x, 0)
        bottom, right = min(y + labels.shape[0], cover.shape[0]), min(x + labels.shape[1], cover.shape[1])
        if top < bottom and left < right:
            placed[top:bottom, left:right] = labels[top - y:bottom - y, left - x:right - x]
        counts = np.bincount(placed[~cover].ravel(), minlength=len(glyphs) + 1)
        return [(glyph, int(count)) for glyph, count in zip(glyphs, counts[1:]) if count]

    def find_levels(self):
        """The levels that ask for each thing, in the order of the story: a thing is what the glyph that its find is
        drawn from shows, as a player names it, so that a desk bell and a bell are one."""
        levels = {}
        for scene in self.scenes:
            if scene.search:
                for find in scene.finds:
                    level = levels.setdefault(glyphs.thing_of(find.thing) or find.name, [])
                    if scene.level.split("/")[0] not in level:
                        level.append(scene.level.split("/")[0])
        return levels

    def list_search(self, scene):
        return scene.search and self.types.get(scene.level.split("/")[0]) not in HUNTS

    def list_lengths(self):
        """How many finds each search level asks for, its close-ups' included."""
        lengths = {}
        for scene in self.scenes:
            level = scene.level.split("/")[0]
            if self.list_search(scene):
                lengths[level] = lengths.get(level, 0) + len(scene.finds)
        return lengths

    def same_places(self):
        """Pairs of finds of two visits of one room that stand on the same spot of it: the room keeps its furniture
        where it was, and a player looks where a find stood before. Across rooms a spot of the screen means nothing
        to a player, and the same thing seen before is held apart by `seen_before`; with a dozen finds a level the
        searches' finds together cover more than the screen, so no spot could stay one level's alone."""
        pairs = []
        finds = [find for scene in self.scenes if scene.search and not scene.close_up for find in scene.finds
                 if find.area and not find.figure]
        for first, find in enumerate(finds):
            for other in finds[first + 1:]:
                if find.level != other.level and self.pictures.room_key(find.room) == \
                        self.pictures.room_key(other.room) and \
                        _shared(find, other) >= SAME_PLACE * min(find.area, other.area):
                    pairs.append((find, other))
        return pairs

    def seen_before(self):
        """Finds that stand at or near where another level of their room shows the same thing, or where an earlier
        level of any room showed it, found there or not: a player who has seen it there knows where to look."""
        seen = []
        # Levels with nothing to find show their rooms too: a find that a player saw there is no harder to find.
        views = [scene for scene in self.scenes if not scene.close_up]
        for scene in (scene for scene in views if scene.search):
            for room, thing, box, is_find in scene.shown:
                if not is_find:
                    continue
                for other in views:
                    if other.level == scene.level:
                        continue
                    earlier = views.index(other) < views.index(scene)
                    for other_room, other_thing, other_box, _ in other.shown:
                        if other_thing == thing and _near(box, other_box) and (earlier or \
                                self.pictures.room_key(other_room) == self.pictures.room_key(room)):
                            seen.append(f"{scene.level}:{thing}={other.level}")
        return sorted(set(seen))

    def found_again(self):
        """Finds of a level whose thing another level of the same room has already asked for, wherever it stood."""
        again = []
        for key, visits in self.rooms(searches_only=True).items():
            def asked(scene):
                return {thing for room, thing, _, is_find in scene.shown
                        if is_find and self.pictures.room_key(room) == key}
            for index, (first, _) in enumerate(visits):
                again += [f"{second.level}:{thing} as in {first.level}" for second, _ in visits[index + 1:]
                          if second.level != first.level for thing in sorted(asked(first) & asked(second))]
        return again

    def rooms(self, searches_only=False):
        """The scene levels that show each room, searches or not, in the order of the story; or only the levels that
        search it. Pictures whose shapes match over nearly all of the screen are one room, however it is lit."""
        served = {}
        for scene in self.scenes:
            if not scene.close_up and (scene.search or not searches_only):
                for room in scene.rooms:
                    served.setdefault(self.pictures.room_key(room), []).append((scene, room))
        return served

    def unchanged_returns(self):
        """Rooms that a search comes back to looking as they did: a mist or darkness laid over the same picture
        changes nothing that the player has not seen, so the room itself must be lit otherwise or changed."""
        unchanged = []
        for visits in self.rooms(searches_only=True).values():
            for (first, first_room), (second, second_room) in zip(visits, visits[1:]):
                before, after = self.pictures(first_room), self.pictures(second_room)
                if before.shape == after.shape and np.abs(before - after)[..., :3].mean() >= CHANGED:
                    continue
                unchanged.append(f"{first_room} in {first.level} and {second.level}")
        return unchanged


def bare_square(taken, view):
    """The side of the largest square, within one screen's worth of the view, where nothing is `taken`, and its corner
    in the view."""
    best = (0, 0, 0)
    for left in range(0, taken.shape[1], SCREEN[0]):
        page = taken[:, left:left + SCREEN[0]]
        counts = np.pad(page.astype(np.int32).cumsum(0).cumsum(1), ((1, 0), (1, 0)))
        low, high = best[0], min(page.shape) + 1
        while high - low > 1:  # The largest side that fits, by halving: a square fits if a smaller one does.
            side = (low + high) // 2
            inside = counts[side:, side:] - counts[:-side, side:] - counts[side:, :-side] + counts[:-side, :-side]
            if (inside == 0).any():
                low = side
            else:
                high = side
        if low > best[0]:
            side = low
            inside = counts[side:, side:] - counts[:-side, side:] - counts[side:, :-side] + counts[:-side, :-side]
            y, x = np.argwhere(inside == 0)[0]
            best = (side, view[0] + left + int(x), view[1] + int(y))
    return best


def _pixels_of_each(labels, count):
    """The rows and columns of the pixels of each of the things numbered 1 to `count` in a map of labels."""
    rows, columns = np.nonzero(labels)
    order = np.argsort(labels[rows, columns], kind="stable")
    rows, columns = rows[order], columns[order]
    starts = np.searchsorted(labels[rows, columns], np.arange(1, count + 2))
    return [(rows[starts[number]:starts[number + 1]], columns[starts[number]:starts[number + 1]])
            for number in range(count)]


def _labels_in(labels, x, y, view):
    """A map of numbers placed at (x, y), over the view."""
    placed = np.zeros((view[3] - view[1], view[2] - view[0]), labels.dtype)
    x, y = x - view[0], y - view[1]
    top, left = max(y, 0), max(x, 0)
    bottom, right = min(y + labels.shape[0], placed.shape[0]), min(x + labels.shape[1], placed.shape[1])
    if top < bottom and left < right:
        placed[top:bottom, left:right] = labels[top - y:bottom - y, left - x:right - x]
    return placed


def _hangs_from(solid, holders, least=1):
    """Whether what a thing can hang from, shown at `holders`, touches the thing, solid at `solid` over the same
    pixels: over at least `least` pixels within HANG_REACH pixels of it, no lower than its upper quarter."""
    rows = np.nonzero(solid.any(1))[0]
    if not rows.size:
        return True
    upper = solid.copy()
    upper[rows.min() + max((rows.max() - rows.min()) // 4, 1) + 1:] = False
    near = _ring(upper, HANG_REACH) | upper
    near[rows.min() + max((rows.max() - rows.min()) // 4, 1) + 1:] = False
    return int((near & holders).sum()) >= least


def _showing(colour, alpha, through, change):
    """Where a player sees a thing, as premultiplied colour and opacity, that shows through what lies over it by the
    share `through` and changes the view by `change`: not in its own shadow, and making enough of the colour."""
    own = colour.max(2) / np.maximum(alpha, 1e-6)
    shadow = (own < SHADOW[0]) & (alpha < SHADOW[1])
    share = alpha * through
    strong = share > SHOWS[1]
    faint = (share > SHOWS[2]) & ~(strong | _ring(strong, 1))
    return ~shadow & (change >= SHOWS[0]) & (strong | faint)


def unclicked(find, takers, view, mine, where=None):
    """The share of what shows of a find, or of the pixels `where` over its window, where a click takes another layer,
    or none, rather than one of its own, the layers numbered `mine`."""
    shows = find.shows if where is None else where
    if shows is None or not shows.any():
        return 0.0
    left, top = find.window[0] - view[0], find.window[1] - view[1]
    part = takers[top:top + shows.shape[0], left:left + shows.shape[1]]
    return float((shows & ~np.isin(part, mine)).sum() / shows.sum())


def unclicked_beside(find, takers, view, mine, index, answering=()):
    """Of the pixels within AIM[0] of what shows of a find, where a click takes no layer drawn over it, the share where
    it takes neither one of the find's own layers, numbered `mine`, nor an object's, numbered `answering`, drawn
    before it: a click that lands beside a thin part of what a player sees finds nothing there."""
    if find.shows is None or not find.shows.any():
        return 0.0
    left, top = find.window[0] - view[0], find.window[1] - view[1]
    part = takers[top:top + find.shows.shape[0], left:left + find.shows.shape[1]]
    beside = (_ring(find.shows, AIM[0]) | find.shows) & ((part <= index) | np.isin(part, mine))
    taken = np.isin(part, mine) | (np.isin(part, list(answering)) & (part < index))
    return float((beside & ~taken).sum() / beside.sum()) if beside.any() else 0.0


def _beside_edge(mask, cover, change):
    """Where a find, solid in `mask`, shows within EDGE[0] pixels of the solid part of what is drawn over it, `cover`:
    where it changes the view by at least SHOWS[0], however much that thing's rim or shadow dims it."""
    near = _ring(cover, EDGE[0]) if cover.any() else cover
    return mask & near & (change >= SHOWS[0])


def composed(placed, view):
    """What a view shows, in levels of 255: its layers drawn in their order, with nothing veiling them."""
    picture = np.zeros((view[3] - view[1], view[2] - view[0], 3), np.float32)
    for piece in placed:
        picture = _over(picture, *piece.over(view))
    return picture


def salience_of(picture, model=saliency.saliency):
    """The saliency of a view's play field by a model, each screen's worth of it on its own, as a player sees one at a
    time."""
    screens = [model(picture[:, left:left + SCREEN[0]]) for left in range(0, picture.shape[1], SCREEN[0])]
    return np.concatenate(screens, axis=1)


def rank_salience(finds, picture, view):
    """Ranks what shows of each find by its mean saliency among the pixels of the view's play field, `picture`, by each
    model; gives each model's map of the field."""
    fields = {name: salience_of(picture, model) for name, model in saliency.MODELS.items()}
    for find in finds:
        if find.seen is None or not find.seen.any():
            continue
        left, top = find.window[0] - view[0], find.window[1] - view[1]
        for name, field in fields.items():
            part = field[top:top + find.seen.shape[0], left:left + find.seen.shape[1]]
            find.salience[name] = float(saliency.percentile(field, part[find.seen].mean()))
    return fields


def rank_colour(finds, picture, view):
    """Holds what shows of each find to the colour of the room round it, in the view as composed: how far apart their
    mean colours lie in hue and chroma, and where the find's mean chroma ranks among the pixels round it."""
    lab = None
    for find in finds:
        if find.seen is None or not find.seen.any():
            continue
        if lab is None:
            lab = _lab(picture)
        left, top = find.window[0] - view[0], find.window[1] - view[1]
        shape = np.zeros(picture.shape[:2], bool)
        shape[top:top + find.mask.shape[0], left:left + find.mask.shape[1]] = find.mask
        seen = np.zeros_like(shape)
        seen[top:top + find.seen.shape[0], left:left + find.seen.shape[1]] = find.seen
        ring = _ring(shape, AROUND[1]) & ~_ring(shape, AROUND[0])
        if not ring.any():
            continue
        own, round_it = lab[seen][:, 1:], lab[ring][:, 1:]
        find.colour_gap = float(np.linalg.norm(own.mean(0) - round_it.mean(0)))
        chroma = float(np.linalg.norm(own, axis=1).mean())
        find.chroma_rank = float((np.linalg.norm(round_it, axis=1) < chroma).mean() * 100)


def _shared(find, other):
    """How many pixels two finds share, each placed in its own room's picture."""
    def in_room(item):
        x, y = item.origin
        return item.window[0] - x, item.window[1] - y, item.window[2] - x, item.window[3] - y

    mine, theirs = in_room(find), in_room(other)
    left, top = max(mine[0], theirs[0]), max(mine[1], theirs[1])
    right, bottom = min(mine[2], theirs[2]), min(mine[3], theirs[3])
    if left >= right or top >= bottom:
        return 0

    def part(item, box):
        return item.mask[top - box[1]:bottom - box[1], left - box[0]:right - box[0]]
    return int((part(find, mine) & part(other, theirs)).sum())


def _source(path):
    """The picture that a thing is drawn from, however turned, flipped, tinted or sized: the glyph of a layer's
    "things/" picture or of a room's own thing, or else the layer's own picture."""
    return _thing(path) if path.lower().startswith("things/") or "/" not in path else path.lower()


def _thing(path):
    """What a layer's picture shows: "things/crown-36-l90" is a crown."""
    return Path(path).name.split("-")[0].lower()


def _overlap(box, other):
    """The share of the smaller of two boxes that they have in common."""
    width = min(box[2], other[2]) - max(box[0], other[0])
    height = min(box[3], other[3]) - max(box[1], other[1])
    if width <= 0 or height <= 0:
        return 0.0
    smaller = min((box[2] - box[0]) * (box[3] - box[1]), (other[2] - other[0]) * (other[3] - other[1]))
    return width * height / max(smaller, 1)


def _near(box, other):
    """Whether two boxes' middles lie within NEAR times the longest side of either: boxes that share a quarter of the
    smaller one always do."""
    size = max(box[2] - box[0], box[3] - box[1], other[2] - other[0], other[3] - other[1])
    distance = np.hypot((box[0] + box[2] - other[0] - other[2]) / 2, (box[1] + box[3] - other[1] - other[3]) / 2)
    return distance < NEAR * size


def _middle(shape, box):
    """The middle of a shape that lies over a box, in the box's frame."""
    rows, columns = np.nonzero(shape)
    return box[0] + float(columns.mean()), box[1] + float(rows.mean())


def one_offset(offsets, side):
    """The largest share of a scene's covers that lie at about one offset from their finds, within SIDES[2] finds of
    `side` pixels of it, and that offset; when fewer than SIDES[0] covers point somewhere, none: offsets shorter than
    SIDES[1] pixels, a cover laid over the middle, do not."""
    points = np.array([offset for offset in offsets if np.hypot(*offset) >= SIDES[1]], float).reshape(-1, 2)
    if len(points) < SIDES[0]:
        return 0.0, (0, 0)
    near = np.hypot(*(points[:, None] - points[None]).transpose(2, 0, 1)) <= SIDES[2] * side
    best = int(near.sum(1).argmax())
    return float(near[best].mean()), tuple(points[near[best]].mean(0))


def _texture(light, free):
    """What a band of a picture looks like where none of the room's things lies: its mean lightness, how much its
    lightness varies, and how strongly it changes across and down, per pixel."""
    down, across = np.gradient(light)
    count = max(int(free.sum()), 1)
    return (float(light[free].mean()), float(light[free].std()), float(np.abs(across)[free].sum()) / count,
            float(np.abs(down)[free].sum()) / count)


def surface_shown(light, free, place, edge):
    """How plainly a room's picture shows a surface that its recipe declares, from its Lab lightness `light` where
    `free` of the room's things. In each stretch of SURFACE[0] columns of it, the band below where the surface begins,
    at `edge`, as deep as it reaches but at least SURFACE[1] rows and at most SURFACE[2], is set beside as many rows
    of the wall above it: each band long enough to hold several of a wall's courses, panels or boards, so that a wall
    that goes on below the edge looks the same in both. A stretch is scored by the greatest of how far its mean
    lightness changes, over SURFACE[3] levels, and how far the variation of its lightness, or the strength of its
    changes across or down, grows or shrinks, as the logarithm of their ratio (each plus one, so that flat bands
    hardly count) over that of SURFACE[4]. Stretches where the room's things cover half of either band are not
    scored. Gives the score that SURFACE[5] of the stretches reach or fall below, so that a floor shows where a quarter
    of it lies bare, or None where the room's things cover all of it."""
    left, right, level, depth = place
    height, width = free.shape
    deep = int(np.clip(level + depth - edge, SURFACE[1], SURFACE[2]))
    rows_above, rows_below = slice(max(edge - deep, 0), max(edge, 0)), slice(max(edge, 0), min(edge + deep, height))
    if rows_above.stop - rows_above.start < SURFACE[1] or rows_below.stop - rows_below.start < SURFACE[1]:
        return None
    scores = []
    for start in range(max(left, 0), min(right, width), SURFACE[0]):
        columns = slice(start, min(start + SURFACE[0], right, width))
        above, below = (rows_above, columns), (rows_below, columns)
        if free[above].mean() < 0.5 or free[below].mean() < 0.5:
            continue
        wall, surface = _texture(light[above], free[above]), _texture(light[below], free[below])
        scores.append(max(abs(wall[0] - surface[0]) / SURFACE[3],
                          *(abs(np.log((mine + 1) / (theirs + 1))) / np.log(SURFACE[4])
                            for mine, theirs in zip(wall[1:], surface[1:]))))
    return float(np.quantile(scores, SURFACE[5])) if scores else None


def _median(values):
    return statistics.median(values) if values else 0


RULES = (
    ("unmade", "every find's picture, and its room's, is made, and every find has its layer"),
    ("things", "at least 60 things a player could take for a find"),
    ("share", "finds at most a quarter of the things"),
    ("hidden", "every find covered a quarter or blended"),
    ("smallest", "no find shows less than 24x24 pixels, nor less than 24 pixels across"),
    ("median", "the median find under 1 % of the screen"),
    ("kinds", "a list by kind takes all of its kind"),
    ("mist", "no find can be made out through the mist"),
    ("veil", "what shows of a find under a mist or in the dark is the veil's own colour"),
    ("resting", "every thing of a search stands on a surface of its room, hangs from a hook, or lies on or against "
                "another thing, and every floor that its room declares shows in the room's picture as other than the "
                "wall above it"),
    ("places", "no find where another visit of its room has one"),
    ("seen", "no find at or near where another level of its room, or an earlier level, shows the same thing"),
    ("rooms", "at least 10 rooms, none shown by more than two scene levels, searches or not, each unlike the others "
              "over most of the screen"),
    ("returns", "a room that a search comes back to is lit otherwise or changed, not only veiled"),
    ("new", "a room that comes back asks for things that it has not asked for before"),
    ("variety", f"every scene shows things drawn from at least {VARIETY[0]} pictures"),
    ("repeats", f"no scene shows one thing more than {VARIETY[1]} times, drawn from one picture or from several that "
                f"show it, turned, flipped or tinted, counting every one of which at least {RECOGNISED} pixels show"),
    ("tinted", f"no scene shows one picture more than {VARIETY[1]} times, counting as one the glyphs that draw one "
               "shape in other colours, as the four books of the emoji font, told from their pixels"),
    ("look_alikes", f"no find has a copy in its level, of which {RECOGNISED} pixels show, that is the same thing and "
                    "takes no click for it: drawn from its picture, or from one that shows the same thing, and not a "
                    "find of the same task"),
    ("levels", f"no thing is a find in more than {FIND_LEVELS} levels"),
    ("list", f"every search level asks for at least {LIST_LENGTH} finds"),
    ("room_resting", "every thing of a room that a search shows stands on a surface of the room, lies on another thing "
                     "or hangs from a hook"),
    ("hanging", f"every thing of a search that hangs, its room's or a layer's, shows what it hangs from, a hook, a "
                f"pin, a nail, a peg, a string or an edge, and a room's thing the one that its room hangs it from, "
                f"within {HANG_REACH} pixels of its upper quarter, and so does what stays once the finds are taken"),
    ("cut", "no find is cut by the edge of the screen, of a page or of the panel"),
    ("scale", f"every thing drawn has a size in life, and no find is drawn larger than a thing beside it "
              f"{faults.JUMP[0]:g} times its size in life, unless it is drawn only as large as it must be to show, "
              f"nor smaller than one {faults.JUMP[0]:g} times smaller in life, nor {faults.JUMP[0]:g} times as large "
              f"or small for its size in life as the median of the things beside it larger in life than "
              f"{faults.SMALL} cm, judged by how long each paints whole"),
    ("things_scale", f"no thing, its room's or a layer's, is drawn larger than one beside it {faults.JUMP[0]:g} times "
                     f"its size in life, unless it is drawn only as large as it must be to show, nor "
                     f"{faults.JUMP[0]:g} times as large or small for its size in life as the median of the things "
                     f"beside it larger in life than {faults.SMALL} cm, judged by how long each paints whole, so that "
                     "one half behind another is not taken for small"),
    ("mirrored", "no thing with writing or a sign, such as a calendar or a money bag, is drawn mirrored"),
    ("thin", "a click in the holes of a thin find, as a ring or a key's bow, or just beside it, finds it: its layer "
             "names a filled mask that reaches past its edge"),
    ("bare", f"no square of the play field bare of things is as wide as {BARE} of its finds side by side"),
    ("run", f"no shelf, table, seat, sill or floor stands empty along a run longer than {RUN:g} of its scene's finds "
            "side by side"),
    ("clicks", f"a click on what shows of a find takes it, as the game's hit test decides, on all but "
               f"{SHOWS[3]:.0%} of it, and is lost on no more than {EDGE[1]:.0%} of what shows within {EDGE[0]} pixels "
               "of the edge of a thing over it"),
    ("sides", f"no more than {SIDES[3]:.0%} of a scene's covers lie at one offset from their finds, within "
              f"{SIDES[2]:.0%} of a find's side"),
    ("colour", f"no find stands apart from the room round it by its colour, {COLOUR[0]:g} or more from its mean in Lab's "
               f"a and b and more saturated than {COLOUR[1]} % of it"),
    ("turned", f"at least {TURNED[1]:.0%} of each search level's finds drawn turned by {TURNED[0]} degrees or more, or "
               "flipped, as what shows of their pictures lies against their sources upright"),
    ("like", f"at least {LIKE[5]:.0%} of each search level's finds have another thing beside them of like colour and "
             f"outline, that takes no click for them: within {LIKE[0]:g} of the find's longest sides, {LIKE[1]:g} in "
             f"Lab of its mean colour, within {LIKE[2]:g} times as long for its width and {LIKE[3]:g} of its fill of "
             f"its hull, and {LIKE[4]:g} times as large or small, by what shows of each"),
    ("salience", f"the median find at or below the {SALIENT[0]}th percentile of its play field's saliency, and no "
                 f"find in its top {100 - SALIENT[1]} %, by each of the models {', '.join(saliency.MODELS)}"),
)
# The levels that do not keep a rule yet, by rule: what breaks the rule there shows as not yet held. Every other
# break of a rule stops the build. Every level keeps every rule now.
NOT_YET_HELD: dict[str, set[str]] = {}


def _level_of(item):
    """The level that a rule's finding names first: "STUDY/trunk:key larger than jar" is of STUDY."""
    return item.split(":")[0].split(" ")[0].split("/")[0]


def report(broken):
    """The lines that tell what breaks each rule, and the rules whose breaks stop the build."""
    lines, failed = [], []
    for rule, text in RULES:
        waived = NOT_YET_HELD.get(rule, ())
        stopping = [item for item in broken[rule] if _level_of(item) not in waived]
        waiting = [item for item in broken[rule] if _level_of(item) in waived]
        if stopping:
            lines.append(f"BROKEN: {text}: {', '.join(stopping)}")
            failed.append(rule)
        if waiting:
            lines.append(f"not yet held: {text}: {', '.join(waiting)}")
    return lines, failed


def broken_rules(survey):
    """Each rule's name with what breaks it."""
    broken = {rule: [] for rule, _ in RULES}
    for scene in survey.scenes:
        finds = scene.finds
        broken["unmade"] += [f"{scene.level}:{picture}" for picture in scene.unmade]
        if not scene.search:
            continue
        if scene.things < 60:
            broken["things"].append(scene.level)
        if len(finds) > scene.things / 4:
            broken["share"].append(scene.level)
        broken["hidden"] += [f"{scene.level}:{find.name}" for find in finds if not find.hidden]
        broken["smallest"] += [f"{scene.level}:{find.name}" for find in finds if find.too_small]
        if _median([find.area for find in finds]) >= 0.01 * SCREEN[0] * SCREEN[1]:
            broken["median"].append(scene.level)
        broken["kinds"] += [f"{scene.level}:{missed}" for missed in scene.kinds_missed]
        broken["mist"] += [f"{scene.level}:{find.name}" for find in finds
                           if find.through_mist is not None and find.through_mist >= MIST_SHOWS]
        broken["resting"] += [f"{scene.level}:{name}" for name in scene.floating]
        broken["resting"] += [f"{scene.level}:{floor}" for floor in scene.unshown_floors]
        broken["hanging"] += [f"{scene.level}:{name}" for name in scene.unheld]
        broken["veil"] += [f"{scene.level}:{find.name}" for find in finds
                           if find.under_veil is not None and find.under_veil < VEIL_MATCH[1]]
        broken["thin"] += [f"{scene.level}:{find.name}" for find in finds if find.missed > THIN[1]]
        broken["thin"] += [f"{scene.level}:{find.name} {find.aim_unclicked:.0%} beside it" for find in finds
                           if find.aim_unclicked > AIM[1]]
        broken["clicks"] += [f"{scene.level}:{find.name} {find.unclicked:.0%}" for find in finds
                             if find.unclicked > SHOWS[3]]
        broken["clicks"] += [f"{scene.level}:{find.name} {find.edge_unclicked:.0%} beside an edge" for find in finds
                             if find.edge_unclicked > EDGE[1]]
        broken["cut"] += [f"{scene.level}:{cut}" for cut in scene.cut]
        offsets = [find.covered_from for find in finds if find.covered_from is not None]
        share, (x, y) = one_offset(offsets, scene.find_side)
        if not scene.close_up and share > SIDES[3]:
            broken["sides"].append(f"{scene.level} {share:.0%} of covers at about {x:+.0f},{y:+.0f} px")
        side, x, y = scene.bare
        if not scene.close_up and scene.find_side and side >= BARE * scene.find_side:
            broken["bare"].append(f"{scene.level} {side}x{side} at {x},{y} ({side / scene.find_side:.1f} finds)")
        broken["run"] += [f"{scene.level}:{room} {left}-{right} at {level} empty from {at} for {length} px "
                          f"({length / scene.find_side:.1f} finds)"
                          for room, _, (left, right, level), length, at in scene.empty_runs
                          if scene.find_side and length > RUN * scene.find_side]
        if survey.list_search(scene):
            broken["room_resting"] += [f"{scene.level}:{name}" for name in scene.room_floating]
        broken["scale"] += [f"{scene.level}:{jump}" for jump in scene.jumps]
        broken["things_scale"] += [f"{scene.level}:{jump}" for jump in scene.thing_jumps]
        broken["colour"] += [f"{scene.level}:{find.name} {find.colour_gap:.0f} off, above {find.chroma_rank:.0f} %"
                             for find in finds if find.colour_gap is not None and find.colour_gap >= COLOUR[0] and
                             find.chroma_rank >= COLOUR[1]]
        broken["mirrored"] += [f"{scene.level}:{name}" for name in scene.mirrored]
        for model in saliency.MODELS:
            ranks = [find.salience[model] for find in finds if model in find.salience]
            if _median(ranks) > SALIENT[0]:
                broken["salience"].append(f"{scene.level} median {_median(ranks):.0f} by {model}")
            broken["salience"] += [f"{scene.level}:{find.name} {find.salience[model]:.0f} by {model}" for find in finds
                                   if find.salience.get(model, 0) >= SALIENT[1]]
        if survey.list_search(scene) and not scene.close_up:
            copies = collections.Counter(glyphs.picture_of(picture) for picture in scene.pictures)
            if len(copies) < VARIETY[0]:
                broken["variety"].append(f"{scene.level} {len(copies)}")
            named = collections.Counter(glyphs.THING.get(picture, picture) for picture in scene.pictures)
            broken["repeats"] += [f"{scene.level}:{thing} x{count}" for thing, count in named.most_common()
                                  if count > VARIETY[1]]
            # Tinted copies that only their pixels tell to be one picture break a rule of their own.
            over = {glyphs.thing_of(thing) for thing, count in named.items() if count > VARIETY[1]}
            shown = collections.Counter(glyphs.thing_of(picture) for picture in scene.pictures)
            broken["tinted"] += [f"{scene.level}:{thing} x{count}" for thing, count in shown.most_common()
                                 if count > VARIETY[1] and thing not in over]
    broken["look_alikes"] = look_alikes(survey.scenes)
    broken["turned"], broken["like"] = turned_and_like(survey.scenes)
    broken["levels"] = [f"{thing} ({' '.join(levels)})" for thing, levels in survey.find_levels().items()
                        if len(levels) > FIND_LEVELS]
    broken["list"] = [f"{level} {count}" for level, count in survey.list_lengths().items() if count < LIST_LENGTH]
    broken["places"] = [f"{a.level}:{a.name}={b.level}:{b.name}" for a, b in survey.same_places()]
    broken["seen"] = survey.seen_before()
    served = survey.rooms()
    if len(served) < 10:
        broken["rooms"].append(f"{len(served)} rooms")
    broken["rooms"] += [f"{visits[0][1]} serves {len(visits)}" for visits in served.values() if len(visits) > 2]
    keys = list(served)
    broken["rooms"] += [f"{first} looks like {second}" for index, first in enumerate(keys) for second in keys[index + 1:]
                        if survey.pictures.room_difference(first, second) < SAME_ROOM[1]]
    broken["returns"] = survey.unchanged_returns()
    broken["new"] = survey.found_again()
    return broken


def look_alikes(scenes):
    """The finds of each search level with a copy of the same thing in the level's views that a click on does not
    count for the find's task: a player who looks for a pencil and clicks a pencil is told wrong."""
    views = collections.defaultdict(list)
    for scene in scenes:
        if scene.search:
            views[scene.level.split("/")[0]].append(scene)
    found = []
    for level, shown in views.items():
        copies = [copy for scene in shown for copy in scene.copies]
        for scene in shown:
            for find in scene.finds:
                if not find.thing:
                    continue
                thing = glyphs.thing_of(find.thing)
                found += [f"{scene.level}:{find.name} like {copy.name}" for copy in copies
                          if copy.thing == thing and copy.task != find.task]
    return found


def _levels(scenes):
    """The finds that show of each search level, its close-ups' included."""
    levels = collections.defaultdict(list)
    for scene in scenes:
        if scene.search:
            levels[scene.level.split("/")[0]] += [find for find in scene.finds
                                                  if find.seen is not None and find.seen.any()]
    return levels


def turned_and_like(scenes):
    """The search levels that draw too few of their finds turned or flipped, and those that set too few beside a thing
    of like colour and outline."""
    turned, like = [], []
    for level, finds in _levels(scenes).items():
        if not finds:
            continue
        share = sum(find.turned for find in finds) / len(finds)
        if share < TURNED[1]:
            turned.append(f"{level} {share:.0%} turned (" + ", ".join(
                f"{find.name} {find.turn[0]:+d}" + ("f" if find.turn[1] else "") if find.turn else f"{find.name} ?"
                for find in finds if not find.turned) + ")")
        share = sum(find.like is not None for find in finds) / len(finds)
        if share < LIKE[5]:
            like.append(f"{level} {share:.0%} beside a like thing (alone: " +
                        ", ".join(find.name for find in finds if find.like is None) + ")")
    return turned, like


def table(survey):
    lines = [f"{'scene':<28}{'room':<15}{'things':>7}{'finds':>6}{'median':>8}{'seen':>6}{'hidden':>7}"
             f"{'least':>6}{'mist':>6}{'veil':>6}{'same':>5}"
             + "".join(f"{name:>9}{'top':>4}" for name in saliency.MODELS) + f"{'pics':>5}{'most':>5}{'bare':>5}"
             f"{'run':>5}{'floor':>6}{'hue':>5}{'hue+':>5}{'chroma':>7}{'c+':>4}{'turn':>6}{'like':>6}{'jumps':>6}"]
    same = {}
    for a, b in survey.same_places():
        same[a.level] = same.get(a.level, 0) + 1
        same[b.level] = same.get(b.level, 0) + 1
    for scene in survey.scenes:
        finds = scene.finds
        if not scene.search:
            what = "placing, not a search" if scene.placing else "nothing to find"
            lines.append(f"{scene.level:<28}{scene.room.split('/')[-1]:<15}{scene.things:>7}{len(finds):>6}  {what}")
            continue
        median = _median([find.area for find in finds]) / (SCREEN[0] * SCREEN[1])
        seen = _median([1 - find.covered for find in finds])
        hidden = sum(find.hidden for find in finds) / len(finds)
        least = min(max(find.visible, find.reached) for find in finds) ** 0.5
        veil = [find.under_veil for find in finds if find.under_veil is not None]
        mist = [find.through_mist for find in finds if find.through_mist is not None]
        ranks = {model: [find.salience[model] for find in finds if model in find.salience] for model in saliency.MODELS}
        copies = collections.Counter(glyphs.picture_of(picture) for picture in scene.pictures)
        shown = collections.Counter(glyphs.thing_of(picture) for picture in scene.pictures)
        lines.append(f"{scene.level:<28}{scene.room.split('/')[-1]:<15}{scene.things:>7}{len(finds):>6}"
                     f"{median:>7.2%}{seen:>6.0%}{hidden:>7.0%}{least:>6.0f}"
                     f"{(max(mist) if mist else 0):>6.1f}{(f'{min(veil):.0%}' if veil else '-'):>6}"
                     f"{same.get(scene.level, 0):>5}"
                     + "".join(f"{_median(ranks[model]):>9.0f}{sum(rank >= SALIENT[1] for rank in ranks[model]):>4}"
                               for model in saliency.MODELS) + f"{len(copies):>5}"
                     f"{max(shown.values(), default=0):>5}"
                     f"{(f'{scene.bare[0] / scene.find_side:.1f}' if scene.find_side else '-'):>5}"
                     + _surfaces_and_colour(scene) + _turned_and_like(finds)
                     + f"{len(scene.jumps) + len(scene.thing_jumps):>6}")
    for model in saliency.MODELS:
        ranks = [find.salience[model] for scene in survey.scenes if scene.search for find in scene.finds
                 if model in find.salience]
        lines.append(f"saliency by {model} over all searches: the median find at {_median(ranks):.0f}, "
                     f"{sum(rank >= SALIENT[1] for rank in ranks)} of {len(ranks)} finds in the top tenth")
    lines.append("rooms: " + "; ".join(f"{visits[0][1].split('/')[-1]}: " + ", ".join(
        f"{scene.level}" + ("" if room == visits[0][1] else f" ({room.split('/')[-1]})") for scene, room in visits)
        for visits in survey.rooms().values()))
    lines.append("median: the median find's share of the screen; seen: its median share not covered; hidden: the "
                 "share of finds covered a quarter or blended; least: the side of the smallest visible part; mist: "
                 "the most that a find shows through the mist; veil: the least share of a veiled find that is the veil's colour; same: finds at a place where another visit of their room has one; "
                 "mean, residual: where the median find's saliency ranks among the play field's pixels, in per cent, "
                 "by the mean of the two models and by the spectral residual alone; top: the finds in the top tenth "
                 "by that model; pics: the pictures that its things are drawn from; most: the most times "
                 "that it shows one thing, from one picture or several that show it; bare: the side of the largest square of the play field bare of things, in "
                 "finds of the scene's median size; run, floor: the longest run along a shelf, table, seat or sill, "
                 "and along a floor, where nothing stands, in finds of that size; hue, hue+: how far the median and "
                 "the worst find's mean colour lies from the room's round it in Lab's a and b; chroma, c+: where the "
                 "median and the worst find's mean chroma ranks among the pixels round it, in per cent; turn: the "
                 "share of its finds drawn turned or flipped; like: the share beside another thing of like colour and "
                 "outline; jumps: the things that it draws out of scale with those beside them, finds or not, as the "
                 "scale rules name them")
    for level, finds in _levels(survey.scenes).items():
        lines.append(f"{level}: " + ", ".join(
            f"{find.name} " + (f"{find.turn[0]:+d}" + ("f" if find.turn[1] else "") if find.turn else "?") +
            (f" ~{find.like}" if find.like else "") for find in finds))
    return "\n".join(lines)


def longest_empty(scene, floor):
    """The longest run along the scene's surfaces, floors or the others, where nothing stands, in finds of the scene's
    median size, with the surface's run; nothing where it shows no such surface."""
    runs = [run for run in scene.empty_runs if run[1] == floor]
    if not runs or not scene.find_side:
        return None
    longest = max(runs, key=lambda run: run[3])
    return longest[3] / scene.find_side, longest


def _surfaces_and_colour(scene):
    columns = ""
    for floor, width in ((False, 5), (True, 6)):
        longest = longest_empty(scene, floor)
        columns += f"{(f'{longest[0]:.1f}' if longest else '-'):>{width}}"
    gaps = [find.colour_gap for find in scene.finds if find.colour_gap is not None]
    ranks = [find.chroma_rank for find in scene.finds if find.chroma_rank is not None]
    columns += (f"{_median(gaps):>5.1f}{max(gaps):>5.1f}" if gaps else f"{'-':>5}{'-':>5}")
    columns += (f"{_median(ranks):>7.0f}{max(ranks):>4.0f}" if ranks else f"{'-':>7}{'-':>4}")
    return columns


def _turned_and_like(finds):
    shown = [find for find in finds if find.seen is not None and find.seen.any()]
    if not shown:
        return f"{'-':>6}{'-':>6}"
    return f"{sum(find.turned for find in shown) / len(shown):>6.0%}" \
           f"{sum(find.like is not None for find in shown) / len(shown):>6.0%}"


def finds_table(survey, level):
    """Each find of a level, the most salient first: what shows of it, and where its saliency ranks by each model."""
    scene = next((scene for scene in survey.scenes if scene.level == level), None)
    if scene is None:
        return f"no scene {level}; the scenes are {', '.join(scene.level for scene in survey.scenes)}"
    lines = [f"{'find':<24}{'task':<24}{'pixels':>7}{'shows':>7}" + "".join(f"{name:>10}" for name in saliency.MODELS)
             + f"{'turn':>7}  like"]
    for find in sorted(scene.finds, key=lambda find: -max(find.salience.values(), default=0)):
        ranks = ["-" if model not in find.salience else f"{find.salience[model]:.0f}" +
                 (" top" if find.salience[model] >= SALIENT[1] else "") for model in saliency.MODELS]
        lines.append(f"{find.name:<24}{find.task[:23]:<24}{find.visible:>7}{1 - find.covered:>7.0%}" +
                     "".join(f"{rank:>10}" for rank in ranks) +
                     (f"{find.turn[0]:>+6d}" + ("f" if find.turn[1] else " ") if find.turn else f"{'-':>7}") +
                     f"  {find.like or ''}")
    return "\n".join(lines)


def salience_picture(survey, path):
    """Saves the kept view above its saliency maps, one by each model in their order, where what shows of each find is
    outlined in red; the view outlines in red the largest square bare of things, when it breaks the rule."""
    picture, fields, view = survey.kept
    heats = [np.repeat(field[..., None] * 255, 3, axis=2) for field in fields.values()]
    shape = heats[0].shape[:2]
    scene = next(scene for scene in survey.scenes if scene.level == survey.keep)
    side, x, y = scene.bare
    if scene.find_side and side >= BARE * scene.find_side:
        picture = picture.copy()
        square = np.zeros(shape, bool)
        square[y - view[1]:y - view[1] + side, x - view[0]:x - view[0] + side] = True
        picture[_ring(square, 3)] = (255, 40, 40)
    for find in scene.finds:
        if find.seen is None or not find.seen.any():
            continue
        left, top = find.window[0] - view[0], find.window[1] - view[1]
        outline = np.zeros(shape, bool)
        outline[top:top + find.seen.shape[0], left:left + find.seen.shape[1]] = _ring(find.seen, 2)
        for heat in heats:
            heat[outline] = (255, 40, 40)
    Image.fromarray(np.concatenate([picture] + heats).clip(0, 255).astype(np.uint8)).save(path)


def build_cache(tree):
    """The folder where the build of a tree keeps the drawn pictures: the one that its build files name, else the
    build's own data folder."""
    build = tree / "build" / "build.ninja"
    if build.is_file():
        named = re.search(r"make_sample\.py --packer \S+ --cache (\S+)", build.read_text(errors="replace"))
        if named:
            return Path(named.group(1))
    return tree / "build" / "data" / "cache"


def main():
    import argparse
    import concurrent.futures
    import sys

    tools = Path(__file__).resolve().parents[1]
    parser = argparse.ArgumentParser(description="Measures the sample's scenes as the build does; with --scene, "
                                                 "lists how each find of that level ranks.")
    parser.add_argument("--scene", help="the level, or level/close-up, whose finds to list")
    parser.add_argument("--picture", type=Path, help="a PNG to save the scene's view and saliency map in")
    parser.add_argument("--cache", type=Path, help="where the drawn pictures are kept; by default where the build "
                                                   "keeps them, else in build/data/cache")
    arguments = parser.parse_args()
    cache = arguments.cache or build_cache(tools.parent)
    if not str(cache).strip() or cache == Path():
        parser.error("--cache names no folder")
    cache.mkdir(parents=True, exist_ok=True)
    sys.path.insert(0, str(tools))
    import make_sample

    with concurrent.futures.ProcessPoolExecutor(3) as pool:
        files = make_sample.sample_files(pool, cache)
    measured = Survey(files, make_sample.SAMPLE, arguments.scene).run()
    print(table(measured))
    lines, failed = report(broken_rules(measured))
    print("\n".join(lines))
    if arguments.scene:
        print(finds_table(measured, arguments.scene))
        if arguments.picture and measured.kept:
            salience_picture(measured, arguments.picture)
    # Run by hand, it fails as the build does when a rule breaks.
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
