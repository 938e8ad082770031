// The meter bridge's settings pop-up: PRE or POST for each kind of strip.
#pragma once

#include "gui_modules/Placement.h"
#include "ncl/Cpar.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace gui_modules
{
class IconButton;
class MultiSwitch;
class TextLabel;
} // namespace gui_modules

/**
    Covers the whole page and darkens it around its panel. CLOSE or a press outside the panel sets the tool
    selection and the pop-up level to 0, which hides it (the page follows the tool selection); a press inside the
    panel keeps it open. Message thread only.
*/
class MeterSetup : public juce::Component, private juce::Button::Listener
{
public:
    static constexpr int rowCount = 5;

    struct Layout
    {
        enum Child : int
        {
            title,
            closeButton,
            rowLabels,
            rowSwitches,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    /** The panel, in the page's coordinates. */
    static constexpr int panelX = 448, panelY = 80, panelSize = 300;

    /** toolSelection and popupLevel: the editor's tool selection and pop-up level, both set to 0 on closing. */
    MeterSetup(ncl::Cpar* toolSelection, ncl::Cpar* popupLevel);
    ~MeterSetup() override;

    void paint(juce::Graphics& g) override;
    void resized() override;
    void mouseDown(const juce::MouseEvent& e) override;
    juce::Component* childAt(int child, int n);

    gui_modules::IconButton& getCloseButton() { return *closeButton; }
    gui_modules::MultiSwitch& rowSwitch(int row) { return *switches[(size_t) row]; }

private:
    void buttonClicked(juce::Button* button) override;
    void close();

    ncl::Cpar* const toolSelection;
    ncl::Cpar* const popupLevel;
    std::unique_ptr<gui_modules::TextLabel> title;
    std::unique_ptr<gui_modules::IconButton> closeButton;
    std::array<std::unique_ptr<gui_modules::TextLabel>, rowCount> labels;
    std::array<std::unique_ptr<gui_modules::MultiSwitch>, rowCount> switches;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MeterSetup)
};
