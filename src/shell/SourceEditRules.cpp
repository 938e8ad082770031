// The source editor's rules without a display.
#include "shell/SourceEditRules.h"

#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cchinput.h"
#include "ae/Cglobals.h"
#include "ae/Cio.h"
#include "ae/Ciooutnode.h"
#include "ae/Ciousersignal.h"
#include "ae/Cosccfg.h"
#include "ae/CparTag.h"
#include "ae/Csolocfg.h"
#include "ae/Csource.h"
#include "ae/Cstat.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"

namespace source_edit
{
namespace
{
/** The input strips that carry source solo: channel 39 and aux channel 7. */
constexpr int channel39 = console::strips::channels.first + 38;
constexpr int aux7 = console::strips::aux.first + 6;

/** The AES50 groups, "A" to "C": their sources' remote port is the group's. */
constexpr int firstAes50Group = 3;
constexpr int aes50PortCount = 3;

/** Strip kinds a user signal taps, by step of "grp" after OFF: the first strip and how many there are. */
constexpr console::Range tapKinds[] = {console::strips::channels, console::strips::aux, console::strips::buses,
                                       console::strips::mains, console::strips::matrices};

/** The user-signal tap list's short names: "L+R", "L", "R". */
constexpr const char* sideTexts[] = {"L+R", "L", "R"};

// Maps groups 3, 4 and 5 to ports 0, 1 and 2, and every other group to -1. Callers test for -1
// before they index with the result.
int aes50PortOf(int group)
{
    return group >= firstAes50Group && group < firstAes50Group + aes50PortCount ? group - firstAes50Group : -1;
}

// Two bytes are enough room here, because only whether the returned count is above 0 matters, not
// the text itself. A missing parameter counts as having no text.
bool hasText(const ncl::Cpar* par)
{
    char text[2] = {};
    return par != nullptr && par->copyString(text, (int) sizeof text) > 0;
}

// The null test lets callers pass a parameter that a source of this kind lacks without asking
// first; the write is then dropped. Every write carries the editor as its source.
void setStep(ncl::Cpar* par, int step, bool force = ncl::noForce)
{
    if (par != nullptr)
        par->setIndex(step, force, ncl::editorSource);
}

void clearText(ncl::Cpar* par)
{
    if (par != nullptr)
        par->setFromText("", -1, ncl::noForce, ncl::editorSource);
}
} // namespace

// Turns the solo step into a 0-based strip index that can be compared directly with the loop index
// in findUses. Any other step gives -1, which equals no strip index.
int soloStripOf(int sourceSoloStep)
{
    switch (sourceSoloStep)
    {
        case ae::Csolocfg::sourceSoloChannel39:
            return channel39;
        case ae::Csolocfg::sourceSoloAux7:
            return aux7;
        default:
            return -1;
    }
}

// Gathers all the numbers in one pass, so findUses can work on plain arrays without touching the
// tree. A missing strip, effects node, output or configuration leaves its entries at the defaults:
// 0 for a source number and -1 for the solo strip.
UsageTable usageTableOf(CaudioEngine& engine)
{
    UsageTable table;
    for (int k = 0; k < console::strips::inputs.count; ++k)
        if (auto* strip = engine.strips[k]; strip != nullptr && strip->input != nullptr)
        {
            table.mainIds[(size_t) k] = ncl::indexOf(strip->input->mainId);
            table.alternateIds[(size_t) k] = ncl::indexOf(strip->input->altId);
        }
    if (engine.fx != nullptr)
        for (int j = 0; j < console::fxUnitCount; ++j)
            table.effectsSources[(size_t) j] = engine.fx->unit(j).extSource().getIndex();
    if (engine.io != nullptr)
        for (int o = 0; o < ae::ioOutputCount; ++o)
            if (auto* output = engine.io->outputs[o])
                table.outputIds[(size_t) o] = ncl::indexOf(output->sourceId);
    if (engine.config != nullptr && engine.config->solo != nullptr)
        table.soloStrip = soloStripOf(ncl::indexOf(engine.config->solo->sourceSolo));
    return table;
}

Uses findUses(const UsageTable& table, int number, bool stereo)
{
    Uses uses;
    // 0 in the table means that nothing is patched, so a search for 0 would list unpatched users
    // as if they shared a source.
    if (number <= 0)
        return uses;
    const int partner = stereo ? ae::partnerOf(number) : -1;
    const auto add = [&uses](UseKind kind, int index)
    {
        // The loops test the count only between users, and one strip can match with both its main
        // and its alternate id. With four uses listed, such a strip would write a sixth entry past
        // the array without this test.
        if (uses.count < maxUses)
            uses.list[(size_t) uses.count++] = {kind, index};
    };
    for (int k = 0; k < console::strips::inputs.count && uses.count < maxUses; ++k)
    {
        // Skips both ids of the strip that carries source solo, so soloing a source does not show
        // up as a use of it.
        if (k == table.soloStrip)
            continue;
        // The number is tried before its partner within each strip, so the list is ordered by
        // strip first. If strip 2 takes the partner and strip 7 the source itself, strip 2 still
        // comes first.
        for (const int wanted : {number, partner})
        {
            if (table.mainIds[(size_t) k] == wanted)
                add(UseKind::stripMain, k);
            if (table.alternateIds[(size_t) k] == wanted)
                add(UseKind::stripAlternate, k);
        }
    }
    for (int j = 0; j < console::fxUnitCount && uses.count < maxUses; ++j)
        for (const int wanted : {number, partner})
            if (table.effectsSources[(size_t) j] == wanted)
                add(UseKind::effectsUnit, j);
    // Outputs take one side each, so only the source itself is searched.
    for (int o = 0; o < ae::ioOutputCount && uses.count < maxUses; ++o)
        if (table.outputIds[(size_t) o] == number)
            add(UseKind::output, o);
    return uses;
}

// Fills only the fields that the kind of use needs and leaves the others at -1. Leaving the switch
// early keeps page at -1, which is what isNone() tests.
Jump jumpOf(CaudioEngine& engine, Use use)
{
    Jump jump;
    switch (use.kind)
    {
        case UseKind::stripMain:
        case UseKind::stripAlternate:
            jump.selectedStrip = use.index;
            jump.page = stripSetupPage;
            break;
        case UseKind::effectsUnit:
        {
            // The index is checked before the unit is fetched, since a use is a plain value that
            // may not come from findUses.
            if (engine.fx == nullptr || use.index < 0 || use.index >= console::fxUnitCount)
                break;
            auto& unit = engine.fx->unit(use.index);
            const int assigned = unit.assignedChannel().getIndex();
            // The assigned channel counts from 1, with 0 for none: step 5 selects strip 4, while
            // step 0 leaves the jump empty.
            if (assigned <= 0)
                break;
            jump.selectedStrip = assigned - 1;
            // The position switch decides between the two insert pages: off opens page 5, on opens
            // page 6.
            jump.page = unit.assignedPosition().isOn() ? secondInsertPage : firstInsertPage;
            break;
        }
        case UseKind::output:
            jump.outputIndex = use.index;
            jump.page = outputPage;
            break;
    }
    return jump;
}

// Told apart by structure, not by number: both sorts of user signal have a userSignal node, but
// only a strip tap has a tap node in it.
bool isRepatch(const ae::Csource& source)
{
    return source.userSignal != nullptr && source.userSignal->tap == nullptr;
}

// Falls back to the edited source whenever the re-patch names no usable input, so the result
// always refers to a source. Callers compare the result with the edited source to learn whether a
// different one was found. Only one step is followed: if the named source is itself a re-patch, it
// is returned as it is.
ae::Csource* effectiveSourceOf(ae::Cio& io, ae::Csource& edited)
{
    if (!isRepatch(edited))
        return &edited;
    const int group = ncl::indexOf(edited.userSignal->group);
    const int input = ncl::indexOf(edited.userSignal->input);
    // Group 0 is OFF, and the group must be in range before its size is looked up. The input step
    // is checked against that size because the step after a group's last input would give a number
    // belonging to another group.
    if (group <= 0 || group >= ae::sourceGroupCount || input >= ae::sourceGroup(group).count)
        return &edited;
    auto* fed = io.source(ae::sourceNumberOf(group, input));
    return fed != nullptr ? fed : &edited;
}

// Fills either the left and right fields or the middle one; the rest stay 0, which shows as empty.
// Mono index 4 gives middle 5. In stereo, indices 4 and 5 both give left 5 and right 6, and only
// index 5 marks the right side as selected.
InputNumbers inputNumbersOf(int index, bool stereo)
{
    InputNumbers numbers;
    if (stereo)
    {
        // The pair's odd member is the left one, counted from 1.
        numbers.left = index | 1;
        numbers.right = (index | 1) + 1;
        numbers.rightSelected = (index & 1) != 0;
    }
    else
        numbers.middle = index + 1;
    return numbers;
}

int tappedStripOf(int kindStep, int inputStep)
{
    // The upper bound is inclusive because the kind step counts from 1, with 0 for OFF: step 5 is
    // the last of the five table entries, at index 4.
    if (kindStep <= 0 || kindStep > (int) std::size(tapKinds) || inputStep < 0)
        return -1;
    const auto& kind = tapKinds[kindStep - 1];
    // The input step counts from 0 within its kind, so kind step 2 with input step 6 gives the
    // seventh aux strip. A step beyond the kind's size gives -1 instead of running into another
    // kind's strips.
    return inputStep < kind.count ? kind.first + inputStep : -1;
}

// Reads from two sources: the head amp's type comes from the effective source, while polarity,
// remote buttons, stereo and numbers come from the edited one. For anything but a re-patch the two
// are the same object.
PanelLook panelLookOf(CaudioEngine& engine, ae::Csource& edited)
{
    PanelLook look;
    auto* effective = engine.io != nullptr ? effectiveSourceOf(*engine.io, edited) : &edited;

    look.polarity = edited.polarity != nullptr;
    if (edited.oscillator != nullptr)
    {
        look.oscillator = true;
        look.frequency = ncl::indexOf(edited.oscillator->mode) == 0;
    }

    look.gain = ncl::indexOf(effective->headampType) > 0;
    // Compares addresses, so the fader is short only when the head amp belongs to another source
    // reached through a re-patch.
    look.gainTall = effective == &edited;
    look.remoteButtons = look.gain && edited.remote != nullptr;
    look.remoteActive = ncl::isOn(edited.remoteActive);
    // Tests the effective source's remote state, unlike remoteActive above, which shows the edited
    // source's own.
    look.localControl = !ncl::isOn(effective->remoteActive) && ncl::indexOf(effective->headampType) >= 2;

    look.receiveCustomisation = edited.receiveCustomisation != nullptr;
    look.customisationPort = aes50PortOf(edited.group);
    // A chosen remote port takes precedence over the group's own. Its step counts from 1 with 0
    // for none, so a source in group 4 starts at port 1, and remote step 3 changes that to port 2.
    if (ncl::indexOf(edited.remote) > 0)
        look.customisationPort = ncl::indexOf(edited.remote) - 1;

    look.stereo = ncl::isOn(edited.mode);
    look.numbers = inputNumbersOf(edited.position, look.stereo);
    if (auto* user = edited.userSignal)
    {
        if (!isRepatch(edited))
        {
            const int side = ncl::indexOf(user->side);
            // A side step outside the three texts keeps the default label "IN".
            look.monoLabel = side >= 0 && side < (int) std::size(sideTexts) ? sideTexts[side] : "IN";
            look.assigned = tappedStripOf(ncl::indexOf(user->group), ncl::indexOf(user->input));
            look.assignment = look.assigned >= 0 ? Assignment::strip : Assignment::none;
        }
        else if (effective != &edited)
        {
            look.assignment = Assignment::source;
            look.assigned = effective->number;
        }
    }

    // Worked out again from the group, because customisationPort may by now hold the chosen remote
    // port instead. The port is tested first in the condition below, as it indexes the remote
    // array.
    const int port = aes50PortOf(edited.group);
    look.remoteLine =
        port >= 0 && engine.stat != nullptr && hasText(engine.stat->remote[port]) && hasText(edited.remoteDestination);
    return look;
}

// The single place that ties a Copied value to its parameter, so copying, applying and reading use
// the same mapping. The result is null for a parameter the source lacks and for the end marker
// count, so callers must test it.
ncl::Cpar* copiedParameter(ae::Csource& source, Copied which)
{
    switch (which)
    {
        case Copied::mode:
            return source.mode;
        case Copied::colour:
            return source.colour;
        case Copied::name:
            return source.name;
        case Copied::icon:
            return source.icon;
        case Copied::tags:
            return source.tags;
        case Copied::mute:
            return source.mute;
        case Copied::gain:
            return source.gain;
        case Copied::phantom:
            return source.phantom;
        case Copied::polarity:
            return source.polarity;
        case Copied::remote:
            return source.remote;
        case Copied::receiveCustomisation:
            return source.receiveCustomisation;
        case Copied::count:
            break;
    }
    return nullptr;
}

// Positions count from 0 within the group, and adding the group's start gives the source number.
// Nothing is written when the group is outside the edited range or the edited source lacks the
// parameter.
void copyToMarked(ae::Cio& io, int group, int editedPosition, Copied which,
                  const std::function<bool(int position)>& marked)
{
    if (group <= 0 || group > editedGroupCount)
        return;
    const auto& info = ae::sourceGroup(group);
    auto* edited = io.source(info.start + editedPosition);
    auto* from = edited != nullptr ? copiedParameter(*edited, which) : nullptr;
    if (from == nullptr)
        return;
    for (int i = 0; i < info.count; ++i)
    {
        // The edited position is tested first, so marked() is not asked about it and the source is
        // not copied onto itself.
        if (i == editedPosition || !marked(i))
            continue;
        if (auto* other = io.source(info.start + i))
            if (auto* to = copiedParameter(*other, which))
                to->copyValues(*from, ncl::noForce);
    }
}

// Carries over the step alone, where copyToMarked copies the parameter's values. The step is read
// once before the loop, which also passes over the edited source and gives it the step it already
// has.
void applyToGroup(ae::Cio& io, ae::Csource& edited, Copied which)
{
    auto* from = copiedParameter(edited, which);
    if (from == nullptr || edited.group <= 0 || edited.group > editedGroupCount)
        return;
    const int step = from->getIndex();
    const auto& info = ae::sourceGroup(edited.group);
    for (int i = 0; i < info.count; ++i)
        if (auto* other = io.source(info.start + i))
            setStep(copiedParameter(*other, which), step);
}

void initializeSource(CaudioEngine& engine, int number)
{
    auto* source = engine.io != nullptr ? engine.io->source(number) : nullptr;
    // 0 stands for no connection, so letting it through would make the comparisons below match
    // unconnected inputs, effects units and outputs.
    if (source == nullptr || number <= 0)
        return;
    setStep(source->mode, 0);
    clearText(source->name);
    setStep(source->colour, 0);
    setStep(source->icon, 0);
    clearText(source->tags);
    setStep(source->mute, 0);
    setStep(source->polarity, 0);
    // Gain and phantom are the two settings written with force; the other resets are not forced.
    if (source->gain != nullptr)
        source->gain->setValue(0.0f, ncl::force, ncl::editorSource);
    setStep(source->phantom, 0, ncl::force);
    setStep(source->remote, 0);
    setStep(source->receiveCustomisation, 0);
    // These nodes exist only on some sources, so each is tested before it is reset.
    if (source->userSignal != nullptr)
        source->userSignal->resetToDefaults();
    if (source->oscillator != nullptr)
        source->oscillator->resetToDefaults();

    // Disconnecting works through the group and input selections, not the ids, since the ids
    // follow from them. Main and alternate are cleared separately, so a strip that uses this
    // source only as its alternate keeps its main input.
    for (int k = 0; k < console::strips::inputs.count; ++k)
    {
        auto* strip = engine.strips[k];
        auto* input = strip != nullptr ? strip->input : nullptr;
        if (input == nullptr)
            continue;
        // Both ids are read first: clearing the main selection recomputes its id at once.
        const bool main = ncl::indexOf(input->mainId) == number;
        const bool alternate = ncl::indexOf(input->altId) == number;
        if (main)
        {
            setStep(input->mainGroup, 0);
            setStep(input->mainInput, 0);
        }
        if (alternate)
        {
            setStep(input->altGroup, 0);
            setStep(input->altInput, 0);
        }
    }
    if (engine.fx != nullptr)
        for (int j = 0; j < console::fxUnitCount; ++j)
        {
            auto& unit = engine.fx->unit(j);
            // The external-input model's first two parameters are its source group and input.
            if (unit.extSource().getIndex() == number)
            {
                setStep(unit.param(0), 0);
                setStep(unit.param(1), 0);
            }
        }
    // engine.io needs no test here, because the source found at the top came from it.
    for (int o = 0; o < ae::ioOutputCount; ++o)
        if (auto* output = engine.io->outputs[o]; output != nullptr && ncl::indexOf(output->sourceId) == number)
        {
            setStep(output->group, 0);
            setStep(output->input, 0);
        }
}

// Gives 0 for a strip outside the inputs, a strip without an input node, an input with no active
// source, and a source from a group past the last one the page edits.
int sourceOfSelectedStrip(CaudioEngine& engine, int strip)
{
    if (strip < 0 || strip >= console::strips::inputs.count || engine.strips[strip] == nullptr)
        return 0;
    auto* input = engine.strips[strip]->input;
    const int number = input != nullptr ? input->activeSourceNumber() : 0;
    if (number <= 0 || ae::groupOfSource(number) > editedGroupCount)
        return 0;
    return number;
}

// Both x limits belong to the column, and x 492 starts the second one. A press at (500, 50) falls
// in column 1, row (50 - 4) / 42 = 1, so slot 9 + 1 = 10, which holds colour step 9.
int colourStepAt(int x, int y)
{
    constexpr int left = 462;
    constexpr int right = 521;
    constexpr int secondColumn = 492;
    constexpr int top = 4;
    constexpr int rowPitch = 42;
    if (x < left || x > right)
        return -1;
    const int column = x >= secondColumn ? 1 : 0;
    // Truncated towards zero, as the press rule has it: the few pixels above the first row still pick it.
    const int row = (y - top) / rowPitch;
    // The division gives row 0 for y from -37 to 45 and row -1 at -38. The ninth row ends at y
    // 381, and y 382 would give row 9.
    if (row < 0 || row >= swatchRows)
        return -1;
    return swatchOrder[(size_t) (swatchRows * column + row)];
}
} // namespace source_edit
