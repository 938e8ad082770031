// The channel, aux and bus equaliser model tables and their "mdl" item lists, as constant data.
#include "models/eq/EqModelInfo.h"
#include "models/eq/StandardEq.h"

namespace
{
// The branded models carry their names and ids here; their callbacks join when those models are built.
constexpr EqModelInfo namesOnly(const char* shortName, const char* longName, int id)
{
    return {shortName, longName, id, nullptr, nullptr, nullptr, nullptr, nullptr};
}

constexpr EqModelInfo standardChannelRow{"STD",
                                         "ZARN EQ",
                                         0,
                                         standardEqChannel::defineParams,
                                         standardEqChannel::computeCoefficients,
                                         standardEqChannel::loadDefaults,
                                         standardEqChannel::responseDb,
                                         standardEqChannel::bandSolo};

constexpr EqModelInfo standardBusRow{"STD",
                                     "ZARN EQ",
                                     0,
                                     standardEqBus::defineParams,
                                     standardEqBus::computeCoefficients,
                                     standardEqBus::loadDefaults,
                                     standardEqBus::responseDb,
                                     standardEqBus::bandSolo};

constexpr EqModelInfo channelRows[] = {
    standardChannelRow,
    namesOnly("BRISA", "BRISA ANALOGUE", 1),
    namesOnly("O88", "OVETA 88 FORMANT", 2),
    namesOnly("O84", "OVETA 84", 3),
    namesOnly("G110", "GRAVO 110", 4),
    namesOnly("NORVO", "NORVO", 5),
    namesOnly("VANTA4", "VANTA EQ4", 6),
};

constexpr EqModelInfo auxRows[] = {
    standardChannelRow,
    namesOnly("BRISA", "BRISA ANALOGUE", 1),
    namesOnly("O88", "OVETA 88 FORMANT", 2),
    namesOnly("O84", "OVETA 84", 3),
    namesOnly("G110", "GRAVO 110", 4),
    namesOnly("NORVO", "NORVO", 5),
};

constexpr EqModelInfo busRows[] = {
    standardBusRow,
    namesOnly("BRISA", "BRISA ANALOGUE", 1),
    namesOnly("O88", "OVETA 88 FORMANT", 2),
    namesOnly("O84", "OVETA 84", 3),
    namesOnly("G110", "GRAVO 110", 4),
    namesOnly("NORVO", "NORVO", 5),
    namesOnly("TAVI", "TAVI 560 GEQ", 7),
};

template <int N> struct NameList
{
    const char* names[2 * N];
};

template <int N> constexpr NameList<N> makeNames(const EqModelInfo (&rows)[N])
{
    NameList<N> list{};
    for (int i = 0; i < N; ++i)
    {
        list.names[i] = rows[i].shortName;
        list.names[N + i] = rows[i].longName;
    }
    return list;
}

constexpr auto channelNames = makeNames(channelRows);
constexpr auto auxNames = makeNames(auxRows);
constexpr auto busNames = makeNames(busRows);

template <int N> constexpr EqModelTable tableOf(const EqModelInfo (&rows)[N], const NameList<N>& names)
{
    return {rows, N, names.names};
}
} // namespace

EqModelTable eqModelTable(int eqType)
{
    switch (eqType)
    {
        case eqTypeChannel:
            return tableOf(channelRows, channelNames);
        case eqTypeBus:
            return tableOf(busRows, busNames);
        case eqTypeAux:
            return tableOf(auxRows, auxNames);
        default:
            return {nullptr, 0, nullptr};
    }
}
