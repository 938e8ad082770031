// The monitoring page: the monitor bus switches, the talk keys and talkback channel settings with their
// destinations, and the settings of the phones or speakers output.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/Placement.h"
#include "ncl/Cpar.h"
#include "routing/MonTagBox.h"

#include <array>
#include <functional>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

class TalkButton;
class TalkDestBox;
class TalkOverlay;

namespace ae
{
class Cmoncfg;
class Ctalkbackch;
} // namespace ae

namespace gui_modules
{
class Encoder;
class EqGraph;
class Fader;
class FaderScale;
class IconButton;
class Meter;
class MeterScale;
class MultiButton;
class MultiSwitch;
class OnOffSwitch;
class TabField;
class TextLabel;
} // namespace gui_modules

/**
    The left column switches the solo/monitor bus; the middle group edits talkback channel A or B (talkSelect()),
    greyed by an overlay while no strip carries talkback; the right half edits the output the monitor selector
    names (0 phones, 1 speakers). On the RACK model the speakers' level fader edits their own level and the talk
    level shows; elsewhere the fader shows the console's level and takes no mouse.

    A press on a destination box toggles it and a drag carries that state across the boxes it passes; a press in
    the EQ well opens the monitor EQ page. The page is handed the direct-input picker and the tag colours (pop-ups
    and tag look-up live above it). Message thread only; built once and kept to the end.
*/
class Monitor : public juce::Component, private juce::Button::Listener
{
public:
    struct Handed
    {
        /** Opens the direct-input strip picker on parameter, pointing at target; none: the key does nothing. */
        std::function<void(juce::Component& target, ncl::Cpar& parameter)> openDirectInput;
        MonTagBox::TagColour tagColour = nullptr;
    };

    /** The page's children as its placement table names them. */
    struct Layout
    {
        enum Child : int
        {
            talkKeys,
            monitorBusKeys,
            soloKeys,
            talkTabs,
            switchModeTitle,
            switchMode,
            talkLevel,
            autoDimTitle,
            busDim,
            monDim,
            sendLevelsTitle,
            individual,
            busDestinations,
            matrixDestinations,
            mainDestinations,
            overlay,
            monitorTabs,
            tagBox,
            settingsTitle,
            levelTitle,
            source,
            sourceLevel,
            sourceMix,
            dim,
            pflDim,
            bandSolo,
            directIn,
            eqTitle,
            eqCurve,
            delayFader,
            distanceMarks,
            invert,
            delay,
            limiter,
            meterScale,
            meters,
            meterCaption,
            levelFader,
            faderScale,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    static constexpr int destinationCount = 28;
    static constexpr int monitorEqPage = 23;
    /** The EQ well's press area, edges included. */
    static constexpr int eqWellLeft = 694, eqWellRight = 869, eqWellTop = 164, eqWellBottom = 217;

    /** monitorSelector: 0..1, phones or speakers (the page parameters' monitor selector). */
    Monitor(ncl::Cpar& monitorSelector, Handed handed);
    ~Monitor() override;

    /** 0..1: the talkback channel the talkback group edits, A or B; outside the trees. */
    static ncl::CparInt& talkSelect();

    void paint(juce::Graphics& g) override;
    void resized() override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;

    /** Child n of a table row's id; null for an id without children. */
    juce::Component* childAt(int child, int n = 0);

    TalkDestBox& destination(int i) { return *destinations[(size_t) i]; }
    /** The output the right half edits. */
    ae::Cmoncfg* output() const;

    std::array<std::unique_ptr<TalkButton>, 2> talkKeys;
    std::unique_ptr<gui_modules::TextLabel> settingsTitle;
    std::unique_ptr<gui_modules::Encoder> talkLevel, busDim, monDim, limiter, dim, pflDim, bandSolo, sourceLevel,
        sourceMix;
    std::unique_ptr<gui_modules::MultiSwitch> switchMode;
    std::unique_ptr<gui_modules::OnOffSwitch> individual;
    std::unique_ptr<gui_modules::Fader> levelFader, delayFader;
    std::unique_ptr<gui_modules::MultiButton> source, directIn;
    std::unique_ptr<gui_modules::IconButton> invert, delay;
    std::unique_ptr<gui_modules::EqGraph> eqCurve;
    std::array<std::unique_ptr<gui_modules::Meter>, 2> meters;
    std::unique_ptr<MonTagBox> tagBox;
    std::unique_ptr<TalkOverlay> overlay;

private:
    enum Tag : int
    {
        selectorTag = 0,
        delayTag = 1,
        talkTag = 2,
        assignTag = 3,
        modelTag = 4,
        activityTag = 5
    };

    void buttonClicked(juce::Button* button) override;
    void bindOutput();
    void bindTalkChannel();
    void showDelayColour();
    void showModel();
    ae::Ctalkbackch* talkChannel() const;
    TalkDestBox* destinationAt(juce::Point<int> p) const;

    ncl::Cpar& monitorSelector;
    const Handed handed;

    std::array<std::unique_ptr<gui_modules::IconButton>, 3> monitorBusKeys;
    std::array<std::unique_ptr<gui_modules::IconButton>, 4> soloKeys;
    std::array<std::unique_ptr<gui_modules::TabField>, 2> talkTabs, monitorTabs;
    std::unique_ptr<gui_modules::TextLabel> switchModeTitle, autoDimTitle, sendLevelsTitle, levelTitle, eqTitle,
        meterCaption;
    std::array<std::unique_ptr<gui_modules::TextLabel>, 5> distanceMarks;
    std::array<std::unique_ptr<TalkDestBox>, destinationCount> destinations;
    std::unique_ptr<gui_modules::MeterScale> meterScale;
    std::unique_ptr<gui_modules::FaderScale> faderScale;

    bool dragging = false;
    bool dragValue = false;
    // Last: it goes first, before the widgets its callbacks touch.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Monitor)
};
