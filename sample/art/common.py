"""Pictures that many screens share: the default button and the sprites of the particle systems."""

from art.interface import button_states, glow, plaque, sparkle
from art.paint import save


def make(out):
    for state, picture in button_states(plaque(190, 46)).items():
        save(picture, out / "interface" / f"btn_{state}")
    save(glow(32, "#ffffff"), out / "ps" / "glow")
    save(sparkle(32, "#ffffff"), out / "ps" / "sparkle")
