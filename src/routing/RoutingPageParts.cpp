// The parts both routing pages share.
#include "routing/RoutingPageParts.h"

#include "ae/CaudioEngine.h"
#include "ce/CcontrolEngine.h"
#include "ce/Clocalprefs.h"
#include "console/ConsoleLayout.h"
#include "gui_modules/Palette.h"
#include "popups/SourceSelector.h"
#include "resources/ImageCatalogue.h"
#include "strips/StripNodes.h"

using gui_modules::paletteColour;

namespace
{
constexpr juce::uint32 autoIncrementOn = 0xffe7d600;
constexpr juce::uint32 autoIncrementCreated = 0xffcbcbcb;
constexpr juce::uint32 autoIncrementCreatedOff = 0xff8e8e8e;
constexpr juce::uint32 lockedFill = 0xffe02040;
constexpr juce::uint32 unlockedFill = 0xff01b23e;
} // namespace

// Takes a snapshot of pointers. Without an engine the strip table stays null, and without an
// editor-local engine the lock, selection and console model stay null, so users of the result must
// test what they need.
RoutingPageNodes RoutingPageNodes::ofProgram()
{
    RoutingPageNodes nodes;
    nodes.tiles = RoutingTileNodes::ofProgram();
    if (auto* engine = strips::engine())
        nodes.strips = engine->strips;
    if (auto* local = strips::localEngine())
    {
        nodes.routingUnlock = local->viewFlag;
        nodes.editorSelection = local->selectedStrip;
        nodes.consoleModel = local->localPrefs != nullptr ? local->localPrefs->consoleModel : nullptr;
    }
    return nodes;
}

// The table is tested before it is indexed, and the range test keeps a non-input index from
// reaching it. A null result can therefore mean no engine, an index outside the inputs or an empty
// table entry.
ae::Cchannel* RoutingPageNodes::inputStrip(int index) const
{
    return strips != nullptr && console::strips::inputs.contains(index) ? strips[index] : nullptr;
}

namespace routing
{
gui_modules::IconButton makeAutoIncrementKey()
{
    return {40,
            40,
            resources::getImage("autoIncX24Y24_png"),
            nullptr,
            gui_modules::IconButton::plainCaptionBelow,
            juce::Colour(autoIncrementCreated),
            juce::Colour(gui_modules::IconButton::noBackground),
            juce::Colour(autoIncrementCreatedOff)};
}

// The colours given at construction are replaced before the parameter is attached. The key is
// given the parameter's address, so the parameter has to outlive the key.
void bindAutoIncrementKey(gui_modules::IconButton& key, ncl::Cpar& autoIncrement)
{
    key.onColour = juce::Colour(autoIncrementOn);
    key.offColour = paletteColour(gui_modules::grey5);
    key.setParameter(&autoIncrement);
}

gui_modules::IconSwitch makeLockSwitch()
{
    return {80, 40, resources::getImage("lockX24Y24_png"), resources::getImage("unlockX24Y24_png"),
            gui_modules::IconSwitch::plainMode};
}

void bindLockSwitch(gui_modules::IconSwitch& lock, ncl::Cpar* routingUnlock)
{
    lock.onColour = juce::Colour(lockedFill);
    lock.offColour = paletteColour(gui_modules::grey8);
    lock.setOnColour(juce::Colour(unlockedFill));
    lock.setParameter(routingUnlock);
}

// The targets are written in both lock states; only the turn to the source's group depends on the
// lock.
void resyncPicker(SourceSelector& picker, const ae::Csource* source, patch::PickerTargets targets, bool locked)
{
    patch::showSource(source, targets);
    if (!locked)
        return;
    // The jump is requested first, so it is already pending when the picker is given its targets
    // again.
    picker.requestGroupJump();
    picker.setTarget(&targets.group, &targets.input);
}

// Works in one direction only: turning auto-increment off leaves the lock as it stands, and a
// missing lock node is skipped.
void unlockOnAutoIncrement(const ncl::Cpar& autoIncrement, ncl::Cpar* routingUnlock)
{
    if (autoIncrement.isOn() && routingUnlock != nullptr)
        routingUnlock->setIndex(1, ncl::noForce, ncl::editorSource);
}
} // namespace routing
