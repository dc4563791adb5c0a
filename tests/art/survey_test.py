#!/usr/bin/env python3
"""The scene survey tells a find that melts into the room from one that a player sees at a glance."""

import sys
import unittest
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
from art import survey  # noqa: E402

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


if __name__ == "__main__":
    unittest.main()
