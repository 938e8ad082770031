// The value displays of an effects page that show the page's parameter whose control was pressed last.
#include "pages/fx/FxSelectionDisplay.h"

#include "gui_modules/ControlElement.h"
#include "gui_modules/Fx13Segment.h"
#include "gui_modules/Fx7Segment.h"
#include "ncl/Cpar.h"

namespace fxselection
{
const Rule* ruleFor(const Rule* rules, size_t count, ncl::Cpar* const* unitParams, const ncl::Cpar* par)
{
    if (par == nullptr || unitParams == nullptr)
        return nullptr;
    // The array must reach every rule's index. A null entry cannot match, since par is not null
    // here, and when two rules name the same parameter the earlier one wins.
    for (size_t r = 0; r < count; ++r)
        if (unitParams[rules[r].unitParam] == par)
            return &rules[r];
    return nullptr;
}

// Works on the table alone, so it needs no bound parameters.
const Rule* ruleOfIndex(const Rule* rules, size_t count, int unitParam)
{
    for (size_t r = 0; r < count; ++r)
        if (rules[r].unitParam == unitParam)
            return &rules[r];
    return nullptr;
}

const char* nameOf(const ncl::Cpar& par)
{
    // A node without key or label keeps an empty text rather than none.
    if (const char* label = par.getLabel(); label != nullptr && *label != 0)
        return label;
    if (const char* key = par.getName(); key != nullptr && *key != 0)
        return key;
    return unnamed;
}
} // namespace fxselection

namespace
{
constexpr int selectionTag = 0;
} // namespace

// The shown list is sized from the member displays, not from the moved argument, so displays must
// stay declared before it. Each slot is null until something is shown.
FxSelectionDisplay::FxSelectionDisplay(std::vector<Display> displaysIn, const fxselection::Rule* rulesIn,
                                       size_t ruleCountIn)
    : displays(std::move(displaysIn)), shown(displays.size(), nullptr), rules(rulesIn), ruleCount(ruleCountIn)
{
    // Quietly: the selection before this page existed is not the page's to show.
    bindings.bindQuietly(selectionTag, &gui_modules::ControlElement::getSelectionTrigger(),
                         [this] { followSelection(); });
}

FxSelectionDisplay::~FxSelectionDisplay()
{
    // The listener's lambda holds this, so it is dropped before the other members go.
    bindings.unbindAll();
}

void FxSelectionDisplay::bind(ncl::Cpar** unitParams)
{
    // Only the pointer is kept, so the array must stay alive until the next bind.
    params = unitParams;
    // The first rule for a start parameter decides which display is filled, so that rule has to
    // name the display that lists the parameter. A start parameter without a rule leaves its
    // display alone.
    for (const auto& display : displays)
        if (const auto* rule = fxselection::ruleOfIndex(rules, ruleCount, display.startParam))
            show(*rule);
}

ncl::Cpar* FxSelectionDisplay::shownParameter(int d) const
{
    return d >= 0 && d < (int) shown.size() ? shown[(size_t) d] : nullptr;
}

void FxSelectionDisplay::show(const fxselection::Rule& rule)
{
    // Before the first bind, or for a rule naming a display the page lacks, nothing is shown.
    if (params == nullptr || rule.display < 0 || rule.display >= (int) displays.size())
        return;
    auto* par = params[rule.unitParam];
    // A slot without a parameter leaves the display on what it showed before.
    if (par == nullptr)
        return;
    const auto& display = displays[(size_t) rule.display];
    shown[(size_t) rule.display] = par;
    display.value->setParameter(par, rule.format);
    if (display.name != nullptr)
        display.name->setText(fxselection::nameOf(*par));
    if (rule.unitText != nullptr)
    {
        // Detached first, so the field stops following the parameter it showed earlier before the
        // fixed text, such as KHZ, goes in.
        display.unit->setParameter(nullptr);
        display.unit->setText(rule.unitText);
    }
    else
    {
        display.unit->setParameter(par);
    }
}

void FxSelectionDisplay::followSelection()
{
    const auto* selected = gui_modules::ControlElement::getSelectedElement();
    if (selected == nullptr)
        return;
    // Before the first bind params is null, and a control may have no parameter; ruleFor answers
    // null for both and the displays stay as they are.
    if (const auto* rule = fxselection::ruleFor(rules, ruleCount, params, selected->getParameter()))
        show(*rule);
}
