#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the game's sound effects and background music, and the short test recordings.

    python3 design/audio/generate_sounds.py [--data DIR] [--test-data DIR]

Everything is computed from fixed seeds, so running it again gives the same files.
"""

import argparse
import math
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from effects import EFFECTS, SAMPLE_RATE, write_wav  # noqa: E402
from midi_file import Part, write_midi  # noqa: E402
from pieces import PIECES, compose  # noqa: E402

REPOSITORY = pathlib.Path(__file__).resolve().parents[2]

# Test recordings: each effect a plain tone of its own length, so a test can tell them
# apart by size; each track a single short note, because the synthesiser reports the end
# of a track only some three seconds after its last note.
TEST_TONE_HZ = 440.0
TEST_TONE_LEVEL = 0.1
TEST_EFFECT_SECONDS = {"get.wav": 0.1, "put.wav": 0.2, "rot.wav": 0.3, "won.wav": 0.4}
TEST_TRACK_PITCHES = {"bgm0.mid": 60, "bgm1.mid": 62, "bgm2.mid": 64, "bgm3.mid": 65}
TEST_TRACK_TEMPO = 120
TEST_NOTE_BEATS = 0.1


def write_game_sounds(folder):
    folder.mkdir(parents=True, exist_ok=True)
    for name, make in EFFECTS.items():
        samples = make()
        write_wav(folder / name, samples)
        print(f"{name}: {len(samples) / SAMPLE_RATE:.2f} s")
    for piece in PIECES:
        seconds = compose(piece, folder / piece.file)
        print(f"{piece.file}: {seconds:.0f} s of music ({piece.title})")


def write_test_sounds(folder):
    folder.mkdir(parents=True, exist_ok=True)
    for name, seconds in TEST_EFFECT_SECONDS.items():
        count = int(round(seconds * SAMPLE_RATE))
        write_wav(folder / name, [TEST_TONE_LEVEL * math.sin(2 * math.pi * TEST_TONE_HZ * n / SAMPLE_RATE)
                                  for n in range(count)])
    for name, pitch in TEST_TRACK_PITCHES.items():
        part = Part("Piano", 0, 0, 100)
        part.note(0, TEST_NOTE_BEATS, pitch, 90)
        write_midi(folder / name, name, TEST_TRACK_TEMPO, 4, 0, False, [part], TEST_NOTE_BEATS)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", type=pathlib.Path, default=REPOSITORY / "data")
    parser.add_argument("--test-data", type=pathlib.Path, default=REPOSITORY / "tests" / "data" / "media")
    arguments = parser.parse_args()
    write_game_sounds(arguments.data)
    write_test_sounds(arguments.test_data)


if __name__ == "__main__":
    main()
