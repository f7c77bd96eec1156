"""Samples in memory: mixing, measuring, and the way to and from SoX."""

import math
import subprocess
from array import array
from itertools import accumulate
from operator import add, sub
from pathlib import Path

from recipes import SoundError

RATE = 44100
_LOUDNESS_WINDOW = RATE // 10


def run(*command, stdin: bytes = b"") -> bytes:
    """Runs a program and returns its output."""
    try:
        result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, check=False)
    except FileNotFoundError as error:
        raise SoundError(f"{command[0]} is not installed; see tools/sound/README.md") from error
    if result.returncode != 0:
        raise SoundError(f"{command[0]} failed: {result.stderr.decode().strip()}")
    return result.stdout


def to_decibels(amplitude: float) -> float:
    return 20 * math.log10(max(amplitude, 1e-9))


def from_decibels(decibels: float) -> float:
    return 10 ** (decibels / 20)


def _raw_format(channels: int) -> list:
    return ["-t", "f32", "-r", RATE, "-c", channels]


class Clip:
    """Interleaved samples at `RATE`, with full scale at 1."""

    def __init__(self, channels: int, samples=b""):
        self.channels = channels
        self.samples = array("f", samples)

    @classmethod
    def read(cls, path: Path, channels: int) -> "Clip":
        return cls(channels, run("sox", path, *_raw_format(channels), "-"))

    @classmethod
    def generate(cls, channels: int, effects: list) -> "Clip":
        # -R seeds the noise, so that a recipe always gives the same samples.
        raw = _raw_format(channels)
        return cls(channels, run("sox", "-R", "-r", RATE, "-c", channels, "-n", *raw, "-", *effects))

    def processed(self, *effects) -> "Clip":
        """Returns the clip after a chain of SoX effects."""
        raw = _raw_format(self.channels)
        return Clip(self.channels, run("sox", "-R", *raw, "-", *raw, "-", *effects, stdin=self.samples.tobytes()))

    def write_ogg(self, path: Path, quality: int) -> None:
        path.parent.mkdir(parents=True, exist_ok=True)
        run("sox", "-R", *_raw_format(self.channels), "-", "-C", quality, "--comment", "", path,
            stdin=self.samples.tobytes())

    @property
    def frames(self) -> int:
        return len(self.samples) // self.channels

    def scaled(self, factor: float, pan: float = 0.0) -> "Clip":
        """`pan` runs from -1 (left) to 1 (right), keeps the power, and means nothing to a mono clip."""
        sides = [math.sqrt(1 - pan), math.sqrt(1 + pan)] if self.channels == 2 else [1.0]
        result = Clip(self.channels, self.samples)
        for channel, side in enumerate(sides):
            lane = slice(channel, None, self.channels)
            result.samples[lane] = array("f", map((factor * side).__mul__, self.samples[lane]))
        return result

    def mix_in(self, other: "Clip", seconds: float) -> None:
        start = round(seconds * RATE) * self.channels
        end = start + len(other.samples)
        self.samples.extend([0.0] * (end - len(self.samples)))
        self.samples[start:end] = array("f", map(add, self.samples[start:end], other.samples))

    def folded(self, seconds: float) -> "Clip":
        """Returns a loop of that length, in which whatever rings past the end sounds over the start."""
        size = round(seconds * RATE) * self.channels
        loop = Clip(self.channels, [0.0] * size)
        for start in range(0, len(self.samples), size):
            loop.mix_in(Clip(self.channels, self.samples[start:start + size]), 0)
        return loop

    def peak(self) -> float:
        return max(map(abs, self.samples), default=0.0)

    def loudness(self) -> float:
        """The RMS of the loudest tenth of a second, without the bass that small speakers lose."""
        window = _LOUDNESS_WINDOW * self.channels
        audible = self.processed("highpass", "-1", 100, "pad", 0, 0.1).samples
        energy = array("d", accumulate((sample * sample for sample in audible), initial=0.0))
        return math.sqrt(max(map(sub, energy[window:], energy)) / window)

    def leading_silence(self) -> float:
        """Seconds until the clip first comes within 40 dB of its peak."""
        threshold = self.peak() / 100
        return next(i for i, sample in enumerate(self.samples) if abs(sample) >= threshold) // self.channels / RATE

    def seam(self) -> float:
        """The kink where the end meets the start, over the largest in the 20 ms around it. A click is well above 1."""
        reach = RATE // 100
        worst = 0.0
        for channel in range(self.channels):
            lane = self.samples[channel::self.channels]
            joined = lane[-reach:] + lane[:reach]
            kinks = [abs(a - 2 * b + c) for a, b, c in zip(joined, joined[1:], joined[2:])]
            # A kink under -60 dBFS is inaudible even in silence.
            around = max(*kinks[:reach - 2], *kinks[reach:], 0.001)
            worst = max(worst, max(kinks[reach - 2:reach]) / around)
        return worst
