// How user controls are lit: every function type of both element kinds resolved and lit on a fresh tree, the lights
// of a target's state, the page lights, the blink interval of a tap-tempo key and the lights without a target.
#include "surface/usercontrol/UserControlLeds.h"

#include "UserControlRuntimeRig.h"
#include "ae/Caeconfig.h"
#include "ae/Caudioplayer.h"
#include "ae/Ccards.h"
#include "ae/Cchannel.h"
#include "ae/Cchsend.h"
#include "ae/Cgroup.h"
#include "ae/Cinsert.h"
#include "ae/Cio.h"
#include "ae/Cmoncfg.h"
#include "ce/CfaderArea.h"
#include "ce/Clibrary.h"
#include "ce/daw/Cdawengine.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace
{
using zarn::test::numberedLayer;
// Stands in a row's light column where the light is left unchecked. The rig's light() uses the
// same -1 as its fallback index.
constexpr int anyLight = -1;

// Adds to the started tree of the rig one shorthand for the two elements these tests assign. The
// runtime, deliver() and the page and selection accessors come from the base.
class UserControlLedsTest : public zarn::test::UserControlRuntimeTest
{
protected:
    // Element 0 is the encoder and element 1 the button, the same indices that control(0, n) and
    // light(0, n) take, so an assignment made here shows up there.
    ce::CuserControlElement& shown(bool encoder) { return element(mirror(), numberedLayer, 0, encoder ? 0 : 1); }
};

/** Counts the notices of one node. */
struct NoticeCounter final : ncl::ClistenCallbackHandler
{
    // Ignores what was sent and by which node, so the count means something only while the handler
    // listens to a single node.
    void listenCallback(int, ncl::Cnode*) override { ++heard; }
    int heard = 0;
};
} // namespace

