# SPDX-License-Identifier: GPL-3.0-or-later
"""The four sound effects, synthesised sample by sample: 16-bit mono WAV at 44.1 kHz."""

import math
import random
import struct
import wave

SAMPLE_RATE = 44100
FULL_SCALE = 32767
ATTACK_SECONDS = 0.003        # fast enough to sound struck, slow enough not to click
CLOSING_FADE_SECONDS = 0.02   # every effect ends at silence, never on a cut
QUIET_PEAK = 0.35             # the effects heard at every move stay well under the music
CHIME_PEAK = 0.45             # the reward may stand out, yet not clip over the loudest music


def samples_for(seconds):
    return int(round(seconds * SAMPLE_RATE))


def struck(frequency, seconds, partials, glide_to=None, glide_seconds=0.0):
    """A struck tone: partials (frequency ratio, level, decay time), each fading exponentially.

    With glide_to the pitch slides from frequency to glide_to over glide_seconds, as a block of
    wood sounds lower once the knock has settled."""
    out = []
    phases = [0.0] * len(partials)
    for n in range(samples_for(seconds)):
        t = n / SAMPLE_RATE
        pitch = frequency
        if glide_to is not None:
            progress = min(1.0, t / glide_seconds)
            pitch = frequency + (glide_to - frequency) * progress
        attack = min(1.0, t / ATTACK_SECONDS)
        value = 0.0
        for index, (ratio, level, decay) in enumerate(partials):
            phases[index] += 2 * math.pi * pitch * ratio / SAMPLE_RATE
            value += level * math.exp(-t / decay) * math.sin(phases[index])
        out.append(attack * value)
    return out


def band_noise(seconds, low_hz, high_hz, quality, rng):
    """White noise through a band-pass whose centre sweeps from low_hz to high_hz, shaped
    by a sine-squared swell: a soft swish."""
    out = []
    x1 = x2 = y1 = y2 = 0.0
    count = samples_for(seconds)
    for n in range(count):
        progress = n / count
        centre = low_hz * (high_hz / low_hz) ** progress
        omega = 2 * math.pi * centre / SAMPLE_RATE
        alpha = math.sin(omega) / (2 * quality)
        a0 = 1 + alpha
        b0, b2 = alpha / a0, -alpha / a0
        a1, a2 = -2 * math.cos(omega) / a0, (1 - alpha) / a0
        x0 = rng.uniform(-1.0, 1.0)
        y0 = b0 * x0 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, x0, y1, y0
        out.append(y0 * math.sin(math.pi * progress) ** 2)
    return out


def mix(into, sound, at_seconds, level=1.0):
    start = samples_for(at_seconds)
    needed = start + len(sound) - len(into)
    if needed > 0:
        into.extend([0.0] * needed)
    for index, value in enumerate(sound):
        into[start + index] += level * value
    return into


def finish(samples, peak):
    """Scales to the wanted peak and fades the last moments to silence."""
    loudest = max(abs(value) for value in samples)
    scaled = [value * peak / loudest for value in samples]
    fade = samples_for(CLOSING_FADE_SECONDS)
    for index in range(fade):
        scaled[-1 - index] *= index / fade
    return scaled


def write_wav(path, samples):
    with wave.open(str(path), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(SAMPLE_RATE)
        file.writeframes(b"".join(struct.pack("<h", int(round(value * FULL_SCALE)))
                                  for value in samples))


MARIMBA = [(1.0, 1.0, 0.09), (3.93, 0.22, 0.025), (9.2, 0.04, 0.008)]
WOOD = [(1.0, 1.0, 0.045), (2.72, 0.3, 0.018)]
BELL = [(1.0, 1.0, 0.8), (2.0, 0.3, 0.45), (3.0, 0.12, 0.25), (4.16, 0.05, 0.15)]


def pick_up():
    """Two light mallet notes rising a fifth: the tile leaves the table."""
    sound = mix([], struck(659.3, 0.22, MARIMBA), 0.0, 0.8)
    return finish(mix(sound, struck(987.8, 0.2, MARIMBA), 0.055), QUIET_PEAK)


def put_down():
    """A low, soft wooden knock that sinks in pitch: the tile settles."""
    rng = random.Random(7)
    knock = struck(300.0, 0.16, WOOD, glide_to=215.0, glide_seconds=0.03)
    click = [rng.uniform(-1, 1) * math.exp(-n / samples_for(0.0015)) for n in range(samples_for(0.006))]
    return finish(mix(knock, click, 0.0, 0.25), QUIET_PEAK)


def turn():
    """A short upward swish ending in a small tick: a quarter-turn clicks into place."""
    rng = random.Random(11)
    swish = band_noise(0.13, 700.0, 2300.0, 3.0, rng)
    loudest = max(abs(value) for value in swish)
    sound = [value / loudest * 0.7 for value in swish]
    return finish(mix(sound, struck(1568.0, 0.08, [(1.0, 1.0, 0.025)]), 0.105, 0.6), QUIET_PEAK)


def win_chime():
    """Four bell notes climbing the major chord, left to ring out."""
    sound = []
    for index, frequency in enumerate((523.25, 659.26, 783.99, 1046.5)):
        mix(sound, struck(frequency, 1.6 - 0.09 * index, BELL), 0.09 * index, 0.7)
    return finish(sound, CHIME_PEAK)


EFFECTS = {"get.wav": pick_up, "put.wav": put_down, "rot.wav": turn, "won.wav": win_chime}
