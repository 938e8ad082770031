// The common body of the effects pages built from a widget table: background, widgets, bind and layout.
#pragma once

#include "gui_modules/FxLabelModes.h"
#include "pages/dynamics/DynPageKit.h"
#include "pages/fx/FxModelBase.h"

namespace fxpages
{
/** The entries a row of an effects page binds besides the unit parameters 0 to 39: the insert's on switch, and
    nothing at all (a key the page handles itself, which keeps its toggle state off). */
constexpr int insertEntry = -1;
constexpr int noEntry = -2;

constexpr int noLabel = gui_modules::FxLabelModes::noLabel;
constexpr int topLabel = gui_modules::FxLabelModes::topWhileHighlighted;
constexpr int bottomLabel = gui_modules::FxLabelModes::bottomWhileHighlighted;

/** The film strips of the effects knobs hold 65 frames unless a page says otherwise. */
constexpr int knobFrames = 65;
} // namespace fxpages

/**
    An effects page whose knobs, switches and lamps come from one constexpr table: it paints its background at
    (0, 0) and then what the page draws over it, places the widgets from their rows and binds each to the entry of
    its row. A null insertOn leaves the widgets of the insert detached (they keep their look and write nothing).
*/
class FxTablePage : public FxModelBase
{
public:
    ~FxTablePage() override;

    void bind(ncl::Cpar* insertOn, ncl::Cpar** unitParams) override;
    void resized() override;
    void paint(juce::Graphics& g) override;

    const dynpages::PageWidgets& getWidgets() const { return widgets; }
    /** The page's background image name. */
    const char* getBackground() const { return background; }

protected:
    template <size_t N>
    FxTablePage(const char* backgroundIn, const dynpages::WidgetRow (&rows)[N])
        : FxTablePage(backgroundIn, rows, (int) N)
    {
    }
    FxTablePage(const char* background, const dynpages::WidgetRow* rows, int count);

    /** Draws over the background (screens, lamps) from what the page keeps. */
    virtual void paintOver(juce::Graphics&) {}
    /** Places what the page builds beyond its rows. */
    virtual void placeOthers() {}

    dynpages::PageWidgets& pageWidgets() { return widgets; }

private:
    const char* background;
    dynpages::PageWidgets widgets;
};
