#!/usr/bin/env python3
"""Writes the knob tables of the analogue-style equalisers (BRISA, O88, O84, TAVI, G110) as C++ data.

Only a few rows of each table were measured. This generator keeps every measured row exact and fills the rest by
monotone interpolation between the measured rows:
  - along the gain axis, piecewise-linear (gains, inverse Qs) or log-linear (frequencies) between measured points;
  - across knob positions, geometric means between measured knob rows, and the shape of a measured row carried to
    the frequency of another knob position or switch choice (frequencies scale, gains and Qs stay);
  - a table without any measured row takes the shape of the measured row of the same kind of filter in the same
    equaliser family (a two-Q shelf's inverse Qs from the GRAVO 110 LF record, a bell's gain law from the measured
    bell of the same unit), placed at the knob's nominal frequency.
The anchors that are choices of this generator, not measurements, are marked "chosen" below.

The TAVI two-Q sections exist once per sample-rate family. The 48 kHz family is the measured one; every point of the
44.1 kHz family is fitted (Nelder-Mead, least squares in dB) so that its section at 44.1 kHz draws the curve of the
48 kHz point's section at 48 kHz from 20 Hz to 20 kHz: the equaliser sounds the same at either rate.

Usage: make_eq_knob_tables.py [--out src/models/fx/EqKnobTables.cpp]
Pure Python 3; no packages needed.
"""

import argparse
import cmath
import math

# ---------------------------------------------------------------------------------------------------------------------
# Measured rows (kept exact)

BRISA_LF_FREQ_K0 = [437, 435.1, 431, 388.8, 250, 168.1, 105.3]
BRISA_LF_FREQ_K10_ENDS = (1801, 850.3)
BRISA_LF_GAIN_K0 = [0, 3.4, 5.7, 9.2, 15.9, 22.8, 30]
BRISA_LF_FIRST_GAIN_K0 = [0, -1.4, -1.3, -2, -4.4, -3.3, -2.8]
BRISA_HF_GAIN_K0 = [0, 1.947, 4.189, 7.06, 11.29, 14.629, 20.281, 32]
BRISA_LM_F0_Q0 = [
    (199.1, 0, 0.7457),
    (199.1, 4.505, 0.8157),
    (199.1, 8.33, 0.9658),
    (199.4, 12.031, 1.1995),
    (201.8, 16.131, 1.6175),
    (206, 21.317, 2.4789),
]

O88_LF_SCALE = [1029.4, 1029.4, 939.2, 893.4, 774.3, 665.6, 451.7]
O88_LF_GAIN = [0, 1.359, 2.912, 5.398, 8.987, 12.578, 20.825]
O88_LF_BELL_Q_LOW = [0.1592, 0.1592, 0.1754, 0.202, 0.2687, 0.3611, 0.718]
O88_LF_BELL_Q_HIGH = [0.4741, 0.4741, 0.5064, 0.5861, 0.7394, 1.04, 2.0699]
O88_HF_FREQ_K0 = [686.5, 686.5, 736.9, 777.5, 890.5, 1030.4, 1485.7, 2326.2]
O88_HF_BELL_Q_LOW_F0 = [0.1738, 0.1738, 0.197, 0.222, 0.285, 0.3881, 0.737]
O88_HF_BELL_Q_LOW_F10 = [0.2039, 0.2039, 0.2288, 0.2645, 0.3395, 0.4602, 0.8527]
O88_HF_BELL_Q_HIGH_F0 = [0.5062, 0.5062, 0.5629, 0.6248, 0.8163, 1.096, 2.0618]

# O84, "60" with HF "OFF" at gain point 6, and the mid "1k6" LOW ends.
O84_LF_60_HFOFF_P6 = [44.5, -26.014, 2.9312, 0.8809, 627.5, 2.731, 0.6198]
O84_MID_1K6_LOW_GAIN_ENDS = (-0.286, -1.822)  # gain points 1 and 6
O84_MID_1K6_LOW_A_ENDS = (4.8968, 6.427)  # gain points 0 and 6
O84_MID_1K6_LOW_B_ENDS = (4.8968, 0.9526)

