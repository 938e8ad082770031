#!/usr/bin/env python3
"""Writes the RVX3 REVERB's data as C++ (src/models/fx/Rvx3Data.cpp).

The model's description gives some of its data in full and the rest only in outline. What it gives is kept here
exactly: the 109 preset names (three of them left to us, named plainly below), room preset 29 ("Medium Vocal Hall"),
both tables that choose an early-reflection pattern, the structure and gain-record indices of every REV TYPE and
REV WID, the base frequencies of patterns 0 and 50 to 55, and the output angles of patterns 0, 9, 11, 12 and 13.

Everything else is derived from those, deterministically (a 32-bit linear congruential generator seeded per record),
so that the output only changes when this file does:
- each early-reflection pattern from the spaces whose ER TYPE, ER SIZE and ER POS choose it: a hall's reflections
  come later, spread wider and fall further than a booth's; a distant position starts later and is narrower;
- each reverb structure from its REV TYPE and REV WID: line lengths scale with the type, the stereo difference
  between left and right with the width; the 44.1 kHz set is the 48 kHz set scaled by 44100/48000;
- the gain and modulation records from the character of the types and MOD TYPEs (A slowest to F fastest);
- the 108 other room presets from what their names say (booth, room, hall, church, plate, vocal, drum, outdoor...),
  in the encoding of preset 29;
- the DSP images from the default sound (the default preset at 48 kHz): the start-up taps, gains, modulation,
  band decays, crossovers, colour and levels, with the formulas of the model.

Usage: make_rvx3_data.py [--out src/models/fx/Rvx3Data.cpp] [--compare FILE]
"""

import argparse
import math
import struct
import sys

PRESET_COUNT = 109
TAPS = 56


def f32(x):
    """x rounded to single precision."""
    return struct.unpack("f", struct.pack("f", x))[0]


def float_bits(x):
    return struct.unpack("I", struct.pack("f", x))[0]


def trunc_word(x):
    """x truncated toward zero, kept as its low 32 bits."""
    return int(x) & 0xFFFFFFFF


class Lcg:
    """The common 32-bit linear congruential generator; one per record keeps every record stable."""

    def __init__(self, seed):
        # Neighbouring seeds would give neighbouring sequences: mix the seed first (a 32-bit hash finaliser).
        x = seed & 0xFFFFFFFF
        x = ((x ^ (x >> 16)) * 0x85EBCA6B) & 0xFFFFFFFF
        x = ((x ^ (x >> 13)) * 0xC2B2AE35) & 0xFFFFFFFF
        self.state = x ^ (x >> 16)

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        # The high bits of this generator are its good ones.
        return (self.state >> 8) / 16777216.0

    def uniform(self, lo, hi):
        return lo + (hi - lo) * self.next()

    def choice(self, items):
        return items[int(self.next() * len(items)) % len(items)]


# ---------------------------------------------------------------------------------------------------------------
# Given data

PRESET_NAMES = [
    "Build", "Small Booth", "Home Room", "Dialog Alley", "Small Wood Room", "A Small Room", "Intimate Studio",
    "Small Room", "Tight & Natural", "Room Conversation", "Furnished Room 2", "Studio 20x20 ft",
    "Classic Studio Room", "Piano Close", "Clear Guitar Room", "Wide Ambient Chamber", "Small Dense Hall",
    "Slap Hall", "Acoustic Gtr Ambience", "Clear Room", "Livingroom", "Band Rehearsal Room", "The Studio",
    "In The Room", "Studio 40x40 ft", "Hit Room", "Ambient Hall", "Stage and Hall", "Acoustic Guitar Space",
    "Medium Vocal Hall", "Bright Theatre ", "Big Empty Club", "Venue Warm 1", "Concert 1", "Bright Guitar Hall",
    "Concert Arena", "Concert Piano", "Piano Hall 1st Row", "Empty Arena", "Ballad Vocal Hall", "Grand Vocal Hall",
    "Large Warm Hall", "Back There", "WoodHall", "Church", "Sound Col", "5000 Hall", "Cathedral", "Large Church",
    "Medium Church", "Warm Cathedral", "Cologne Cathedral", "Drum Plate Stuff", "Drum Wood Plate", "Piano Plate",
    "Stairway Plate", "Slapback Plate", "Ambient Plate", "Silky Gold Plate", "Gold Plate", "Classic Plate",
    "Leader Of The Band", "VocalDry", "Vocal Room", "VocalWet", "Slapback Vox 1", "Vocal Hall 1", "Vocal Chamber",
    "Bright Male Vox", "Vocal Bright", "Vocal Deep", "Vocal Female", "Vocal Deep Male", "Large Vocal Hall",
    "Kick & Bass Ambience", "Drum Room", "Small Perc Room", "Drum Room Xpander", "Bright Shoe Gaze Snare",
    "Snare Room Bright", "Tom-Tom Reverb", "Bossa Nova Perc Room", "Hard Drum Space", "Studio Drum Ambience",
    "Overhead Mics", "Dance Snare", "Drum Perc Soft 1", "Perc Straight Tail", "Store Room", "Studio Small",
    "The Alley", "Near The Wall", "WoodFlr", "Large Office", "Conference Room", "Dance Studio", "Forest 2",
    "StoneWall", "Venue 1", "Small Stairway", "Forest 1", "Airport PA", "Small Tower Hall", "On The Street",
    "Dark Tunnel", "Empty Nightclub", "Parking Garage", "Parking Distant", "Long Swimmingpool",
]

GIVEN_PRESETS = {
    29: [0, 3, 99, 56, 90, 90, 90, 90, 0, 53, 47, 46, 76, 36, 201, 127, 2, 70, 156, 0, 95, 2, 2, 0, 80, 0, 127, 95,
         11, 0],
}

ER_TYPES = ["ROYAL", "THEATRE", "CHURCH", "GAS", "CONCERT", "ROYAL2", "V1-NEAR", "V2-HARD", "V3-SPREAD", "V4-BUILD",
            "V5-RANDOM", "SLAP", "CAR", "PHONEBTH", "BATHROOM", "CONFRM9", "CONFRM30", "GARAGE", "SWIMSTDM",
            "AIRPORT", "STREET", "ALLEY", "PIAZA", "FOREST"]
