// The channel editor's gate and dynamics pages: one processor of the selected strip with its model, key and
// crossover keys, mix and gain, and either its own editor (curve, time curve, six encoders) or its model's page.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/DynGraph.h"
#include "gui_modules/Encoder.h"
#include "gui_modules/MultiButton.h"
#include "gui_modules/MultiSwitch.h"
#include "gui_modules/OnOffSwitch.h"
#include "gui_modules/Placement.h"
#include "gui_modules/TextLabel.h"
#include "gui_modules/TimeCurve.h"
#include "gui_modules/TxtButton.h"
#include "shell/DynViewRules.h"

#include <array>
#include <memory>

class DynModelPage;
namespace ae
{
class Cdynamics;
}

/*
    Who calls whom: the home view builds two, the gate variant for page 2 and the dynamics variant for page 3, and
    keeps them; message thread only. Each binds itself to "selidx" and the pop-up index, and on every full refresh
    to the shown node's "mdl", "on", its side chain's "src" and, for the compressor and expander, AUTO. A strip
    without the node (the gate of any strip but a channel) hides the view and binds nothing; the home view shows it
    again at the next selection change. The view writes "pageidx" itself (KEY FILTER, XOVER MODE); every other write
    is a widget's own.
*/
class DynView : public juce::Component, public juce::Button::Listener
{
public:
    struct Layout
    {
        enum Child : int
        {
            onSwitch,
            modelButton,
            mixEncoder,
            accentEncoder,
            gainEncoder,
            keyTapButton,
            keySourceButton,
            keyFilterButton,
            keySoloButton,
            crossoverButton,
            crossoverSolo,
            detectorLabel,
            envelopeLabel,
            autoLabel,
            detectorSwitch,
            envelopeSwitch,
            autoSwitch,
            scale,
            transferGraph,
            timeCurve,
            modelPage,
            lowerEncoders,
            upperEncoders,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    DynView(int width, int height, bool gate);
    ~DynView() override;

    void buttonClicked(juce::Button* button) override;
    void paint(juce::Graphics& g) override;
    void resized() override;

    juce::Component* childAt(int child, int n = 0) const;

    /** The node the view shows now: the selected strip's gate or dynamics, null when it has none. */
    ae::Cdynamics* shownNode() const;
    bool isGateVariant() const { return gate; }
    /** How many full refreshes ran (for the benchmark and the tests). */
    int getRefreshCount() const { return refreshCount; }

    std::unique_ptr<gui_modules::OnOffSwitch> onSwitch;
    std::unique_ptr<gui_modules::MultiButton> modelButton;
    std::unique_ptr<gui_modules::Encoder> mixEncoder;
    std::unique_ptr<gui_modules::Encoder> accentEncoder;
    std::unique_ptr<gui_modules::Encoder> gainEncoder;
    std::unique_ptr<gui_modules::MultiButton> keyTapButton;
    std::unique_ptr<gui_modules::MultiButton> keySourceButton;
    std::unique_ptr<gui_modules::MultiButton> keyFilterButton;
    std::unique_ptr<gui_modules::TxtButton> keySoloButton;
    std::unique_ptr<gui_modules::MultiButton> crossoverButton;
    std::unique_ptr<gui_modules::TxtButton> crossoverSolo;
    std::array<std::unique_ptr<gui_modules::TextLabel>, 3> labels;
    std::unique_ptr<gui_modules::MultiSwitch> detectorSwitch;
    std::unique_ptr<gui_modules::MultiSwitch> envelopeSwitch;
    std::unique_ptr<gui_modules::MultiSwitch> autoSwitch;
    std::unique_ptr<gui_modules::DynScale> scale;
    std::unique_ptr<gui_modules::DynGraph> transferGraph;
    std::unique_ptr<gui_modules::TimeCurve> timeCurve;
    std::unique_ptr<DynModelPage> modelPage;
    std::array<std::unique_ptr<gui_modules::Encoder>, dynview::encoderCount> encoders;

private:
    enum LabelIndex : int
    {
        detectorText = 0,
        envelopeText = 1,
        autoText = 2
    };

    void fullRefresh();
    void envelopeStep();
    void keyTapStep();
    void bindEncoders(ae::Cdynamics& node, const dynview::DynViewState& state);

    const bool gate;
    int modelId = -1;
    int refreshCount = 0;
    // Last, so that it goes first: its callbacks reach every widget.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(DynView)
};
