// The console DSP's fixed word addresses and program codes, as data, behind their look-up functions.
#include "models/dspblocks/DspAddressTables.h"

#include <iterator>

namespace
{
template <typename T, size_t n> const T& rowOrFirst(const T (&table)[n], int row)
{
    return table[row >= 0 && static_cast<size_t>(row) < n ? row : 0];
}

// In FxAreaId order; bases on DSP 0.
constexpr FxArea fxAreas[] = {
    {0x20C0080, 18},  // mix words
    {0x20C0110, 310}, // coefficient memory
    {0x20C0AC0, 126}, // delay-memory map (premium)
    {0x20C0AE4, 126}, // pair area, first members (premium)
    {0x20C0B11, 126}, // pair area, second members (premium)
    {0x20C0CBE, 1},   // latency word
    {0x20E0000, 310}, // program memory, premium slots 0..3
    {0x20E0190, 210}, // program memory, standard slots 4..7
    {0x20E0820, 1},   // run word
    {0x20E089A, 1},   // input-source word
};

constexpr ChannelDynamicsProgram channelDynamicsPrograms[] = {
    {575171, 575246}, {575043, 575177}, {575043, 575177}, {575043, 575179}, {575043, 575183}, {575043, 575181},
    {574936, 575189}, {574962, 575199}, {574998, 575187}, {574906, 575185}, {574844, 575197}, {574844, 575195},
    {574844, 575191}, {574844, 575193}, {574844, 575201}, {574844, 575201}, {574844, 575203}, {574844, 575225},
    {574844, 575223}, {574844, 575205}, {574844, 575211}, {574844, 575213}, {574844, 575207}, {574844, 575215},
    {574844, 575217}, {574844, 575219}, {574844, 575209}, {574844, 575221}, {574844, 575227}, {574844, 575229},
    {574844, 575231}, {574844, 575233}, {574844, 575235},
};
static_assert(std::size(channelDynamicsPrograms) == 33);

constexpr uint32_t channelEqPrograms[] = {575073, 575098, 575122};

constexpr BusDynamicsProgram busDynamicsPrograms[] = {
    {575486, 575483}, {575681, 575412}, {575681, 575412}, {575681, 575414}, {575681, 575418}, {575681, 575416},
    {575584, 575424}, {575610, 575434}, {575646, 575422}, {575554, 575420}, {575492, 575432}, {575492, 575430},
    {575492, 575426}, {575492, 575428}, {575492, 575436}, {575492, 575436}, {575492, 575438}, {575492, 575460},
    {575492, 575458}, {575492, 575440}, {575492, 575446}, {575492, 575448}, {575492, 575442}, {575492, 575450},
    {575492, 575452}, {575492, 575454}, {575492, 575444}, {575492, 575456}, {575492, 575462}, {575492, 575464},
    {575492, 575466}, {575492, 575468}, {575492, 575470}, {575519, 575472},
};
static_assert(std::size(busDynamicsPrograms) == busDynamicsRows);

struct FamilyCode
{
    uint32_t detector;
    BusDynamicsFamily family;
};

constexpr FamilyCode busFamilies[] = {
    {575681, BusDynamicsFamily::gate},          {575584, BusDynamicsFamily::dynamicEq},
    {575610, BusDynamicsFamily::dualDynamicEq}, {575646, BusDynamicsFamily::warmth},
    {575554, BusDynamicsFamily::deEsser},       {575492, BusDynamicsFamily::compressor},
    {575519, BusDynamicsFamily::threeBand},     {575486, BusDynamicsFamily::none},
};

constexpr BusKindBases busKinds[] = {
    {17566032, 17704678, 17698894, 17694752}, // bus
    {17566736, 17705638, 17699182, 17694944}, // main
    {17567904, 17705878, 17699750, 17694992}, // matrix
};

// "OFF", "AES", "MON.PH", "MON.SPK", "MON.BUS".
constexpr uint32_t matrixDirectSources[] = {740338, 797166, 795290, 795306, 627662};

// Aux tap slots for the key-source taps "BUS", "DYN", "PFL", "AFL", "EQ", "INS2".
constexpr int auxKeyTapSlots[] = {0, 1, 3, 4, 2, 4};

// In SendRoute order.
constexpr SendArea sendAreas[] = {
    {17563984, 64, 17697870, 32}, // channel to bus
    {17566752, 32, 17699174, 16}, // channel to matrix (send index 16..23)
    {17565264, 64, 17698510, 32}, // aux to bus
    {17567392, 32, 17699494, 16}, // aux to matrix (send index 16..23)
    {17565520, 64, 17698638, 32}, // bus to bus
    {17567584, 32, 17699590, 16}, // bus to matrix
    {17567840, 32, 17699718, 16}, // main to matrix
};

// By solo source kind 0..7; kind 0 (an empty entry) has no index in range.
constexpr SoloSourceKind soloKinds[] = {
    {-1, 740338, 0, 0, 0},     // empty
    {7, 791066, 80, 48, 64},   // aux strip
    {15, 791706, 128, 48, 96}, // bus
    {3, 793754, 128, 48, 96},  // main
    {7, 794266, 128, 48, 96},  // matrix
    {255, 796782, 0, 0, 0},    // fixed source, any index
    {0, 797166, 0, 0, 0},      // fixed source, index 0
    {255, 795374, 16, 0, 0},   // input channel, any index
};

// The monitor's "src" list: mains and matrices share one rule, then buses, then aux strips.
constexpr ItemTapRange monitorSources[] = {
    {0, 0, 740338, 0},
    {1, 12, 793722, 128},
    {13, 28, 790138, 128},
    {29, 36, 788810, 80},
};
constexpr uint32_t monitorSourceNegative = 627662;

// The monitor's "dirin" list: channels, aux strips, then bus-side strips 0..23.
constexpr ItemTapRange monitorDirectInputs[] = {
    {0, 0, 740338, 0},
    {1, 40, 795358, 16},
    {41, 48, 787850, 80},
    {49, 72, 785546, 128},
};

template <size_t n> uint32_t itemTap(const ItemTapRange (&ranges)[n], int item)
{
    for (const auto& r : ranges)
        if (item >= r.first && item <= r.last)
            return r.base + r.stride * static_cast<uint32_t>(item);
    return dspaddr::busSilence;
}
} // namespace

