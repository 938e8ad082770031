#!/usr/bin/env python3
"""Writes the golden coefficients and responses that the filter-design tests compare against.

Every reference is derived independently of the C++ designs: Butterworth and Bessel sections come from scipy's
butter and bessel, the bells, shelves and all-passes from scipy's bilinear transform of their analog prototype
with the corner prewarped, the responses from freqz and sosfreqz. Coefficients are written in the section
convention of the designs: b0, b1, b2, a1, a2 with the feedback signs folded in (a1 = -A1, a2 = -A2).

Usage:
  make_filter_goldens.py [--out tests/data/filters]      write goldens.json there
  make_filter_goldens.py --out TMP --compare FILE        regenerate into TMP and compare numerically with FILE
"""

import argparse
import json
import math
import os
import sys
import warnings

import numpy as np
from scipy import signal

RATES = [48000.0, 44100.0]
FREQS = [20.0, 100.0, 1000.0, 5000.0, 12000.0, 19000.0]
QS = [0.5, 0.70710677, 2.0]
GAINS = [-12.0, -3.0, 6.0, 15.0]
BUTTERWORTH_Q = 0.70710677
BESSEL_Q = 0.57735026


def folded(b, a):
    """b0, b1, b2, a1, a2 of a first- or second-order section, normalised, feedback signs folded in."""
    b = np.asarray(b, dtype=float) / a[0]
    a = np.asarray(a, dtype=float) / a[0]
    # scipy drops leading zeros of a numerator (an all-pass at fs / 4 becomes z^-1): realign it with a.
    b = [0.0] * (len(a) - len(b)) + list(b)
    b = b + [0.0] * (3 - len(b))
    a = list(a) + [0.0] * (3 - len(a))
    return [b[0], b[1], b[2], -a[1], -a[2]]


def prewarped(freq, fs):
    return 2.0 * fs * math.tan(math.pi * freq / fs)


def bilinear_of(num_s, den_s, freq, fs):
    """Bilinear transform of a prototype in S = s / w0 (ascending powers), w0 prewarped to freq."""
    w0 = prewarped(freq, fs)
    num = [c / w0 ** i for i, c in enumerate(num_s)][::-1]
    den = [c / w0 ** i for i, c in enumerate(den_s)][::-1]
    b, a = signal.bilinear(num, den, fs=fs)
    return folded(b, a)


def lin(db):
    return math.exp(db * 0.115129255)


def peaking(freq, gain, q, fs):
    g = lin(gain)
    if g >= 1.0:
        return bilinear_of([1.0, g / q, 1.0], [1.0, 1.0 / q, 1.0], freq, fs)
    return bilinear_of([1.0, 1.0 / q, 1.0], [1.0, 1.0 / (g * q), 1.0], freq, fs)


def low_shelf2(freq, gain, q, fs):
    g = lin(gain)
    if g >= 1.0:
        return bilinear_of([g, math.sqrt(g) / q, 1.0], [1.0, 1.0 / q, 1.0], freq, fs)
    h = 1.0 / g
    return bilinear_of([1.0, 1.0 / q, 1.0], [h, math.sqrt(h) / q, 1.0], freq, fs)


def high_shelf2(freq, gain, q, fs):
    g = lin(gain)
    if g >= 1.0:
        return bilinear_of([1.0, math.sqrt(g) / q, g], [1.0, 1.0 / q, 1.0], freq, fs)
    h = 1.0 / g
    return bilinear_of([1.0, 1.0 / q, 1.0], [1.0, math.sqrt(h) / q, h], freq, fs)


def low_shelf1(freq, gain, fs):
    g = lin(gain)
    if g >= 1.0:
        return bilinear_of([g, 1.0], [1.0, 1.0], freq, fs)
    return bilinear_of([1.0, 1.0], [1.0 / g, 1.0], freq, fs)


def high_shelf1(freq, gain, fs):
    g = lin(gain)
    if g >= 1.0:
        return bilinear_of([1.0, g], [1.0, 1.0], freq, fs)
    return bilinear_of([1.0, 1.0], [1.0, 1.0 / g], freq, fs)