// Walks one table for buttons and encoders. Each row is assigned, delivered through the runtime,
// then compared by type number, target and light. The position of a row within its kind is its
// expected type number, so a new function type needs its row at exactly that place.
TEST_F(UserControlLedsTest, EveryFunctionTypeResolvesItsTargetAndLight)
{
    // Gives the first FX unit a known model before the FXPAR and FX rows take its parameter 0 as
    // their target.
    run("/fx.1.mdl=ST-DL");
    auto& ae = *engine;
    auto& cards = *ae::Ccards::getInstance();
    // The MIDI rows target a parameter of the element itself: {0, 7} fills the first two, and the
    // third holds the value the light follows.
    const auto third = [this](bool encoder) -> ncl::Cpar* { return shown(encoder).params[2]; };
    struct Row
    {
        bool encoder;
        const char* type;
        // Only refers to an array that lives as long as the rows, because the table is initialized
        // as an aggregate. Giving Row a constructor, or copying a list out of a temporary row,
        // would leave it dangling.
        std::initializer_list<int> params;
        // An empty function skips the comparison with a named target, as for DAWBTN. A lambda
        // returning nullptr is different: it demands that there is no target, as for OFF.
        std::function<ncl::Cpar*()> target;
        int light;
    };
    // Indices count from 0, so MUTE {2} is strips[2]. Some are mapped further: GPIO {9} lands on
    // switches[1], and DAWENC {24} on the ring of DAW strip 0.
    const Row rows[] = {
        {false, "OFF", {}, [] { return nullptr; }, sfc::ledNone},
        {false, "MUTE", {2}, [&] { return ae.strips[2]->effectiveMute; }, sfc::ledIdle},
        {false, "SOLO", {2}, [&] { return ae.strips[2]->soloLed; }, sfc::ledIdle},
        {false, "INS1", {2}, [&] { return ae.strips[2]->preInsert->on; }, sfc::ledIdle},
        {false, "INS2", {2}, [&] { return ae.strips[2]->postInsert->on; }, sfc::ledIdle},
        {false, "MGRP", {1}, [&] { return ae.muteGroups[1]->mute; }, sfc::ledIdle},
        {false, "DCAMUTE", {3}, [&] { return ae.dcas[3]->mute; }, sfc::ledIdle},
        {false, "SOF", {0}, [&] { return local().sendsOnFader; }, sfc::ledStateless},
        {false, "SPILL", {6}, [&] { return local().getArea(6)->spillSelection; }, sfc::ledStateless},
        {false, "FXPAR", {0, 0}, [&] { return ae.fx->unit(0).param(0); }, sfc::ledIdle},
        {false, "DAWBTN", {0}, nullptr, anyLight},
        {false, "DAWENC", {24}, [&] { return local().dawEngine->strips[0]->ringCentre; }, anyLight},
        {false, "CHPAGE", {2, 5}, [&] { return local().pageIndex; }, sfc::ledIdle},
        {false, "PAGE", {0}, [&] { return local().pageIndex; }, sfc::ledIdle},
        {false, "FDRPAGE", {0}, [&] { return local().pageIndex; }, sfc::ledStateless},
        {false, "VIEWPAGE", {0}, [&] { return local().pageIndex; }, sfc::ledStateless},
        {false, "OTHER", {2}, [&] { return ae.io->altSwitch; }, sfc::ledIdle},
        {false, "GPIO", {9}, [&] { return ae.switches[1]; }, sfc::ledIdle},
        {false, "FSTART", {2}, [&] { return ae.strips[2]->effectiveFdr; }, anyLight},
        {false, "SHOWCTL", {0}, [&] { return mirror().library->activeShow; }, sfc::ledNone},
        {false, "SCENES", {4}, [&] { return mirror().library->activeId; }, sfc::ledIdle},
        {false, "MIDICCT", {0, 7}, [&] { return third(false); }, sfc::ledIdle},
        {false, "MIDICCP", {0, 7}, [&] { return third(false); }, sfc::ledIdle},
        {false, "MIDINT", {0, 60}, [&] { return third(false); }, sfc::ledIdle},
        {false, "MIDINP", {0, 60}, [&] { return third(false); }, sfc::ledIdle},
        {false, "MIDIPGM", {0, 5}, [&] { return local().userControls->programChange; }, sfc::ledIdle},
        {false, "USBPR", {1}, [&] { return &ae.player->actstate; }, sfc::ledIdle},
        {false, "SDRECA", {0}, [&] { return &cards.stat(0).state; }, sfc::ledActive},
        {false, "SESSIONA", {0}, [&] { return &cards.stat(0).sessionpos; }, sfc::ledIdle},
        {false, "MARKERA", {0}, [&] { return &cards.stat(0).markerpos; }, sfc::ledIdle},
        {false, "SDRECB", {7}, [&] { return &cards.stat(1).markerpos; }, sfc::ledIdle},
        {false, "SESSIONB", {0}, [&] { return &cards.stat(1).sessionpos; }, sfc::ledIdle},
        {false, "MARKERB", {0}, [&] { return &cards.stat(1).markerpos; }, sfc::ledIdle},
        {true, "OFF", {}, [] { return nullptr; }, sfc::ledNone},
        {true, "FDR", {2}, [&] { return ae.strips[2]->fdr; }, anyLight},
        {true, "PAN", {2}, [&] { return ae.strips[2]->pan; }, anyLight},
        {true, "DCA", {1}, [&] { return ae.dcas[1]->fader; }, anyLight},
        {true, "SSND", {5}, [&] { return ae.strips[0]->send[5]->level; }, anyLight},
        {true, "FSND", {3, 2}, [&] { return ae.strips[3]->send[2]->level; }, anyLight},
        {true, "FX", {0, 0}, [&] { return ae.fx->unit(0).param(0); }, anyLight},
        {true, "DAWMCU", {0}, nullptr, anyLight},
        {true, "MON", {0}, [&] { return ae.config->monitor[0]->level; }, anyLight},
        {true, "OTHER", {0}, [&] { return local().config->lights->lamp; }, anyLight},
        {true, "MIDICC", {0, 7}, [&] { return third(true); }, anyLight},
        {true, "SD A", {0}, [&] { return &cards.stat(0).etime; }, anyLight},
        {true, "SD B", {1}, [&] { return local().userControls->markerPosition[1]; }, anyLight},
    };
    // The next expected type number, at [0] for buttons and at [1] for encoders, indexed by the
    // row's encoder flag.
    int types[2] = {};
    for (const auto& row : rows)
    {
        auto& e = shown(row.encoder);
        assignAndDeliver(e, row.type, row.params);
        auto& c = control(0, row.encoder ? 0 : 1);
        // Compares the runtime's view with the element's, which shows that the delivered
        // assignment reached the control.
        EXPECT_EQ(c.getFunctionType(), e.getType()) << row.type;
        // Counts up as it compares: the button row OFF must be type 0 and MUTE type 1, while the
        // encoder row OFF starts again at 0.
        EXPECT_EQ(c.getFunctionType(), types[row.encoder]++) << row.type;
        if (row.target)
        {
            // Compares addresses, so a different parameter holding the same value fails.
            EXPECT_EQ(c.getTarget(), row.target()) << row.type;
        }
        // The runtime builds no second target table: it shows what the element resolves.
        EXPECT_EQ(c.getTarget(), targetOf(e)) << row.type;
        if (row.light != anyLight)
        {
            EXPECT_EQ(light(0, row.encoder ? 0 : 1), row.light) << row.type;
        }
    }
    // Together with the running numbers this proves the table complete: types 0 to count - 1 each
    // had one row. A type added without a row fails here.
    EXPECT_EQ(types[0], ce::buttonTypeCount);
    EXPECT_EQ(types[1], ce::encoderTypeCount);
}

