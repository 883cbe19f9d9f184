# SPDX-License-Identifier: GPL-3.0-or-later
"""The four background tracks: keys, tempos, instruments, harmony, form and level.

level_db evens out the loudness of the pieces as heard through TimGM6mb (check_sounds.py
measures it); the instruments of the SoundFont differ a good deal in strength.

Every piece is a period "A" (two four-bar phrases, the second coming home to the tonic),
a contrasting "B" that leads back to A, a short introduction and a coda on the tonic.
The tune of each section is composed once and played the same way at every return, so a
listener hears a melody rather than a wandering line.
"""

import random

from compose import (MAJOR, NATURAL_MINOR, Key, chord_tone, close_voicing, compose_melody,
                     phrase_velocity)
from midi_file import Part, write_midi

# General MIDI programs, counted from 0.
ACOUSTIC_GRAND_PIANO = 0
ELECTRIC_PIANO = 4
VIBRAPHONE = 11
NYLON_GUITAR = 24
ACOUSTIC_BASS = 32
STRING_ENSEMBLE = 48
SLOW_STRINGS = 49
ORCHESTRAL_HARP = 46
CLARINET = 71
FLUTE = 73
WARM_PAD = 89

MELODY_CHANNEL, ACCOMPANIMENT_CHANNEL, PAD_CHANNEL, BASS_CHANNEL = 0, 1, 2, 3
ACCOMPANIMENT_DEGREES_BELOW = 14   # broken chords start two octaves under the tune's tonic
PAD_RANGE = (-7, 1)                # sustained chords sit in the octave under the tonic
LET_RING = 0.98                    # notes held to just before the next chord


class Broken:
    """A broken chord over the bar, one note per step, each left ringing to the bar's end."""

    def __init__(self, steps, step_length, pedal):
        self.steps = steps
        self.step_length = step_length
        self.pedal = pedal

    def play(self, part, key, root, beat, bar_length, velocity, rng):
        base = root - ACCOMPANIMENT_DEGREES_BELOW
        for index, member in enumerate(self.steps):
            onset = index * self.step_length
            accent = 6 if index == 0 else 0
            part.note(beat + onset, (bar_length - onset) * LET_RING,
                      key.pitch(chord_tone(base, member)), velocity + accent + rng.uniform(-3, 3))
        if self.pedal:
            part.sustain(beat + 0.02, beat + bar_length - 0.05)


class Block:
    """A soft chord on the first beat and a softer echo of it later in the bar."""

    def __init__(self, echo_at):
        self.echo_at = echo_at
        self.previous = None

    def play(self, part, key, root, beat, bar_length, velocity, rng):
        self.previous = close_voicing(root, self.previous, -5, 4)
        for onset, length, softer in ((0, self.echo_at, 0), (self.echo_at, bar_length - self.echo_at, 10)):
            for degree in self.previous:
                part.note(beat + onset, length * LET_RING, key.pitch(degree),
                          velocity - softer + rng.uniform(-2, 2))


class Piece:
    def __init__(self, **fields):
        self.__dict__.update(fields)


