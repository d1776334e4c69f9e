"""Tunes and jingles in ABC notation, played on the General MIDI sound font."""

import re
import subprocess
import tempfile
from fractions import Fraction
from pathlib import Path

import numpy as np

from synth import RATE, Sound

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TUNES = Path(__file__).resolve().parents[2] / "content/sounds/music"

INSTRUMENTS = {
    "piano": 0, "celesta": 8, "glockenspiel": 9, "music_box": 10, "vibraphone": 11, "marimba": 12, "xylophone": 13,
    "bell": 14, "guitar": 24, "pizzicato": 45, "harp": 46, "timpani": 47, "strings": 48, "trumpet": 56, "tuba": 58,
    "muted_trumpet": 59, "horn": 60, "bassoon": 70, "clarinet": 71, "flute": 73, "ocarina": 79, "kalimba": 108,
    "steel_drum": 114, "woodblock": 115,
}

# Percussion is played as the notes that General MIDI gives it.
DRUMS = {"kick": "C,,", "snare": "D,,", "clap": "^D,,", "low_tom": "A,,", "high_tom": "D,", "hat": "^F,,",
         "cymbal": "^C,", "tambourine": "^F,", "cowbell": "^G,", "triangle": "a"}


def _render(abc):
    # The closing rest gives the last notes time to ring out.
    abc += "\nV:1\n%%MIDI gchordoff\n%%MIDI drumoff\nz24\n"
    with tempfile.TemporaryDirectory() as folder:
        source, midi, raw = (f"{folder}/tune.{ending}" for ending in ("abc", "mid", "raw"))
        Path(source).write_text(abc)
        report = subprocess.run(["abc2midi", source, "-o", midi], check=True, capture_output=True, text=True).stdout
        if re.search("Error|Warning", report):
            raise ValueError(report)
        subprocess.run(["fluidsynth", "-niq", "-r", str(RATE), "-C0", "-o", "synth.dynamic-sample-loading=1", "-O",
                        "float", "-T", "raw", "-F", raw, SOUND_FONT, midi], check=True, capture_output=True)
        return np.fromfile(raw, np.float32).reshape(-1, 2).T


def _phrase(setup, notes, tempo):
    samples = _render(f"X:1\nM:none\nL:1/8\nQ:1/4={tempo}\nK:C\nV:1\n%%MIDI {setup}\n{notes}")
    return Sound(samples.mean(axis=0)).normalized()


def play(instrument, notes, tempo=240):
    """`notes` is ABC in C major, in eighths: at the default tempo, eight to the second."""
    return _phrase(f"program {INSTRUMENTS.get(instrument, instrument)}", notes, tempo)


def drum(name):
    return _phrase("channel 10", DRUMS[name] + "4", 120)


def tune(name, bars):
    """Loops the first `bars` bars of music/NAME.abc, whose tempo is given in quarter notes."""
    abc = (TUNES / f"{name}.abc").read_text()
    metre = Fraction(re.search(r"^M:(.+)", abc, re.M)[1])
    tempo = int(re.search(r"^Q:1/4=(\d+)", abc, re.M)[1])
    return Sound(_render(abc)).room(1.2, 0.13).loop(float(bars * metre * 4 * 60 / tempo))
