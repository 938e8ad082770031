// What the DELAY/REVERB and the BLUE PLATE pages share: a reverb front panel with six knobs in a row, five selector
// keys and two displays (value, name, unit) that show the page's control touched last.
#pragma once

#include "gui_modules/Fx13Segment.h"
#include "gui_modules/Fx7Segment.h"
#include "gui_modules/FxActiveButton.h"
#include "pages/fx/FxSelectionDisplay.h"
#include "pages/fx/FxTablePage.h"

#include <array>
#include <memory>

namespace fxpanelreverb
{
constexpr int leftDisplay = 0;
constexpr int rightDisplay = 1;
constexpr int displayCount = 2;
constexpr int keyCount = 5;

/** A selector key: its strip, the unit parameter it edits and where it sits. */
struct Key
{
    const char* strip;
    int par;
    int x;
    int y;
};
} // namespace fxpanelreverb

/**
    The pages differ only in data: background, knob rows, keys, the widths of the name and unit fields, the rules of
    what a pressed control shows and the parameter each display starts on at every bind. The keys light while their
    parameter's control is the selected one; a display edits what it shows.
*/
class FxPanelReverb : public FxTablePage
{
public:
    /** What sets one page apart. */
    struct Panel
    {
        const char* background;
        const fxpanelreverb::Key* keys;
        int nameWidth;
        int unitWidth;
        /** The name and unit fields' alignment: the delay/reverb trims their spaces, the plate keeps them. */
        int textAlignment;
        int startParams[fxpanelreverb::displayCount];
    };

    ~FxPanelReverb() override;

    void bind(ncl::Cpar* insertOn, ncl::Cpar** unitParams) override;
    void resized() override;

    gui_modules::Fx7Segment& getValueField(int display) { return *valueFields[(size_t) display]; }
    gui_modules::Fx13Segment& getNameField(int display) { return *nameFields[(size_t) display]; }
    gui_modules::Fx13Segment& getUnitField(int display) { return *unitFields[(size_t) display]; }
    gui_modules::FxActiveButton& getKey(int k) { return *keys[(size_t) k]; }
    const FxSelectionDisplay& getSelectionDisplay() const { return *selection; }

protected:
    template <size_t N, size_t R>
    FxPanelReverb(const Panel& panel, const dynpages::WidgetRow (&rows)[N], const fxselection::Rule (&rules)[R])
        : FxPanelReverb(panel, rows, (int) N, rules, R)
    {
    }
    FxPanelReverb(const Panel& panel, const dynpages::WidgetRow* rows, int rowCount, const fxselection::Rule* rules,
                  size_t ruleCount);

private:
    juce::Component* childAt(int child, int n) const;

    const Panel panel;
    std::array<std::unique_ptr<gui_modules::Fx7Segment>, fxpanelreverb::displayCount> valueFields;
    std::array<std::unique_ptr<gui_modules::Fx13Segment>, fxpanelreverb::displayCount> nameFields;
    std::array<std::unique_ptr<gui_modules::Fx13Segment>, fxpanelreverb::displayCount> unitFields;
    std::array<std::unique_ptr<gui_modules::FxActiveButton>, fxpanelreverb::keyCount> keys;
    // After the fields it shows on, so it stops following the selection before they go.
    std::unique_ptr<FxSelectionDisplay> selection;
};
