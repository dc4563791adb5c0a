"""The one warm palette. A colour is "#rrggbb" or "#rrggbbaa"."""

INK = "#2a160c"
NIGHT = "#141a33"
WALNUT = "#4a2a17"
OAK = "#7d5029"
PINE = "#a9783f"
BRASS = "#c39a45"
GOLD = "#f1cf7a"
PARCHMENT = "#ecd9ae"
CREAM = "#fff3d6"
FLAME = "#ffb04a"
WINE = "#6e1e26"
RUST = "#a4482a"
MOSS = "#3f5535"
TEAL = "#27504f"
PLUM = "#472a4d"
STONE = "#776b5c"
MANA = "#6fb8ff"
CLEAR = "#00000000"


def rgba(colour):
    """The four channels, 0 to 255."""
    return tuple(bytes.fromhex((colour + "ff")[1:9]))


def mix(first, second, amount):
    return "#" + bytes(round(a + (b - a) * amount) for a, b in zip(rgba(first), rgba(second))).hex()


def lighter(colour, amount=0.25):
    return mix(colour, CREAM, amount)


def darker(colour, amount=0.35):
    return mix(colour, "#0c0503", amount)


def fade(colour, opacity):
    return f"{colour[:7]}{round(opacity * 255):02x}"
