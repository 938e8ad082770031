// The equaliser model record, the five equaliser types and the three model tables that the equaliser node offers.
#pragma once

namespace ncl
{
class Cpar;
}

namespace ae
{
class Cequalizer;
}

/** Where an equaliser sits; the type decides its children, its table and its DSP block. */
enum EqType : int
{
    eqTypeChannel = 0,
    eqTypeBus = 1,
    eqTypePre = 2,
    eqTypeAux = 3,
    eqTypeMonitor = 4
};

/**
    One row of an equaliser model table. The callbacks keep no state; what they work on is the node, its band slots
    and the DSP block sections the node exposes. A row may leave any callback null: that step is then skipped.
*/
struct EqModelInfo
{
    const char* shortName;
    const char* longName;
    int modelId;
    /** Defines the model's band parameters on bands[*next], bands[*next + 1], ..., advancing *next. */
    void (*defineParams)(ncl::Cpar** bands, int* next, int eqType);
    /** Fills the node's coefficient sections from the band values; amount is MIX / 100. */
    void (*computeCoefficients)(ae::Cequalizer& eq, ncl::Cpar** bands, float amount, unsigned codes, int eqType,
                                float* coefficients);
    /** Sets the default values of one band (0 based) or, with -1, of all. */
    void (*loadDefaults)(ncl::Cpar** bands, ae::Cequalizer* node, int eqType, int band);
    /** Magnitude in dB at freqHz of the sections the node's DSP block holds. */
    float (*responseDb)(const ae::Cequalizer& eq, float freqHz, int eqType);
    /** Builds the listen filter of one band (0 based) in the node's listen sections and writes it. */
    void (*bandSolo)(ae::Cequalizer& eq, ncl::Cpar** bands, int band, int eqType);
};

/** A model table with its "mdl" item list: the count short names followed by the count long names. */
struct EqModelTable
{
    const EqModelInfo* rows;
    int count;
    const char* const* names;
};

/** The table of equaliser type 0 (channel, 7 rows), 1 (bus, main, matrix, 7 rows) or 3 (aux, 6 rows); the pre and
    monitor equalisers have none (count 0). */
EqModelTable eqModelTable(int eqType);
