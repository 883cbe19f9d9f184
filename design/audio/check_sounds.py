#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Listens to the game's sounds the only way a machine without speakers can: renders each
track through SDL_mixer exactly as the game plays it (FluidSynth, the TimGM6mb SoundFont,
SDL's disk driver), then reports length, peak and loudness of every track and effect.
The synthesiser keeps time by the clock, so tracks are rendered in real time, all at once.

    python3 design/audio/check_sounds.py [DATA_FOLDER]

Fails when a file clips, is nearly silent, or runs outside its expected length.
"""

import array
import ctypes
import math
import os
import pathlib
import subprocess
import sys
import tempfile
import time
import wave

SOUND_FONT = b"/usr/share/sounds/sf2/TimGM6mb.sf2"
SAMPLE_RATE = 44100
CHANNELS = 2
AUDIO_S16LSB = 0x8010
SDL_INIT_AUDIO = 0x10
FULL_SCALE = 32768
SILENCE_DBFS = -60.0
WINDOW_SECONDS = 5.0
TRACK_SECONDS = (60.0, 180.0)
EFFECT_SECONDS = (0.05, 2.5)
LOWEST_PEAK_DBFS = -30.0
HIGHEST_PEAK_DBFS = -1.0


def dbfs(value):
    return 20 * math.log10(value / FULL_SCALE) if value > 0 else -math.inf


def measure(samples, channels):
    """Length up to the last audible sample, peak, loudness and the loudness range of 5 s windows."""
    threshold = FULL_SCALE * 10 ** (SILENCE_DBFS / 20)
    last = max((i for i in range(len(samples) - 1, -1, -1) if abs(samples[i]) > threshold), default=0)
    audible = samples[:last + 1]
    peak = max((abs(s) for s in audible), default=0)
    clipped = sum(1 for s in audible if s >= FULL_SCALE - 1 or s <= -FULL_SCALE)
    rms = math.sqrt(sum(s * s for s in audible) / max(1, len(audible)))
    window = int(WINDOW_SECONDS * SAMPLE_RATE * channels)
    windows = [audible[i:i + window] for i in range(0, len(audible) - window + 1, window)]
    levels = [dbfs(math.sqrt(sum(s * s for s in w) / len(w))) for w in windows]
    return {"seconds": len(audible) / channels / SAMPLE_RATE, "peak": dbfs(peak), "rms": dbfs(rms),
            "clipped": clipped, "quietest_window": min(levels, default=dbfs(rms)),
            "loudest_window": max(levels, default=dbfs(rms))}


def render_track(path, raw_file):
    """Plays one file to its end through the disk driver, which writes what would be heard."""
    os.environ.update({"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": str(raw_file)})
    sdl = ctypes.CDLL("libSDL2-2.0.so.0")
    mixer = ctypes.CDLL("libSDL2_mixer-2.0.so.0")
    mixer.Mix_LoadMUS.restype = ctypes.c_void_p
    mixer.Mix_PlayMusic.argtypes = [ctypes.c_void_p, ctypes.c_int]
    mixer.Mix_FreeMusic.argtypes = [ctypes.c_void_p]
    if sdl.SDL_Init(SDL_INIT_AUDIO) != 0 or mixer.Mix_OpenAudio(SAMPLE_RATE, AUDIO_S16LSB, CHANNELS, 4096) != 0:
        sys.exit("SDL_mixer could not open the disk driver")
    sdl.SDL_PauseAudio(1)  # the driver would otherwise write silence while the file loads
    mixer.Mix_SetSoundFonts(SOUND_FONT)
    music = mixer.Mix_LoadMUS(str(path).encode())
    if not music:
        sys.exit(f"{path.name}: SDL_mixer cannot load it")
    mixer.Mix_PlayMusic(music, 0)
    sdl.SDL_PauseAudio(0)
    while mixer.Mix_PlayingMusic():
        time.sleep(0.05)
    mixer.Mix_FreeMusic(music)
    mixer.Mix_CloseAudio()
    sdl.SDL_Quit()


def report(name, facts, expected_seconds):
    low, high = expected_seconds
    problems = []
    if facts["clipped"]:
        problems.append(f"{facts['clipped']} clipped samples")
    if not LOWEST_PEAK_DBFS <= facts["peak"] <= HIGHEST_PEAK_DBFS:
        problems.append("peak out of range")
    if not low <= facts["seconds"] <= high:
        problems.append("length out of range")
    print(f"{name:9} {facts['seconds']:7.2f} s  peak {facts['peak']:6.1f} dBFS  "
          f"rms {facts['rms']:6.1f} dBFS  5-s windows {facts['quietest_window']:6.1f} .. "
          f"{facts['loudest_window']:6.1f} dBFS  {'; '.join(problems) or 'ok'}")
    return not problems


def main():
    folder = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else
                          pathlib.Path(__file__).resolve().parents[2] / "data")
    good = True
    for path in sorted(folder.glob("*.wav")):
        with wave.open(str(path)) as file:
            samples = array.array("h", file.readframes(file.getnframes()))
            good &= report(path.name, measure(samples, file.getnchannels()), EFFECT_SECONDS)

    tracks = sorted(folder.glob("*.mid"))
    with tempfile.TemporaryDirectory() as scratch:
        raw_files = [pathlib.Path(scratch) / f"{path.stem}.raw" for path in tracks]
        renderers = [subprocess.Popen([sys.executable, __file__, "--render", str(path), str(raw)],
                                      stderr=subprocess.DEVNULL)
                     for path, raw in zip(tracks, raw_files)]
        for path, raw, renderer in zip(tracks, raw_files, renderers):
            if renderer.wait() != 0:
                sys.exit(f"{path.name}: rendering failed")
            samples = array.array("h", raw.read_bytes())
            good &= report(path.name, measure(samples, CHANNELS), TRACK_SECONDS)
    return 0 if good else 1


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] == "--render":
        render_track(pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3]))
    else:
        sys.exit(main())
