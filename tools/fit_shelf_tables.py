#!/usr/bin/env python3
"""Fits the shelf correction tables and writes them as C++ data.

For every node and gain column of a shelf table this finds the corner frequency, damping and gain that, handed to
the bilinear shelf design, make its response follow the analog shelf of the node's frequency and the column's gain
from 20 Hz up to Nyquist. The first node of every grid is the identity row and the last node is fixed data; both
are kept as given, and the rows between are fitted. Cuts are the exact inverses of boosts in both the analog and
the digital design, so only boosts are fitted.

Usage: fit_shelf_tables.py [--out src/models/filters/ShelfCorrectionTables.cpp] [--compare-last-row]
"""

import argparse
import math
import sys

import numpy as np
from scipy import optimize, signal

FAMILY_RATES = {"48k": 48000.0, "44k": 44100.0}
NOMINAL_Q = 0.70710677
TABLED_Q = 0.4
C7 = [0.0, 3.75, 7.5, 11.25, 15.0, 18.75, 22.5]
C5 = [0.0, 3.0, 6.0, 9.0, 12.0]
L8 = [2500.0 * (k + 1) for k in range(8)]
L6 = [2500.0 * (k + 1) for k in range(6)]
G9 = [200.0 * 10.0 ** (k / 4.0) for k in range(9)]
# Column 0 holds no gain; its corner and damping are the limit of small gains, fitted at this gain.
SMALL_GAIN_DB = 0.5

# The last node of every table, per family: fc, d (second order only) and e rows over the gain columns.
LAST_ROWS = {
    ("lowShelf1", "48k"): {
        "fc": [12405.8, 12405.8, 12309.6, 12604.3, 12503.3, 12242.4, 12434],
        "e": [0, 1.602, 2.486, 2.984, 3.203, 3.228, 3.322],
    },
    ("lowShelf1", "44k"): {
        "fc": [11973.2, 11973.2, 11997.4, 12410.9, 11995, 11895.1, 12139.4],
        "e": [0, 1.494, 2.355, 2.793, 2.962, 3.03, 3.121],
    },
    ("lowShelf2", "48k"): {
        "fc": [13990.8, 16960.7, 17283.5, 17747.5, 17983.7, 18140.3, 18832.9],
        "d": [1.588, 1.78, 1.886, 1.982, 1.99, 2.027, 2.379],
        "e": [0, 1.92, 3.15, 3.97, 4.41, 4.63, 4.86],
    },
    ("lowShelf2", "44k"): {
        "fc": [13077.9, 15865.9, 16026.3, 16641.1, 16749.5, 16878.9, 17696.9],
        "d": [1.706, 1.72, 1.744, 1.92, 1.93, 1.946, 2.249],
        "e": [0, 1.58, 2.47, 3.2, 3.44, 3.59, 3.94],
    },
    ("highShelf1", "48k"): {
        "fc": [12357.2, 12006.6, 12006.6, 11902.6, 11902.6, 11902.6, 12019.5],
        "e": [0, 2.388, 5.394, 8.757, 12.346, 16.054, 19.831],
    },
    ("highShelf1", "44k"): {
        "fc": [11608.8, 11799, 11730, 11548.1, 11548.1, 11496, 11428.4],
        "e": [0, 2.319, 5.256, 8.625, 12.212, 15.882, 19.602],
    },
    ("highShelf2", "48k"): {
        "fc": [15934.4, 15632.9, 15303.9, 15016.3, 14729.3, 14585.5, 14573.7],
        "d": [1.709, 1.7, 1.666, 1.647, 1.638, 1.633, 1.63],
        "e": [0, 2.457, 5.539, 8.954, 12.5, 16.274, 20.279],
    },
    ("highShelf2", "44k"): {
        "fc": [15915.7, 15566.1, 15023.4, 14741.3, 14359.1, 14221.3, 13901.3],
        "d": [1.854, 1.844, 1.767, 1.751, 1.743, 1.686, 1.65],
        "e": [0, 2.442, 5.348, 8.755, 12.33, 16.101, 19.674],
    },
    ("highShelf2Tabled", "48k"): {
        "fc": [8342.8, 8499.9, 8564, 8624.8, 8846.8],
        "d": [2.227, 2.243, 2.266, 2.286, 2.349],
        "e": [0, 1.94, 4.018, 6.262, 8.675],
    },
    ("highShelf2Tabled", "44k"): {
        "fc": [8070.6, 8311.1, 8365.8, 8430, 8398.5],
        "d": [2.237, 2.258, 2.322, 2.346, 2.364],
        "e": [0, 1.879, 3.935, 6.141, 8.489],
    },
}

