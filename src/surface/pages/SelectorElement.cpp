// The drag, drop and mark gesture of the fader-layer page's selector elements.
#include "surface/pages/SelectorElement.h"

namespace sel = app::selectors;

// Turns a press, drag and release into reports to the host and, for a short movement, a flipped
// mark. mouseDown() fixes home, mouseDrag() keeps the running position in dragged, and mouseUp()
// judges both drop and click from it before resetting it. The marks live in the host, indexed by
// source number, so elements with the same number on one host share a mark.
SelectorElement::SelectorElement(SelectorHost& hostIn, int numberIn, MarkStyle markIn)
    : host(hostIn), number(numberIn), mark(markIn)
{
}

bool SelectorElement::isMarked() const
{
    // The range test goes first, since the number indexes a 128-entry array.
    return sel::hasMark(number) && host.marks()[(size_t) number] != 0;
}

void SelectorElement::flipMark()
{
    if (!sel::hasMark(number))
        return;
    auto& flag = host.marks()[(size_t) number];
    flag = flag != 0 ? 0 : 1;
}

void SelectorElement::setHome(juce::Point<int> position)
{
    home = dragged = position;
    setTopLeftPosition(position);
}

void SelectorElement::mouseDown(const juce::MouseEvent&)
{
    home = dragged = getPosition();
    toFront(false);
}

void SelectorElement::mouseDrag(const juce::MouseEvent& e)
{
    if (!takesDrags())
        return;
    dragged = home + e.getOffsetFromDragStart();
    host.trackDrag(dragged.x + reportedShiftX, dragged.y);
    setTopLeftPosition(dragged);
}

void SelectorElement::mouseUp(const juce::MouseEvent&)
{
    if (!takesDrags())
        return;
    const bool inBand = sel::inDropBand(dragged.y);
    // A drop may clear the marks and show the selector again; this element lives as long as the page.
    if (isMarked())
        host.dropSelection(inBand, typeCode());
    else
        host.dropSource(inBand, typeCode(), number);
    setTopLeftPosition(home);
    // The component is already back home, so the click test needs the position kept in dragged. A
    // release moved by (31, -31) is a click, one moved by (32, 0) is not.
    if (sel::isClick(dragged.x - home.x, dragged.y - home.y))
        flipMark();
    dragged = home;
    repaint();
}

void SelectorElement::paintOverChildren(juce::Graphics& g)
{
    if (!isMarked())
        return;
    g.setColour(juce::Colour(mark.colour));
    g.drawRoundedRectangle(getLocalBounds().reduced(mark.inset).toFloat(), mark.corner, mark.thickness);
}

SelectorPopup::SelectorPopup(int width, int height)
{
    setInterceptsMouseClicks(false, true);
    setSize(width, height);
}

SelectorPopup::~SelectorPopup() = default;

SelectorElement* SelectorPopup::elementOf(int number)
{
    for (auto& e : elements)
        if (e->getNumber() == number)
            return e.get();
    return nullptr;
}

void SelectorPopup::addElement(std::unique_ptr<SelectorElement> e, juce::Point<int> at)
{
    addAndMakeVisible(*e);
    // Home is set while e still owns the element; after the move into the list e is null.
    e->setHome(at);
    elements.push_back(std::move(e));
}
