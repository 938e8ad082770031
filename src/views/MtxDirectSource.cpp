// The direct-input tile of the input page.
#include "views/MtxDirectSource.h"

#include "ae/Cchannel.h"
#include "ae/Cmtxdirect.h"
#include "ae/Csource.h"
#include "gui_modules/Palette.h"
#include "strips/ChannelIcon.h"
#include "strips/StripNodes.h"

namespace
{
constexpr juce::uint32 bodyColour = 0xff373737;
constexpr juce::uint32 activeBadge = 0xffcbcbcb;
constexpr juce::uint32 inactiveBadge = 0xff5f5f5f;
constexpr float shade = 0.75f;
constexpr int nameCapacity = 32;
} // namespace

// The children are added and the source is bound before setSize(). The title passed in stands
// until followSource() replaces it, so a tile without a source keeps its constructor title, colour
// and icon.
MtxDirectSource::MtxDirectSource(int numberIn, juce::uint32 colourIn, int iconIdIn, const char* title,
                                 const char* shortText, ae::Csource* sourceIn, ncl::Cpar& selectionIn)
    : number(numberIn), colour(colourIn), iconId(iconIdIn), source(sourceIn), selection(selectionIn),
      titleLabel(76, 20, 16.0f, juce::Colours::black, title, juce::Justification::centred, 0),
      shortLabel(36, 26, 20.0f, juce::Colours::black, shortText, juce::Justification::centred, 0)
{
    titleLabel.setBounds(2, 0, 76, 20);
    shortLabel.setBounds(4, 24, 36, 26);
    addAndMakeVisible(titleLabel);
    addAndMakeVisible(shortLabel);
    if (source != nullptr)
        bindings.bind(0, source, [this] { followSource(); });
    setSize(width, height);
}

void MtxDirectSource::followSource()
{
    // A source without a name parameter leaves the constructor's title in place.
    if (source == nullptr || source->name == nullptr)
        return;
    // Zeroed, so the title comes out empty if nothing is copied into it.
    char text[nameCapacity] = {};
    source->name->copyString(text, nameCapacity);
    titleLabel.setText(juce::String::fromUTF8(text), juce::dontSendNotification);
    repaint();
}

void MtxDirectSource::setActive(bool activeIn)
{
    if (active == activeIn)
        return;
    active = activeIn;
    repaint();
}

juce::Colour MtxDirectSource::baseColour() const
{
    // A source's colour wins over the constructor's. It is read afresh at each paint, so a change
    // shows with the repaint() in followSource().
    return source != nullptr ? gui_modules::channelColour(ncl::indexOf(source->colour)) : juce::Colour(colour);
}

void MtxDirectSource::mouseDown(const juce::MouseEvent&)
{
    // The selection is looked up at the click. The fallback index -1 goes through stripAt() too,
    // and the null test covers a selection that gives no strip.
    auto* strip = strips::stripAt(ncl::indexOf(&selection, -1));
    if (strip == nullptr || strip->kind != (unsigned) ae::stripMatrix || strip->direct == nullptr)
        return;
    // This writes the parameter and leaves the tile's own active flag alone; setActive() is what
    // changes the look.
    strip->direct->in->setIndex(number, ncl::noForce, ncl::editorSource);
}

void MtxDirectSource::paint(juce::Graphics& g)
{
    g.setColour(baseColour().withAlpha(shade));
    g.fillRoundedRectangle(0.0f, 0.0f, (float) width, 18.0f, 2.0f);
    if (!active)
    {
        // The second layer darkens the bar already drawn: over black, a colour component of 200
        // becomes 150 with the first fill and about 37 with this one.
        g.setColour(juce::Colours::black.withAlpha(shade));
        g.fillRoundedRectangle(0.0f, 0.0f, (float) width, 18.0f, 2.0f);
    }
    g.setColour(juce::Colour(bodyColour));
    g.fillRect(0, 18, width, 38);
    const juce::Colour badge(active ? activeBadge : inactiveBadge);
    g.setColour(badge);
    g.fillRoundedRectangle(4.0f, 24.0f, (float) shortLabel.getWidth(), 26.0f, 2.0f);
    // A source icon of 0 counts as no icon and falls back to the constructor's; if that is 0 too,
    // nothing is drawn. The icon takes the badge colour, so it dims together with the badge.
    const int icon = source != nullptr && ncl::indexOf(source->icon) != 0 ? ncl::indexOf(source->icon) : iconId;
    if (icon != 0)
        strips::drawChannelIcon(g, 44, 20, icon, badge);
}
