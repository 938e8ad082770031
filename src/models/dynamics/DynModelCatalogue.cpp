// The 33 rows of the dynamics model catalogue, the capability flags of a row and the per-slot model lists.
#include "models/dynamics/CompressorModels.h"
#include "models/dynamics/DynModelInfo.h"
#include "models/dynamics/GateModels.h"

namespace ae
{
namespace
{
// Rows whose models are not built yet carry their names, ids and places only; a node that selects one re-types
// its generic parameters to none and loads no words.
constexpr DynModelCallbacks notBuilt{};

constexpr DynModelInfo catalogue[dynModelRowCount] = {
    {"GATE", "ZARN GATE", 0, gateCallbacks, {0, 6, 1, 2}, 3, {1, 1, 1, 1}},
    {"DUCK", "ZARN DUCKER", 1, duckCallbacks, {0, 1, 3, 4}, 3, {1, 1, 1, 1}},
    {"O88", "OVETA 88 GATE", 2, o88Callbacks, {0, 1, 2, 3}, 3, {1, 1, 1, 1}},
    {"9000G", "BRISA 9000 GATE", 4, gate9000Callbacks, {0, 1, 2, 3}, 3, {1, 1, 1, 1}},
    {"H241G", "HOLLIN 241", 3, h241gCallbacks, {0, 1, -1, -1}, 3, {1, 1, 1, 1}},
    {"DS902", "KELM902 DEESSER", 8, notBuilt, {1, 0, -1, -1}, 0, {1, 1, 1, 0}},
    {"DEQ", "DYNAMIC EQ", 5, notBuilt, {0, 1, 5, 6}, 1, {1, 1, 1, 0}},
    {"DEQ2", "DUAL DYNAMIC EQ", 6, notBuilt, {0, 9, 5, 14}, 1, {1, 1, 1, 0}},
    {"WAVE", "CREST DESIGNER", 11, notBuilt, {0, 1, -1, -1}, 7, {1, 1, 1, 1}},
    {"TESK", "SOURCE EXTRACTOR", 10, notBuilt, {0, 1, 2, 3}, 7, {1, 1, 1, 1}},
    {"CMB", "TESK/VARO COMBO", 9, notBuilt, {0, 1, 4, 5}, 5, {1, 1, 1, 1}},
    {"RIDE", "AUTO RIDER", 12, notBuilt, {1, 3, 2, 5}, 7, {1, 1, 1, 1}},
    {"WARM", "BRISA WARMTH PRE", 7, notBuilt, {0, 1, 2, 3}, 0, {1, 1, 1, 0}},
    {"COMP", "ZARN COMPRESSOR", 13, compCallbacks, {0, 1, 4, 6}, 7, {1, 1, 1, 1}},
    {"EXP", "ZARN EXPANDER", 14, expanderCallbacks, {0, 1, 4, 6}, 7, {1, 1, 1, 1}},
    {"K160", "KELM 160 COMP", 15, k160Callbacks, {0, 1, -1, -1}, 7, {1, 1, 1, 1}},
    {"K560", "KELM 560 EASY", 16, notBuilt, {0, 1, -1, -1}, 7, {1, 1, 1, 1}},
    {"H241C", "HOLLIN COMP", 17, notBuilt, {0, 1, 2, 3}, 7, {1, 1, 1, 1}},
    {"OCL33", "OVETA COMP/LIM", 18, notBuilt, {5, 6, 7, -1}, 7, {1, 1, 1, 1}},
    {"9000C", "BRISA 9000", 19, notBuilt, {0, 1, 2, 3}, 7, {1, 1, 1, 1}},
    {"BBUS", "BRISA BUS COMP", 20, notBuilt, {0, 1, 2, 3}, 7, {1, 1, 1, 1}},
    {"MOSK3", "MOSK3 COMPRESSOR", 21, notBuilt, {0, 1, 2, 3}, 7, {1, 1, 1, 1}},
    {"76VARO", "76 LIMITER AMP", 22, notBuilt, {0, 4, 2, 3}, 7, {1, 1, 1, 1}},
    {"VARO", "VARO LEVELER", 23, notBuilt, {1, 0, -1, -1}, 7, {1, 1, 1, 1}},
    {"L670", "LUSK KID", 24, notBuilt, {1, 3, 0, 2}, 7, {1, 1, 1, 1}},
    {"VESPER", "ETERNAL VESPER", 25, notBuilt, {0, 1, 2, 3}, 7, {1, 1, 1, 1}},
    {"CLMO", "CALMO", 26, notBuilt, {0, 4, 2, 3}, 7, {1, 1, 1, 1}},
    {"2250", "TAVI2250 RACK", 27, notBuilt, {0, 1, 2, 3}, 7, {1, 1, 1, 1}},
    {"Q100", "QUIN100 LEVELER", 28, notBuilt, {2, 3, 0, 1}, 7, {1, 1, 1, 1}},
    {"O88C", "OVETA 88 COMP", 29, notBuilt, {1, 3, 4, 5}, 7, {1, 1, 1, 1}},
    {"ORDO", "ORDO COMPRESSOR", 30, notBuilt, {1, 0, 4, -1}, 7, {1, 1, 1, 1}},
    {"ONEC", "ONE KNOB COMP", 31, notBuilt, {0, -1, -1, -1}, 7, {1, 1, 1, 1}},
    {"3CMP", "THREE BAND COMP", 32, notBuilt, {4, 9, 14, 0}, 7, {0, 0, 0, 0}},
};

constexpr int rowDs902 = 5;
constexpr int rowDeq2 = 7;
constexpr int rowWave = 8;
constexpr int rowTesk = 9;
constexpr int rowRide = 11;
constexpr int rowWarm = 12;

DynModelList buildList(int slotType)
{
    DynModelList list;
    for (int row = 0; row < dynModelRowCount; ++row)
        if (catalogue[row].available[slotType] == 1)
            ++list.count;
    int k = 0;
    for (int row = 0; row < dynModelRowCount; ++row)
    {
        if (catalogue[row].available[slotType] != 1)
            continue;
        list.names[k] = catalogue[row].shortName;
        list.names[list.count + k] = catalogue[row].longName;
        list.rows[k] = row;
        ++k;
    }
    return list;
}
} // namespace

const DynModelInfo& dynModelInfo(int row)
{
    return catalogue[row >= 0 && row < dynModelRowCount ? row : 0];
}

bool dynRowUsesKey(int row)
{
    return row != rowDs902 && row != rowWarm;
}

bool dynRowOffersKeyFilter(int row)
{
    return (row >= 0 && row <= 4) || row == rowWave || row == rowTesk || row == rowRide || row >= 13;
}

bool dynRowIgnoresCrossover(int row)
{
    return (row >= 0 && row <= rowDeq2) || row == rowWarm;
}

const DynModelList& dynModelList(int slotType)
{
    // Built once, on first use, by the thread that builds the tree; shared by every node of the slot type.
    static const DynModelList lists[dynSlotTypeCount] = {buildList(dynSlotGate), buildList(dynSlotChannel),
                                                         buildList(dynSlotBus), buildList(dynSlotAux)};
    return lists[slotType >= 0 && slotType < dynSlotTypeCount ? slotType : 0];
}
} // namespace ae
