#!/usr/bin/env python3
"""Fails when a file of src/ includes a layer that is built on top of its own."""

import re
import sys
from pathlib import Path

SRC = Path(__file__).resolve().parent.parent / "src"


def violations(layers):
    for file in sorted(SRC.glob("*/**/*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        own = file.relative_to(SRC).parts[0]
        allowed = layers[: layers.index(own) + 1]
        for included in re.findall(r'^#include "([^"]+)"', file.read_text(), re.MULTILINE):
            if included.split("/")[0] not in allowed:
                yield f"src/{file.relative_to(SRC)} may not include {included}"


if __name__ == "__main__":
    order = re.findall(r"^lark_layer\((\w+)", (SRC / "CMakeLists.txt").read_text(), re.MULTILINE)
    sys.exit("\n".join(violations(order)) or None)
