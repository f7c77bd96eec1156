"""Turns a recipe into samples."""

import os
import re
import tempfile
from pathlib import Path

from clip import RATE, Clip, from_decibels, run
from recipes import Layer, Recipe, SoundError

SOUND_FONT = Path(os.environ.get("TAVRIN_SOUND_FONT", "/usr/share/sounds/sf2/FluidR3_GM.sf2"))

# General MIDI programs. Struck and plucked notes ring on; blown and bowed ones last as long as they are written.
_RINGING = {"celesta": 8, "glockenspiel": 9, "musicbox": 10, "vibraphone": 11, "marimba": 12, "bells": 14,
            "pizzicato": 45, "harp": 46, "timpani": 47, "kalimba": 108, "woodblock": 115}
_HELD = {"strings": 49, "bassoon": 70, "clarinet": 71, "flute": 73, "panflute": 75, "ocarina": 79}

# Cutoffs in Hz for the instruments, and the voices named after them, whose overtones in the sound font are shrill.
_MELLOWED = {"glockenspiel": 2600, "woodblock": 2600, "bells": 2000}

_LAYER_LOUDNESS = -32  # dBFS; leaves room for any number of layers, since SoX clips at full scale
_PEAK_LIMIT = -7  # dBFS; the encoder overshoots a little, and sounds play together
_TAIL_SECONDS = 4


def _perform(abc: str, channels: int) -> Clip:
    """Plays an ABC tune, dry, through the sound font."""
    if not SOUND_FONT.is_file():
        raise SoundError(f"no sound font at {SOUND_FONT}; see tools/sound/README.md")
    with tempfile.TemporaryDirectory() as folder:
        tune, midi, wave = (Path(folder, name) for name in ("tune.abc", "tune.mid", "tune.wav"))
        tune.write_text(abc)
        # abc2midi succeeds even when a bar has the wrong length.
        if faults := re.findall(r"(?:Error|Warning).*", run("abc2midi", tune, "-o", midi).decode()):
            raise SoundError("; ".join(faults))
        run("fluidsynth", "-niq", "-R0", "-C0", "-g0.4", "-r", RATE, "-O", "float", "-o",
            "synth.dynamic-sample-loading=1", "-F", wave, SOUND_FONT, midi)
        return Clip.read(wave, channels)


def _play_phrase(layer: Layer, channels: int) -> Clip:
    program = (_RINGING | _HELD).get(layer.source)
    if program is None:
        raise SoundError(f"unknown instrument '{layer.source}'")
    pedal = 127 if layer.source in _RINGING else 0
    clip = _perform(f"X:1\nM:none\nL:1/4\nQ:1/4={round(60 / layer.step)}\nK:C\n"
                    f"%%MIDI program {program}\n%%MIDI control 64 {pedal}\n%%MIDI beat 85 85 85 1\n"
                    f"{layer.body} z{round(_TAIL_SECONDS / layer.step)}\n%%MIDI control 64 0\n", channels)
    # The synthesizer starts late by a few milliseconds, which a tap would feel.
    return clip.processed("trim", max(0.0, clip.leading_silence() - 0.001), "fade", "t", 0.001)


def _play_voice(layer: Layer, recipe: Recipe) -> Clip:
    header, *voices = re.split(r"^V:(\w+)\n", (recipe.folder / layer.body).read_text(), flags=re.MULTILINE)
    music = dict(zip(voices[::2], voices[1::2])).get(layer.voice)
    if music is None:
        raise SoundError(f"{layer.body} has no voice '{layer.voice}'")
    return _perform(f"{header}{music}Z2 |\n", recipe.channels)


def _synthesize(layer: Layer, channels: int) -> Clip:
    if layer.fall:
        # Quarter sines keep the power steady where a loop's end overlaps its start.
        envelope = ["fade", "q", layer.rise, layer.duration, layer.fall]
    else:
        envelope = ["fade", "h", layer.rise, layer.duration, layer.duration - layer.rise - 0.001]
    return Clip.generate(channels, ["synth", layer.duration, *layer.body.split(), "gain", -6, *envelope])


def _render_layer(layer: Layer, recipe: Recipe) -> Clip:
    if layer.source == "synth":
        clip = _synthesize(layer, recipe.channels)
    elif layer.source == "score":
        clip = _play_voice(layer, recipe)
    else:
        clip = _play_phrase(layer, recipe.channels)
    if cutoff := _MELLOWED.get(layer.voice.lower() or layer.source):
        clip = clip.processed("lowpass", cutoff, "lowpass", cutoff)
    if clip.peak() < 1e-4:
        raise SoundError(f"the layer '{layer.source} : {layer.body}' is silent")
    return clip.scaled(from_decibels(_LAYER_LOUDNESS + layer.gain) / clip.loudness(), layer.pan)


def render(recipe: Recipe) -> Clip:
    """Mixes the layers, adds the room, cuts or folds the result to length and sets its level."""
    mix = Clip(recipe.channels)
    for layer in recipe.layers:
        clip = _render_layer(layer, recipe)
        for seconds in layer.at:
            mix.mix_in(clip, seconds)

    mix = mix.processed("pad", 0, _TAIL_SECONDS, "highpass", 40, "treble", -4, 6000)
    if recipe.room:
        damping, scale, width, delay_ms, wet_db = 60, 80, 100 if recipe.stereo else 0, 10, -4
        mix = mix.processed("reverb", recipe.room, damping, scale, width, delay_ms, wet_db)
    if recipe.loop:
        mix = mix.folded(recipe.loop)
    else:
        mix = mix.processed("fade", "h", 0, recipe.length, recipe.length * 0.3)
    return mix.scaled(min(from_decibels(recipe.level) / mix.loudness(), from_decibels(_PEAK_LIMIT) / mix.peak()))
