// The monitor EQ page: the 8-band EQ of the phones or the speakers output, with its on switch, the output's pan and
// width, a press-and-hold band reset and a reset of the whole EQ.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/Encoder.h"
#include "gui_modules/EqGraph.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/OnOffSwitch.h"
#include "gui_modules/Placement.h"
#include "gui_modules/RadioButton.h"
#include "gui_modules/RtaGraph.h"
#include "gui_modules/TextLabel.h"
#include "ncl/Cpar.h"
#include "views/BandHold.h"

#include <array>
#include <memory>

class EqSetup;
namespace ae
{
class Cmoncfg;
}

/*
    Who calls whom: the channel section builds one as its page 23 and keeps it; message thread only. The monitoring
    page (page 22) opens it and hands over its monitor selector (0 phones, 1 speakers), which this view follows with
    every binding; CLOSE goes back to page 22. The whole-EQ reset asks first in the page area's alert.
*/
class MonEqView : public juce::Component, public juce::Button::Listener
{
public:
    struct Layout
    {
        enum Child : int
        {
            closeButton,
            title,
            eqSwitch,
            panEncoder,
            widthEncoder,
            bandButtons,
            gainEncoder,
            qEncoder,
            frequencyEncoder,
            resetButton,
            scale,
            settings,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };
    static constexpr int bandCount = 8;

    explicit MonEqView(ncl::Cpar& monitorSelector);
    ~MonEqView() override;

    void buttonClicked(juce::Button* button) override;
    void mouseDown(const juce::MouseEvent& event) override;
    void mouseUp(const juce::MouseEvent& event) override;
    void paint(juce::Graphics& g) override;
    void resized() override;

    juce::Component* childAt(int child, int n = 0) const;
    BandHold& getBandHold() { return hold; }
    /** The output the selector chooses, or null. */
    ae::Cmoncfg* output() const;

    /** The view's selected band 0..7, kept across the selector's changes. */
    ncl::CparInt bandSelector{nullptr};

    std::unique_ptr<gui_modules::RtaGraph> rtaGraph;
    std::unique_ptr<gui_modules::EqGraph> eqGraph;
    std::unique_ptr<gui_modules::EqScale> scale;
    std::unique_ptr<gui_modules::IconButton> closeButton;
    std::unique_ptr<gui_modules::TextLabel> title;
    std::unique_ptr<gui_modules::OnOffSwitch> eqSwitch;
    std::unique_ptr<gui_modules::Encoder> panEncoder;
    std::unique_ptr<gui_modules::Encoder> widthEncoder;
    std::array<std::unique_ptr<gui_modules::RadioButton>, bandCount> bandButtons;
    std::unique_ptr<gui_modules::Encoder> gainEncoder;
    std::unique_ptr<gui_modules::Encoder> qEncoder;
    std::unique_ptr<gui_modules::Encoder> frequencyEncoder;
    std::unique_ptr<gui_modules::IconButton> resetButton;
    std::unique_ptr<EqSetup> settings;

private:
    void outputChanged();
    void bindBand();
    void layOut();

    ncl::Cpar& monitorSelector;
    BandHold hold;
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MonEqView)
};
