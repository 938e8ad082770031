// Where the channel section gets its page views and the FX slot chooser: the one place that names their classes.
#include "app/PageViews.h"

#include "ae/CaudioEngine.h"
#include "app/FloatingWindowSlots.h"
#include "app/FxModelPages.h"
#include "app/PageParameters.h"
#include "app/PlaceholderPanel.h"
#include "app/PopupLaunchers.h"
#include "ce/CcontrolEngine.h"
#include "ce/Clocalprefs.h"
#include "library/pages/FaderLayerDocumentDialogs.h"
#include "library/pages/Library.h"
#include "popups/SourceTagBox.h"
#include "routing/InputEdit.h"
#include "routing/MeterView.h"
#include "routing/Monitor.h"
#include "routing/MuteGroupsView.h"
#include "routing/OutputEdit.h"
#include "routing/SourceEdit.h"
#include "setup/Setup.h"
#include "strips/ChannelStrip.h"
#include "strips/StripNodes.h"
#include "surface/pages/AssignEdit.h"
#include "surface/pages/FaderAssign.h"
#include "views/EffectView.h"
#include "views/FxSlotSelect.h"
#include "views/HomeView.h"
#include "views/InsertView.h"
#include "views/MonEqView.h"

juce::Component* fxSlotChooser = nullptr;

namespace
{
const char* titleOf(app::PageView view)
{
    switch (view)
    {
        case app::PageView::home:
            return "HOME";
        case app::PageView::effects:
            return "EFFECTS";
        case app::PageView::meters:
            return "METERS";
        case app::PageView::inputEdit:
            return "CHANNEL INPUT";
        case app::PageView::sourceEdit:
            return "SOURCES";
        case app::PageView::outputEdit:
            return "OUTPUTS";
        case app::PageView::setup:
            return "SETUP";
        case app::PageView::library:
            return "LIBRARY";
        case app::PageView::assignEdit:
            return "CUSTOM CONTROLS";
        case app::PageView::monitor:
            return "MONITOR";
        case app::PageView::monitorEq:
            return "MONITOR EQ";
        case app::PageView::muteGroups:
            return "MUTE GROUPS";
        case app::PageView::faderAssign:
            return "FADER LAYERS";
        case app::PageView::none:
            break;
    }
    return "";
}

/** The channel views with what the main window offers the insert views: the slot chooser, its effects windows and
    the model pages' container. */
HomeView::ViewFactory channelViewsOf(juce::Component& owner)
{
    InsertViewServices services;
    services.slotChooser = [] { return dynamic_cast<FxSlotSelect*>(fxSlotChooser); };
    services.toggleWindow = [&owner](int unit, bool open) { toggleEffectsWindow(owner, unit, open); };
    services.makePage = [] { return FxModelPages::forInsertView(); };
    return [services](int page, juce::Component& mainComponent)
    { return makeChannelViewWith(page, mainComponent, services); };
}
} // namespace

std::unique_ptr<juce::Component> makePageView(app::PageView view, juce::Component& owner,
                                              juce::ApplicationCommandManager& commands)
{
    if (view == app::PageView::setup)
        return std::make_unique<Setup>(&owner, commands);
    if (view == app::PageView::home)
        return std::make_unique<HomeView>(owner, channelViewsOf(owner));
    if (view == app::PageView::library)
    {
        auto library = std::make_unique<Library>();
        library->setSlotChooser([] { return dynamic_cast<FxSlotSelect*>(fxSlotChooser); });
        return library;
    }
    if (view == app::PageView::effects)
        return std::make_unique<EffectView>([&owner](int unit, bool open) { toggleEffectsWindow(owner, unit, open); });
    if (view == app::PageView::inputEdit)
        return std::make_unique<InputEdit>(pageParameters().inputIndex, pageParameters().copyMode,
                                           RoutingPageNodes::ofProgram());
    if (view == app::PageView::outputEdit)
        return std::make_unique<OutputEdit>(pageParameters().outputIndex, pageParameters().outputGroup,
                                            RoutingPageNodes::ofProgram());
    if (view == app::PageView::monitorEq)
        return std::make_unique<MonEqView>(pageParameters().monitorSelect);
    if (view == app::PageView::sourceEdit)
        return std::make_unique<SourceEdit>(SourceEditNodes::of(
            audioEngine, &pageParameters().sourceGroup, &pageParameters().sourceInput, &pageParameters().outputIndex));
    if (view == app::PageView::monitor)
        return std::make_unique<Monitor>(pageParameters().monitorSelect,
                                         Monitor::Handed{&showDirectInputSelect, &tagColour});
    if (view == app::PageView::muteGroups)
        return std::make_unique<MuteGroupsView>(
            strips::localTick(),
            MuteGroupPopups{&showMuteGroupNameIconColour, &showGroupChannelSelect, &showMuteGroupSourceSelect});
    if (view == app::PageView::assignEdit)
        if (auto* local = CcontrolEngine::getLocal();
            local != nullptr && audioEngine != nullptr && audioEngine->controlEngine != nullptr)
        {
            auto& pages = pageParameters();
            return std::make_unique<AssignEdit>(AssignEdit::Sources{
                *audioEngine, *audioEngine->controlEngine, *local,
                AssignSelection{*local->viewValueA, pages.blockSelect, pages.elementSelect,
                                local->localPrefs != nullptr ? local->localPrefs->consoleModel : nullptr}});
        }
    if (view == app::PageView::faderAssign)
        if (auto* local = CcontrolEngine::getLocal();
            local != nullptr && audioEngine != nullptr && audioEngine->controlEngine != nullptr)
        {
            auto& pages = pageParameters();
            return std::make_unique<FaderAssign>(FaderAssign::Sources{
                *audioEngine->controlEngine, *local,
                FaderAssign::Selectors{pages.faderSourcePage, pages.faderSendDest, pages.faderFxUnit},
                FaderLayerFiles{&loadFaderLayer, &saveFaderLayer}});
        }
    if (view == app::PageView::meters)
        if (auto* local = CcontrolEngine::getLocal())
            return std::make_unique<MeterView>(local->toolValue, local->popupIndex,
                                               ae::MeterReadings(strips::engine()));
    return std::make_unique<PlaceholderPanel>(titleOf(view));
}

std::unique_ptr<juce::Component> makeFxSlotChooser()
{
    return std::make_unique<FxSlotSelect>();
}

std::array<int, app::lastChannelView + 1> channelViewPositions(juce::Component& homeView)
{
    std::array<int, app::lastChannelView + 1> positions{};
    const auto* home = dynamic_cast<HomeView*>(&homeView);
    for (int v = 0; v <= app::lastChannelView; ++v)
        positions[(size_t) v] = home != nullptr ? home->getEditorStrip().getSlotOfView(v) : v;
    return positions;
}

void refreshFaderAssignSlots(juce::Component& faderAssignView)
{
    if (auto* page = dynamic_cast<FaderAssign*>(&faderAssignView))
        page->updateSlots(false);
}