PIECES = [
    Piece(file="bgm0.mid", level_db=1.5, title="Morning Courtyard", seed=17,
          key=Key(65, MAJOR), key_sharps=-1, minor=False, tempo=76, beats_per_bar=4,
          sections={"intro": [0, 3], "A": [0, 5, 3, 4, 0, 1, 4, 0],
                    "B": [3, 4, 2, 5, 1, 3, 1, 4], "outro": [3, 4]},
          form=["intro", "A", "A", "B", "A", "outro"],
          melody=dict(program=ACOUSTIC_GRAND_PIANO, volume=100, low=-2, high=9, start=2,
                      velocity=74, rhythms=[[2, 1, 1], [1, 1, 2], [1.5, 0.5, 2], [2, 2], [1, 1, 1, 1]],
                      cadence=[3, -1], legato=1.0),
          accompaniment=dict(program=ACOUSTIC_GRAND_PIANO, volume=84, velocity=50,
                             style=Broken([0, 2, 3, 4, 5, 4, 3, 2], 0.5, pedal=True)),
          pad=dict(program=STRING_ENSEMBLE, volume=62, velocity=44),
          bass=None),
    Piece(file="bgm1.mid", level_db=-3.0, title="Harp by the Window", seed=29,
          key=Key(74, MAJOR), key_sharps=2, minor=False, tempo=84, beats_per_bar=3,
          sections={"intro": [0, 0],
                    "A": [0, 0, 3, 3, 4, 4, 0, 4, 0, 0, 3, 3, 1, 4, 0, 0],
                    "B": [5, 5, 2, 2, 3, 3, 0, 0, 5, 5, 1, 1, 4, 4, 4, 4], "outro": [3, 4]},
          form=["intro", "A", "B", "A", "outro"],
          melody=dict(program=FLUTE, volume=92, low=-3, high=7, start=2, velocity=70,
                      rhythms=[[2, 1], [1, 1, 1], [1.5, 0.5, 1], [3], [1, 2]],
                      cadence=[2, -1], legato=0.92),
          accompaniment=dict(program=ORCHESTRAL_HARP, volume=96, velocity=56,
                             style=Broken([0, 2, 3, 4, 5, 4], 0.5, pedal=False)),
          pad=dict(program=STRING_ENSEMBLE, volume=54, velocity=40),
          bass=None),
    Piece(file="bgm2.mid", level_db=4.0, title="Evening Rain", seed=41,
          key=Key(69, NATURAL_MINOR), key_sharps=0, minor=True, tempo=66, beats_per_bar=4,
          sections={"intro": [0, 5], "A": [0, 5, 2, 6, 0, 5, 3, 0],
                    "B": [5, 6, 2, 5, 3, 6, 4, 4], "outro": [5, 6]},
          form=["intro", "A", "B", "A", "B", "A", "outro"],
          melody=dict(program=VIBRAPHONE, volume=96, low=-2, high=9, start=4, velocity=72,
                      rhythms=[[2, 2], [3, 1], [1, 1, 2], [4], [2, 1, 1]],
                      cadence=[3, -1], legato=1.0),
          accompaniment=dict(program=ELECTRIC_PIANO, volume=80, velocity=50, style=Block(echo_at=2.5)),
          pad=dict(program=WARM_PAD, volume=60, velocity=48),
          bass=dict(program=ACOUSTIC_BASS, volume=82, velocity=62, pattern=[(0, 4)])),
    Piece(file="bgm3.mid", level_db=0.0, title="Walk in the Hills", seed=53,
          key=Key(67, MAJOR), key_sharps=1, minor=False, tempo=92, beats_per_bar=4,
          sections={"intro": [0, 4], "A": [0, 4, 5, 3, 0, 4, 3, 0],
                    "B": [5, 3, 0, 4, 5, 3, 1, 4], "outro": [3, 4]},
          form=["intro", "A", "A", "B", "A", "B", "A", "outro"],
          melody=dict(program=CLARINET, volume=90, low=-3, high=8, start=2, velocity=70,
                      rhythms=[[2, 1, 1], [1, 1, 2], [1.5, 0.5, 1, 1], [2, 2], [1, 1, 1, 1]],
                      cadence=[3, -1], legato=0.9),
          accompaniment=dict(program=NYLON_GUITAR, volume=100, velocity=58,
                             style=Broken([0, 4, 3, 5, 2, 4, 3, 5], 0.5, pedal=False)),
          pad=dict(program=SLOW_STRINGS, volume=50, velocity=40),
          bass=dict(program=ACOUSTIC_BASS, volume=80, velocity=60, pattern=[(0, 2), (2, 2)])),
]


def bass_degree(root):
    """Roots low in the scale go two octaves down, the others three, to stay in the bass's range."""
    return root - 2 * 7 if root <= 3 else root - 3 * 7


def channel_volume(volume, level_db):
    """Channel volume works on the square of the value, hence 40 rather than 20."""
    return min(127, int(round(volume * 10 ** (level_db / 40))))


