// The VINTAGE ROOM page: twelve number displays, the ADD and FREEZE keys and four 20-segment bars of the unit's
// input and output levels.
#pragma once

#include "gui_modules/Fx7Segment.h"
#include "pages/fx/FxTablePage.h"

#include <array>
#include <memory>

class FxVintageRoom final : public FxTablePage
{
public:
    enum Row : int
    {
        addKey,
        freezeKey
    };
    static constexpr int displayCount = 12;
    /** The bars: input left and right, output left and right. */
    static constexpr int barCount = 4;
    static constexpr int segments = 20;
    static constexpr int barX[barCount] = {68, 95, 160, 187};
    static constexpr int bottomSegmentY = 258;
    static constexpr int segmentPitch = 10;
    static constexpr const char* segmentImage = "VintageRoomLED1_1X16Y7_png";
    /** What a tick repaints. */
    static juce::Rectangle<int> barArea() { return {68, 67, 156, 204}; }

    FxVintageRoom();

    void bind(ncl::Cpar* insertOn, ncl::Cpar** unitParams) override;

    gui_modules::Fx7Segment& getDisplay(int d) { return *displays[(size_t) d]; }
    int getLitSegments(int bar) const { return lit[bar]; }

protected:
    void onMeterTick(ae::Cfxunit& unit) override;
    void paintOver(juce::Graphics& g) override;
    void placeOthers() override;

private:
    std::array<std::unique_ptr<gui_modules::Fx7Segment>, displayCount> displays;
    int lit[barCount] = {};
};
