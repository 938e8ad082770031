// The rules of the custom-control windows as plain data and functions.
#include "shell/CustomControlRules.h"

#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Ccards.h"
#include "ae/Cchannel.h"
#include "ae/Cchsend.h"
#include "ae/Cgroup.h"
#include "ae/Cmoncfg.h"
#include "ae/Ctalkback.h"
#include "ce/user/AssignmentTypes.h"
#include "ce/user/CuserControls.h"
#include "console/ConsoleLayout.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace app
{
namespace
{
// Translates layer positions, light states and encoder assignments into the titles, colours and
// parameters that the custom-control windows show. The layer functions share this title table,
// indexed by position, and the chooser lists a subset of it in the same order. resolveEncoder
// looks up the row for the encoder type, then reads the engine's strips, DCAs, effects, monitors
// or cards for a parameter, and resets the binding when it finds none. A binding points at live
// parameters instead of copying their values, so it must not outlive them.
constexpr const char* layerTitles[userLayers::count] = {
    "GPIO",      "USER LAYER", "DAW LAYER 1",  "DAW LAYER 2", "DAW LAYER 3", "DAW LAYER 4", "LAYER 1",  "LAYER 2",
    "LAYER 3",   "LAYER 4",    "LAYER 5",      "LAYER 6",     "LAYER 7",     "LAYER 8",     "LAYER 9",  "LAYER 10",
    "LAYER 11",  "LAYER 12",   "LAYER 13",     "LAYER 14",    "LAYER 15",    "LAYER 16",    "USER 1-4", "USER 5-8",
    "USER 9-12", "USER 13-16", "MAIN/MTX 5-8", "DCA 1-4",     "DCA 5-8",     "DCA 9-12",    "DCA 13-16"};

struct LayerChoices
{
    const char* names[layerChoiceCount];
};

// Row 0 is position 1 and row c is position c + 5, so row 17 is position 22, "USER 1-4", and row
// 25 is position 30, the last title. layerPositionOfChoice and layerChoiceOfPosition use the same
// shift and must change together with it.
constexpr LayerChoices makeLayerChoices()
{
    LayerChoices choices{};
    choices.names[0] = layerTitles[userLayers::user];
    for (int c = 1; c < layerChoiceCount; ++c)
        choices.names[c] = layerTitles[c + userLayers::firstNumbered - 1];
    return choices;
}
constexpr LayerChoices layerChoices = makeLayerChoices();

/** The chooser rows each console model dims: [first, last] twice (the second run empty when first > last). */
struct DimmedRows
{
    int first1, last1, first2, last2;
};
// 22 - 6 + 1 = 17; the extra 1 makes room for the user layer in row 0.
constexpr int firstUserBankChoice = userLayers::firstUserBank - userLayers::firstNumbered + 1;
constexpr int lastNumberedChoice = userLayers::lastNumbered - userLayers::firstNumbered + 1;
// Indexed by the console model number, so the order of the rows matters.
constexpr DimmedRows dimmedRowsByModel[] = {
    {firstUserBankChoice, layerChoiceCount - 1, 1, 0}, // FULL: the user, main/matrix and DCA banks
    {0, 0, firstUserBankChoice, layerChoiceCount - 1}, // RACK: also the user layer
    {0, lastNumberedChoice, 1, 0},                     // COMPACT: the user layer and LAYER 1 to 16
};

constexpr uint32_t amber = 0xfffac536;

/** Which strips send to which destinations: every strip up to the last bus reaches all 28, a main only matrices. */
struct SendRule
{
    console::Range sources;
    console::Range destinations;
};
// sendLevelOf takes the first rule that contains both the strip and the destination; a pair that
// no rule covers has no send.
constexpr SendRule sendRules[] = {
    {{console::strips::channels.first, console::strips::buses.end()}, {0, console::destinations::count}},
    {console::strips::mains, console::destinations::matrices},
};

// Encoder types and what the binding table gives each: mode, value colour while the block's light is off.
struct EncoderRow
{
    int type;
    int mode;
    uint32_t fixedColour;
    bool fixedAlways;
};
// The row brings no colour of its own: the strip, send and DCA cases set colourIndex from the
// strip or DCA they show.
constexpr uint32_t fromTarget = 0;
constexpr EncoderRow encoderRows[] = {
    {ce::encoderFader, 0, fromTarget, false},     {ce::encoderPan, 5, fromTarget, false},
    {ce::encoderDca, 0, fromTarget, false},       {ce::encoderSelectedSend, 0, fromTarget, false},
    {ce::encoderFixedSend, 0, fromTarget, false}, {ce::encoderFx, 6, 0xff4cf0fa, false},
    {ce::encoderMonitor, 0, amber, false},        {ce::encoderMidiCc, 6, 0xff803030, true},
    {ce::encoderSdA, 7, 0xff1ee760, true},        {ce::encoderSdB, 7, 0xff1ee760, true},
};
constexpr uint32_t talkbackColour = 0xff829900;
// Targets 0 and 1 index the engine's monitors and the last one is the talkback, so the titles
// below must keep this order.
constexpr int monitorTargets = 3;
constexpr const char* monitorTitles[monitorTargets] = {"PHONES LVL", "SPEAKER LVL", "TALK LVL"};
constexpr int lastMidiChannel = 15;
constexpr int lastMidiController = 127;
constexpr int displayNameLength = 15;

// Searches by type instead of indexing, so the table need not follow the order of the type values.
// A type without a row gives null, which leaves the encoder hidden.
const EncoderRow* encoderRowOf(int type)
{
    for (const auto& row : encoderRows)
        if (row.type == type)
            return &row;
    return nullptr;
}

// Null both for an index out of range and for a slot the engine has not filled, so callers need a
// single test.
ae::Cchannel* stripOf(const CaudioEngine& engine, int strip)
{
    return strip >= 0 && strip < console::strips::count ? engine.strips[strip] : nullptr;
}

/** A strip shown by an encoder: its "$name" as title and its "$col" as colour. */
void showStrip(EncoderBinding& binding, const ae::Cchannel& strip)
{
    // The update thread rewrites the active name.
    binding.title = ncl::copiedText(strip.activeName);
    binding.colourIndex = ncl::indexOf(strip.activeCol);
}

// The parameter belongs to the source strip's send, but title and colour come from the strip the
// send goes to.
void bindSend(EncoderBinding& binding, const CaudioEngine& engine, int source, int destination)
{
    binding.parameter = sendLevelOf(engine, source, destination);
    if (binding.parameter != nullptr)
        if (auto* shown = stripOf(engine, console::destinations::toStrip(destination)))
            showStrip(binding, *shown);
}

// Pairs a value with its range: t1 of 0 is the elapsed time within the session length, 1 the
// marker position among the markers, anything else the session position among the sessions. The
// time is read from the card's status, the positions from the local user controls. Without those
// the parameter stays null and resolveEncoder discards the title set here.
void bindSdCard(EncoderBinding& binding, const EncoderSources& sources, int card, int t1)
{
    auto& status = sources.engine.cards->stat(card);
    binding.title = t1 == 0 ? "TIME" : "POSITION";
    if (t1 == 0)
    {
        binding.parameter = &status.etime;
        binding.range = &status.sessionlen;
        return;
    }
    if (sources.localUser == nullptr)
        return;
    binding.parameter = t1 == 1 ? sources.localUser->markerPosition[card] : sources.localUser->sessionPosition[card];
    binding.range = t1 == 1 ? &status.markers : &status.sessions;
}
} // namespace

// Indexed by light state. An entry with a grey of 0 or more leaves argb at 0, and a fixed colour
// has a grey of -1.
const LedColour ledColours[ledStateCount] = {
    {0, 4}, {0, 5}, {amber, -1}, {0xffe7e600, -1}, {0xfff25056, -1}, {0xff1ee760, -1},
    {0, 4}, {0, 4}, {0, 4},      {0, 4},           {0, 4},
};

const char* customLayerTitle(int position)
{
    return position >= 0 && position < userLayers::count ? layerTitles[position] : "";
}

const char* const* numberedLayerNames()
{
    // Points into the middle of the full title table; only the first numberedLayerCount entries
    // are numbered layers, and the user banks follow directly after.
    return layerTitles + userLayers::firstNumbered;
}

const char* const* layerChoiceNames()
{
    return layerChoices.names;
}

int layerPositionOfChoice(int choice)
{
    // Choice 7 gives position 12, "LAYER 7"; a negative choice counts as the user layer.
    return choice <= 0 ? userLayers::user : choice + userLayers::firstNumbered - 1;
}

int layerChoiceOfPosition(int position)
{
    if (position >= userLayers::firstNumbered)
        return position - userLayers::firstNumbered + 1;
    return position == userLayers::user ? 0 : -1;
}

int customLayerStep(int position, int direction)
{
    // The ends do not wrap: left from 6 stays at 6 and right from 30 stays at 30.
    if (direction < 0)
        return position <= userLayers::firstNumbered ? userLayers::firstNumbered : position - 1;
    return position < userLayers::firstNumbered ? userLayers::firstNumbered
                                                : std::min(position + 1, (int) userLayers::last);
}

bool isLayerChoiceDimmed(int consoleModel, int choice)
{
    if (consoleModel < 0 || consoleModel >= (int) std::size(dimmedRowsByModel))
        return false;
    const auto& rows = dimmedRowsByModel[consoleModel];
    // An empty run of 1 to 0 matches no row, so models with a single run need no special case. For
    // model 1, row 0 and rows 17 to 25 are dimmed.
    return (choice >= rows.first1 && choice <= rows.last1) || (choice >= rows.first2 && choice <= rows.last2);
}

int controlSelectionForLayer(int position, int selection)
{
    constexpr int encoderSelection = 0;
    constexpr int upperButtonSelection = 1;
    constexpr int lowerButtonSelection = 2;
    // At position 1 an encoder selection moves to the upper button while a lower button stays; at
    // position 22 both move to the upper one.
    if (position == userLayers::gpio || (!layerHasEncoders(position) && selection == encoderSelection) ||
        (!layerHasLowerButtons(position) && selection == lowerButtonSelection))
        return upperButtonSelection;
    return selection;
}

std::string elementDisplayName(const char* name, const char* functionName, bool assigned, bool keepStarsIn)
{
    std::string text = name != nullptr ? name : "";
    // Only the function name is put in upper case; a name given to the element keeps its own
    // spelling. The cast is needed because toupper is undefined for negative char values.
    if (text.empty() && assigned && functionName != nullptr)
        for (const char* c = functionName; *c != 0; ++c)
            text += (char) std::toupper((unsigned char) *c);
    std::string kept;
    for (char c : text)
        if (c != '|' && (c != '*' || keepStarsIn))
            kept += c;
    // Trimming follows the filter because a removed character can expose a blank: "* Vocals"
    // becomes " Vocals" and then "Vocals".
    const auto first = kept.find_first_not_of(' ');
    // Nothing but blanks is left, or nothing at all; substr would throw for this position.
    if (first == std::string::npos)
        return {};
    kept = kept.substr(first, kept.find_last_not_of(' ') - first + 1);
    // The cut comes after the trim, so leading blanks do not use up any of the 15 characters.
    return kept.substr(0, displayNameLength);
}

LedColour ledColourOf(int ledState)
{
    return ledState >= 0 && ledState < ledStateCount ? ledColours[ledState] : LedColour{0, 4};
}

const char* buttonValueText(int ledState, int functionType)
{
    // This state is tested first, so a page function with this light reads "(MIXER ONLY)" and not
    // "PAGE".
    if (ledState == mixerOnlyLedState)
        return functionType != ce::buttonOff ? "(MIXER ONLY)" : "";
    if (functionType == ce::buttonChannelPage || functionType == ce::buttonGlobalPage)
        return "PAGE";
    return "";
}

ncl::Cpar* sendLevelOf(const CaudioEngine& engine, int strip, int destination)
{
    const auto* channel = stripOf(engine, strip);
    if (channel == nullptr)
        return nullptr;
    // The rules are checked before either send array is indexed, so a destination outside them
    // gives null instead of reading past an array.
    for (const auto& rule : sendRules)
    {
        if (!rule.sources.contains(strip) || !rule.destinations.contains(destination))
            continue;
        // Sends to the mains sit in an array of their own, counted from the first main; the other
        // destinations are found through their slot.
        if (console::destinations::mains.contains(destination))
        {
            const auto* main = channel->mainSend[console::destinations::mains.offsetOf(destination)];
            return main != nullptr ? main->level : nullptr;
        }
        const auto* send = channel->send[console::sends::slotOf(destination)];
        return send != nullptr ? send->level : nullptr;
    }
    return nullptr;
}

EncoderBinding resolveEncoder(const EncoderSources& sources, int type, int t1, int t2, ncl::Cpar* third,
                              int selectedStrip)
{
    EncoderBinding binding;
    const auto* row = encoderRowOf(type);
    // Negative indices are turned away once here, so the cases below test only upper bounds.
    // selectedStrip is not covered by this and relies on the check in stripOf.
    if (row == nullptr || t1 < 0 || t2 < 0)
        return binding;
    binding.mode = row->mode;
    binding.fixedColour = row->fixedColour;
    binding.fixedAlways = row->fixedAlways;
    const auto& engine = sources.engine;

    switch (type)
    {
        case ce::encoderFader:
        case ce::encoderPan:
            if (auto* strip = stripOf(engine, t1))
            {
                binding.parameter = type == ce::encoderFader ? strip->fdr : strip->pan;
                showStrip(binding, *strip);
            }
            break;
        case ce::encoderDca:
            if (t1 < console::dcaCount && engine.dcas[t1] != nullptr)
            {
                const auto& dca = *engine.dcas[t1];
                binding.parameter = dca.fader;
                binding.title = ncl::copiedText(dca.name);
                binding.colourIndex = ncl::indexOf(dca.col);
            }
            break;
        case ce::encoderSelectedSend:
            bindSend(binding, engine, selectedStrip, t1);
            break;
        case ce::encoderFixedSend:
            bindSend(binding, engine, t1, t2);
            break;
        case ce::encoderFx:
            // t2 may equal the parameter count: that one extra index stands for the unit's mix,
            // which is why this bound is inclusive while the unit's is not.
            if (t1 < console::fxUnitCount && t2 <= console::fxParameterCount && engine.fx != nullptr)
            {
                auto& unit = engine.fx->unit(t1);
                binding.parameter = t2 < console::fxParameterCount ? unit.param(t2) : &unit.fxMix();
            }
            break;
        case ce::encoderMonitor:
            if (t1 < monitorTargets && engine.config != nullptr)
            {
                const bool talk = t1 == monitorTargets - 1;
                binding.parameter =
                    talk ? (engine.config->talkback != nullptr ? engine.config->talkback->level : nullptr)
                         : (engine.config->monitor[t1] != nullptr ? engine.config->monitor[t1]->level : nullptr);
                binding.title = monitorTitles[t1];
                // Replaces the amber that the table row gives the other two targets.
                if (talk)
                    binding.fixedColour = talkbackColour;
            }
            break;
        case ce::encoderMidiCc:
            // Both indices only decide whether the assignment is valid; the value itself is the
            // caller's third parameter, and a null one hides the encoder.
            if (t1 <= lastMidiChannel && t2 <= lastMidiController)
            {
                binding.parameter = third;
                binding.title = "MIDI VALUE";
            }
            break;
        case ce::encoderSdA:
        case ce::encoderSdB:
            if (engine.cards != nullptr)
                bindSdCard(binding, sources, type == ce::encoderSdA ? 0 : 1, t1);
            break;
        default:
            break;
    }
    // Mode, colours and perhaps a title are already set by now, for example when a monitor has a
    // title but no level. Starting afresh keeps a hidden encoder from carrying leftovers.
    if (binding.parameter == nullptr)
        binding = EncoderBinding();
    return binding;
}
} // namespace app
