# SPDX-License-Identifier: GPL-3.0-or-later
"""A small Standard MIDI File writer: one conductor track and one track per instrument."""

import struct

TICKS_PER_QUARTER = 480

NOTE_OFF_ORDER = 0      # at one instant a note ends before the next one starts,
CONTROL_ORDER = 1       # so repeated notes are struck again rather than cut short
NOTE_ON_ORDER = 2

CONTROL_VOLUME = 7
CONTROL_PAN = 10
CONTROL_SUSTAIN = 64
CONTROL_REVERB = 91
CONTROL_CHORUS = 93


def variable_length(value):
    """The SMF variable-length quantity: seven bits a byte, the last byte without bit 7."""
    groups = [value & 0x7F]
    value >>= 7
    while value:
        groups.append((value & 0x7F) | 0x80)
        value >>= 7
    return bytes(reversed(groups))


def beats_to_ticks(beats):
    return int(round(beats * TICKS_PER_QUARTER))


class Part:
    """One instrument on one channel; times are given in quarter-note beats."""

    def __init__(self, name, channel, program, volume, pan=64, reverb=72, chorus=16):
        self.name = name
        self.channel = channel
        self.events = []
        self.control(0, 0xC0, program)
        for number, value in ((CONTROL_VOLUME, volume), (CONTROL_PAN, pan),
                              (CONTROL_REVERB, reverb), (CONTROL_CHORUS, chorus)):
            self.controller(0, number, value)

    def control(self, beat, status, *data):
        self.events.append((beats_to_ticks(beat), CONTROL_ORDER,
                            bytes([status | self.channel, *data])))

    def controller(self, beat, number, value):
        self.control(beat, 0xB0, number, value)

    def note(self, start, length, pitch, velocity):
        velocity = max(1, min(127, int(round(velocity))))
        if not 0 <= pitch <= 127:
            raise ValueError(f"{self.name}: pitch {pitch} out of range")
        start_tick = beats_to_ticks(start)
        end_tick = max(start_tick + 1, beats_to_ticks(start + length))
        self.events.append((start_tick, NOTE_ON_ORDER, bytes([0x90 | self.channel, pitch, velocity])))
        self.events.append((end_tick, NOTE_OFF_ORDER, bytes([0x80 | self.channel, pitch, 0])))

    def sustain(self, start, end):
        """Holds the sustain pedal from start to end."""
        self.controller(start, CONTROL_SUSTAIN, 127)
        self.controller(end, CONTROL_SUSTAIN, 0)


def meta(kind, payload):
    return bytes([0xFF, kind]) + variable_length(len(payload)) + payload


def track_chunk(events, end_tick, name):
    """events: (tick, order, bytes); ends with End of Track at end_tick."""
    body = bytearray()
    now = 0
    timed = [(0, -1, meta(0x03, name.encode("ascii")))] + sorted(events, key=lambda e: (e[0], e[1]))
    for tick, _, data in timed:
        body += variable_length(tick - now) + data
        now = tick
    body += variable_length(max(0, end_tick - now)) + meta(0x2F, b"")
    return b"MTrk" + struct.pack(">I", len(body)) + bytes(body)


def write_midi(path, title, tempo_bpm, beats_per_bar, key_sharps, minor, parts, end_beat):
    """Writes a format 1 file: tempo, metre and key in the first track, then the parts."""
    end_tick = beats_to_ticks(end_beat)
    microseconds_per_quarter = int(round(60_000_000 / tempo_bpm))
    conductor = [
        (0, 0, meta(0x51, microseconds_per_quarter.to_bytes(3, "big"))),
        (0, 0, meta(0x58, bytes([beats_per_bar, 2, 24, 8]))),
        (0, 0, meta(0x59, struct.pack(">bB", key_sharps, 1 if minor else 0))),
    ]
    chunks = [track_chunk(conductor, end_tick, title)]
    for part in parts:
        chunks.append(track_chunk(part.events, end_tick, part.name))
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(chunks), TICKS_PER_QUARTER)
    with open(path, "wb") as file:
        file.write(header + b"".join(chunks))