SIZES = ["SML", "MED", "LRG"]
POSITIONS = ["NEAR", "DIST"]

PATTERN_BY_TYPE = [
    [20, 0, 21], [17, 16, 4], [15, 7, 8], [3, 14, 2], [22, 6, 23], [18, 1, 19], [9, 9, 9], [10, 10, 10],
    [11, 11, 11], [12, 12, 12], [13, 13, 13], [17, 18, 19], [16, 16, 16], [13, 13, 13], [0, 1, 2], [9, 9, 9],
    [11, 10, 12], [3, 4, 5], [6, 7, 8], [14, 14, 14], [15, 15, 15], [20, 20, 20], [24, 24, 24], [21, 22, 23],
]
PATTERN_BY_LOCATION = [
    [25, 24], [25, 24], [25, 24], [27, 26], [27, 26], [27, 26], [29, 28], [29, 28], [29, 28], [30, 30], [32, 31],
    [33, 34], [35, 36], [37, 37], [38, 39], [41, 40], [42, 49], [43, 44], [45, 46], [47, 48], [57, 56], [53, 52],
    [50, 51], [54, 55], [58, 58],
]
FIRST_LOCATION_TYPE = 11

REVERB_CELLS = [
    [(3, 3), (4, 3), (5, 2), (6, 0)],
    [(7, 3), (8, 3), (9, 4), (10, 0)],
    [(11, 7), (12, 7), (13, 6), (14, 5)],
    [(15, 1), (16, 8), (17, 9), (18, 10)],
    [(19, 11), (19, 11), (19, 11), (19, 11)],
    [(20, 11), (20, 11), (20, 11), (20, 11)],
]
REV_TYPES = ["SMOOTH", "NATURAL", "ALIVE", "FAST", "X-WIDE", "ALIVE2"]

GIVEN_BASE_FREQ = {0: 7000.0, **{k: 200.0 for k in range(50, 56)}}
GIVEN_ANGLES = {0: (-70, -30, 70, 30), **{k: (150, 8, -8, -150) for k in (9, 11, 12, 13)}}


# ---------------------------------------------------------------------------------------------------------------
# Early-reflection patterns

# Character of each ER TYPE: first reflection and span (ms at SML), level of the last tap (dB), clusters,
# brightness (-1 dark .. 1 bright), width (degrees of the outer angles), spacing law.
SPACES = {
    "ROYAL": (9, 80, -20, 7, 0.1, 70, "even"), "THEATRE": (8, 70, -19, 7, 0.0, 65, "even"),
    "CHURCH": (14, 120, -16, 8, -0.4, 75, "even"), "GAS": (10, 85, -18, 7, 0.3, 70, "even"),
    "CONCERT": (11, 95, -20, 7, 0.0, 72, "even"), "ROYAL2": (9, 85, -21, 7, 0.2, 68, "even"),
    "V1-NEAR": (3, 45, -18, 6, 0.3, 150, "dense"), "V2-HARD": (2, 40, -14, 5, 0.6, 140, "dense"),
    "V3-SPREAD": (6, 90, -20, 7, 0.2, 150, "even"), "V4-BUILD": (4, 110, -6, 8, 0.2, 150, "build"),
    "V5-RANDOM": (3, 100, -20, 8, 0.1, 150, "random"), "SLAP": (40, 60, -9, 4, 0.2, 55, "slap"),
    "CAR": (1, 7, -12, 4, -0.2, 40, "dense"), "PHONEBTH": (0.7, 6, -10, 4, 0.4, 35, "dense"),
    "BATHROOM": (1.5, 16, -12, 5, 0.7, 45, "dense"), "CONFRM9": (2, 20, -16, 5, 0.1, 45, "even"),
    "CONFRM30": (3, 32, -17, 6, 0.0, 50, "even"), "GARAGE": (6, 70, -14, 7, 0.4, 65, "even"),
    "SWIMSTDM": (14, 160, -15, 8, 0.5, 80, "even"), "AIRPORT": (20, 240, -18, 8, -0.3, 85, "even"),
    "STREET": (8, 140, -26, 5, -0.1, 85, "sparse"), "ALLEY": (5, 110, -16, 7, 0.2, 60, "flutter"),
    "PIAZA": (18, 220, -24, 6, 0.0, 88, "sparse"), "FOREST": (12, 180, -28, 6, -0.8, 88, "sparse"),
}
SIZE_SCALE = [1.0, 1.6, 2.4]


def pattern_spaces():
    """For every pattern, the (ER TYPE, size, position) that choose it, first first."""
    spaces = {k: [] for k in range(59)}
    for t, row in enumerate(PATTERN_BY_TYPE):
        for s, k in enumerate(row):
            if t < FIRST_LOCATION_TYPE:
                spaces[k].append((ER_TYPES[t], s, 0))
            else:
                for p, kk in enumerate(PATTERN_BY_LOCATION[k]):
                    spaces[kk].append((ER_TYPES[t], s, p))
    # Pattern 5 is chosen by no entry; it is kept as a large garage, the space of its neighbours.
    spaces[5] = spaces[5] or [("GARAGE", 2, 0)]
    return spaces


