// The rules of the custom-controls assignment page as plain data and functions.
#include "shell/AssignPageRules.h"

#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cgroup.h"
#include "ae/Cinsert.h"
#include "ce/CcontrolEngine.h"
#include "ce/daw/Cdawengine.h"
#include "ce/user/AssignmentTypes.h"
#include "console/ConsoleLayout.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "ncl/Cpar.h"
#include "shell/CustomControlRules.h"

#include <cstdio>
#include <cstring>

namespace app::assign
{
namespace
{
// Wraps the array so that a function can return it by value and a static can be initialised from
// the call. The texts themselves are borrowed, not copied.
struct LayerChoices
{
    const char* names[layerChoiceCount];
};

LayerChoices makeLayerChoices()
{
    LayerChoices choices{};
    choices.names[0] = customLayerTitle(userLayers::gpio);
    // Row 0 is taken by GPIO, so the window chooser's names move down one: its entry 0 lands in
    // row 1 and its entry 25 in row 26. The app:: prefix matters, since the bare name would find
    // this namespace's own function, whose static is still being initialised here.
    for (int c = 1; c < layerChoiceCount; ++c)
        choices.names[c] = app::layerChoiceNames()[c - 1];
    return choices;
}

constexpr uint32_t plain = 0xff000000;
constexpr uint32_t sends = 0xff79282b;
constexpr uint32_t spill = 0xff701020;
constexpr uint32_t effects = 0xff7f197b;
constexpr uint32_t daw = 0xff7d621b;
constexpr uint32_t show = 0xff0f567f;
constexpr uint32_t usb = 0xff254871;
constexpr uint32_t recorder = 0xff0f7330;

// Indexed by the encoder's function type, so the order must follow that enumeration: type 6 gets
// the effects band and type 7 the DAW band. If the count grew without a new entry here, the last
// types would get 0, a fully transparent colour.
constexpr uint32_t encoderBands[ce::encoderTypeCount] = {
    plain, plain, plain, plain, sends, sends, effects, daw, plain, plain, plain, recorder, recorder,
};
// Indexed by the button's function type, which is numbered separately from the encoder's: here
// effects is entry 9, and DAW entries 10 and 11.
constexpr uint32_t buttonBands[ce::buttonTypeCount] = {
    plain, plain, plain, plain, plain, plain,    plain,    sends,    spill,    effects,  daw,
    daw,   plain, plain, plain, plain, plain,    plain,    plain,    show,     show,     plain,
    plain, plain, plain, plain, usb,   recorder, recorder, recorder, recorder, recorder, recorder,
};

/** The long name of the editor's own fader area, which no list of the page offers. */
constexpr const char* editorArea = "ZARNEDIT";
constexpr int areaRows = 8;
constexpr int lastArea = 7;
constexpr int lastBankRow = 8;
constexpr int dcaTargets = 16;
constexpr int fxTargets = 16;
constexpr int firstSendTarget = dcaTargets + fxTargets;
constexpr int automixTargets = 2;
// Comes to 62, after 16 DCAs, 16 effects units, 28 sends and 2 automix rows. The 28 must agree
// with console::destinations::count, which spillTargetText uses for the same range.
constexpr int selectedSendsTarget = firstSendTarget + 28 + automixTargets;
constexpr int fxMixItem = 40;

// Text beyond 95 characters is cut off, and the result is still terminated. The arguments pass
// through C varargs, so strings must be handed over as c_str().
template <typename... Args> std::string format(const char* fmt, Args... args)
{
    char text[96];
    std::snprintf(text, sizeof(text), fmt, args...);
    return text;
}

// The first lists of DCA and MGRP name the groups, which the console may rename meanwhile.
std::string itemText(const ncl::Cpar* par, int c)
{
    return par != nullptr ? par->copyItemText(c, false) : std::string();
}

std::string fxModelName(const CaudioEngine& engine, int unit)
{
    // Callers pass list rows straight in as unit numbers, and a row may lie past the last unit;
    // the range test gives those an empty name.
    if (engine.fx == nullptr || unit < 0 || unit >= console::fxUnitCount)
        return {};
    const char* name = engine.fx->unit(unit).model().getText(true);
    return name != nullptr ? name : "";
}

/** Area c's row on the first list of SPILL, FDRPAGE and VIEWPAGE: normal for the areas on the editor's sections. */
RowText areaRow(const RowSources& sources, const ncl::Cpar* bound, int c)
{
    if (c > lastArea)
        return {{}, greyText};
    // An area counts as shown when any of the editor's slots 8 to 10 holds it. Otherwise the row
    // keeps its text and only turns grey.
    bool shown = false;
    if (sources.local != nullptr)
        for (int slot = 8; slot <= 10; ++slot)
            if (const auto* area = sources.local->getAreaSlot(slot))
                shown = shown || area->getArea() == c;
    return {itemText(bound, c), shown ? normalText : greyText};
}

RowText bankRow(const RowSources& sources, const ncl::Cpar* first, int c)
{
    int areaIndex = first != nullptr ? first->getIndex() : 0;
    // An index past the last area falls back to area 0, so the bank names still come from a real
    // area.
    if (areaIndex > lastArea)
        areaIndex = 0;
    const auto* area = sources.mirror != nullptr ? sources.mirror->getArea(areaIndex) : nullptr;
    const auto name = area != nullptr ? area->copiedLayerName(c) : std::string();
    const char* shown = name.c_str();
    if (c <= lastBankRow)
    {
        // Rows 0 to 8 are banks, and those the area does not have stay listed in grey: with two
        // layers, c = 2 gives a grey "BANK 3". Later rows are the fixed layers and are not greyed.
        const bool beyond = area == nullptr || c >= area->getLayerCount();
        return {format("BANK %d:   %s", c + 1, shown), beyond ? greyText : normalText};
    }
    return {format("FIXED:   %s", shown), normalText};
}

RowText midiRow(int type, int which, int c)
{
    // Channels and programs are shown counting from 1, controllers and notes from 0: item 0 reads
    // "CH 1", "PGM 1", "CC 0" or "NOTE #0".
    const int n = c + 1;
    if (which == 0)
        return {format("CH %d", n)};
    if (type == ce::buttonMidiCcToggle || type == ce::buttonMidiCcPush)
        return {format("CC  %d", c)};
    if (type == ce::buttonMidiNoteToggle || type == ce::buttonMidiNotePush)
        return {format("NOTE  #%d", c)};
    return {format("PGM  %d", n)};
}

RowText encoderRow(const RowSources& sources, const ItemList& list, int c)
{
    const int n = c + 1;
    switch (list.functionType)
    {
        case ce::encoderMidiCc:
            return {list.which == 0 ? format("CH %d", n) : format("CC %d", c)};
        case ce::encoderFx:
            return {format("%d  %s", n, fxModelName(sources.engine, c).c_str())};
        case ce::encoderDca:
            return {format("%d  %s", n, itemText(list.bound, c).c_str())};
        default:
            return {itemText(list.bound, c)};
    }
}

RowText buttonRow(const RowSources& sources, const ItemList& list, int c)
{
    const int n = c + 1;
    const int type = list.functionType;
    // Only types that need a number, a name from elsewhere or greying have a case; the others show
    // the bound parameter's own item text.
    switch (type)
    {
        case ce::buttonMuteGroup:
        case ce::buttonDcaMute:
            return {format("%d:  %s", n, itemText(list.bound, c).c_str())};
        case ce::buttonSpill:
            if (list.which == 0)
                return areaRow(sources, list.bound, c);
            return {spillTargetText(sources.engine, c)};
        case ce::buttonFaderPage:
        case ce::buttonViewPage:
            if (list.which == 0)
                return areaRow(sources, list.bound, c);
            // The second list depends on the first: its bank names are those of the area chosen
            // there, hence list.first and not list.bound.
            return bankRow(sources, list.first, c);
        case ce::buttonFxParameter:
            return {format("%d:  %s", n, fxModelName(sources.engine, c).c_str())};
        case ce::buttonDawButton:
        {
            const auto* dawEngine = sources.local != nullptr ? sources.local->dawEngine : nullptr;
            // The sign test must stay ahead of the cast, which would turn a negative row into a
            // huge button number.
            const bool has = dawEngine != nullptr && c >= 0 && dawEngine->hasButton((unsigned) c);
            return {itemText(list.bound, c), has ? normalText : greyText};
        }
        case ce::buttonScenes:
            return {format("SCENE  #%d", n)};
        case ce::buttonMidiCcToggle:
        case ce::buttonMidiCcPush:
        case ce::buttonMidiNoteToggle:
        case ce::buttonMidiNotePush:
        case ce::buttonMidiProgram:
            return midiRow(type, list.which, c);
        default:
            return {itemText(list.bound, c)};
    }
}
} // namespace

const char* const* layerChoiceNames()
{
    // Built on the first call and kept to the end of the program, so callers may hold the returned
    // pointer.
    static const LayerChoices choices = makeLayerChoices();
    return choices.names;
}

int layerOfChoice(int choice)
{
    if (choice < 0)
        return userLayers::gpio;
    // Choices 0 and 1 are their own layers; from 2 on the unnumbered gap is skipped, so choice 2
    // is layer 6 and choice 26 layer 30. There is no upper limit here, so the caller keeps the
    // choice in range.
    return choice < 2 ? choice : choice + userLayers::firstNumbered - 2;
}

int choiceOfLayer(int layer)
{
    if (layer == userLayers::gpio || layer == userLayers::user)
        return layer;
    // The inverse of layerOfChoice: layer 6 gives 2. Layers 2 to 5 and those above the last one
    // give -1.
    return layer >= userLayers::firstNumbered && layer <= userLayers::last ? layer - userLayers::firstNumbered + 2 : -1;
}

bool isLayerChoiceGreyed(int consoleModel, int choice)
{
    // The GPIO row leads; the rest are the window chooser's rows one place down.
    return choice > 0 && isLayerChoiceDimmed(consoleModel, choice - 1);
}

uint32_t bandColour(bool encoder, int type)
{
    // A type outside its table gets the plain band instead of reading past the array.
    if (encoder)
        return type >= 0 && type < ce::encoderTypeCount ? encoderBands[type] : plain;
    return type >= 0 && type < ce::buttonTypeCount ? buttonBands[type] : plain;
}

int blockElementAt(int y, int layer, bool knobShown, bool upperShown, bool lowerShown)
{
    constexpr int encoderBottom = 69;
    constexpr int upperBottom = 149;
    constexpr int lowerBottom = 219;
    // The limits are inclusive and the first band that contains y decides: a click at y 40 on
    // layer 1 gives -1 and does not pass on to the upper button.
    if (y <= encoderBottom)
        return layer >= userLayers::firstNumbered && knobShown ? 0 : -1;
    if (y <= upperBottom)
        return upperShown ? 1 : -1;
    if (y <= lowerBottom)
        return layer > userLayers::gpio && lowerShown ? 2 : -1;
    return -1;
}

const char* displayLabel(const ncl::Cnode* node)
{
    if (node == nullptr)
        return "";
    const char* label = node->getLabel();
    // An empty label counts as none, so the key is shown. The returned pointer is the node's own
    // text or a literal, and the caller must not free it.
    if (label != nullptr && *label != 0)
        return label;
    const char* key = node->getName();
    return key != nullptr && *key != 0 ? key : "?";
}

int itemListCount(const ncl::Cpar& par)
{
    const int steps = par.getSteps();
    // Only the last item is compared, by its text: nine steps ending in the editor's area count as
    // eight. Without steps there is no last name to ask for, and the count stays 0.
    const char* last = steps > 0 ? par.getLongName(steps - 1) : nullptr;
    return last != nullptr && std::strcmp(last, editorArea) == 0 ? steps - 1 : steps;
}

RowText itemRow(const RowSources& sources, const ItemList& list, int c)
{
    return list.encoder ? encoderRow(sources, list, c) : buttonRow(sources, list, c);
}

RowText fxParameterRow(const CaudioEngine& engine, int unit, bool encoder, int itemCount, int c)
{
    if (engine.fx == nullptr || unit < 0 || unit >= console::fxUnitCount)
        return {{}, greyText};
    auto& fxUnit = engine.fx->unit(unit);
    if (c < console::fxParameterCount)
    {
        const auto* par = fxUnit.param(c);
        const int steps = par != nullptr ? par->getSteps() : 0;
        // A null parameter has 0 steps and so ends here as a blank row, as does one with a single
        // value, which leaves nothing to control.
        if (c >= itemCount || steps < 2)
            return {{}, greyText};
        std::string text = displayLabel(par);
        // On a button, a two-step parameter is marked as a switch; encoder lists leave the mark
        // out.
        if (!encoder && steps == 2)
            text += " (SW)";
        return {text};
    }
    const int mix = fxUnit.mixType();
    // The mix row lies past the parameters and is not checked against itemCount; it appears for
    // mix types 3 and 4 only.
    if (c == fxMixItem && (mix == 3 || mix == 4))
        return {"MIX (DRY/WET)"};
    return {};
}

std::string spillTargetText(const CaudioEngine& engine, int c)
{
    const int n = c + 1;
    // The negative case must go first, because the next range uses c directly as an index into the
    // DCAs.
    if (c < 0)
        return {};
    if (c < dcaTargets)
        return format("DCA %d:  %s", n,
                      ncl::copiedText(engine.dcas[c] != nullptr ? engine.dcas[c]->name : nullptr).c_str());
    // Each range subtracts its own start: c = 16 is unit 0 and reads "FX 1".
    if (c < firstSendTarget)
        return format("FX %d:  %s", c - dcaTargets + 1, fxModelName(engine, c - dcaTargets).c_str());
    if (c < firstSendTarget + console::destinations::count)
    {
        const int d = c - firstSendTarget;
        const char* group = "MATRIX";
        // Matrix is the assumed group; the tests below replace both group and number when d is a
        // bus or a main.
        int number = console::destinations::matrices.offsetOf(d) + 1;
        if (console::destinations::buses.contains(d))
        {
            group = "BUS";
            number = d + 1;
        }
        else if (console::destinations::mains.contains(d))
        {
            group = "MAIN";
            number = console::destinations::mains.offsetOf(d) + 1;
        }
        const auto* strip = engine.strips[console::destinations::toStrip(d)];
        return format("%s %d:  %s", group, number, ncl::copiedText(strip != nullptr ? strip->name : nullptr).c_str());
    }
    if (c < selectedSendsTarget)
    {
        const auto* first = engine.strips[0];
        const auto* mode = first != nullptr && first->postInsert != nullptr ? first->postInsert->mode : nullptr;
        // The automix names are borrowed from the first strip's post-insert mode list. The + 1
        // passes over its item 0, so the two targets show items 1 and 2.
        return itemText(mode, c - firstSendTarget - console::destinations::count + 1);
    }
    if (c == selectedSendsTarget)
        return "SELECTED CH SENDS";
    return {};
}
} // namespace app::assign
