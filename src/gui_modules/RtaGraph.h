// The RTA graph: the console's real-time analyser as 119 bars behind a curve, with a keyboard strip under them and
// a message when the console's one analyser is busy elsewhere.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/ParameterBinding.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ae
{
class Cchannel;
class Cfx;
class Crtacfg;
} // namespace ae

namespace ce
{
class Crtaconfig;
}

namespace ncl
{
class ConnectionState;
}

namespace gui_modules
{
/**
    Every graph on screen asks for the console's one RTA by writing the wanted source and tap into the audio
    engine's RTA configuration ("rtasrc", "rtatap"), and says so in words when the console runs something else.
    What it reads and follows it is handed by its builder (Sources).

    The view variant follows the selected strip ("selidx", tag 0), the page ("pageidx", tag 1), the tap preference
    of its page or the insert it shows (tag 1) and the display preference (tag 2). The fixed variant (effects pages)
    shows the input of its effects unit, fxUnit, which the page writes directly. Both repaint on every meter tick
    (tag 9) while showing, and ask for the RTA meters then. A graph that is not showing ignores every notice; hidden
    by its page or window, it does not hear the tick until it shows again.

    Clicks pass through to the components under it. It paints nothing while the editor is offline, or at a width
    other than 360, 600, 840 and 960.
*/
class RtaGraph : public juce::Component, public ncl::ClistenCallbackHandler
{
public:
    static constexpr int tickTag = 9;
    static constexpr int stripTag = 0;
    static constexpr int pageTag = 1;
    static constexpr int displayTag = 2;

    /** What the graph reads and follows besides its display and colour preferences; each may be null. */
    struct Sources
    {
        /** The audio-engine root's meter tick. */
        ncl::Cpar* meterTick = nullptr;
        /** The audio engine's RTA configuration: the request the graph writes and the state the console reports. */
        ae::Crtacfg* analyser = nullptr;
        /** The effects rack: the analyser's display and the units. Without it the graph asks for and draws nothing. */
        ae::Cfx* effects = nullptr;
        /** The audio-engine root's strips (console::strips::count of them), whose inserts the insert pages show. */
        ae::Cchannel* const* strips = nullptr;
        /** The editor-local "selidx" and "pageidx", which the view variant follows. */
        ncl::Cpar* selectedStrip = nullptr;
        ncl::Cpar* page = nullptr;
        /** The editor-local RTA preferences: the taps of the channel EQ and filter views. */
        ce::Crtaconfig* preferences = nullptr;
        /** The connected flag: offline the graph paints nothing. */
        const ncl::ConnectionState* connection = nullptr;
    };

    /** The view variant: the bars take their colour from colourPar, the display mode from displayPar. */
    RtaGraph(int width, int height, ncl::Cpar* displayPar, ncl::Cpar* colourPar, const Sources& sources);
    /** The fixed variant: bars of rgb at alpha (0..255); messages in the bottom 28 pixels when messageAtBottom. */
    RtaGraph(int width, int height, int rgb, int alpha, bool messageAtBottom, const Sources& sources);
    ~RtaGraph() override;

    void listenCallback(int tag, ncl::Cnode* node) override;
    void paint(juce::Graphics& g) override;

    /** On an insert page, or for an effects page's unit: asks for the input of the effects unit shown. */
    void selectInsertSource();

    /** The effects unit (0..15) whose page shows the graph, -1 for the channel views. */
    int fxUnit = -1;
    /** The source (strip 1..76, or effects unit 1..16) and tap (0..14) this graph asks the RTA for. */
    int wantedSource = 0;
    int wantedTap = 0;
    /**
        The monitoring page's monitor selector (0 phones, 1 speakers), which the monitor EQ view hands over; null
        means phones.
    */
    ncl::Cpar* monitorSelector = nullptr;

    ncl::Cpar* getDisplayParameter() const { return displayParameter; }

private:
    void bindSources();
    void tapStep(int page);
    void writeSource(int source) const;
    void writeTap(int tap) const;
    bool displayOn() const;
    int currentPage() const;
    int selectedStripNumber() const;
    bool selectedStripHoldsUnit(int unit) const;
    void paintMessage(juce::Graphics& g) const;
    void paintKeyboard(juce::Graphics& g, int peakBand) const;

    const Sources sources;
    ncl::Cpar* displayParameter = nullptr;
    ncl::Cpar* colourParameter = nullptr;
    int fixedColour = -1;
    int fixedAlpha = 0;
    bool messageAtBottom = false;

    ParameterBinding stripBinding{*this, stripTag};
    ParameterBinding pageBinding{*this, pageTag};
    ParameterBinding tapBinding{*this, pageTag};
    ParameterBinding displayBinding{*this, displayTag};
    BindingSet ticks;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(RtaGraph)
};
} // namespace gui_modules
