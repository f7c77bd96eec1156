#!/usr/bin/env python3
"""Renders the recipes in assets/audio/source into the game's Ogg files, measures them and updates the catalogue."""

import argparse
import sys
from concurrent.futures import ProcessPoolExecutor
from fnmatch import fnmatch
from functools import partial
from itertools import groupby
from pathlib import Path

import studio
from clip import RATE, Clip, to_decibels
from recipes import Recipe, SoundError, read_recipes

AUDIO = Path(__file__).resolve().parents[2] / "assets" / "audio"
CATALOGUE_MARK = "<!-- The tables below are written by tools/sound/render.py. -->\n"

OGG_QUALITY = 4
MAX_PEAK = -3  # dBFS
MAX_LEADING_SILENCE = 0.03  # seconds; a sound that is meant to swell gets a tenth of its length
MAX_SEAM = 1.5


def measure(recipe: Recipe, path: Path) -> tuple[str, list[str]]:
    """Decodes the file as the game will, and returns a line of figures and the faults found."""
    clip = Clip.read(path, recipe.channels)
    peak = to_decibels(clip.peak())
    line = (f"{recipe.id:26} {clip.frames / RATE:6.2f} s  peak {peak:5.1f}  "
            f"loudness {to_decibels(clip.loudness()):5.1f}  ")
    faults = []
    if peak > MAX_PEAK:
        faults.append("too loud")
    if abs(clip.frames - recipe.seconds * RATE) > 1:
        faults.append("not the length of its recipe")
    if recipe.loop:
        seam = clip.seam()
        line += f"seam {seam:.2f}"
        if seam > MAX_SEAM:
            faults.append("clicks at the seam")
    else:
        silence = clip.leading_silence()
        line += f"starts at {silence * 1000:.0f} ms"
        if silence > max(MAX_LEADING_SILENCE, recipe.length / 10):
            faults.append("starts late")
    return line, faults


def process(recipe: Recipe, measure_only: bool) -> tuple[str, list[str]]:
    path = AUDIO / f"{recipe.id}.ogg"
    try:
        if not measure_only:
            studio.render(recipe).write_ogg(path, OGG_QUALITY)
        return measure(recipe, path)
    except (SoundError, OSError) as error:
        return recipe.id, [str(error)]


def write_catalogue(recipes: list[Recipe]) -> None:
    path = AUDIO / "README.md"
    text = path.read_text().partition(CATALOGUE_MARK)[0] + CATALOGUE_MARK
    for group, members in groupby(recipes, key=lambda recipe: recipe.id.split("/")[0]):
        text += f"\n## {group}\n\n| id | for | seconds | loops |\n| --- | --- | --- | --- |\n"
        for recipe in members:
            text += f"| `{recipe.id}` | {recipe.purpose} | {recipe.seconds:.2f} | {'yes' if recipe.loop else ''} |\n"
    path.write_text(text)


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("patterns", nargs="*", default=["*"], help="ids to work on, such as ui/click or 'train/*'")
    parser.add_argument("--measure", action="store_true", help="only measure the files that are there")
    arguments = parser.parse_args()

    try:
        recipes = [recipe for path in sorted(AUDIO.glob("source/*.sounds")) for recipe in read_recipes(path)]
    except SoundError as error:
        sys.exit(str(error))
    chosen = [recipe for recipe in recipes if any(fnmatch(recipe.id, pattern) for pattern in arguments.patterns)]
    if not chosen:
        sys.exit("no sound has such an id")

    failed = False
    with ProcessPoolExecutor() as pool:
        for line, faults in pool.map(partial(process, measure_only=arguments.measure), chosen):
            print(line, *(f"FAULT: {fault}" for fault in faults), sep="  ")
            failed = failed or bool(faults)
    if not arguments.measure:
        write_catalogue(recipes)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
