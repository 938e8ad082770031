// The widget gallery's registry: each widget family adds its rows from its own file with one registration line.
#pragma once

#include "ncl/Cpar.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>
#include <vector>

/*
    How to add rows: put a file in tools/widget_gallery/rows/ (the build picks it up), write a function that fills a
    Sheet, and register it once at namespace scope:

        void addFaderRows(gallery::Sheet& sheet) { ... sheet.addRow("Fader", std::move(cells)); }
        ZARN_GALLERY_SECTION("faders", 21, addFaderRows);

    Sections with the same sheet name share one sheet, in the order of their order numbers (use the issue number).
    Each sheet is written as pages of 1400 x 1000 pixels, "<sheet>-<page>.png". A cell whose component paints no
    pixel at all fails the gallery run, unless the cell says it may be blank.
*/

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

using SectionBuilder = void (*)(Sheet&);

/** Adds a section to a sheet; use ZARN_GALLERY_SECTION rather than calling it. Returns true. */
bool registerSection(const char* sheetName, int order, SectionBuilder build);

/** Convenience: a list of cells built in place. */
template <typename... Cells> std::vector<Cell> cells(Cells&&... c)
{
    std::vector<Cell> list;
    (list.push_back(std::forward<Cells>(c)), ...);
    return list;
}
} // namespace gallery

#define ZARN_GALLERY_JOIN2(a, b) a##b
#define ZARN_GALLERY_JOIN(a, b) ZARN_GALLERY_JOIN2(a, b)
/** Registers a function that adds rows to a sheet; one line at namespace scope of a rows file. */
#define ZARN_GALLERY_SECTION(sheetName, order, function)                                                               \
    [[maybe_unused]] static const bool ZARN_GALLERY_JOIN(gallerySection, __LINE__) =                                   \
        gallery::registerSection(sheetName, order, function)