# name: (grid, gain columns, second order, nominal Q, low shelf)
DESIGNS = {
    "lowShelf1": (G9, C7, False, None, True),
    "lowShelf2": (L8, C7, True, NOMINAL_Q, True),
    "highShelf1": (L8, C7, False, None, False),
    "highShelf2": (L8, C7, True, NOMINAL_Q, False),
    "highShelf2Tabled": (L6, C5, True, TABLED_Q, False),
}


def lin(db):
    return 10.0 ** (db / 20.0)


def analog_shelf_db(freqs, f0, gain_db, second_order, q, low):
    """Magnitude in dB of the analog boost shelf at f0 with gain_db."""
    g = lin(gain_db)
    s = 1j * freqs / f0
    if second_order:
        if low:
            h = (s * s + math.sqrt(g) * s / q + g) / (s * s + s / q + 1.0)
        else:
            h = (g * s * s + math.sqrt(g) * s / q + 1.0) / (s * s + s / q + 1.0)
    else:
        h = (s + g) / (s + 1.0) if low else (g * s + 1.0) / (s + 1.0)
    return 20.0 * np.log10(np.abs(h))


def digital_shelf(fs, fc, e_db, second_order, q, low):
    """Numerator and textbook denominator of the bilinear boost shelf at fc with gain e_db (e_db >= 0)."""
    k = math.tan(math.pi * fc / fs)
    g = lin(e_db)
    if second_order:
        r = math.sqrt(g)
        if low:
            b = [1 + r * k / q + g * k * k, 2 * (g * k * k - 1), 1 - r * k / q + g * k * k]
        else:
            b = [g + r * k / q + k * k, 2 * (k * k - g), g - r * k / q + k * k]
        a = [1 + k / q + k * k, 2 * (k * k - 1), 1 - k / q + k * k]
        return b, a
    p = (k - 1) / (k + 1)
    if low:
        h = (1 + p) * (g - 1) / 2
        return [1 + h, p + h], [1, p]
    return [1 + (1 - p) * (g - 1) / 2, p + (p - 1) * (g - 1) / 2], [1, p]


def corrected_db(freqs, fs, gain_db, fc, d, e_db, second_order, low, post_gain):
    q = 1.0 / d if second_order else None
    b, a = digital_shelf(fs, fc, e_db, second_order, q, low)
    _, h = signal.freqz(b, a, worN=freqs, fs=fs)
    db = 20.0 * np.log10(np.abs(h))
    return db + (gain_db - e_db) if post_gain else db


def fit_cell(fs, f0, gain_db, second_order, q, low, start):
    """Corner, damping and gain of the bilinear shelf that best follows the analog shelf, in dB, on a log axis."""
    freqs = np.geomspace(20.0, 0.4999 * fs, 240)
    target = analog_shelf_db(freqs, f0, gain_db, second_order, q, low)
    post_gain = low  # the low shelves restore the DC gain after the section

    def residual(x):
        fc = math.exp(x[0])
        d = x[1] if second_order else 0.0
        return corrected_db(freqs, fs, gain_db, fc, d, x[-1], second_order, low, post_gain) - target

    x0 = [math.log(start[0])] + ([start[1]] if second_order else []) + [start[2]]
    lower = [math.log(10.0)] + ([0.2] if second_order else []) + [0.0]
    upper = [math.log(0.49 * fs)] + ([10.0] if second_order else []) + [60.0]
    x0 = np.clip(x0, np.array(lower) + 1e-9, np.array(upper) - 1e-9)
    fit = optimize.least_squares(residual, x0, bounds=(lower, upper), x_scale="jac", xtol=1e-12, ftol=1e-12)
    fc = math.exp(fit.x[0])
    d = fit.x[1] if second_order else 0.0
    return fc, d, fit.x[-1]


