#!/usr/bin/env python3
"""The scene survey tells a find that melts into the room from one that a player sees at a glance."""

import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

import numpy as np
from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
from art import faults, furniture, glyphs, likeness, masks, survey  # noqa: E402
from art import things as things_module  # noqa: E402
from art.paint import linear  # noqa: E402
from art.palette import CLEAR, STONE, darker  # noqa: E402
from art.room import Room, save_room  # noqa: E402
from art.things import thing  # noqa: E402

SIZE = 120
WALL = (130, 90, 62)  # A lit plank wall.


def wall():
    picture = np.zeros((SIZE, SIZE, 4), np.float32)
    picture[..., :3], picture[..., 3] = WALL, 255
    return picture


def disc(colour, shadow=0.0):
    """A round thing of 40 pixels in one colour, standing on a black shadow of this opacity that reaches 8 pixels
    further, as the things of a scene do."""
    picture = np.zeros((56, 56, 4), np.float32)
    rows, columns = np.mgrid[:56, :56]
    distance = np.hypot(rows - 28, columns - 28)
    picture[distance < 28, 3] = 255 * shadow
    inside = distance < 20
    picture[inside, :3], picture[inside, 3] = colour, 255
    return picture


def measured(thing, over=None):
    """The find `thing` laid on the wall at (32, 32), with `over` drawn after it lower down if given."""
    layers = [survey.Placed(survey.Layer("room", "rooms/test", 0, 0), wall()),
              survey.Placed(survey.Layer("find", "things/test", 32, 32), thing)]
    if over is not None:
        layers.append(survey.Placed(survey.Layer("cover", "things/cover", 32, 60), over))
    find = survey.Find("TEST", "find", "find", "rooms/test")
    return survey.Survey.measure_find(find, layers, 1, (0, 0, SIZE, SIZE), None)


def dimmed(light):
    return tuple(light * channel for channel in WALL)


class Blended(unittest.TestCase):
    def test_what_a_player_sees(self):
        cases = [
            # The wall's own colour, a little dimmed: it melts into the wall.
            ("the wall dimmed", disc(dimmed(0.92)), True),
            # A dark brown thing whose shadow around it is about as dark as itself: beside its shadow it hardly
            # differs, but against the wall it stands out at once.
            ("dark on its own shadow", disc(dimmed(0.6), shadow=0.4), False),
            ("a black thing", disc((20, 20, 20)), False),
        ]
        for name, thing, blended in cases:
            with self.subTest(name):
                self.assertEqual(measured(thing).blended, blended)

    def test_a_plain_find_counts_as_hidden_only_once_a_quarter_is_covered(self):
        black = disc((20, 20, 20))
        self.assertFalse(measured(black).hidden)
        cover = np.zeros((56, 56, 4), np.float32)
        cover[:, :, :3], cover[:, :, 3] = (200, 200, 200), 255  # A pale box over its lower part.
        find = measured(black, cover)
        self.assertGreaterEqual(find.covered, survey.COVERED)
        self.assertTrue(find.hidden)


def painted_room(width=1024, height=640):
    """A dim plank wall with shelves of muted boxes and books along it, in a few browns, as a room of the house is."""
    generator = np.random.default_rng(7)
    picture = np.zeros((height, width, 4), np.float32)
    picture[..., 3] = 255
    picture[..., :3] = WALL
    for x in range(0, width, 48):  # The planks' seams.
        picture[:, x:x + 2, :3] *= 0.7
    for shelf in range(120, height, 160):
        picture[shelf:shelf + 10, :, :3] = (90, 60, 40)
        x = 0
        while x < width:
            wide, tall = int(generator.integers(14, 60)), int(generator.integers(30, 90))
            light = generator.uniform(0.55, 1.1)
            picture[shelf - tall:shelf, x:x + wide, :3] = np.array(WALL) * light * generator.uniform(0.8, 1.1, 3)
            x += wide + int(generator.integers(0, 30))
    picture[..., :3] *= generator.uniform(0.93, 1.07, (height, width, 1))
    return picture.clip(0, 255)


def star(colour, outline=None, size=52):
    """A five-pointed glyph of one colour, with a black outline of 3 pixels when `outline` is set."""
    picture = np.zeros((size, size, 4), np.float32)
    rows, columns = np.mgrid[:size, :size] - size / 2
    angle, radius = np.arctan2(rows, columns), np.hypot(rows, columns)
    edge = size / 2 * (0.62 + 0.38 * np.cos(5 * angle))
    picture[radius < edge, 3] = 255
    picture[radius < edge, :3] = (20, 20, 20) if outline else colour
    picture[radius < edge - (3 if outline else 0), :3] = colour
    return picture


class Salience(unittest.TestCase):
    def test_a_bright_cut_out_stands_out_where_a_thing_in_the_rooms_light_does_not(self):
        room = painted_room()
        view = (0, 0, room.shape[1], room.shape[0])
        ranks = {}
        for name, thing in [("bright", star((250, 30, 40), outline=True)), ("tinted", star(dimmed(0.8)))]:
            layers = [survey.Placed(survey.Layer("room", "rooms/test", 0, 0), room),
                      survey.Placed(survey.Layer("find", "things/star", 600, 230), thing)]
            find = survey.Survey.measure_find(survey.Find("TEST", name, name, "rooms/test"), layers, 1, view, None)
            survey.rank_salience([find], survey.composed(layers, view), view)
            ranks[name] = find.salience
        self.assertGreaterEqual(ranks["bright"]["mean"], survey.SALIENT[1])
        self.assertLess(ranks["tinted"]["mean"], survey.SALIENT[0])


def cluttered_room():
    """The dim room of shelves strewn wall to floor with muted stars of many sizes in the wall's browns."""
    generator = np.random.default_rng(3)
    picture = painted_room()
    for top in range(0, 600, 44):
        for left in range(0, 984, 44):
            x, y = max(0, left + int(generator.integers(-8, 9))), max(0, top + int(generator.integers(-8, 9)))
            thing = star(dimmed(generator.uniform(0.6, 1.1)), size=int(generator.integers(30, 46)))
            region = picture[y:y + thing.shape[0], x:x + thing.shape[1]]
            alpha = thing[:region.shape[0], :region.shape[1], 3:] / 255
            region[..., :3] = region[..., :3] * (1 - alpha) + thing[:region.shape[0], :region.shape[1], :3] * alpha
    return picture


def salience_broken(items):
    """What each finding of the rule of salience names, the median or a find, and by which model."""
    found = set()
    for item in items:
        what, _, model = item.rpartition(" by ")
        found.add(("median" if " median " in what else what.split(":")[1].split(" ")[0], model))
    return found


class SalienceRule(unittest.TestCase):
    """A scene breaks the rule when its median find, or any find, stands out by either model: by the mean of the
    spectral residual and centre-surround models, or by the spectral residual alone."""

    MODELS = ("mean", "residual")

    def test_a_scene_whose_finds_pop_out_of_a_dull_room_breaks_it_and_one_whose_finds_blend_keeps_it(self):
        room = cluttered_room()
        places = [(150, 60), (600, 230), (300, 400), (820, 520), (450, 100)]
        bright, blended = star((255, 215, 40), outline=True, size=40), star(dimmed(0.85), size=40)
        for name, finds, broken in [
            ("three bright saturated cut-outs", [bright] * 3,
             {(what, model) for model in self.MODELS for what in ("median", "find0", "find1", "find2")}),
            ("one bright cut-out among finds in the room's light", [blended] * 4 + [bright],
             {("find4", model) for model in self.MODELS}),
            ("finds in the room's light among things of like colour and shape", [blended] * 5, set()),
        ]:
            with self.subTest(name):
                measured = survey.Survey({}, ".")
                measured.pictures.loaded["rooms/test"] = room
                layers = [survey.Layer("room", "rooms/test", 0, 0)]
                for number, (find, (x, y)) in enumerate(zip(finds, places)):
                    measured.pictures.loaded[f"things/find{number}"] = find
                    layers.append(survey.Layer(f"find{number}", f"things/find{number}", x, y))
                meta = ElementTree.fromstring("<root>" + "".join(
                    f"<Object name='find{number}'><Clicker/></Object>" for number in range(len(finds))) + "</root>")
                measured.measure("TEST", layers, meta)
                found = survey.broken_rules(measured)["salience"]
                self.assertEqual(salience_broken(found), broken, found)

    def test_a_scene_keeps_it_only_when_it_keeps_it_by_both_models(self):
        def scene(*ranks):
            finds = []
            for number, (mean, residual) in enumerate(ranks):
                finds.append(survey.Find("A", f"f{number}", f"f{number}", "rooms/a"))
                finds[-1].salience = {"mean": mean, "residual": residual}
            return survey.Scene("A", "rooms/a", finds, 80, [], False, False, ["rooms/a"])

        for name, ranks, broken in [
            ("both at the rule's bounds", [(65, 65), (89, 89), (20, 20)], set()),
            ("the median over by the spectral residual alone", [(61, 67), (58, 68), (64, 70)],
             {("median", "residual")}),
            ("the median over by the mean alone", [(66, 40), (70, 50), (30, 30)], {("median", "mean")}),
            ("one find in the top tenth by the spectral residual alone", [(40, 40), (50, 95), (30, 30)],
             {("f1", "residual")}),
            ("one find in the top tenth by the mean alone", [(90, 80), (50, 50), (30, 30)], {("f0", "mean")}),
        ]:
            with self.subTest(name):
                measured = survey.Survey({}, ".")
                measured.scenes = [scene(*ranks)]
                self.assertEqual(salience_broken(survey.broken_rules(measured)["salience"]), broken)


