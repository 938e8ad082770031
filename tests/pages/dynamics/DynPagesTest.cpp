// The seven compressor pages: every widget on the parameter its row names, the images the catalogue knows, the
// click areas, each page's meters as painted, what a tick repaints, and ticks on hidden or unbound pages.
#include "../../gui_modules/MouseGestures.h"
#include "DynPageRig.h"
#include "pages/dynamics/Comp76Varo.h"
#include "pages/dynamics/CompH241.h"
#include "pages/dynamics/CompKelm160.h"
#include "pages/dynamics/CompKelm560.h"
#include "pages/dynamics/CompOveta.h"
#include "pages/dynamics/CompOveta88.h"
#include "pages/dynamics/CompVesper.h"
#include "pages/dynamics/DynModel.h"
#include "pages/dynamics/Oveta88Column.h"
#include "resources/ImageManifest.h"
#include "support/RepaintRecorder.h"

#include <string>
#include <vector>

namespace
{
using zarn::test::DynPageTest;

// One compressor page as the tests expect it. The binding, image and repaint tests loop over the
// same cases, so a page whose widgets or meters move is corrected here once for the three of them.
struct PageCase
{
    // A row of the dynamics table, not a model id: pageOn() goes through dynModelInfo(row).modelId
    // to find the page in the container.
    int row;
    // Parameter names in the order of the page's widget rows, so keys[i] belongs to widget i. A
    // name is repeated where several widgets share a parameter: the limiter amplifier starts with
    // five "ratio" entries, for its ratio keys and its ALL area.
    std::vector<std::string> keys;
    // Areas one tick has to repaint, as x, y, width and height on the page, in the order of the
    // requests, because the vectors are compared element by element. An empty list demands that
    // the tick repaints nothing. The rectangles stand here unclipped: the first one of the Kelm
    // 560 runs from x = 356 to 356 + 956 = 1312.
    std::vector<juce::Rectangle<int>> tickRepaints;
};

const std::vector<PageCase>& pageCases()
{
    // Built at the first call and then shared. A widget inserted in the middle of a page shifts
    // the rows after it, so its key must go in at the same place; a forgotten key shows up first
    // as a size mismatch.
    static const std::vector<PageCase> cases = {
        {ae::dynRowLimiterAmp,
         {"ratio", "ratio", "ratio", "ratio", "ratio", "in", "out", "att", "rel"},
         {{778, 72, 220, 107}}},
        {ae::dynRowK160, {"on", "thr", "comp", "gain"}, {{742, 77, 221, 133}, {112, 72, 128, 48}}},
        {ae::dynRowK560, {"easy", "easy", "on", "on", "thr", "ratio", "gain"}, {{356, 20, 956, 88}, {90, 172, 88, 24}}},
        {ae::dynRowVesper,
         {"glon", "on", "afast", "alog", "att", "rel", "ratio", "thr", "gain", "glim"},
         {{0, 0, 118, 308}}},
        {ae::dynRowH241Comp,
         {"on", "on", "auto", "auto", "thr", "ratio", "att", "rel", "gain", "lim", "lrel"},
         {{32, 68, 280, 24}, {800, 68, 280, 24}}},
        {ae::dynRowOcl33,
         {"on", "con", "lon", "cfast", "lfast", "crec", "cthr", "cgain", "ratio", "lrec", "lthr"},
         {{786, 36, 222, 102}}},
        {ae::dynRowO88Comp,
         {"on", "on", "thrpull", "thrpull", "knee", "knee", "att", "att", "thr", "ratio", "rel"},
         {{102, 121, 48, 160}}},
        {ae::dynRowO88Gate,
         {"on", "on", "fast", "m40", "m40", "fast", "hyst", "thr", "range", "rel"},
         {{102, 121, 48, 160}}},
        {ae::dynRowBrisa9000Gate,
         {"on", "mode", "fast", "on", "mode", "fast", "rel", "thr", "range", "hld"},
         {{140, 120, 48, 180}}},
        {ae::dynRowH241Gate, {"on", "slow", "on", "slow", "thr"}, {{396, 100, 24, 24}}},
        {ae::dynRowDynamicEq,
         {"thr", "ratio", "att", "rel", "g", "f", "q", "mode", "filt", "filt", "filt", "filt", "filt", "filt"},
         {{644, 58, 408, 220}}},
        {ae::dynRowDualDynamicEq,
         {"$page", "$page", "1-thr", "1-ratio", "1-att", "1-rel", "1-g", "1-f", "1-q", "1-mode", "1-filt", "1-filt",
          "1-filt", "1-filt", "1-filt", "1-filt"},
         {{644, 58, 408, 220}}},
        {ae::dynRowCombo,
         {"fast", "peak", "thr", "depth", "cmode", "ingain", "cpeak"},
         {{417, 24, 223, 136}, {290, 28, 36, 32}}},
        {ae::dynRowDs902, {"on", "$solo", "mode", "on", "$solo", "mode", "f", "range"}, {{324, 84, 316, 24}}},
        {ae::dynRowOrdo, {"ton", "ton", "con", "con", "tspd", "trans", "tgain", "comp", "cgain"}, {}},
        {ae::dynRowOneKnob, {"dag", "dag", "gr"}, {}},
        {ae::dynRowLusk, {"on", "on", "gain", "in", "thr", "time", "bias"}, {{139, 60, 222, 121}}},
        {ae::dynRowVaro, {"on", "mode", "ingain", "peak"}, {{442, 87, 223, 136}}},
        {ae::dynRowCalmo,
         {"on", "on", "ratio", "ratio", "ratio", "ratio", "ratio", "ratio", "ratio", "ratio", "ratio", "in", "att",
          "rel", "out"},
         {{44, 44, 504, 24}}},
        {ae::dynRowTavi2250,
         {"thr", "ratio", "att", "rel", "knee", "type", "on"},
         {{320, 35, 40, 40}, {489, 35, 116, 40}}},
        {ae::dynRowMosk3, {"on", "auto", "att", "rel", "ratio", "thr", "gain"}, {{713, 36, 238, 164}}},
        {ae::dynRowBrisa9000,
         {"on", "fast", "peak", "on", "fast", "peak", "thr", "rel", "ratio"},
         {{168, 120, 48, 180}}},
        {ae::dynRowBusComp, {"on", "att", "rel", "ratio", "thr", "gain"}, {{144, 52, 220, 132}}},
        {ae::dynRowQuin100, {"att", "rel", "ingain", "gr", "mix", "on"}, {{436, 62, 283, 118}}},
        {ae::dynRowTesk, {"on", "fast", "peak", "thr", "depth"}, {{141, 64, 24, 24}}},
        {ae::dynRowRider, {"on", "thr", "ratio", "tgt", "hld", "spd", "range", "thr", "tgt"}, {{624, 12, 400, 360}}},
        {ae::dynRowWarmth, {"on", "on", "hrm", "drv", "trim", "col", "wmix"}, {}},
        {ae::dynRowWave, {"on", "att", "sust", "g"}, {{120, 200, 48, 48}}},
    };
    return cases;
}

// GoogleTest builds a new fixture for each test, so the container and its pages start without the
// bindings and meter readings of an earlier test. The tests that expect needles at 0 and dark
// ladders before a tick depend on this.
class DynPagesTest : public DynPageTest
{
protected:
    /** The container's page for a row, bound to the slot on that row and laid out. */
    DynTablePage& pageOn(int row)
    {
        // The slot moves to the row first and the container is given it afterwards, so the page
        // fetched next is the one bound to the row's model.
        container.setModel(&onRow(row));
        auto* page = dynamic_cast<DynTablePage*>(container.pageOf(ae::dynModelInfo(row).modelId));
        EXPECT_NE(page, nullptr) << row;
        return *page;
    }

