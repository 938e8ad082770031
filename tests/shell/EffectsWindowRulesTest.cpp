// The effects windows' rules without a display: when a unit's page and model chooser show, the content's height,
// the insert point's label and the window's title.
#include "shell/EffectsWindowRules.h"

#include "../ce/FullTreeTestSupport.h"
#include "ae/Cchannel.h"
#include "ae/Cinsert.h"

#include <gtest/gtest.h>

using namespace app;

TEST(EffectsWindowRules, HeightLabelsAndTitle)
{
    // The second argument matters only when the first is true. The taller content starts just
    // above 340, so 340 and 341 hold the limit from both sides.
    EXPECT_EQ(effectsContentHeight(false, 400), 348);
    EXPECT_EQ(effectsContentHeight(true, 340), 348);
    EXPECT_EQ(effectsContentHeight(true, 341), 392);
    struct Label
    {
        int strip;
        const char* label;
    };
    // Strips count from 0 and labels from 1 within each kind, so strip 63 is bus 63 - 48 + 1 = 16.
    // A strip outside 0 to 75 gets an empty label.
    for (const auto& l : {Label{0, "CH 1"}, Label{39, "CH 40"}, Label{40, "AUX 1"}, Label{63, "BUS 16"},
                          Label{64, "MAIN 1"}, Label{75, "MATRIX 8"}, Label{76, ""}, Label{-1, ""}})
        EXPECT_EQ(insertStripLabel(l.strip), l.label) << l.strip;
    EXPECT_EQ(effectsWindowTitle(2, "HALL REVERB"), "FX3: HALL REVERB");
}

namespace
{
using EffectsInsertTest = zarn::test::FullTreeTest;
}

TEST_F(EffectsInsertTest, ThePageShowsOnlyForAnFxInsertWhoseStateIsOkWithAModel)
{
    auto& insert = *engine->strips[4]->postInsert;
    // The loop below writes through this pointer, so the test must stop here if it is null.
    ASSERT_NE(insert.mode, nullptr);
    struct Case
    {
        int mode, state, model;
        bool page, chooser;
    };
    // The chooser asks only for an effect insert whose state is OK. The page also needs a model
    // other than 0, so the second row shows the chooser alone.
    const Case cases[] = {
        {ae::Cinsert::modeFx, ae::Cinsert::stateOk, 3, true, true},
        {ae::Cinsert::modeFx, ae::Cinsert::stateOk, 0, false, true},
        {ae::Cinsert::modeFx, ae::Cinsert::stateNone, 3, false, false},
        {ae::Cinsert::modeFx, ae::Cinsert::stateUnavailable, 3, false, false},
        {ae::Cinsert::modeAutoX, ae::Cinsert::stateOk, 3, false, false},
    };
    for (const auto& c : cases)
    {
        // The same insert serves all rows, so mode and state are both set anew each time.
        insert.mode->setIndex(c.mode, ncl::force);
        insert.state->setIndex(c.state, ncl::force);
        EXPECT_EQ(showsEffectsPage(insert, c.model), c.page) << c.mode << " " << c.state << " " << c.model;
        EXPECT_EQ(showsModelChooser(insert), c.chooser) << c.mode << " " << c.state;
    }
}
