#!/usr/bin/env python3
"""Writes the train's sprites, one frame to each heading, and prints where the smoke starts."""

import argparse
from pathlib import Path

import model
from render import View, draw

HEADINGS = 40
PIXELS_PER_UNIT = 200
DEFAULT_FOLDER = Path(__file__).resolve().parents[2] / "assets/art/board/train"


def sprites():
    """Yields the name and the SVG text of every sprite."""
    layered = {"engine": model.engine(), "carriage": model.carriage()}
    connector = model.connector()
    for frame in range(HEADINGS):
        heading = 360 * frame / HEADINGS
        for name, solids in layered.items():
            body, trim = draw(solids, heading)
            yield f"{name}_body_{frame:02}", body
            yield f"{name}_trim_{frame:02}", trim
        _, trim = draw(connector, heading)
        yield f"connector_{frame:02}", trim


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", nargs="?", type=Path, default=DEFAULT_FOLDER, help="where to write")
    folder = parser.parse_args().folder
    folder.mkdir(parents=True, exist_ok=True)
    for name, text in sprites():
        (folder / f"{name}.svg").write_text(text, encoding="utf-8")
    for name, heading in (("right", 0), ("up", 90), ("left", 180), ("down", 270)):
        x, y = (round(value) / PIXELS_PER_UNIT for value in View(heading).offset(model.CHIMNEY_TOP))
        print(f"smoke heading {name}: ({x}, {y})")


if __name__ == "__main__":
    main()
