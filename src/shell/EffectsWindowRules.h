// The rules of the effects windows as plain functions: when a unit's page shows, the content's height, the strip
// label of the insert point and the window's title.
#pragma once

#include <string>

namespace ae
{
class Cinsert;
}

namespace app
{
constexpr int effectsContentWidth = 1184;
/** The content's height without a page, or with a page lower than tallPageHeight; with a taller page. */
constexpr int effectsShortHeight = 348;
constexpr int effectsTallHeight = 392;
constexpr int tallPageHeight = 341;
/** The height of an effects page of the usual size, which the preview of an unplaced unit is shaded over. */
constexpr int effectsPageHeight = 336;

/** The content's height for a page of pageHeight pixels, or for no page (pageShown false). */
constexpr int effectsContentHeight(bool pageShown, int pageHeight)
{
    return pageShown && pageHeight >= tallPageHeight ? effectsTallHeight : effectsShortHeight;
}

/**
    Whether an insert lets the unit's page show: the insert is in FX mode (or has no mode), its state is OK, and the
    unit has a model (modelIndex, the step index of "mdl", above 0).
*/
bool showsEffectsPage(const ae::Cinsert& insert, int modelIndex);

/** Whether the FX key (the model chooser) shows for the insert: FX mode or no mode, and its state OK. */
bool showsModelChooser(const ae::Cinsert& insert);

/** The insert point's number label: the strip's kind ("CH", "AUX", "BUS", "MAIN", "MATRIX") and number in it. */
std::string insertStripLabel(int strip);

/** The window's title: "FX", the unit's number (unit + 1), ": " and the model's long name. */
std::string effectsWindowTitle(int unit, const char* modelLongName);
} // namespace app
