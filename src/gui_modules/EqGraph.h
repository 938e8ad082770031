// The equaliser graph: the magnitude response of an equaliser (optionally with the channel's input filter) on the
// 20 Hz to 20 kHz axis, with its grid, band markers and draggable band handles, and the frequency scale under it.
#pragma once

#include "gui_modules/GraphSupport.h"
#include "gui_modules/ParameterBinding.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>
#include <vector>

namespace ae
{
class Cchannel;
class Cequalizer;
class Cchfilter;
} // namespace ae

namespace gui_modules
{
class EqGraph;

/**
    A band handle. It never moves itself during a drag: the drag writes the band's parameters and their change,
    coming back through the graph's listener, places it. Horizontal movement moves the frequency; vertical movement
    moves the gain, or the Q with Ctrl or the right button; one-pixel vertical jitter is collected until it reaches
    two pixels. The wheel moves the Q while the graph's gesture preferences let it.
*/
class EqDrag : public RingHandle
{
public:
    EqDrag(EqGraph& graph, int band, int margin);

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;

    EqGraph& graph;
    const int band;
    int placedX = 0;
    int placedY = 0;
    int margin;
    int lastScreenX = 0;
    int lastScreenY = 0;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(EqDrag)
};

/**
    Draws one equaliser node. Modes: 0 the small send and monitor graphs (curve only), 1 the EQ, filter and
    monitor-EQ views (grid, markers, handles), 2 the setup view (grid, band crosses), 3 the pre-EQ view (as 1).

    Handles follow the bands, and gestures write them, only while the equaliser runs its standard model (or has no
    model choice); with another model they stay put and only the band selection is written.

    The curve is read from the equaliser's cached response (and the filter's) once per column at each paint: no
    filter maths runs in the graph. Listeners: tag 0 the equaliser node, tag 1 the filter node. What a press needs
    beyond its own equaliser (band listen, gesture preferences) it is handed.
*/
class EqGraph : public juce::Component, public ncl::ClistenCallbackHandler
{
public:
    static constexpr int maxBands = 8;
    /** The mode codes (see above). */
    enum Mode : int
    {
        curveOnly = 0,
        editorView = 1,
        setupView = 2,
        preEqView = 3
    };

    /**
        What a press on a handle needs to move the listened band along (see chooseBand). Not handed, or offline, a
        press only selects.
    */
    struct BandListen
    {
        /** The editor-local "selidx": the strip whose equaliser's band listen follows the press. */
        const ncl::Cpar* selectedStrip = nullptr;
        /** The audio-engine root's strips (console::strips::count of them). */
        ae::Cchannel* const* strips = nullptr;
        /** The console mirror's "selidx" and "bandidx": its band moves along while it shows the same strip. */
        const ncl::Cpar* consoleStrip = nullptr;
        ncl::Cpar* consoleBand = nullptr;
        /** The connected flag. */
        const ncl::ConnectionState* connection = nullptr;
    };

    /** Without a node the graph must be given one with setParameter before it paints. */
    EqGraph(int width, int height, ae::Cequalizer* eqNode, int mode, ncl::Cpar* bandSelection);
    ~EqGraph() override;

    /** Rebinds the equaliser without a callback; when bands are shown, shows the new node's bands. */
    void setParameter(ae::Cequalizer* eqNode);
    /** Shows handles for bands 0..count - 1 (model gate open) and hides the others; graphs with handles only. */
    void setBandCount(int count);
    /** Adds the channel's input filter (null removes it) to every point of the curve. */
    void setFilterNode(ae::Cchfilter* filterNode);
    /** Sets and shows the text above a band. */
    void setBandLabel(int band, const char* text);
    /** Shows or hides one handle; bands without a handle are ignored. */
    void setHandleVisible(int band, bool visible);
    /** Brings the handles to the front with the chosen band on top and in the highlight colour. */
    void selectBand(int band);
    void setBandListen(const BandListen& listen) { bandListen = listen; }
    /** The wheel preference the handles obey; on until handed. */
    void setGesturePreferences(const GesturePreferences& preferences) { gestures = preferences; }
    const GesturePreferences& getGesturePreferences() const { return gestures; }

    void listenCallback(int tag, ncl::Cnode* node) override;
    void paint(juce::Graphics& g) override;

    /** Whether handles follow the bands and gestures write them: no model choice, or the standard model. */
    bool modelGateOpen() const;
    /**
        Makes band the chosen one and writes the band selection; with soloStep (a press on a handle) and while the
        band listen of the selected strip's equaliser is on, moves the listened band too.
    */
    void chooseBand(int band, bool soloStep);
    /** Places band's handle on its frequency and gain; nothing while the model gate is closed. */
    void placeHandle(int band);
    /**
        Whether the setup view draws band's cross: on a bus equaliser a cut filter on band 0 or 7 takes the places
        of the bands next to it, as many as its sections.
    */
    bool crossShown(int band) const;

    /** The band's frequency, gain and Q parameters (null when the band or the parameter does not exist). */
    ncl::Cpar* frequencyParameter(int band) const;
    ncl::Cpar* gainParameter(int band) const;
    ncl::Cpar* qParameter(int band) const;

    ae::Cequalizer* getEqNode() const { return eqNode; }
    ae::Cchfilter* getFilterNode() const { return filterNode; }
    EqDrag* getHandle(int band) const;
    juce::Label& getBandLabel(int band) { return bandLabels[band]; }

    ncl::Cpar* bandSelection;
    const int mode;
    bool showGrid;
    int rangeDb = 40;
    int bandCount = 0;
    int selectedBand = 0;
    float bandFreq[maxBands] = {};
    juce::Colour backgroundColour;
    juce::Colour gridColour;
    juce::Colour curveColourOn;
    juce::Colour curveColourOff;

    /** The highlight of the chosen band's marker and cross. */
    static constexpr juce::uint32 selectedColour = 0xff4a90e2;

private:
    void paintGrid(juce::Graphics& g) const;
    void paintMarkers(juce::Graphics& g) const;
    void paintCrosses(juce::Graphics& g);
    /** The curve's level at column x: the equaliser plus the filter, in dB. */
    float levelAt(int x);
    float referenceDb() const;
    int bandCountOfType() const;
    void readBandFrequency(int band);

    std::unique_ptr<EqDrag> handles[maxBands];
    juce::Label bandLabels[maxBands];
    ae::Cequalizer* eqNode = nullptr;
    ae::Cchfilter* filterNode = nullptr;
    BandListen bandListen;
    GesturePreferences gestures;
    std::vector<juce::Point<float>> curvePoints;
    ParameterBinding eqBinding{*this, ParameterBinding::mainTag};
    ParameterBinding filterBinding{*this, ParameterBinding::secondTag};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(EqGraph)
};

/** The row of 15 frequency labels (20 to 20K) under a graph; pages build it 856 x 18 with margin 8. */
class EqScale : public juce::Component
{
public:
    static constexpr int labelCount = 15;

    EqScale(int width, int height, int margin);

    void resized() override;

    juce::Label& getLabel(int k) { return labels[k]; }

    const int margin;

private:
    juce::Label labels[labelCount];

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(EqScale)
};
} // namespace gui_modules
