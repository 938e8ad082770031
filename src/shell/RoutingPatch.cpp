// The patch rules of the input and output routing pages.
#include "shell/RoutingPatch.h"

#include "ae/Cchannel.h"
#include "ae/Cchinput.h"
#include "ae/Cio.h"
#include "ae/Ciooutnode.h"
#include "ae/Csource.h"
#include "ae/IoGroups.h"
#include "console/ConsoleLayout.h"

// Reads what a strip or output is connected to, labels sources, and writes a source chosen in the
// picker to the strip or output. Sources are first reduced to plain facts, which the label
// functions turn into text. A locked pick runs the other way: the picker is set back to the
// existing connection and false is returned. An unlocked input pick writes group and input, then
// reads the id and hands that source to copyCustomisation, so name, icon and colour can travel
// either way.
tiles::SourceFacts sourceFactsOf(const ae::Csource* source)
{
    tiles::SourceFacts facts;
    if (source == nullptr)
        return facts;
    facts.group = source->group;
    facts.position = source->position;
    facts.mode = ncl::indexOf(source->mode);
    facts.fixedPair = source->internal;
    facts.available = source->exists.load();
    facts.headamp = ncl::indexOf(source->headampType) > 0;
    return facts;
}

namespace patch
{
namespace
{
constexpr int outputColumns = 8;

/** "%s %d" of a pair-numbered source, or the group and its 1-based numbers joined by gap. */
std::string sourceText(const tiles::SourceFacts& source, const char* gap)
{
    const std::string key = tiles::groupKey(source.group);
    std::string text;
    // A fixed pair counts pairs, so position 4 gives 4 / 2 + 1 = 3; gap is not used.
    if (source.fixedPair)
        text = key + " " + std::to_string(source.position / 2 + 1);
    else if (source.mode != tiles::mono)
    {
        // Setting the lowest bit gives either half of a pair the same text: 0-based positions 6
        // and 7 both give 7, shown as "7/8".
        const int first = source.position | 1;
        text = key + gap + std::to_string(first) + "/" + std::to_string(first + 1);
    }
    else
        text = key + gap + std::to_string(source.position + 1);
    return text.substr(0, labelLength);
}

void setStep(ncl::Cpar* par, int index)
{
    if (par != nullptr)
        par->setIndex(index, ncl::noForce, ncl::editorSource);
}

void copyInto(ncl::Cpar* target, ncl::Cpar* source)
{
    // With either end null the target keeps its value.
    if (target != nullptr && source != nullptr)
        target->copyValues(*source, ncl::noForce);
}
} // namespace

std::string defaultSourceName(const tiles::SourceFacts& source)
{
    return source.group == 0 ? std::string() : sourceText(source, " ");
}

std::string inputBoxLabel(const tiles::SourceFacts& source)
{
    return sourceText(source, "");
}

uint32_t sourceModeColour(int mode)
{
    switch (mode)
    {
        case tiles::stereo:
            return tiles::stereoConnector;
        case tiles::midSide:
            return tiles::midSideConnector;
        default:
            return tiles::monoConnector;
    }
}

int nextInput(int strip)
{
    const int count = console::strips::inputs.count;
    // The last strip wraps to 0, and a strip outside the inputs also gives 0.
    return strip >= 0 && strip < count - 1 ? strip + 1 : 0;
}

int nextOutput(int selected, int shownGroup, int selectionGroup)
{
    const auto& group = ae::outputGroup(shownGroup);
    // A selection made in another group is left alone, as is the group's last output; unlike
    // nextInput there is no wrap.
    const bool inShownGroup = shownGroup == selectionGroup && selected >= group.firstOutput;
    return inShownGroup && selected < group.firstOutput + group.count - 1 ? selected + 1 : selected;
}

int outputRows(int group)
{
    // Rounds up so that a part-filled row counts: 9 outputs give 16 / 8 = 2, while 8 give 15 / 8 =
    // 1.
    return (ae::outputGroup(group).count + outputColumns - 1) / outputColumns;
}

ConnectionParameters connectionOf(const ae::Cchannel& strip, int connection)
{
    const auto* in = strip.input;
    // A strip without an input or connection yields empty parameters, which applyInputPick detects
    // by the null group.
    if (in == nullptr || in->connection == nullptr)
        return {};
    if (connection == altConnection)
        return {in->altGroup, in->altInput, in->altId};
    return {in->mainGroup, in->mainInput, in->mainId};
}

ae::Csource* connectedSource(const ae::Cio& io, const ae::Cchannel& strip, int connection)
{
    const int id = ncl::indexOf(connectionOf(strip, connection).id);
    // Id 0 is the no-source entry, reported as null so that showSource falls back to group 0,
    // position 0.
    return id > 0 ? io.source(id) : nullptr;
}

ae::Csource* connectedSource(const ae::Cio& io, const ae::Ciooutnode& output)
{
    const int id = ncl::indexOf(output.sourceId);
    return id > 0 ? io.source(id) : nullptr;
}

void showSource(const ae::Csource* source, PickerTargets targets)
{
    targets.group.setIndex(source != nullptr ? source->group : 0, ncl::noForce, ncl::editorSource);
    targets.input.setIndex(source != nullptr ? source->position : 0, ncl::noForce, ncl::editorSource);
}

bool applyInputPick(const ae::Cio& io, ae::Cchannel& strip, int connection, int copyMode, bool unlocked,
                    PickerTargets targets)
{
    if (!unlocked)
    {
        showSource(connectedSource(io, strip, connection), targets);
        return false;
    }
    const auto parameters = connectionOf(strip, connection);
    if (parameters.group == nullptr)
        return false;
    // Both writes come before the id is read, so the copy below works with the id as it stands
    // after the pick.
    setStep(parameters.group, targets.group.getIndex());
    setStep(parameters.input, targets.input.getIndex());
    // The no-source source stands for "nothing connected": SRC->CH takes its empty name, CH->SRC gives it nothing.
    const int id = ncl::indexOf(parameters.id);
    if (auto* source = io.source(id))
        copyCustomisation(strip, *source, id == 0 && copyMode == channelToSource ? keep : copyMode);
    return true;
}

bool applyOutputPick(const ae::Cio& io, ae::Ciooutnode& output, bool unlocked, PickerTargets targets)
{
    if (!unlocked)
    {
        showSource(connectedSource(io, output), targets);
        return false;
    }
    // Nothing but the connection is written; unlike an input pick, no customisation is copied.
    setStep(output.group, targets.group.getIndex());
    setStep(output.input, targets.input.getIndex());
    return true;
}

void copyCustomisation(ae::Cchannel& strip, ae::Csource& source, int copyMode)
{
    if (copyMode == sourceToChannel)
    {
        copyInto(strip.icon, source.icon);
        copyInto(strip.col, source.colour);
        // A source without a name of its own hands over its default text, built from group key and
        // number; for group 0 that text is empty.
        if (!ncl::copiedText(source.name).empty())
            copyInto(strip.name, source.name);
        else if (strip.name != nullptr)
        {
            strip.name->setFromText(defaultSourceName(sourceFactsOf(&source)).c_str(), -1, ncl::noForce,
                                    ncl::editorSource);
        }
    }
    else if (copyMode == channelToSource && source.group > 0)
    {
        // Takes the strip's active values, not the icon, col and name that the other direction
        // writes. The group test above keeps the no-source entry from being customised.
        copyInto(source.icon, strip.activeIcon);
        copyInto(source.colour, strip.activeCol);
        copyInto(source.name, strip.activeName);
    }
}
} // namespace patch