// Changes the state behind an assigned button and reads the light after each delivery, first for a
// mute, then for pages without a light, then for a channel page.
TEST_F(UserControlLedsTest, LightsFollowTheStateTheyShow)
{
    // A mute button lights whatever set "$mute".
    assignAndDeliver(button(0), "MUTE", {4});
    auto& mute = *engine->strips[4]->effectiveMute;
    // Returns to 0 between the two muted states, so the light for 1 has to be switched on anew and
    // cannot be left over from 2.
    for (const auto& [state, lit] : {std::pair{2, sfc::ledMuted}, std::pair{0, sfc::ledIdle},
                                     std::pair{1, sfc::ledMuted}, std::pair{0, sfc::ledIdle}})
    {
        mute.setIndex(state, ncl::force, ncl::editorSource);
        // The light follows through notices, so reading it before they are delivered could still
        // give the previous state.
        deliver();
        EXPECT_EQ(light(0, 1), lit) << state;
    }

    // The fader view, ZLIVE, 2TRK and the sends view have no light of their own, shown or not.
    for (const auto& [item, shownPage] : {std::pair{12, 25}, std::pair{10, 28}, std::pair{9, 29}, std::pair{13, 30}})
    {
        assignAndDeliver(button(0), "PAGE", {item});
        EXPECT_EQ(light(0, 1), sfc::ledStateless) << item;
        page().setIndex(shownPage);
        deliver();
        EXPECT_EQ(light(0, 1), sfc::ledStateless) << item;
        // Leaves the page again, so that the next item is first checked while its own page is
        // hidden.
        page().setIndex(0);
    }

    // Channel 3's EQ page is lit only while it shows with channel 3 selected.
    assignAndDeliver(button(0), "CHPAGE", {2, 5});
    struct Shown
    {
        // The selected strip counts from 0, like the button's first parameter: 2 is channel 3.
        int page, selected, lit;
    };
    // Only the first case matches both page 4 and strip 2. The second has the right page with
    // another strip, the last two the right strip on another page.
    for (const auto& s :
         {Shown{4, 2, sfc::ledActive}, Shown{4, 3, sfc::ledIdle}, Shown{0, 2, sfc::ledIdle}, Shown{3, 2, sfc::ledIdle}})
    {
        page().setIndex(s.page);
        local().selectedStrip->setIndex(s.selected);
        deliver();
        EXPECT_EQ(light(0, 1), s.lit) << s.page << " " << s.selected;
    }
}

// Follows one key through 250, 400 and 120 ms: a period, a changed period, and a time that gives
// the period 0.
TEST_F(UserControlLedsTest, ATapTempoKeyBlinksAtItsTimeAndAnnouncesANewPeriod)
{
    run("/fx.1.mdl=ST-DL");
    auto& time = *engine->fx->unit(0).param(0);
    ASSERT_STREQ(time.getName(), "time");
    assignAndDeliver(button(0), "FXPAR", {0, 0});
    auto& key = control(0, 1);
    NoticeCounter counter;
    // Declared after the counter and therefore destroyed before it, so the listener does not
    // outlive the handler it points to.
    ncl::Clistener listener(&counter, key.getLedState(), 0);

    time.setValue(250.0f, ncl::force, ncl::editorSource);
    deliver();
    EXPECT_EQ(key.getFlashPeriod(), 250);
    // Taken once the first period has settled, for comparison after the change. The local name
    // hides the fixture's light() from here on.
    const int light = ncl::indexOf(key.getLedState());
    // Drops the notices of the first period, so that what is counted below comes from the change
    // to 400 ms.
    counter.heard = 0;
    time.setValue(400.0f, ncl::force, ncl::editorSource);
    deliver();
    EXPECT_EQ(key.getFlashPeriod(), 400);
    // The light's value stays; its listeners still hear of the new period.
    EXPECT_EQ(ncl::indexOf(key.getLedState()), light);
    // At least one, since the number of notices per change is not part of what is tested.
    EXPECT_GE(counter.heard, 1);
    time.setValue(120.0f, ncl::force, ncl::editorSource);
    deliver();
    EXPECT_EQ(key.getFlashPeriod(), 0);
}