const FxArea& fxArea(FxAreaId id)
{
    return fxAreas[static_cast<int>(id)];
}

const ChannelDynamicsProgram& channelDynamicsProgram(int modelWord)
{
    return rowOrFirst(channelDynamicsPrograms, modelWord);
}

uint32_t channelEqProgram(int mode)
{
    return rowOrFirst(channelEqPrograms, mode);
}

const BusDynamicsProgram& busDynamicsProgram(int row)
{
    return rowOrFirst(busDynamicsPrograms, row);
}

BusDynamicsFamily busDynamicsFamily(uint32_t detectorProgram)
{
    for (const auto& f : busFamilies)
        if (f.detector == detectorProgram)
            return f.family;
    return BusDynamicsFamily::none;
}

const BusKindBases* busKindBases(int kind)
{
    return kind >= 0 && kind < static_cast<int>(std::size(busKinds)) ? &busKinds[kind] : nullptr;
}

uint32_t matrixDirectSourceTap(int item)
{
    return rowOrFirst(matrixDirectSources, item);
}

int auxKeyTapSlot(int tap)
{
    return rowOrFirst(auxKeyTapSlots, tap);
}

const SendArea& sendArea(SendRoute route)
{
    return sendAreas[static_cast<int>(route)];
}

uint32_t soloSourceTap(int code)
{
    const int kind = (code >> 12) & 15;
    const int tapped = (code >> 8) & 15;
    const int index = code & 255;
    if (code < 0 || kind >= static_cast<int>(std::size(soloKinds)) || index > soloKinds[kind].maxIndex)
        return dspaddr::busSilence;
    const auto& k = soloKinds[kind];
    return k.base + k.stride * static_cast<uint32_t>(index) + (tapped != 0 ? k.offsetTapped : k.offsetPlain);
}

uint32_t monitorSourceTap(int item)
{
    return item < 0 ? monitorSourceNegative : itemTap(monitorSources, item);
}

uint32_t monitorDirectInputTap(int item)
{
    return itemTap(monitorDirectInputs, item);
}
