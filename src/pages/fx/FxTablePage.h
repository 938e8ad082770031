// The common body of the effects pages built from a widget table: background, widgets, bind and layout.
#pragma once

#include "gui_modules/FxLabelModes.h"
#include "pages/dynamics/DynPageKit.h"
#include "pages/fx/FxModelBase.h"

namespace fxpages
{
/** The entry of a row bound to the insert's on switch; entries 0 and up are the unit's generic parameters. */
constexpr int insertOnEntry = -1;
/** The unit's generic parameters a row may name. */
constexpr int unitParamCount = 40;

constexpr int noLabel = gui_modules::FxLabelModes::noLabel;
constexpr int bottomLabel = gui_modules::FxLabelModes::bottomWhileHighlighted;
} // namespace fxpages

/**
    A page whose widgets come from one constexpr table: it paints its background at (0, 0), places the widgets from
    their rows and binds each to the entry of its row. A null insertOn leaves the widgets on it detached: they keep
    their look and write nothing.
*/
class FxTablePage : public FxModelBase
{
public:
    ~FxTablePage() override;

    void bind(ncl::Cpar* insertOn, ncl::Cpar** unitParams) override;
    void resized() override;
    void paint(juce::Graphics& g) override;

    const dynpages::PageWidgets& getWidgets() const { return widgets; }
    const char* getBackground() const { return background; }

protected:
    template <size_t N>
    FxTablePage(const char* backgroundIn, const dynpages::WidgetRow (&rows)[N])
        : FxTablePage(backgroundIn, rows, (int) N)
    {
    }
    FxTablePage(const char* background, const dynpages::WidgetRow* rows, int count);

private:
    const char* background;
    dynpages::PageWidgets widgets;
};
