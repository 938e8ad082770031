// The channel editor's EQ page: the selected strip's main equaliser of any kind with its band keys, graph, band
// encoders, model, mix and band solo, the channel's input filter shortcuts, the RTA and the EQ/RTA settings.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/Encoder.h"
#include "gui_modules/EqGraph.h"
#include "gui_modules/FilterGraph.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/MultiButton.h"
#include "gui_modules/OnOffSwitch.h"
#include "gui_modules/Placement.h"
#include "gui_modules/RadioButton.h"
#include "gui_modules/RtaGraph.h"
#include "gui_modules/TxtButton.h"
#include "views/BandHold.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

class EqModelPage;
class EqSetup;
namespace ae
{
class Cchannel;
class Cequalizer;
} // namespace ae

/*
    Who calls whom: the home view builds it for page 4 and keeps it; everything runs on the message thread. It binds
    itself to "selidx" (and the RTA tap preference), and on a new strip to that strip's EQ "on", "$solobd", band-mode
    notice and "mdl"; further to the tool state, "eqdisp", "bandidx" and a channel's filter "mdl". Writes go to the
    parameters with the editor as source; the whole-EQ reset asks first in the page area's alert.
*/
class EqView : public juce::Component, public juce::Button::Listener
{
public:
    struct Layout
    {
        enum Child : int
        {
            eqSwitch,
            modelButton,
            mixEncoder,
            freezeButton,
            filterButton,
            tiltEncoder,
            resetButton,
            scale,
            bandButtons,
            bandSolo,
            lowBand,
            gainEncoder,
            qEncoder,
            frequencyEncoder,
            highBandNarrow,
            highBandWide,
            lowCutButton,
            highCutButton,
            lowCutEncoder,
            highCutEncoder,
            modelPage,
            settings,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    EqView(int width, int height);
    ~EqView() override;

    void buttonClicked(juce::Button* button) override;
    void mouseDown(const juce::MouseEvent& event) override;
    void mouseUp(const juce::MouseEvent& event) override;
    void paint(juce::Graphics& g) override;
    void resized() override;

    /** Binds the band encoders and the filter shortcuts to the selected band. */
    void updateBandControls();

    juce::Component* childAt(int child, int n = 0) const;

    BandHold& getBandHold() { return hold; }
    int getBandCount() const { return bandCount; }

    std::unique_ptr<gui_modules::RtaGraph> rtaGraph;
    std::unique_ptr<gui_modules::FilterGraph> filterGraph;
    std::unique_ptr<gui_modules::EqGraph> eqGraph;
    std::unique_ptr<gui_modules::EqScale> scale;
    std::unique_ptr<gui_modules::OnOffSwitch> eqSwitch;
    std::unique_ptr<gui_modules::MultiButton> modelButton;
    std::unique_ptr<gui_modules::Encoder> mixEncoder;
    std::unique_ptr<gui_modules::TxtButton> freezeButton;
    std::unique_ptr<gui_modules::MultiButton> filterButton;
    std::unique_ptr<gui_modules::Encoder> tiltEncoder;
    std::unique_ptr<gui_modules::IconButton> resetButton;
    std::array<std::unique_ptr<gui_modules::RadioButton>, 8> bandButtons;
    std::unique_ptr<gui_modules::TxtButton> bandSolo;
    std::unique_ptr<gui_modules::MultiButton> lowBand;
    std::unique_ptr<gui_modules::Encoder> gainEncoder;
    std::unique_ptr<gui_modules::Encoder> qEncoder;
    std::unique_ptr<gui_modules::Encoder> frequencyEncoder;
    std::unique_ptr<gui_modules::MultiButton> highBand;
    std::unique_ptr<gui_modules::IconButton> lowCutButton;
    std::unique_ptr<gui_modules::IconButton> highCutButton;
    std::unique_ptr<gui_modules::Encoder> lowCutEncoder;
    std::unique_ptr<gui_modules::Encoder> highCutEncoder;
    std::unique_ptr<EqModelPage> modelPage;
    std::unique_ptr<EqSetup> settings;

private:
    void selectionChanged();
    void layOutGraphs();
    void rebuildBands();
    void showFilterCaption();
    void showModelPage();
    void showFilterCurve();
    void soloBandChanged();
    void bandChanged();
    void toggleBandSolo();
    void moveSoloBand(int band);
    void toolChanged();
    void resetHeldBand(int band);

    ae::Cchannel* strip() const;
    ae::Cequalizer* eq() const;
    bool isChannel() const;
    bool standardModel() const;

    int bandCount = 8;
    int kind = 0;
    BandHold hold;
    // Last, so that it goes first: its callbacks reach every widget.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(EqView)
};