def compose(piece, path):
    rng = random.Random(piece.seed)
    bar_length = piece.beats_per_bar
    phrase_beats = 4 * bar_length
    melody_spec, accompaniment_spec = piece.melody, piece.accompaniment
    def volume(channel):
        return channel_volume(channel["volume"], piece.level_db)

    melody = Part("Melody", MELODY_CHANNEL, melody_spec["program"], volume(melody_spec), pan=70)
    accompaniment = Part("Accompaniment", ACCOMPANIMENT_CHANNEL, accompaniment_spec["program"],
                         volume(accompaniment_spec), pan=54)
    parts = [melody, accompaniment]
    pad = bass = None
    if piece.pad:
        pad = Part("Strings", PAD_CHANNEL, piece.pad["program"], volume(piece.pad), pan=64, reverb=96)
        parts.append(pad)
    if piece.bass:
        bass = Part("Bass", BASS_CHANNEL, piece.bass["program"], volume(piece.bass), pan=64, reverb=40)
        parts.append(bass)

    tunes = {}
    for name, progression in piece.sections.items():
        if name not in ("intro", "outro"):
            tunes[name] = compose_melody(progression, bar_length, melody_spec["rhythms"],
                                         melody_spec["cadence"], rng, melody_spec["low"],
                                         melody_spec["high"], melody_spec["start"])

    beat = 0.0
    pad_voicing = None
    last_degree = melody_spec["start"]
    for name in piece.form:
        progression = piece.sections[name]
        for onset, length, degree in tunes.get(name, []):
            velocity = phrase_velocity(melody_spec["velocity"], onset, phrase_beats, rng)
            melody.note(beat + onset, length * melody_spec["legato"], piece.key.pitch(degree), velocity)
            last_degree = degree
        for bar, root in enumerate(progression):
            bar_beat = beat + bar * bar_length
            accompaniment_spec["style"].play(accompaniment, piece.key, root, bar_beat, bar_length,
                                             accompaniment_spec["velocity"], rng)
            if bass:
                for onset, length in piece.bass["pattern"]:
                    degree = bass_degree(root) + (4 if onset > 0 and len(piece.bass["pattern"]) > 1 else 0)
                    bass.note(bar_beat + onset, length * LET_RING, piece.key.pitch(degree),
                              piece.bass["velocity"] + rng.uniform(-3, 3))
            if pad and (bar == 0 or progression[bar - 1] != root):
                held = 1
                while bar + held < len(progression) and progression[bar + held] == root:
                    held += 1
                pad_voicing = close_voicing(root, pad_voicing, *PAD_RANGE)
                for degree in pad_voicing:
                    pad.note(bar_beat, held * bar_length * LET_RING, piece.key.pitch(degree),
                             piece.pad["velocity"])
        beat += len(progression) * bar_length

    # The closing chord: rolled gently, held a whole bar, the tune resting on the tonic.
    home = min((d for d in range(melody_spec["low"], melody_spec["high"] + 1) if d % 7 == 0),
               key=lambda d: abs(d - last_degree))
    melody.note(beat, bar_length, piece.key.pitch(home), melody_spec["velocity"] - 6)
    for index, member in enumerate((0, 2, 3, 4)):
        accompaniment.note(beat + 0.12 * index, bar_length, piece.key.pitch(
            chord_tone(-ACCOMPANIMENT_DEGREES_BELOW, member)), accompaniment_spec["velocity"])
    if pad:
        for degree in close_voicing(0, pad_voicing, *PAD_RANGE):
            pad.note(beat, bar_length, piece.key.pitch(degree), piece.pad["velocity"])
    if bass:
        bass.note(beat, bar_length, piece.key.pitch(bass_degree(0)), piece.bass["velocity"])
    end_beat = beat + bar_length + 1

    write_midi(path, piece.title, piece.tempo, piece.beats_per_bar, piece.key_sharps, piece.minor,
               parts, end_beat)
    return end_beat * 60.0 / piece.tempo
