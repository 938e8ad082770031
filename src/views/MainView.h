// The channel editor's main sends page: the selected strip's output stage (name, fader with meters, mute, solo, pan
// and width) beside its four main sends, or, for a main or matrix, its output delay in four units.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/Encoder.h"
#include "gui_modules/Fader.h"
#include "gui_modules/FaderScale.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/Meter.h"
#include "gui_modules/MultiSwitch.h"
#include "gui_modules/MuteSoloButton.h"
#include "gui_modules/Pan.h"
#include "gui_modules/Placement.h"
#include "gui_modules/TextLabel.h"
#include "views/DelayBlock.h"
#include "views/MainStrip.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace ae
{
class Cchannel;
}

/*
    Who calls whom: the home view builds it once as page 7 (1206 x 438) and shows or hides it; message thread only.
    It rebinds at every announcement of "selidx". Channels, aux channels and buses show their main sends (a bus's
    output delay is on the input page); mains and matrices, which send to no main, show their output delay instead.
    The SOLO key does not switch by itself: the view does, clearing the other solos first while "EXCL SOLO" is on.
*/
class MainView : public juce::Component, private juce::Button::Listener
{
public:
    static constexpr int mainCount = 4;

    struct Layout
    {
        enum Child : int
        {
            sendsTitle,
            delayTitle,
            mainStrips,
            delayFader,
            unitSwitch,
            delayOnButton,
            scaleLabels,
            pan,
            widthEncoder,
            panEncoder,
            stripLabel,
            levelTitle,
            muteKey,
            soloKey,
            meterScale,
            meterLeft,
            meterRight,
            stereoCaption,
            faderScale,
            stripFader,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    /** selection: the editor-local "selidx"; exclusiveSolo: the local "EXCL SOLO" switch (null counts as off). */
    MainView(int width, int height, ncl::Cpar& selection, const ncl::Cpar* exclusiveSolo);
    ~MainView() override;

    /** Whether the output delay, rather than the main sends, is shown. */
    bool showsDelay() const { return delayShown; }
    MainStrip& getMainStrip(int i) const { return *strips[(size_t) i]; }
    /** Where the marker of the strip's effective fader level is drawn. */
    juce::Rectangle<int> markerBounds() const;

    void paint(juce::Graphics& g) override;
    void resized() override;
    juce::Component* childAt(int child, int n = 0);

    gui_modules::TextLabel sendsTitle;
    gui_modules::TextLabel delayTitle;
    std::array<std::unique_ptr<MainStrip>, mainCount> strips;
    gui_modules::Fader delayFader;
    gui_modules::MultiSwitch unitSwitch;
    gui_modules::IconButton delayOnButton;
    delayblock::ScaleLabels scaleLabels;
    gui_modules::Pan pan;
    gui_modules::Encoder widthEncoder;
    gui_modules::Encoder panEncoder;
    gui_modules::TextLabel stripLabel;
    gui_modules::TextLabel levelTitle;
    gui_modules::MuteSoloButton muteKey;
    gui_modules::MuteSoloButton soloKey;
    gui_modules::MeterScale meterScale;
    gui_modules::Meter meterLeft;
    gui_modules::Meter meterRight;
    gui_modules::TextLabel stereoCaption;
    gui_modules::FaderScale faderScale;
    gui_modules::Fader stripFader;

private:
    ae::Cchannel* selectedStrip() const;
    void rebind();
    void bindDelay(ae::Cchannel& strip);
    void showDelayTexts();
    void showScaleTexts(bool unitChanged);
    void clickSolo();
    void buttonClicked(juce::Button* button) override;

    ncl::Cpar& selection;
    const ncl::Cpar* exclusiveSolo;
    bool delayShown = false;
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MainView)
};
