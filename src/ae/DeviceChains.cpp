// The AES50 and stage-box device tables of the editor, and the parsers of the console's device texts.
#include "ae/DeviceChains.h"

namespace ae::devices
{
namespace
{
// Each picture is a manifest row of its own; "X<cx>Y<cy>" gives its size (2cx x 2cy), drawn at half on the strips.
constexpr const char* pictures[pictureCount] = {
    "devZarnX120Y55_png",   "devZarnCompactX100Y50_png", "devZarnRackX79Y44_png", "devZarnProducerX110Y50_png",
    "devSb164X79Y33_png",   "devSb168X79Y33_png",        "devSb3216X79Y50_png",   "devSb4808X79Y50_png",
    "devSb4816X79Y55_png",  "devSb88X60Y33_png",         "devSb016X79Y33_png",    "devSd88X60Y33_png",
    "devSd168X79Y33_png",   "devSd32X79Y50_png",         "devIo1616X79Y33_png",   "devIo3232X79Y50_png",
    "devPmHub16X60Y33_png", "devPmHub8X60Y33_png",       "devAx48X79Y33_png",     "devAx64X79Y33_png",
    "devMr32X79Y33_png",    "devNb32X79Y33_png",         "devMb64X79Y33_png",     "devWk16X50Y33_png",
    "devFxr8X79Y33_png",    "devClk24X60Y33_png",        "devSpl8X79Y33_png",     "devPre16X79Y33_png",
    "devGw32X79Y33_png",
};

// clang-format off
// Names are the editor's own; none carries '-' or '_', where the parser ends a name.
constexpr Aes50Model aes50Models[aes50ModelCount] = {
    {"ZARN", 0},     {"ZARNX", 0},    {"ZARNFULL", 0},  {"ZARNCOMPACT", 1}, {"ZARNC", 1},   {"ZARNRACK", 2},
    {"ZARNR", 2},    {"ZARNPRODUCER", 3}, {"ZARNP", 3}, {"SB164", 4},       {"SB168", 5},   {"SB1608", 5},
    {"SB3216", 6},   {"SB3208", 6},   {"SB4808", 7},    {"SB4816", 8},      {"SB88", 9},    {"SB016", 10},
    {"SD88", 11},    {"SD168", 12},   {"SD32", 13},     {"IO1616", 14},     {"IO3232", 15}, {"IO3216", 15},
    {"PMHUB16", 16}, {"PMHUB8", 17},  {"AX48", 18},     {"AX64", 19},       {"AX64D", 19},  {"MR32", 20},
    {"MR32X", 20},   {"NB32", 21},    {"MB64", 22},     {"MB64X", 22},      {"WK16", 23},   {"FXR8", 24},
    {"CLK24", 25},   {"SPL8", 26},    {"SPL16", 26},    {"PRE16", 27},      {"GW32", 28},
};

// Row i must carry the letter 'A' + i, because stageBoxModelOf() finds a row by subtracting 'A'
// instead of searching. A new device therefore goes at the end with the next letter.
constexpr StageBoxModel stageBoxModels[stageBoxModelCount] = {
    {"ZARN", 'A', 0},     {"ZARN-C", 'B', 1},   {"ZARN-R", 'C', 2},  {"TXS16", 'D', 4},   {"TXS1608", 'E', 5},
    {"TXS3216", 'F', 6},  {"TXS4808", 'G', 7},  {"TXS4816", 'H', 8}, {"TXS88", 'I', 9},   {"TXD88", 'J', 11},
    {"TXD168", 'K', 12},  {"TXIO16", 'L', 14},  {"TXIO32", 'M', 15}, {"TXPM16", 'N', 16}, {"TXAX48", 'O', 18},
    {"TXAX64", 'P', 19},  {"TXMR32", 'Q', 20},  {"TXNB32", 'R', 21}, {"TXGW32", 'S', 28},
};
// clang-format on

constexpr bool tablesAreSound()
{
    // A name holding '-', '_' or ',' could never match, since parseAes50Chain() ends a name at
    // those characters.
    for (const auto& model : aes50Models)
    {
        if (model.picture < 0 || model.picture >= pictureCount)
            return false;
        for (const char* c = model.name; *c != 0; ++c)
            if (*c == '-' || *c == '_' || *c == ',')
                return false;
    }
    for (int i = 0; i < stageBoxModelCount; ++i)
        if (stageBoxModels[i].code != 'A' + i || stageBoxModels[i].picture < 0 ||
            stageBoxModels[i].picture >= pictureCount)
            return false;
    return true;
}
static_assert(tablesAreSound(), "device names, letters and pictures must fit the parsers and the picture table");

// Changes the letters A to Z alone and does not depend on the locale.
char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? (char) (c - 'A' + 'a') : c;
}

/** The length of text within capacity: up to its first zero, at most capacity. */
int boundedLength(const char* text, int capacity)
{
    // The capacity test comes before the read, so text[capacity] is never touched. Null text or a
    // capacity of 0 gives 0.
    int n = 0;
    if (text != nullptr)
        while (n < capacity && text[n] != 0)
            ++n;
    return n;
}

/** The code of the first AES50 model named exactly by name[0..length), or -1. */
int aes50CodeOf(const char* name, int length)
{
    for (int code = 0; code < aes50ModelCount; ++code)
    {
        const char* entry = aes50Models[code].name;
        if (entry[0] == '?')
            continue;
        int i = 0;
        while (i < length && entry[i] != 0 && lowerAscii(entry[i]) == lowerAscii(name[i]))
            ++i;
        // Both names must end together. "SB16" agrees with the first four characters of "SB164",
        // but the entry goes on, so it is no match.
        if (i == length && entry[i] == 0)
            return code;
    }
    return -1;
}

// Compares case as well, unlike aes50CodeOf(). An empty piece matches no row and ends up as
// unknownStageBox.
char stageBoxCodeOf(const char* name, int length)
{
    for (const auto& model : stageBoxModels)
    {
        int i = 0;
        while (i < length && model.name[i] != 0 && model.name[i] == name[i])
            ++i;
        if (i == length && model.name[i] == 0)
            return model.code;
    }
    return unknownStageBox;
}
} // namespace