def fit_table(name, family):
    grid, columns, second_order, q, low = DESIGNS[name]
    fs = FAMILY_RATES[family]
    nominal_d = 1.0 / q if second_order else 0.0
    nodes = len(grid)
    fc = [[0.0] * len(columns) for _ in range(nodes)]
    d = [[0.0] * len(columns) for _ in range(nodes)]
    e = [[0.0] * len(columns) for _ in range(nodes)]
    for j, gain in enumerate(columns):
        fc[0][j], d[0][j], e[0][j] = grid[0], nominal_d, gain
        start = (grid[0], nominal_d if second_order else 1.0, max(gain, SMALL_GAIN_DB))
        for i in range(1, nodes - 1):
            fit_gain = gain if gain > 0.0 else SMALL_GAIN_DB
            cfc, cd, ce = fit_cell(fs, grid[i], fit_gain, second_order, q, low, start)
            start = (cfc, cd if second_order else 1.0, ce)
            fc[i][j], d[i][j], e[i][j] = cfc, cd, (ce if gain > 0.0 else 0.0)
    last = LAST_ROWS[(name, family)]
    for j in range(len(columns)):
        fc[nodes - 1][j] = last["fc"][j]
        d[nodes - 1][j] = last["d"][j] if second_order else 0.0
        e[nodes - 1][j] = last["e"][j]
    return fc, d, e


def compare_last_row(name, family):
    """Fits the last node as well and prints it beside the fixed row: a check that the method matches the data."""
    grid, columns, second_order, q, low = DESIGNS[name]
    fs = FAMILY_RATES[family]
    last = LAST_ROWS[(name, family)]
    for j, gain in enumerate(columns):
        if gain == 0.0:
            continue
        start = (last["fc"][j], last["d"][j] if second_order else 1.0, last["e"][j])
        cfc, cd, ce = fit_cell(fs, grid[-1], gain, second_order, q, low, start)
        given = (last["fc"][j], last["d"][j] if second_order else 0.0, last["e"][j])
        print(f"{name} {family} {gain:5.2f} dB: fitted fc {cfc:8.1f} d {cd:6.3f} e {ce:6.3f}"
              f"   given fc {given[0]:8.1f} d {given[1]:6.3f} e {given[2]:6.3f}")


def format_array(values, per_line):
    items = [f"{v:.6g}f" if "." in f"{v:.6g}" or "e" in f"{v:.6g}" else f"{v:.6g}.0f" for v in values]
    lines = []
    for i in range(0, len(items), per_line):
        lines.append("    " + ", ".join(items[i:i + per_line]) + ",")
    return "\n".join(lines)


def emit_cpp(tables):
    out = []
    out.append("// Shelf correction tables, per sample-rate family. Generated by tools/fit_shelf_tables.py: do not edit.")
    out.append('#include "models/filters/CorrectionTables.h"')
    out.append("")
    out.append("namespace")
    out.append("{")
    out.append("// One line per frequency node, one value per gain column.")
    out.append("// clang-format off")
    for (name, family), (fc, d, e) in tables.items():
        grid, columns, second_order, _, _ = DESIGNS[name]
        per_line = len(columns)
        for label, rows in (("Fc", fc), ("D", d), ("E", e)):
            if label == "D" and not second_order:
                continue
            flat = [v for row in rows for v in row]
            out.append(f"constexpr float {name}{label}At{family}[{len(flat)}] = {{")
            out.append(format_array(flat, per_line))
            out.append("};")
            out.append("")
    for (name, family) in tables:
        grid, columns, second_order, _, _ = DESIGNS[name]
        dname = f"{name}DAt{family}" if second_order else "nullptr"
        out.append(f"constexpr ShelfCorrectionTable {name}At{family}{{")
        out.append(f"    {len(grid)}, {len(columns)}, {name}FcAt{family}, {dname}, {name}EAt{family}}};")
    out.append("// clang-format on")
    out.append("} // namespace")
    out.append("")
    out.append("const ShelfCorrectionTable& shelfCorrectionTable(ShelfCorrection design, bool family48k)")
    out.append("{")
    out.append("    switch (design)")
    out.append("    {")
    for name in DESIGNS:
        out.append(f"        case ShelfCorrection::{name}:")
        out.append(f"            return family48k ? {name}At48k : {name}At44k;")
    out.append("    }")
    out.append("    return lowShelf1At48k;")
    out.append("}")
    return "\n".join(out) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", default="src/models/filters/ShelfCorrectionTables.cpp")
    parser.add_argument("--compare-last-row", action="store_true",
                        help="fit the last node too and print it beside the fixed row, then stop")
    args = parser.parse_args()
    if args.compare_last_row:
        for name in DESIGNS:
            for family in FAMILY_RATES:
                compare_last_row(name, family)
        return 0
    tables = {}
    for name in DESIGNS:
        for family in FAMILY_RATES:
            tables[(name, family)] = fit_table(name, family)
    with open(args.out, "w", encoding="utf-8") as f:
        f.write(emit_cpp(tables))
    return 0


if __name__ == "__main__":
    sys.exit(main())
