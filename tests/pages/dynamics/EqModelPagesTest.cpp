// The seven equaliser pages and their container: every widget on the entry its row names on each kind of strip,
// the images the catalogue knows, the page of the selected strip's model shown alone, framed and rebound, each
// page's switches, lamps, knobs and faders, and a null on or mix.
#include "../../gui_modules/MouseGestures.h"
#include "EqPageRig.h"
#include "gui_modules/FxButton.h"
#include "gui_modules/FxFader.h"
#include "gui_modules/FxRotary.h"
#include "pages/dynamics/Eq4vanta.h"
#include "pages/dynamics/EqBrisaAn.h"
#include "pages/dynamics/EqGravo110.h"
#include "pages/dynamics/EqNorvo.h"
#include "pages/dynamics/EqOveta84.h"
#include "pages/dynamics/EqOveta88.h"
#include "pages/dynamics/EqTavi560.h"
#include "resources/ImageManifest.h"

#include <string>
#include <vector>

namespace
{
using zarn::test::EqPageTest;

// One equaliser page as expected: the model that selects it and the names its widget rows are
// bound to, in row order.
struct PageCase
{
    // Here the case holds the model id itself, which both show() and the container's pageOf()
    // take, without a table row in between.
    int modelId;
    std::vector<std::string> keys;
};

// Model 0 has no case because it has no page. Models 5 and 6 list no "mix", and model 5 no "on"
// either; the last test of the file relies on that when it binds them with null.
const std::vector<PageCase>& pageCases()
{
    static const std::vector<PageCase> cases = {
        {1,
         {"lmf3", "lmf3", "hmf3", "hmf3", "on", "on", "mix", "lg", "lf", "lmg", "lmq", "lmf", "hmg", "hmq", "hmf", "hg",
          "hf"}},
        {2, {"on", "lt", "lq", "ht", "hq", "lf", "lg", "lmg", "hmg", "hg", "hf", "lmq", "lmf", "hmf", "hmq", "mix"}},
        {3, {"on", "mq", "g", "lf", "lg", "mf", "mg", "hf", "hg", "mix"}},
        {4,
         {"on", "peq", "lmf3", "hmf3", "shv", "lmg", "lmf", "lmq", "hmg", "hmf", "hmq", "lf", "lg", "hf", "hg", "mix",
          "g"}},
        {5,
         {"eq5", "eq5", "eq1", "eq1", "5lf", "5mf", "5hf", "1latt", "1lf", "1hw", "1hf", "1hatt", "5lb", "5md", "5hb",
          "1lb", "1hb", "1hattf"}},
        {6, {"on", "on", "again", "again", "sub", "40", "160", "650", "2k5", "air", "airm"}},
        {7, {"on", "on", "31", "63", "125", "250", "500", "1k", "2k", "4k", "8k", "16k", "g", "mix"}},
    };
    return cases;
}

/** Which strips offer a model: ids 0 to 5 everywhere, 6 on channels, 7 on buses. */
bool offers(int strip, int modelId)
{
    if (modelId == 6)
        return strip < 40;
    // The limits leave strips 40 to 47 with neither model 6 nor model 7.
    if (modelId == 7)
        return strip >= 48;
    return true;
}

// The row has to be one of a rotary, because the pointer is dereferenced directly.
gui_modules::FxRotary& rotary(const EqTablePage& page, int row)
{
    return *page.getWidgets().rotaryAt(row);
}

// Casts to FxButton since the tests read shownFrame(). As with rotary(), the row must fit the kind
// of widget.
gui_modules::FxButton& button(const EqTablePage& page, int row)
{
    return *dynamic_cast<gui_modules::FxButton*>(page.getWidgets().buttonAt(row));
}

// Finds an entry by name in the equaliser the strip has at that moment. The key must belong to the
// model in use, so the tests show the page first and look up its bands afterwards.
ncl::Cpar& band(ae::Cequalizer& eq, const char* key)
{
    return *eq.findChild(key)->asPar();
}

using EqModelPagesTest = EqPageTest;

// Goes through three kinds of strip because the models on offer differ between them, and a page
// must bind to the entries of the strip it is shown for.
TEST_F(EqModelPagesTest, EveryWidgetIsBoundToTheEntryItsRowNamesOnEveryKindOfStrip)
{
    for (int strip : {channel1, aux1, bus1})
        for (const auto& c : pageCases())
        {
            if (!offers(strip, c.modelId))
                continue;
            // Adds strip and model to the failures reported inside this pass, as the messages
            // below give just the row.
            SCOPED_TRACE(testing::Message() << "strip " << strip << " model " << c.modelId);
            auto* page = show(strip, c.modelId);
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(visiblePages(), std::vector<int>{c.modelId});
            const auto& widgets = page->getWidgets();
            ASSERT_EQ(widgets.size(), (int) c.keys.size());
            for (int i = 0; i < widgets.size(); ++i)
            {
                const auto& row = widgets.rowAt(i);
                // Entries from getBandCount() upwards are placeholders, so a widget row that
                // points there would control nothing of the model.
                EXPECT_LT(row.par, page->getBandCount()) << "row " << i << " reaches a placeholder";
                auto* par = widgets.parameterOf(i);
                ASSERT_NE(par, nullptr) << "row " << i;
                EXPECT_EQ(std::string(par->getName()), c.keys[(size_t) i]) << "row " << i;
                // The name alone is not enough, since the same model carries the same names on
                // another strip. The parent proves that the entry belongs to this one.
                EXPECT_EQ(par->getParent(), &eqOf(strip)) << "row " << i;
                EXPECT_EQ(widgets.widgetAt(i)->getBounds(), juce::Rectangle<int>(row.x, row.y, row.w, row.h));
            }
        }
}

// The pages are taken from the container without showing a strip, as their rows and backgrounds
// can be read before a page is selected.
TEST_F(EqModelPagesTest, TheCatalogueKnowsEveryImageWithTheFramesTheRowsUse)
{
    for (const auto& c : pageCases())
    {
        auto* page = dynamic_cast<EqTablePage*>(container->pageOf(c.modelId));
        ASSERT_NE(page, nullptr);
        const auto* background = resources::findImageManifestEntry(page->getBackground());
        ASSERT_NE(background, nullptr) << page->getBackground();
        EXPECT_EQ(background->width, EqModelBase::pageWidth);
        for (int i = 0; i < page->getWidgets().size(); ++i)
        {
            const auto& row = page->getWidgets().rowAt(i);
            const auto* entry = resources::findImageManifestEntry(row.image);
            // Unlike on the compressor pages, a widget row without an image is not passed over:
            // each row here needs one, and a missing entry ends the test before its frames are
            // read.
            ASSERT_NE(entry, nullptr) << row.image;
            EXPECT_EQ(entry->frames, row.frames) << row.image;
        }
    }
    // Its lit frame is the second one, unlike the other lamps'.
    EXPECT_EQ(resources::findImageManifestEntry("NorvoLED1_2X40Y40H80_png")->kind, resources::ImageKind::lampLitLast);
}

// Follows one container through models with and without a page, checking which page is visible,
// where it sits and whether the frame is painted.
TEST_F(EqModelPagesTest, TheSelectedStripsModelShowsItsPageAloneFramedAndBoundToThatStrip)
{
    // Calls the layout directly, so the page's position checked below does not wait for a change
    // of size.
    container->resized();
    auto& oveta = page<EqOveta84>(channel1, 3);
    EXPECT_EQ(visiblePages(), std::vector<int>{3});
    EXPECT_EQ(oveta.getPosition(), juce::Point<int>(24, 44));
    EXPECT_EQ(rotary(oveta, EqOveta84::inputGainKnob).getParameter(), eqOf(channel1).band(0));
    const auto framed = zarn::test::snapshot(*container);
    // The page starts at y = 44, so a point at y = 20 lies above it and can be opaque only through
    // the frame. The same point has to be fully transparent for the standard model at the end.
    EXPECT_EQ(framed.getPixelAt(500, 20).getAlpha(), 255) << "the top of the frame";

    EXPECT_NE(dynamic_cast<Eq4vanta*>(show(channel1, 6)), nullptr);
    EXPECT_EQ(visiblePages(), std::vector<int>{6});
    // Id 7 is row 6 of the bus list.
    EXPECT_NE(dynamic_cast<EqTavi560*>(show(bus1, 7)), nullptr);
    EXPECT_EQ(eqOf(bus1).modelId(), 7);
    EXPECT_EQ(visiblePages(), std::vector<int>{7});

    // The standard model: no page and no frame.
    show(channel1, 0);
    EXPECT_TRUE(visiblePages().empty());
    EXPECT_EQ(zarn::test::snapshot(*container).getPixelAt(500, 20).getAlpha(), 0);
    // Covers an id below the range, the standard model, the first id after the last page and one
    // far outside; each must give null.
    for (int id : {-1, 0, 8, 100})
        EXPECT_EQ(container->pageOf(id), nullptr) << id;
}

// The container keeps its pages: the reference to the first one stays usable after the change and
// shows that page hidden. The second half moves the same model to another strip.
TEST_F(EqModelPagesTest, AModelChangeShowsTheNewPageWithTheNewValuesAndAnotherStripRebindsIt)
{
    auto& brisa = page<EqBrisaAn>(channel1, 1);
    auto& oveta = page<EqOveta88>(channel1, 2);
    EXPECT_FALSE(brisa.isVisible());
    EXPECT_EQ(visiblePages(), std::vector<int>{2});
    auto& lfGain = rotary(oveta, EqOveta88::lfGainKnob);
    EXPECT_EQ(lfGain.getParameter(), &band(eqOf(channel1), "lg"));
    write(band(eqOf(channel1), "lg"), 100);
    // Index 100 puts the knob on frame 64, the last of the 65 the strip holds. The frame can be
    // read straight after write(), whereas the tests call deliver() after a click or setValue()
    // before they look at a widget.
    EXPECT_EQ(lfGain.frame, 64);

    // Shown with the new model's values at once, before any notice is delivered.
    for (int row : {EqOveta88::lfFreqKnob, EqOveta88::hmQKnob, EqOveta88::mixKnob})
        EXPECT_EQ(rotary(oveta, row).frame, rotary(oveta, row).getParameter()->getIndexScaled(65)) << row;

    // Channel 2 on the same model: the visible page follows it, and a turn reaches channel 2 only.
    constexpr int channel2 = 1;
    // Channel 1 gets the same model first, so that the move to channel 2 keeps the model and
    // changes the strip alone.
    show(channel1, 3);
    auto& again = page<EqOveta84>(channel2, 3);
    auto& gainKnob = rotary(again, EqOveta84::inputGainKnob);
    EXPECT_EQ(gainKnob.getParameter(), eqOf(channel2).band(0));
    // Both values are noted before the drag, because a knob still tied to channel 1 would change
    // the wrong one. The test asks for a change on channel 2, not for a particular amount.
    const int first = eqOf(channel1).band(0)->getIndex();
    const int second = eqOf(channel2).band(0)->getIndex();
    zarn::test::dragBy(gainKnob, 0, -40, zarn::test::leftButton());
    EXPECT_NE(eqOf(channel2).band(0)->getIndex(), second);
    EXPECT_EQ(eqOf(channel1).band(0)->getIndex(), first);
}

// The switch and its lamp are two widgets on one band with opposite frames: at index 1 the switch
// shows frame 1 and the lamp frame 0, its lit picture.
TEST_F(EqModelPagesTest, BrisaRangeSwitchAndLampFollowTheirBandAndTheGainKnobSpansItsStrip)
{
    auto& brisa = page<EqBrisaAn>(channel1, 1);
    auto& divide = band(eqOf(channel1), "lmf3");
    write(divide, 1);
    EXPECT_EQ(button(brisa, EqBrisaAn::lmDivideSwitch).shownFrame(), 1);
    EXPECT_EQ(button(brisa, EqBrisaAn::lmDivideLamp).shownFrame(), 0) << "lit";
    auto& sw = button(brisa, EqBrisaAn::lmDivideSwitch);
    zarn::test::click(sw, zarn::test::localCentre(sw));
    // The click changes the band; deliver() then passes the change on to the switch and the lamp,
    // whose frames are read next.
    deliver();
    EXPECT_EQ(divide.getIndex(), 0);
    EXPECT_EQ(sw.shownFrame(), 0);
    EXPECT_EQ(button(brisa, EqBrisaAn::lmDivideLamp).shownFrame(), 1);
    // The lamp covers the switch's lower edge and lets presses there through to it.
    EXPECT_EQ(brisa.getComponentAt(504, 136), &sw);

    auto& gain = band(eqOf(channel1), "lg");
    // The gain runs from -5 to 5 over frames 0 to 64, so 0.0 lies in the middle: (0 + 5) / 10 * 64
    // = 32.
    for (auto [value, frame] : {std::pair{-5.0f, 0}, {0.0f, 32}, {5.0f, 64}})
    {
        // Sets the gain in its own unit, while write() takes an index. That is why the change has
        // to be delivered by hand here.
        gain.setValue(value, ncl::noForce, ncl::editorSource);
        deliver();
        EXPECT_EQ(rotary(brisa, EqBrisaAn::loGainKnob).frame, frame) << value;
    }
}

// The frames run against the index: type 0, "BELL", shows frame 1, and "SHELV" shows frame 0.
TEST_F(EqModelPagesTest, Oveta88TypeSwitchTogglesBellAndShelf)
{
    auto& oveta = page<EqOveta88>(channel1, 2);
    auto& type = band(eqOf(channel1), "lt");
    write(type, 0);
    auto& sw = button(oveta, EqOveta88::lfTypeSwitch);
    EXPECT_EQ(sw.shownFrame(), 1) << "BELL";
    zarn::test::click(sw, zarn::test::localCentre(sw));
    deliver();
    EXPECT_EQ(std::string(ncl::textOf(&type)), "SHELV");
    EXPECT_EQ(sw.shownFrame(), 0);
    zarn::test::click(sw, zarn::test::localCentre(sw));
    // The second press is checked on the parameter alone, which holds its new text without a
    // deliver().
    EXPECT_EQ(std::string(ncl::textOf(&type)), "BELL");
}

TEST_F(EqModelPagesTest, Oveta84GainFramesSelectorLabelAndTheGainKnobInsideItsSelector)
{
    auto& oveta = page<EqOveta84>(channel1, 3);
    auto& gain = band(eqOf(channel1), "g");
    write(gain, 40);
    // The input gain's frame is three quarters of its index: 40 gives 30 and 80 gives 60.
    EXPECT_EQ(rotary(oveta, EqOveta84::inputGainKnob).frame, 30);
    write(gain, 80);
    EXPECT_EQ(rotary(oveta, EqOveta84::inputGainKnob).frame, 60);

    auto& mid = rotary(oveta, EqOveta84::midFreqSelector);
    write(band(eqOf(channel1), "mf"), 6);
    EXPECT_EQ(mid.frame, 6);
    // Hovering brings up the value label, which has to stand 18 pixels above y = 160 and show the
    // text of the selected step. The exit afterwards ends the hover before the next part begins.
    mid.mouseEnter(zarn::test::hoverEvent(mid));
    EXPECT_TRUE(mid.valueLabel.isVisible());
    EXPECT_EQ(mid.valueLabel.getText(), "7k2 Hz");
    EXPECT_EQ(mid.valueLabel.getY(), 160 - 18);
    mid.mouseExit(zarn::test::hoverEvent(mid));

    auto& lf = band(eqOf(channel1), "lf");
    auto& lg = band(eqOf(channel1), "lg");
    write(lf, 2);
    write(lg, 50);
    auto& lfGain = rotary(oveta, EqOveta84::lfGainKnob);
    // The gain knob lies inside the ring of its frequency selector. The middle must go to the knob
    // and a point 68 pixels further left and up to the selector, or one of them could not be
    // reached.
    EXPECT_EQ(oveta.getComponentAt(304, 168), &lfGain) << "the centre of the LF band";
    EXPECT_EQ(oveta.getComponentAt(236, 100), &rotary(oveta, EqOveta84::lfFreqSelector));
    zarn::test::dragBy(lfGain, 0, -30, zarn::test::leftButton());
    EXPECT_GT(lg.getIndex(), 50);
    // The gain started at 50 to leave room for the upward drag. The frequency must still be at the
    // 2 written above, so the selector around the knob took no part in the gesture.
    EXPECT_EQ(lf.getIndex(), 2);
}

// A selector shows the frame with the number of its index, here 5, while the gain knob is scaled:
// index 36 gives frame 32.
TEST_F(EqModelPagesTest, Gravo110SelectorAndGainFrames)
{
    auto& gravo = page<EqGravo110>(channel1, 4);
    write(band(eqOf(channel1), "hf"), 5);
    EXPECT_EQ(rotary(gravo, EqGravo110::hfFreqSelector).frame, 5);
    write(band(eqOf(channel1), "g"), 36);
    EXPECT_EQ(rotary(gravo, EqGravo110::gainKnob).frame, 32);
}

// This lamp is lit at frame 1 and its switch shows frame 0 at the same index, the reverse of the
// Brisa pair. The page has no widget for the equaliser's on switch, so its picture must not depend
// on it.
TEST_F(EqModelPagesTest, NorvoSectionSwitchesLampsSelectorsAndNoEqSwitch)
{
    auto& norvo = page<EqNorvo>(channel1, 5);
    auto& eq5 = band(eqOf(channel1), "eq5");
    write(eq5, 1);
    EXPECT_EQ(button(norvo, EqNorvo::eq5Lamp).shownFrame(), 1) << "lit";
    auto& sw = button(norvo, EqNorvo::eq5Switch);
    EXPECT_EQ(sw.shownFrame(), 0);
    zarn::test::click(sw, zarn::test::localCentre(sw));
    EXPECT_EQ(eq5.getIndex(), 0);

    write(band(eqOf(channel1), "5mf"), 10);
    EXPECT_EQ(rotary(norvo, EqNorvo::midFreqSelector).frame, 10);
    write(band(eqOf(channel1), "1latt"), 50);
    EXPECT_EQ(rotary(norvo, EqNorvo::lfAttKnob).frame, 26);

    const auto before = zarn::test::snapshot(norvo);
    // Writes the opposite of the current state, so the switch really changes whatever it was
    // before.
    write(eqOf(channel1).onSwitch(), eqOf(channel1).onSwitch().isOn() ? 0 : 1);
    const auto after = zarn::test::snapshot(norvo);
    for (int y = 0; y < before.getHeight(); y += 2)
        for (int x = 0; x < before.getWidth(); x += 2)
            ASSERT_EQ(before.getPixelAt(x, y), after.getPixelAt(x, y)) << x << ", " << y;
}

// The selector's frame equals its index, and the knob reaches frame 32 at index 100. The automatic
// switch is then pressed twice, and its lamp has to go to frame 0, lit, and back to 1.
TEST_F(EqModelPagesTest, VantaSelectorKnobAndAutoSwitchWithItsLamp)
{
    auto& vanta = page<Eq4vanta>(channel1, 6);
    write(band(eqOf(channel1), "airm"), 5);
    EXPECT_EQ(rotary(vanta, Eq4vanta::airModeSelector).frame, 5);
    write(band(eqOf(channel1), "sub"), 100);
    EXPECT_EQ(rotary(vanta, Eq4vanta::subKnob).frame, 32);

    auto& autoGain = band(eqOf(channel1), "again");
    write(autoGain, 0);
    auto& sw = button(vanta, Eq4vanta::autoSwitch);
    zarn::test::click(sw, zarn::test::localCentre(sw));
    deliver();
    EXPECT_EQ(autoGain.getIndex(), 1);
    EXPECT_EQ(button(vanta, Eq4vanta::autoLamp).shownFrame(), 0) << "the green lamp lit";
    zarn::test::click(sw, zarn::test::localCentre(sw));
    deliver();
    EXPECT_EQ(autoGain.getIndex(), 0);
    EXPECT_EQ(button(vanta, Eq4vanta::autoLamp).shownFrame(), 1);
}

// Tests the 1k fader for cap travel and mouse shortcuts, then the place of the last fader and the
// two knobs beside them.
TEST_F(EqModelPagesTest, TaviFadersCapsDoubleClickCtrlClickAndTheKnobColumn)
{
    auto& tavi = page<EqTavi560>(bus1, 7);
    auto& widgets = tavi.getWidgets();
    // The faders follow the bands from 31 upwards, so five after the first is 1k. The assertion on
    // the next lines makes sure of it before anything is written.
    auto& oneK = *widgets.faderAt(EqTavi560::firstFader + 5);
    auto& oneKBand = band(eqOf(bus1), "1k");
    ASSERT_EQ(oneK.getParameter(), &oneKBand);
    for (auto [index, top] : {std::pair{0, 176}, {120, 95}, {240, 15}})
    {
        write(oneKBand, index);
        // The cap position counts upwards from the lowest point, so subtracting it from 176 gives
        // the cap's top on the way down the screen: positions 0, 81 and 161 give 176, 95 and 15.
        EXPECT_EQ(176 - oneK.getCapPosition(), top) << index;
    }

    // The double-click must lead to the middle, index 120, from either end and from an odd value
    // in between. The event is built by hand with a click count of 2.
    for (int from : {0, 57, 240})
    {
        write(oneKBand, from);
        const auto at = zarn::test::localCentre(oneK);
        const auto now = juce::Time::getCurrentTime();
        oneK.mouseDoubleClick(zarn::test::mouseEvent(oneK, at, zarn::test::leftButton(), at, now, now, 2));
        deliver();
        EXPECT_EQ(oneKBand.getIndex(), 120) << "from " << from;
    }
    // Ctrl-click goes to index 0 and Alt-click to 120. Doing them in this order makes both
    // visible, as the fader stands at 120 before the first and at 0 before the second.
    zarn::test::click(oneK, zarn::test::localCentre(oneK), zarn::test::mods::ctrl);
    deliver();
    EXPECT_EQ(oneKBand.getIndex(), 0);
    zarn::test::click(oneK, zarn::test::localCentre(oneK), zarn::test::mods::alt);
    deliver();
    EXPECT_EQ(oneKBand.getIndex(), 120) << "Alt-click";

    auto& last = *widgets.faderAt(EqTavi560::lastFader);
    EXPECT_EQ(last.getX(), 879);
    // Ten faders run from 31 to 16k, yet the last one sits on band 10: counted from 0, a fader's
    // band index is one higher than its own number.
    EXPECT_EQ(last.getParameter(), eqOf(bus1).band(10));
    EXPECT_EQ(std::string(eqOf(bus1).band(10)->getName()), "16k");

    auto* mix = widgets.rotaryAt(EqTavi560::mixKnob);
    // Three heights in the same column, near the top, middle and bottom of the mix knob, must hit
    // it, while y = 60 belongs to the gain knob above.
    for (int y : {104, 128, 151})
        EXPECT_EQ(tavi.getComponentAt(1016, y), mix) << y;
    EXPECT_EQ(tavi.getComponentAt(1016, 60), widgets.rotaryAt(EqTavi560::gainKnob));
}

// bind() takes the on switch, the mix and the bands, and the first two may be null. A widget whose
// entry is null stays without a parameter, and the rest of the page is bound as usual.
TEST_F(EqModelPagesTest, ANullOnLeavesTheSwitchAndLampDetachedAndANullMixIsIgnoredWhereThereIsNone)
{
    auto& eq = eqOf(channel1);
    show(channel1, 1);
    auto bands = bandsOf(eq);
    auto& brisa = dynamic_cast<EqBrisaAn&>(*container->pageOf(1));
    // Binds the page in the container again without an on switch. Its mix knob must still get the
    // mix passed beside the null.
    brisa.bind(nullptr, eq.mixParam(), bands.data());
    EXPECT_EQ(button(brisa, EqBrisaAn::eqSwitch).getParameter(), nullptr);
    EXPECT_EQ(button(brisa, EqBrisaAn::eqLamp).getParameter(), nullptr);
    EXPECT_EQ(rotary(brisa, EqBrisaAn::mixKnob).getParameter(), eq.mixParam());
    auto& sw = button(brisa, EqBrisaAn::eqSwitch);
    const bool wasOn = eq.onSwitch().isOn();
    zarn::test::click(sw, zarn::test::localCentre(sw));
    EXPECT_EQ(eq.onSwitch().isOn(), wasOn) << "a detached switch writes nothing";

    // The strip changes to model 5 before its bands are collected, so they match the rows of the
    // separate page bound below. The same is done with model 6 further down.
    show(channel1, 5);
    EqNorvo norvo;
    norvo.bind(nullptr, nullptr, bandsOf(eq).data());
    EXPECT_EQ(norvo.getWidgets().parameterOf(EqNorvo::eq1Switch), eq.band(0));
    show(channel1, 6);
    Eq4vanta vanta;
    vanta.bind(nullptr, nullptr, bandsOf(eq).data());
    EXPECT_EQ(vanta.getWidgets().parameterOf(Eq4vanta::subKnob), eq.band(0));
    // This page does have an on switch, so the null leaves that widget empty, whereas the missing
    // mix touches no widget at all.
    EXPECT_EQ(vanta.getWidgets().parameterOf(Eq4vanta::eqSwitch), nullptr);
}
} // namespace
