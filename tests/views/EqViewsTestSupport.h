// The fixture of the equaliser views' tests: a started engine installed as the program's, the page area's alert,
// the pop-ups and model pages recorded, and presses on a view's band keys that the test holds and releases itself.
#pragma once

#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ce/Cconfig.h"
#include "gui_modules/MouseGestures.h"
#include "models/eq/Cequalizer.h"
#include "models/graphs/GraphAxes.h"
#include "popups/AlertWin.h"
#include "strips/StripTestSupport.h"
#include "support/CallOutRecorder.h"
#include "views/ChannelViews.h"
#include "views/RecordingModelPages.h"

#include <memory>
#include <optional>

namespace zarn::test
{
class EqViewsTest : public StripTest
{
protected:
    void SetUp() override
    {
        StripTest::SetUp();
        modelPages.emplace();
        alert = std::make_unique<AlertWin>(AlertWin::confirm);
        alertWin = alert.get();
        local().toolValue->setIndex(0);
        local().config->rta->eqDisplay->setIndex(0);
        local().eqBand->setIndex(0);
        select(0);
    }

    void TearDown() override
    {
        // Recorded pop-ups stay bound to the tree: they go before it does.
        popups.launches.clear();
        held.reset();
        alertWin = nullptr;
        alert.reset();
        modelPages.reset();
        StripTest::TearDown();
    }

    void select(int strip)
    {
        selection().setIndex(strip, ncl::noForce, ncl::editorSource);
        deliver();
    }

    static void write(ncl::Cpar* par, int index)
    {
        ASSERT_NE(par, nullptr);
        par->setIndex(index, ncl::noForce, ncl::editorSource);
        deliver();
    }

    /** A view as its page shows it: visible, and refreshed by the selection notice the home view sends. */
    template <typename View, typename... Args> std::unique_ptr<View> shown(Args&&... args)
    {
        auto view = std::make_unique<View>(std::forward<Args>(args)...);
        view->setVisible(true);
        selection().notifyChange();
        deliver();
        return view;
    }

    /** Presses the view at the centre of one of its children and keeps the button down. */
    void pressOn(juce::Component& view, juce::Component& child)
    {
        held.emplace(view, view.getLocalPoint(&child, child.getLocalBounds().getCentre()).toFloat());
    }

    void releasePress() { held.reset(); }

    /** The selected strip's main EQ. */
    ae::Cequalizer& eqOf(int strip) { return *stripNode(strip).eq; }

    std::unique_ptr<AlertWin> alert;
    CallOutRecorder popups;

private:
    struct HeldPress
    {
        HeldPress(juce::Component& view, juce::Point<float> at) : gesture(view, at) {}
        ~HeldPress() { gesture.release(); }
        Gesture gesture;
    };
    std::optional<HeldPress> held;
    std::optional<RecordingModelPages> modelPages;
};
} // namespace zarn::test
