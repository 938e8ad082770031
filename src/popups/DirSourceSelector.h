// The direct-source selector of a user signal: the strip (channel, aux, bus, main or matrix) it taps, chosen by
// group page and position, with its tap point and side; and the group chooser that turns the page.
#pragma once

#include "console/ConsoleLayout.h"
#include "gui_modules/BindingSet.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/MultiSwitch.h"
#include "gui_modules/Placement.h"
#include "gui_modules/TextLabel.h"
#include "gui_modules/jButton.h"
#include "ncl/Cpar.h"
#include "strips/ChInfoField.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>
#include <vector>

/**
    Owned by the source editor (1400 x 440, mode 0) and shown by it over its own area while the editor-local overlay
    parameter is 1 or above; setTarget binds it to a user signal's "grp", "in", "tap" and "lr". A cell click writes
    "grp" (page + 1) and "in" (the cell) at once and stays open; NONE clears the choice and closes, DONE closes; both
    close by writing the overlay parameter 0. Writes carry the editor as source, not forced. The page shown is a
    parameter of the selector's own ("dev", 1..5; step index 0..4 = CH, AUX, BUS, MAIN, MTX), turned by the group
    chooser and, once, by the first binding. Message thread only.
*/
class DirSourceSelector : public juce::Component, public juce::Button::Listener
{
public:
    /** The group pages, as "dev"'s step index; "grp" stores page + 1 (step 0 is OFF). */
    enum Page : int
    {
        channelPage,
        auxPage,
        busPage,
        mainPage,
        matrixPage,
        pageCount
    };
    static constexpr int cellCount = 40;
    static constexpr int cellsPerRow = 8;
    /** The drawn panel's left edge in mode 0; everything but the dimmed layer lies right of it. */
    static constexpr int panelX = 360;
    static constexpr juce::uint32 amber = 0xfffac536;

    struct Layout
    {
        enum Child : int
        {
            headerKey,
            sourceGroupLabel,
            groupNameLabel,
            noneKey,
            tapSwitch,
            signalSwitch,
            doneKey,
            cellRow0,
            cellRow1,
            cellRow2,
            cellRow3,
            cellRow4,
            cellKeyRow0,
            cellKeyRow1,
            cellKeyRow2,
            cellKeyRow3,
            cellKeyRow4,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    /** Only mode 0 exists. */
    DirSourceSelector(int width, int height, int mode);
    ~DirSourceSelector() override;

    /** grp and in come together; tap and lr may each be null (their switch hides). */
    void setTarget(ncl::Cpar* grp, ncl::Cpar* in, ncl::Cpar* tap, ncl::Cpar* lr);

    /** The group page parameter ("dev") and the page it shows. */
    ncl::Cpar& groupPage() { return *page; }
    /** The page parameter shared with a group chooser, which may outlive the selector in its call-out box. */
    std::shared_ptr<ncl::Cpar> sharedGroupPage() const { return page; }
    int shownPage() const;
    /** The strips of a page: its first strip in the root's strip table and how many. */
    static console::Range stripsOf(int page);
    /** The cell framed as the stored choice, or -1 when the choice is not on the shown page. */
    int highlightedCell() const;

    void buttonClicked(juce::Button* button) override;
    void paint(juce::Graphics& g) override;
    void resized() override;

    juce::Component* childAt(int child, int n);
    ChInfoField& getCell(int cell) { return *cells[(size_t) cell]; }
    gui_modules::jButton& getCellKey(int cell) { return *cellKeys[(size_t) cell]; }
    /** The header's click area, which opens the group chooser. */
    gui_modules::jButton headerKey;

    gui_modules::TextLabel sourceGroupLabel;
    gui_modules::TextLabel groupNameLabel;
    std::unique_ptr<gui_modules::IconButton> noneKey;
    std::unique_ptr<gui_modules::IconButton> doneKey;
    gui_modules::MultiSwitch tapSwitch;
    gui_modules::MultiSwitch signalSwitch;

private:
    /** Relabels, rebinds and shows the cells of the shown page. */
    void showPage();
    void openGroupChooser();
    void close();
    /** Every key the selector listens to. */
    std::vector<juce::Button*> keys();

    std::shared_ptr<ncl::CparInt> page;
    ncl::Cpar* grp = nullptr;
    ncl::Cpar* in = nullptr;
    ncl::Cpar* tap = nullptr;
    ncl::Cpar* lr = nullptr;
    bool firstBinding = true;
    std::array<std::unique_ptr<ChInfoField>, cellCount> cells;
    std::array<std::unique_ptr<gui_modules::jButton>, cellCount> cellKeys;
    // Last, so that it goes first: its callbacks reach every widget above.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(DirSourceSelector)
};

/** One strip kind of the group chooser: its picture and name; a click turns the page to it and closes the chooser. */
class DirSourceGroupItem : public juce::Component, public juce::Button::Listener
{
public:
    static constexpr int size = 88;

    struct Layout
    {
        enum Child : int
        {
            nameLabel,
            clickArea,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    /** value 1..5 (the page + 1) is what the item stands for; only mode 0 exists. */
    DirSourceGroupItem(std::shared_ptr<ncl::Cpar> groupPage, int value, const char* name, int mode);
    ~DirSourceGroupItem() override;

    /** Whether the page shown is this item's. */
    bool isShown() const;

    void buttonClicked(juce::Button* button) override;
    void paint(juce::Graphics& g) override;
    void resized() override;

    juce::Component* childAt(int child, int n);

    gui_modules::TextLabel nameLabel;
    gui_modules::jButton clickArea;

private:
    const std::shared_ptr<ncl::Cpar> groupPage;
    const int value;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(DirSourceGroupItem)
};

/** The group chooser (293 x 202), made per click on the selector's header and owned by its call-out box. */
class DirSourceGroupSelector : public juce::Component
{
public:
    static constexpr int width = 293;
    static constexpr int height = 202;

    struct Layout
    {
        /** Two kinds on the top row (CHANNEL, AUX CH), three on the bottom row (BUS, MAIN, MATRIX). */
        enum Child : int
        {
            topItems,
            bottomItems,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    /** Only mode 0 exists. */
    DirSourceGroupSelector(int mode, std::shared_ptr<ncl::Cpar> groupPage);

    void paint(juce::Graphics& g) override;
    void resized() override;

    juce::Component* childAt(int child, int n);
    DirSourceGroupItem& getItem(int page) { return *items[(size_t) page]; }

private:
    std::array<std::unique_ptr<DirSourceGroupItem>, DirSourceSelector::pageCount> items;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(DirSourceGroupSelector)
};
