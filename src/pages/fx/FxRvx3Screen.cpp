// The upper view of the RVX3 page.
#include "pages/fx/FxRvx3Screen.h"

#include "gui_modules/Palette.h"
#include "ncl/Cpar.h"

namespace fxrvx3
{
namespace
{
using rvx3rules::arcFromCentre;
using rvx3rules::arcFromStart;
using rvx3rules::listStepper;
using rvx3rules::marker;

/** The controls sit this far right of the positions the layout was drawn with. */
constexpr int columnShift = 21;
// Controls are 120 high, so the upper row covers y 2 to 121 and the lower row starts 3 pixels
// below it.
constexpr int upperRow = 2;
constexpr int lowerRow = 125;

// Must equal the number of entries written for each tab below. Shorter tabs are padded with zeros
// up to maxRotaries, and a count too high would turn that padding into controls on unit parameter
// 0.
constexpr int counts[tabCount] = {13, 8, 5, 3};
// Each entry is x, y, unit parameter and style. The position in a row is the control's index, so
// the order matters on ER: entry 0 is the type the page listens to, and entries 1 and 2 must stay
// the ones that erSizeRotary and erPositionRotary name.
constexpr RotarySpec layout[tabCount][maxRotaries] = {
    /* MAIN */ {{43, upperRow, 17, marker},
                {151, upperRow, 18, marker},
                {259, upperRow, 19, marker},
                {367, upperRow, 20, marker},
                {489, upperRow, 22, marker},
                {597, upperRow, 23, marker},
                {705, upperRow, 24, marker},
                {104, lowerRow, 13, arcFromStart},
                {212, lowerRow, 14, marker},
                {320, lowerRow, 25, marker},
                {428, lowerRow, 26, arcFromStart},
                {536, lowerRow, 21, arcFromCentre},
                {644, lowerRow, 27, marker}},
    /* ER */
    {{259, upperRow, 3, listStepper},
     {367, upperRow, 4, listStepper},
     {475, upperRow, 5, listStepper},
     {151, lowerRow, 2, marker},
     {259, lowerRow, 7, marker},
     {367, lowerRow, 8, marker},
     {475, lowerRow, 6, arcFromCentre},
     {583, lowerRow, 9, arcFromStart}},
    /* TAIL */
    {{313, upperRow, 10, listStepper},
     {421, upperRow, 11, listStepper},
     {259, lowerRow, 12, marker},
     {367, lowerRow, 15, arcFromCentre},
     {475, lowerRow, 16, arcFromStart}},
    /* MOD */ {{374, upperRow, 28, listStepper}, {320, lowerRow, 29, marker}, {428, lowerRow, 30, arcFromStart}},
};

// In the order of the layout's tabs, since one index picks both.
constexpr const char* tabCaptions[tabCount] = {"MAIN", "ER", "TAIL", "MOD"};
constexpr int tabWidth = 124;
constexpr float tabFont = 24.0f;
constexpr float tabCorner = 4.0f;
} // namespace

int rotaryCount(int tab)
{
    // Answering 0 for a tab outside the table lets callers loop or range-check without testing the
    // tab themselves.
    return tab >= 0 && tab < tabCount ? counts[tab] : 0;
}

const RotarySpec& rotarySpec(int tab, int k)
{
    // A bad tab has a count of 0, so this one test covers both indices: tab 3 with k 3 and tab 7
    // with k 0 both end at MAIN's first control.
    if (k < 0 || k >= rotaryCount(tab))
        return layout[0][0];
    return layout[tab][k];
}

namespace
{
juce::Point<int> rotaryPosition(int tab, int k)
{
    // MAIN's first control, written at x 43, lands at 64.
    const auto& spec = rotarySpec(tab, k);
    return {spec.x + columnShift, spec.y};
}
} // namespace
} // namespace fxrvx3

// An index outside the tabs takes the nearest tab's caption but is still compared as given, so
// such a button never matches a valid selection. The caption is in place before the binding, whose
// callback recolours it.
FxRvx3TabButton::FxRvx3TabButton(int width, int height, int indexIn, ncl::Cpar* tabIndex)
    : index(indexIn), caption(width, height, fxrvx3::tabFont, gui_modules::paletteColour(gui_modules::grey0),
                              fxrvx3::tabCaptions[juce::jlimit(0, fxrvx3::tabCount - 1, indexIn)],
                              juce::Justification::centred, juce::Font::bold)
{
    addAndMakeVisible(caption);
    tab.bind(tabIndex);
    setSize(width, height);
}

FxRvx3TabButton::~FxRvx3TabButton() = default;

void FxRvx3TabButton::listenCallback(int, ncl::Cnode*)
{
    const auto* par = tab.getParameter();
    const bool now = par != nullptr && par->getIndex() == index;
    // Every tab hears each change of the index, but only those whose state flips repaint: going
    // from 0 to 2 redraws tabs 0 and 2 while 1 and 3 return here.
    if (now == selected)
        return;
    selected = now;
    caption.setColour(juce::Label::textColourId,
                      selected ? juce::Colour(fxrvx3::arcColour) : gui_modules::paletteColour(gui_modules::grey0));
    repaint();
}

