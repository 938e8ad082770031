// The displays that follow the selected control: the rule lookup by parameter identity, what a display shows of the
// parameter a rule names, and which presses leave the displays alone.
#include "pages/fx/FxSelectionDisplay.h"

#include "../../gui_modules/MouseGestures.h"
#include "gui_modules/Fx13Segment.h"
#include "gui_modules/Fx7Segment.h"
#include "gui_modules/FxRotary.h"
#include "ncl/Cpar.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
using gui_modules::Fx13Segment;
using gui_modules::Fx7Segment;
using zarn::test::click;
using zarn::test::localCentre;

// Each value is an index into par and unitParams as well as the first field of a rule, so the
// order must start at 0 without gaps. A new one also needs an entry in the initialiser of par and
// a definition in the constructor. paramCount itself serves as an index that no rule names.
enum Param
{
    timePar,
    dampingPar,
    decayPar,
    sizePar,
    bareParam,
    paramCount
};
// Positions in the list given to display, and the second field of a rule, which picks the display
// that rule drives.
constexpr int left = 0;
constexpr int right = 1;

// Among the rules that decide, only the one for time leads to the left display, so the left
// display stays put while the tests press the others. Only damping brings its own unit text;
// nullptr leaves the unit to the parameter.
constexpr fxselection::Rule rules[] = {
    {timePar, left, Fx7Segment::integer, nullptr},
    {dampingPar, right, Fx7Segment::kilo, fxselection::kiloUnit},
    {decayPar, right, Fx7Segment::twoDecimals, nullptr},
    {sizePar, right, Fx7Segment::integer, nullptr},
    {bareParam, right, Fx7Segment::integer, nullptr},
    // A later rule for the same parameter never decides.
    {decayPar, left, Fx7Segment::integer, nullptr},
};

std::string text(const Fx13Segment& field)
{
    return field.text.getText();
}

// Members are built in declaration order and destroyed in reverse. The parameters need fx, the
// fields need the images, and display takes pointers to the fields, so display has to stay last.
class FxSelectionDisplayTest : public ::testing::Test
{
protected:
    FxSelectionDisplayTest()
    {
        par[timePar].defineLin("time", "TIME", ncl::unitMs, 1, 3000, 1, "%.0f");
        par[dampingPar].defineLog("damp", "DAMPING", ncl::unitHz, 1000, 20000, 51, "%kf");
        par[decayPar].defineLog("dcy", "DECAY", ncl::unitSecond, 0.1f, 5, 51, "%.2f");
        par[sizePar].defineInt("size", "SIZE", 0, 2, 100);
        par[bareParam].defineInt("bare", nullptr, 0, 0, 10);
        // Sits on the same node as par but is left out of unitParams, so it checks that matching
        // goes by the parameter and not by its node.
        other.defineInt("mix", "MIX", 0, 0, 100);
        for (int i = 0; i < paramCount; ++i)
            unitParams[i] = &par[i];
    }

    // The selection is static and outlives the fixture. This body runs before the members are
    // destroyed, so the knob is deselected while it still exists.
    ~FxSelectionDisplayTest() override { gui_modules::ControlElement::selectElement(nullptr); }

    /** Presses a knob of par, as a control of any page would be pressed, and delivers the selection notice. */
    void press(ncl::Cpar& p)
    {
        knob.setParameter(&p);
        click(knob, localCentre(knob));
        // The notice is a posted message; a check made before this would still see the parameter
        // shown earlier.
        zarn::test::pumpPostedMessages();
    }

    juce::Image digits{juce::Image::ARGB, 12 * 32, 56, true};
    juce::Image chars{juce::Image::ARGB, 42 * 14, 16, true};
    ncl::Cnode fx{nullptr, "fx", nullptr, 0};
    ncl::Cpar par[paramCount]{ncl::Cpar{&fx}, ncl::Cpar{&fx}, ncl::Cpar{&fx}, ncl::Cpar{&fx}, ncl::Cpar{&fx}};
    ncl::Cpar other{&fx};
    ncl::Cpar* unitParams[paramCount] = {};
    Fx7Segment leftValue{160, 72, digits, Fx7Segment::integer, nullptr};
    Fx13Segment leftName{136, 24, chars, Fx13Segment::pageSource, 0};
    Fx13Segment leftUnit{80, 24, chars, Fx13Segment::unitSource, 0};
    Fx7Segment rightValue{160, 72, digits, Fx7Segment::integer, nullptr};
    Fx13Segment rightUnit{80, 24, chars, Fx13Segment::unitSource, 0};
    gui_modules::FxRotary knob{64, 64, juce::Image(juce::Image::ARGB, 40, 40, true), 1, nullptr, 0, 0};
    // The right display has no name field, hence its nullptr. The last value of each entry is the
    // parameter the display returns to on a bind.
    FxSelectionDisplay display{
        {{&leftValue, &leftName, &leftUnit, timePar}, {&rightValue, nullptr, &rightUnit, decayPar}}, rules};
};
} // namespace

