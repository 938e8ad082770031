// The strip list of the assignment page and its rows.
#include "surface/pages/AssignChannelTable.h"

#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "console/ConsoleLayout.h"
#include "gui_modules/Palette.h"
#include "gui_modules/ParameterText.h"
#include "shell/AssignPageRules.h"
#include "strips/ChannelIcon.h"

namespace
{
namespace rules = app::assign;

// One tag per listener of a row. Binding a tag again moves that listener to the new strip's
// parameter, and the show methods use the tag to find what is bound.
enum Tag : int
{
    colourTag,
    nameTag,
    iconTag
};

constexpr int stripCount = console::strips::count;
constexpr int colourBarWidth = 8;
constexpr float frameCorner = 2.0f;
constexpr float frameLine = 3.0f;

} // namespace

AssignChannel::AssignChannel(int width, int height, CaudioEngine& engineIn)
    : engine(engineIn),
      shortLabel(40, height, 18.0f, juce::Colour(rules::normalText), juce::String(), juce::Justification::centred, 0),
      nameLabel(140, height, 18.0f, juce::Colour(rules::normalText), juce::String(), juce::Justification::centred, 0)
{
    // The short label ends at 52 and the name starts at 70. The gap between them is where paint()
    // draws the icon.
    shortLabel.setTopLeftPosition(12, 0);
    nameLabel.setTopLeftPosition(70, 0);
    addAndMakeVisible(shortLabel);
    addAndMakeVisible(nameLabel);
    // Clicks pass through the row and its labels to the list behind them.
    setInterceptsMouseClicks(false, false);
    setSize(width, height);
}

AssignChannel::~AssignChannel()
{
    bindings.unbindAll();
}

void AssignChannel::setStrip(int stripIndex)
{
    auto* channel = stripIndex >= 0 && stripIndex < stripCount ? engine.strips[stripIndex] : nullptr;
    // An empty slot in the engine's table is treated like an index out of range: the row holds -1
    // and shows nothing.
    strip = channel != nullptr ? stripIndex : -1;
    if (channel == nullptr)
    {
        // The listeners go before the row is blanked, or a later change of the old strip would
        // write its name or colour back. The old icon number may stay, since paint() draws no icon
        // without a strip.
        bindings.unbindAll();
        colour = 0xff000000;
        shortLabel.setText({}, juce::dontSendNotification);
        nameLabel.setText({}, juce::dontSendNotification);
        repaint();
        return;
    }
    // Quietly, then shown at once: a refill of seven rows must not wait for 21 notices.
    bindings.bindQuietly(colourTag, channel->activeCol, [this] { showColour(); });
    bindings.bindQuietly(nameTag, channel->activeName, [this] { showName(); });
    bindings.bindQuietly(iconTag, channel->activeIcon, [this] { showIcon(); });
    // The short label has no listener, so it is renewed only when setStrip() runs again. The
    // colour, icon and name are read here because the quiet binds above don't deliver them.
    shortLabel.setText(rules::displayLabel(channel), juce::dontSendNotification);
    colour = gui_modules::channelColour(ncl::indexOf(channel->activeCol)).getARGB();
    icon = ncl::indexOf(channel->activeIcon);
    nameLabel.setText(gui_modules::copiedText(channel->activeName), juce::dontSendNotification);
    repaint();
}

void AssignChannel::showColour()
{
    // The parameter is looked up again at each notice, so the value comes from the strip bound
    // now. If nothing is bound, the last colour stays.
    if (auto* par = bindings.parameterOf(colourTag))
        colour = gui_modules::channelColour(par->getIndex()).getARGB();
    repaint();
}

void AssignChannel::showName()
{
    nameLabel.setText(gui_modules::copiedText(bindings.parameterOf(nameTag)), juce::dontSendNotification);
}

void AssignChannel::showIcon()
{
    if (auto* par = bindings.parameterOf(iconTag))
        icon = par->getIndex();
    repaint();
}

void AssignChannel::setHighlighted(bool on)
{
    if (highlight == on)
        return;
    highlight = on;
    repaint();
}

void AssignChannel::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colours::black);
    g.setColour(juce::Colour(colour));
    g.fillRect(0, 0, colourBarWidth, getHeight());
    if (strip >= 0)
        strips::drawChannelIcon(g, 52, 4, icon, gui_modules::paletteColour(gui_modules::grey8));
    // The frame is drawn after the background and the colour bar, which would otherwise cover its
    // left side.
    if (highlight)
    {
        g.setColour(juce::Colour(AssignList::frameColour));
        g.drawRoundedRectangle(
            juce::Rectangle<float>(1.0f, 1.0f, (float) getWidth() - 2.0f, (float) getHeight() - 2.0f), frameCorner,
            frameLine);
    }
}

// The third argument is the highest first item: with 76 strips and seven visible rows it is 69,
// which puts strip 75 in the last row.
AssignChannelTable::AssignChannelTable(int width, int height, CaudioEngine& engine)
    : AssignList(width, height, stripCount - rules::visibleRows, stripCount)
{
    for (size_t r = 0; r < rows.size(); ++r)
    {
        rows[r] = std::make_unique<AssignChannel>(212, rules::rowHeight, engine);
        rows[r]->setTopLeftPosition(4, rules::rowTop + rules::rowPitch * (int) r);
        addAndMakeVisible(*rows[r]);
    }
}

AssignChannelTable::~AssignChannelTable()
{
    bindings.unbindAll();
}

void AssignChannelTable::bind(ncl::Cpar* par, bool scrollToValue, int count, int offsetIn)
{
    // The range is stored before bindTo(), because the refresh that follows a bind reads both
    // offset and itemCount.
    offset = offsetIn;
    itemCount = count;
    scrollBar->setItemCount(count);
    // For a send list of 28 strips the last scroll position is 28 - 7 = 21.
    bindTo(par, count - rules::visibleRows, scrollToValue);
}

void AssignChannelTable::refresh()
{
    const int first = firstItem();
    // The row of the bound value is worked out afresh at each refresh, since scrolling moves the
    // value to another row or out of view.
    highlighted = rowOfValue();
    for (size_t r = 0; r < rows.size(); ++r)
    {
        const int item = first + (int) r;
        // Items count from the start of the range and strips from the start of the table. With
        // offset 48 and first item 21, row 6 is item 27 and shows strip 75. An item past the count
        // gives -1, which blanks the row.
        rows[r]->setStrip(item < itemCount ? item + offset : -1);
        rows[r]->setHighlighted((int) r == highlighted);
    }
    // The second value is the number of items below the last row: 28 items from item 5 leave 16. A
    // list shorter than the rows would go negative, so it is held at 0.
    scrollBar->setContent(itemCount, std::max(0, itemCount - first - rules::visibleRows));
    repaint();
}

void AssignChannelTable::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(fieldColour));
}
