// The user-control runtime's binding: which layer its sections show as the decision values change, an element that
// resolves again, the one light each element node keeps, and destruction with notices queued.
#include "UserControlRuntimeRig.h"
#include "ae/Ccards.h"
#include "ae/Cchannel.h"
#include "ae/Cinsert.h"
#include "ce/daw/Cdawengine.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "ncl/Json.h"
#include "surface/usercontrol/UserControlLeds.h"

#include <gtest/gtest.h>

namespace
{
using zarn::test::numberedLayer;
constexpr int userLayer = 1;
constexpr int daw2Layer = 3;

class RuntimeBindingTest : public zarn::test::UserControlRuntimeTest
{
protected:
    /** The layer every element of the runtime is bound to, -1 when they disagree or are released. */
    int boundLayer()
    {
        int layer = -2;
        for (int s = 0; s < sfc::UserControlRuntime::sectionCount; ++s)
            for (int e = 0; e < sfc::UserControlRuntime::elementCount; ++e)
            {
                const auto* node = control(s, e).getElementNode();
                const auto* expected =
                    mirror().userControls->getElement(node != nullptr ? node->getLayerNumber() : 0, s, e);
                if (node == nullptr || node != expected || (layer != -2 && node->getLayerNumber() != layer))
                    return -1;
                layer = node->getLayerNumber();
            }
        return layer;
    }

    ncl::Cpar& dawUse() { return *local().userControls->dawUse; }
    ncl::Cpar& buttonPage() { return *local().dawEngine->buttonPage; }
};
} // namespace

TEST_F(RuntimeBindingTest, TheSectionsFollowThePreferenceEntryAndTheDawButtonPage)
{
    // Built with the entry at LAYER 1: element k of section s is element k of block s of that layer.
    EXPECT_EQ(boundLayer(), numberedLayer);
    auto fresh = std::make_unique<sfc::Ckpl_user>(1);
    EXPECT_EQ(fresh->element(2, 2)->getElementNode(), mirror().userControls->getElement(entry(1).getIndex(), 2, 2));
    fresh.reset();

    entry().setIndex(userLayer);
    deliver();
    EXPECT_EQ(boundLayer(), userLayer);

    dawUse().setIndex(1);
    buttonPage().setIndex(2);
    deliver();
    EXPECT_EQ(boundLayer(), daw2Layer);

    // While the DAW page holds the entry changes nothing; its layer comes with the next change once the page ends.
    entry().setIndex(numberedLayer + 4);
    deliver();
    EXPECT_EQ(boundLayer(), daw2Layer);
    buttonPage().setIndex(0);
    deliver();
    EXPECT_EQ(boundLayer(), numberedLayer + 4);

    // BUTTON MODE SHOW releases the sections and binds the entry's layer again in the same callback.
    dawUse().setIndex(0);
    local().userControls->buttonMode->setFromText("SHOW");
    deliver();
    EXPECT_EQ(boundLayer(), numberedLayer + 4);

    // The last layers are reached too: the window shows "DCA 13-16" at position 30.
    entry().setIndex(30);
    deliver();
    EXPECT_EQ(boundLayer(), 30);
}

TEST_F(RuntimeBindingTest, AnElementResolvesAgainWhenItsAssignmentChangesOnTheConsole)
{
    auto& strip = *engine->strips[2];
    assignAndDeliver(button(1), "MUTE", {2});
    auto& upper = control(1, 1);
    EXPECT_EQ(upper.getFunctionType(), ce::buttonMute);
    EXPECT_EQ(upper.getTarget(), strip.effectiveMute);
    EXPECT_EQ(light(1, 1), sfc::ledIdle);

    // As the link writes it: another source than the editor.
    button(1).mode->setFromText("INS1", -1, ncl::noForce, 1);
    deliver();
    EXPECT_EQ(upper.getFunctionType(), ce::buttonInsertPre);
    EXPECT_EQ(upper.getTarget(), strip.preInsert->on);
    strip.preInsert->on->setIndex(1);
    deliver();
    EXPECT_EQ(light(1, 1), sfc::ledActive);

    // A new effects model re-types the effects parameter: its blink interval follows.
    run("/fx.2.mdl=ST-DL");
    assignAndDeliver(button(1), "FXPAR", {1, 0});
    auto& time = *engine->fx->unit(1).param(0);
    time.setValue(300.0f, ncl::force, ncl::editorSource);
    deliver();
    EXPECT_EQ(upper.getFlashPeriod(), 300);
    run("/fx.2.mdl=HALL");
    deliver();
    EXPECT_STRNE(time.getName(), "time");
    EXPECT_EQ(upper.getFlashPeriod(), 0);
}

TEST_F(RuntimeBindingTest, RebindingKeepsOneLightPerElementNodeOutOfEveryExportAndReset)
{
    const auto lightsUnder = [](const ce::CuserControlElement& e)
    {
        int n = 0;
        ncl::forEachChild(e, [&](ncl::Cnode& child)
                          { n += child.getName() != nullptr && std::string(child.getName()) == "~ledstate"; });
        return n;
    };
    assignAndDeliver(button(0), "MUTE", {0});
    for (int k = 0; k < 10000; ++k)
    {
        entry().setIndex(k % 2 == 0 ? numberedLayer + 1 : numberedLayer);
        // As the entry's notice does, without waiting for the message loop each time.
        runtime->listenCallback(sfc::Ckpl_user::preferenceTag, nullptr);
    }
    deliver();
    // A second runtime on the same layer keeps a light of its own beside the first one's.
    sfc::Ckpl_user second(1);
    entry(1).setIndex(numberedLayer);
    deliver();
    mirror().userControls->forEachElement(
        [&](ce::CuserControlElement& e)
        {
            // One light per runtime that ever bound the element.
            EXPECT_LE(lightsUnder(e), 2) << e.getLayerNumber();
        });
    EXPECT_EQ(lightsUnder(button(0)), 2);

    engine->strips[0]->mute->setIndex(1);
    deliver();
    ASSERT_EQ(light(0, 1), sfc::ledMuted);

    // The light is never exported or reset: a fresh tree takes every document back.
    ncl::JsonDocument document(1u << 27);
    ASSERT_TRUE(mirror().exportJson(document.root(), nullptr, false));
    ASSERT_FALSE(document.overflowed());
    const auto text = document.toPrettyText();
    ASSERT_NE(text.find("\"mode\""), std::string::npos);
    EXPECT_EQ(text.find("ledstate"), std::string::npos);
    EXPECT_EQ(text.find("LEDCOLOR"), std::string::npos);
    mirror().userControls->resetToDefaults();
    EXPECT_EQ(runtime->element(0, 1)->getLedState()->getIndex(), sfc::ledMuted);
}

TEST_F(RuntimeBindingTest, ARuntimeGoesWithNoticesQueuedForIt)
{
    assignAndDeliver(button(0), "MUTE", {0});
    engine->strips[0]->mute->setIndex(1);
    entry().setIndex(numberedLayer + 1);
    local().userControls->buttonMode->setFromText("SHOW");
    runtime.reset();
    deliver();
    // The light it left behind stays as it was last set; nothing reached the runtime that went.
    EXPECT_NE(button(0).runtimeLight(0), nullptr);
}
