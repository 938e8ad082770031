// Contact sheets: rows of captioned pictures of components, written as PNG pages. The widget gallery paints its
// widgets into them and the tour its captured views.
#pragma once

#include "ncl/Cpar.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>
#include <vector>

namespace gallery
{
/** One state of a widget: a caption under it and the component to paint, already sized and configured. */
struct Cell
{
    Cell(juce::String captionIn, std::unique_ptr<juce::Component> componentIn, bool mayBeBlankIn = false)
        : caption(std::move(captionIn)), component(std::move(componentIn)), mayBeBlank(mayBeBlankIn)
    {
    }

    juce::String caption;
    std::unique_ptr<juce::Component> component;
    /** The widget draws nothing by design (a transparent click area). */
    bool mayBeBlank = false;
};

/** One widget with its states, drawn as one row under its name. */
struct Row
{
    juce::String name;
    std::vector<Cell> cells;
};

/** The rows of one sheet, and whatever the widgets bound in them need alive while they paint. */
class Sheet
{
public:
    explicit Sheet(juce::String nameIn) : name(std::move(nameIn)) {}
    // The rows go first: their widgets unbind from parameters that the sheet keeps.
    ~Sheet() { rows.clear(); }

    void addRow(const juce::String& widgetName, std::vector<Cell> cells);

    /** A parentless parameter that lives as long as the sheet; define it, set it, bind widgets to it. */
    ncl::Cpar& makeParameter();

    /** Keeps any object alive as long as the sheet (images a widget points to, fixtures). */
    template <typename T> T& keep(std::unique_ptr<T> object)
    {
        auto& kept = *object;
        keptObjects.push_back(std::shared_ptr<void>(std::move(object)));
        return kept;
    }

    const juce::String& getName() const { return name; }
    const std::vector<Row>& getRows() const { return rows; }

private:
    juce::String name;
    std::vector<std::shared_ptr<void>> keptObjects;
    std::vector<Row> rows;
};

/** Convenience: a list of cells built in place. */
template <typename... Cells> std::vector<Cell> cells(Cells&&... c)
{
    std::vector<Cell> list;
    (list.push_back(std::forward<Cells>(c)), ...);
    return list;
}
/** How a sheet's pages look: the title before the sheet's name and the page size (a page grows to fit a tall row). */
struct SheetStyle
{
    juce::String title = "ZARN-Edit widget gallery";
    int pageWidth = 1400;
    int pageHeight = 1000;
};

/**
    Writes the sheet as pages "<sheet>-<page>.png" into folder and prints each file's path; returns the number of
    failures: a cell whose component paints no pixel at all (unless it may be blank), a file not written.
*/
int writeSheet(const Sheet& sheet, const juce::File& folder, const SheetStyle& style = {});
} // namespace gallery