TAVI_31 = [
    (18.4, 0, 0.0462),
    (23.9, 3.301, 0.2471),
    (28.3, 5.951, 0.52),
    (29.9, 8.486, 0.8252),
    (31.0, 12.387, 1.4987),
    (31.0, 15.017, 1.7789),
    (31.0, 18.01, 2.0392),
]
TAVI_1K = [
    (936.9, 0, 0.1567),
    (989, 2.715, 0.2629),
    (1012.1, 5.31, 0.4678),
    (1012.1, 7.807, 0.7582),
    (1012.1, 11.818, 1.4301),
    (1012.1, 14.831, 1.9314),
    (1012.1, 18.001, 2.5739),
]
TAVI_4K_48K = [
    (3100.3, 0, 4.896, 4.896),
    (3926, 1.757, 3.6023, 4.589),
    (4044.1, 2.102, 2.1139, 3.5566),
    (4082.1, 2.149, 1.326, 3.0139),
    (4091.4, 2.064, 0.7084, 2.6164),
    (4205.3, 1.234, 0.5456, 2.8787),
    (4216.7, 1.589, 0.4084, 2.9994),
]

# G110 LF record "95" at gain points 0, 3 and 6 (knob gains t = 0, 3 and 10), and the HF "3k3" rows.
G110_LF_95 = {
    0: [191.3, 0, 2.4946, 2.4946, 1499, 0, 2.0035, 2.0035],
    3: [113.7, -8.579, 3.7938, 2.2955, 1546.1, 0, 1.9648, 2.3301],
    6: [68, -24, 3.7584, 1.2284, 2052.9, 0.058, 1.7196, 2.1172],
}
G110_HF_3K3_FREQ = [346.75, 371.86, 411.86, 471.25, 558.59, 687.86, 872.06, 1071.7, 1278.5]
G110_HF_3K3_GAIN = [0, 1.885, 3.823, 6.037, 8.716, 12.01, 15.817, 19.149, 22.71]

# ---------------------------------------------------------------------------------------------------------------------
# Interpolation helpers


def interp(anchors, x, log=False):
    """Piecewise-linear (or log-linear) through sorted (x, y) anchors; held beyond the ends."""
    if x <= anchors[0][0]:
        return anchors[0][1]
    if x >= anchors[-1][0]:
        return anchors[-1][1]
    for (x0, y0), (x1, y1) in zip(anchors, anchors[1:]):
        if x0 <= x <= x1:
            r = (x - x0) / (x1 - x0)
            if log:
                return math.exp((1 - r) * math.log(y0) + r * math.log(y1))
            return (1 - r) * y0 + r * y1
    raise ValueError(x)


def geomean(a, b):
    return [math.sqrt(x * y) for x, y in zip(a, b)]


def pad(row, n):
    return list(row) + [row[-1]] * (n - len(row))


def shelf_inverse_qs(t):
    """Inverse pole and zero Qs (A, B) of a two-Q shelf boost at knob gain t (5 = full knob).

    The law is that of the measured GRAVO 110 LF record "95" (points at t = 0, 3 and 10), whose gains carry the
    sign of a cut: its boost runs with poles 1/B and zeros 1/A, so a boost-signed table takes A from its B and B
    from its A.
    """
    a = interp([(0, G110_LF_95[0][3]), (3, G110_LF_95[3][3]), (10, G110_LF_95[6][3])], t)
    b = interp([(0, G110_LF_95[0][2]), (3, G110_LF_95[3][2]), (10, G110_LF_95[6][2])], t)
    return a, b


# Knob gain t of each gain point, per lookup law of the routines.
T_LOW_SHELF7 = [0, 1, 2, 3, 4, 5, 7.5]  # u = t up to 5, then 0.4 t + 3
T_HIGH_SHELF8 = [0, 1, 2, 3, 4, 4.5, 5, 7.5]  # u = t up to 4, 2 t - 4 up to 5, then 0.4 t + 4
T_O88_BELL7 = [0, 1, 2, 3, 4, 4.5, 5]  # u = c up to 4, then 2 c - 4, c capped at 5
T_G110_LF7 = [0, 1, 2, 3, 4, 5, 10]  # u = t up to 5, then 0.2 t + 4

# ---------------------------------------------------------------------------------------------------------------------
# BRISA


