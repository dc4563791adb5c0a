"""The bottom panel: its pages and tabs, the sphere, the flask and the hint buttons."""

import math

from art.interface import arrow, button_states, glow, medallion, parchment, plaque, recess
from art.paint import Canvas, blurred, embossed, lettering, linear, padded, radial, save, shadowed, wood
from art.palette import (BRASS, CLEAR, CREAM, GOLD, INK, MANA, MOSS, NIGHT, OAK, PLUM, RUST, TEAL, WALNUT, WINE, darker,
                         fade, lighter)
from art.things import thing

TOP = 652
PAGE = (552, 100)
SPHERE = 116
HINTS = {"object": ("eye", WINE), "area": ("electric_light_bulb", TEAL), "wand": ("magic_wand", PLUM),
         "picture": ("crystal_ball", MOSS), "contours": ("ghost", RUST)}
FLASK = "M21 8 L35 8 L35 46 C60 60 58 108 28 110 C-2 108 -4 60 21 46 Z"


def background():
    canvas = Canvas(1024, 768)
    canvas.rect(0, TOP - 14, 1024, 14, linear(0, TOP - 14, 0, TOP, CLEAR, "#00000070"))
    canvas.rect(0, TOP, 1024, 768 - TOP, wood(WALNUT))
    canvas.rect(0, TOP, 1024, 768 - TOP, linear(0, TOP, 0, 768, CLEAR, "#00000070"))
    canvas.rect(0, TOP, 1024, 5, linear(0, TOP, 0, TOP + 5, GOLD, darker(BRASS)))
    canvas.centre(medallion(SPHERE + 16, colour=NIGHT), 154, 700)
    return canvas


def page(size=PAGE):
    canvas = Canvas(*size, parchment(*size))
    canvas.rect(1, 1, size[0] - 2, size[1] - 2, None, BRASS, 2, 8)
    return canvas


def rulings(columns, rows):
    canvas = Canvas(*PAGE)
    for column in range(1, columns):
        x = 12 + (PAGE[0] - 24) * column / columns
        canvas.line(x, 14, x, 86, fade(OAK, 0.35))
    if rows > 1:
        canvas.line(20, 50, PAGE[0] - 20, 50, fade(OAK, 0.35))
    return canvas


def tab(colour):
    canvas = Canvas(124, 28)
    canvas.rect(2, 2, 120, 40, linear(0, 0, 0, 28, lighter(colour, 0.15), darker(colour, 0.2)), BRASS, 2, 9)
    return canvas


def highlight(width, height):
    canvas = Canvas(width, height)
    canvas.rect(1, 1, width - 2, height - 2, fade(MANA, 0.4), MANA, 2, 6)
    return canvas


def swirl(arms, colour):
    canvas = Canvas(SPHERE, SPHERE)
    for arm in range(arms):
        with canvas.placed(SPHERE / 2, SPHERE / 2, degrees=360 * arm / arms):
            canvas.path("M3 0 C20 -22 46 -10 47 14 C38 -4 20 -10 3 0 Z", colour)
    return blurred(canvas.picture(), 2.5)


def orb():
    canvas = Canvas(SPHERE, SPHERE)
    middle = SPHERE / 2
    canvas.circle(middle, middle, middle - 3, radial(middle, middle, middle, "#7d6cc9", (0.6, "#3d2f78"), NIGHT))
    return canvas


def gloss():
    canvas = Canvas(SPHERE, SPHERE)
    with canvas.placed(42, 26, degrees=-28):
        canvas.ellipse(0, 0, 24, 11, linear(0, -11, 0, 11, "#ffffff90", "#ffffff00"))
    return canvas


def liquid():
    canvas = Canvas(56, 114)
    canvas.path(FLASK, radial(24, 80, 46, lighter(MANA), MANA, darker(MANA, 0.5)))
    return canvas


def glass():
    canvas = Canvas(56, 114)
    canvas.path(FLASK, "#ffffff18", "#dcecffc0", 2)
    canvas.path("M13 66 C8 76 8 88 13 96", None, "#ffffffa0", 3)
    return canvas


def stopper():
    canvas = Canvas(56, 114)
    canvas.rect(18, 0, 20, 12, linear(18, 0, 38, 0, BRASS, GOLD, darker(BRASS)), INK, 1, 3)
    return canvas


