"""Reads the `.sounds` files, whose format README.md describes."""

import re
from dataclasses import dataclass, field
from pathlib import Path


class SoundError(Exception):
    """A fault in a recipe, a score or a rendered sound, worded for its author."""


@dataclass
class Layer:
    """One ingredient of a sound. Times are in seconds."""

    source: str  # "synth", "score" or an instrument
    body: str
    at: tuple[float, ...] = (0.0,)
    gain: float = 0.0
    pan: float = 0.0
    step: float = 0.25
    duration: float = 0.1
    rise: float = 0.004
    fall: float = 0.0
    voice: str = ""


@dataclass
class Recipe:
    """One sound of the game. Exactly one of `length` and `loop` is set."""

    id: str
    purpose: str
    folder: Path
    length: float = 0.0
    loop: float = 0.0
    level: float = -24.0
    room: float = 0.0
    stereo: bool = False
    layers: list[Layer] = field(default_factory=list)

    @property
    def seconds(self) -> float:
        return self.loop or self.length

    @property
    def channels(self) -> int:
        return 2 if self.stereo else 1


def _parse_times(text: str) -> tuple[float, ...]:
    if series := re.fullmatch(r"(.+)\.\.(.+)/(.+)", text):
        first, last, step = map(float, series.groups())
        return tuple(first + step * i for i in range(int((last - first) / step + 1e-6) + 1))
    return tuple(map(float, text.split(",")))


_SOUND_OPTIONS = {"length": float, "loop": float, "level": float, "room": float, "stereo": lambda text: text == "1"}
_LAYER_OPTIONS = {"at": _parse_times, "gain": float, "pan": float, "step": float, "for": float, "rise": float,
                  "fall": float, "voice": str}


def _set_options(target: Recipe | Layer, words: list[str], parsers: dict) -> None:
    for word in words:
        name, _, value = word.partition("=")
        if name not in parsers:
            raise ValueError(f"unknown option '{name}'")
        setattr(target, "duration" if name == "for" else name, parsers[name](value))


def read_recipes(path: Path) -> list[Recipe]:
    """Returns the sounds of one file, whose name is their group."""
    recipes: list[Recipe] = []
    for number, line in enumerate(path.read_text().splitlines(), start=1):
        if not line.strip() or line.startswith("#"):
            continue
        try:
            if heading := re.fullmatch(r"\[(\w+)\] (.+)", line):
                recipes.append(Recipe(f"{path.stem}/{heading[1]}", heading[2], path.parent))
            elif not recipes:
                raise ValueError("expected '[name] purpose'")
            elif " : " in line:
                head, body = line.split(" : ", 1)
                source, *options = head.split()
                recipes[-1].layers.append(Layer(source, body))
                _set_options(recipes[-1].layers[-1], options, _LAYER_OPTIONS)
            else:
                _set_options(recipes[-1], line.split(), _SOUND_OPTIONS)
        except ValueError as error:
            raise SoundError(f"{path.name}:{number}: {error}") from error
    for recipe in recipes:
        if bool(recipe.length) == bool(recipe.loop) or not recipe.layers:
            raise SoundError(f"{recipe.id}: needs a layer, and either a length or a loop")
    return recipes
