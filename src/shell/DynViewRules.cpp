// What the dynamics, crossover and key filter views show, and the model chooser's cells.
#include "shell/DynViewRules.h"

namespace dynview
{
namespace
{
constexpr uint32_t blue = 0xff4a90e2;
constexpr uint32_t amber = 0xfffac536;
constexpr int levelMode = 0;

// Only the two steps the rules compare against are named. The order of the steps matters, because
// the depth encoder is chosen by a greater-than test.
enum CrossoverType : int
{
    crossoverHigh = 2,
    crossoverPeak = 5
};
constexpr int keyFilterHighPass = 2;

// The generic parameters the view's own editor binds, by encoder place.
// clang-format off
constexpr EncoderBinding gateEncoders[encoderCount] = {
    {0}, {6}, {1, levelMode, blue}, {2}, {3}, {4}};
// Place 1 has no parameter, so that encoder hides; the other five bind the same parameters as the
// gate's.
constexpr EncoderBinding duckerEncoders[encoderCount] = {
    {0}, {noParameter}, {1, levelMode, blue}, {2}, {3}, {4}};
// The compressor and the expander share this table. Place 2 turns amber but keeps its display
// mode.
constexpr EncoderBinding compressorEncoders[encoderCount] = {
    {0}, {1}, {2, keepDisplayMode, amber}, {4}, {5}, {6}};
// clang-format on

void copyEncoders(const EncoderBinding (&from)[encoderCount], EncoderBinding (&to)[encoderCount])
{
    // Built-in arrays cannot be assigned whole, so the bindings are copied one by one; the
    // reference parameters make the compiler refuse a table of another length.
    for (int i = 0; i < encoderCount; ++i)
        to[i] = from[i];
}
} // namespace

// clang-format off
const Cell modelCells[modelIdCount] = {
    {0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0},   // 0 .. 4: the gates and the ducker
    {0, 1}, {1, 1}, {5, 1}, {2, 1},           // 5 .. 8
    {1, 5}, {0, 5}, {3, 1}, {4, 1},           // 9 .. 12
    {0, 2}, {1, 2},                           // 13, 14: the built-in compressor and expander
    {0, 3}, {1, 3}, {3, 5}, {2, 5}, {4, 2},   // 15 .. 19
    {4, 3}, {2, 3}, {0, 4}, {1, 4}, {2, 4},   // 20 .. 24
    {4, 4}, {5, 4}, {5, 3}, {3, 4}, {2, 2},   // 25 .. 29
    {3, 3}, {3, 2}, {4, 5},                   // 30 .. 32
};
// clang-format on

bool isBuiltIn(int modelId)
{
    return isGateOrDucker(modelId) || isCompressorOrExpander(modelId);
}

bool isGateOrDucker(int modelId)
{
    return modelId == gateModel || modelId == duckerModel;
}

bool isCompressorOrExpander(int modelId)
{
    return modelId == compressorModel || modelId == expanderModel;
}

// Starts from the defaults and sets each group of controls from the model id or from the flags.
// The two can differ: a gate-like model with its own page gets the deep scale, but not the accent
// or the encoders, which go by id.
DynViewState dynViewState(int modelId, const ModelFlags& flags, int stripKind, bool hasCrossover)
{
    constexpr int auxKind = 1;
    DynViewState state;
    const bool builtIn = isBuiltIn(modelId);
    // All three conditions must hold: an aux strip shows no crossover buttons even when it has a
    // crossover.
    state.crossoverButtons = hasCrossover && stripKind != auxKind && !flags.gateLike;
    state.keySource = flags.usesKey;
    state.keySolo = flags.usesKey;
    state.keyFilter = flags.offersKeyFilter;
    // The comparisons bind before the choice, so models 5 and 6 both get the band caption.
    state.keySoloText = modelId == 5 || modelId == 6 ? bandSoloCaption : keySoloCaption;
    state.mixAndGain = !flags.gateLike;
    state.accent = modelId == gateModel;
    state.detectorAndAuto = isCompressorOrExpander(modelId);
    state.ownGraphs = builtIn;
    state.modelPage = !builtIn;
    state.deepScale = flags.gateLike;
    // A model outside these branches keeps the default bindings, noParameter in all six places.
    if (modelId == gateModel)
        copyEncoders(gateEncoders, state.encoders);
    else if (modelId == duckerModel)
        copyEncoders(duckerEncoders, state.encoders);
    else if (isCompressorOrExpander(modelId))
        copyEncoders(compressorEncoders, state.encoders);
    return state;
}

bool envelopeShown(int modelId, bool autoOn)
{
    return isCompressorOrExpander(modelId) && !autoOn;
}

bool keyTapShown(bool hasSideChain, int sourceIndex, bool usesKey)
{
    return hasSideChain && sourceIndex != 0 && usesKey;
}

int crossoverPageAfterSelection(int stripKind, int page)
{
    return stripKind == 1 && page == crossoverPage ? dynamicsPage : -1;
}

int keyFilterPageAfterSelection(bool gateVariant, int stripKind, int page)
{
    // Only kind 0, a channel, may stay on the gate's key filter page; for example, a bus (2) on
    // page 9 is sent to page 2.
    return gateVariant && stripKind != 0 && page == gateKeyFilterPage ? gatePage : -1;
}

bool crossoverDepthShown(int type)
{
    // Steps 0 to 2 hide the depth; step 3 and above show it, the peak (5) included.
    return type > crossoverHigh;
}

bool crossoverQShown(int type)
{
    return type == crossoverPeak;
}

bool keyFilterQShown(int type)
{
    return type > keyFilterHighPass;
}
} // namespace dynview