TEST_F(FxSelectionDisplayTest, RulesMatchByParameterIdentityFirstRuleFirst)
{
    // Decay stands in rules[2] and again in rules[5], so the result is compared by address to tell
    // which of the two was found.
    EXPECT_EQ(fxselection::ruleFor(rules, std::size(rules), unitParams, &par[decayPar]), &rules[2]);
    EXPECT_EQ(fxselection::ruleFor(rules, std::size(rules), unitParams, &par[timePar]), &rules[0]);
    EXPECT_EQ(fxselection::ruleFor(rules, std::size(rules), unitParams, &other), nullptr);
    EXPECT_EQ(fxselection::ruleFor(rules, std::size(rules), unitParams, nullptr), nullptr);
    // Without a parameter list nothing can be matched, so even a parameter that has a rule gives
    // null.
    EXPECT_EQ(fxselection::ruleFor(rules, std::size(rules), nullptr, &par[timePar]), nullptr);
    EXPECT_EQ(fxselection::ruleOfIndex(rules, std::size(rules), decayPar), &rules[2]);
    EXPECT_EQ(fxselection::ruleOfIndex(rules, std::size(rules), paramCount), nullptr);

    EXPECT_STREQ(fxselection::nameOf(par[decayPar]), "DECAY");
    // With no second name, nameOf falls back to the first one; with neither, as for nameless, it
    // gives the fixed text.
    EXPECT_STREQ(fxselection::nameOf(par[bareParam]), "bare");
    ncl::Cpar nameless{nullptr};
    EXPECT_STREQ(fxselection::nameOf(nameless), fxselection::unnamed);
}

TEST_F(FxSelectionDisplayTest, BindStartsEachDisplayOnItsOwnParameter)
{
    // Before the first bind a press finds no parameters to match.
    press(par[dampingPar]);
    EXPECT_EQ(rightValue.getParameter(), nullptr);

    par[timePar].setValue(250);
    par[decayPar].setValue(1.0f);
    display.bind(unitParams);
    EXPECT_EQ(display.shownParameter(left), &par[timePar]);
    EXPECT_EQ(leftValue.getParameter(), &par[timePar]);
    EXPECT_EQ(leftValue.format, Fx7Segment::integer);
    // No messages are pumped after the bind, so the 250 set before it must already have been read
    // when bind returns.
    EXPECT_EQ(leftValue.number, 250);
    EXPECT_EQ(text(leftName), "TIME");
    EXPECT_EQ(text(leftUnit), "ms");
    EXPECT_EQ(rightValue.getParameter(), &par[decayPar]);
    // The field was built with the integer format; the bind replaced it with the one from
    // rules[2].
    EXPECT_EQ(rightValue.format, Fx7Segment::twoDecimals);
    EXPECT_EQ(display.shownParameter(2), nullptr);
}

TEST_F(FxSelectionDisplayTest, APressShowsTheParameterAsItsRuleSays)
{
    display.bind(unitParams);
    struct Case
    {
        Param param;
        float value;
        int format;
        const char* unit;
    };
    // Damping takes "KHZ" from its rule although the parameter is defined in Hz, decay takes "s"
    // from its own unit, and the last two define no unit, which leaves the field empty.
    for (const auto& c :
         {Case{dampingPar, 1000, Fx7Segment::kilo, "KHZ"}, Case{decayPar, 0.45f, Fx7Segment::twoDecimals, "s"},
          Case{sizePar, 40, Fx7Segment::integer, ""}, Case{bareParam, 3, Fx7Segment::integer, ""}})
    {
        SCOPED_TRACE(c.param);
        par[c.param].setValue(c.value);
        press(par[c.param]);
        EXPECT_EQ(display.shownParameter(right), &par[c.param]);
        EXPECT_EQ(rightValue.getParameter(), &par[c.param]);
        EXPECT_EQ(rightValue.format, c.format);
        EXPECT_EQ(text(rightUnit), c.unit);
        // The unit field follows the parameter only when the rule gives no text of its own.
        EXPECT_EQ(rightUnit.getParameter(), c.format == Fx7Segment::kilo ? nullptr : &par[c.param]);
        EXPECT_EQ(display.shownParameter(left), &par[timePar]);
    }
    EXPECT_EQ(text(leftName), "TIME");
}

TEST_F(FxSelectionDisplayTest, PressesOutsideThePageAndClearedSelectionsChangeNothing)
{
    display.bind(unitParams);
    press(par[dampingPar]);
    press(other);
    gui_modules::ControlElement::selectElement(nullptr);
    zarn::test::pumpPostedMessages();
    EXPECT_EQ(display.shownParameter(right), &par[dampingPar]);
    EXPECT_EQ(text(rightUnit), "KHZ");
    // The unit field no longer follows the parameter shown before: a change there leaves "KHZ".
    par[decayPar].setValue(2.0f);
    zarn::test::pumpPostedMessages();
    EXPECT_EQ(text(rightUnit), "KHZ");

    // Pressing the display's own value field keeps it on the same parameter.
    click(rightValue, localCentre(rightValue));
    // The value field carries damping by now, so its press selects damping again and ends at the
    // same rule.
    zarn::test::pumpPostedMessages();
    EXPECT_EQ(display.shownParameter(right), &par[dampingPar]);

    // A new bind starts over, whatever was selected.
    display.bind(unitParams);
    EXPECT_EQ(display.shownParameter(right), &par[decayPar]);
    EXPECT_EQ(text(rightUnit), "s");
}
