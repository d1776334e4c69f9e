"""Renders sound recipes, evens out their loudness, encodes them and measures what was written."""

import re
import subprocess
import sys
import zlib
from collections import namedtuple
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import numpy as np
from scipy import ndimage

import music
import synth
import voice
from synth import RATE, frames

SOUNDS = Path(__file__).resolve().parents[2] / "content/sounds"

# Weighted decibels below full scale, over the loudest fifth of a second. Loops lie under everything else.
EFFECT_LOUDNESS = -19
LOOP_LOUDNESS = -24
MUSIC_LOUDNESS = -21
PEAK = 10 ** (-3 / 20)

Recipe = namedtuple("Recipe", "name expression variant")


def read_recipes():
    """Lines of `name = expression`; `name_{a,b}` makes one sound for each word, which `variant` holds."""
    recipes = {}
    for file in sorted(SOUNDS.glob("*/recipes.txt")):
        for line in re.sub(r"\n[ \t]+", " ", file.read_text()).splitlines():
            if not line.strip() or line.startswith("#"):
                continue
            match = re.fullmatch(r"(\w*)(?:\{([\w,]+)\})?(\w*)\s*=(.+)", line)
            if not match:
                sys.exit(f"{file}: expected `name = expression`: {line}")
            for word in (match[2] or "").split(","):
                name = f"{file.parent.name}/{match[1]}{word}{match[3]}"
                recipes[name] = Recipe(name, match[4].strip(), int(word) if word.isdigit() else word)
    return recipes


RECIPES = read_recipes()


def render(name):
    """Randomness is seeded by the name, so a recipe always gives the same sound."""
    recipe = RECIPES[name]
    synth.seed(zlib.crc32(name.encode()))
    vocabulary = {**vars(synth), **vars(voice), **vars(music), "sound": render, "variant": recipe.variant}
    return eval(recipe.expression, vocabulary)


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-9))


def loudness(samples):
    """Weighted roughly as the ear does: bass counts less and treble more."""
    weighted = synth.Sound(samples).high(120)
    power = np.atleast_2d((weighted + weighted.high(1500) * 0.6).samples ** 2).mean(axis=0)
    return decibels(np.sqrt(ndimage.uniform_filter1d(power, frames(0.2), mode="constant").max()))


def master(name, sound):
    if sound.looped:
        target = MUSIC_LOUDNESS if name.startswith("music/") else LOOP_LOUDNESS
        samples = sound.samples - sound.samples.mean()
    else:
        target = EFFECT_LOUDNESS
        sound = sound.high(40).low(11000).normalized()
        audible = np.flatnonzero(np.abs(sound.samples) > 0.006)
        body = synth.Sound(sound.samples[audible[0]:audible[-1]])
        samples = np.pad(body.fade(0.001, min(0.05, len(body) / RATE / 4)).samples, frames(0.004))
    samples = samples * 10 ** ((target + sound.offset_db - loudness(samples)) / 20)
    return samples * min(1, PEAK / np.abs(samples).max())


def path_of(name):
    return SOUNDS / f"{name}.ogg"


def make(name):
    sound = render(name)
    samples = np.atleast_2d(master(name, sound))
    quality = "1" if name.startswith("music/") else "3"
    subprocess.run(["oggenc", "-Q", "-r", "-R", str(RATE), "-C", str(len(samples)), "-q", quality, "--serial", "1",
                    "-c", f"loop={int(sound.looped)}", "-o", path_of(name), "-"],
                   input=(samples.T * 32767).round().astype("<i2").tobytes(), check=True)


def measure(name):
    """A line of figures about the encoded file, and whether it would clip or click."""
    data = path_of(name).read_bytes()
    channels = data[data.index(b"\x01vorbis") + 11]
    raw = subprocess.run(["oggdec", "-Q", "-R", "-o", "-", path_of(name)], capture_output=True, check=True).stdout
    samples = np.frombuffer(raw, "<i2").reshape(-1, channels).T / 32768
    peak = decibels(np.abs(samples).max())
    if b"loop=1" in data[:400]:
        # A seam clicks if it jumps further than the samples around it do.
        steps = np.abs(np.diff(np.hstack([samples[:, -400:], samples[:, :400]]))).max(axis=0)
        jump, limit, kind = steps[399], max(np.delete(steps, 399).max(), 0.01), "seam"
    else:
        jump, limit, kind = np.abs(samples[:, [0, -1]]).max(), 0.01, "edge"
    faults = " CLIPS" * bool(peak > -1) + " CLICKS" * bool(jump > limit) + " SILENT" * bool(peak < -40)
    return (f"{name:28} {samples.shape[1] / RATE:6.2f} s {len(data) / 1024:6.1f} kB  loudness {loudness(samples):5.1f}"
            f"  peak {peak:5.1f}  {kind} {jump:.4f}{faults}"), bool(faults)


def make_and_measure(name):
    try:
        make(name)
    except Exception as error:
        return f"{name}: {error!r}", True
    return measure(name)


def select(words):
    names = []
    for word in words:
        found = [name for name in RECIPES if word in ("all", name, name.split("/")[0])]
        names += found or sys.exit(f"No recipe for {word}")
    return names


def main(arguments):
    if arguments[:1] == ["--check"]:
        work, names = measure, select(arguments[1:] or ["all"])
    else:
        work, names = make_and_measure, select(arguments) or [n for n in RECIPES if not path_of(n).exists()]
    failed = False
    with ProcessPoolExecutor(3) as pool:
        for line, faulty in pool.map(work, names):
            print(line)
            failed |= faulty
    return int(failed)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
