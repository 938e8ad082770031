// The connector rules of the routing tiles and the group chooser's tables.
#include "shell/RoutingTileRules.h"

#include "ae/IoGroups.h"

namespace tiles
{
namespace
{
// The I/O tables key the internal groups with a "$" (they stay out of dumps); the tiles show the short name.
constexpr const char* groupKeys[ae::sourceGroupCount] = {"OFF", "LCL",  "AUX", "A",    "B",   "C",   "TX",
                                                         "USB", "CRD",  "MOD", "PLAY", "AES", "USR", "OSC",
                                                         "BUS", "MAIN", "MTX", "SEND", "MON"};

// clang-format off
constexpr ChooserType chooserTypes[chooserTypeCount] = {
    {16, 377, 377, false}, // source selector modes 0 and 1: LOCAL IN .. MATRIX
    {16, 377, 377, false},
    {11, 377, 278, false}, // modes 2 and 3: LOCAL IN .. AES/EBU IN
    {11, 377, 278, false},
    {13, 377, 377, false}, // modes 4 and 6: LOCAL IN .. OSCILLATOR
    {18, 377, 468, false}, // mode 5: every group
    {13, 377, 377, false},
    {11, 377, 278, true},  // the output routing page: LOCAL OUT .. AES/EBU OUT
};
constexpr ChooserType noChooserType{0, 377, 377, false};
// clang-format on

char sideLetter(int position, int mode)
{
    const bool second = (position & 1) != 0;
    return mode == midSide ? (second ? 'S' : 'M') : (second ? 'R' : 'L');
}

uint32_t modeColour(int mode, bool available)
{
    switch (mode)
    {
        case stereo:
            return available ? stereoConnector : stereoConnectorUnavailable;
        case midSide:
            return available ? midSideConnector : midSideConnectorUnavailable;
        default:
            return available ? monoConnector : monoConnectorUnavailable;
    }
}
} // namespace

const char* groupKey(int group)
{
    return group >= 0 && group < ae::sourceGroupCount ? groupKeys[group] : "";
}

TileText sourceBoxConnector(const SourceFacts& source)
{
    std::string text = std::string(groupKey(source.group)) + " ";
    if (source.mode == mono)
        text += std::to_string(source.position + 1);
    else
    {
        const int first = source.position | 1;
        text += std::to_string(first) + "/" + std::to_string(first + 1);
    }
    return {text, modeColour(source.mode, true)};
}

std::string fixedPairNumber(const SourceFacts& source, bool withSide)
{
    std::string text = std::to_string(source.position / 2 + 1);
    if (withSide && source.mode != mono)
        text += (source.position & 1) != 0 ? 'R' : 'L';
    return text;
}

TileText smallTileConnector(const SourceFacts& source, bool compact)
{
    const bool narrow = narrowConnector(source, compact);
    std::string text = narrow ? std::string() : std::string(groupKey(source.group)) + " ";
    text += std::to_string(source.position + 1);
    if (source.mode == stereo || source.mode == midSide)
    {
        if (!narrow)
            text += '/';
        text += sideLetter(source.position, source.mode);
    }
    return {text, modeColour(source.mode, source.available)};
}

TileText outputConnector(const SourceFacts& routed, bool outputAvailable)
{
    std::string text = std::string(groupKey(routed.group)) + " ";
    if (routed.fixedPair)
    {
        text += fixedPairNumber(routed, true);
        return {text, modeColour(routed.mode == mono ? mono : stereo, outputAvailable)};
    }
    text += std::to_string(routed.position + 1);
    if (routed.mode == stereo || routed.mode == midSide)
        text += sideLetter(routed.position, routed.mode);
    // Input sources keep the blue in every mode.
    return {text, modeColour(mono, outputAvailable)};
}

uint32_t smallTileGainColour(bool inUse, bool available, bool compact, bool phantomOn)
{
    if (!inUse || !available)
        return unavailableText;
    return compact && phantomOn ? alertRed : gainInUse;
}

bool isSourceEntry(int entry)
{
    return entry >= 0 && entry < ae::globalSourceCount;
}

bool isOutputPosition(int position)
{
    return position >= 0 && position < ae::ioOutputCount;
}

ChooserType chooserType(int type)
{
    return type >= 0 && type < chooserTypeCount ? chooserTypes[type] : noChooserType;
}

} // namespace tiles
