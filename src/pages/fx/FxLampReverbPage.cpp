// What the gated and the reverse reverb pages share.
#include "pages/fx/FxLampReverbPage.h"

#include "gui_modules/Palette.h"
#include "gui_modules/Placement.h"
#include "models/fx/Cfxunit.h"
#include "models/graphs/ReverbLampMeter.h"
#include "resources/ImageCatalogue.h"

namespace
{
// These values also index the placements table in the constructor, so its rows must stay in this
// order.
enum Child
{
    unitChild,
    valueChild
};
constexpr gui_modules::Placement placements[] = {
    {unitChild, 584, 68, 56, 24},
    {valueChild, 452, 60, 120, 72},
};
/** The title's width is each page's own. */
constexpr juce::Point<int> titleAt{200, 84};
constexpr int titleHeight = 24;

constexpr const char* characters = "Reverb_13Segments_42X7Y8H14_png";
constexpr const char* digits = "Reverb_7SegmentsLarge_11X16Y28H32_png";
constexpr const char* greenLamp = "GatedLED2_2X16Y8H32_png";
constexpr const char* redLamp = "GatedLED1_2X16Y8H32_png";
constexpr int titleFirstCharX = 25;
constexpr int valueFirstDigitX = 4;
constexpr int valueDigitPitch = 40;
constexpr int valueDigits = 3;
/** Lamp k (1 the lowest) has its top at lowestLampBase - lampPitch x k; the lower half of the column is green. */
constexpr int lowestLampBase = 135;
// Lamp 1 has its top at 125 and lamp 8 at 55, the top edge of lampArea; a change here must keep
// the column inside that area, as a tick repaints nothing else.
constexpr int lampPitch = 10;
constexpr int greenLamps = 4;
} // namespace

// The base is built before the look member, so it has to take the background from the argument.
FxLampReverbPage::FxLampReverbPage(const Look& lookIn, const dynpages::WidgetRow* rows, int rowCount,
                                   const fxselection::Rule* rules, size_t ruleCount)
    : FxTablePage(lookIn.background, rows, rowCount), look(lookIn)
{
    using gui_modules::Fx13Segment;
    title = std::make_unique<Fx13Segment>(look.titleWidth, titleHeight, resources::getImage(characters),
                                          Fx13Segment::pageSource, Fx13Segment::trimmedAlignment);
    title->colour = gui_modules::paletteColour(gui_modules::grey0);
    title->firstCharX = titleFirstCharX;
    title->charPitch = look.titlePitch;
    title->setText(look.title);

    // The size comes from the same row that later places the display, so the two cannot drift
    // apart.
    const auto& unitRow = placements[unitChild];
    unitDisplay = std::make_unique<Fx13Segment>(unitRow.w, unitRow.h, resources::getImage(characters),
                                                Fx13Segment::unitSource, Fx13Segment::trimmedAlignment);
    unitDisplay->colour = gui_modules::paletteColour(gui_modules::paletteRed);

    const auto& valueRow = placements[valueChild];
    valueDisplay = std::make_unique<gui_modules::Fx7Segment>(valueRow.w, valueRow.h, resources::getImage(digits),
                                                             gui_modules::Fx7Segment::integer, nullptr);
    valueDisplay->colour = gui_modules::paletteColour(gui_modules::paletteRed);
    valueDisplay->firstDigitX = valueFirstDigitX;
    valueDisplay->digitPitch = valueDigitPitch;
    valueDisplay->digitCount = valueDigits;
    // A readout, not a control: presses reach the page beneath.
    valueDisplay->setInterceptsMouseClicks(false, false);

    for (auto* child : {static_cast<juce::Component*>(title.get()), static_cast<juce::Component*>(unitDisplay.get()),
                        static_cast<juce::Component*>(valueDisplay.get())})
        addAndMakeVisible(*child);

    // The selection holds bare pointers to the two displays, so they are made before it and must
    // outlive it. It also carries the parameter to show after a bind.
    selection = std::make_unique<FxSelectionDisplay>(
        std::vector<FxSelectionDisplay::Display>{{valueDisplay.get(), nullptr, unitDisplay.get(), look.startParam}},
        rules, ruleCount);
    listenToMeterTick();
}

FxLampReverbPage::~FxLampReverbPage()
{
    // The selection goes while the displays it points to are still there, whatever the order of
    // the members.
    selection.reset();
}

void FxLampReverbPage::bind(ncl::Cpar* insertOn, ncl::Cpar** unitParams)
{
    FxTablePage::bind(insertOn, unitParams);
    selection->bind(unitParams);
}

// The page's own level function turns the two raw words into one level, which becomes a count of
// lamps. The count is kept because painting happens later and may happen again without a tick. The
// repaint is asked for even when the count has not changed.
void FxLampReverbPage::onMeterTick(ae::Cfxunit& unit)
{
    int left = 0;
    int right = 0;
    unit.getOutputMeters(&left, &right);
    litLamps = graphs::reverblamps::litLamps(look.level(left, right));
    repaint(lampArea());
}

void FxLampReverbPage::paintOver(juce::Graphics& g)
{
    // The lit lamps fill from the bottom: with a count of 5, lamps 1 to 4 are lit green, lamp 5 is
    // lit red and lamps 6 to 8 are drawn unlit.
    for (int k = 1; k <= graphs::reverblamps::lampCount; ++k)
        dynpages::drawLamp(g, k <= greenLamps ? greenLamp : redLamp, lampArea().getX(), lowestLampBase - lampPitch * k,
                           litLamps >= k);
}

juce::Component* FxLampReverbPage::childAt(int child) const
{
    switch (child)
    {
        case unitChild:
            return unitDisplay.get();
        case valueChild:
            return valueDisplay.get();
        default:
            return nullptr;
    }
}

void FxLampReverbPage::placeOthers()
{
    gui_modules::place(placements, getWidth(), getHeight(), [this](int child, int) { return childAt(child); });
    // The title is not in the placements table, as that table is constant and shared while the
    // title's width comes from the look.
    title->setBounds(titleAt.x, titleAt.y, look.titleWidth, titleHeight);
}
