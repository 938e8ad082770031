// Correction tables of the table-corrected high-pass and shelving designs, one set per sample-rate family.
#pragma once

/** One node of a high-pass correction table: gain in dB, corner in Hz and damping 1/Q (0 for first order). */
struct HighPassCorrection
{
    float gainDb;
    float fc;
    float d;
};

/** Number of nodes of the high-pass tables (2500..20000 Hz by 2500, then 25000..50000 Hz by 5000). */
constexpr int highPassCorrectionNodes = 14;

/** The 14 nodes of the first-order high-pass correction for the given family. */
const HighPassCorrection* highPass1CorrectionTable(bool family48k);
/** The 14 nodes of the second-order high-pass correction for the given family. */
const HighPassCorrection* highPass2CorrectionTable(bool family48k);

/** The shelving designs that carry correction tables. */
enum class ShelfCorrection
{
    lowShelf1,        // log grid of 9 nodes from 200 Hz, 7 gain columns
    lowShelf2,        // 8 nodes from 2500 Hz, 7 gain columns
    highShelf1,       // 8 nodes from 2500 Hz, 7 gain columns
    highShelf2,       // 8 nodes from 2500 Hz, 7 gain columns
    highShelf2Tabled, // 6 nodes from 2500 Hz, 5 gain columns
};

/** A shelf correction grid: node-major arrays of nodes x columns values; d is null for first-order shelves. */
struct ShelfCorrectionTable
{
    int nodes;
    int columns;
    const float* fc;
    const float* d;
    const float* e;

    float fcAt(int node, int column) const { return fc[node * columns + column]; }
    float dAt(int node, int column) const { return d[node * columns + column]; }
    float eAt(int node, int column) const { return e[node * columns + column]; }
};

const ShelfCorrectionTable& shelfCorrectionTable(ShelfCorrection design, bool family48k);