def brisa():
    gamma = math.log(BRISA_LF_FREQ_K10_ENDS[1] / BRISA_LF_FREQ_K10_ENDS[0]) / math.log(
        BRISA_LF_FREQ_K0[-1] / BRISA_LF_FREQ_K0[0]
    )
    lf_f10 = [BRISA_LF_FREQ_K10_ENDS[0] * (f / BRISA_LF_FREQ_K0[0]) ** gamma for f in BRISA_LF_FREQ_K0]
    lf_f10[0], lf_f10[-1] = BRISA_LF_FREQ_K10_ENDS
    lf_f = [BRISA_LF_FREQ_K0, geomean(BRISA_LF_FREQ_K0, lf_f10), lf_f10]
    lf_ab = [shelf_inverse_qs(t) for t in T_LOW_SHELF7]
    lf_shelf = [
        [pad(row, 8) for row in lf_f],
        [pad(BRISA_LF_GAIN_K0, 8)] * 3,
        [pad([a for a, _ in lf_ab], 8)] * 3,
        [pad([b for _, b in lf_ab], 8)] * 3,
    ]
    # The first-order correction acts at the two-Q shelf's corner.
    lf_first = [[pad(row, 8) for row in lf_f], [pad(BRISA_LF_FIRST_GAIN_K0, 8)] * 3]

    # HF corners at gain point 0 for the knob positions 0 and 10 (chosen), the shape of the measured OVETA 88 HF
    # shelf row, whose gain points follow the same lookup law.
    hf_base = [1500.0, math.sqrt(1500.0 * 7000.0), 7000.0]
    hf_shape = [f / O88_HF_FREQ_K0[0] for f in O88_HF_FREQ_K0]
    hf_ab = [shelf_inverse_qs(t) for t in T_HIGH_SHELF8]
    hf_shelf = [
        [[base * s for s in hf_shape] for base in hf_base],
        [BRISA_HF_GAIN_K0] * 3,
        [[a for a, _ in hf_ab]] * 3,
        [[b for _, b in hf_ab]] * 3,
    ]

    def bell_tables(bases_normal, factor_switched):
        """[table][frequency knob][Q knob][gain point][f, g, Q] from the measured LM row."""
        f_shape = [f / BRISA_LM_F0_Q0[0][0] for f, _, _ in BRISA_LM_F0_Q0]
        q_factors = [1.0, math.sqrt(3.5), 3.5]  # Q knob 0, 5, 10 (chosen: 3.5 times narrower at 10)
        tables = []
        for switched in (False, True):
            knob_rows = []
            for base in bases_normal:
                base = base * (factor_switched if switched else 1.0)
                q_rows = []
                for qf in q_factors:
                    q_rows.append([(base * fs, g, q * qf) for fs, (_, g, q) in zip(f_shape, BRISA_LM_F0_Q0)])
                knob_rows.append(q_rows)
            tables.append(knob_rows)
        return tables

    # LM: 199.1 Hz measured at knob 0, 2.5 kHz at knob 10 (chosen), "/3" a third of it. HM: 600 Hz to 6 kHz (chosen),
    # "x3" three times it.
    lm = bell_tables([199.1, math.sqrt(199.1 * 2500.0), 2500.0], 1.0 / 3.0)
    lm[0][0][0] = [list(p) for p in BRISA_LM_F0_Q0]
    hm = bell_tables([600.0, math.sqrt(600.0 * 6000.0), 6000.0], 3.0)
    return {"lfShelf": lf_shelf, "lfFirstOrder": lf_first, "hfShelf": hf_shelf, "lm": lm, "hm": hm}


# ---------------------------------------------------------------------------------------------------------------------
# OVETA 88


