// The VINTAGE ROOM page.
#include "pages/fx/FxVintageRoom.h"

#include "gui_modules/Placement.h"
#include "gui_modules/ZarnButton.h"
#include "models/fx/Cfxunit.h"
#include "models/graphs/FxLevelNeedles.h"
#include "resources/ImageCatalogue.h"

namespace
{
using namespace dynpages;
using gui_modules::Fx7Segment;

// Shows one effect unit: its two keys come from the rows table through FxTablePage, while its
// twelve number displays are built in the constructor, pointed at parameters by bind and
// positioned by placeOthers. Levels take another path: each meter tick converts four raw readings
// into lit, and paintOver draws the bars from lit alone. bind must run before the displays have a
// parameter to show.
constexpr WidgetRow rows[] = {
    toggle(92, 64, "VintageRoomButtonAdd1_2X46Y32H92_png", flagOff, clickable, 462, 224, 12),
    toggle(92, 64, "VintageRoomButtonFree1_2X46Y32H92_png", flagOff, clickable, 558, 224, 9),
};

constexpr const char* digitStrip = "VintageRoom_7Segment_11X8Y14H16_png";

/** Each display's unit parameter and format, in placement order (three columns of four, top down). */
struct DisplayRow
{
    int par;
    int format;
};
// The order is that of the screen, not of the parameters: display 1 shows parameter 2 and display
// 2 shows parameter 1. Moving an entry moves its number to another place on the page.
constexpr DisplayRow displayRows[FxVintageRoom::displayCount] = {
    {0, Fx7Segment::integer},     {2, Fx7Segment::twoDecimals}, {1, Fx7Segment::integer},  {3, Fx7Segment::integer},
    {5, Fx7Segment::twoDecimals}, {6, Fx7Segment::twoDecimals}, {10, Fx7Segment::integer}, {11, Fx7Segment::integer},
    {7, Fx7Segment::integer},     {8, Fx7Segment::kilo},        {4, Fx7Segment::integer},  {13, Fx7Segment::oneDecimal},
};

/** Display d of displayRows goes to row d. */
constexpr gui_modules::Placement placements[FxVintageRoom::displayCount] = {
    {0, 296, 34, 140, 46}, {1, 296, 98, 140, 46}, {2, 296, 172, 140, 46},  {3, 296, 236, 140, 46},
    {4, 670, 34, 140, 46}, {5, 670, 98, 140, 46}, {6, 670, 172, 140, 46},  {7, 670, 236, 140, 46},
    {8, 864, 34, 140, 46}, {9, 864, 98, 140, 46}, {10, 864, 172, 140, 46}, {11, 864, 236, 140, 46},
};
} // namespace

FxVintageRoom::FxVintageRoom() : FxTablePage("VintageRoomRGB_png", rows)
{
    pageWidgets().buttonAt(addKey)->momentary = true;
    for (auto& d : displays)
    {
        // The integer format and the null parameter only fill the gap until bind gives the display
        // its own pair from displayRows.
        d = std::make_unique<Fx7Segment>(140, 46, resources::getImage(digitStrip), Fx7Segment::integer, nullptr);
        addAndMakeVisible(*d);
    }
    listenToMeterTick();
}

void FxVintageRoom::bind(ncl::Cpar* insertOn, ncl::Cpar** unitParams)
{
    // The room has no insert control: insertOn binds nothing here.
    FxTablePage::bind(insertOn, unitParams);
    // unitParams must reach at least index 13, the highest in displayRows. Display 9, for example,
    // takes unitParams[8] in the kilo format.
    for (int d = 0; d < displayCount; ++d)
        displays[(size_t) d]->setParameter(unitParams[displayRows[d].par], displayRows[d].format);
}

void FxVintageRoom::placeOthers()
{
    gui_modules::place(placements, getWidth(), getHeight(),
                       [this](int child, int) -> juce::Component* { return displays[(size_t) child].get(); });
}

void FxVintageRoom::onMeterTick(ae::Cfxunit& unit)
{
    int raw[barCount] = {};
    // The order input left, input right, output left, output right must match barX, since the same
    // index picks the level here and the column in paintOver.
    unit.getInputMeters(&raw[0], &raw[1]);
    unit.getOutputMeters(&raw[2], &raw[3]);
    for (int b = 0; b < barCount; ++b)
        lit[b] = graphs::fxneedles::vintageRoomSegments(raw[b]);
    repaint(barArea());
}

void FxVintageRoom::paintOver(juce::Graphics& g)
{
    const auto segment = resources::getImage(segmentImage);
    // Segments count from the bottom up: segment 0 sits at y 258 and segment 19 at 258 - 190 = 68,
    // just inside barArea, which starts at 67.
    for (int i = 0; i < segments; ++i)
        for (int b = 0; b < barCount; ++b)
            if (graphs::dynmeters::lampLit(lit[b], i))
                g.drawImageAt(segment, barX[b], bottomSegmentY - segmentPitch * i);
}
