// The pan control: the arc and pointer for pan and width, handles on the circle, drags that write within 90 degrees
// of a handle, the small variants, and listeners that go with it.
#include "gui_modules/Pan.h"

#include "ListenerCount.h"
#include "MouseGestures.h"
#include "WidgetSnapshot.h"
#include "gui_modules/Palette.h"
#include "ncl/Cpar.h"

#include <gtest/gtest.h>

namespace
{
using gui_modules::Pan;

class PanTest : public ::testing::Test
{
protected:
    PanTest()
    {
        gui_modules::setPaletteGamma(1.0f);
        width.defineLin("wid", "WIDTH", 0, -150.0f, 150.0f, 5.0f, "%.0f", 100.0f);
        width.setValue(100.0f);
        pan.defineLin("pan", "PAN", 0, -100.0f, 100.0f, -1.0f, "%+.0f", 0.0f);
        pan.setValue(0.0f);
    }

    /** Drags a handle so that its centre ends at (x, y) of the control. */
    static void dragHandleTo(Pan& control, int index, int x, int y)
    {
        auto& handle = *control.getHandle(index);
        const auto centre = handle.getBounds().getCentre();
        zarn::test::dragBy(handle, x - centre.x, y - centre.y, zarn::test::leftButton(), 3);
    }

    /** Pixels of the painted control close to colour. */
    static int pixelsNear(Pan& control, juce::Colour colour)
    {
        const auto image = zarn::test::snapshot(control);
        int count = 0;
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
            {
                const auto p = image.getPixelAt(x, y);
                if (std::abs(p.getRed() - colour.getRed()) + std::abs(p.getGreen() - colour.getGreen()) +
                        std::abs(p.getBlue() - colour.getBlue()) <
                    12)
                    ++count;
            }
        return count;
    }

    ncl::Cnode strip{nullptr, "ch", nullptr, 0};
    ncl::Cpar width{&strip};
    ncl::Cpar pan{&strip};
};

TEST_F(PanTest, CentredWithFullWidthTheArcRunsFromLeftOverTheTopToRight)
{
    Pan control(520, 428, Pan::mainView, &width, &pan);
    EXPECT_FLOAT_EQ(control.getAngles().start(), 90.0f);
    EXPECT_FLOAT_EQ(control.getAngles().end(), 270.0f);
    EXPECT_FALSE(control.isPanOffCentre());
    // The handles sit 155 pixels out: start on the left, end on the right, pan at the top.
    EXPECT_EQ(control.getHandle(0)->getBounds().getCentre(), juce::Point<int>(260 - 155, 214));
    EXPECT_EQ(control.getHandle(1)->getBounds().getCentre(), juce::Point<int>(260 + 155, 214));
    EXPECT_EQ(control.getHandle(2)->getBounds().getCentre(), juce::Point<int>(260, 214 - 155));
    EXPECT_GT(pixelsNear(control, juce::Colour(Pan::arcColour)), 1000);
    EXPECT_EQ(pixelsNear(control, juce::Colour(Pan::reversedArcColour)), 0);

    width.setValue(-50.0f);
    control.listenCallback(0, &width);
    EXPECT_GT(pixelsNear(control, juce::Colour(Pan::reversedArcColour)), 1000);
    pan.setValue(100.0f);
    control.listenCallback(1, &pan);
    EXPECT_TRUE(control.isPanOffCentre());
    EXPECT_EQ(control.getHandle(2)->getBounds().getCentre(), juce::Point<int>(260 + 155, 214));
}

TEST_F(PanTest, DraggingThePanHandleStraightUpCentresItAndTheFarSideWritesNothing)
{
    pan.setValue(30.0f);
    Pan control(520, 428, Pan::mainView, &width, &pan);
    dragHandleTo(control, 2, 260, 214 - 155);
    EXPECT_FLOAT_EQ(pan.getValue(), 0.0f);

    // From the centre, straight down is 180 degrees away: nothing.
    control.listenCallback(1, &pan);
    dragHandleTo(control, 2, 260, 214 + 155);
    EXPECT_FLOAT_EQ(pan.getValue(), 0.0f);
    // Up and right first, then, with the control showing the new pan, straight right: the right end.
    dragHandleTo(control, 2, 260 + 110, 214 - 110);
    EXPECT_NEAR(pan.getPosition(), 0.75f, 1e-4f);
    control.listenCallback(1, &pan);
    dragHandleTo(control, 2, 260 + 155, 214);
    EXPECT_FLOAT_EQ(pan.getValue(), 100.0f);
}

TEST_F(PanTest, TheArcEndsSetTheWidth)
{
    Pan control(520, 428, Pan::mainView, &width, &pan);
    // The end handle moved from 270 to 225 degrees (up and right): width 45 / 0.9 = 50.
    dragHandleTo(control, 1, 260 + 110, 214 - 110);
    EXPECT_FLOAT_EQ(width.getValue(), 50.0f);
    // A handle the user holds is not put back while its own value changes; the others are.
    auto& end = *control.getHandle(1);
    const auto centre = end.getScreenBounds().getCentre();
    end.mouseDown(zarn::test::mouseAtScreen(end, centre, centre));
    const auto held = end.getPosition();
    control.listenCallback(0, &width);
    EXPECT_EQ(end.getPosition(), held);
    pan.setValue(20.0f);
    control.listenCallback(1, &pan);
    EXPECT_NE(end.getPosition(), held);
    end.mouseUp(zarn::test::mouseAtScreen(end, centre, centre, juce::ModifierKeys()));
}

TEST_F(PanTest, TheSmallVariantsDrawWithoutHandlesAndOtherModesDrawNothing)
{
    Pan small(72, 72, Pan::thickRing, &width, &pan);
    EXPECT_EQ(small.getHandle(0), nullptr);
    EXPECT_EQ(small.getNumChildComponents(), 0);
    EXPECT_GT(pixelsNear(small, juce::Colour(Pan::arcColour)), 50);

    Pan strip26(26, 26, Pan::thinRing, &width, &pan);
    EXPECT_TRUE(zarn::test::drawsIn(zarn::test::snapshot(strip26), strip26.getLocalBounds()));

    Pan none(72, 72, 3, &width, &pan);
    EXPECT_FALSE(zarn::test::drawsIn(zarn::test::snapshot(none), none.getLocalBounds()));
}

TEST_F(PanTest, NoListenerIsLeftBehind)
{
    ncl::Cpar otherWidth{&strip};
    otherWidth.defineLin("wid", "WIDTH", 0, -150.0f, 150.0f, 5.0f, "%.0f", 100.0f);
    {
        Pan control(520, 428, Pan::mainView, &width, &pan);
        EXPECT_EQ(zarn::test::countListeners(width), 1);
        control.setParameters(&otherWidth, &pan);
        EXPECT_EQ(zarn::test::countListeners(width), 0);
        EXPECT_EQ(zarn::test::countListeners(otherWidth), 1);
    }
    EXPECT_EQ(zarn::test::countListeners(otherWidth), 0);
    EXPECT_EQ(zarn::test::countListeners(pan), 0);
}
} // namespace