const Aes50Model& aes50Model(int code)
{
    return aes50Models[code >= 0 && code < aes50ModelCount ? code : 0];
}

// '@' lies just before 'A' and gives -1, so the unknown code has no model.
const StageBoxModel* stageBoxModelOf(char code)
{
    const int i = code - 'A';
    return i >= 0 && i < stageBoxModelCount ? &stageBoxModels[i] : nullptr;
}

const char* devicePictureName(int picture)
{
    return picture >= 0 && picture < pictureCount ? pictures[picture] : nullptr;
}

const char* stageBoxPictureOf(char code)
{
    // Handled before the lookup, which would return null for '@' and leave the unknown device
    // without a picture.
    if (code == unknownStageBox)
        return unknownDevicePicture;
    const auto* model = stageBoxModelOf(code);
    return model != nullptr ? devicePictureName(model->picture) : nullptr;
}

// Returns table positions: "SB3216,sb1608-2,PMHUB16" gives 12, 11 and 24, the suffix "-2" being
// dropped. Entries of codes from the returned count on are left as they were, so callers must go
// by the count.
int parseAes50Chain(const char* text, int capacity, uint8_t (&codes)[maxAes50Devices])
{
    const int length = boundedLength(text, capacity);
    int count = 0;
    int i = 0;
    while (i < length && count < maxAes50Devices)
    {
        while (i < length && (text[i] == ' ' || text[i] == ','))
            ++i;
        const int start = i;
        // A space does not end a name, so one that follows the name before the comma becomes part
        // of it and prevents a match.
        while (i < length && text[i] != ',' && text[i] != '-' && text[i] != '_')
            ++i;
        const int nameLength = i - start;
        // A suffix after '-' or '_' belongs to the same device.
        while (i < length && text[i] != ',')
            ++i;
        // Reached for a trailing comma or a piece such as "-2". The scan has already moved past
        // the piece, so the loop still advances.
        if (nameLength == 0)
            continue;
        const int code = aes50CodeOf(text + start, nameLength);
        if (code >= 0)
            codes[count++] = (uint8_t) code;
    }
    return count;
}

// Every piece yields a letter, so the position in out is the position of the device in the list.
// "TXD88,,TXIO16" gives "J@L".
int parseStageBoxChain(const char* text, int capacity, char (&out)[maxStageBoxCodes + 1])
{
    const int length = boundedLength(text, capacity);
    int count = 0;
    int start = 0;
    // The length test keeps an empty text from counting as one empty piece, which would give "@".
    while (length > 0 && count < maxStageBoxCodes)
    {
        int end = start;
        while (end < length && text[end] != ',')
            ++end;
        // Pieces are not trimmed, so a space after a comma makes the name unknown.
        out[count++] = stageBoxCodeOf(text + start, end - start);
        // Tested after the lookup, so a trailing comma still adds its empty last piece: "TXD88,"
        // gives "J@".
        if (end >= length)
            break;
        start = end + 1;
    }
    // out has one element more than maxStageBoxCodes, which leaves room for this zero when the
    // list is full.
    out[count] = 0;
    return count;
}

int stageBoxCodeCount(const char* text, int capacity)
{
    return boundedLength(text, capacity < maxStageBoxShown ? capacity : maxStageBoxShown);
}

// The texts exercise the parser's rules: a lower-case name, a "-2" suffix and a "_B" suffix. Port
// 1 parses to the single code 5.
std::string simulatedAes50Chain(int port)
{
    switch (port)
    {
        case 0:
            return "SB3216,sb1608-2,PMHUB16";
        case 1:
            return "ZARNRACK_B";
        default:
            return "";
    }
}

// parseStageBoxChain() turns this into "FJL".
std::string simulatedStageBoxChain()
{
    return "TXS3216,TXD88,TXIO16";
}
} // namespace ae::devices
