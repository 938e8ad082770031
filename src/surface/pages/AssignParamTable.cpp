// The item list and the effects-parameter list of the assignment page.
#include "surface/pages/AssignParamTable.h"

namespace
{
namespace rules = app::assign;
// Starting scroll ranges and count for construction; bindItems() replaces them with the bound
// list's own.
constexpr int itemScrollMax = 256;
constexpr int fxScrollMax = 100;
constexpr int builtItems = 10;
} // namespace

AssignTextList::AssignTextList(int width, int height, int scrollMax, int itemCountIn)
    : AssignList(width, height, scrollMax, itemCountIn)
{
    for (size_t r = 0; r < rows.size(); ++r)
    {
        // The label spans x 12 to width - 60, inside the black field that paint() draws from 4 to
        // width - 52 and clear of the scroll bar at width - 40.
        rows[r] = std::make_unique<gui_modules::TextLabel>(width - 72, rules::rowHeight, 18.0f,
                                                           juce::Colour(rules::normalText), juce::String(),
                                                           juce::Justification::centredLeft, 0);
        rows[r]->setTopLeftPosition(12, rules::rowTop + rules::rowPitch * (int) r);
        addAndMakeVisible(*rows[r]);
    }
}

AssignTextList::~AssignTextList()
{
    // Must come before the rows are destroyed, since a notice would refresh labels that no longer
    // exist.
    bindings.unbindAll();
}

void AssignTextList::bindItems(ncl::Cpar* par, int count, bool scrollToValue)
{
    // The count goes in first, to the list and to the bar, because bindTo() ends in refresh() and
    // clampedFirst() reads both.
    itemCount = count;
    scrollBar->setItemCount(count);
    bindTo(par, count, scrollToValue);
}

int AssignTextList::clampedFirst()
{
    // Seven items or fewer all fit, so any leftover scroll from a longer list is dropped.
    const int wanted = itemCount < rules::visibleRows + 1 ? 0 : std::min(firstItem(), scrollBar->getMaxPosition());
    if (wanted != firstItem())
        // Heard again through the position's notice; this refresh already shows the clamped rows.
        scrollPosition.setIndex(wanted, ncl::noForce, ncl::editorSource);
    return wanted;
}

void AssignTextList::showRow(int r, const rules::RowText& text)
{
    auto& label = *rows[(size_t) r];
    // Comparing the row with the count is enough here: a list shorter than the rows is shown from
    // item 0, and in a longer one no row number reaches the count.
    label.setText(r < itemCount ? juce::String::fromUTF8(text.text.c_str()) : juce::String(),
                  juce::dontSendNotification);
    label.setColour(juce::Label::textColourId, juce::Colour(text.colour));
}

void AssignTextList::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(fieldColour));
    // The frame gets the same limit as the fields, so it cannot surround a blank row.
    const int rows = std::min(itemCount, rules::visibleRows);
    g.setColour(juce::Colours::black);
    for (int r = 0; r < rows; ++r)
        g.fillRect(4, rules::rowTop + rules::rowPitch * r, getWidth() - 56, rules::rowHeight);
    paintFrame(g, rows, getWidth() - 56);
}

AssignParamTable::AssignParamTable(int width, int height, const rules::RowSources& sourcesIn)
    : AssignTextList(width, height, itemScrollMax, builtItems), sources(sourcesIn)
{
}

AssignParamTable::~AssignParamTable()
{
    bindings.unbindAll();
}

void AssignParamTable::bind(ncl::Cpar* par, ncl::Cpar* first, bool scrollToValue, int functionType, bool encoder,
                            int which)
{
    // The row description is complete before bindItems(), whose refresh already builds texts from
    // it. A null par gives 0 items, so the rows are blank and no frame is drawn.
    list.functionType = functionType;
    list.encoder = encoder;
    list.which = which;
    list.bound = par;
    list.first = first;
    bindItems(par, par != nullptr ? rules::itemListCount(*par) : 0, scrollToValue);
}

void AssignParamTable::refresh()
{
    const int first = clampedFirst();
    // The second argument is the number of items below the view: 20 items from item 5 leave 20 - 5
    // - 7 = 8.
    if (itemCount >= rules::visibleRows + 1)
        scrollBar->setContent(itemCount, std::max(0, itemCount - first - rules::visibleRows));
    else
        scrollBar->setContent(itemCount, 0);
    for (int r = 0; r < rules::visibleRows; ++r)
        showRow(r, first + r < itemCount ? rules::itemRow(sources, list, first + r) : rules::RowText{});
    highlighted = bound != nullptr ? bound->getIndex() - first : -1;
    repaint();
}

AssignFxParamTable::AssignFxParamTable(int width, int height, CaudioEngine& engineIn)
    : AssignTextList(width, height, fxScrollMax, builtItems), engine(engineIn)
{
}

AssignFxParamTable::~AssignFxParamTable()
{
    bindings.unbindAll();
}

void AssignFxParamTable::bind(ncl::Cpar* par, bool scrollToValue, int fxUnit, bool encoderIn)
{
    // Unit and encoder are stored first because bindItems() refreshes at once with them.
    unit = fxUnit;
    encoder = encoderIn;
    bindItems(par, par != nullptr ? par->getSteps() : 0, scrollToValue);
}

void AssignFxParamTable::refresh()
{
    const int first = clampedFirst();
    if (itemCount >= rules::visibleRows + 1)
        scrollBar->setContent(itemCount, std::max(0, itemCount - first - rules::visibleRows));
    // Item numbers are passed on without a check against the count; showRow() blanks the rows past
    // the end of a short list.
    for (int r = 0; r < rules::visibleRows; ++r)
        showRow(r, rules::fxParameterRow(engine, unit, encoder, itemCount, first + r));
    highlighted = bound != nullptr ? bound->getIndex() - first : -1;
    repaint();
}