// Needs no started tree: the parameters have no parent and go straight into blinkIntervalOf().
TEST(UserControlLeds, BlinkIntervalsOfTimesAndSpeeds)
{
    ncl::CparLinFloat time{nullptr}, speed{nullptr}, level{nullptr};
    time.defineLin("time", nullptr, ncl::unitMs, 0.0f, 3000.0f, 1.0f, nullptr);
    speed.defineLin("spd", nullptr, ncl::unitHz, 0.0f, 10.0f, 0.05f, nullptr);
    // Carries the name of a tempo time but is measured in decibels, to show that the name alone
    // does not make a key blink.
    level.defineLin("time", nullptr, ncl::unitDb, 0.0f, 3000.0f, 1.0f, nullptr);
    struct Case
    {
        ncl::Cpar* par;
        float value;
        int function;
        int interval;
    };
    // A time is its own interval, while a speed is turned into one: 2 Hz gives 1000 / 2 = 500 ms.
    // The zeros cover a time of 120 ms, a speed of 0, which has no finite interval, the wrong unit
    // and a function other than the FX parameter.
    const Case cases[] = {
        {&time, 250.0f, ce::buttonFxParameter, 250}, {&time, 120.0f, ce::buttonFxParameter, 0},
        {&speed, 2.0f, ce::buttonFxParameter, 500},  {&speed, 0.0f, ce::buttonFxParameter, 0},
        {&level, 250.0f, ce::buttonFxParameter, 0},  {&time, 250.0f, ce::buttonMute, 0},
    };
    for (const auto& c : cases)
    {
        // Cases share their parameters, so each one writes its value before the interval is read.
        c.par->setValue(c.value, ncl::force, ncl::editorSource);
        EXPECT_EQ(sfc::blinkIntervalOf(c.function, c.par), c.interval) << c.par->getName() << " " << c.value;
    }
    EXPECT_EQ(sfc::blinkIntervalOf(ce::buttonFxParameter, nullptr), 0);
}

// Calls ledStateOf() directly with inputs that never get a target, so a function type that reads
// one without checking for null would show up here.
TEST(UserControlLeds, WithoutATargetOnlyTheRowsThatDoNotReadItLight)
{
    // Function type: the light without a target, the first assignment parameter at 0.
    const std::map<int, int> lit = {
        {ce::buttonSendsOnFader, sfc::ledStateless},
        {ce::buttonSpill, sfc::ledStateless},
        {ce::buttonChannelPage, sfc::ledIdle},
        {ce::buttonGlobalPage, sfc::ledIdle},
        {ce::buttonFaderPage, sfc::ledStateless},
        {ce::buttonViewPage, sfc::ledStateless},
        {ce::buttonUsb, sfc::ledActive},
        {ce::buttonSdRecorderA, sfc::ledActive},
        {ce::buttonSessionA, sfc::ledIdle},
        {ce::buttonMarkerA, sfc::ledIdle},
        {ce::buttonSdRecorderB, sfc::ledActive},
        {ce::buttonSessionB, sfc::ledIdle},
        {ce::buttonMarkerB, sfc::ledIdle},
    };
    sfc::LedInputs in;
    // With this page showing, the channel page and global page rows must come out idle, not
    // active.
    in.pageIndex = 7;
    for (int f = 0; f < ce::buttonTypeCount; ++f)
    {
        in.function = f;
        const auto found = lit.find(f);
        // A type missing from the map must stay dark, so a new type that lights without a target
        // needs an entry.
        EXPECT_EQ(sfc::ledStateOf(in), found != lit.end() ? found->second : sfc::ledNone) << f;
    }
    // OTHER reads no target for the fixed faders, the channel steps and CC BANK.
    in.function = ce::buttonOther;
    for (int item = 0; item < ce::buttonOtherCount; ++item)
    {
        in.p1 = item;
        // Items 11 to 13 are stateless, 16, 17 and the CC bank item idle, and the remaining ones
        // dark. Item 2, for example, which is idle in the first test where it has a target, gives
        // no light here.
        const int expected = item >= 11 && item <= 13                                    ? sfc::ledStateless
                             : item == 16 || item == 17 || item == ce::buttonOtherCcBank ? sfc::ledIdle
                                                                                         : sfc::ledNone;
        EXPECT_EQ(sfc::ledStateOf(in), expected) << item;
    }
}
