// The common body of the effects pages built from a widget table: background, widgets, bind, layout and the meter
// tick of the pages that show levels.
#pragma once

#include "gui_modules/ParameterBinding.h"
#include "pages/dynamics/DynPageKit.h"
#include "pages/fx/FxModelBase.h"

/*
    Who calls whom: the effects container builds the page once and binds it each time it shows a unit. A page that
    shows levels hears the audio-engine root's meter tick (tag 9) from its construction on, also while hidden; on
    each tick it reads the unit its slot names (the editor's selected unit while it has none), keeps the derived
    integers and repaints only its meter rectangles. Paint reads only those. Message thread only; no locks.
*/

/**
    A page whose widgets come from one constexpr table. A row's entry is the unit parameter it binds, or
    insertOnEntry for the insert's on switch. It paints its background at (0, 0) and then its meters.
*/
class FxTablePage : public FxModelBase, public ncl::ClistenCallbackHandler
{
public:
    /** The row entry that stands for the insert's on switch. */
    static constexpr int insertOnEntry = -1;
    static constexpr int meterTickTag = 9;

    ~FxTablePage() override;

    void bind(ncl::Cpar* insertOn, ncl::Cpar** unitParams) override;
    void resized() override;
    void paint(juce::Graphics& g) override;
    /** The meter tick reads the unit's meters (onMeterTick); other tags go to onListen. */
    void listenCallback(int tag, ncl::Cnode* node) override;

    const dynpages::PageWidgets& getWidgets() const { return widgets; }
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

    /** Starts hearing the program's meter tick; a page that shows levels calls it last in its constructor. */
    void listenToMeterTick();
    /** Reads the unit's meters, keeps what the page shows and repaints its meter rectangles. */
    virtual void onMeterTick(ae::Cfxunit&) {}
    /** Notices of the page's own listeners (tags other than the meter tick's). */
    virtual void onListen(int) {}
    /** Draws the meters over the background from the kept values only. */
    virtual void paintMeters(juce::Graphics&) {}
    dynpages::PageWidgets& pageWidgets() { return widgets; }

    ncl::Cpar** params = nullptr;

private:
    const char* background;
    dynpages::PageWidgets widgets;
    gui_modules::ParameterBinding meterListener{*this, meterTickTag};
};
