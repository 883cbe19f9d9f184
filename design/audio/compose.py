# SPDX-License-Identifier: GPL-3.0-or-later
"""Harmony and melody for the background tracks, worked out on scale degrees.

A degree counts scale steps from the key's tonic (7 a scale's octave above it); a chord is
named by the degree of its root and holds the root, the third and the fifth above it.
"""

import math

MAJOR = (0, 2, 4, 5, 7, 9, 11)
NATURAL_MINOR = (0, 2, 3, 5, 7, 8, 10)
DEGREES_PER_OCTAVE = 7
CHORD_STEPS = (0, 2, 4)

STRONG_NOTE_LENGTH = 2  # a note this long carries the harmony wherever it falls
PHRASE_BARS = 4
LARGEST_LEAP = 4        # a fifth: anything wider sounds like a jolt in a calm tune
CONTOUR_TOP = 0.6       # where in a phrase its line turns from rising to falling


class Key:
    def __init__(self, tonic, scale):
        self.tonic = tonic
        self.scale = scale

    def pitch(self, degree):
        octave, step = divmod(degree, DEGREES_PER_OCTAVE)
        return self.tonic + 12 * octave + self.scale[step]


def chord_tone(root, index):
    """Member index of the chord on root, spread upwards: 0 root, 1 third, 2 fifth, 3 octave..."""
    octave, member = divmod(index, len(CHORD_STEPS))
    return root + CHORD_STEPS[member] + DEGREES_PER_OCTAVE * octave


def is_chord_tone(degree, root):
    return (degree - root) % DEGREES_PER_OCTAVE in CHORD_STEPS


def close_voicing(root, previous, low, high):
    """The close-position chord within [low, high] that moves least from the previous one."""
    shapes = []
    for inversion in range(len(CHORD_STEPS)):
        shape = sorted(chord_tone(root, inversion + i) for i in range(len(CHORD_STEPS)))
        for shift in range(-3, 4):
            moved = [degree + DEGREES_PER_OCTAVE * shift for degree in shape]
            if low <= moved[0] and moved[-1] <= high:
                shapes.append(moved)
    if previous is None:
        centre = (low + high) / 2
        return min(shapes, key=lambda shape: abs(sum(shape) / len(shape) - centre))
    return min(shapes, key=lambda shape: sum(abs(a - b) for a, b in zip(shape, previous)))


def rhythm_slots(progression, beats_per_bar, rhythm_for_bar):
    """Onset, length, chord root and strength of every melody note; rests are left out."""
    slots = []
    for bar, root in enumerate(progression):
        onset = 0.0
        for length in rhythm_for_bar(bar):
            if length > 0:
                on_a_main_beat = onset == 0 or (beats_per_bar % 2 == 0 and onset == beats_per_bar / 2)
                strong = on_a_main_beat or length >= STRONG_NOTE_LENGTH
                slots.append({"beat": bar * beats_per_bar + onset, "length": length, "root": root,
                              "strong": strong, "bar": bar})
            onset += abs(length)
    return slots


def phrase_contour(low, high, rng, phrase):
    """The line a phrase follows: up from the middle to a high point a little past halfway,
    then down to rest near where it began. Later phrases of a section climb higher."""
    middle = (low + high) // 2
    begin = middle - 1 + rng.choice((-1, 0, 1))
    peak = min(high, middle + (2 if phrase % 2 == 0 else 4) + rng.choice((0, 1)))
    finish = middle - 1 - (phrase % 2)

    def line(position):
        if position < CONTOUR_TOP:
            return begin + (peak - begin) * position / CONTOUR_TOP
        return peak + (finish - peak) * (position - CONTOUR_TOP) / (1 - CONTOUR_TOP)
    return line


def compose_melody(progression, beats_per_bar, rhythms, cadence, rng, low, high, start):
    """A tune over the progression: (beat, length, degree) for each note.

    Notes on the main beats take chord tones that follow the phrase's contour without big
    leaps from the note before; the notes between walk towards the next main-beat note. The
    last bar of every phrase uses the cadence rhythm and lands on the root of its chord, so a
    phrase over a closing tonic comes home and one over the dominant asks to go on.
    """
    def rhythm_for_bar(bar):
        if bar % PHRASE_BARS == PHRASE_BARS - 1:
            return cadence
        return rng.choice(rhythms)

    slots = rhythm_slots(progression, beats_per_bar, rhythm_for_bar)
    phrase_beats = PHRASE_BARS * beats_per_bar
    contours = [phrase_contour(low, high, rng, phrase)
                for phrase in range((len(progression) + PHRASE_BARS - 1) // PHRASE_BARS)]
    previous = start
    for slot in slots:
        if not slot["strong"]:
            continue
        phrase, offset = divmod(slot["beat"], phrase_beats)
        wanted = contours[int(phrase)](offset / phrase_beats)
        in_range = [d for d in range(low, high + 1) if is_chord_tone(d, slot["root"])]
        candidates = [d for d in in_range if abs(d - previous) <= LARGEST_LEAP] or in_range
        if slot["bar"] % PHRASE_BARS == PHRASE_BARS - 1:
            rooted = [d for d in candidates if (d - slot["root"]) % DEGREES_PER_OCTAVE == 0]
            candidates = rooted or candidates

        def cost(degree):
            return (abs(degree - wanted) + 0.3 * abs(degree - previous)
                    + (1.5 if degree == previous else 0.0) + 0.8 * rng.random())

        slot["degree"] = min(candidates, key=cost)
        previous = slot["degree"]

    fill_passing_notes(slots, start, low, high, rng)
    return [(slot["beat"], slot["length"], slot["degree"]) for slot in slots]


def fill_passing_notes(slots, start, low, high, rng):
    """Weak notes step towards the next strong note, skip by a third when the way is long,
    or turn about it (above or below) when they are already there."""
    previous = start
    strong_after = [None] * len(slots)
    following = None
    for index in range(len(slots) - 1, -1, -1):
        strong_after[index] = following
        if slots[index]["strong"]:
            following = index
    for index, slot in enumerate(slots):
        if slot["strong"]:
            previous = slot["degree"]
            continue
        target_index = strong_after[index]
        target = slots[target_index]["degree"] if target_index is not None else previous
        remaining = target_index - index if target_index is not None else 1
        distance = target - previous
        if distance == 0:
            step = rng.choice((1, -1))
        elif abs(distance) > remaining:
            step = 2 if distance > 0 else -2
        else:
            step = 1 if distance > 0 else -1
        slot["degree"] = max(low, min(high, previous + step))
        previous = slot["degree"]


def phrase_velocity(base, beat, phrase_beats, rng, swell=8, jitter=3):
    """Louder towards the middle of a phrase and a little uneven, as a player would be."""
    position = (beat % phrase_beats) / phrase_beats
    return base + swell * math.sin(math.pi * position) + rng.uniform(-jitter, jitter)
