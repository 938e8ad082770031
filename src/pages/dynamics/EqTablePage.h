// The common body of the equaliser pages built from a widget table: background, widgets, bind and layout.
#pragma once

#include "gui_modules/FxLabelModes.h"
#include "pages/dynamics/DynPageKit.h"
#include "pages/dynamics/EqModelBase.h"

namespace eqpages
{
/** The entries a row of an equaliser page binds besides the band parameters 0 to N - 1. */
constexpr int onEntry = -1;
constexpr int mixEntry = -2;

/** The value labels the equaliser pages give their knobs and faders: none, or shown while the pointer is over the
    control at its top or bottom. */
constexpr int noLabel = gui_modules::FxLabelModes::noLabel;
constexpr int topLabel = gui_modules::FxLabelModes::topWhileHighlighted;
constexpr int bottomLabel = gui_modules::FxLabelModes::bottomWhileHighlighted;
} // namespace eqpages

/**
    A page whose widgets come from one constexpr table: it paints its background at (0, 0), places the widgets from
    their rows and binds each to the entry of its row. A row names on, mix or a band entry below the model's band
    count; any other entry binds nothing, so a page never reaches a placeholder slot.
*/
class EqTablePage : public EqModelBase
{
public:
    ~EqTablePage() override;

    void bind(ncl::Cpar* on, ncl::Cpar* mix, ncl::Cpar** bandParams) override;
    void resized() override;
    void paint(juce::Graphics& g) override;

    const dynpages::PageWidgets& getWidgets() const { return widgets; }
    /** The page's background image name. */
    const char* getBackground() const { return background; }
    /** The band parameters the model defines (N). */
    int getBandCount() const { return bandCount; }

protected:
    template <size_t N>
    EqTablePage(const char* backgroundIn, int bandCountIn, const dynpages::WidgetRow (&rows)[N])
        : EqTablePage(backgroundIn, bandCountIn, rows, (int) N)
    {
    }
    EqTablePage(const char* background, int bandCount, const dynpages::WidgetRow* rows, int count);

private:
    const char* background;
    int bandCount;
    dynpages::PageWidgets widgets;
};