def disc(size, colour):
    canvas = Canvas(size, size)
    canvas.circle(size / 2, size / 2, size / 2 - 1, colour)
    return canvas


def penalty():
    return shadowed(embossed(padded(lettering("Steady!", 30, "#ff8d7a", "Bold"), 8), 1))


def save_button(face, path, faint_when_disabled=False):
    for state, picture in button_states(face).items():
        if faint_when_disabled and state == "disabled":
            picture = picture.copy()
            picture.putalpha(picture.getchannel("A").point(lambda alpha: alpha * 3 // 10))
        save(picture, path.with_name(f"{path.name}_{state}"))


def write_spline(path, points):
    path.parent.mkdir(parents=True, exist_ok=True)
    rows = "".join(f'    <Point x="{round(x)}" y="{round(y)}"/>\n' for x, y in points)
    path.write_text(f"<NaturalCubicSpline>\n{rows}</NaturalCubicSpline>\n")


def make_paths(out):
    """A find rises a little from where it lay, leaning toward the middle, and then dives to its place on the
    panel. Each ninth of the screen has its own way up and none meets another's in the scene, so that the
    sparks that follow a find lead back to where it lay and never to one spot of the room. The spark that a
    finished task sends to the flask runs along the panel, below the scene."""
    for area in range(9):
        x, y = 170 + 341 * (area % 3), 128 + 256 * (area // 3)
        write_spline(out / f"area{area + 1}.xml", [(x + (512 - x) / 4, max(y - 120, 60))])
    write_spline(out / "to_flask.xml", [(760, 700), (900, 690), (992, 720)])
    write_spline(out / "from_flask.xml", [(992, 660), (960, 560), (860, 500)])
    write_spline(out / "from_button.xml", [(922, 700), (930, 590), (850, 510)])
    write_spline(out / "to_sphere.xml", [(992, 660), (820, 540), (420, 520), (170, 600), (154, 700)])
    # The first point is the middle of the loop: it is laid on the target, and then left out.
    turn = [math.tau * step / 8 for step in range(9)]
    write_spline(out / "circle.xml", [(0, 0)] + [(50 * math.sin(angle), -50 * math.cos(angle)) for angle in turn])


def make(out):
    save(penalty(), out / "interface/penalty")
    out = out / "interface/qvispy"
    # The short page holds three cells of a strip that stands on a scene of its own, clear of the panel.
    pictures = {"background": background(), "page": page(), "short_page": page((242, PAGE[1])),
                "tab_normal": tab(WALNUT), "tab_hover": tab(OAK),
                "tab_down": tab(WINE), "cell": recess(70, 76, fade(OAK, 0.45)), "orb": orb(), "gloss": gloss(),
                "swirl": swirl(3, "#8f7cff90"), "eddy": swirl(5, "#6fb8ff80"), "glow": glow(SPHERE, GOLD),
                "liquid": liquid(), "glass": glass(), "stopper": stopper(), "banner": plaque(460, 50, NIGHT),
                "skip_empty": plaque(130, 36, darker(WALNUT)), "skip_bar": plaque(130, 36, OAK),
                "hint_cover": disc(76, fade(NIGHT, 0.75)), "hint_mask": disc(76, CREAM)}
    for name, columns, rows in (("names8", 4, 2), ("names4", 2, 2), ("names2", 2, 1), ("contours", 6, 1)):
        size = ((PAGE[0] - 24) // columns, 80 // rows)
        pictures |= {f"{name}_cells": rulings(columns, rows), f"{name}_hover": highlight(*size), f"{name}_blank": Canvas(*size)}
    for name, picture in pictures.items():
        save(picture, out / name)

    for name, (icon, colour) in HINTS.items():
        save_button(medallion(48, thing(icon, 26), colour), out / f"hint_{name}")
    save_button(medallion(92, thing("electric_light_bulb", 50), TEAL), out / "hint")
    save_button(padded(thing("closed_book", 40), 3), out / "book")
    # A strip's arrows are grey metal already: with nothing more to show they all but vanish.
    save_button(arrow(30, 180), out / "left", faint_when_disabled=True)
    save_button(arrow(30), out / "right", faint_when_disabled=True)
    save_button(arrow(30, 270), out / "up")
    save_button(arrow(30, 90), out / "down")
    save(Canvas(30, 30), out / "no_arrow")
    make_paths(out / "paths")