def o88():
    lf_ab = [shelf_inverse_qs(c) for c in T_O88_BELL7]
    # One gain law for the console's bands: the measured LF shelf gains (the bells share its lookup law).
    gains = pad(O88_LF_GAIN, 8)
    lm_q = [O88_LF_BELL_Q_LOW, geomean(O88_LF_BELL_Q_LOW, O88_LF_BELL_Q_HIGH), O88_LF_BELL_Q_HIGH]

    low = [O88_HF_BELL_Q_LOW_F0, geomean(O88_HF_BELL_Q_LOW_F0, O88_HF_BELL_Q_LOW_F10), O88_HF_BELL_Q_LOW_F10]
    high_f10 = [h * l10 / l0 for h, l0, l10 in zip(O88_HF_BELL_Q_HIGH_F0, O88_HF_BELL_Q_LOW_F0, O88_HF_BELL_Q_LOW_F10)]
    high = [O88_HF_BELL_Q_HIGH_F0, geomean(O88_HF_BELL_Q_HIGH_F0, high_f10), high_f10]
    hm_q = [low, [geomean(a, b) for a, b in zip(low, high)], high]

    # HF shelf: knob 0 measured; the corner at gain point 0 for knob 10 is chosen (6.8 kHz keeps the top gain point
    # below Nyquist), knob 2.5 to 7.5 geometric between them.
    hf_shape = [f / O88_HF_FREQ_K0[0] for f in O88_HF_FREQ_K0]
    hf_f = [O88_HF_FREQ_K0] + [
        [O88_HF_FREQ_K0[0] * (6800.0 / O88_HF_FREQ_K0[0]) ** (k / 4.0) * s for s in hf_shape] for k in range(1, 5)
    ]
    # Gain point 7 (t = 7.5) continues the gain linearly in t from point 6 (t = 5).
    hf_gain = O88_LF_GAIN + [O88_LF_GAIN[-1] * 1.5]
    hf_ab = [shelf_inverse_qs(t) for t in T_HIGH_SHELF8]
    return {
        "lfShelf": [pad(O88_LF_SCALE, 8), gains, pad([a for a, _ in lf_ab], 8), pad([b for _, b in lf_ab], 8)],
        "lfBellGain": gains,
        "lfBellQ": [O88_LF_BELL_Q_LOW, O88_LF_BELL_Q_HIGH],
        "lmGain": gains,
        "lmQ": [pad(row, 8) for row in lm_q],
        "hmGain": gains,
        "hmQ": hm_q,
        "hfShelf": [hf_f, [hf_gain] * 5, [[a for a, _ in hf_ab]] * 5, [[b for _, b in hf_ab]] * 5],
        "hfBellGain": gains,
        "hfBellQ": [low, high],
    }


# ---------------------------------------------------------------------------------------------------------------------
# OVETA 84


def o84():
    mid_nominal = [1600, 350, 700, 1600, 3200, 4800, 7200]  # "OFF" is flat wherever it sits
    g1, g6 = O84_MID_1K6_LOW_GAIN_ENDS
    a0, a6 = O84_MID_1K6_LOW_A_ENDS
    b0, b6 = O84_MID_1K6_LOW_B_ENDS
    mid = []
    for choice, f in enumerate(mid_nominal):
        per_q = []
        for q_scale in (1.0, 0.5):  # "HIGH" halves both inverse Qs: the same lift, half the width (chosen)
            points = []
            for j in range(7):
                if choice == 0:
                    points.append([f, 0, a0 * q_scale, b0 * q_scale])
                    continue
                gain = 0 if j == 0 else interp([(1, g1), (6, g6)], j)
                a = interp([(0, a0), (6, a6)], j)
                b = interp([(0, b0), (6, b6)], j, log=True)
                points.append([f, gain, a * q_scale, b * q_scale])
            per_q.append(points)
        mid.append(per_q)

    f6, gain6, a6_, b6_, cf6, cg6, cq = O84_LF_60_HFOFF_P6
    a_flat = math.sqrt(a6_ * b6_)
    t_end = T_LOW_SHELF7[-1]

    def record(nominal, corner_ratio, correction_ratio):
        if nominal is None:
            return [[1000, 0, a_flat, a_flat, 1000, 0, cq] for _ in range(7)]
        rows = []
        for t in T_LOW_SHELF7:
            r = t / t_end
            rows.append(
                [
                    nominal * corner_ratio**r,
                    gain6 * r,
                    math.exp((1 - r) * math.log(a_flat) + r * math.log(a6_)),
                    math.exp((1 - r) * math.log(a_flat) + r * math.log(b6_)),
                    nominal * correction_ratio,
                    cg6 * r,
                    cq,
                ]
            )
        return rows

    lf_nominal = [None, 35, 60, 110, 220]
    hf_nominal = [10000, 12000, 16000, None]
    lf, hf = [None] * 20, [None] * 20
    for lfc in range(5):
        for hfc in range(4):
            k = 4 * lfc + 3 - hfc
            # The LF corner falls with the gain as measured at 60 Hz; the HF corner mirrors it.
            lf[k] = record(lf_nominal[lfc], f6 / 60.0, cf6 / 60.0)
            hf[k] = record(hf_nominal[hfc], 60.0 / f6, 60.0 / cf6)
    lf[8][6] = list(O84_LF_60_HFOFF_P6)
    return {"mid": mid, "lf": lf, "hf": hf}


# ---------------------------------------------------------------------------------------------------------------------
# TAVI 560 GEQ


def lin(db):
    return math.exp(db * 0.115129255)


