// What the gated and the reverse reverb pages share: a title, a value display with its unit that follows the knob
// pressed last, and a column of eight output lamps.
#pragma once

#include "gui_modules/Fx13Segment.h"
#include "gui_modules/Fx7Segment.h"
#include "pages/fx/FxSelectionDisplay.h"
#include "pages/fx/FxTablePage.h"

#include <memory>

/**
    The two pages differ only in data: their rows, title, the rules of what a pressed knob shows, the parameter shown
    after each bind and how the meter level is worked out. The lamps follow the louder output of the page's unit
    (its slot, or the editor's selected unit in an insert) on every meter tick, shown or hidden; the count stays as
    it was between ticks and across binds.
*/
class FxLampReverbPage : public FxTablePage
{
public:
    /** The lamps' column: what a tick repaints. */
    static juce::Rectangle<int> lampArea() { return {154, 55, 32, 96}; }

    /** What sets one page apart. */
    struct Look
    {
        const char* background;
        const char* title;
        int titleWidth;
        int titlePitch;
        /** The unit parameter the displays show after each bind. */
        int startParam;
        /** The meter level of the louder of two raw output words. */
        float (*level)(int rawLeft, int rawRight);
    };

    ~FxLampReverbPage() override;

    void bind(ncl::Cpar* insertOn, ncl::Cpar** unitParams) override;

    int getLitLamps() const { return litLamps; }
    gui_modules::Fx13Segment& getTitle() { return *title; }
    gui_modules::Fx13Segment& getUnitDisplay() { return *unitDisplay; }
    gui_modules::Fx7Segment& getValueDisplay() { return *valueDisplay; }
    /** The parameter the displays show now. */
    ncl::Cpar* shownParameter() const { return selection->shownParameter(0); }

protected:
    template <size_t N, size_t R>
    FxLampReverbPage(const Look& look, const dynpages::WidgetRow (&rows)[N], const fxselection::Rule (&rules)[R])
        : FxLampReverbPage(look, rows, (int) N, rules, R)
    {
    }
    FxLampReverbPage(const Look& look, const dynpages::WidgetRow* rows, int rowCount, const fxselection::Rule* rules,
                     size_t ruleCount);

private:
    /** Reads the unit's output levels, keeps the lit count and repaints the lamps. */
    void onMeterTick(ae::Cfxunit& unit) override;
    void paintOver(juce::Graphics& g) override;
    void placeOthers() override;
    juce::Component* childAt(int child) const;

    const Look look;
    int litLamps = 0;
    std::unique_ptr<gui_modules::Fx13Segment> title;
    std::unique_ptr<gui_modules::Fx13Segment> unitDisplay;
    std::unique_ptr<gui_modules::Fx7Segment> valueDisplay;
    std::unique_ptr<FxSelectionDisplay> selection;
};
