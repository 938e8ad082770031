// The value displays of an effects page that show the page's parameter whose control was pressed last.
#pragma once

#include "gui_modules/BindingSet.h"

#include <cstddef>
#include <vector>

namespace gui_modules
{
class Fx7Segment;
class Fx13Segment;
} // namespace gui_modules

namespace ncl
{
class Cpar;
}

namespace fxselection
{
/** The unit text of a display that shows its value in kilohertz. */
constexpr const char* kiloUnit = "KHZ";
/** The name shown for a parameter without label or key. */
constexpr const char* unnamed = "?";

/**
    What a press on a control of one of the page's unit parameters shows: the page's display it goes to, the
    Fx7Segment format, and a fixed unit text (null: the unit field follows the parameter's own unit).
*/
struct Rule
{
    int unitParam;
    int display;
    int format;
    const char* unitText;
};

/**
    The first rule whose unit parameter is par itself among unitParams (compared by identity, so any control that
    writes the same parameter counts); null for a null par, null unitParams or a parameter of none of the rules.
*/
const Rule* ruleFor(const Rule* rules, size_t count, ncl::Cpar* const* unitParams, const ncl::Cpar* par);

/** The first rule for unit parameter index; null when the table has none. */
const Rule* ruleOfIndex(const Rule* rules, size_t count, int unitParam);

/** What a name field shows of par: its label, else its key, else unnamed (an empty text counts as none). */
const char* nameOf(const ncl::Cpar& par);
} // namespace fxselection

/**
    Follows the program's selected control for one page: whenever a control becomes the selected one and writes one
    of the page's parameters, the display its rule names shows that parameter (value, name, unit); anything else
    leaves every display as it was. bind starts each display on its own parameter again.

    The page owns the fields and declares this after them, so it stops listening before they go. Message thread only.
*/
class FxSelectionDisplay
{
public:
    /** One display: a value field, an optional name field, a unit field, and what it shows after each bind. */
    struct Display
    {
        gui_modules::Fx7Segment* value;
        gui_modules::Fx13Segment* name;
        gui_modules::Fx13Segment* unit;
        int startParam;
    };

    /** Listens to the selection from now on; the rules must outlive this (a page's constexpr table). */
    FxSelectionDisplay(std::vector<Display> displays, const fxselection::Rule* rules, size_t ruleCount);
    template <size_t N>
    FxSelectionDisplay(std::vector<Display> displaysIn, const fxselection::Rule (&rulesIn)[N])
        : FxSelectionDisplay(std::move(displaysIn), rulesIn, N)
    {
    }
    ~FxSelectionDisplay();

    /** Takes the unit's parameters (never null) and shows each display's start parameter. */
    void bind(ncl::Cpar** unitParams);

    /** The parameter display d shows now; null before the first bind or for a display the page lacks. */
    ncl::Cpar* shownParameter(int d) const;

private:
    void show(const fxselection::Rule& rule);
    void followSelection();

    std::vector<Display> displays;
    std::vector<ncl::Cpar*> shown;
    const fxselection::Rule* const rules;
    const size_t ruleCount;
    ncl::Cpar** params = nullptr;
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE(FxSelectionDisplay)
};
