// The one drawing scheme of the setup pages and the store of a page's children.
#include "setup/SetupPageStyle.h"

#include "gui_modules/MultiButton.h"
#include "gui_modules/MultiSwitch.h"
#include "gui_modules/OnOffSwitch.h"
#include "gui_modules/TextLabel.h"
#include "gui_modules/ZarnListBox.h"
#include "ncl/Cpar.h"
#include "resources/ImageCatalogue.h"
#include "strips/StripNodes.h"

namespace setup
{
using gui_modules::paletteColour;

// Supplies the setup pages with ready-styled labels, switches and list buttons, and with a store
// that owns them. The factories take only width and height from a placement and leave the position
// to the page. A page passes each new component to PageChildren, which attaches it to the page and
// files it under its placement row, where at() finds it by row and number. The remaining helpers
// resolve sizes that depend on the parent, fill in segment colours, paint background areas and
// report when a component's visibility or window changes.
juce::String rowLabelOf(const ncl::Cnode* node)
{
    return strips::labelOf(node);
}

std::unique_ptr<gui_modules::TextLabel> label(const gui_modules::Placement& at, const juce::String& text, float points,
                                              juce::Colour colour, juce::Justification justification)
{
    return std::make_unique<gui_modules::TextLabel>(at.w, at.h, points, colour, text, justification, juce::Font::plain);
}

std::unique_ptr<gui_modules::TextLabel> title(const gui_modules::Placement& at, const juce::String& text, float points,
                                              juce::Justification justification)
{
    return label(at, text, points, paletteColour(gui_modules::grey6), justification);
}

std::unique_ptr<gui_modules::TextLabel> rowLabel(const gui_modules::Placement& at, const juce::String& text,
                                                 juce::Justification justification)
{
    return label(at, text, rowPoints, paletteColour(gui_modules::grey6), justification);
}

std::unique_ptr<gui_modules::OnOffSwitch> onOffSwitch(const gui_modules::Placement& at, ncl::Cpar* parameter)
{
    return std::make_unique<gui_modules::OnOffSwitch>(at.w, at.h, parameter, 0, juce::Colour(switchOn));
}

std::unique_ptr<gui_modules::MultiButton> listButton(const gui_modules::Placement& at, const char* titleText,
                                                     ncl::Cpar* parameter)
{
    auto button = std::make_unique<gui_modules::MultiButton>(at.w, at.h, resources::getImage("listboxX4Y16_png"),
                                                             titleText, gui_modules::MultiButton::iconRight,
                                                             gui_modules::MultiButton::titleAndValue);
    button->setParameter(parameter);
    button->background = paletteColour(gui_modules::grey1);
    return button;
}

std::unique_ptr<gui_modules::MultiSwitch> segmentSwitch(const gui_modules::Placement& at, int layout,
                                                        ncl::Cpar* parameter, ItemNames names)
{
    auto segments = std::make_unique<gui_modules::MultiSwitch>(at.w, at.h, layout, parameter, nullptr, false);
    // Short names need a parameter to read them from. Without one, or with longWhereGiven, the
    // switch keeps the labels it was built with.
    if (names == ItemNames::shortNames && parameter != nullptr)
        showShortItemNames(*segments, *parameter);
    return segments;
}

void showShortItemNames(gui_modules::MultiSwitch& segments, const ncl::Cpar& texts)
{
    const char* names[gui_modules::MultiSwitch::maxSegments] = {};
    // Bounded by the array as well as by the segment count. A segment beyond the parameter's items
    // gets an empty text: with three segments and two items, the third stays blank. Entries past
    // the segment count remain null.
    for (int i = 0; i < segments.getCount() && i < gui_modules::MultiSwitch::maxSegments; ++i)
        names[i] = i < texts.getSteps() ? texts.getItemText(i, true) : "";
    segments.setLabels(names);
}

// No parameter means no list, and openItemList passes that null on to openPickList.
std::unique_ptr<gui_modules::ZarnListBox> itemList(int width, ncl::Cpar* parameter)
{
    if (parameter == nullptr)
        return nullptr;
    return std::make_unique<gui_modules::ZarnListBox>(width, pickRowHeight, 0, parameter, 0,
                                                      gui_modules::ZarnListBox::byIndex);
}

gui_modules::ZarnListBox* openItemList(juce::Component& target, int width, ncl::Cpar* parameter)
{
    return gui_modules::openPickList(target, itemList(width, parameter));
}

// Both kinds of change end in the same call without arguments, so the receiver has to ask the
// component for its new state. The function must not be empty, because it is called untested.
ShowingWatcher::ShowingWatcher(juce::Component& component, std::function<void()> changedIn)
    : juce::ComponentMovementWatcher(&component), changed(std::move(changedIn))
{
}

void ShowingWatcher::componentPeerChanged()
{
    changed();
}

void ShowingWatcher::componentVisibilityChanged()
{
    changed();
}

// Replaces only width and height, taken from the bounds of the row's first child in a parent of
// the given size. Position, count and flags are copied as they are, so the result is meant for the
// factories above, which read just the size.
gui_modules::Placement sizedIn(const gui_modules::Placement& row, int parentWidth, int parentHeight)
{
    auto sized = row;
    const auto bounds = row.boundsOf(0, parentWidth, parentHeight);
    sized.w = bounds.getWidth();
    sized.h = bounds.getHeight();
    return sized;
}

void SegmentColours::applyTo(gui_modules::MultiSwitch& segments) const
{
    // Zero stands for a colour not given. From {a, b} the switch receives a, b and three times
    // sameAsPrevious.
    juce::uint32 c[std::size(colours)];
    for (size_t i = 0; i < std::size(colours); ++i)
        c[i] = colours[i] != 0 ? colours[i] : gui_modules::MultiSwitch::sameAsPrevious;
    segments.setSegmentColours(c[0], c[1], c[2], c[3], c[4]);
}

void paintAreas(juce::Graphics& g, const PaintedArea* areas, size_t count)
{
    // Painted in table order, so where areas overlap the later one lies on top.
    for (size_t i = 0; i < count; ++i)
    {
        g.setColour(paletteColour(areas[i].fill));
        g.fillRect(areas[i].bounds());
    }
}

// Makes one empty list per placement row, so that keep can append without creating any, and at()
// returns null for a row still unfilled.
PageChildren::PageChildren(juce::Component& pageIn, int childCount) : page(pageIn), byChild((size_t) childCount) {}

PageChildren::~PageChildren() = default;

// The order of calls for one child id gives the number n by which at() finds the component. The id
// must lie within the count given to the constructor; the assertion checks this in debug builds
// only.
void PageChildren::keep(int child, std::unique_ptr<juce::Component> component, bool visible)
{
    jassert(child >= 0 && child < (int) byChild.size());
    if (visible)
        page.addAndMakeVisible(*component);
    else
        page.addChildComponent(*component);
    // The address is taken before the move below empties the pointer. It stays valid when owned
    // grows, as only the owning pointers move and not the components.
    byChild[(size_t) child].push_back(component.get());
    owned.push_back(std::move(component));
}

juce::Component* PageChildren::at(int child, int n) const
{
    // The row is checked before its list is read, so any pair of numbers may be passed. In a row
    // of two, n = 2 gives null.
    if (child < 0 || child >= (int) byChild.size() || n < 0 || n >= (int) byChild[(size_t) child].size())
        return nullptr;
    return byChild[(size_t) child][(size_t) n];
}
} // namespace setup
