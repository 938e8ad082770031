// The channel, aux and bus equaliser model tables and their "mdl" item lists, as constant data.
#include "models/eq/BrandedEq.h"
#include "models/eq/EqModelInfo.h"
#include "models/eq/StandardEq.h"

namespace
{
// The rows name each model by its own namespace; the roof over them all would only lengthen them.
using namespace ae::eqmodels;

using Define = decltype(EqModelInfo::defineParams);
using Compute = decltype(EqModelInfo::computeCoefficients);
using LoadDefaults = decltype(EqModelInfo::loadDefaults);
using Response = decltype(EqModelInfo::responseDb);

/** A model that emulates an analogue equaliser: its sections chain unless it says otherwise, and it listens to the
    whole signal. */
constexpr EqModelInfo branded(const char* shortName, const char* longName, int id, Define define, Compute compute,
                              LoadDefaults defaults, Response response = brandedEq::cascadeResponseDb)
{
    // The values follow the field order of EqModelInfo, so a field added there must be added here
    // in the same place.
    return {shortName, longName, id, define, compute, defaults, response, brandedEq::bandSolo};
}

// Serves both the channel and the aux table; its defineParams looks at the equaliser type to
// choose the mode list.
constexpr EqModelInfo standardChannelRow{"STD",
                                         "ZARN EQ",
                                         0,
                                         standardEqChannel::defineParams,
                                         standardEqChannel::computeCoefficients,
                                         standardEqChannel::loadDefaults,
                                         standardEqChannel::responseDb,
                                         standardEqChannel::bandSolo};

// Has the same names and id 0 as the channel row, so the id alone does not tell the two apart; the
// table does.
constexpr EqModelInfo standardBusRow{"STD",
                                     "ZARN EQ",
                                     0,
                                     standardEqBus::defineParams,
                                     standardEqBus::computeCoefficients,
                                     standardEqBus::loadDefaults,
                                     standardEqBus::responseDb,
                                     standardEqBus::bandSolo};

constexpr EqModelInfo brisaRow = branded("BRISA", "BRISA ANALOGUE", 1, brandedEq::brisa::defineParams,
                                         brandedEq::brisa::computeCoefficients, brandedEq::brisa::loadDefaults);
constexpr EqModelInfo o88Row = branded("O88", "OVETA 88 FORMANT", 2, brandedEq::o88::defineParams,
                                       brandedEq::o88::computeCoefficients, brandedEq::o88::loadDefaults);
constexpr EqModelInfo o84Row = branded("O84", "OVETA 84", 3, brandedEq::o84::defineParams,
                                       brandedEq::o84::computeCoefficients, brandedEq::o84::loadDefaults);
constexpr EqModelInfo g110Row = branded("G110", "GRAVO 110", 4, brandedEq::g110::defineParams,
                                        brandedEq::g110::computeCoefficients, brandedEq::g110::loadDefaults);
constexpr EqModelInfo norvoRow = branded("NORVO", "NORVO", 5, brandedEq::norvo::defineParams,
                                         brandedEq::norvo::computeCoefficients, brandedEq::norvo::loadDefaults);
// VANTA EQ4's six paths run in parallel on the channel's DSP.
constexpr EqModelInfo vanta4Row =
    branded("VANTA4", "VANTA EQ4", 6, brandedEq::vanta4::defineParams, brandedEq::vanta4::computeCoefficients,
            brandedEq::vanta4::loadDefaults, brandedEq::parallelResponseDb);
// Id 7 sits at index 6 of the bus table, because id 6 is not offered there. An id must therefore
// not be used as a row index.
constexpr EqModelInfo taviRow = branded("TAVI", "TAVI 560 GEQ", 7, brandedEq::tavi::defineParams,
                                        brandedEq::tavi::computeCoefficients, brandedEq::tavi::loadDefaults);

constexpr EqModelInfo channelRows[] = {
    standardChannelRow, brisaRow, o88Row, o84Row, g110Row, norvoRow, vanta4Row,
};

// Leaves out the parallel model, since the aux adapter passes on neither the parallel flag nor a
// routing mode.
constexpr EqModelInfo auxRows[] = {
    standardChannelRow, brisaRow, o88Row, o84Row, g110Row, norvoRow,
};

constexpr EqModelInfo busRows[] = {
    standardBusRow, brisaRow, o88Row, o84Row, g110Row, norvoRow, taviRow,
};

// Wraps the array in a struct because a function cannot return a bare array by value.
template <int N> struct NameList
{
    const char* names[2 * N];
};

// N is deduced from the table, so a row added there lengthens the name list by itself.
template <int N> constexpr NameList<N> makeNames(const EqModelInfo (&rows)[N])
{
    // The braces set all pointers to null first; before C++20 a constexpr function may not leave a
    // variable uninitialised.
    NameList<N> list{};
    for (int i = 0; i < N; ++i)
    {
        list.names[i] = rows[i].shortName;
        // With 7 rows, row 0 fills slots 0 and 7 and row 6 fills slots 6 and 13.
        list.names[N + i] = rows[i].longName;
    }
    return list;
}

// These lists need static storage, because an EqModelTable keeps just a pointer to the names.
constexpr auto channelNames = makeNames(channelRows);
constexpr auto auxNames = makeNames(auxRows);
constexpr auto busNames = makeNames(busRows);

// The shared N rejects rows and names of different lengths at compile time. The channel and bus
// tables both have 7 rows, so a mix-up between those two would still compile.
template <int N> constexpr EqModelTable tableOf(const EqModelInfo (&rows)[N], const NameList<N>& names)
{
    return {rows, N, names.names};
}
} // namespace

// The result is a small value whose pointers stay valid for the whole run.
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
        // Unknown types also end here; callers must look at count before they touch rows or names.
        default:
            return {nullptr, 0, nullptr};
    }
}