    // For tests that need a page's own accessors. The cast is to a reference, so a page of another
    // class throws std::bad_cast instead of handing back something unusable.
    template <typename Page> Page& page(int row) { return dynamic_cast<Page&>(pageOn(row)); }

    // The row is a widget row of the page, such as Comp76Varo::allArea, not a row of the dynamics
    // table as in pageOn(). It has to be a button's row, since the pointer is dereferenced
    // directly.
    static gui_modules::ZarnButton& button(DynTablePage& page, int row) { return *page.getWidgets().buttonAt(row); }

    DynModel container{1206, 380, &tick};
};

// Moves the one slot through the rows and, on each page, compares the names of the bound
// parameters with the case table and the widgets' bounds with the page's own row table.
TEST_F(DynPagesTest, EveryWidgetIsBoundToTheParameterItsRowNames)
{
    for (const auto& c : pageCases())
    {
        auto& page = pageOn(c.row);
        const auto& widgets = page.getWidgets();
        // Fatal on purpose: the loop below indexes keys with the widget number, which is valid
        // only when both counts agree.
        ASSERT_EQ(widgets.size(), (int) c.keys.size()) << c.row;
        for (int i = 0; i < widgets.size(); ++i)
        {
            // The null check is fatal as well, because the next line reads the parameter's name.
            auto* par = widgets.parameterOf(i);
            ASSERT_NE(par, nullptr) << c.row << " row " << i;
            EXPECT_EQ(std::string(par->getName()), c.keys[(size_t) i]) << c.row << " row " << i;
            // The position is compared with the row itself, so a widget must sit exactly on its
            // table rectangle, with no scaling or offset.
            EXPECT_EQ(widgets.widgetAt(i)->getBounds(), juce::Rectangle<int>(widgets.rowAt(i).x, widgets.rowAt(i).y,
                                                                             widgets.rowAt(i).w, widgets.rowAt(i).h));
        }
    }
}

TEST_F(DynPagesTest, TheCatalogueKnowsEveryImageWithTheFramesTheRowsUse)
{
    // Looks an image up by name and compares its frame count. A count of zero or less limits the
    // check to the image being in the catalogue. The expectations are not fatal, so one run lists
    // the missing images together, and the entry is read only when it was found.
    auto known = [](const char* name, int frames)
    {
        const auto* entry = resources::findImageManifestEntry(name);
        EXPECT_NE(entry, nullptr) << name;
        if (entry != nullptr && frames > 0)
        {
            EXPECT_EQ(entry->frames, frames) << name;
        }
    };
    for (const auto& c : pageCases())
    {
        auto& page = pageOn(c.row);
        known(page.getBackground(), 1);
        // A widget row may have no image of its own; its null name has to be kept away from the
        // lookup.
        for (int i = 0; i < page.getWidgets().size(); ++i)
            if (const auto& row = page.getWidgets().rowAt(i); row.image != nullptr)
                known(row.image, row.frames);
    }
    // These strips are named in no widget row the loop above could rely on, so they are listed by
    // hand. The tests below look for several of them in snapshots with lampShowsLit().
    for (const char* lamp : {"KelmLED1_2X12Y12H24_png", "BrisaLED1_2X12Y12H24_png", "HollinLED1_2X12Y12H24_png",
                             "VesperLED1_2X12Y12H24_png", "VesperLED2_2X12Y12H24_png", "OvetaLED1_2X24Y16H48_png",
                             "CalmoLED2_2X12Y12H24_png"})
    {
        // The frame count is checked first, so a missing strip is reported by name before its kind
        // is read.
        known(lamp, 2);
        // The pages draw these lamps lit from their first frame.
        EXPECT_EQ(resources::findImageManifestEntry(lamp)->kind, resources::ImageKind::lamp) << lamp;
    }
    known("Oveta_Compressor_PowerRGB_png", 1);
    // The one-knob page's auto-gain lamp and the dual EQ's band keys hold two frames side by side.
    EXPECT_EQ(resources::findImageManifestEntry("ONCbuttonledX7Y7H14_png")->kind, resources::ImageKind::lampLitLast);
    for (const char* name : {"ONCbuttonledX7Y7H14_png", "DEQ2_Band_1X39Y19H88_png"})
        known(name, 2);
    // The catalogue's width is that of the whole strip and not of one frame: two band keys of 88
    // pixels make 176, and the two lamp frames of 14 pixels below make 28.
    EXPECT_EQ(resources::findImageManifestEntry("DEQ2_Band_1X39Y19H88_png")->width, 2 * 88);
    EXPECT_EQ(resources::findImageManifestEntry("DEQ2_Band_1X39Y19H88_png")->height, 40);
    EXPECT_EQ(resources::findImageManifestEntry("ONCbuttonledX7Y7H14_png")->width, 2 * 14);
    for (const char* frame : {"fxBackgroundTRGBKEEP_png", "fxBackgroundLRGBKEEP_png", "fxBackgroundRRGBKEEP_png"})
        known(frame, 1);
    // The opposite kind to the lamps above: their lit picture is the last frame. Mixing the two
    // kinds up would show a lamp lit when it should be dark.
    for (const char* name :
         {"TAVILEDredX12Y9H25_png", "TAVILEDgreenX12Y9H25_png", "LuskLED1_2X20Y20H40_png", "HollinLED2_2X12Y12H24_png"})
        EXPECT_EQ(resources::findImageManifestEntry(name)->kind, resources::ImageKind::lampLitLast) << name;
    // Expected size of a complete strip, in pixels, together with its number of frames.
    struct Size
    {
        const char* name;
        int frames, width, height;
    };
    // The widths are written as frames times frame width, so 31 frames of 40 pixels give 1240. The
    // frame width can't be taken from the image's name: the white knob is named like the black
    // one, yet its strip is 3 * 90 = 270 wide, while the black one has 61 * 91 = 5551.
    for (const auto& s :
         {Size{"TAVI_knob_white_3X45Y50H91_png", 3, 3 * 90, 101},
          Size{"TAVI_knob_black_61X45Y50H91_png", 61, 61 * 91, 101},
          Size{"RiderLED1_31X20Y104H40_png", 31, 31 * 40, 208}, Size{"Mosk_Compressor_off_png", 1, 238, 132},
          Size{"QUIN100_offRGB_png", 1, 282, 118}, Size{"RiderKnob1_1X32Y40H64_png", 1, 64, 80}})
    {
        known(s.name, s.frames);
        EXPECT_EQ(resources::findImageManifestEntry(s.name)->width, s.width) << s.name;
        EXPECT_EQ(resources::findImageManifestEntry(s.name)->height, s.height) << s.name;
    }
}

// Walks the container's model ids instead of the case table, so a page that has no case above is
// covered too.
TEST_F(DynPagesTest, EveryPageOfTheContainerIsBuiltFromItsTable)
{
    // No stand-in is left: each page in the table binds the widgets of its rows.
    for (int id = 0; id < DynModel::tableSize; ++id)
    {
        auto* page = container.pageOf(id);
        // Ids without a page are allowed and passed over.
        if (page == nullptr)
            continue;
        auto* table = dynamic_cast<DynTablePage*>(page);
        ASSERT_NE(table, nullptr) << id;
        EXPECT_GT(table->getWidgets().size(), 0) << id;
    }
}

// Puts a recorder in place of the component's cached image, sends one meter reading and compares
// the requested areas with the case. A repaint too many fails just like a missing one.
TEST_F(DynPagesTest, ATickRepaintsOnlyThePagesMeterRectangles)
{
    for (const auto& c : pageCases())
    {
        auto& page = pageOn(c.row);
        auto* recorder = new zarn::test::RepaintRecorder(page);
        // JUCE takes ownership of the recorder here and asks for a full repaint when the cached
        // image changes. The list is therefore cleared on the next line, so that it holds nothing
        // but what the tick requests.
        page.setCachedComponentImage(recorder);
        recorder->areas.clear();
        meter(page, 0.5f, 1, -2560);
        // The toolkit clips each request to the page (the Kelm 560's ladder area reaches past its right edge).
        std::vector<juce::Rectangle<int>> clipped;
        for (const auto& area : c.tickRepaints)
            clipped.push_back(area.getIntersection(page.getLocalBounds()));
        // Order and number of the areas count. The Kelm 160, for example, has to ask for its
        // needle window at x = 742 before its threshold lamps at x = 112.
        EXPECT_EQ(recorder->areas, clipped) << c.row;
        // Passing null deletes the recorder, so the pointer must not be used after this line.
        page.setCachedComponentImage(nullptr);
    }
}

// Checks the needle's scale at four readings, then the ratio keys, where the ALL position and a
// second press on the lit key have rules of their own.
TEST_F(DynPagesTest, LimiterAmplifierNeedleAndRatioKeys)
{
    auto& amp = page<Comp76Varo>(ae::dynRowLimiterAmp);
    EXPECT_EQ(amp.getNeedlePosition(), 0);
    struct Case
    {
        float gainReduction;
        int position;
    };
    // The order matters: the first case moves the needle to 1002, so the 0 expected at -1.0 cannot
    // pass on the needle's starting value. The last two cases lie just outside the span from -1.0
    // to 0.0 and show that the needle travels past both marks, to -147 and 1100.
    for (const auto& c : {Case{0.0f, 1002}, Case{-1.0f, 0}, Case{-1.25f, -147}, Case{0.03125f, 1100}})
    {
        meter(amp, c.gainReduction);
        EXPECT_EQ(amp.getNeedlePosition(), c.position) << c.gainReduction;
    }

    // Parameter 4 is the ratio for this model; the number means something else on another one,
    // such as the attack on the Oveta 88. Index 4 is the ALL position, in which the keys from
    // ratio4 to ratio20 are down together.
    auto& ratio = slot.dyn.getParam(4);
    ratio.setIndex(4);
    // The keys hear of a new index through the message queue, so the loop runs for 20 ms before
    // their state is read.
    juce::MessageManager::getInstance()->runDispatchLoopUntil(20);
    for (int key = Comp76Varo::ratio4; key <= Comp76Varo::ratio20; ++key)
        EXPECT_TRUE(button(amp, key).getToggleState()) << key;

    // The ALL area lies over the caption and takes its clicks; pressing it at "ALL" goes back to "4".
    auto& all = button(amp, Comp76Varo::allArea);
    // The hit test proves that a press on the caption reaches the ALL area and no other component.
    // The click that follows is sent straight to the button and would not show this.
    EXPECT_EQ(amp.getComponentAt(721, 304), &all);
    zarn::test::click(all, zarn::test::localCentre(all));
    EXPECT_EQ(ratio.getIndex(), 0);

    // Index 1 is the 8 key's own ratio. Pressing the key that is already down does not leave
    // things as they are but returns to index 0, the ratio 4.
    ratio.setIndex(1);
    juce::MessageManager::getInstance()->runDispatchLoopUntil(20);
    auto& eight = button(amp, Comp76Varo::ratio8);
    zarn::test::click(eight, zarn::test::localCentre(eight));
    EXPECT_EQ(ratio.getIndex(), 0);
}

// The second meter argument picks the lamp: 0 lights the left one, 2 the right one and 1 neither.
// The gain reduction stays at 0.0, so the state alone makes the difference.
TEST_F(DynPagesTest, Kelm160ThresholdLampsFollowTheMeterState)
{
    auto& kelm = page<CompKelm160>(ae::dynRowK160);
    // Takes a new snapshot at each call, so the result shows the page as painted after the latest
    // meter() call, with the left lamp first in the pair.
    auto lamps = [&]
    {
        const auto shot = zarn::test::snapshot(kelm);
        return std::make_pair(lampShowsLit(shot, "KelmLED1_2X12Y12H24_png", 124, 84),
                              lampShowsLit(shot, "KelmLED1_2X12Y12H24_png", 188, 84));
    };
    // Before the first reading both lamps are dark, although state 0 would light the left one: a
    // page without a tick must not look like one in state 0.
    EXPECT_EQ(lamps(), std::make_pair(false, false));
    meter(kelm, 0.0f, 0);
    EXPECT_EQ(lamps(), std::make_pair(true, false));
    EXPECT_EQ(kelm.getNeedlePosition(), 670);
    meter(kelm, 0.0f, 2);
    EXPECT_EQ(lamps(), std::make_pair(false, true));
    meter(kelm, 0.0f, 1);
    EXPECT_EQ(lamps(), std::make_pair(false, false));
}

// Reads both ladders and the three threshold lamps. The meter state is 1 in both halves; easy
// decides which lamp stands for it, the middle one at index 1 and the last one at index 0.
TEST_F(DynPagesTest, Kelm560LaddersAndTheThresholdLampThatEasyChooses)
{
    auto& kelm = page<CompKelm560>(ae::dynRowK560);
    auto& easy = slot.dyn.getParam(2);
    easy.setIndex(1);
    meter(kelm, 0.5f, 1, -15360);
    // Lamps are numbered from 0, so a count of 10 lights lamps 0 to 9. The checks below therefore
    // look at lamp 9 as lit and lamp 10 as dark, and at level lamps 0 and 1 for a count of 1.
    EXPECT_EQ(kelm.getGainCount(), 10);
    EXPECT_EQ(kelm.getLevelCount(), 1);
    auto shot = zarn::test::snapshot(kelm);
    // Holds shot by reference, so after the reassignment further down the same lambda examines the
    // new picture.
    const auto lit = [&](const char* strip, juce::Point<int> at) { return lampShowsLit(shot, strip, at.x, at.y); };
    EXPECT_TRUE(lit("BrisaLED1_2X12Y12H24_png", CompKelm560::levelLamp(0)));
    EXPECT_FALSE(lit("BrisaLED1_2X12Y12H24_png", CompKelm560::levelLamp(1)));
    EXPECT_TRUE(lit("KelmLED1_2X12Y12H24_png", CompKelm560::gainLamp(9)));
    EXPECT_FALSE(lit("KelmLED1_2X12Y12H24_png", CompKelm560::gainLamp(10)));
    EXPECT_FALSE(lit("HollinLED1_2X12Y12H24_png", CompKelm560::thresholdLamp(0)));
    EXPECT_TRUE(lit("BrisaLED1_2X12Y12H24_png", CompKelm560::thresholdLamp(1)));
    EXPECT_FALSE(lit("KelmLED1_2X12Y12H24_png", CompKelm560::thresholdLamp(2)));

    easy.setIndex(0);
    meter(kelm, 0.5f, 1, 0);
    EXPECT_EQ(kelm.getLevelCount(), 19);
    shot = zarn::test::snapshot(kelm);
    // The level ladder changes its strip on the way up: lamp 0 was looked for with the Brisa
    // strip, lamp 18, the last of the 19 lit, with the Kelm one.
    EXPECT_TRUE(lit("KelmLED1_2X12Y12H24_png", CompKelm560::levelLamp(18)));
    EXPECT_FALSE(lit("BrisaLED1_2X12Y12H24_png", CompKelm560::thresholdLamp(1)));
    EXPECT_TRUE(lit("KelmLED1_2X12Y12H24_png", CompKelm560::thresholdLamp(2)));
}

// A reading of 0.0625 is too small to light the first gain lamp, while 1.0 lights 13, so lamp 12
// is the last one lit. The limit lamp is dark at state 0 and lit at state 1.
TEST_F(DynPagesTest, VesperColumnAndLimitLamp)
{
    auto& vesper = page<CompVesper>(ae::dynRowVesper);
    constexpr const char* red = "VesperLED2_2X12Y12H24_png";
    constexpr const char* amber = "VesperLED1_2X12Y12H24_png";
    meter(vesper, 0.0625f, 0);
    auto shot = zarn::test::snapshot(vesper);
    EXPECT_FALSE(lampShowsLit(shot, red, CompVesper::gainLamp(0).x, CompVesper::gainLamp(0).y));
    EXPECT_FALSE(lampShowsLit(shot, amber, CompVesper::limitLamp.x, CompVesper::limitLamp.y));

    meter(vesper, 1.0f, 1);
    EXPECT_EQ(vesper.getGainCount(), 13);
    shot = zarn::test::snapshot(vesper);
    EXPECT_TRUE(lampShowsLit(shot, red, CompVesper::gainLamp(12).x, CompVesper::gainLamp(12).y));
    EXPECT_TRUE(lampShowsLit(shot, amber, CompVesper::limitLamp.x, CompVesper::limitLamp.y));
}

// The ladders fill towards smaller x in steps of 32 pixels. With a compressor count of 5, the lamp
// at 268 - 32 * 4 = 140 is the last lit and the one at 108 is dark; with a peak count of 6 the
// edge lies between 876 and 844.
TEST_F(DynPagesTest, HollinLaddersGrowFromTheRight)
{
    auto& hollin = page<CompH241>(ae::dynRowH241Comp);
    meter(hollin, 0.5f, 199);
    EXPECT_EQ(hollin.getCompressorCount(), 5);
    EXPECT_EQ(hollin.getPeakCount(), 6);
    const auto shot = zarn::test::snapshot(hollin);
    constexpr const char* red = "KelmLED1_2X12Y12H24_png";
    EXPECT_TRUE(lampShowsLit(shot, red, 268 - 32 * 4, 68));
    EXPECT_FALSE(lampShowsLit(shot, red, 268 - 32 * 5, 68));
    EXPECT_TRUE(lampShowsLit(shot, red, 1036 - 32 * 5, 68));
    EXPECT_FALSE(lampShowsLit(shot, red, 1036 - 32 * 6, 68));
}

// Switching the compressor off dims the needle window, but not at once: the page notices at its
// next tick. The power picture has to be there unchanged in the off state.
TEST_F(DynPagesTest, OvetaKeepsItsPowerPictureWhileTheWindowDimsAtTheNextTick)
{
    auto& oveta = page<CompOveta>(ae::dynRowOcl33);
    slot.dyn.getOn().setIndex(1);
    meter(oveta, 0.5f);
    EXPECT_EQ(oveta.getNeedlePosition(), 500);
    // Taken while the compressor is on, as the reference for the brightness comparison at the end.
    const auto onShot = zarn::test::snapshot(oveta);

    auto* recorder = new zarn::test::RepaintRecorder(oveta);
    oveta.setCachedComponentImage(recorder);
    recorder->areas.clear();
    slot.dyn.getOn().setIndex(0);
    juce::MessageManager::getInstance()->runDispatchLoopUntil(20);
    // The page does not hear the on switch (only its switch repaints itself): the next tick repaints the window.
    for (const auto& area : recorder->areas)
        EXPECT_FALSE(area.intersects(dynpages::windowOf(CompOveta::needle))) << area.toString();
    recorder->areas.clear();
    // The reading is the same 0.5 as before, so the needle's position gives no reason to repaint;
    // the switch is what has changed. One request for the window is expected and nothing else.
    meter(oveta, 0.5f);
    const std::vector<juce::Rectangle<int>> window{dynpages::windowOf(CompOveta::needle)};
    EXPECT_EQ(recorder->areas, window);
    oveta.setCachedComponentImage(nullptr);

    const auto offShot = zarn::test::snapshot(oveta);
    const auto picture = resources::getImage("Oveta_Compressor_PowerRGB_png");
    // The picture lies at 873, 198 on the page, so its own pixel 20, 6 must come out unaltered at
    // 893, 204.
    EXPECT_EQ(offShot.getPixelAt(873 + 20, 198 + 6), picture.getPixelAt(20, 6));
    const auto corner = juce::Point<int>(CompOveta::needle.x + 3, CompOveta::needle.y + 3);
    // The same point near the window's corner is compared in both shots, so the test asks for a
    // darker window without fixing by how much.
    EXPECT_LT(offShot.getPixelAt(corner.x, corner.y).getBrightness(),
              onShot.getPixelAt(corner.x, corner.y).getBrightness());
}

// Covers the lamp column and its dependence on the on switch, then the switches whose lamps
// overlap them.
TEST_F(DynPagesTest, Oveta88ColumnAndSwitchLamps)
{
    auto& oveta = page<CompOveta88>(ae::dynRowO88Comp);
    slot.dyn.getOn().setIndex(0);
    // With the compressor off even a full reading of 1.0 leaves the column at 0. The next reading,
    // with it on, gives 4 lamps for 0.5.
    meter(oveta, 1.0f);
    EXPECT_EQ(oveta.getCount(), 0);
    slot.dyn.getOn().setIndex(1);
    meter(oveta, 0.5f);
    EXPECT_EQ(oveta.getCount(), 4);
    const auto shot = zarn::test::snapshot(oveta);
    // Column lamps are numbered from 1 at the bottom to 9 at the top, unlike the ladders numbered
    // from 0, so a count of 4 has lamp 4 as its highest lit one. From y = 249 up to y = 121 the
    // eight steps cover 128 pixels.
    const auto at = [](int k) { return dynpages::oveta88ColumnLamp(k, 96, 32); };
    EXPECT_TRUE(lampShowsLit(shot, "OvetaLED1_2X24Y16H48_png", at(4).x, at(4).y));
    EXPECT_EQ(at(1), juce::Point<int>(102, 249));
    EXPECT_EQ(at(9), juce::Point<int>(102, 121));

    // The lamps let presses through to the switches beneath them (where they overlap the switch's right edge).
    auto& knee = button(oveta, CompOveta88::kneeSwitch);
    auto& kneeLamp = dynamic_cast<gui_modules::FxButton&>(button(oveta, CompOveta88::kneeLamp));
    EXPECT_EQ(oveta.getComponentAt(496, 247), &knee);
    EXPECT_EQ(oveta.getComponentAt(164, 82), &button(oveta, CompOveta88::powerSwitch));
    EXPECT_EQ(oveta.getComponentAt(278, 247), &button(oveta, CompOveta88::thresholdShiftSwitch));
    EXPECT_EQ(oveta.getComponentAt(798, 247), &button(oveta, CompOveta88::attackSwitch));
    // The lamp's frame is compared with its earlier value, not with a fixed number, so the test
    // holds whichever position the knee starts in. Two presses have to bring it back.
    const int before = kneeLamp.shownFrame();
    zarn::test::click(knee, zarn::test::localCentre(knee));
    juce::MessageManager::getInstance()->runDispatchLoopUntil(20);
    EXPECT_NE(kneeLamp.shownFrame(), before);
    zarn::test::click(knee, zarn::test::localCentre(knee));
    juce::MessageManager::getInstance()->runDispatchLoopUntil(20);
    EXPECT_EQ(kneeLamp.shownFrame(), before);

    auto& attack = slot.dyn.getParam(4);
    attack.setIndex(1);
    juce::MessageManager::getInstance()->runDispatchLoopUntil(20);
    EXPECT_EQ(std::string(ncl::textOf(&attack)), "FAST");
    EXPECT_EQ(dynamic_cast<gui_modules::FxButton&>(button(oveta, CompOveta88::attackLamp)).shownFrame(), 0);
}

// A bound page goes on receiving ticks after another page has taken its place, while a page that
// was not bound stays untouched.
TEST_F(DynPagesTest, TicksReachBoundPagesHiddenOrNotAndNeverUnboundOnes)
{
    // Before any tick, also after bind, needles stand at 0 and ladders are dark.
    auto& amp = page<Comp76Varo>(ae::dynRowLimiterAmp);
    EXPECT_EQ(amp.getNeedlePosition(), 0);
    // Fetched by model id without pageOn(), so that it stays unbound. Its gain count must still be
    // 0 after the tick below.
    auto* vesper = dynamic_cast<CompVesper*>(container.pageOf(25));
    // The reading is written to the node and the tick is sent through the component tree, so the
    // way a tick takes to the pages is part of the test.
    slot.dyn.setGainReduction(-0.5f);
    tickThroughTheTree();
    EXPECT_EQ(amp.getNeedlePosition(), 142);
    EXPECT_EQ(vesper->getGainCount(), 0);

    // Hidden behind another model, the first page goes on computing from its last node.
    auto& kelm = page<CompKelm160>(ae::dynRowK160);
    EXPECT_FALSE(amp.isVisible());
    slot.dyn.setGainReduction(-1.0f);
    tickThroughTheTree();
    // The hidden page moves from 142 to 0, the position for -1.0, which shows that it has read the
    // new value and not kept the old one. The visible page follows the same reading on its own
    // scale.
    EXPECT_EQ(amp.getNeedlePosition(), 0);
    EXPECT_EQ(kelm.getNeedlePosition(), 1340);
}
} // namespace
