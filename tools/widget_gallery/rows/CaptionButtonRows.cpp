// Gallery rows of the caption buttons: text keys, the on/off key, selector fields and the segment switch.
#include "../Gallery.h"
#include "gui_modules/MultiButton.h"
#include "gui_modules/MultiSwitch.h"
#include "gui_modules/OnOffSwitch.h"
#include "gui_modules/TxtButton.h"
#include "resources/ImageCatalogue.h"

namespace
{
using gui_modules::MultiButton;
using gui_modules::MultiSwitch;
using gui_modules::OnOffSwitch;
using gui_modules::TxtButton;

constexpr juce::uint32 blockOn = 0xfff0cb5c;

// Makes a new two-step parameter on every call, 0 for off and 1 for on. The sheet owns it, so the
// reference stays good for as long as the widgets bound to it.
ncl::Cpar& onOffAt(gallery::Sheet& sheet, int index)
{
    auto& par = sheet.makeParameter();
    par.defineInt("on", "ON", 0, 0, 1);
    par.setIndex(index);
    return par;
}

void addCaptionButtonRows(gallery::Sheet& sheet)
{
    // Many cells below share these two parameters. Nothing may move them after this point, or
    // every cell bound to them would change its state along with its neighbours.
    auto& off = onOffAt(sheet, 0);
    auto& on = onOffAt(sheet, 1);

    // Builds a key of fixed height 36, so that the cells differ only in width, texts and look.
    auto key = [](ncl::Cpar* par, int width, const char* onText, const char* offText, bool isOutlined)
    { return std::make_unique<TxtButton>(width, 36, par, onText, offText, isOutlined); };
    // Built ahead of the row because it must be disabled before its ownership moves into a cell.
    // It is bound to the on parameter, so the cell shows the disabled look of a lit key.
    auto disabled = key(&on, 80, "SOLO", "", TxtButton::filledKey);
    disabled->setEnabled(false);
    sheet.addRow(
        "TxtButton",
        gallery::cells(gallery::Cell("filled, off", key(&off, 80, "SOLO", "", TxtButton::filledKey)),
                       gallery::Cell("filled, on", key(&on, 80, "SOLO", "", TxtButton::filledKey)),
                       gallery::Cell("outlined 80, off", key(&off, 80, "LINK", "", TxtButton::outlinedKey)),
                       gallery::Cell("outlined 64, off", key(&off, 64, "LINK", "", TxtButton::outlinedKey)),
                       gallery::Cell("outlined, on", key(&on, 80, "LINK", "", TxtButton::outlinedKey)),
                       gallery::Cell("ON / OFF, off", key(&off, 80, "ON", "OFF", TxtButton::filledKey)),
                       gallery::Cell("ON / OFF, on", key(&on, 80, "ON", "OFF", TxtButton::filledKey)),
                       gallery::Cell("disabled, on", std::move(disabled)),
                       gallery::Cell("two lines", key(&off, 96, "SAFE RECALL", "", TxtButton::outlinedKey)),
                       gallery::Cell("unbound", std::make_unique<TxtButton>(96, 36, "STORE", TxtButton::outlinedKey))));

    // Dimmed and enabled are set separately, so that each look is seen alone: the dimmed cells
    // stay enabled, and the disabled cell is not dimmed.
    auto block = [](ncl::Cpar* par, int width, bool dimmed, bool enabled)
    {
        auto button = std::make_unique<OnOffSwitch>(width, 36, par, 0, juce::Colour(blockOn));
        button->setDimmed(dimmed);
        button->setEnabled(enabled);
        return button;
    };
    sheet.addRow("OnOffSwitch", gallery::cells(gallery::Cell("44 x 36, off", block(&off, 44, false, true)),
                                               gallery::Cell("44 x 36, on", block(&on, 44, false, true)),
                                               gallery::Cell("dimmed, off", block(&off, 44, true, true)),
                                               gallery::Cell("dimmed, on", block(&on, 44, true, true)),
                                               gallery::Cell("disabled", block(&on, 44, false, false)),
                                               gallery::Cell("64 x 36, off", block(&off, 64, false, true)),
                                               gallery::Cell("64 x 36, on", block(&on, 64, false, true))));

    // Six names for three steps: the short forms come first, then the long forms in the same
    // order. Index 1 therefore stands for POST and, three places on, POST FADER. The table is
    // static because the sheet is painted after this function has returned.
    static const char* const modeNames[] = {"PRE", "POST", "GRP", "PRE FADER", "POST FADER", "GROUP"};
    auto& mode = sheet.makeParameter();
    mode.defineEnum("mode", "SEND MODE", 0, 3, modeNames, true);
    mode.setIndex(1);
    auto& level = sheet.makeParameter();
    level.defineLevel("lvl", "SEND LVL", 0);
    level.setValue(-7.5f);
    auto& selection = sheet.makeParameter();
    // Each field gets an index to compare with this parameter. It stands at 1, so the two fields
    // built with index 1 are the ones captioned as selected, while 0, 2 and 3 stay unselected.
    selection.defineInt("sel", "SELECT", 0, 0, 3);
    selection.setIndex(1);

    const auto icon = resources::getImage("lockSX9Y9_png");
    // Captures the icon and the selection by reference, so it may be used only inside this
    // function. A field without an icon gets a null image. The value parameter and the select
    // parameter are bound separately: one gives the text, the other the highlight.
    auto field = [&](ncl::Cpar& par, const char* title, MultiButton::Style style, int index, bool withIcon)
    {
        auto button = std::make_unique<MultiButton>(168, 48, withIcon ? icon : juce::Image(), title,
                                                    MultiButton::iconRight, style);
        button->setParameter(&par);
        button->setSelectParameter(&selection, index);
        return button;
    };
    static const char* const tapTexts[] = {"TAP PRE", "TAP POST", "TAP GROUP"};
    auto table = field(mode, "SEND MODE", MultiButton::titleAndValue, 2, false);
    // Binds the same parameter again, this time with a text table in place of its own item names.
    // The table needs one entry for each of the three steps; at index 1 the field reads TAP POST.
    table->setParameter(&mode, tapTexts);
    sheet.addRow(
        "MultiButton",
        gallery::cells(
            gallery::Cell("style 0", field(mode, "SEND MODE", MultiButton::titleAndValue, 0, false)),
            gallery::Cell("style 1, selected", field(level, "SEND LEVEL", MultiButton::titleAndLargeValue, 1, false)),
            gallery::Cell("style 2", field(level, "", MultiButton::centredValue, 2, false)),
            gallery::Cell("value texts", std::move(table)),
            gallery::Cell("icon column", field(mode, "SEND MODE", MultiButton::titleAndValue, 3, true)),
            gallery::Cell("icon column, selected",
                          field(level, "SEND LEVEL", MultiButton::titleAndLargeValue, 1, true))));

    // Ten names for five steps, laid out like the send modes: the long form of step k stands at k
    // + 5. Index 2 is POST, and its long form at place 7 is POST EQ.
    static const char* const fiveNames[] = {"IN",    "PRE",    "POST",    "FX",     "OUT",
                                            "INPUT", "PRE EQ", "POST EQ", "EFFECT", "OUTPUT"};
    auto& tap = sheet.makeParameter();
    tap.defineEnum("tap", "TAP", 0, 5, fiveNames, true);
    tap.setIndex(2);
    auto& pair = onOffAt(sheet, 0);
    // These tables are passed to the switches instead of item names, so each needs as many entries
    // as its parameter has steps: two for pair, three for slope. With slope at index 1 the chosen
    // segment is 24.
    static const char* const sides[] = {"LEFT", "RIGHT"};
    static const char* const slopes[] = {"12", "24", "48"};
    auto& slope = sheet.makeParameter();
    slope.defineInt("slope", "SLOPE", 0, 0, 2);
    slope.setIndex(1);

    // The second lines are set one segment at a time, so this switch is finished here before it
    // moves into its cell.
    auto twoLine = std::make_unique<MultiSwitch>(96, 120, MultiSwitch::stackOf3, &slope, slopes, true);
    twoLine->setSecondLine(0, "dB/oct");
    twoLine->setSecondLine(1, "dB/oct");
    twoLine->setSecondLine(2, "dB/oct");
    // A null text table makes the switch show the item names of its parameter, here those of tap.
    auto coloured = std::make_unique<MultiSwitch>(320, 40, MultiSwitch::rowOf5, &tap, nullptr, false);
    coloured->setSegmentColours(0xff4175c8, 0xff4a90e2, 0xff00bf3f);
    sheet.addRow(
        "MultiSwitch",
        gallery::cells(
            gallery::Cell("layout 8, item names",
                          std::make_unique<MultiSwitch>(320, 40, MultiSwitch::rowOf5, &tap, nullptr, false)),
            gallery::Cell("segment colours", std::move(coloured)),
            gallery::Cell("layout 5, small form",
                          std::make_unique<MultiSwitch>(120, 28, MultiSwitch::rowOf2, &pair, sides, false)),
            gallery::Cell("layout 6",
                          std::make_unique<MultiSwitch>(180, 36, MultiSwitch::rowOf3, &slope, slopes, false)),
            gallery::Cell("layout 1, two lines", std::move(twoLine)),
            gallery::Cell("layout 3, from bottom",
                          std::make_unique<MultiSwitch>(80, 72, MultiSwitch::stackOf2FromBottom, &pair, sides, false)),
            gallery::Cell("layout 2",
                          std::make_unique<MultiSwitch>(96, 128, MultiSwitch::stackOf4, &tap, nullptr, false))));
}
} // namespace

// Shares its sheet with the base button rows, which register under the same name with order 20.
// The sections are sorted before they are built, so these rows follow those whatever the order of
// registration.
ZARN_GALLERY_SECTION("buttons", 21, addCaptionButtonRows);