def two_q_high_shelf_digital(f, fs, fc, gain_db, pole_q, zero_q):
    """The bilinear two-Q high shelf of the filter library, evaluated at f."""
    k = math.tan(min(fc, 0.499 * fs) * math.pi / fs)
    k2 = k * k
    g = lin(gain_db)
    if g >= 1:
        r = math.sqrt(g)
        num = (g + r * k / zero_q + k2, 2 * (k2 - g), g - r * k / zero_q + k2)
        den = (1 + k / pole_q + k2, 2 * (k2 - 1), 1 - k / pole_q + k2)
    else:
        h = 1 / g
        r = math.sqrt(h)
        num = (1 + k / zero_q + k2, 2 * (k2 - 1), 1 - k / zero_q + k2)
        den = (h + r * k / pole_q + k2, 2 * (k2 - h), h - r * k / pole_q + k2)
    z = cmath.exp(-2j * math.pi * f / fs)
    return (num[0] + num[1] * z + num[2] * z * z) / (den[0] + den[1] * z + den[2] * z * z)


def db(h):
    return 20 * math.log10(max(abs(h), 1e-12))


FIT_FREQS = [20 * 1000 ** (k / 99) for k in range(100)]


def two_q_curve(point, fs):
    f, g, a, b = point
    return [db(two_q_high_shelf_digital(x, fs, f, g, 1 / a, 1 / b)) for x in FIT_FREQS]


def fit_to_curve(point, target, fs):
    """The (frequency, gain, A, B) whose section at fs draws target, starting from point."""

    def error(x):
        curve = two_q_curve([math.exp(x[0]), x[1], math.exp(x[2]), math.exp(x[3])], fs)
        return sum((u - v) ** 2 for u, v in zip(curve, target))

    f, g, a, b = point
    x = nelder_mead(error, [math.log(f), g, math.log(a), math.log(b)], [0.05, 0.2, 0.1, 0.1])
    return [math.exp(x[0]), x[1], math.exp(x[2]), math.exp(x[3])]


def nelder_mead(fn, start, steps, iterations=600):
    n = len(start)
    simplex = [list(start)]
    for i in range(n):
        p = list(start)
        p[i] += steps[i]
        simplex.append(p)
    values = [fn(p) for p in simplex]
    for _ in range(iterations):
        order = sorted(range(n + 1), key=lambda i: values[i])
        simplex = [simplex[i] for i in order]
        values = [values[i] for i in order]
        centre = [sum(p[i] for p in simplex[:-1]) / n for i in range(n)]
        worst = simplex[-1]
        reflected = [c + (c - w) for c, w in zip(centre, worst)]
        fr = fn(reflected)
        if fr < values[0]:
            expanded = [c + 2 * (c - w) for c, w in zip(centre, worst)]
            fe = fn(expanded)
            simplex[-1], values[-1] = (expanded, fe) if fe < fr else (reflected, fr)
        elif fr < values[-2]:
            simplex[-1], values[-1] = reflected, fr
        else:
            contracted = [c + 0.5 * (w - c) for c, w in zip(centre, worst)]
            fc = fn(contracted)
            if fc < values[-1]:
                simplex[-1], values[-1] = contracted, fc
            else:
                best = simplex[0]
                simplex = [best] + [[b + 0.5 * (p - b) for b, p in zip(best, q)] for q in simplex[1:]]
                values = [values[0]] + [fn(p) for p in simplex[1:]]
    i = min(range(n + 1), key=lambda i: values[i])
    return simplex[i]


def tavi():
    nominal = [31, 63, 125, 250, 500, 1000, 2000]
    bells = []
    for n in nominal:
        if n == 31:
            bells.append([list(p) for p in TAVI_31])
            continue
        if n == 1000:
            bells.append([list(p) for p in TAVI_1K])
            continue
        p = min(1.0, math.log(n / 31) / math.log(1000 / 31))
        band = []
        for (f31, g31, q31), (f1k, g1k, q1k) in zip(TAVI_31, TAVI_1K):
            f = n * (f31 / 31) ** (1 - p) * (f1k / 1000) ** p
            band.append([f, (1 - p) * g31 + p * g1k, math.exp((1 - p) * math.log(q31) + p * math.log(q1k))])
        bells.append(band)

    # "8k" and "16k" carry the measured "4k" shape an octave and two octaves up.
    at48 = [[[f * scale, g, a, b] for f, g, a, b in TAVI_4K_48K] for scale in (1, 2, 4)]
    at44 = []
    for band in at48:
        fitted = []
        for point in band:
            _, g, a, b = point
            if g == 0 and a == b:
                fitted.append(list(point))  # flat at any rate
                continue
            fitted.append(fit_to_curve(point, two_q_curve(point, 48000.0), 44100.0))
        at44.append(fitted)
    return {"bells": bells, "shelves": [at44, at48]}


