"""Wordless pet voices: harmonics shaped by the moving resonances of a small mouth."""

import numpy as np

from synth import RATE, Sound, contour, frames, hiss, mix, noise, tone

# Pitch in hertz, and how much higher than a grown-up's the resonances lie.
TIMBRES = {"high": (560, 1.5), "mid": (420, 1.35), "low": (290, 1.18)}

# Three resonances, then how much voice and how much breath.
LETTERS = {
    "a": (800, 1250, 2700, 1.0, 0.03),
    "e": (520, 1900, 2600, 0.9, 0.03),
    "i": (320, 2300, 3000, 0.8, 0.02),
    "o": (500, 880, 2600, 1.0, 0.02),
    "u": (340, 760, 2400, 0.8, 0.02),
    "y": (280, 2250, 3000, 0.45, 0.02),
    "w": (300, 620, 2300, 0.4, 0.01),
    "l": (360, 1200, 2800, 0.45, 0.01),
    "m": (250, 500, 2200, 0.4, 0.0),
    "n": (260, 1500, 2500, 0.3, 0.0),
    "h": (600, 1600, 2700, 0.03, 0.22),
    "-": (300, 1200, 2500, 0.0, 0.0),
}


def say(timbre, letters, seconds, melody, vibrato=(6, 0.25)):
    """Glides through `letters`, which share the time evenly, along `melody`, a contour in semitones."""
    base, mouth = TIMBRES[timbre]
    count = frames(seconds)
    *resonances, voiced, breath = (contour(list(track), count) for track in zip(*(LETTERS[c] for c in letters)))
    quiver = vibrato[1] * np.sin(2 * np.pi * vibrato[0] * np.arange(count) / RATE)
    unsteadiness = noise(seconds).low(25).normalized().samples * 0.15
    pitch = base * 2 ** ((contour(melody, count) + quiver + unsteadiness) / 12)
    phase = 2 * np.pi * np.cumsum(pitch) / RATE

    harmonics = np.arange(1, 21)[:, None]
    hz = harmonics * pitch
    levels = sum(weight / (1 + ((hz - centre * mouth) / width) ** 2)
                 for centre, weight, width in zip(resonances, (1, 0.7, 0.3), (170, 220, 300)))
    levels[0] += 0.35
    levels *= (hz < 7000) / harmonics ** 0.6
    # A harmonic crossing a resonance would otherwise blare.
    levels /= np.linalg.norm(levels, axis=0)
    cords = Sound((levels * np.sin(harmonics * phase)).sum(axis=0)) * voiced
    air = hiss(seconds, list(resonances[1][::200] * mouth), 1.6) * breath
    return (cords + air).normalized().fade(0.015, min(0.09, seconds / 3))


def laugh(timbre, letters, pitches, every=0.125):
    return mix(say(timbre, letters, every * 0.9, [p, p + 1.5, p - 1]).at(i * every) * 0.93 ** i
               for i, p in enumerate(pitches))


def snore(hz):
    """One breath: a rattle going in and a soft whistle coming out. `hz` is the size of the throat."""
    rattle = (hiss(0.9, [hz * 2, hz * 3, hz * 3.3]) + tone(0.9, [hz * 0.8, hz], (1, 0.6, 0.4, 0.2)) * 0.5)
    whistle = tone(0.9, [hz * 5, hz * 4.7, hz * 3.2], [1], (7, 0.3)) * 0.16 + hiss(0.9, [hz * 7, hz * 4]) * 0.2
    return rattle.tremolo([hz / 9, hz / 7], 0.9).shape(0, 0.6, 1, 0).then(whistle.shape(0, 1, 0.6, 0), 0.15)
