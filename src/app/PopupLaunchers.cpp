// The pop-ups that the top bar, the main component, the sections and the strips open in call-out boxes.
#include "app/PopupLaunchers.h"

#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Cgroup.h"
#include "ae/Cmetercfg.h"
#include "app/GuiScaleSelect.h"
#include "ce/CcontrolEngine.h"
#include "gui_modules/CallOutLauncher.h"
#include "gui_modules/ZarnListBox.h"
#include "library/pages/FaderLayerDocumentDialogs.h"
#include "library/pages/SnapshotScopeEdit.h"
#include "popups/ChannelSelect.h"
#include "popups/IconSelector.h"
#include "popups/SetupIconColName.h"
#include "popups/SourceSelector.h"
#include "popups/TagEditor.h"
#include "popups/UserChannelSelect.h"
#include "setup/ZMadiConfig.h"
#include "shell/ScopeEditRules.h"
#include "strips/StripActions.h"
#include "views/FxSelect.h"

namespace
{
using gui_modules::launchCallOut;
} // namespace

// Opens the pop-ups on request: an opener builds the content, binds it to the strip, group or
// parameter it should edit, and passes ownership to the call-out launcher. Binding comes first,
// because the local pointer is empty after the move. Strips reach some of these openers through
// the table that installStripPopups fills, so it has to run before a strip asks for a pop-up.
// closeAllPopups ends whatever is still open.
void showChannelSelect(juce::Component& target)
{
    launchCallOut(std::make_unique<ChannelSelect>(nullptr, ChannelSelect::selectChannel), target);
}

void showGroupChannelSelect(juce::Component& target, ae::Cgroup& group)
{
    launchCallOut(std::make_unique<ChannelSelect>(&group, ChannelSelect::selectChannel), target);
}

void showMuteGroupSourceSelect(juce::Component& target, ae::Cgroup& group)
{
    launchCallOut(std::make_unique<SourceSelector>(selector::muteGroup, &group), target);
}

void showDirectInputSelect(juce::Component& target, ncl::Cpar& directInput)
{
    auto picker = std::make_unique<ChannelSelect>(nullptr, ChannelSelect::directInput);
    // Picks what the choice is written to. It must precede the launch, which empties the local
    // pointer.
    picker->setTarget(&directInput);
    launchCallOut(std::move(picker), target);
}

void showMainFaderSelect(juce::Component& target)
{
    auto picker = std::make_unique<ChannelSelect>(nullptr, ChannelSelect::mainFader);
    // Without a mirror the picker still opens, but with no target set.
    if (auto* mirror = CcontrolEngine::getMirror())
        picker->setTarget(mirror->config->mainFader);
    launchCallOut(std::move(picker), target);
}

void showGuiScaleSelect(juce::Component& target, juce::Component& owner)
{
    launchCallOut(std::make_unique<GuiScaleSelect>(owner), target);
}

void showMeterSourceList(juce::Component& target)
{
    // The list is bound to a node of the engine's configuration, so without an engine nothing
    // opens.
    if (audioEngine == nullptr)
        return;
    gui_modules::openPickList(target, std::make_unique<gui_modules::ZarnListBox>(196, 40, 0,
                                                                                 audioEngine->config->meter->mainMeter,
                                                                                 0, gui_modules::ZarnListBox::byIndex));
}

void showNameIconColour(juce::Component& target, int strip)
{
    // Strips, DCA groups and mute groups share this pop-up class. The setter called before the
    // launch decides which of them it edits, and the number counts within that kind: 3 is strip
    // index 3 here, but DCA index 3 in the next function.
    auto popup = std::make_unique<SetupIconColName>();
    popup->setChannel(strip);
    launchCallOut(std::move(popup), target);
}

void showDcaNameIconColour(juce::Component& target, int dca)
{
    auto popup = std::make_unique<SetupIconColName>();
    popup->setDca(dca);
    launchCallOut(std::move(popup), target);
}

void showMuteGroupNameIconColour(juce::Component& target, int group)
{
    auto popup = std::make_unique<SetupIconColName>();
    popup->setMuteGroup(group);
    launchCallOut(std::move(popup), target);
}

void showMadiConfig(juce::Rectangle<int> screenArea)
{
    // Uses the launcher's form for a rectangle, so no component has to exist for the box to point
    // at.
    launchCallOut(std::make_unique<ZMadiConfig>(), screenArea);
}

void showConsoleSafes(juce::Component& target)
{
    // Both pointers are tested before the editor is built, since it is given the mirror and its
    // scopes directly.
    auto* mirror = CcontrolEngine::getMirror();
    if (mirror == nullptr || mirror->scopes == nullptr)
        return;
    // The console's safes edit themselves: no action, only CANCEL.
    auto editor = std::make_unique<SnapshotScopeEdit>(nullptr, mirror);
    editor->setActionButton(nullptr, {}, nullptr, 0, 0);
    editor->setCancelButton(nullptr, 0);
    editor->bindScopes(mirror->scopes, scopes::consoleSafes);
    launchCallOut(std::move(editor), target);
}

void showUserChannelSelect(juce::Component& target, juce::Component&, int layer)
{
    // Checked before anything is built: with eleven editor layers, layer 10 opens the picker,
    // while 11 and -1 do nothing.
    if (layer >= 0 && layer < Clocal::editLayers)
        launchCallOut(
            std::make_unique<UserChannelSelect>(&target, layer, FaderLayerFiles{&loadFaderLayer, &saveFaderLayer}),
            target);
}

void showFxModelChooser(juce::Component& target, ncl::Cpar& tab, int unit)
{
    launchCallOut(std::make_unique<FxSelect>(&tab, unit), target);
}

// Builds the shared selector pages first, then fills the table of openers and hands it over in one
// call. A new opener has to be set before that last call.
void installStripPopups()
{
    // The icon selectors' shared page exists before any selector does.
    gui_modules::iconPage();
    // So is the mute-group selectors' page, which each new one opens on.
    muteGroupSelectorPage();
    strips::StripActions actions;
    // None of these functions captures anything; what they need arrives as arguments, so they stay
    // valid after this function has returned.
    actions.openNameIconColour = [](juce::Component& target, int strip) { showNameIconColour(target, strip); };
    actions.openDcaNameIconColour = [](juce::Component& target, int dca) { showDcaNameIconColour(target, dca); };
    actions.openTagEditor = [](juce::Component& target)
    { launchCallOut(std::make_unique<TagEditor>(TagEditor::popUp), target); };
    // Goes through the group launcher, so a DCA opened from a strip gets the same picker as a mute
    // group opened from its page.
    actions.openChannelSelect = [](juce::Component& target, ae::Cgroup& dca) { showGroupChannelSelect(target, dca); };
    strips::setStripActions(actions);
}

// Must run while the windows and trees still exist, because the deleted contents may refer to them
// in their destructors. With no modal manager made yet, it does nothing.
void closeAllPopups()
{
    // The modal manager owns the open boxes and their callbacks; a new one is made when one is next asked for.
    juce::ModalComponentManager::deleteInstance();
}