# ---------------------------------------------------------------------------------------------------------------------
# GRAVO 110


def g110():
    lf_nominal = [33, 56, 95, 160, 270, 460]
    log_fields = {0, 4}
    lf95 = []
    for j, t in enumerate(T_G110_LF7):
        if j in G110_LF_95:
            lf95.append(list(G110_LF_95[j]))
            continue
        anchors = [(T_G110_LF7[i], G110_LF_95[i]) for i in (0, 3, 6)]
        lf95.append([interp([(x, v[field]) for x, v in anchors], t, field in log_fields) for field in range(8)])
    lf = []
    for n in lf_nominal:
        scale = n / 95
        lf.append([[v * scale if field in log_fields else v for field, v in enumerate(p)] for p in lf95])
    lf[2] = lf95

    hf_nominal = [3300, 4700, 6800, 10000, 15000, 18000]
    full_knob_gain = G110_HF_3K3_GAIN[7]  # position 7 is the full knob
    hf_ab = [shelf_inverse_qs(5 * g / full_knob_gain) for g in G110_HF_3K3_GAIN]
    freq = [[f * n / 3300 for f in G110_HF_3K3_FREQ] for n in hf_nominal]
    freq[0] = G110_HF_3K3_FREQ
    return {
        "lf": lf,
        "hf": [
            freq,
            [G110_HF_3K3_GAIN] * 6,
            [[a for a, _ in hf_ab]] * 6,
            [[b for _, b in hf_ab]] * 6,
        ],
    }


# ---------------------------------------------------------------------------------------------------------------------
# Output


def literal(v):
    text = "%.7g" % v
    if "e" not in text and "." not in text:
        text += ".0"
    return text + "f"


def flatten(x):
    if isinstance(x, (list, tuple)):
        for item in x:
            yield from flatten(item)
    else:
        yield x


def emit_field(name, value, inner):
    """One member's initialiser; a line holds one innermost row (inner values)."""
    values = list(flatten(value))
    lines = []
    for i in range(0, len(values), inner):
        lines.append("        " + ", ".join(literal(v) for v in values[i : i + inner]) + ",")
    return "    // %s\n    {\n%s\n    }," % (name, "\n".join(lines))


def emit_struct(type_name, var_name, fields):
    body = "\n".join(emit_field(name, value, inner) for name, value, inner in fields)
    return "const %s %s = {\n%s\n};\n" % (type_name, var_name, body)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", default="src/models/fx/EqKnobTables.cpp")
    args = parser.parse_args()

    b, o8, o4, t, g = brisa(), o88(), o84(), tavi(), g110()
    parts = [
        "// Knob tables of the analogue-style equalisers. Generated by tools/make_eq_knob_tables.py: do not edit.\n"
        '#include "models/fx/EqKnobTables.h"\n\n// clang-format off\n',
        emit_struct(
            "BrisaTables",
            "brisaTables",
            [
                ("lfShelf", b["lfShelf"], 8),
                ("lfFirstOrder", b["lfFirstOrder"], 8),
                ("hfShelf", b["hfShelf"], 8),
                ("lm", b["lm"], 18),
                ("hm", b["hm"], 18),
            ],
        ),
        emit_struct("O88Tables", "o88Tables", [(k, o8[k], 8 if k in ("lfShelf", "lfBellGain", "lmGain", "lmQ",
                                                                      "hmGain", "hfShelf", "hfBellGain") else 7)
                                               for k in ("lfShelf", "lfBellGain", "lfBellQ", "lmGain", "lmQ",
                                                         "hmGain", "hmQ", "hfShelf", "hfBellGain", "hfBellQ")]),
        emit_struct("O84Tables", "o84Tables", [("mid", o4["mid"], 4), ("lf", o4["lf"], 7), ("hf", o4["hf"], 7)]),
        emit_struct("TaviTables", "taviTables", [("bells", t["bells"], 3), ("shelves", t["shelves"], 4)]),
        emit_struct("G110Tables", "g110Tables", [("lf", g["lf"], 8), ("hf", g["hf"], 9)]),
        "// clang-format on\n",
    ]
    with open(args.out, "w") as out:
        out.write("\n".join(parts))


if __name__ == "__main__":
    main()
