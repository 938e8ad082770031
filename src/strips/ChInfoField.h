// The name plates of the fader strips: a strip's or a DCA's name bar in its colour, its number and its icon.
// A click selects, a long press, right click or Ctrl click opens the name, icon and colour pop-up.
#pragma once

#include "gui_modules/ParameterBinding.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ae
{
class Cchannel;
class Cgroup;
} // namespace ae

/**
    What both plates share: the touch-and-hold gesture. A press starts a one-shot 750 ms timer while "touchholdon"
    is on; a drag of 6 pixels or the release stops it; when it fires the pop-up opens. A right or Ctrl press opens it
    at once.
*/
class NamePlate : public juce::Component, public ncl::ClistenCallbackHandler, public juce::Timer
{
public:
    ~NamePlate() override;

    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;

protected:
    NamePlate() = default;

    /** Handles a press: a popup click runs the timer's action at once (true); otherwise the hold starts. */
    bool pressStartsHold(const juce::MouseEvent& e);

    /** "Arial" 14 centred in the name bar on one line, cut with an ellipsis when too long; black while lit, else
        light grey. */
    static void paintName(juce::Graphics& g, const juce::String& name, int width, bool lit);
    static void paintBar(juce::Graphics& g, juce::Colour colour, int width);

private:
    JUCE_DECLARE_NON_COPYABLE(NamePlate)
};

/** The plate of strip 0..75, with the state of its alternative-input switch where it has one. */
class ChInfoField : public NamePlate
{
public:
    /** The constructor's showAltState, named. */
    static constexpr bool followsAltState = true;
    static constexpr bool showsAltInputOnly = false;

    /** showAltState: follow the alternative-input switch (the source selectors) rather than only show it exists. */
    ChInfoField(int width, int height, bool showAltState);
    ~ChInfoField() override;

    /** Shows strip 0..75 (an index outside shows the empty plate). */
    void setChannel(int channelIndex);

    void listenCallback(int tag, ncl::Cnode* node) override;
    void paint(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDoubleClick(const juce::MouseEvent& e) override;
    /** The hold fired: selects the strip and opens the name, icon and colour pop-up. */
    void timerCallback() override;

    int getChannelIndex() const { return channelIndex; }
    ae::Cchannel* getStrip() const { return strip; }

    juce::Colour colour;
    juce::String name;
    int icon = 0;
    bool hasAlt = false;
    bool altOn = false;
    const bool showAltState;
    /** Draw the colour header and the name in black whatever "led" says (the fader-layer pages do). */
    bool alwaysColoured = false;

private:
    enum Tag
    {
        colourTag = 0,
        nameTag = 1,
        iconTag = 2,
        sourceIdTag = 3,
        altSourceTag = 4
    };

    void bindStrip();

    int channelIndex = 0;
    ae::Cchannel* strip = nullptr;
    gui_modules::ParameterBinding colourBinding{*this, colourTag};
    gui_modules::ParameterBinding nameBinding{*this, nameTag};
    gui_modules::ParameterBinding iconBinding{*this, iconTag};
    gui_modules::ParameterBinding sourceIdBinding{*this, sourceIdTag};
    gui_modules::ParameterBinding altSourceBinding{*this, altSourceTag};
    gui_modules::ParameterBinding ledBinding{*this, nameTag};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ChInfoField)
};

/** The plate of DCA group 0..15: name bar, "D" number and icon. A release opens the DCA page (24). */
class DcaInfoField : public NamePlate
{
public:
    static constexpr int dcaPage = 24;

    DcaInfoField(int width, int height);
    ~DcaInfoField() override;

    /** Shows DCA 0..15 (an index outside shows the empty plate). */
    void setDca(int dca);

    void listenCallback(int tag, ncl::Cnode* node) override;
    void paint(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    /** The hold fired: opens the name, icon and colour pop-up on the DCA. */
    void timerCallback() override;

    int getDcaIndex() const { return dcaIndex; }

    juce::Colour colour;
    juce::String name;
    int icon = 0;

private:
    enum Tag
    {
        colourTag = 0,
        nameTag = 1,
        iconTag = 2
    };

    int dcaIndex = 0;
    ae::Cgroup* dca = nullptr;
    gui_modules::ParameterBinding colourBinding{*this, colourTag};
    gui_modules::ParameterBinding nameBinding{*this, nameTag};
    gui_modules::ParameterBinding iconBinding{*this, iconTag};
    gui_modules::ParameterBinding ledBinding{*this, nameTag};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(DcaInfoField)
};
