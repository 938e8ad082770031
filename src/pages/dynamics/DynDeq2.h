// The dual dynamic-EQ page: the dynamic-EQ controls for one band at a time, two band keys and a click area that
// toggles the band, and the response graph of both bands with the edited band's frequency marked.
#pragma once

#include "gui_modules/jButton.h"
#include "pages/dynamics/DynDeqBase.h"

class DynDeq2 final : public DynDeqBase, private juce::Button::Listener
{
public:
    enum Row : int
    {
        band1Key,
        band2Key,
        thresholdKnob,
        ratioKnob,
        attackKnob,
        releaseKnob,
        gainKnob,
        frequencyKnob,
        qKnob,
        modeLever,
        flatKey,
        bellKey,
        lowShelf1Key,
        lowShelf2Key,
        highShelf1Key,
        highShelf2Key
    };
    /** The band listener's tag, on the band selector "$page". */
    static constexpr int bandTag = 0;
    /** The band selector's entry, and how far band 2's entries lie beyond band 1's. */
    static constexpr int bandSelector = 22;
    static constexpr int bandStride = 9;
    /** Lies over band 1's key up to band 2's and takes its presses. */
    static inline const juce::Rectangle<int> bandArea{419, 3, 80, 80};

    explicit DynDeq2(ncl::Cnode* meterTick);

    /** Binds the band keys to "$page" and every other control to the entries of the band it selects. */
    void bind(ae::Cdynamics* node) override;
    void release() override;
    void resized() override;

    /** The band the controls are bound to: 0 or 1. */
    int getBand() const { return band; }
    gui_modules::jButton& getBandArea() { return bandAreaButton; }

    /** A "$page" index that selects a band of this page; another model's wider "$page" may hold more. */
    static bool isBand(int index) { return index == 0 || index == 1; }

protected:
    void designGraph(ae::Cdynamics& node) override;
    bool otherChange(int tag, ae::Cdynamics& node) override;

private:
    void buttonClicked(juce::Button* button) override;
    int selectedBand(ae::Cdynamics& node) const;

    gui_modules::jButton bandAreaButton;
    gui_modules::ParameterBinding bandListener{*this, bandTag};
    int band = 0;
};
