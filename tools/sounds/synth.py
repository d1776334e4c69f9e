"""The vocabulary of sound recipes: sources, and what can be done to a Sound.

Times are seconds and frequencies hertz. A "contour" is one number, or a list of them spread evenly over the sound.
"""

import numpy as np
from scipy import interpolate, signal

RATE = 32000

_random = np.random.default_rng()


def seed(number):
    global _random
    _random = np.random.default_rng(number)


def between(low, high):
    return _random.uniform(low, high)


def frames(seconds):
    return int(round(seconds * RATE))


def contour(points, count):
    """`count` values that pass smoothly through the points without overshooting them."""
    if np.ndim(points) == 0:
        return np.full(count, float(points))
    return interpolate.PchipInterpolator(np.linspace(0, 1, len(points)), points)(np.linspace(0, 1, count))


def ramp(count):
    return np.sin(np.linspace(0, np.pi / 2, count)) ** 2


class Sound:
    """Samples along the last axis. `a + b` mixes, `a * 0.5` scales, and every method returns a new sound."""

    def __init__(self, samples, looped=False, offset_db=0):
        self.samples = np.asarray(samples, dtype=float)
        self.looped = looped
        self.offset_db = offset_db

    def __len__(self):
        return self.samples.shape[-1]

    def _with(self, samples):
        return Sound(samples, self.looped, self.offset_db)

    def _padded(self, before, after):
        return np.pad(self.samples, [(0, 0)] * (self.samples.ndim - 1) + [(before, after)])

    def __add__(self, other):
        count = max(len(self), len(other))
        return self._with(self._padded(0, count - len(self)) + other._padded(0, count - len(other)))

    def __mul__(self, gain):
        return self._with(self.samples * gain)

    def normalized(self):
        return self * (1 / max(np.abs(self.samples).max(), 1e-9))

    def at(self, seconds):
        return self._with(self._padded(frames(seconds), 0))

    def then(self, other, gap=0):
        return self + other.at(len(self) / RATE + gap)

    def repeat(self, times, every):
        return mix(self.at(i * every) for i in range(times))

    def cut(self, seconds):
        """At most this long, fading out over the last third."""
        return self._with(self.samples[..., :frames(seconds)]).fade(0, seconds / 3)

    def fade(self, rise, fall):
        gain = np.ones(len(self))
        rise, fall = min(frames(rise), len(self)), min(frames(fall), len(self))
        gain[:rise] *= ramp(rise)
        gain[len(self) - fall:] *= ramp(fall)[::-1]
        return self * gain

    def shape(self, *volumes):
        return (self * contour(volumes, len(self))).fade(0.003, 0.01)

    def decay(self, attack=0.002):
        """Struck: dies away over its length."""
        return (self * np.exp(np.linspace(0, -5.5, len(self)))).fade(attack, 0.01)

    def tremolo(self, hz, depth=1.0):
        return self * (1 - depth * (0.5 + 0.5 * np.cos(_phase(hz, len(self)))))

    def _filtered(self, kind, hz):
        return self._with(signal.sosfilt(signal.butter(2, hz, kind, fs=RATE, output="sos"), self.samples))

    def low(self, hz):
        return self._filtered("lowpass", hz)

    def high(self, hz):
        return self._filtered("highpass", hz)

    def band(self, hz, sharpness=2):
        """Keeps what lies around `hz`, a contour."""
        bins, _, spectrum = signal.stft(self._padded(0, 512), RATE, nperseg=512, noverlap=384)
        octaves = np.log2(np.maximum(bins, 1)[:, None] / contour(hz, spectrum.shape[-1]))
        _, samples = signal.istft(spectrum * np.exp(-(octaves * sharpness) ** 2), RATE, nperseg=512, noverlap=384)
        return self._with(samples[:len(self)]).normalized()

    def pitch(self, semitones):
        return self._with(signal.resample_poly(self.samples, 200, round(200 * 2 ** (semitones / 12)), axis=-1))

    def room(self, seconds=0.4, wet=0.2):
        def echo(channel):
            response = noise(seconds).low(5000).decay(0.01).samples
            return signal.fftconvolve(channel, response / np.linalg.norm(response))

        return self + Sound(np.apply_along_axis(echo, -1, self.samples)) * wet

    def loop(self, seconds):
        """Whatever rings on past `seconds` is laid over the start, so the end runs into the beginning."""
        count = frames(seconds)
        samples = self._padded(0, -len(self) % count)
        return Sound(samples.reshape(*samples.shape[:-1], -1, count).sum(axis=-2), True, self.offset_db)

    def steady(self, overlap=0.25):
        """Loops a continuous sound by cross-fading its end into its start."""
        gain, count = np.ones(len(self)), frames(overlap)
        gain[:count] = np.sqrt(ramp(count))
        gain[-count:] = gain[:count][::-1]
        return (self * gain).loop((len(self) - count) / RATE)

    def quieter(self, decibels):
        """Every sound is brought to the same loudness; this one ends up so much below it."""
        return Sound(self.samples, self.looped, -decibels)


