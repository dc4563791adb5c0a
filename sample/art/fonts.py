"""The bitmap fonts. All are white, to be tinted: those with a shadow suit dark grounds, the others parchment."""

from art.fonts import write_font

FONTS = {
    # name: size, weight, shadow, and optionally more room between lines
    "Windsor8": (12, "SemiBold", True),
    "Windsor15": (19, "SemiBold", True),
    "Windsor16": (22, "SemiBold", True),
    "timerFont": (18, "Bold", True),
    "welcome_Roman20Bold": (27, "Bold", True),
    "title": (44, "Bold", True),
    "ink_small": (16, "SemiBold", False),
    "ink": (20, "SemiBold", False),
    "ink_title": (32, "Bold", False),
    # A note's lines stand well apart, so that whatever marks one of its words stays clear of the others.
    "ink_note": (40, "Bold", False, 28),
}


def make(out):
    for name, look in FONTS.items():
        write_font(out / "fonts" / f"{name}.txt", *look)