class Glass(unittest.TestCase):
    def test_a_click_on_the_glass_of_a_find_takes_it_only_through_a_mask_of_its_whole_shape(self):
        path = "things/eyeglasses-58"
        picture = np.asarray(thing("eyeglasses", 58), np.float32).copy()
        # Its left lens drawn as rimless tinted glass, fainter than a click takes: where the glasses alone show, past
        # their soft outline, over the left of the picture. Nothing solid encloses it.
        lenses = masks.glass(thing("eyeglasses", 58, shadow=False)) & (picture[..., 3] > masks.SOLID)
        lenses[:, picture.shape[1] * 2 // 5:] = False
        picture[lenses, 3] = 90
        self.assertGreater(lenses.sum(), 0.1 * (picture[..., 3] > masks.SOLID).sum())
        for mask, missed in [(None, True), ("glass/eyeglasses-58", False)]:
            with self.subTest(mask=mask):
                measured = survey.Survey({}, ".")
                if mask:
                    measured.pictures.loaded[mask] = np.asarray(masks.from_path(mask), np.float32)
                layer = survey.Layer("spectacles", path, 10, 10, mask=mask, mask_x=10, mask_y=10)
                share = measured.clicks_missed(survey.Placed(layer, picture))
                self.assertEqual(share > survey.THIN[1], missed, share)

    def test_a_glass_mask_takes_in_the_gap_between_two_lenses_under_their_bridge_but_not_the_room_round_them(self):
        for apart, spanned in [(6, True), (30, False)]:
            with self.subTest(apart=apart):
                shape = np.zeros((40, 50 + apart), bool)
                shape[10:30, 5:25] = shape[10:30, 25 + apart:45 + apart] = True  # The lenses.
                shape[10:14, 25:25 + apart] = True  # The bridge.
                whole = masks.spanned(shape)
                self.assertEqual(bool(whole[22, 25 + apart // 2]), spanned)
                self.assertFalse(whole[34, 25 + apart // 2] or whole[20, 2] or whole[5, 15])


def level(name, pictures, finds=("things/glyph0-30",)):
    """A search level's scene that shows things drawn from `pictures` and asks for `finds`, given by their pictures."""
    return survey.Scene(name, f"rooms/{name.lower()}", [survey.Find(name, path, path, "", thing=survey._thing(path))
                                                          for path in finds], 80, [], False, False,
                        [f"rooms/{name.lower()}"], pictures=[survey._source(path) for path in pictures])


class Variety(unittest.TestCase):
    def broken(self, *scenes, types=None):
        measured = survey.Survey({}, ".")
        measured.scenes, measured.types = list(scenes), types or {}
        return survey.broken_rules(measured)

    def test_copies_count_by_the_picture_they_are_drawn_from(self):
        others = [f"glyph{number}" for number in range(40)]
        three = ["things/jar-28-l45-s", "things/jar-40-r30-f", "jar"]  # Two layers and the room's own jar.
        self.assertEqual(self.broken(level("A", others + three))["repeats"], [])
        self.assertEqual(self.broken(level("A", others + three + ["things/jar-20-l60"]))["repeats"], ["A:jar x4"])
        self.assertEqual(self.broken(level("A", others[:38] + three))["variety"], ["A 39"])

    def test_copies_count_by_the_thing_they_show_whichever_picture_shows_it(self):
        others = [f"glyph{number}" for number in range(40)]
        for name, shown, repeats in [
            ("crossed tools", ["hammer_and_pick", "things/hammer_and_wrench-40", "things/hammer_and_pick-30-f",
                               "things/hammer_and_wrench-36-r20"], ["A:crossed_tools x4"]),
            ("padlocks", ["lock", "things/open_lock-30", "things/closed_lock_with_key-28", "things/lock-26-l50"],
             ["A:padlock x4"]),
            ("mugs", ["beer_mug", "beer_mug", "things/clinking_beer_mugs-40", "things/beer_mug-30-r10"], ["A:mug x4"]),
            ("three mugs and a glass", ["beer_mug", "things/clinking_beer_mugs-40", "things/beer_mug-30",
                                        "things/wine_glass-30"], []),
        ]:
            with self.subTest(name):
                self.assertEqual(self.broken(level("A", others + shown))["repeats"], repeats)

    def test_tinted_copies_of_one_picture_count_as_one(self):
        others = [f"glyph{number}" for number in range(40)]
        books = ["closed_book", "things/blue_book-30-l20", "green_book", "things/orange_book-26-f"]
        self.assertEqual(self.broken(level("A", others + books[:3]))["tinted"], [])
        broken = self.broken(level("A", others + books))
        self.assertEqual((broken["repeats"], broken["tinted"]), ([], ["A:blue_book x4"]))
        broken = self.broken(level("A", others + ["blue_book"] * 4 + ["green_book"]))  # Four of one name.
        self.assertEqual((broken["repeats"], broken["tinted"]), (["A:blue_book x4"], []))
        self.assertEqual(self.broken(level("A", others[:37] + books))["variety"], ["A 38"])
        pens = ["lower_left_ballpoint_pen", "lower_left_fountain_pen", "things/lower_left_ballpoint_pen-30",
                "red_apple"]
        broken = self.broken(level("A", others + pens))
        self.assertEqual((broken["repeats"], broken["tinted"]), ([], []))

    def test_a_thing_may_be_found_in_two_levels_and_a_hunt_asks_for_what_its_type_seeks(self):
        finds = [f"things/glyph{number}-30" for number in range(11)]
        scenes = [level("A", [], finds + ["things/anchor-40"]), level("B", [], finds[:1] + ["things/anchor-30-f"]),
                  level("C", [], ["things/anchor-50-r20", "things/dog-40"]), level("DOG", [], ["things/dog-60"])]
        broken = self.broken(*scenes, types={"DOG": "ISpyDogBoard"})
        self.assertEqual(broken["levels"], ["anchor (A B C)"])
        self.assertEqual(broken["list"], ["B 2", "C 2"])

    def test_a_thing_counts_as_one_whatever_glyph_shows_it(self):
        scenes = [level("A", [], ["things/bell-30"]), level("B", [], ["things/bellhop_bell-30"]),
                  level("C", [], ["things/bellhop_bell-40-f", "things/roller_skate-40"]),
                  level("D", [], ["things/ice_skate-40"])]
        self.assertEqual(self.broken(*scenes)["levels"], ["bell (A B C)"])


class Tinted(unittest.TestCase):
    """Two glyphs are one picture when one shape is drawn in other colours, whatever their names."""

    @staticmethod
    def book(cover, label=None):
        """A book of 60 by 80 pixels: a dark spine, a cover of the colour given, pale pages at its foot and side."""
        picture = np.zeros((80, 60, 4), np.float32)
        picture[..., 3] = 255
        picture[:, :10, :3] = (70, 70, 70)
        picture[:, 10:, :3] = (235, 235, 225)
        picture[:70, 10:54, :3] = cover
        if label:
            picture[20:34, 20:44, :3] = label
        return picture

    def test_one_shape_in_other_colours_is_one_picture_and_another_drawing_is_not(self):
        red = glyphs.drawing(self.book((220, 50, 50)))
        for name, other, one in [
            ("blue", self.book((30, 120, 220)), True),
            ("green, darker", self.book((60, 110, 40)), True),
            ("red, drawn larger", np.kron(self.book((220, 50, 50)), np.ones((2, 2, 1), np.float32)), True),
            ("red with a label", self.book((220, 50, 50), label=(240, 230, 200)), False),
            ("blue with its pages at the other side", self.book((30, 120, 220))[:, ::-1], False),
            ("a red square", square(70, (220, 50, 50)), False),
        ]:
            with self.subTest(name):
                self.assertEqual(glyphs.one_picture(red, glyphs.drawing(other)), one)

    def test_the_fonts_four_books_are_one_picture_and_things_a_player_tells_apart_are_not(self):
        books = {glyphs.picture_of(name) for name in ("closed_book", "blue_book", "green_book", "orange_book")}
        self.assertEqual(len(books), 1)
        self.assertEqual(glyphs.thing_of("green_book"), glyphs.thing_of("closed_book"))
        for one, other in [("closed_book", "notebook_with_decorative_cover"), ("orange_book", "ledger"),
                           ("red_apple", "green_apple"), ("lower_left_ballpoint_pen", "lower_left_fountain_pen"),
                           ("coin", "cookie")]:
            with self.subTest(f"{one} and {other}"):
                self.assertNotEqual(glyphs.picture_of(one), glyphs.picture_of(other))


def square(side, colour):
    picture = np.zeros((side, side, 4), np.float32)
    picture[...] = (*colour, 255)
    return picture


class CopiesThatShow(unittest.TestCase):
    """Every copy of a picture that a player can tell counts, small or mostly covered, as the room's light shows it."""

    @staticmethod
    def broken(layers, objects):
        """What breaks the rules of repeats and look-alikes in a level on a plain wall that draws `layers`, (name,
        picture, x, y), in order, and whose `objects`, by name, are finds of the task given."""
        measured = survey.Survey({}, ".")
        room = np.zeros((300, 400, 4), np.float32)
        room[...] = (*WALL, 255)
        measured.pictures.loaded["rooms/test"] = room
        placed = [survey.Layer("room", "rooms/test", 0, 0)]
        for number, (path, picture, x, y) in enumerate(layers):
            measured.pictures.loaded[f"{path}-{number}"] = picture
            placed.append(survey.Layer(f"{path.split('/')[-1]}{number}", f"{path}-{number}", x, y))
        meta = ElementTree.fromstring("<root>" + "".join(
            f"<Object name='{name}'><Clicker task_name='{task}'/></Object>" for name, task in objects.items()) +
            "</root>")
        measured.measure("TEST", placed, meta)
        broken = survey.broken_rules(measured)
        return broken["repeats"], broken["look_alikes"], broken["kinds"]

    def test_a_small_thing_that_answers_a_clue_and_is_no_find_breaks_the_list_by_kind(self):
        drum, brown = (200, 60, 50), (120, 70, 40)
        pair = [("things/drum_with_drumsticks", square(30, drum), 40, 40), ("things/trumpet", square(30, drum), 300,
                                                                             200)]
        side = round(survey.RECOGNISED ** 0.5 + 2)  # Told at a glance, though smaller than the things counted.
        for name, extra, kinds in [
            ("a small label", [("things/label", square(side, brown), 200, 100)], []),
            ("a small violin", [("things/violin", square(side, brown), 200, 100)], ["TEST:pair_music: violin2"]),
        ]:
            with self.subTest(name):
                found = self.broken(pair + extra, {"drum_with_drumsticks0": "pair_music", "trumpet1": "pair_music"})
                self.assertEqual(found[2], kinds)

    def test_a_small_or_mostly_covered_copy_counts_once_enough_of_it_shows(self):
        jar, box = (150, 110, 80), (60, 70, 90)
        three = [("things/jar", square(30, jar), x, 40) for x in (20, 80, 140)] + [("things/egg", square(30, box), 300,
                                                                                    200)]
        side = survey.RECOGNISED ** 0.5 + 2  # Smaller than a thing that the survey counts, larger than a fleck.
        self.assertLess(side * side, survey.THING_AREA[0])
        shown = round((survey.RECOGNISED + 20) / 30)  # Rows of the covered jar that show over the box.
        hidden = round((survey.RECOGNISED - 40) / 30)
        for name, fourth, repeats in [
            ("three whole jars", [], []),
            ("and a small one", [("things/jar", square(round(side), jar), 220, 40)], ["TEST:jar x4"]),
            ("and one behind a box but for its top",
             [("things/jar", square(30, jar), 220, 150), ("things/box", square(40, box), 215, 150 + shown)],
             ["TEST:jar x4"]),
            ("and one behind a box but for a sliver",
             [("things/jar", square(30, jar), 220, 150), ("things/box", square(40, box), 215, 150 + hidden)], []),
        ]:
            with self.subTest(name):
                self.assertEqual(self.broken(three + fourth, {"egg3": "egg3"})[0], repeats)

    def test_a_find_has_no_copy_of_the_same_thing_that_takes_no_click_for_it(self):
        jar, other = (150, 110, 80), (90, 70, 60)
        find = [("things/old_key", square(30, jar), 40, 40), ("things/egg", square(30, other), 300, 200)]
        copy = ("things/jar", square(30, jar), 140, 40)  # Like it in colour and shape, but a jar.
        for name, layers, objects, alike in [
            ("a thing of like colour and shape", find + [copy], {"old_key0": "key"}, []),
            ("the same picture", find + [("things/old_key", square(30, jar), 140, 40)], {"old_key0": "key"},
             ["TEST:old_key0 like old_key2"]),
            ("the same thing by another glyph", find + [("things/key", square(30, jar), 140, 40)],
             {"old_key0": "key"}, ["TEST:old_key0 like key2"]),
            ("another find of the same task", find + [("things/key", square(30, jar), 140, 40)],
             {"old_key0": "key", "key2": "key"}, []),
            ("another find of another task", find + [("things/key", square(30, jar), 140, 40)],
             {"old_key0": "key", "key2": "spare key"}, ["TEST:old_key0 like key2", "TEST:key2 like old_key0"]),
            ("a copy behind a box but for a sliver", find + [("things/old_key", square(30, jar), 140, 40),
                                                          ("things/box", square(40, other), 135, 42)],
             {"old_key0": "key"}, []),
        ]:
            with self.subTest(name):
                self.assertEqual(self.broken(layers, objects)[1], alike)

    def test_a_look_alike_in_a_close_up_of_the_level_counts(self):
        def view(name, copies, finds=()):
            scene = survey.Scene(name, "rooms/test", [survey.Find(name, find, find, "", thing=find) for find in finds],
                                 80, [], "/" in name, False, ["rooms/test"])
            scene.copies = [survey.Copy(picture, f"{picture}{number}", 500, picture if picture in finds else None)
                            for number, picture in enumerate(copies)]
            return scene
        main = view("A", ["pencil"], ["pencil"])
        for name, close_up, alike in [("a pencil in the close-up", ["pencil", "ruler"], ["A:pencil like pencil0"]),
                                      ("none", ["ruler"], []), ("in another level", None, [])]:
            with self.subTest(name):
                scenes = [main, view("A/drawer" if close_up else "B/drawer", close_up or ["pencil", "ruler"],
                                     ["ruler"])]
                self.assertEqual(survey.look_alikes(scenes), alike)


def ring(size=40, width=5, gap=0):
    """An opaque ring, open at the right by a gap of this many pixels when `gap` is set."""
    rows, columns = np.mgrid[:size, :size] - (size - 1) / 2
    radius = np.hypot(rows, columns)
    solid = (radius <= size / 2) & (radius >= size / 2 - width)
    solid[np.abs(rows) < gap / 2] &= columns[np.abs(rows) < gap / 2] < 0
    return solid


class ThinFinds(unittest.TestCase):
    def test_holes_and_narrow_gaps_are_filled_and_wide_openings_are_not(self):
        middle = (20, 20)
        for name, solid, filled in [("a closed ring", ring(), True), ("a ring open by 4 pixels", ring(gap=4), True),
                                    ("a ring open by 16 pixels", ring(gap=16), False)]:
            with self.subTest(name):
                self.assertEqual(bool(masks.filled(solid)[0][middle]), filled)

    def test_a_thin_find_takes_clicks_in_its_hole_only_through_a_mask_at_its_place(self):
        picture = np.zeros((40, 40, 4), np.float32)
        picture[ring()] = (150, 150, 150, 255)
        mask = np.asarray(masks.mask_of(Image.fromarray(picture.astype(np.uint8), "RGBA")), np.float32)
        measured = survey.Survey({}, ".")
        measured.pictures.loaded["masks/ring"] = mask
        for name, layer, missed in [
            ("without a mask", survey.Layer("ring", "things/ring", 100, 50), True),
            ("with its mask", survey.Layer("ring", "things/ring", 100, 50, mask="masks/ring", mask_x=100, mask_y=50),
             False),
            ("with its mask elsewhere", survey.Layer("ring", "things/ring", 100, 50, mask="masks/ring", mask_x=120,
                                                     mask_y=50), True),
        ]:
            with self.subTest(name):
                self.assertEqual(measured.clicks_missed(survey.Placed(layer, picture)) > survey.THIN[1], missed)


    def test_a_click_just_beside_a_thin_find_takes_it_only_through_a_mask_that_reaches_past_its_edge(self):
        picture = np.zeros((48, 48, 4), np.uint8)
        picture[4:44, 4:44][ring()] = (150, 150, 150, 255)  # A ring with room round it in its picture.
        for name, reach, broken in [("its mask ends at its edge", 0, True), ("its mask reaches past it", 2, False)]:
            with self.subTest(name):
                measured = survey.Survey({}, ".")
                loaded = measured.pictures.loaded
                loaded["rooms/test"], loaded["things/ring"] = wall(), picture.astype(np.float32)
                loaded["masks/ring"] = np.asarray(masks.mask_of(Image.fromarray(picture, "RGBA"), reach), np.float32)
                layers = [survey.Layer("room", "rooms/test", 0, 0),
                          survey.Layer("ring", "things/ring", 30, 30, mask="masks/ring", mask_x=30, mask_y=30)]
                measured.measure("TEST", layers, ElementTree.fromstring("<root><Object name='ring'><Clicker/>"
                                                                        "</Object></root>"))
                found = survey.broken_rules(measured)["thin"]
                self.assertEqual([item.startswith("TEST:ring ") and item.endswith(" beside it") for item in found],
                                 [True] if broken else [], found)


class ClicksOnWhatShows(unittest.TestCase):
    def unclicked(self, find, *above):
        """The share of what shows of `find`, laid on the wall at (32, 32) under the layers `above`, where a click
        does not take it."""
        measured = survey.Survey({}, ".")
        measured.pictures.loaded["masks/ring"] = np.asarray(masks.mask_of(Image.fromarray(ring_picture(), "RGBA")),
                                                            np.float32)
        layers = [survey.Placed(survey.Layer("room", "rooms/test", 0, 0), wall()),
                  survey.Placed(survey.Layer("find", "things/find", 32, 32), find)] + list(above)
        view = (0, 0, SIZE, SIZE)
        found = survey.Survey.measure_find(survey.Find("TEST", "find", "find", ""), layers, 1, view, None)
        return survey.unclicked(found, measured.click_takers(layers, view), view, [1])

    def test_a_click_takes_a_find_wherever_it_shows(self):
        black = disc((20, 20, 20), shadow=0.5)
        box = np.zeros((28, 56, 4), np.float32)
        box[...] = (200, 200, 200, 255)  # A pale box over the disc's lower half.
        faint = np.zeros((56, 56, 4), np.float32)
        faint[27:29, 4:52] = (250, 250, 250, 100)  # A thin white line, drawn less than half opaque.

        def over(picture, **layer):
            return survey.Placed(survey.Layer("cover", "things/cover", 32, 60, **layer), picture)

        for name, find, above, taken in [
            ("a find on its own shadow", black, [], True),
            ("half behind a box", black, [over(box)], True),
            ("behind a box that is drawn faint but takes clicks as opaque", black, [over(box, alpha=0.2)], False),
            ("behind a faint box that takes no clicks", black, [over(box, alpha=0.2, transparent=True)], True),
            ("seen through a ring whose mask fills its hole",
             black, [survey.Placed(survey.Layer("ring", "things/ring", 40, 40, mask="masks/ring", mask_x=40,
                                                mask_y=40), ring_picture())], False),
            ("a thin part drawn less than half opaque", faint, [], False),
        ]:
            with self.subTest(name):
                self.assertEqual(self.unclicked(find, *above) <= survey.SHOWS[3], taken)


class ClicksBesideAnEdge(unittest.TestCase):
    """A player who sees a find beside the edge of what covers the rest of it clicks right at that edge."""

    @staticmethod
    def clicks(cover, objects=("find",), mask=None, **layer):
        """What breaks the rule of clicks when a pale square find stands on the wall with its lower third behind
        `cover`, whose body reaches up to 2 pixels below its top, with the objects named; `mask`, when given, is the
        cover's mask and its top-left corner."""
        measured = survey.Survey({}, ".")
        find = np.zeros((60, 60, 4), np.float32)
        find[...] = (240, 210, 160, 255)
        loaded = measured.pictures.loaded
        loaded["rooms/test"], loaded["things/find"], loaded["things/cover"] = wall(), find, cover
        if mask is not None:
            loaded["masks/cover"] = mask[0]
            layer.update(mask="masks/cover", mask_x=mask[1][0], mask_y=mask[1][1])
        layers = [survey.Layer("room", "rooms/test", 0, 0), survey.Layer("find", "things/find", 30, 20),
                  survey.Layer("cover", "things/cover", 24, 58, **layer)]
        meta = ElementTree.fromstring("<root>" + "".join(
            f"<Object name='{name}'>{'<Clicker/>' if name == 'find' else ''}</Object>" for name in objects) + "</root>")
        measured.measure("TEST", layers, meta)
        return survey.broken_rules(measured)["clicks"]

    def test_what_shows_beside_a_covers_edge_takes_the_click(self):
        box = np.zeros((34, 72, 4), np.float32)
        box[:, :] = (20, 8, 0, 150)  # A soft dark shadow round it, more than half opaque.
        box[2:32, 2:70] = (200, 190, 170, 255)
        faint = box.copy()
        faint[:2] = (20, 8, 0, 128)
        margin = box.copy()
        margin[:2] = 0  # Clear above its body, but for a box hit all over.
        whole = np.full((34, 72, 4), 255, np.float32)  # A mask of its whole picture, shadow and all.
        body = np.asarray(masks.body_of(Image.fromarray(box.astype(np.uint8))), np.float32)
        for name, cover, objects, layer, broken in [
            ("its shadow, more than half opaque, takes the click", box, ("find",), {}, ["beside an edge"]),
            ("its shadow is half opaque at most", faint, ("find",), {}, []),
            ("its body's mask leaves the click on its shadow to the find", box, ("find",),
             {"mask": (body, (24, 58))}, []),
            ("it is an object of its own, which takes the click", box, ("find", "cover"), {}, []),
            ("it is hit all over its box, past its body", margin, ("find",), {"by_rect": True},
             ["beside an edge"]),
            ("its mask takes its shadow too", box, ("find",), {"mask": (whole, (24, 58))}, ["beside an edge"]),
        ]:
            with self.subTest(name):
                found = self.clicks(cover, objects, **layer)
                self.assertEqual([item.split(" ", 1)[1].split("% ")[-1] for item in found], broken, found)


def ring_picture():
    picture = np.zeros((40, 40, 4), np.uint8)
    picture[ring(width=6)] = (150, 150, 150, 255)
    return picture


class BareStretches(unittest.TestCase):
    def test_the_largest_square_bare_of_things_within_one_screen(self):
        def taken(width, holes):
            field = np.ones((300, width), bool)
            for left, top, side in holes:
                field[top:top + side, left:left + side] = False
            return field

        for name, field, bare in [
            ("all taken", taken(1024, []), (0, 0, 0)),
            ("the wider of two holes", taken(1024, [(10, 20, 40), (500, 100, 90)]), (90, 500, 100)),
            ("a hole on the second screen of a wide view", taken(2048, [(1100, 50, 60)]), (60, 1100, 50)),
            ("a hole across the screens' edge, seen one screen at a time", taken(2048, [(1000, 50, 60)]),
             (36, 1024, 50)),
        ]:
            with self.subTest(name):
                self.assertEqual(survey.bare_square(field, (0, 0, field.shape[1], 300)), bare)


class PictureFaults(unittest.TestCase):
    def test_a_find_cut_by_an_edge(self):
        one_page, two_pages = (0, 0, 1024, 640), (0, 0, 2048, 640)
        for box, view, edge in [((900, 300, 1000, 350), one_page, None), ((990, 300, 1030, 350), one_page,
                                 "the screen's edge"), ((500, 600, 540, 650), one_page, "the panel"),
                                ((1000, 300, 1040, 350), two_pages, "the page's edge")]:
            with self.subTest(box=box, view=view):
                self.assertEqual(faults.cut(box, view, 640), edge)

    def test_a_thing_drawn_out_of_scale_with_those_beside_it(self):
        def shown(glyph, longest, x, find=False):
            return faults.Shown(glyph, glyph, (x, 300, x + longest, 300 + longest), longest, find)

        def least(thing, length):
            thing.least = length
            return thing
        skull, lemon, jar = shown("skull", 40, 500), shown("lemon", 20, 545), shown("jar", 30, 600)
        for name, things, jumps in [
            ("an egg larger than the skull beside it", [shown("egg", 48, 450, True), skull, lemon], 1),
            ("a small egg beside the skull", [shown("egg", 16, 450, True), skull, lemon], 0),
            ("a die drawn only as large as it must be to show", [shown("game_die", 30, 450, True), skull, lemon,
                                                                 jar], 0),
            ("a teapot at a quarter of the scale of the things around it", [shown("teapot", 12, 542, True), skull,
                                                                            shown("jar", 30, 556)], 1),
            ("an egg far from the skull", [shown("egg", 48, 100, True), skull], 0),
            ("a teapot among hooks drawn only as large as they must be to show",
             [shown("teapot", 40, 500, True), shown("hook", 30, 545), shown("hook", 30, 580), skull], 0),
            ("a key that a cover leaves no room to draw shorter", [least(shown("key", 50, 450, True), 50), skull], 0),
            ("a key that could be drawn shorter and still show", [least(shown("key", 50, 450, True), 38), skull], 1),
        ]:
            with self.subTest(name):
                self.assertEqual(len(faults.scale_jumps(things)), jumps)

    def test_the_rooms_own_things_are_held_to_the_scale_of_those_beside_them(self):
        """Things of the room, none a find: each judged as a find is, and named apart from the finds' jumps."""
        def own(glyph, longest, x, y=300):
            return faults.Shown(glyph, glyph, (x, y, x + longest, y + longest), longest, own=True)

        bags, lantern = own("shopping_bags", 36, 495), own("izakaya_lantern", 34, 470, 340)
        bucket, package = own("bucket", 70, 500), own("package", 72, 520)
        for name, things, jumps in [
            ("a pill as large as the bags beside it", [own("pill", 44, 450), bags, lantern],
             ["pill at 450,300 larger than izakaya_lantern at 470,340, shopping_bags at 495,300"]),
            ("a pill drawn only as large as it must be to show", [own("pill", 30, 450), bags, lantern], []),
            ("an extinguisher at less than half the scale of the things around it",
             [own("fire_extinguisher", 45, 450), bucket, package],
             ["fire_extinguisher at 450,300 0.4x the scale of bucket, package"]),
            ("an extinguisher as large as it is in life beside them", [own("fire_extinguisher", 110, 390), bucket,
                                                                        package], []),
            ("a hammer drawn larger than the extinguisher beside it", [own("fire_extinguisher", 45, 450),
                                                                       own("hammer", 50, 500)],
             ["hammer at 500,300 larger than fire_extinguisher at 450,300"]),
            ("a pill far from the bags", [own("pill", 44, 100), bags], []),
        ]:
            with self.subTest(name):
                self.assertEqual(faults.scale_jumps(things), jumps)
                self.assertEqual(faults.scale_jumps(things, False), jumps)
                self.assertEqual(faults.scale_jumps(things, True), [])
        # A jump beside a find is the find's, whichever of the two is drawn out of scale.
        things = [own("pill", 44, 450), faults.Shown("bags", "shopping_bags", (495, 300, 531, 336), 36, True)]
        self.assertEqual(faults.scale_jumps(things, True), ["pill at 450,300 larger than bags"])
        self.assertEqual(faults.scale_jumps(things, False), [])

    def test_how_long_a_thing_is_drawn_lies_along_it(self):
        def painted(glyph, size, degrees=0):
            return faults.length(*np.nonzero(np.asarray(thing(glyph, size, degrees))[..., 3] >= 128))

        # A box is as long as its side, not its diagonal, however it is turned.
        self.assertAlmostEqual(painted("package", 40), 40, delta=2)
        self.assertAlmostEqual(painted("package", 40, 45), 40, delta=2)
        # A pen drawn aslant across its glyph is longer than the glyph is wide, and as long turned upright.
        self.assertGreater(painted("lower_left_fountain_pen", 40), 52)
        self.assertAlmostEqual(painted("lower_left_fountain_pen", 40, 45), painted("lower_left_fountain_pen", 40),
                               delta=2)

    def test_a_thing_whose_size_in_life_is_unknown_is_named(self):
        things = [faults.Shown("find", "egg", (450, 300, 480, 330), 30, True),
                  faults.Shown("thing", "whatsit", (490, 300, 530, 340), 40)]
        self.assertEqual(faults.scale_jumps(things), ["whatsit has no size in life"])

    def test_only_writing_may_not_be_mirrored(self):
        things = [faults.Shown(glyph, glyph, (0, 0, 9, 9), 9, mirrored=True) for glyph in ("calendar", "teapot")]
        self.assertEqual(faults.mirrored_writing(things), ["calendar"])


    def test_writing_is_seen_mirrored_from_its_pixels_whatever_its_name_says(self):
        with tempfile.TemporaryDirectory() as folder:
            sample = Path(folder)
            (sample / "scenes").mkdir()
            room = Room(width=SIZE * 4, height=SIZE)
            room.resting_place(0, SIZE * 4, 100)
            room.stand("musical_score", 60, 100, 40, flipped=True)
            room.stand("tear__off_calendar", 160, 100, 40)
            save_room(room.picture(), room, sample / "rooms" / "case.png")
            files = {Path(name): sample / name for name in ("rooms/case.png", "survey/rooms/case.png")}
            # Each layer's name, how its picture is drawn (turned, mirrored) and what its file is called.
            layers = [("calendar", "calendar", 0, True, "calendar-40"),
                      ("turned", "calendar", 25, True, "calendar-40-r335"),
                      ("pad", "tear__off_calendar", 0, False, "tear__off_calendar-40-f"),
                      ("bag", "money_bag", 20, False, "money_bag-40-r20"),
                      ("teapot", "teapot", 0, True, "teapot-40")]
            for number, (name, glyph, degrees, flipped, file) in enumerate(layers):
                thing(glyph, 40, degrees, flipped).save(sample / f"{name}.png")
                files[Path(f"things/{file}.png")] = sample / f"{name}.png"
            (sample / "levels.xml").write_text('<Level name="A" xml_cfg_path="scenes/a.xml"/>')
            (sample / "scenes/a.xml").write_text('<Layer name="room" path="rooms/case" x="0" y="0"/>' + "".join(
                f'<Layer name="{name}" path="things/{file}" x="{200 + 50 * (number % 5)}" y="{30 * (number // 5)}"/>'
                for number, (name, *_, file) in enumerate(layers)))
            (sample / "scenes/a_meta.xml").write_text(
                "".join(f'<Object name="{name}"><Clicker/></Object>' for name, *_ in layers))
            broken = survey.broken_rules(survey.Survey(files, sample).run())
        self.assertEqual(broken["mirrored"], ["A:calendar", "A:musical_score", "A:turned"])


class CoverSides(unittest.TestCase):
    def test_where_a_cover_lies_is_seen_from_the_find(self):
        black = disc((20, 20, 20))
        box = np.zeros((28, 28, 4), np.float32)
        box[...] = (200, 200, 200, 255)
        x, y = measured(black, box).covered_from  # The box lies over the disc's lower left quarter.
        self.assertLess(x, -3)
        self.assertGreater(y, 3)

    def test_one_offset_repeated_is_told_from_covers_in_front(self):
        # Covers 10 to 15 pixels right of and below finds 45 pixels wide, as a player learns to look for.
        repeated = [(12, 10), (15, 11), (10, 14), (13, 12), (11, 10), (14, 9)]
        elsewhere = [(-20, 5), (0, 25), (25, -10), (-10, -20), (30, 20), (-25, 25)]
        for name, offsets, share in [
            ("one offset repeated", repeated, 1),
            ("one cover above of seven", repeated + [(2, -12)], 6 / 7),
            ("half at one offset", repeated + elsewhere, 1 / 2),
            # Things in front stand lower: below their finds, at many distances and to either side.
            ("in front at many distances", [(-14, 6), (14, 6), (0, 14), (-6, 24), (8, 30), (20, 18), (-20, 16),
                                            (2, 4)], 1 / 8),
            ("all right of their finds, at many distances", [(6, 2), (16, 4), (26, -2), (36, 6), (46, 0)], 1 / 5),
            ("too few to tell", repeated[:3], 0),
            ("laid over the middle", repeated[:3] + [(1, -1), (-1, 1)], 0),
        ]:
            with self.subTest(name):
                self.assertAlmostEqual(survey.one_offset(offsets, 45)[0], share)
        x, y = survey.one_offset(repeated, 45)[1]
        self.assertTrue(10 < x < 15 and 9 < y < 14)
        # The same offsets beside finds a quarter as wide lie too far apart to be one.
        self.assertAlmostEqual(survey.one_offset(repeated, 11)[0], 1 / 3)


class UnmadePictures(unittest.TestCase):
    def test_a_find_whose_picture_or_layer_is_missing_breaks_its_scene(self):
        with tempfile.TemporaryDirectory() as folder:
            sample = Path(folder)
            (sample / "scenes").mkdir()
            (sample / "levels.xml").write_text('<Level name="A" xml_cfg_path="scenes/a.xml"/>')
            (sample / "scenes/a.xml").write_text(
                '<Layer name="room" path="rooms/a" x="0" y="0"/><Layer name="jar" path="things/jar-30" x="10" y="10"/>'
                '<Layer name="egg" path="things/egg-30" x="60" y="10"/>')
            (sample / "scenes/a_meta.xml").write_text(
                "".join(f'<Object name="{name}"><Clicker/></Object>' for name in ("jar", "egg", "cup")))
            Image.fromarray(wall().astype(np.uint8), "RGBA").save(sample / "room.png")
            thing("jar", 30).save(sample / "jar.png")
            files = {Path("rooms/a.png"): sample / "room.png", Path("things/jar-30.png"): sample / "jar.png"}
            broken = survey.broken_rules(survey.Survey(files, sample).run())
            self.assertEqual(broken["unmade"], ["A:things/egg-30", "A:cup's layer cup"])
            del files[Path("rooms/a.png")]
            broken = survey.broken_rules(survey.Survey(files, sample).run())
            self.assertEqual(broken["unmade"], ["A:rooms/a", "A:things/egg-30"], "a room never made is not skipped")

    def test_a_level_that_does_not_keep_a_rule_yet_waives_only_itself(self):
        broken = {rule: [] for rule, _ in survey.RULES}
        broken["scale"] = ["A:egg larger than jar", "B/close:egg larger than jar"]
        saved = survey.NOT_YET_HELD
        try:
            survey.NOT_YET_HELD = {"scale": {"B"}}
            lines, failed = survey.report(broken)
        finally:
            survey.NOT_YET_HELD = saved
        self.assertEqual(failed, ["scale"])
        self.assertEqual([line.split(":")[0] for line in lines], ["BROKEN", "not yet held"])
        self.assertIn("A:egg", lines[0])
        self.assertNotIn("B/close", lines[0])


class RoomThingsRest(unittest.TestCase):
    @staticmethod
    def case():
        """A room with a shelf, a ledger standing on it and another hung on the wall from a nail."""
        picture = Room(width=400, height=300)
        picture.resting_place(50, 250, 200)
        picture.stand("ledger", 150, 200, 40)  # On the shelf.
        picture.hang("ledger", 330, 80, 40)
        return picture

    @staticmethod
    def unheld(picture, *layers):
        """The room's own hung things that show nothing they hang from, with the scene's `layers` (a glyph, its size
        and where its box's corner lies) drawn over the room."""
        with tempfile.TemporaryDirectory() as folder:
            save_room(picture.picture(), picture, Path(folder) / "rooms" / "case.png")
            files = {Path(name): Path(folder) / name for name in ("rooms/case.png", "survey/rooms/case.png",
                                                                   "survey/rooms/case-holders.png")}
            measured = survey.Survey(files, ".")
            placed = [survey.Placed(survey.Layer("room", "rooms/case", 0, 0), measured.pictures("rooms/case"))]
            for glyph, size, x, y in layers:
                placed.append(survey.Placed(survey.Layer(glyph, f"things/{glyph}-{size}", x, y),
                                            np.asarray(thing(glyph, size), np.float32)))
            return [name.split(" at ")[0] for name in measured.room_unheld(placed, placed[:1], (0, 0, 400, 300))]

    @staticmethod
    def floating(picture, things=()):
        """What rests on nothing: the room's own things, and the scene's `things` (a glyph and its foot's middle)."""
        with tempfile.TemporaryDirectory() as folder:
            save_room(picture.picture(), picture, Path(folder) / "rooms" / "case.png")
            files = {Path("rooms/case.png"): Path(folder) / "rooms/case.png",
                     Path("survey/rooms/case.png"): Path(folder) / "survey/rooms/case.png"}
            measured = survey.Survey(files, ".")
            placed = [survey.Placed(survey.Layer("room", "rooms/case", 0, 0), measured.pictures("rooms/case"))]
            for glyph, x, base in things:
                drawn = np.asarray(thing(glyph, 36), np.float32)
                rows = np.nonzero(drawn[..., 3] >= 128)[0]
                placed.append(survey.Placed(survey.Layer(f"{glyph} at {x},{base}", f"things/{glyph}-36",
                                                         x - drawn.shape[1] // 2, base - int(rows.max())), drawn))
            view = (0, 0, 400, 300)
            return measured.room_floating(placed[:1], view), measured.floating(placed, placed[:1], view)

    def test_a_thing_of_the_room_that_stands_over_the_end_of_its_shelf_rests_on_nothing(self):
        picture = self.case()
        picture.stand("ledger", 150, 170, 30)  # On the first ledger.
        picture.stand("ledger", 262, 200, 40)  # Past the shelf's end, over the post of its case.
        floating, _ = self.floating(picture)
        self.assertEqual([name.split(" at ")[0] for name in floating], ["case:ledger"])
        self.assertIn(" at 262,", floating[0])

    def test_what_hangs_holds_nothing_up(self):
        picture = self.case()
        picture.stand("teapot", 330, 92, 30)  # On the hung ledger's lower edge.
        floating, _ = self.floating(picture)
        self.assertEqual([name.split(" at ")[0] for name in floating], ["case:teapot"])
        _, things = self.floating(self.case(), [("jar", 150, 172), ("jar", 200, 201), ("jar", 330, 94)])
        self.assertEqual(things, ["jar at 330,94"], "on the standing ledger and the shelf they rest")

    def test_a_thing_the_room_hangs_shows_its_own_holder_at_its_top(self):
        def room(**hung):
            picture = Room(width=400, height=300)
            picture.hang("ledger", 200, 120, 60, **hung)
            return picture

        on_a_nail_too_low = room(by=None)
        on_a_nail_too_low.hold(0, on_a_nail_too_low.nail(200, 140))  # In its middle, below its upper quarter.
        far_string = room(by=None)
        far_string.hold(0, far_string.string(300, 20, 80))  # A string elsewhere on the wall.
        for name, picture, layers, unheld in [
            ("on a nail at its top", room(), [], []),
            ("on a peg at its top", room(by="peg"), [], []),
            ("tied by a string to the beam", room(by="string", reach=20), [], []),
            ("on a bare wall", room(by=None), [], ["case:ledger"]),
            ("on a nail in its middle", on_a_nail_too_low, [], ["case:ledger"]),
            ("by a string that does not reach it", far_string, [], ["case:ledger"]),
            ("on a nail that a layer drawn later hides", room(), [("closed_book", 30, 185, 80)], ["case:ledger"]),
        ]:
            with self.subTest(name):
                self.assertEqual(self.unheld(picture, *layers), unheld)

    def test_what_hung_from_a_find_still_hangs_once_it_is_taken(self):
        """A hook that a kite hung from must hang from a nail of the room, not from the kite that is taken."""
        def broken(nailed):
            picture = Room(width=400, height=300)
            picture.resting_place(0, 400, 290)
            hook = np.asarray(thing("hook", 20), np.float32)
            rows, columns = np.nonzero(hook[..., 3] >= 128)
            if nailed:  # Just over the hook's eye.
                picture.nail(150 + int(columns[rows == rows.min()].mean()), 100 + int(rows.min()) - 1)
            with tempfile.TemporaryDirectory() as folder:
                save_room(picture.picture(), picture, Path(folder) / "rooms" / "case.png")
                files = {Path(name): Path(folder) / name for name in ("rooms/case.png", "survey/rooms/case.png",
                                                                       "survey/rooms/case-holders.png")}
                measured = survey.Survey(files, ".")
                loaded = measured.pictures.loaded
                loaded["things/hook-20"], loaded["things/kite-56"] = hook, np.asarray(thing("kite", 56), np.float32)
                layers = [survey.Layer("room", "rooms/case", 0, 0), survey.Layer("hook", "things/hook-20", 150, 100),
                          survey.Layer("kite", "things/kite-56", 130, 112)]
                measured.measure("TEST", layers, ElementTree.fromstring("<root><Object name='kite'><Clicker/>"
                                                                        "</Object></root>"))
                return survey.broken_rules(measured)["hanging"]

        self.assertEqual(broken(nailed=False), ["TEST:hook once the finds are taken"])
        self.assertEqual(broken(nailed=True), [])

    def test_what_hangs_from_a_hook_shows_the_hook_touching_its_top(self):
        measured = survey.Survey({}, ".")
        wall_picture = np.zeros((300, 400, 4), np.float32)
        wall_picture[...] = (130, 90, 62, 255)
        jar = np.asarray(thing("jar", 36), np.float32)
        hook = np.asarray(thing("hook", 14), np.float32)
        rows, columns = np.nonzero(jar[..., 3] >= 128)
        top, middle = int(rows.min()), (int(columns.min()) + int(columns.max())) // 2
        hook_rows = np.nonzero(hook[..., 3] >= 128)[0]
        for name, hook_at, hook_first, held in [
            ("a hook over its top", (middle - hook.shape[1] // 2, top - int(hook_rows.max()) + 1), False, True),
            ("a hook behind it, hidden", (middle - hook.shape[1] // 2, top + 4), True, False),
        ]:
            with self.subTest(name):
                room = survey.Placed(survey.Layer("room", "rooms/case", 0, 0), wall_picture)
                hung = survey.Placed(survey.Layer("jar", "things/jar-36", 100, 100), jar)
                holder = survey.Placed(survey.Layer("hook", "things/hook-14", 100 + hook_at[0], 100 + hook_at[1]),
                                       hook)
                placed = [room, holder, hung] if hook_first else [room, hung, holder]
                view = (0, 0, 400, 300)
                said = []
                self.assertEqual(measured.floating(placed, placed[:1], view, said), [], "the old test takes a hook")
                self.assertEqual(measured.unheld(placed, placed[:1], view, said), [] if held else ["jar"])


class FloorsShow(unittest.TestCase):
    """A floor that a room declares must show in the room's picture, not be the wall painted on below it."""

    @staticmethod
    def unshown(paint, things=()):
        """The floors that a room of 1024 by 768 declares and does not show, painted by `paint`, with its own
        `things` (a glyph, the middle of its foot and its height) stood along its floor."""
        room = Room(3)
        paint(room)
        for name, x, base in things:
            room.stand(name, x, base, 60)
        with tempfile.TemporaryDirectory() as folder:
            save_room(room.lit(), room, Path(folder) / "rooms" / "case.png")
            files = {Path(name): Path(folder) / name for name in ("rooms/case.png", "survey/rooms/case.png")}
            return [floor.split(" (")[0] for floor in survey.Survey(files, ".").unshown_floors("rooms/case")]

    def test_a_floor_painted_as_the_wall_goes_unshown(self):
        def brick(room):
            room.masonry(0, 0, 1024, 768, STONE, 30)

        def paper(room):
            room.wallpaper("#2a4a40", 768)

        def boards(room):
            room.boarded_wall(768)

        def floor_of(wall, floor):
            def paint(room):
                wall(room)
                floor(room)
            return paint

        def bare(room):  # The floor declared where the wall goes on, as the riddle cellar's once was.
            room.resting_place(0, 1024, 520, 248, 500)

        def flags(room):  # As the riddle cellar's are now, shaded at the foot of the wall.
            room.flagstones(500, darker(STONE, 0.1))
            room.rect(0, 500, 1024, 80, linear(0, 500, 0, 580, "#000000c0", CLEAR))

        def planks(room):
            room.floorboards(500)

        def shelf(room):  # Shallow surfaces are the tops of the pieces that paint them, not judged here.
            furniture.shelf(room, 300, 300, 200)

        stood = [("bucket", 200, 600), ("wood", 420, 640), ("package", 700, 590)]
        for name, paint, things, unshown in [
            ("brick going on below the floor", floor_of(brick, bare), (), ["case floor 0-1024 from 500"]),
            ("brick, with things standing on it", floor_of(brick, bare), stood, ["case floor 0-1024 from 500"]),
            ("wallpaper going on below the floor", floor_of(paper, bare), (), ["case floor 0-1024 from 500"]),
            ("upright boards going on below the floor", floor_of(boards, bare), (), ["case floor 0-1024 from 500"]),
            ("flagstones under brick", floor_of(brick, flags), stood, []),
            ("floorboards under upright boards", floor_of(boards, planks), stood, []),
            ("floorboards under wallpaper", floor_of(paper, planks), (), []),
            ("a shelf on brick", floor_of(brick, shelf), (), []),
        ]:
            with self.subTest(name):
                self.assertEqual(self.unshown(paint, things), unshown)


class EachRuleStopsTheBuild(unittest.TestCase):
    """A scene that breaks one rule of the picture is named under that rule by what stops the build, and the same
    scene mended is not."""

    @staticmethod
    def broken(rule, layers, finds, pictures=None, furnished=None):
        """What breaks `rule` in a level on a plain wall of 400 by 300 pixels that draws `layers`, (name, path,
        picture, x, y and the layer's other fields), in order, and whose `finds` are named; `pictures` are more
        pictures that the layers name, by path; a `furnished` Room of that size gives the wall its surfaces and its
        own things."""
        with tempfile.TemporaryDirectory() as folder:
            files = {}
            if furnished is not None:
                save_room(furnished.picture(), furnished, Path(folder) / "rooms" / "test.png")
                files = {Path(name): Path(folder) / name for name in ("rooms/test.png", "survey/rooms/test.png")}
            return EachRuleStopsTheBuild.broken_in(rule, layers, finds, pictures, files)

    @staticmethod
    def broken_in(rule, layers, finds, pictures, files):
        measured = survey.Survey(files, ".")
        room = np.zeros((300, 400, 4), np.float32)
        room[...] = (*WALL, 255)
        loaded = measured.pictures.loaded
        loaded["rooms/test"] = room
        loaded.update(pictures or {})
        placed = [survey.Layer("room", "rooms/test", 0, 0)]
        for name, path, picture, x, y, *rest in layers:
            loaded[path] = np.asarray(picture, np.float32)
            placed.append(survey.Layer(name, path, x, y, **(rest[0] if rest else {})))
        meta = ElementTree.fromstring("<root>" + "".join(f"<Object name='{name}'><Clicker/></Object>"
                                                         for name in finds) + "</root>")
        measured.measure("TEST", placed, meta)
        return survey.broken_rules(measured)[rule]

    def test_a_find_cut_by_the_screens_edge_or_the_panel(self):
        jar = thing("jar", 40)
        for name, x, y, broken in [("inside the view", 200, 100, []), ("over its right edge", 380, 100,
                                    ["TEST:jar by the screen's edge"]), ("over its left edge", -10, 100,
                                    ["TEST:jar by the screen's edge"])]:
            with self.subTest(name):
                self.assertEqual(self.broken("cut", [("jar", "things/jar-40", jar, x, y)], ["jar"]), broken)

    def test_a_find_out_of_scale_with_the_thing_beside_it(self):
        for name, egg, broken in [("an egg as large as a skull", 60, ["TEST:egg larger than skull"]),
                                  ("an egg of its size beside it", 30, [])]:
            with self.subTest(name):
                layers = [("skull", "things/skull-40", thing("skull", 40), 200, 100),
                          ("egg", f"things/egg-{egg}", thing("egg", egg), 250, 100)]
                self.assertEqual(self.broken("scale", layers, ["egg"]), broken)

    def test_a_thing_of_the_room_out_of_scale_with_those_beside_it(self):
        """A room whose teapot stands on its shelf at 150 between a skull and a bucket drawn to one scale, drawn at that
        scale too or at half of it; or drawn to it, with a board over its lower half, so that less of it shows."""
        find = [("find", "things/egg-56", disc((110, 80, 60)), 340, 103)]
        board = square(60, (70, 50, 40))
        board[:20] = 0  # The board's top edge lies at the teapot's middle.
        for name, teapot, layers, broken in [
            ("at the scale of the things beside it", 60, [], []),
            ("half behind a board", 60, [("board", "covers/board", board, 110, 90)], []),
            ("at half of their scale", 28, [], ["TEST:teapot"]),
        ]:
            with self.subTest(name):
                room = Room(width=400, height=300)
                room.resting_place(20, 380, 150)
                room.stand("skull", 80, 150, 60)
                room.stand("teapot", 140, 150, teapot)
                room.stand("bucket", 215, 150, 96)
                found = self.broken("things_scale", find + layers, ["find"], furnished=room)
                self.assertEqual([item.split(" at ")[0] for item in found], broken, found)
                self.assertEqual(self.broken("scale", find + layers, ["find"], furnished=room), [])

    def test_a_floor_that_the_rooms_picture_paints_as_the_wall(self):
        """A room of brick that declares a floor from 500 down, painted on as brick or as flagstones, with its find
        standing on it."""
        def brick(room):
            room.masonry(0, 0, 1024, 768, STONE, 30)

        def flags(room):
            brick(room)
            room.flagstones(500, darker(STONE, 0.1))
            room.rect(0, 500, 1024, 80, linear(0, 500, 0, 580, "#000000c0", CLEAR))

        find = [("find", "things/find-56", disc((110, 80, 60)), 480, 540)]
        for name, paint, broken in [("brick going on below it", brick, ["TEST:test floor 0-1024 from 500"]),
                                    ("flagstones", flags, [])]:
            with self.subTest(name):
                room = Room(3)
                paint(room)
                room.resting_place(0, 1024, 520, 248, 500)
                picture = np.asarray(room.lit().convert("RGBA"), np.float32)
                found = self.broken("resting", find, ["find"], {"rooms/test": picture}, room)
                self.assertEqual([item.split(" (")[0] for item in found], broken, found)

    def test_a_thin_find_whose_hole_takes_no_click(self):
        picture = np.zeros((48, 48, 4), np.uint8)
        picture[4:44, 4:44][ring()] = (150, 150, 150, 255)
        mask = np.asarray(masks.mask_of(Image.fromarray(picture, "RGBA"), 2), np.float32)
        for name, own, broken in [("without a mask", {}, True), ("with its mask", {"mask": "masks/ring"}, False)]:
            with self.subTest(name):
                layers = [("ring", "things/ring", picture, 30, 30, own and {**own, "mask_x": 30, "mask_y": 30})]
                found = self.broken("thin", layers, ["ring"], {"masks/ring": mask})
                self.assertEqual("TEST:ring" in found, broken, found)
                self.assertEqual(bool(found), broken, found)

    def test_a_room_with_a_bare_stretch_wider_than_its_finds(self):
        def box(side=40):
            return square(side, (110, 80, 60))

        grid = [(f"box{left}_{top}", f"things/box{left}_{top}", box(), left, top)
                for left in range(0, 400, 80) for top in range(0, 300, 80)]
        find = [("find", "things/egg-40", box(), 40, 40)]
        for name, layers, broken in [("cluttered wall to floor", grid + find, False),
                                     ("bare but for its find", find, True)]:
            with self.subTest(name):
                found = self.broken("bare", layers, ["find"])
                self.assertEqual([item.split(" ")[0] for item in found], ["TEST"] if broken else [], found)

    def test_a_shelf_or_floor_that_stands_empty_along_more_than_three_finds(self):
        """A shelf at 150, or a floor from 170 down to the foot of the wall, from 40 to 360: eight finds of 40 pixels
        long, bare or with a ledger every 40 pixels along it (on the floor, well inside its depth)."""
        for surface, (level, depth, find_y, base) in [("shelf", (150, 6, 220, 150)), ("floor", (170, 130, 20, 260))]:
            find = [("find", "things/egg-40", square(40, (110, 80, 60)), 180, find_y)]
            for name, ledgers, broken in [
                ("bare", [], [f"TEST:test 40-360 at {level} empty from 40 for 320 px (8.0 finds)"]),
                ("stocked", range(56, 360, 40), []),
            ]:
                with self.subTest(surface=surface, stock=name):
                    room = Room(width=400, height=300)
                    room.resting_place(40, 360, level, depth)
                    for x in ledgers:
                        room.stand("ledger", x, base, 30)
                    self.assertEqual(self.broken("run", find, ["find"], furnished=room), broken)


    def test_a_find_wholly_in_view_that_stands_out_of_the_wall(self):
        """A bright disc on the plank wall, alone or with a crate drawn over its lower half."""
        crate = [("crate", "things/crate-56", square(56, (60, 40, 30)), 200, 128)]
        for name, covers, broken in [("wholly in view", [], ["TEST:find"]), ("half behind a crate", crate, [])]:
            with self.subTest(name):
                layers = [("find", "things/find-56", disc((235, 225, 60)), 200, 100)] + covers
                self.assertEqual(self.broken("hidden", layers, ["find"]), broken)

    def test_a_thing_standing_in_the_air_below_no_surface(self):
        """A jar whose foot is on the room's shelf at 150, or 50 pixels above it in the air."""
        jar = np.asarray(thing("jar", 36), np.float32)
        foot = int(np.nonzero(jar[..., 3] >= 128)[0].max())
        find = [("find", "things/find-56", disc((110, 80, 60)), 300, 103)]  # Its foot on the shelf.
        for name, base, broken in [("on the shelf", 150, []), ("in the air", 100, ["TEST:jar"])]:
            with self.subTest(name):
                room = Room(width=400, height=300)
                room.resting_place(40, 360, 150)
                layers = find + [("jar", "things/jar-36", jar, 150, base - foot)]
                self.assertEqual(self.broken("resting", layers, ["find"], furnished=room), broken)

    def test_a_thing_of_the_room_standing_on_nothing(self):
        """A room whose ledger stands on its shelf at 150, or 50 pixels above it on nothing."""
        find = [("find", "things/find-56", disc((110, 80, 60)), 300, 103)]
        for name, base, broken in [("on the shelf", 150, []), ("on nothing", 100, ["TEST:test:ledger"])]:
            with self.subTest(name):
                room = Room(width=400, height=300)
                room.resting_place(40, 360, 150)
                room.stand("ledger", 150, base, 30)
                found = self.broken("room_resting", find, ["find"], furnished=room)
                self.assertEqual([item.split(" at ")[0] for item in found], broken, found)


class WritingFromPixels(unittest.TestCase):
    """Which pictures carry writing that a mirror turns backwards is told from their pixels."""

    @staticmethod
    def card(draw):
        """A pale card in the middle of a clear picture, drawn on by `draw`."""
        from PIL import ImageDraw
        picture = Image.new("RGBA", (136, 136))
        pen = ImageDraw.Draw(picture)
        pen.rectangle((10, 10, 125, 125), fill=(236, 232, 220, 255))
        draw(pen)
        return picture

    def test_a_row_of_letters_is_writing_and_lines_or_a_lone_mark_are_not(self):
        from PIL import ImageFont
        font = ImageFont.truetype(glyphs.LETTER_FONTS[0], 44)
        for name, draw, writing in [
            ("a date in figures", lambda pen: pen.text((22, 40), "27", font=font, fill=(20, 20, 20, 255)), True),
            ("a word", lambda pen: pen.text((16, 40), "July", font=font, fill=(20, 20, 20, 255)), True),
            ("lines that stand for writing",
             lambda pen: [pen.rectangle((20, top, 20 + (90 if top % 20 else 64), top + 4), fill=(120, 120, 120, 255))
                          for top in range(24, 120, 14)], False),
            ("one round spot", lambda pen: pen.ellipse((40, 40, 90, 90), fill=(150, 40, 30, 255)), False),
        ]:
            with self.subTest(name):
                self.assertEqual(glyphs.writing_shown(self.card(draw)) >= glyphs.LETTER[7], writing)

    def test_the_glyphs_that_carry_writing(self):
        for glyph, writing in [("calendar", True), ("tear__off_calendar", True), ("money_bag", True),
                               ("memo", False), ("newspaper", False), ("teapot", False), ("alarm_clock", False),
                               ("videocassette", False)]:
            with self.subTest(glyph):
                self.assertEqual(glyph in glyphs.WRITING, writing)

    def test_clutter_never_flips_writing(self):
        room = Room(width=2000, height=300)
        for base in range(60, 300, 60):
            furniture.clutter(room, 0, 1900, base, ["calendar", "teapot"])
        flipped = {name: {drawn[1] for (name_, *_), drawn in zip(room.things, room.drawn) if name_ == name}
                   for name in ("calendar", "teapot")}
        self.assertEqual(flipped, {"calendar": {False}, "teapot": {False, True}})


class SurfacesCarryThings(unittest.TestCase):
    def test_the_longest_run_of_a_surface_where_nothing_stands(self):
        """A shelf from 50 to 350, declared at its back and its front, whose left end holds ledgers, a floor below it
        with one jar, and a ledger hung on the wall well above the shelf's right end, where it stands on nothing."""
        room = Room(width=400, height=300)
        room.resting_place(50, 350, 150)
        room.resting_place(0, 400, 160, 130)
        room.resting_place(50, 350, 162)  # The shelf's front edge, before what stands at its back.
        for x in range(70, 180, 20):
            room.stand("ledger", x, 150, 30)
        room.stand("jar", 100, 260, 30)
        room.hang("ledger", 330, 60, 30)  # Well above the shelf: it stands on nothing there.
        with tempfile.TemporaryDirectory() as folder:
            save_room(room.picture(), room, Path(folder) / "rooms" / "case.png")
            files = {Path(name): Path(folder) / name for name in ("rooms/case.png", "survey/rooms/case.png")}
            measured = survey.Survey(files, ".")
            placed = [survey.Placed(survey.Layer("room", "rooms/case", 0, 0), measured.pictures("rooms/case"))]
            view = (0, 0, 400, 300)
            runs = measured.empty_runs(measured.occupied(placed, placed[:1], view), placed, view)
        shelf, floor, front = runs
        # The last ledger stands at 170 and is some 25 pixels wide: the shelf is bare from about 183 to its end.
        self.assertFalse(shelf[1])
        self.assertTrue(160 <= shelf[3] <= 175, shelf)
        self.assertTrue(175 <= shelf[4] <= 190, shelf)
        # The jar at 100 leaves the floor bare from about 115 to its end at 400.
        self.assertTrue(floor[1], floor)
        self.assertTrue(275 <= floor[3] <= 290, floor)
        self.assertEqual(front[3:], shelf[3:], "what stands at the back of a top stands on its front")


class FindsInTheRoomsColours(unittest.TestCase):
    def test_a_saturated_find_of_the_rooms_lightness_stands_apart_in_colour_and_a_grey_one_does_not(self):
        grey = np.zeros((300, 400, 4), np.float32)
        grey[...] = (120, 118, 115, 255)
        gaps = {}
        for name, colour in [("red", (190, 40, 40)), ("grey", (125, 122, 120))]:
            placed = [survey.Placed(survey.Layer("room", "rooms/test", 0, 0), grey),
                      survey.Placed(survey.Layer("find", "things/find", 150, 100), disc(colour))]
            view = (0, 0, 400, 300)
            find = survey.Survey.measure_find(survey.Find("TEST", name, name, "rooms/test"), placed, 1, view, None)
            survey.rank_colour([find], survey.composed(placed, view), view)
            gaps[name] = (find.colour_gap, find.chroma_rank)
        self.assertGreater(gaps["red"][0], 40)
        self.assertEqual(gaps["red"][1], 100)
        self.assertLess(gaps["grey"][0], 5)

    def test_a_saturated_find_in_a_grey_room_stops_the_build(self):
        grey = np.zeros((300, 400, 4), np.float32)
        grey[...] = (120, 118, 115, 255)
        for name, colour, broken in [("red", (190, 40, 40), True), ("grey", (125, 122, 120), False),
                                     ("a dim brown of the room's own light", (128, 112, 98), False)]:
            with self.subTest(name):
                measured = survey.Survey({}, ".")
                measured.pictures.loaded["rooms/test"], measured.pictures.loaded["things/find"] = grey, disc(colour)
                measured.measure("TEST", [survey.Layer("room", "rooms/test", 0, 0),
                                          survey.Layer("find", "things/find", 150, 100)],
                                 ElementTree.fromstring("<root><Object name='find'><Clicker/></Object></root>"))
                found = survey.broken_rules(measured)["colour"]
                self.assertEqual([item.split(" ")[0] for item in found], ["TEST:find"] if broken else [], found)


class TurnedFromPixels(unittest.TestCase):
    """How a find is turned is read from its pixels against its glyph upright, whatever its picture's name says."""

    @staticmethod
    def turn(picture, shows=None):
        picture = np.asarray(picture, np.float32)
        return likeness.turn_of(picture, np.ones(picture.shape[:2], bool) if shows is None else shows,
                                things_module.emoji("teddy_bear"))[:2]

    def test_the_turn_and_the_flip_that_the_pixels_show(self):
        for name, degrees, flipped, seen in [("upright", 0, False, (0, False)), ("leaning left", 30, False, (30, False)),
                                             ("leaning right", 340, False, (-20, False)),
                                             ("flipped", 0, True, (0, True)), ("head down", 180, False, (180, False))]:
            with self.subTest(name):
                turn = self.turn(thing("teddy_bear", 48, degrees, flipped, light=0.5))
                self.assertLessEqual(abs((turn[0] - seen[0] + 180) % 360 - 180), 3, turn)
                self.assertEqual(turn[1], seen[1])

    def test_only_what_shows_is_read(self):
        """A teddy turned by 30 degrees, whose lower half a box hides, and whose hidden half is painted upright."""
        turned = np.asarray(thing("teddy_bear", 48, 30), np.float32)
        shows = np.zeros(turned.shape[:2], bool)
        shows[:turned.shape[0] // 2] = True
        self.assertLessEqual(abs(self.turn(turned, shows)[0] - 30), 3)

    def test_a_turn_that_a_player_cannot_see_is_upright(self):
        """A round ball turned any way looks upright, and so does a vase flipped."""
        for glyph, degrees, flipped in [("large_red_circle", 40, False), ("amphora", 0, True)]:
            with self.subTest(glyph):
                picture = np.asarray(thing(glyph, 48, degrees, flipped), np.float32)
                turn = likeness.turn_of(picture, np.ones(picture.shape[:2], bool), things_module.emoji(glyph))
                self.assertEqual(turn[:2], (0, False))


class TurnedFinds(unittest.TestCase):
    def test_a_level_whose_finds_stand_upright_breaks_the_rule(self):
        """Three finds on the wall, of which one, two or none is drawn turned; a picture named turned and drawn upright
        counts as upright."""
        glyphs_ = ("teddy_bear", "old_key", "crown")
        for name, turns, broken in [("one in three turned", [(0, False), (25, False), (0, False)], False),
                                    ("the key flipped", [(0, False), (0, True), (0, False)], False),
                                    ("none turned enough", [(5, False), (0, False), (354, False)], True)]:
            with self.subTest(name):
                layers = [(glyph, f"things/{glyph}-44-r{degrees}", thing(glyph, 44, degrees, flipped), 40 + 110 * number,
                           100) for number, (glyph, (degrees, flipped)) in enumerate(zip(glyphs_, turns))]
                found = EachRuleStopsTheBuild.broken("turned", layers, list(glyphs_))
                self.assertEqual([item.split(" ")[0] for item in found], ["TEST"] if broken else [], found)
        named = [("teddy_bear", "things/teddy_bear-44-r30", thing("teddy_bear", 44), 40, 100)]
        self.assertTrue(EachRuleStopsTheBuild.broken("turned", named, ["teddy_bear"]))


def bar(length, width, colour):
    picture = np.zeros((width, length, 4), np.float32)
    picture[...] = (*colour, 255)
    return picture


class LikeThingsBeside(unittest.TestCase):
    """A find on the wall, with or without another thing beside it that a player could take for it."""

    BROWN = (150, 110, 80)

    def broken(self, *others, find=None, finds=("find",)):
        layers = [("find", "things/find-40", disc(self.BROWN) if find is None else find, 150, 100)] + list(others)
        found = EachRuleStopsTheBuild.broken("like", layers, list(finds))
        return [item.split(" ")[0] for item in found]

    def test_a_find_beside_a_thing_of_like_colour_and_outline_keeps_the_rule(self):
        near = 150 + 56 + 10
        large = np.asarray(Image.fromarray(disc(self.BROWN).astype(np.uint8), "RGBA").resize((125, 125)), np.float32)
        for name, other, broken in [
            ("a disc of its brown beside it", [("gourd", "things/gourd-40", disc(self.BROWN), near, 100)], []),
            ("of a brown a little darker", [("gourd", "things/gourd-40", disc((136, 100, 72)), near, 100)], []),
            ("alone", [], ["TEST"]),
            ("far off", [("gourd", "things/gourd-40", disc(self.BROWN), 20, 240)], ["TEST"]),
            ("green", [("gourd", "things/gourd-40", disc((80, 140, 70)), near, 100)], ["TEST"]),
            ("a bar of its brown", [("pencil", "things/pencil-40", bar(60, 12, self.BROWN), near, 120)], ["TEST"]),
            ("a disc of its brown, five times as large", [("gourd", "things/gourd-90", large, near, 60)], ["TEST"]),
        ]:
            with self.subTest(name):
                self.assertEqual(self.broken(*other), broken)

    def test_a_like_thing_must_be_another_thing_and_take_no_click_for_the_find(self):
        near = 150 + 56 + 10
        for name, other, finds, broken in [
            ("a copy of the find", ("find2", "things/find-40", disc(self.BROWN), near, 100), ("find",), ["TEST"]),
            ("another find", ("gourd", "things/gourd-40", disc(self.BROWN), near, 100), ("find", "gourd"), []),
        ]:
            with self.subTest(name):
                self.assertEqual(self.broken(other, finds=finds), broken)


if __name__ == "__main__":
    unittest.main()
