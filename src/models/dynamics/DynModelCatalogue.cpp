// The 33 rows of the dynamics model catalogue, the capability flags of a row and the per-slot model lists.
#include "models/dynamics/CircuitCompressorModels.h"
#include "models/dynamics/CompressorModels.h"
#include "models/dynamics/DynModelInfo.h"
#include "models/dynamics/DynamicEqModels.h"
#include "models/dynamics/GateModels.h"
#include "models/dynamics/LevelerModels.h"
#include "models/dynamics/MacroCompressorModels.h"
#include "models/dynamics/RecoveryCompressorModels.h"
#include "models/dynamics/ThreeBandCompressor.h"
#include "models/dynamics/ThresholdCompressorModels.h"
#include "models/dynamics/TransientModels.h"

namespace ae
{
namespace
{
// The rows name each model by its own namespace; the roof over them all would only lengthen them.
using namespace dynmodels;

// Holds the dynamics models as one constant table and answers lookups on it: the record of a row,
// its capability flags and, for a slot type, the list of models offered there. A list entry k
// leads through rows[k] to a row, and the row to the callbacks that define the parameters and
// compute the DSP words. A record's position is the row number that DynModelRow names, so table
// and enum must keep the same order. The number after the long name is a separate model id: row 3
// has id 4 and row 4 has id 3. The lists are built once and only read afterwards.
constexpr DynModelInfo catalogue[dynModelRowCount] = {
    {"GATE", "ZARN GATE", 0, gateCallbacks, gate::presets, {0, 6, 1, 2}, 3, {1, 1, 1, 1}},
    {"DUCK", "ZARN DUCKER", 1, duckCallbacks, duck::presets, {0, 1, 3, 4}, 3, {1, 1, 1, 1}},
    {"O88", "OVETA 88 GATE", 2, o88Callbacks, o88::presets, {0, 1, 2, 3}, 3, {1, 1, 1, 1}},
    {"9000G", "BRISA 9000 GATE", 4, gate9000Callbacks, gate9000::presets, {0, 1, 2, 3}, 3, {1, 1, 1, 1}},
    {"H241G", "HOLLIN 241", 3, h241gCallbacks, h241g::presets, {0, 1, -1, -1}, 3, {1, 1, 1, 1}},
    {"DS902", "KELM902 DEESSER", 8, ds902Callbacks, ds902::presets, {1, 0, -1, -1}, 0, {1, 1, 1, 0}},
    {"DEQ", "DYNAMIC EQ", 5, deqCallbacks, deq::presets, {0, 1, 5, 6}, 1, {1, 1, 1, 0}},
    {"DEQ2", "DUAL DYNAMIC EQ", 6, deq2Callbacks, deq2::presets, {0, 9, 5, 14}, 1, {1, 1, 1, 0}},
    {"WAVE", "CREST DESIGNER", 11, waveCallbacks, wave::presets, {0, 1, -1, -1}, 7, {1, 1, 1, 1}},
    {"TESK", "SOURCE EXTRACTOR", 10, teskCallbacks, tesk::presets, {0, 1, 2, 3}, 7, {1, 1, 1, 1}},
    {"CMB", "TESK/VARO COMBO", 9, comboCallbacks, combo::presets, {0, 1, 4, 5}, 5, {1, 1, 1, 1}},
    {"RIDE", "AUTO RIDER", 12, riderCallbacks, rider::presets, {1, 3, 2, 5}, 7, {1, 1, 1, 1}},
    {"WARM", "BRISA WARMTH PRE", 7, warmthCallbacks, warmth::presets, {0, 1, 2, 3}, 0, {1, 1, 1, 0}},
    {"COMP", "ZARN COMPRESSOR", 13, compCallbacks, comp::presets, {0, 1, 4, 6}, 7, {1, 1, 1, 1}},
    {"EXP", "ZARN EXPANDER", 14, expanderCallbacks, expander::presets, {0, 1, 4, 6}, 7, {1, 1, 1, 1}},
    {"K160", "KELM 160 COMP", 15, k160Callbacks, k160::presets, {0, 1, -1, -1}, 7, {1, 1, 1, 1}},
    {"K560", "KELM 560 EASY", 16, k560Callbacks, k560::presets, {0, 1, -1, -1}, 7, {1, 1, 1, 1}},
    {"H241C", "HOLLIN COMP", 17, h241cCallbacks, h241c::presets, {0, 1, 2, 3}, 7, {1, 1, 1, 1}},
    {"OCL33", "OVETA COMP/LIM", 18, ocl33Callbacks, ocl33::presets, {5, 6, 7, -1}, 7, {1, 1, 1, 1}},
    {"9000C", "BRISA 9000", 19, brisa9000Callbacks, brisa9000::presets, {0, 1, 2, 3}, 7, {1, 1, 1, 1}},
    {"BBUS", "BRISA BUS COMP", 20, busCompCallbacks, busComp::presets, {0, 1, 2, 3}, 7, {1, 1, 1, 1}},
    {"MOSK3", "MOSK3 COMPRESSOR", 21, mosk3Callbacks, mosk3::presets, {0, 1, 2, 3}, 7, {1, 1, 1, 1}},
    {"76VARO", "76 LIMITER AMP", 22, limiterAmpCallbacks, limiterAmp::presets, {0, 4, 2, 3}, 7, {1, 1, 1, 1}},
    {"VARO", "VARO LEVELER", 23, varoCallbacks, varo::presets, {1, 0, -1, -1}, 7, {1, 1, 1, 1}},
    {"L670", "LUSK KID", 24, luskCallbacks, lusk::presets, {1, 3, 0, 2}, 7, {1, 1, 1, 1}},
    {"VESPER", "ETERNAL VESPER", 25, vesperCallbacks, vesper::presets, {0, 1, 2, 3}, 7, {1, 1, 1, 1}},
    {"CLMO", "CALMO", 26, calmoCallbacks, calmo::presets, {0, 4, 2, 3}, 7, {1, 1, 1, 1}},
    {"2250", "TAVI2250 RACK", 27, tavi2250Callbacks, tavi2250::presets, {0, 1, 2, 3}, 7, {1, 1, 1, 1}},
    {"Q100", "QUIN100 LEVELER", 28, quin100Callbacks, quin100::presets, {2, 3, 0, 1}, 7, {1, 1, 1, 1}},
    {"O88C", "OVETA 88 COMP", 29, o88cCallbacks, o88c::presets, {1, 3, 4, 5}, 7, {1, 1, 1, 1}},
    {"ORDO", "ORDO COMPRESSOR", 30, ordoCallbacks, ordo::presets, {1, 0, 4, -1}, 7, {1, 1, 1, 1}},
    {"ONEC", "ONE KNOB COMP", 31, oneKnobCallbacks, oneKnob::presets, {0, -1, -1, -1}, 7, {1, 1, 1, 1}},
    {"3CMP", "THREE BAND COMP", 32, threeBandCallbacks, threeBand::presets, {4, 9, 14, 0}, 7, {0, 0, 0, 0}},
};

// Collects the rows whose flag for slotType is 1, in table order. The flags are indexed without a
// check, so slotType must be 0 to 3. Aux gets 28 entries, without DS902, DEQ, DEQ2, WARM and 3CMP;
// the other slot types get 32, as only 3CMP is held back there.
DynModelList buildList(int slotType)
{
    DynModelList list;
    // The count has to be complete before a name is placed, because the long names start at
    // names[count].
    for (int row = 0; row < dynModelRowCount; ++row)
        if (catalogue[row].available[slotType] == 1)
            ++list.count;
    int k = 0;
    for (int row = 0; row < dynModelRowCount; ++row)
    {
        if (catalogue[row].available[slotType] != 1)
            continue;
        list.names[k] = catalogue[row].shortName;
        // On an aux slot WAVE (row 8) is entry 5: its short name goes to names[5], its long name
        // to names[28 + 5], and rows[5] leads back to row 8.
        list.names[list.count + k] = catalogue[row].longName;
        list.rows[k] = row;
        ++k;
    }
    return list;
}
} // namespace

const DynModelInfo& dynModelInfo(int row)
{
    // A row such as -1 or 33 yields GATE's record, so the reference is valid but does not tell
    // that the row was wrong.
    return catalogue[row >= 0 && row < dynModelRowCount ? row : 0];
}

// Excludes DS902 and WARM only. The number is not range-checked, so a row outside the table also
// gives true.
bool dynRowUsesKey(int row)
{
    return row != dynRowDs902 && row != dynRowWarmth;
}

// True for rows 0 to 4, 8, 9, 11 and everything from 13 up, which leaves out DS902, DEQ, DEQ2, CMB
// and WARM. A row added at the end of the table is therefore included without a change here.
bool dynRowOffersKeyFilter(int row)
{
    return (row >= dynRowGate && row <= dynRowH241Gate) || row == dynRowWave || row == dynRowTesk ||
           row == dynRowRider || row >= dynRowCompressor;
}

// True for rows 0 to 7 and 12. The range relies on the enum order, so a row inserted among the
// first eight joins it.
bool dynRowIgnoresCrossover(int row)
{
    return (row >= dynRowGate && row <= dynRowDualDynamicEq) || row == dynRowWarmth;
}

bool dynRowOwnsCrossoverArea(int row)
{
    return dynRowIgnoresCrossover(row) || row == dynRowThreeBand;
}

const DynModelList& dynModelList(int slotType)
{
    // Built once, on first use, by the thread that builds the tree; shared by every node of the slot type.
    static const DynModelList lists[dynSlotTypeCount] = {buildList(dynSlotGate), buildList(dynSlotChannel),
                                                         buildList(dynSlotBus), buildList(dynSlotAux)};
    // An unknown slot type gets the gate list. The reference stays valid until the program ends,
    // since the lists are static.
    return lists[slotType >= 0 && slotType < dynSlotTypeCount ? slotType : 0];
}
} // namespace ae
