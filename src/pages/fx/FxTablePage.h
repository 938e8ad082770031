// The common body of the effects pages built from a widget table: background, widgets, bind, layout and meter tick.
#pragma once

#include "gui_modules/FxLabelModes.h"
#include "gui_modules/ParameterBinding.h"
#include "pages/dynamics/DynPageKit.h"
#include "pages/fx/FxModelBase.h"

namespace fxpages
{
/** The entries a row of an effects page binds besides the unit parameters 0 to 39: the insert's on switch, and
    nothing at all (a key the page handles itself, which keeps its toggle state off). */
constexpr int insertOnEntry = -1;
constexpr int noEntry = -2;

constexpr int noLabel = gui_modules::FxLabelModes::noLabel;
constexpr int topLabel = gui_modules::FxLabelModes::topWhileHighlighted;
constexpr int bottomLabel = gui_modules::FxLabelModes::bottomWhileHighlighted;

/** The film strips of the effects knobs hold 65 frames unless a page says otherwise. */
constexpr int knobFrames = 65;
} // namespace fxpages

/*
    Who calls whom: the effects container builds the page once and binds it each time it shows a unit. A page that
    shows levels hears the audio-engine root's meter tick (tag 9) from its construction on, also while hidden; on
    each tick it reads the unit its slot names (the editor's selected unit while it has none), keeps the derived
    integers and repaints only its meter rectangles. Paint reads only those. Message thread only; no locks.
*/

/**
    An effects page whose knobs, switches and lamps come from one constexpr table: it paints its background at
    (0, 0) and then what the page draws over it, places the widgets from their rows and binds each to the entry of
    its row. A null insertOn leaves the widgets of the insert detached (they keep their look and write nothing).
*/
class FxTablePage : public FxModelBase, public ncl::ClistenCallbackHandler
{
public:
    /** The row entry that stands for the insert's on switch. */
    static constexpr int insertOnEntry = fxpages::insertOnEntry;
    static constexpr int meterTickTag = 9;

    ~FxTablePage() override;

    void bind(ncl::Cpar* insertOn, ncl::Cpar** unitParams) override;
    void resized() override;
    void paint(juce::Graphics& g) override;
    /** The meter tick reads the unit's meters (onMeterTick); other tags go to onListen. */
    void listenCallback(int tag, ncl::Cnode* node) override;

    const dynpages::PageWidgets& getWidgets() const { return widgets; }
    /** The page's background image name. */
    const char* getBackground() const { return background; }
    /** The unit parameters of the last bind, or null. */
    ncl::Cpar** getUnitParams() const { return params; }

protected:
    template <size_t N>
    FxTablePage(const char* backgroundIn, const dynpages::WidgetRow (&rows)[N])
        : FxTablePage(backgroundIn, rows, (int) N)
    {
    }
    FxTablePage(const char* background, const dynpages::WidgetRow* rows, int count);

    /** Draws over the background (screens, lamps, meters) from what the page keeps. */
    virtual void paintOver(juce::Graphics&) {}
    /** Places what the page builds beyond its rows. */
    virtual void placeOthers() {}

    /** Starts hearing the program's meter tick; a page that shows levels calls it last in its constructor. */
    void listenToMeterTick();
    /** Reads the unit's meters, keeps what the page shows and repaints its meter rectangles. */
    virtual void onMeterTick(ae::Cfxunit&) {}
    /** Notices of the page's own listeners (tags other than the meter tick's). */
    virtual void onListen(int) {}

    dynpages::PageWidgets& pageWidgets() { return widgets; }

    ncl::Cpar** params = nullptr;

private:
    const char* background;
    dynpages::PageWidgets widgets;
    gui_modules::ParameterBinding meterListener{*this, meterTickTag};
};