def design_cases():
    cases = []

    def add(design, fs, coefficients, freq=0.0, q=0.0, gain=0.0, **extra):
        case = {"design": design, "fs": fs, "freq": freq, "q": q, "gain": gain, "b": coefficients}
        case.update(extra)
        cases.append(case)

    for fs in RATES:
        for f in FREQS:
            add("lowPass1", fs, folded(*signal.butter(1, f, "low", fs=fs)), f)
            add("highPass1", fs, folded(*signal.butter(1, f, "high", fs=fs)), f)
            add("lowPass2", fs, folded(*signal.butter(2, f, "low", fs=fs)), f, BUTTERWORTH_Q)
            add("highPass2", fs, folded(*signal.butter(2, f, "high", fs=fs)), f, BUTTERWORTH_Q)
            add("lowPass2", fs, folded(*signal.bessel(2, f, "low", norm="phase", fs=fs)), f, BESSEL_Q)
            add("highPass2", fs, folded(*signal.bessel(2, f, "high", norm="phase", fs=fs)), f, BESSEL_Q)
            add("allPass1", fs, bilinear_of([1.0, -1.0], [1.0, 1.0], f, fs), f)
            for q in QS:
                add("bandPass2", fs, bilinear_of([0.0, 1.0 / q, 0.0], [1.0, 1.0 / q, 1.0], f, fs), f, q)
                for g in GAINS:
                    add("peaking", fs, peaking(f, g, q, fs), f, q, g)
                    add("lowShelf2", fs, low_shelf2(f, g, q, fs), f, q, g)
                    add("highShelf2", fs, high_shelf2(f, g, q, fs), f, q, g)
            for g in GAINS:
                add("lowShelf1", fs, low_shelf1(f, g, fs), f, 0.0, g)
                add("highShelf1", fs, high_shelf1(f, g, fs), f, 0.0, g)

    # Analog sections through the plain bilinear transform, k = 2c.
    analog = [
        ([1.0, 0.0, 0.0], [1.0, 2e-4, 0.0]),
        ([0.0, 3e-4, 0.0], [1.0, 3e-4, 0.0]),
        ([1.0, 1e-4, 1e-8], [1.0, 5e-5, 2e-9]),
        ([2.0, 0.0, 4e-9], [1.0, 1e-4, 4e-9]),
    ]
    for c in (48000.0, 96000.0):
        for num, den in analog:
            second = den[2] != 0.0
            order = 3 if second else 2
            b, a = signal.bilinear(num[:order][::-1], den[:order][::-1], fs=c)
            add("analogToBiquad", c, folded(b, a), gain=1.0, num=num, den=den, secondOrder=second)
    return cases


def clamp_db(db):
    return np.clip(db, -48.0, 48.0)


def response_cases():
    cases = []
    freqs = list(np.geomspace(20.0, 20000.0, 60))

    def add(name, fs, mode, sections, db):
        cases.append({"name": name, "fs": fs, "mode": mode, "sections": sections, "freqs": freqs,
                      "db": list(clamp_db(db))})

    def sos_db(sos, fs):
        _, h = signal.sosfreqz(sos, worN=freqs, fs=fs)
        with np.errstate(divide="ignore"):
            return 20.0 * np.log10(np.abs(h))

    for fs in RATES:
        for f in (300.0, 2000.0):
            hp = lambda n: signal.butter(n, f, "high", output="sos", fs=fs)
            add(f"highPass4 {f}", fs, "cascade", [{"design": "highPass4", "freq": f}], sos_db(hp(4), fs))
            add(f"BW24 high {f}", fs, "cascade", [{"crossover": 6, "lowPass": False, "freq": f}], sos_db(hp(4), fs))
            add(f"BW48 high {f}", fs, "cascade", [{"crossover": 9, "lowPass": False, "freq": f}], sos_db(hp(8), fs))
            add(f"LR24 high {f}", fs, "cascade", [{"crossover": 8, "lowPass": False, "freq": f}],
                2.0 * sos_db(hp(2), fs))
            add(f"LR48 high {f}", fs, "cascade", [{"crossover": 10, "lowPass": False, "freq": f}],
                2.0 * sos_db(hp(4), fs))
            add(f"BW12 high {f}", fs, "cascade", [{"crossover": 2, "lowPass": False, "freq": f}], sos_db(hp(2), fs))
            bessel = signal.bessel(2, f, "high", norm="phase", output="sos", fs=fs)
            add(f"BS12 high {f}", fs, "cascade", [{"crossover": 3, "lowPass": False, "freq": f}],
                sos_db(bessel, fs))

        # A ten-section equaliser: cuts, shelves and bells, as the equaliser graphs evaluate it.
        eq = [
            {"design": "highPass2", "freq": 60.0, "q": BUTTERWORTH_Q},
            {"design": "lowShelf2", "freq": 150.0, "q": 0.7, "gain": 4.0},
            {"design": "peaking", "freq": 250.0, "q": 1.5, "gain": -6.0},
            {"design": "peaking", "freq": 700.0, "q": 0.8, "gain": 3.0},
            {"design": "peaking", "freq": 1800.0, "q": 4.0, "gain": 9.0},
            {"design": "peaking", "freq": 3500.0, "q": 2.0, "gain": -4.5},
            {"design": "highShelf2", "freq": 8000.0, "q": 0.7, "gain": -3.0},
            {"design": "lowShelf1", "freq": 400.0, "gain": -2.0},
            {"design": "highShelf1", "freq": 12000.0, "gain": 2.5},
            {"design": "lowPass2", "freq": 18000.0, "q": BUTTERWORTH_Q},
        ]
        sos = np.array([reference_section(s, fs) for s in eq])
        add("equaliser", fs, "cascade", eq, sos_db(sos, fs))

        bands = [
            {"design": "bandPass2", "freq": 200.0, "q": 1.0},
            {"design": "bandPass2", "freq": 2000.0, "q": 1.0},
            {"design": "lowPass1", "freq": 50.0},
        ]
        total = np.zeros(len(freqs), dtype=complex)
        for s in bands:
            c = reference_section(s, fs)
            _, h = signal.freqz(c[:3], c[3:], worN=freqs, fs=fs)
            total += h
        add("parallel bands", fs, "parallel", bands, 20.0 * np.log10(np.abs(total)))
    return cases


