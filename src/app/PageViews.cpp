// Where the channel section gets its page views and the FX slot chooser: the one place that names their classes.
#include "app/PageViews.h"

#include "ae/CaudioEngine.h"
#include "app/FloatingWindowSlots.h"
#include "app/FxModelPages.h"
#include "app/PageParameters.h"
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

// Builds the view for each page of the channel section and hands it what it works on: the shared
// page parameters, nodes of the engine's trees, and functions that open windows or pop-ups. Pages
// reach the slot chooser through small functions that read this pointer when called, so a page can
// be built while it is still null. The remaining helpers let the section ask the home view and the
// fader assignment page for things without knowing their classes.
juce::Component* fxSlotChooser = nullptr;

namespace
{
/** The channel views with what the main window offers the insert views: the slot chooser, its effects windows and
    the model pages' container. */
HomeView::ViewFactory channelViewsOf(juce::Component& owner)
{
    InsertViewServices services;
    // Reads the global at each call instead of capturing its present value. The cast gives null
    // while no chooser exists, so whoever calls this has to expect null.
    services.slotChooser = [] { return dynamic_cast<FxSlotSelect*>(fxSlotChooser); };
    // Holds the owner by reference, so the main component must outlive the views that can call
    // this.
    services.toggleWindow = [&owner](int unit, bool open) { toggleEffectsWindow(owner, unit, open); };
    services.makePage = [] { return FxModelPages::forInsertView(); };
    // Captures the services by value, because the local struct is gone once this function has
    // returned.
    return [services](int page, juce::Component& mainComponent)
    { return makeChannelViewWith(page, mainComponent, services); };
}
} // namespace

// Each case builds a new view and passes ownership to the caller; nothing is added to the owner or
// given a size here. Calling it twice for one page gives two views that share the same parameters.
std::unique_ptr<juce::Component> makePageView(app::PageView view, juce::Component& owner,
                                              juce::ApplicationCommandManager& commands)
{
    // The section is built only once the engine runs: every page binds to its trees.
    jassert(audioEngine != nullptr && audioEngine->controlEngine != nullptr && CcontrolEngine::getLocal() != nullptr);
    // The assertion above is active in debug builds only, so having a running engine remains the
    // caller's duty: the pointers are dereferenced from here on.
    auto& local = *CcontrolEngine::getLocal();
    auto& pages = pageParameters();
    switch (view)
    {
        case app::PageView::setup:
            return std::make_unique<Setup>(&owner, commands);
        case app::PageView::home:
            return std::make_unique<HomeView>(owner, channelViewsOf(owner));
        case app::PageView::library:
        {
            auto library = std::make_unique<Library>();
            library->setSlotChooser([] { return dynamic_cast<FxSlotSelect*>(fxSlotChooser); });
            return library;
        }
        case app::PageView::effects:
            // The same window toggle as the insert views get, so both routes open and close the
            // effects windows through one function.
            return std::make_unique<EffectView>([&owner](int unit, bool open)
                                                { toggleEffectsWindow(owner, unit, open); });
        case app::PageView::inputEdit:
            return std::make_unique<InputEdit>(pages.inputIndex, pages.copyMode, RoutingPageNodes::ofProgram());
        case app::PageView::outputEdit:
            return std::make_unique<OutputEdit>(pages.outputIndex, pages.outputGroup, RoutingPageNodes::ofProgram());
        case app::PageView::monitorEq:
            // The same selector object goes to the monitor page below, so choosing phones or
            // speakers on one changes the other.
            return std::make_unique<MonEqView>(pages.monitorSelect);
        case app::PageView::sourceEdit:
            // Takes the parameters by address, which works because the shared set outlives the
            // pages. The output index is the one the output editor uses.
            return std::make_unique<SourceEdit>(
                SourceEditNodes::of(audioEngine, &pages.sourceGroup, &pages.sourceInput, &pages.outputIndex));
        case app::PageView::monitor:
            return std::make_unique<Monitor>(pages.monitorSelect, Monitor::Handed{&showDirectInputSelect, &tagColour});
        case app::PageView::muteGroups:
            return std::make_unique<MuteGroupsView>(
                strips::localTick(),
                MuteGroupPopups{&showMuteGroupNameIconColour, &showGroupChannelSelect, &showMuteGroupSourceSelect});
        case app::PageView::assignEdit:
            // The members are filled by position, so their order must match the struct. The
            // console model is passed as null when there are no local preferences.
            return std::make_unique<AssignEdit>(AssignEdit::Sources{
                *audioEngine, *audioEngine->controlEngine, local,
                AssignSelection{*local.viewValueA, pages.blockSelect, pages.elementSelect,
                                local.localPrefs != nullptr ? local.localPrefs->consoleModel : nullptr}});
        case app::PageView::faderAssign:
            return std::make_unique<FaderAssign>(FaderAssign::Sources{
                *audioEngine->controlEngine, local,
                FaderAssign::Selectors{pages.faderSourcePage, pages.faderSendDest, pages.faderFxUnit},
                FaderLayerFiles{&loadFaderLayer, &saveFaderLayer}});
        case app::PageView::meters:
            return std::make_unique<MeterView>(local.toolValue, local.popupIndex, ae::MeterReadings(strips::engine()));
        case app::PageView::none:
            break;
    }
    // MIXVIEW and the pages without a view show none: the section never asks for one.
    jassertfalse;
    // A release build gets here without stopping, and an empty component keeps the promise that
    // the result is never null.
    return std::make_unique<juce::Component>();
}

std::unique_ptr<juce::Component> makeFxSlotChooser()
{
    return std::make_unique<FxSlotSelect>();
}

// Asks the home view's editor strip, for each channel view, where its field stands now and whether
// it is shown. The answer is a snapshot and has to be fetched again after the strip's order
// changes.
app::ChannelViewSlots channelViewSlots(juce::Component& homeView)
{
    app::ChannelViewSlots slots{};
    const auto* home = dynamic_cast<HomeView*>(&homeView);
    for (int v = 0; v <= app::lastChannelView; ++v)
    {
        if (home == nullptr)
        {
            // With any other kind of component, each view keeps its own number as its place and
            // counts as shown: view 4 gives place 4.
            slots[(size_t) v] = {v, true};
            continue;
        }
        const auto& strip = home->getEditorStrip();
        const auto* field = strip.fieldOfView(v);
        // A view without a field has a null pointer here and is reported as not shown; the test
        // must come before the visibility call.
        slots[(size_t) v] = {strip.getSlotOfView(v), field != nullptr && field->isVisible()};
    }
    return slots;
}

void refreshFaderAssignSlots(juce::Component& faderAssignView)
{
    // A component of another class is left alone, since the pointer cast then gives null.
    if (auto* page = dynamic_cast<FaderAssign*>(&faderAssignView))
        page->updateSlots(false);
}
