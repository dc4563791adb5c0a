"""Pictures that many screens share: the buttons and the sprites of the particle systems."""

from art.interface import button_states, glow, plaque, sparkle
from art.paint import save


def make(out):
    for name, face in (("btn", plaque(76, 30)), ("medium", plaque(130, 36)), ("wide", plaque(190, 46))):
        for state, picture in button_states(face).items():
            save(picture, out / "interface" / f"{name}_{state}")
    save(glow(32, "#ffffff"), out / "ps" / "glow")
    save(sparkle(32, "#ffffff"), out / "ps" / "sparkle")
