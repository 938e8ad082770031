// The icon picker of the name, icon and colour pop-up and of the source editor: seven category keys beside a 5 x 5
// grid of the chosen category's icons; a click on a cell writes its icon number into the edited icon parameter.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/Placement.h"
#include "gui_modules/jButton.h"
#include "ncl/Cpar.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace gui_modules
{
/**
    The category every icon selector shows: one parentless integer 0..6 (outside both trees, never saved or sent),
    starting at 0. Made on first use; the start-up makes it before any selector exists, and it lasts until the
    toolkit shuts down, so the page stays where the user left it from one pop-up to the next. Message thread.
*/
ncl::CparInt& iconPage();

/**
    A 457 x 400 panel. The category keys write iconPage themselves and light while it stands at theirs; every
    selector follows iconPage, so two open at once turn their pages together. The edited icon parameter is bound by
    setTarget (unbound at first: the grid still shows, clicks write nothing). Message thread only.
*/
class IconSelector : public juce::Component, public juce::Button::Listener
{
public:
    static constexpr int width = 457;
    static constexpr int height = 400;
    static constexpr int cellCount = 25;
    static constexpr int cellsPerRow = 5;
    /** Colours of the category keys. */
    static constexpr juce::uint32 keyOn = 0xffcbcbcb;
    static constexpr juce::uint32 keyOff = 0xff8e8e8e;
    static constexpr juce::uint32 outline = 0xfffac536;

    /** Where the children go: the category keys in a column, the grid's cells row by row. */
    struct Layout
    {
        enum Child : int
        {
            categoryKeys,
            cellRow0,
            cellRow1,
            cellRow2,
            cellRow3,
            cellRow4,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    IconSelector();
    ~IconSelector() override;

    /** Binds the icon parameter (null unbinds) and repaints; with showPage also turns the page to its category. */
    void setTarget(ncl::Cpar* iconPar, bool showPage);
    ncl::Cpar* getTarget() const;

    /** The page shown: iconPage's step index. */
    static int shownPage();
    /** The cell outlined for the bound icon: its index while its category is shown, else -1. */
    int outlinedCell() const;

    void buttonClicked(juce::Button* button) override;
    void paint(juce::Graphics& g) override;
    void resized() override;

    /** The placement table's children: category key n, or cell n of grid row r (child Layout::cellRow0 + r). */
    juce::Component* childAt(int child, int n);
    IconButton& getCategoryButton(int category) { return *categoryButtons[(size_t) category]; }
    jButton& getCellButton(int cell) { return *cellButtons[(size_t) cell]; }

private:
    std::array<std::unique_ptr<IconButton>, 7> categoryButtons;
    std::array<std::unique_ptr<jButton>, cellCount> cellButtons;
    // Last, so that it goes first: its callbacks repaint the keys above.
    BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(IconSelector)
};
} // namespace gui_modules
