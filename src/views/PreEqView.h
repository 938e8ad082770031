// The channel editor's tap EQ page: the selected channel's three-band pre EQ ("peq") with its on switch and the
// channel's tap solo, reached from the sends view.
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
#include "gui_modules/TxtButton.h"
#include "ncl/Cpar.h"
#include "views/BandHold.h"

#include <array>
#include <memory>

class EqSetup;

/*
    Who calls whom: the home view builds it for page 12 and keeps it; message thread only. It follows "selidx", the
    tool state, "eqdisp" and its own band selector; a strip without a pre EQ sends the home view back to the sends
    view (page 8) while this page is shown.
*/
class PreEqView : public juce::Component, public juce::Button::Listener
{
public:
    struct Layout
    {
        enum Child : int
        {
            closeButton,
            title,
            eqSwitch,
            soloButton,
            bandButtons,
            gainEncoder,
            qEncoder,
            frequencyEncoder,
            scale,
            settings,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };
    static constexpr int bandCount = 3;

    PreEqView(int width, int height);
    ~PreEqView() override;

    void buttonClicked(juce::Button* button) override;
    void mouseDown(const juce::MouseEvent& event) override;
    void mouseUp(const juce::MouseEvent& event) override;
    void paint(juce::Graphics& g) override;
    void resized() override;

    juce::Component* childAt(int child, int n = 0) const;
    BandHold& getBandHold() { return hold; }

    /** The view's own selected band 0..2 (not the EQ view's "bandidx"). */
    ncl::CparInt bandSelector{nullptr};

    std::unique_ptr<gui_modules::RtaGraph> rtaGraph;
    std::unique_ptr<gui_modules::EqGraph> eqGraph;
    std::unique_ptr<gui_modules::EqScale> scale;
    std::unique_ptr<gui_modules::IconButton> closeButton;
    std::unique_ptr<gui_modules::TextLabel> title;
    std::unique_ptr<gui_modules::OnOffSwitch> eqSwitch;
    std::unique_ptr<gui_modules::TxtButton> soloButton;
    std::array<std::unique_ptr<gui_modules::RadioButton>, bandCount> bandButtons;
    std::unique_ptr<gui_modules::Encoder> gainEncoder;
    std::unique_ptr<gui_modules::Encoder> qEncoder;
    std::unique_ptr<gui_modules::Encoder> frequencyEncoder;
    std::unique_ptr<EqSetup> settings;

private:
    void refresh();
    void bindBand();

    BandHold hold;
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(PreEqView)
};
