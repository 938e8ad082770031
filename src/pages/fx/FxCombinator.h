// The COMBINATOR effects page: the five-band compressor's global controls, the selected band's controls, its bands
// drawn between their crossovers with their live gain, and the analyser of the unit's input.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/RtaGraph.h"
#include "models/graphs/CombinatorCurves.h"
#include "pages/dynamics/DynPageKit.h"
#include "pages/fx/FxModelBase.h"

#include <memory>

/**
    Model 47, 1096 x 336. BAND SELECT picks which band's THR, GAIN, BYP and WIDTH the band knobs edit (a press on
    the curves picks the band under it); each band change binds the page again. Covers lie over RELEASE while AUTO
    REL is on and over SBC SPEED while SBC ON is off, and block them. The curves repaint on each meter datagram and
    each band gain change; the widths and SLOPE move the crossovers. Message thread only.
*/
class FxCombinator final : public FxModelBase
{
public:
    /** The five bands between four crossovers, with their live levels; it takes no clicks. */
    class Ccurves : public juce::Component
    {
    public:
        explicit Ccurves(const graphs::combinator::Crossovers& crossovers);

        void setParameters(ncl::Cpar** unitParams);
        void paint(juce::Graphics& g) override;

        /** The unit whose meters the curves show; -1 follows the editor's selected unit. */
        int slot = noSlot;

        /** The selected band (0 without parameters), held within the five bands. */
        int selectedBand() const;
        /** Band k's level in dB: its extra meter and its GAIN, within +-20 dB. */
        float bandDb(int k) const;
        /** The run of a skirt for the chosen SLOPE ("24" without parameters). */
        float skirtRun() const;

    private:
        const graphs::combinator::Crossovers& crossovers;
        ncl::Cpar** params = nullptr;
    };

    /** A cover over a knob that cannot be used now: dims it and takes its clicks. */
    class Cdisabler : public juce::Component
    {
    public:
        Cdisabler();
        void paint(juce::Graphics& g) override;
    };

    static constexpr int bandCount = graphs::combinator::bandCount;
    static constexpr juce::uint32 bandColours[bandCount] = {0xfffd6d6d, 0xffe49529, 0xffde6aea, 0xff9d90ff, 0xff08c0c0};
    static inline const juce::Rectangle<int> curvesArea{84, 61, 360, 212};
    static inline const juce::Rectangle<int> analyserArea{84, 63, 360, 70};
    static inline const juce::Rectangle<int> bandControlsArea{512, 158, 400, 120};

    explicit FxCombinator(ncl::Cnode* meterTrigger = FxModelBase::meterTrigger());
    ~FxCombinator() override;

    void bind(ncl::Cpar* insertOn, ncl::Cpar** unitParams) override;
    /** Tells the curves and the analyser the unit; the page keeps no slot of its own. */
    void setSlot(int fxSlot) override;
    void resized() override;
    void paint(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& event) override;
    gui_modules::RtaGraph* getRtaGraph() override { return analyser.get(); }

    const dynpages::PageWidgets& getWidgets() const { return widgets; }
    Ccurves& getCurves() { return *curves; }
    Cdisabler& getReleaseCover() { return *releaseCover; }
    Cdisabler& getSbcCover() { return *sbcCover; }
    const graphs::combinator::Crossovers& getCrossovers() const { return crossovers; }
    /** How many times the page has been bound (by the container, and by each band change). */
    int getBindCount() const { return bindCount; }

private:
    void bandSelected();
    void placeCrossovers();
    void showCovers();
    void meterArrived();
    bool unitParamOn(int index) const;

    std::unique_ptr<gui_modules::RtaGraph> analyser;
    ncl::Cpar** params = nullptr;
    graphs::combinator::Crossovers crossovers{};
    std::unique_ptr<Ccurves> curves;
    std::unique_ptr<Cdisabler> releaseCover;
    std::unique_ptr<Cdisabler> sbcCover;
    dynpages::PageWidgets widgets;
    int bindCount = 0;
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxCombinator)
};