def reference_section(item, fs):
    """The scipy section (b0, b1, b2, 1, A1, A2) of a section description."""
    f = item["freq"]
    q = item.get("q", 0.0)
    g = item.get("gain", 0.0)
    name = item["design"]
    if name == "highPass2":
        c = folded(*signal.butter(2, f, "high", fs=fs))
    elif name == "lowPass2":
        c = folded(*signal.butter(2, f, "low", fs=fs))
    elif name == "lowPass1":
        c = folded(*signal.butter(1, f, "low", fs=fs))
    elif name == "bandPass2":
        c = bilinear_of([0.0, 1.0 / q, 0.0], [1.0, 1.0 / q, 1.0], f, fs)
    elif name == "peaking":
        c = peaking(f, g, q, fs)
    elif name == "lowShelf2":
        c = low_shelf2(f, g, q, fs)
    elif name == "highShelf2":
        c = high_shelf2(f, g, q, fs)
    elif name == "lowShelf1":
        c = low_shelf1(f, g, fs)
    elif name == "highShelf1":
        c = high_shelf1(f, g, fs)
    else:
        raise ValueError(name)
    return [c[0], c[1], c[2], 1.0, -c[3], -c[4]]


def build():
    return {"designs": design_cases(), "responses": response_cases()}


def write(data, folder):
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, "goldens.json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, default=float)
        f.write("\n")
    return path


def close(a, b, path, problems):
    if isinstance(a, dict) and isinstance(b, dict):
        if a.keys() != b.keys():
            problems.append(f"{path}: keys differ")
            return
        for k in a:
            close(a[k], b[k], f"{path}.{k}", problems)
    elif isinstance(a, list) and isinstance(b, list):
        if len(a) != len(b):
            problems.append(f"{path}: lengths differ")
            return
        for i, (x, y) in enumerate(zip(a, b)):
            close(x, y, f"{path}[{i}]", problems)
    elif isinstance(a, (int, float)) and isinstance(b, (int, float)) and not isinstance(a, bool):
        if not math.isclose(a, b, rel_tol=1e-9, abs_tol=1e-12):
            problems.append(f"{path}: {a} != {b}")
    elif a != b:
        problems.append(f"{path}: {a!r} != {b!r}")


def main():
    # Leading zero coefficients (band-pass and analog numerators) are intended, not badly conditioned.
    warnings.filterwarnings("ignore", category=signal.BadCoefficients)
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", default="tests/data/filters")
    parser.add_argument("--compare", help="committed goldens.json to compare the regenerated file with")
    args = parser.parse_args()
    path = write(build(), args.out)
    if args.compare:
        with open(path, encoding="utf-8") as f:
            fresh = json.load(f)
        with open(args.compare, encoding="utf-8") as f:
            committed = json.load(f)
        problems = []
        close(fresh, committed, "goldens", problems)
        for p in problems[:20]:
            print(p)
        if problems:
            print(f"{len(problems)} values differ from {args.compare}")
            return 1
        print("goldens match")
    return 0


if __name__ == "__main__":
    sys.exit(main())