def _phase(hz, count):
    return 2 * np.pi * np.cumsum(contour(hz, count)) / RATE


def mix(sounds):
    return sum(sounds, Sound([0.0]))


def noise(seconds):
    return Sound(_random.standard_normal(frames(seconds))).normalized()


def hiss(seconds, hz, sharpness=1.5):
    return noise(seconds).band(hz, sharpness)


def tone(seconds, hz, partials=(1, 0.2, 0.05), vibrato=(0, 0)):
    """`vibrato` is (hertz, semitones), both contours."""
    count = frames(seconds)
    pitch = contour(hz, count) * 2 ** (contour(vibrato[1], count) * np.sin(_phase(vibrato[0], count)) / 12)
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    waves = (level * np.sin(n * phase) * (n * pitch < RATE / 2) for n, level in enumerate(partials, 1))
    return Sound(sum(waves)).normalized().fade(0.004, 0.01)


BUZZ = [1 / n for n in range(1, 25)]

# The ratios at which a struck body rings.
WOOD = (1, 2.45, 4.1)
GLASS = (1, 2.32, 4.25)
METAL = (1, 1.48, 2.13, 2.76, 3.91, 5.4)
HOLLOW = (1, 1.6, 2.3)


def knock(hz, seconds=0.1, body=WOOD):
    modes = (tone(seconds / ratio ** 0.6, hz * ratio, [1]).decay(0.0005) * (1 / ratio) for ratio in body
             if hz * ratio < RATE / 2)
    return (mix(modes) + hiss(0.02, min(hz * 3, 6000)).decay(0.0005) * 0.3).normalized()


def thud(hz, seconds=0.18):
    """With enough overtones to be heard from a phone's speaker."""
    return tone(seconds, [hz * 1.8, hz, hz * 0.8, hz * 0.7], (1, 0.5, 0.25, 0.1)).decay() + hiss(0.06, hz * 5).decay() * 0.3


def bubble(hz, seconds=0.07):
    return tone(seconds, [hz, hz * 1.25, hz * 2], [1, 0.05]).decay(0.003)


def scatter(seconds, count, make):
    """`count` sounds from `make()` at uneven times and volumes."""
    return mix(make().at((i + between(0, 1) * bool(i)) * seconds / count) * between(0.35, 1) for i in range(count))


def crackle(seconds, count, hz):
    return scatter(seconds, count, lambda: hiss(between(0.008, 0.03), hz * between(0.6, 1.5)).decay(0.0005)).normalized()


def bubbles(seconds, count, hz=600):
    return scatter(seconds, count, lambda: bubble(hz * 2 ** between(-0.7, 0.9), between(0.03, 0.1))).normalized()


def chimes(seconds, count, hz=2093):
    """Small bells on the pentatonic scale above `hz`, so that they agree with the jingles."""
    steps = (0, 2, 4, 7, 9, 12)
    return scatter(seconds, count, lambda: knock(hz * 2 ** (_random.choice(steps) / 12), 0.4, (1, 3))).normalized()
