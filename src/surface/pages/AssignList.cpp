// The assignment page's scrolling lists: scroll position, bound parameter, click rows and the value frame.
#include "surface/pages/AssignList.h"

#include "shell/AssignPageRules.h"

namespace
{
constexpr int listTag = 0;
constexpr float frameCorner = 2.0f;
constexpr float frameLine = 3.0f;
} // namespace

AssignList::AssignList(int width, int height, int scrollMax, int itemCountIn) : itemCount(itemCountIn)
{
    scrollPosition.defineInt("", nullptr, 0, 0, scrollMax);
    scrollBar = std::make_unique<ZarnScrollBar>(scrollBarWidth, height, &scrollPosition, itemCount, 1,
                                                app::assign::visibleRows);
    scrollBar->setBounds(width - 40, 0, scrollBarWidth, height);
    addAndMakeVisible(*scrollBar);
    setSize(width, height);
    // This replaces nothing yet, and bindTo() later rebinds the same tag. refresh() is still pure
    // virtual here, so it must not run before the derived constructor has started.
    bindings.bindQuietly(listTag, &scrollPosition, [this] { refresh(); });
}

AssignList::~AssignList()
{
    // Derived destructors unbind as well, because their rows are destroyed before this body runs.
    bindings.unbindAll();
}

void AssignList::bindTo(ncl::Cpar* par, int scrollMax, bool scrollToValue)
{
    bound = par;
    if (par != nullptr)
        bindings.bindQuietly(listTag, {&scrollPosition, par}, [this] { refresh(); });
    else
        bindings.bindQuietly(listTag, &scrollPosition, [this] { refresh(); });
    // Read before the range is redefined and written back after it, so a rebind without
    // scrollToValue keeps the view where it was.
    const int kept = scrollPosition.getIndex();
    scrollPosition.defineInt("", nullptr, 0, 0, std::max(0, scrollMax));
    scrollPosition.setIndex(kept, ncl::noForce, ncl::editorSource);
    if (scrollToValue && par != nullptr)
        scrollPosition.setIndex(app::assign::firstItemForValue(par->getIndex()), ncl::noForce, ncl::editorSource);
    // Called directly because the new parameter needs its rows filled even when neither write
    // moved the position.
    refresh();
}

int AssignList::rowOfValue() const
{
    // The result can be negative or past the last row when the value is scrolled out of view.
    return bound != nullptr ? bound->getIndex() - firstItem() : -1;
}

void AssignList::paintFrame(juce::Graphics& g, int rows, int width) const
{
    if (highlighted < 0 || highlighted >= rows)
        return;
    g.setColour(juce::Colour(frameColour));
    g.drawRoundedRectangle(juce::Rectangle<float>(4.0f,
                                                  (float) (app::assign::rowTop + app::assign::rowPitch * highlighted),
                                                  (float) width, (float) app::assign::rowHeight),
                           frameCorner, frameLine);
}

void AssignList::mouseDown(const juce::MouseEvent& event)
{
    if (bound == nullptr)
        return;
    // With the first item at 5, a click at y 110 gives row (110 - 8) / 48 = 2 and writes index 7.
    // The frame then moves through the binding.
    const int row = app::assign::rowAt(juce::roundToInt(event.position.y));
    bound->setIndex(firstItem() + row, ncl::noForce, ncl::editorSource);
}
