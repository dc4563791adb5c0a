"""The bitmap fonts. All are white, to be tinted: those with a shadow suit dark grounds, the others parchment."""

from art.fonts import write_font

FONTS = {
    # name: size, weight, shadow
    "Windsor8": (12, "SemiBold", True),
    "Windsor15": (19, "SemiBold", True),
    "Windsor16": (22, "SemiBold", True),
    "timerFont": (18, "Bold", True),
    "welcome_Roman20Bold": (27, "Bold", True),
    "title": (44, "Bold", True),
    "ink_small": (16, "SemiBold", False),
    "ink": (20, "SemiBold", False),
    "ink_title": (32, "Bold", False),
}


def make(out):
    for name, look in FONTS.items():
        write_font(out / "fonts" / f"{name}.txt", *look)
