// The GENERAL tab of the setup window: the editor's own preferences, the console's meter settings and USB host
// speed, and the opener of the always-on-top list.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/Placement.h"
#include "setup/SetupPageStyle.h"

#include <juce_gui_basics/juce_gui_basics.h>

class CcontrolEngine;

namespace gui_modules
{
class Encoder;
class IconButton;
class MultiButton;
class OnOffSwitch;
class TextLabel;
} // namespace gui_modules

/**
    Built once, hidden, by the setup window. It holds no state of its own: every control is bound to its node of the
    editor-local control engine (its "$globals", "cfg" and "_guiprefs", which never reach the console) or of the
    audio-engine tree ("/cfg.mtr", "/$syscfg.usbh_spd", which do). Its drawing assumes 1100 x 392 pixels.

    Bindings, all on the message thread: the USB host speed shows or hides the two note lines, "pagesync" enables
    the ONLY CHANNEL STRIP row and colours its connector. SOURCE opens the meter-source list and SETUP the
    always-on-top page, each in a call-out box of its own.
*/
class SetupGeneral : public juce::Component, public juce::Button::Listener
{
public:
    /** The page's children as its placement table names them. */
    struct Layout
    {
        enum Child : int
        {
            operationTitle,
            setupButton,
            operationLabelsTop,
            operationSwitchesTop,
            operationLabelsLower,
            tapFlashSwitch,
            operationSwitchesLower,
            meterTitle,
            meterSourceLabel,
            sourceButton,
            meterTapLabel,
            meterTapSwitch,
            faderMeterLabels,
            faderMeterSwitches,
            reducedRateLabel,
            reducedRateSwitch,
            preferencesTitle,
            usbSpeedLabel,
            usbSpeedSwitch,
            noteLines,
            linkLabel,
            onlyStripLabel,
            preferenceLabels,
            preferenceSwitches,
            greyLabel,
            gammaEncoder,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    static constexpr int setupWidth = 264;
    static constexpr int setupHeight = 568;

    SetupGeneral();
    ~SetupGeneral() override;

    void resized() override;
    void paint(juce::Graphics&) override;
    void buttonClicked(juce::Button*) override;

    /** Child n of a placement row; null for none. */
    juce::Component* childAt(int child, int n = 0) const { return children.at(child, n); }

    gui_modules::IconButton& getSetupButton() { return *setupButton; }
    gui_modules::MultiButton& getSourceButton() { return *sourceButton; }
    gui_modules::OnOffSwitch& getOnlyStripSwitch() { return *onlyStripSwitch; }
    gui_modules::TextLabel& getOnlyStripLabel() { return *onlyStripLabel; }
    gui_modules::Encoder& getGammaEncoder() { return *gammaEncoder; }
    /** The row label of a placement row's child n (a TextLabel). */
    juce::String rowText(int child, int n = 0) const;
    /** The connector's colour as it was painted last. */
    juce::Colour getConnectorColour() const;

private:
    void buildOperation(CcontrolEngine& local);
    void buildMeterSettings();
    void buildPreferences(CcontrolEngine& local);
    void showUsbSpeed();
    void showPageSync();

    setup::PageChildren children{*this, Layout::childCount};
    gui_modules::IconButton* setupButton = nullptr;
    gui_modules::MultiButton* sourceButton = nullptr;
    gui_modules::OnOffSwitch* onlyStripSwitch = nullptr;
    gui_modules::TextLabel* onlyStripLabel = nullptr;
    gui_modules::Encoder* gammaEncoder = nullptr;
    ncl::Cpar* pageSync = nullptr;
    // After the children its callbacks show the state in, so that it goes before them.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SetupGeneral)
};