def make_pattern(k, space):
    kind, size, position = space
    first_ms, span_ms, tail_db, clusters, bright, width, law = SPACES[kind]
    rng = Lcg(1000 + k)
    scale = SIZE_SCALE[size] if kind not in ("CAR", "PHONEBTH") else 1.0 + 0.2 * size
    first = first_ms * scale * (1.6 if position else 1.0)
    span = span_ms * scale
    if position:
        # A distant source: later, flatter, narrower.
        tail_db *= 0.7
        width *= 0.55

    # Delays in samples at 48 kHz, rising; the span never passes 300 ms.
    span = min(span, 300.0 - first)
    times = []
    for i in range(TAPS):
        x = i / (TAPS - 1)
        if law == "dense":
            u = x ** 1.6
        elif law == "sparse":
            u = x ** 0.8
        elif law == "slap":
            u = 0.7 * x + 0.3 * (i % 8 == 0)
        elif law == "flutter":
            u = (i // 4) / (TAPS // 4 - 1) * 0.95 + 0.05 * (i % 4) / 4
        elif law == "random":
            u = rng.next()
        else:
            u = x ** 1.2
        times.append(first + span * min(u, 1.0) * rng.uniform(0.97, 1.03))
    times.sort()
    delays = []
    for t in times:
        d = int(round(t * 48.0))
        delays.append(max(d, delays[-1] + 1 if delays else 1))

    taps = []
    per_cluster = max(1, TAPS // clusters)
    for i, d in enumerate(delays):
        x = (delays[i] - delays[0]) / max(1, delays[-1] - delays[0])
        if law == "build":
            level = -12.0 + 10.0 * math.sin(math.pi * x) + tail_db * x * 0.5
        else:
            level = -1.0 + (tail_db + 1.0) * x
        level += rng.uniform(-1.5, 1.5)
        cluster = min(i // per_cluster, clusters - 1)
        group = 1 + 3 * cluster
        gain = rng.uniform(0.6, 1.0) * (-1.0 if rng.next() < 0.3 else 1.0)
        taps.append((d, round(level, 2), group, round(gain, 3)))

    # Colour: a low shelf, two bells and a high shelf; brighter spaces lift the top, darker ones cut it.
    # The high shelf stays at or below 6 kHz so that ER COL's largest lift keeps it below Nyquist at 44.1 kHz.
    colour = [
        (round(rng.uniform(150, 300)), 0.7, -1.0, round(rng.uniform(-4, -1) + bright, 1)),
        (round(rng.uniform(400, 900)), round(rng.uniform(0.8, 1.2), 2), 0.0, round(rng.uniform(-2, 2), 1)),
        (round(rng.uniform(1500, 3500)), round(rng.uniform(0.8, 1.4), 2), 0.0, round(rng.uniform(-3, 2) + 2 * bright, 1)),
        (round(rng.uniform(4000, 6000)), 0.7, 1.0, round(6 * bright - 2 + rng.uniform(-1, 1), 1)),
    ]
    base = GIVEN_BASE_FREQ.get(k, round(7000 + 5000 * bright + rng.uniform(-500, 500)))
    if k in GIVEN_ANGLES:
        angles = GIVEN_ANGLES[k]
    else:
        outer = int(round(width))
        inner = int(round(width * 0.4))
        angles = (-outer, -inner, outer, inner) if outer < 90 else (outer, inner // 4, -(inner // 4), -outer)
    return {"taps": taps, "colour": colour, "base": float(base), "angles": angles, "space": space}


def make_patterns():
    spaces = pattern_spaces()
    return [make_pattern(k, spaces[k][0]) for k in range(59)]


# ---------------------------------------------------------------------------------------------------------------
# Reverb structures, gain and modulation records

# Per structure index: line-length scale and stereo width (0 narrow .. 0.25 widest).
STRUCTURE_SHAPES = [
    (0.55, 0.02), (0.65, 0.04), (0.75, 0.06),
    (1.00, 0.02), (1.00, 0.05), (1.00, 0.09), (1.00, 0.14),
    (0.90, 0.02), (0.90, 0.05), (0.90, 0.09), (0.90, 0.14),
    (0.80, 0.03), (0.80, 0.06), (0.80, 0.10), (0.80, 0.15),
    (0.55, 0.02), (0.55, 0.05), (0.55, 0.09), (0.55, 0.14),
    (0.95, 0.25), (0.85, 0.12),
]
MODULATED_LINES = [1511, 1873, 2243, 2617, 2969, 3329, 3671]
FIXED_LINES = [421, 613, 797, 1021, 1213, 1429]
OUTPUT_TAPS = [631, 1327, 2113, 3011]


def make_structure(index):
    scale, width = STRUCTURE_SHAPES[index]
    rng = Lcg(2000 + index)
    r = [0] * 83

    def pair(base, j, limit):
        spread = 1.0 + width * (1 if j % 2 == 0 else -1) * rng.uniform(0.6, 1.0)
        left = int(round(base * scale * rng.uniform(0.98, 1.02)))
        right = int(round(base * scale * spread))
        return min(left, limit), min(right, limit)

    for j in range(7):
        r[j], r[17 + j] = pair(MODULATED_LINES[j], j, 3900)
        r[34 + j], r[51 + j] = int(rng.uniform(0, 24)), int(rng.uniform(0, 24))
    for j in range(6):
        r[7 + j], r[24 + j] = pair(FIXED_LINES[j], j, 3900)
        r[41 + j], r[58 + j] = int(rng.uniform(0, 12)), int(rng.uniform(0, 12))
    for i in range(4):
        r[13 + i], r[30 + i] = pair(OUTPUT_TAPS[i], i, 3900)
        r[47 + i], r[64 + i] = int(rng.uniform(0, 40)), int(rng.uniform(0, 40))
    # The fourteen loops: a modulated line with its fixed line (the last with the first output tap).
    for k in range(7):
        second_l = r[7 + k] if k < 6 else r[13]
        second_r = r[24 + k] if k < 6 else r[30]
        r[68 + 2 * k] = r[k] + second_l
        r[69 + 2 * k] = r[17 + k] + second_r
    r[82] = int(round(100 - 25 * (1.0 - scale) - 40 * width))
    return r


def scale_structure(r, factor):
    return [int(round(v * factor)) if i < 82 else v for i, v in enumerate(r)]


# Per gain record: the character of the cells that use it (feed, injection, output, diffusion).
GAIN_SHAPES = [
    (0.62, 0.40, 0.95, 0.95), (0.50, 0.30, 0.80, 0.85), (0.60, 0.38, 0.92, 0.95), (0.58, 0.36, 0.90, 0.92),
    (0.56, 0.36, 0.90, 0.92), (0.66, 0.44, 0.98, 1.00), (0.64, 0.42, 0.96, 0.98), (0.62, 0.40, 0.94, 0.96),
    (0.52, 0.32, 0.84, 0.88), (0.54, 0.34, 0.86, 0.90), (0.56, 0.35, 0.88, 0.90), (0.60, 0.40, 1.00, 0.97),
]


def make_gains(index):
    feed, inject, out, diff = GAIN_SHAPES[index]
    rng = Lcg(3000 + index)
    g = [0.0] * 34
    g[0] = round(rng.uniform(0.40, 0.50), 4)
    g[1] = round(rng.uniform(0.40, 0.50), 4)
    for m in range(6):
        g[2 + 2 * m] = round(inject * rng.uniform(0.9, 1.1), 4)
        g[3 + 2 * m] = round(inject * rng.uniform(0.9, 1.1), 4)
        g[14 + 2 * m] = round(feed * rng.uniform(0.95, 1.05), 4)
        g[15 + 2 * m] = round(-feed * rng.uniform(0.95, 1.05), 4)
    g[26] = round(out, 4)
    g[27] = round(out * rng.uniform(0.97, 1.03), 4)
    for i in range(28, 34):
        g[i] = round(diff * rng.uniform(0.95, 1.0) * (1 if i % 2 == 0 else -1), 4)
    return g


# MOD TYPE A to F: the range of oscillator periods (s) and of tap depths.
MOD_SHAPES = [((2.0, 4.5), (10, 22)), ((1.4, 3.2), (8, 18)), ((0.9, 2.2), (6, 15)), ((0.6, 1.6), (5, 12)),
              ((0.4, 1.0), (4, 9)), ((0.25, 0.7), (2, 7))]


def make_modulation(mod_type, wide):
    (p_lo, p_hi), (d_lo, d_hi) = MOD_SHAPES[mod_type]
    rng = Lcg(4000 + 10 * mod_type + wide)
    periods, depths, phases = [], [], []
    for k in range(7):
        # A left and a right oscillator share each period, a quarter turn apart.
        period = round(rng.uniform(p_lo, p_hi), 3)
        periods += [period, period]
        for _ in range(2):
            depth = rng.uniform(d_lo, d_hi) * (1.3 if wide else 1.0)
            depths.append(int(round(depth)))
        phase = int(round(360 * (k + 1) / 7))
        phases += [phase, (phase + 90) % 360 if k < 6 else phase]
    return {"periods": periods, "depths": depths, "unused": [0] * 14, "phases": phases}


# ---------------------------------------------------------------------------------------------------------------
# Room presets

# Profiles: decay range (s), (REV TYPE, REV WID) choices, (ER TYPE, size, position) choices, ER pre-delay and
# reverb pre-delay ranges (ms), brightness (-1 .. 1), MOD TYPE choices.
PROFILES = {
    "booth": ((0.2, 0.45), [(3, 0), (3, 1)], [("PHONEBTH", 0, 0), ("CAR", 1, 0), ("BATHROOM", 0, 0)], (0, 3), (0, 4),
              0.2, [0, 1]),
    "small": ((0.3, 0.8), [(3, 1), (1, 0), (1, 1)], [("CONFRM9", 0, 0), ("BATHROOM", 1, 0), ("V1-NEAR", 0, 0)], (0, 5),
              (0, 8), 0.1, [0, 1]),
    "room": ((0.6, 1.3), [(1, 1), (1, 2), (2, 1)], [("CONFRM30", 1, 0), ("CONFRM30", 2, 1), ("V1-NEAR", 1, 0)], (2, 10),
             (0, 15), 0.0, [1, 2]),
    "wood": ((0.6, 1.6), [(1, 1), (1, 2)], [("CONFRM30", 1, 0), ("THEATRE", 0, 0)], (2, 10), (0, 15), -0.3, [1, 2]),
    "drum": ((0.4, 1.2), [(2, 1), (3, 1), (2, 2)], [("V2-HARD", 0, 0), ("CONFRM30", 1, 0), ("GARAGE", 0, 0)], (0, 8),
             (0, 10), 0.3, [3, 4]),
    "vocal": ((1.0, 2.6), [(0, 2), (0, 3), (1, 2)], [("ROYAL", 1, 0), ("CONCERT", 0, 0), ("CHURCH", 1, 0)], (5, 20),
              (0, 40), 0.1, [2, 3]),
    "chamber": ((1.0, 2.0), [(1, 2), (0, 1)], [("V3-SPREAD", 1, 0), ("THEATRE", 0, 0)], (4, 15), (0, 25), 0.0, [2]),
    "plate": ((1.2, 3.0), [(5, 0), (2, 2), (2, 3)], [("V3-SPREAD", 0, 0), ("V4-BUILD", 0, 0)], (0, 6), (0, 30), 0.4,
              [4, 5]),
    "slap": ((0.8, 1.6), [(5, 0), (2, 1)], [("SLAP", 1, 0), ("SLAP", 0, 0)], (30, 90), (0, 20), 0.3, [4]),
    "hall": ((1.6, 3.2), [(0, 2), (0, 3), (4, 0)], [("ROYAL", 1, 0), ("ROYAL2", 2, 0), ("GAS", 1, 0)], (8, 25),
             (10, 50), 0.0, [2, 3]),
    "theatre": ((1.4, 2.4), [(0, 2), (1, 2)], [("THEATRE", 1, 0), ("THEATRE", 2, 0)], (6, 20), (5, 35), 0.2, [2]),
    "concert": ((2.0, 3.8), [(0, 3), (4, 0)], [("CONCERT", 1, 0), ("CONCERT", 2, 0), ("ROYAL", 2, 0)], (10, 30),
                (15, 60), 0.0, [2, 3]),
    "club": ((1.0, 2.0), [(1, 2), (2, 2)], [("GAS", 0, 0), ("CONFRM30", 2, 1)], (4, 15), (5, 25), -0.1, [1, 2]),
    "church": ((2.5, 5.0), [(0, 3), (4, 0)], [("CHURCH", 1, 0), ("CHURCH", 2, 0)], (12, 35), (20, 70), -0.3, [0, 1]),
    "cathedral": ((4.5, 9.0), [(0, 3), (4, 0)], [("CHURCH", 2, 0)], (18, 45), (30, 90), -0.4, [0]),
    "stairs": ((1.5, 3.0), [(2, 2), (1, 3)], [("GARAGE", 0, 0), ("ALLEY", 1, 0)], (3, 12), (5, 20), 0.3, [2]),
    "tunnel": ((1.5, 3.5), [(2, 3), (0, 3)], [("GARAGE", 2, 1), ("ALLEY", 2, 1)], (8, 25), (10, 40), -0.5, [1]),
    "garage": ((1.5, 3.0), [(2, 2), (2, 3)], [("GARAGE", 1, 0), ("GARAGE", 2, 1)], (6, 20), (8, 30), 0.3, [1, 2]),
    "pool": ((2.5, 4.5), [(2, 3), (0, 3)], [("SWIMSTDM", 2, 0), ("SWIMSTDM", 1, 0)], (12, 30), (15, 50), 0.5, [2]),
    "airport": ((3.0, 5.0), [(4, 0), (0, 3)], [("AIRPORT", 2, 0), ("AIRPORT", 2, 1)], (20, 45), (30, 80), -0.3, [0]),
    "street": ((0.4, 1.5), [(1, 0), (3, 2)], [("STREET", 1, 0), ("ALLEY", 1, 0), ("PIAZA", 1, 0)], (5, 25), (5, 40),
               0.0, [1]),
    "forest": ((0.5, 1.8), [(1, 0), (1, 1)], [("FOREST", 0, 0), ("FOREST", 1, 1), ("FOREST", 2, 0)], (8, 30),
               (10, 50), -0.6, [0, 1]),
}

KEYWORDS = [
    ("booth", "booth"), ("cathedral", "cathedral"), ("church", "church"), ("tower", "stairs"), ("stairway plate", "plate"),
    ("stairway", "stairs"), ("tunnel", "tunnel"), ("garage", "garage"), ("parking", "garage"), ("swimming", "pool"),
    ("airport", "airport"), ("forest", "forest"), ("street", "street"), ("alley", "street"), ("wall", "street"),
    ("slapback", "slap"), ("slap", "slap"), ("plate", "plate"), ("arena", "concert"), ("concert", "concert"),
    ("theatre", "theatre"), ("club", "club"), ("venue", "club"), ("chamber", "chamber"), ("vocal", "vocal"),
    ("vox", "vocal"), ("drum", "drum"), ("snare", "drum"), ("perc", "drum"), ("kick", "drum"), ("tom", "drum"),
    ("overhead", "drum"), ("hit room", "drum"), ("woodhall", "hall"), ("wood", "wood"), ("hall", "hall"),
    ("rehearsal", "room"), ("band", "hall"),
    ("sound col", "hall"), ("back there", "hall"), ("small", "small"), ("store", "small"), ("close", "small"),
    ("tight", "small"), ("office", "room"), ("conference", "room"), ("studio", "room"), ("room", "room"),
]


def profile_of(name):
    lowered = name.lower()
    for word, profile in KEYWORDS:
        if word in lowered:
            return profile
    return "room"


def decay_field(d):
    return int(round((d - 0.1) / 0.01)) if d <= 1.0 else 90 + int(round((d - 1.0) / 0.1))


def frequency_field(f, offset):
    return int(round((math.log10(f) - 1.0) / 0.0125)) - offset


def balance_field(b):
    return int(round(b / 100.0 / 0.0078125)) + 127


def make_preset(index):
    if index in GIVEN_PRESETS:
        return GIVEN_PRESETS[index]
    name = PRESET_NAMES[index]
    (d_lo, d_hi), reverbs, ers, er_pre, rev_pre, bright, mods = PROFILES[profile_of(name)]
    rng = Lcg(5000 + index)
    lowered = name.lower()
    if "bright" in lowered:
        bright += 0.4
    if "warm" in lowered or "dark" in lowered or "deep" in lowered:
        bright -= 0.4
    decay = rng.uniform(d_lo, d_hi)
    if "large" in lowered or "big" in lowered or "grand" in lowered or "long" in lowered:
        decay = min(decay * 1.3, 12.0)
    if "small" in lowered or "tight" in lowered or "dry" in lowered:
        decay *= 0.75
    rev_type, rev_width = rng.choice(reverbs)
    er_type, er_size, er_pos = rng.choice(ers)
    if "distant" in lowered:
        er_pos = 1
    high_cut = min(18000.0, max(2500.0, 7000.0 * 2.0 ** (1.5 * bright) * rng.uniform(0.85, 1.15)))
    p = [0] * 30
    p[0], p[1] = rev_type, rev_width
    p[2] = decay_field(decay)
    p[3] = int(round(rng.uniform(-10, 30))) + 50
    p[4] = int(round(rng.uniform(1.0, 1.4) * 100)) - 10
    p[5] = 90
    p[6] = int(round(rng.uniform(0.8, 1.0) * 100)) - 10
    p[7] = int(round(min(2.5, max(0.3, rng.uniform(0.5, 0.9) + 0.3 * bright)) * 100)) - 10
    p[8] = int(round(rng.uniform(-50, 20))) + 50
    p[9] = frequency_field(rng.uniform(80, 250), 24)
    p[10] = frequency_field(rng.uniform(600, 1500), 104)
    p[11] = frequency_field(rng.uniform(2500, 6000), 160)
    p[12] = frequency_field(rng.uniform(60, 180), 24)
    p[13] = 36 - int(round(rng.uniform(0, 12)))
    p[14] = frequency_field(high_cut, 24)
    p[15] = balance_field(rng.uniform(-10, 10))
    p[16] = rng.choice(mods)
    p[17] = int(round(rng.uniform(-50, 20))) + 100
    p[18] = int(round(rng.uniform(50, 180)))
    p[19] = int(round(rng.uniform(*rev_pre)))
    p[20] = int(round(rng.uniform(-12, -3))) + 101
    p[21] = ER_TYPES.index(er_type)
    p[22] = er_size
    p[23] = er_pos
    p[24] = int(round(max(-40, min(40, 20 * bright + rng.uniform(-10, 10))))) + 40
    p[25] = int(round(rng.uniform(0, 6)))
    p[26] = balance_field(rng.uniform(-10, 10))
    p[27] = int(round(rng.uniform(-12, 0))) + 101
    p[28] = int(round(rng.uniform(*er_pre)))
    return p


# ---------------------------------------------------------------------------------------------------------------
# DSP images: the default preset's sound at 48 kHz


def log_value(v, lo, hi, steps):
    """A log parameter's value after the parameter has snapped v to its nearest step."""
    step = f32(f32(math.log(f32(hi / lo))) / (steps - 1))
    x = f32(math.log(f32(v / lo)) / step)
    index = math.floor(x + 0.5)
    return f32(lo * math.exp(f32(index * step)))


def lin_value(v, lo, step):
    return f32(math.floor((v - lo) / step + 0.5) * f32(step) + lo)


def level_value(v):
    return f32(40.0 * f32((v + 30.0) / 40.0) - 30.0)


DEFAULT = {
    "erpdly": 11.0, "pattern": PATTERN_BY_TYPE[2][2], "erbal": 0.0, "erlc": 20.0, "ercol": 40.0,
    "erlvl": level_value(-6.0), "rvtype": 0, "rvwid": 3, "rvpdly": 0.0, "dcy": log_value(2.88, 0.1, 20.0, 280),
    "diff": 6.0, "rvbal": 0.0, "rvlvl": level_value(-6.0), "ldcy": lin_value(1.0, 0.1, 0.1),
    "lmdcy": lin_value(1.0, 0.1, 0.1), "hmdcy": lin_value(1.0, 0.1, 0.1), "hdcy": lin_value(1.0, 0.1, 0.1),
    "hsoft": -50.0, "lxo": log_value(92, 20, 500, 113), "mxo": log_value(774, 200, 2000, 81),
    "hxo": log_value(3800, 500, 20000, 105), "lshv": log_value(178, 20, 200, 81), "lsdmp": 0.0,
    "hcut": log_value(6500, 20, 20000, 241), "mtype": 2, "mrate": -30.0, "mwid": 156.0,
}


def biquad_34021(b0, b1, b2, a1, a2):
    """Floats b2, b0, b1, a2, a1 (feedback signs folded in)."""
    return [b2, b0, b1, a2, a1]


def colour_words(section, colour, fs):
    freq, q, s, gain = section
    if colour > 12:
        gain += ((colour - 12) / 10) * abs(gain) / 2
        freq *= 3.0 ** ((colour - 12) / 25)
    elif colour < -12:
        gain += ((colour + 12) / 10) * abs(gain) / 2
        freq *= 0.3333 ** ((colour + 12) / 25)
    omega = 2 * fs * math.tan(math.pi * freq / fs)
    a = math.exp(abs(gain) * 0.115129255)
    wa = omega * a ** (-s / 4)
    wb = omega * omega / wa
    ak = a ** (abs(s) - 1)
    e = (wb * wb) / (wa * wa) if s > 0 else 1.0
    num = [e, wa * e / (ak * q), wa * wa * e]
    den = [1.0, wb / q, wb * wb]
    if gain <= 0:
        num, den = den, num
    k = 2 * fs

    def z(c):
        return [c[0] * k * k + c[1] * k + c[2], 2 * (c[2] - c[0] * k * k), c[0] * k * k - c[1] * k + c[2]]

    bn, dn = z(num), z(den)
    return biquad_34021(bn[0] / dn[0] / 2, bn[1] / dn[0] / 2, bn[2] / dn[0] / 2, -dn[1] / dn[0], -dn[2] / dn[0])


def pan(p):
    return (1 - p, 1 + 0.414213562 * p) if p >= 0 else (1 - 0.414213562 * p, 1 + p)


def make_images(patterns, structures, gains, modulations):
    fs = 48000.0
    d = DEFAULT
    pairs = [0] * 90
    prog = [float_bits(0.0)] * 244
    coef = [float_bits(0.0)] * 72

    pattern = patterns[d["pattern"]]
    for t, (delay, level, group, gain) in enumerate(pattern["taps"]):
        pairs[t] = 100000 - int(f32(delay + f32(fs * d["erpdly"] / 1000)) + 0.5)
    running = 1
    for t, (delay, level, group, gain) in enumerate(pattern["taps"]):
        v = f32(abs(f32(gain)) * (0.0 if level <= -98 else math.exp(f32(level) * 0.115129255)))
        if t < TAPS - 1 and group > running + 1:
            running = group
            v = -v if v > 1e-8 else -1e-8
        prog[t] = float_bits(v)
    for j, first in enumerate((0, 1, 10, 11)):
        words = colour_words([f32(x) for x in pattern["colour"][j]], d["ercol"], fs)
        for i in range(5):
            coef[first + 2 * i] = float_bits(words[i])
    c = d["ercol"]
    g = 2 + 2 ** ((c - 12) / 38) if c > 12 else (0.5 * 2 ** ((c + 12) / 19) if c < -12 else 2 ** (c / 12))
    f = min(22000.0, max(20.0, pattern["base"] * g))
    t = lambda x: math.tan(math.pi * x / fs) * fs
    lp = (t(f) - fs) / (t(f) + fs)
    hp = (t(d["erlc"]) - fs) / (t(d["erlc"]) + fs)
    a, b = (lp + 1) / 2, (1 - hp) / 2
    for word, v in ((40, -a * b), (42, a * b), (44, 0.0), (46, -lp * hp), (48, -lp - hp)):
        coef[word] = coef[word + 1] = float_bits(v)
    left, right = pan(d["erbal"] / 100)
    level = math.exp(d["erlvl"] * 0.115129255)
    for k, (rw, lw) in enumerate(((20, 23), (22, 21), (24, 27), (26, 25))):
        sine = math.sin(math.radians(pattern["angles"][k]))
        coef[rw] = float_bits((1 + 2 * sine) * level * right * 0.125)
        coef[lw] = float_bits((1 - 2 * sine) * level * left * 0.125)

    structure_index, gain_index = REVERB_CELLS[d["rvtype"]][d["rvwid"]]
    r = structures[0][structure_index]
    gr = [f32(x) for x in gains[gain_index]]
    narrow = d["rvtype"] < 4 and d["rvwid"] == 0
    m = modulations[0 if narrow else 1][d["mtype"]]
    p = f32(d["mwid"] * 0.02)
    k = d["mrate"] * 0.03 if d["mrate"] > 0 else d["mrate"] * 0.0075
    for j in range(7):
        dl = int(f32(m["depths"][2 * j] * p))
        dr = int(f32(m["depths"][2 * j + 1] * p))
        pairs[56 + 4 * j] = 104000 + 8000 * j - max(0, r[j] - dl - r[34 + j] - 16)
        pairs[57 + 4 * j] = 172000 + 8000 * j - max(0, r[17 + j] - dr - r[51 + j] - 16)
    at16 = lambda x: 16 if x < 17 else x
    for j in range(6):
        pairs[58 + 4 * j] = 108016 + 8000 * j - at16(r[7 + j] - r[41 + j])
        pairs[59 + 4 * j] = 176016 + 8000 * j - at16(r[24 + j] - r[58 + j])
    for i in range(4):
        pairs[82 + 2 * i] = 156016 + 4000 * i - at16(r[13 + i] - r[47 + i])
        pairs[83 + 2 * i] = 224016 + 4000 * i - at16(r[30 + i] - r[64 + i])
    periods = [f32(x) for x in m["periods"]]
    for i in range(14):
        b = (i % 2) + 8 * (i // 2)
        prog[56 + b] = trunc_word(2 / (fs * periods[i]) * (1 + k) * 2147483647)
        link = next((j - i for j in range(i) if periods[j] == periods[i]), 0)
        prog[58 + b] = link & 0xFFFFFFFF
        prog[60 + b] = trunc_word((m["phases"][i] * 0.0055555556 - 1) * 2147483647)
        prog[62 + b] = trunc_word(math.floor(m["depths"][i] * p * 525288))
    prog[130] = prog[131] = min(100000, 99998)
    s = f32(r[82] * 0.01)
    prog[132], prog[133] = float_bits(gr[0] * s), float_bits(gr[1] * s)
    for mm in range(6):
        prog[144 + 14 * mm] = float_bits(gr[14 + 2 * mm])
        prog[145 + 14 * mm] = float_bits(gr[15 + 2 * mm])
        prog[146 + 14 * mm] = float_bits(gr[2 + 2 * mm] * s)
        prog[147 + 14 * mm] = float_bits(gr[3 + 2 * mm] * s)
    prog[228], prog[229] = float_bits(gr[26]), float_bits(gr[27])
    h = 0.47 if d["dcy"] < 12 else 0.58
    h = h + (d["diff"] / 50) * h if d["diff"] > 0 else h - (abs(d["diff"]) / 50) * (2 * h / 3)
    h = min(0.7, h)
    for i, gi in enumerate((28, 31, 29, 32, 30, 33)):
        prog[230 + i] = float_bits(gr[gi] * h)
    y = -3 / (d["dcy"] * fs)
    hd = d["hdcy"]
    h1 = 1.897 * hd - 0.95 if hd > 0.81 else 0.741 * hd + 0.0018
    soft = d["hsoft"]
    h2 = h1 + (soft / -50) * h1 if soft < 0 else h1 + (soft / 50) * (-4 * h1 / 5)
    for j in range(14):
        n = r[68 + j]
        g_lo, g_lm = 10 ** (n * y / d["ldcy"]), 10 ** (n * y / d["lmdcy"])
        g_hm, g_hi = 10 ** (n * y / d["hmdcy"]), 10 ** (n * y / d["hdcy"])
        top = 10 ** (n * y / h2) / g_hi if h2 > 0 else 0.0
        base = 134 + 14 * (j // 2) + (j % 2)
        for off, v in ((0, (1 - top) * 0.5 * g_hi), (2, (1 + top) * 0.5 * g_hi), (4, g_hm - g_hi), (6, g_lm - g_hm),
                       (8, g_lo - g_lm)):
            prog[base + off] = float_bits(v)
    period = f32(1 / fs)
    pole = lambda f: f32(2.718281828 ** (period * (-2 * math.pi * f)))
    for first, second, f in ((36, 38, d["lxo"]), (34, 32, d["mxo"]), (28, 30, d["hxo"])):
        coef[first] = coef[first + 1] = float_bits(pole(f))
        coef[second] = coef[second + 1] = float_bits(1 - pole(f))
    left, right = pan(d["rvbal"] / 100)
    coef[50], coef[51] = float_bits(left), float_bits(right)
    tc = math.tan(math.pi * d["hcut"] / fs) * fs
    a = (fs - tc) / (fs + tc)
    o = (1 - a) / 2
    shelf = 10 ** (d["lsdmp"] / 20)
    q = math.exp(-2 * math.pi * d["lshv"] / (fs * math.sqrt(shelf)))
    for word, v in ((54, o * ((shelf - 1) - q * (shelf + 1)) / 2), (56, o * ((shelf + 1) - q * (shelf - 1)) / 2),
                    (58, o * shelf * (1 - q)), (60, -a * q), (62, a + q), (66, 10 ** (d["rvlvl"] / 20) * 0.6 * 0.25)):
        coef[word] = coef[word + 1] = float_bits(v)

    # Words no update computes: the latency pair, the pair cleared before a structure change, the smoothing.
    prog[236] = prog[237] = 432
    prog[238] = prog[239] = 0
    prog[240] = prog[241] = float_bits(0.95)
    prog[242] = prog[243] = float_bits(0.05)
    return pairs, prog, coef


# ---------------------------------------------------------------------------------------------------------------
# Output


def c_float(x):
    """The shortest literal that reads back as the same single-precision value."""
    x = f32(x)
    if x == int(x) and abs(x) < 1e7:
        return "%d.0f" % int(x)
    for digits in range(1, 10):
        text = "%.*g" % (digits, x)
        if f32(float(text)) == x:
            break
    if "e" not in text and "." not in text:
        text += ".0"
    return text + "f"


def c_string(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def rows(items, per_line, indent="    "):
    out = []
    for i in range(0, len(items), per_line):
        out.append(indent + ", ".join(items[i:i + per_line]) + ",")
    return "\n".join(out)


def generate():
    patterns = make_patterns()
    high = [make_structure(i) for i in range(21)]
    structures = [high, [scale_structure(r, 44100.0 / 48000.0) for r in high]]
    gains = [make_gains(i) for i in range(12)]
    modulations = [[make_modulation(t, 0) for t in range(6)], [make_modulation(t, 1) for t in range(6)]]
    presets = [make_preset(i) for i in range(PRESET_COUNT)]
    pairs, prog, coef = make_images(patterns, structures, gains, modulations)

    out = []
    w = out.append
    w("// The RVX3 REVERB's data. Written by tools/make_rvx3_data.py: do not edit.")
    w('#include "models/fx/Rvx3Data.h"')
    w("")
    w("namespace ae::fxmodels::rvx3")
    w("{")
    w("// clang-format off")
    w("const char* const presetNames[presetCount] = {")
    w(rows([c_string(n) for n in PRESET_NAMES], 4))
    w("};")
    w("")
    w("// One line per room preset: fields p0 to p29.")
    w("const int32_t presets[presetCount][presetFields] = {")
    for i, p in enumerate(presets):
        w("    {" + ", ".join(str(v) for v in p) + "}, // " + str(i))
    w("};")
    w("")
    w("const int16_t erPatternByType[erTypeCount][erSizeCount] = {")
    w(rows(["{" + ", ".join(map(str, r)) + "}" for r in PATTERN_BY_TYPE], 6))
    w("};")
    w("")
    w("const int16_t erPatternByLocation[erLocationCount][erPositionCount] = {")
    w(rows(["{" + ", ".join(map(str, r)) + "}" for r in PATTERN_BY_LOCATION], 8))
    w("};")
    w("")
    w("const ErPattern erPatterns[patternCount] = {")
    for k, pat in enumerate(patterns):
        kind, size, position = pat["space"]
        w("    // " + str(k) + ": " + kind + " " + SIZES[size] + (" " + POSITIONS[position] if kind in ER_TYPES[11:]
                                                                   else ""))
        w("    {{")
        taps = ["{" + str(d) + ", " + c_float(l) + ", " + str(g) + ", " + c_float(gn) + "}"
                for d, l, g, gn in pat["taps"]]
        w(rows(taps, 4, "         "))
        w("     },")
        w("     {" + ", ".join("{" + ", ".join(c_float(x) for x in s) + "}" for s in pat["colour"]) + "},")
        w("     " + c_float(pat["base"]) + ",")
        w("     {" + ", ".join(str(a) for a in pat["angles"]) + "}},")
    w("};")
    w("")
    w("const ReverbCell reverbCells[reverbTypeCount][reverbWidthCount] = {")
    for t, row in enumerate(REVERB_CELLS):
        w("    {" + ", ".join("{" + str(s) + ", " + str(g) + "}" for s, g in row) + "}, // " + REV_TYPES[t])
    w("};")
    w("")
    w("// Per rate set, per structure: 17 left tap lengths, 17 right, 17 left offsets, 17 right, 14 loop lengths, scale.")
    w("const int32_t structures[2][structureCount][structureWords] = {")
    for set_index, records in enumerate(structures):
        w("    {" + (" // fs >= 46000" if set_index == 0 else " // fs < 46000"))
        for i, r in enumerate(records):
            w("        {" + ", ".join(map(str, r)) + "}, // " + str(i))
        w("    },")
    w("};")
    w("")
    w("const float gainRecords[gainRecordCount][gainWords] = {")
    for g in gains:
        w("    {" + ", ".join(c_float(x) for x in g) + "},")
    w("};")
    w("")
    w("const Modulation modulations[2][modulationTypeCount] = {")
    for set_index, records in enumerate(modulations):
        w("    {" + (" // REV TYPE below X-WIDE with REV WID NARROW" if set_index == 0 else " // every other"))
        for t, m in enumerate(records):
            w("        {// MOD TYPE " + "ABCDEF"[t])
            w("         {" + ", ".join(c_float(x) for x in m["periods"]) + "},")
            w("         {" + ", ".join(map(str, m["depths"])) + "},")
            w("         {" + ", ".join(map(str, m["unused"])) + "},")
            w("         {" + ", ".join(map(str, m["phases"])) + "}},")
        w("    },")
    w("};")
    w("")
    w("// The default sound at 48 kHz.")
    w("const int32_t pairImage[pairImageWords] = {")
    w(rows([str(v) for v in pairs], 10))
    w("};")
    w("")
    w("const uint32_t programImage[programImageWords] = {")
    w(rows(["0x%08Xu" % v for v in prog], 8))
    w("};")
    w("")
    w("const uint32_t coefficientImage[coefficientImageWords] = {")
    w(rows(["0x%08Xu" % v for v in coef], 8))
    w("};")
    w("// clang-format on")
    w("} // namespace ae::fxmodels::rvx3")
    return "\n".join(out) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default="src/models/fx/Rvx3Data.cpp")
    parser.add_argument("--compare", help="compare with this file instead of writing; exit 1 when they differ")
    args = parser.parse_args()
    text = generate()
    if args.compare:
        with open(args.compare, encoding="utf-8") as f:
            if f.read() != text:
                print("RVX3 data differs from " + args.compare + ": run tools/make_rvx3_data.py", file=sys.stderr)
                return 1
        return 0
    with open(args.out, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