void FxRvx3TabButton::paint(juce::Graphics& g)
{
    const float w = (float) getWidth();
    const float h = (float) getHeight();
    // Selected, the tab takes the page's own grey and so runs into it.
    g.setColour(gui_modules::paletteColour(selected ? gui_modules::grey2 : gui_modules::grey5));
    g.fillEllipse(0.0f, 0.0f, h - 1, h - 1);
    // The bar starts at the middle of the disc, which hides the bar's rounded left corners and
    // leaves the disc's left half as the tab's end.
    const float half = (float) (getHeight() / 2);
    g.fillRoundedRectangle(half, 0.0f, w - half, h - 1, fxrvx3::tabCorner);
}

void FxRvx3TabButton::mouseDown(const juce::MouseEvent&)
{
    // Only the shared index is written. The selected flag and the colours change in
    // listenCallback, so a change of the index from elsewhere looks the same as a press.
    tab.setIndex(index);
}

// Builds the controls in table order without parameters; until bind they show no value of the
// unit.
FxRvx3Page::FxRvx3Page(int width, int height, int pageIndexIn) : pageIndex(pageIndexIn)
{
    for (int k = 0; k < fxrvx3::rotaryCount(pageIndex); ++k)
    {
        auto rotary = std::make_unique<FxRvx3Rotary>(fxrvx3::rotaryWidth, fxrvx3::rotaryHeight);
        rotary->setTopLeftPosition(fxrvx3::rotaryPosition(pageIndex, k));
        addAndMakeVisible(*rotary);
        rotaries.push_back(std::move(rotary));
    }
    setSize(width, height);
}

FxRvx3Page::~FxRvx3Page() = default;

// unitParams must not be null and must reach the highest index in the page's table, 30 for MOD. A
// single null entry is allowed and detaches its control.
void FxRvx3Page::bind(ncl::Cpar** unitParams)
{
    for (int k = 0; k < getRotaryCount(); ++k)
    {
        const auto& spec = fxrvx3::rotarySpec(pageIndex, k);
        rotaries[(size_t) k]->setParameter(unitParams[spec.unitParam], spec.style);
    }
    // Control 0 of ER edits the type, and the page listens to the same parameter to show or hide
    // its two dependent controls.
    if (pageIndex == fxrvx3::erTab)
        erType.bind(unitParams[fxrvx3::rotarySpec(pageIndex, 0).unitParam]);
}

void FxRvx3Page::listenCallback(int, ncl::Cnode*)
{
    // Only the ER page binds erType, so this test also keeps the other pages away from the fixed
    // indices below. Without a type the controls keep their visibility.
    const auto* par = erType.getParameter();
    if (par == nullptr)
        return;
    const int t = par->getIndex();
    rotaries[fxrvx3::erSizeRotary]->setVisible(rvx3rules::erSizeShown(t));
    rotaries[fxrvx3::erPositionRotary]->setVisible(rvx3rules::erPositionShown(t));
}

void FxRvx3Page::paint(juce::Graphics& g)
{
    g.fillAll(gui_modules::paletteColour(gui_modules::grey2));
}

FxRvx3Screen::FxRvx3Screen(int width, int height, ncl::Cpar* tabIndex)
{
    for (int i = 0; i < fxrvx3::tabCount; ++i)
    {
        pages[(size_t) i] = std::make_unique<FxRvx3Page>(width - fxrvx3::tabWidth + 1, height - 1, i);
        // Added hidden, unlike the tabs: the owner shows the page of the selected tab.
        addChildComponent(*pages[(size_t) i]);
        tabs[(size_t) i] = std::make_unique<FxRvx3TabButton>(fxrvx3::tabWidth, height / fxrvx3::tabCount, i, tabIndex);
        addAndMakeVisible(*tabs[(size_t) i]);
    }
    // Comes last because it calls resized, which uses every page and tab.
    setSize(width, height);
}

FxRvx3Screen::~FxRvx3Screen() = default;

void FxRvx3Screen::resized()
{
    // The same division as in the constructor. A height that 4 does not divide leaves the rest
    // below the last tab: 250 gives tabs of 62 and 2 pixels over.
    const int tabHeight = getHeight() / fxrvx3::tabCount;
    for (int i = 0; i < fxrvx3::tabCount; ++i)
    {
        // The page starts on the tabs' last pixel column, which is why it is made one pixel wider
        // than the space beside them; it still ends at the right edge.
        pages[(size_t) i]->setTopLeftPosition(fxrvx3::tabWidth - 1, 0);
        tabs[(size_t) i]->setTopLeftPosition(0, i * tabHeight);
    }
}

void FxRvx3Screen::paint(juce::Graphics& g)
{
    g.fillAll(gui_modules::paletteColour(gui_modules::grey0));
}
