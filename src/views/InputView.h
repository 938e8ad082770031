// The channel editor's input page: the selected strip's sources with their head amp, trim and balance, input meters,
// polarity, the filter keys of a channel, the input or output delay in four units, and the input source overlay.
#pragma once

#include "console/ConsoleLayout.h"
#include "gui_modules/BindingSet.h"
#include "gui_modules/Fader.h"
#include "gui_modules/FaderScale.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/Meter.h"
#include "gui_modules/MultiSwitch.h"
#include "gui_modules/OnOffSwitch.h"
#include "gui_modules/PhantomButton.h"
#include "gui_modules/Placement.h"
#include "gui_modules/TextLabel.h"
#include "gui_modules/TrimBalance.h"
#include "gui_modules/TxtButton.h"
#include "gui_modules/jButton.h"
#include "popups/SourceBox.h"
#include "views/DelayBlock.h"
#include "views/InputSourceSelect.h"
#include "views/MtxDirectSource.h"
#include "views/SetupViewSendDot.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>

namespace ae
{
class Cchannel;
class Csource;
} // namespace ae

/*
    Who calls whom: the home view builds it once as page 1 (1206 x 438) and shows or hides it; message thread only.
    It rebinds everything whenever "selidx" is announced (the home view announces it after every page change too).
    Channels and aux channels show their main and alternative sources; the head amp controls always follow the main
    source, also while the alternative one is active. Buses show their output delay here; mains and matrices have
    no delay on this page. The pop-up index opens the input source overlay: 1 on the main source, any other value
    above 0 on the alternative one. Buses, mains and matrices show which strips feed them as send dots, recoloured on
    a new selection, on every fifth tick of the 100 ms tick while the view shows and when it is shown; a click there
    opens the mix assignment pop-up.
    Matrices also show their direct input.
*/
class InputView : public juce::Component, private juce::Button::Listener
{
public:
    struct Layout
    {
        enum Child : int
        {
            channelInputCaption,
            mainTile,
            altTile,
            mainArea,
            altArea,
            sourceSwitch,
            inputSelectCaption,
            autoSwitch,
            gain,
            phantom,
            aesLabel,
            trimBalance,
            trimCaption,
            meterScale,
            meterLeft,
            meterRight,
            inCaption,
            stereoCaption,
            mono,
            invert,
            filterKey,
            lowCut,
            highCut,
            filterTool,
            delayCaption,
            delaySwitch,
            delayFader,
            unitSwitch,
            scaleLabels,
            channelCaption,
            auxCaption,
            busCaption,
            mainCaption,
            channelDots1,
            channelDots2,
            channelDots3,
            channelDots4,
            channelDots5,
            auxDots,
            busDots1,
            busDots2,
            mainDots,
            feedArea,
            enableCaption,
            directSwitch,
            directLevel,
            directScale,
            directInvert,
            directTiles,
            overlay,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    /** Colours the page gives the head amp and delay controls by their state. */
    static constexpr juce::uint32 activeGain = 0xfff0cb5c;
    static constexpr juce::uint32 inactive = 0xff8e8e8e;
    static constexpr juce::uint32 remoteActive = 0xfff0cb5c;
    static constexpr juce::uint32 remoteInactive = 0xff78652e;
    /** The direct input's chosen tile is outlined in these while on and off. */
    static constexpr juce::uint32 directOnOutline = 0xfff0cb5c;
    static constexpr juce::uint32 directOffOutline = 0xff78652e;
    /** The feed dots: 40 channels, 8 aux, 16 buses, 4 mains. */
    static constexpr int feedDotCount = sendDotCount;
    static constexpr int directTileCount = 4;

    /** selection, popupIndex, pageIndex: the editor-local "selidx", pop-up index and "pageidx". */
    InputView(int width, int height, ncl::Cpar& selection, ncl::Cpar& popupIndex, ncl::Cpar& pageIndex);
    ~InputView() override;

    /** The AES port label's background while it shows. */
    juce::Colour getAesColour() const { return aesColour; }

    void paint(juce::Graphics& g) override;
    void resized() override;

    juce::Component* childAt(int child, int n = 0);

    gui_modules::TextLabel channelInputCaption;
    SourceBox mainTile;
    SourceBox altTile;
    gui_modules::jButton mainArea;
    gui_modules::jButton altArea;
    gui_modules::MultiSwitch sourceSwitch;
    gui_modules::TextLabel inputSelectCaption;
    gui_modules::MultiSwitch autoSwitch;
    gui_modules::Fader gain;
    gui_modules::PhantomButton phantom;
    gui_modules::TextLabel aesLabel;
    gui_modules::TrimBalance trimBalance;
    gui_modules::TextLabel trimCaption;
    gui_modules::MeterScale meterScale;
    gui_modules::Meter meterLeft;
    gui_modules::Meter meterRight;
    gui_modules::TextLabel inCaption;
    gui_modules::TextLabel stereoCaption;
    gui_modules::IconButton mono;
    gui_modules::IconButton invert;
    gui_modules::TxtButton filterKey;
    gui_modules::IconButton lowCut;
    gui_modules::IconButton highCut;
    gui_modules::IconButton filterTool;
    gui_modules::TextLabel delayCaption;
    gui_modules::IconButton delaySwitch;
    gui_modules::Fader delayFader;
    gui_modules::MultiSwitch unitSwitch;
    delayblock::ScaleLabels scaleLabels;
    std::array<gui_modules::TextLabel, 4> feedCaptions;
    SendDotArray feedDots;
    gui_modules::jButton feedArea;
    gui_modules::TextLabel enableCaption;
    gui_modules::OnOffSwitch directSwitch;
    gui_modules::Fader directLevel;
    gui_modules::FaderScale directScale;
    gui_modules::IconButton directInvert;
    std::array<std::unique_ptr<MtxDirectSource>, directTileCount> directTiles;
    InputSourceSelect overlay;

    /** Recolours the feed dots from the sends now. */
    void showFeed();
    void restartFeed();

private:
    ae::Cchannel* selectedStrip() const;
    bool selectsSources() const;
    void rebind();
    void bindDelay(ae::Cchannel& strip);
    void bindFilter(ae::Cchannel& strip);
    void followMainSource();
    void followHeadamp();
    void followPopup();
    void followToolType();
    void showDelayTexts();
    void showScaleTexts(bool unitChanged);
    void layOutMeters();
    void bindFeed();
    void bindDirect(ae::Cchannel& strip);
    void followDirect();
    void followTick();
    void paintFeed(juce::Graphics& g);
    void buttonClicked(juce::Button* button) override;

    ncl::Cpar& selection;
    ncl::Cpar& popupIndex;
    ncl::Cpar& pageIndex;
    /** The selected strip's kind (0 channel .. 4 matrix), -1 for none. */
    int kind = -1;
    SendDotTicks feedTicks;
    juce::Colour aesColour{remoteInactive};
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(InputView)
};
