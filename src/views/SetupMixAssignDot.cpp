// The mix assignment pop-up's source tile.
#include "views/SetupMixAssignDot.h"

#include "ae/Cchannel.h"
#include "ae/Cchsend.h"
#include "gui_modules/Palette.h"
#include "strips/StripRules.h"

namespace
{
// Draws one source strip's send to a chosen destination as a small tile. bind() stores the target
// and follows its nodes; each change runs refresh(), which turns the target into a TileState,
// picks the colours and repaints. paint() works from that stored state and does not read the send
// itself. The strip's label and name are read once, at construction.
constexpr juce::uint32 selectedColour = 0xfff0cb5c;
constexpr juce::uint32 onOutline = 0xff8e8e8e;
constexpr juce::uint32 offOutline = 0xff2b2b2b;
constexpr juce::uint32 brightCaption = 0xffcbcbcb;
constexpr juce::uint32 dimCaption = 0xff8e8e8e;
constexpr juce::uint32 panOff = 0xff2b2b2b;
constexpr juce::uint32 linkOffColour = 0xff78652e;

/** The badge of each tap kind: text, bright colour (on), dark colour (off). */
struct Badge
{
    const char* text;
    juce::uint32 bright;
    juce::uint32 dark;
};
// Indexed by the tap kind, so the order must follow the mixassign constants; the assertion below
// checks only the number of entries.
constexpr Badge badges[] = {
    {"TAP", strips::sendTapIgnoringMuteColour, 0xff737300},
    {"TAP", strips::sendPreColour, 0xff7f2121},
    {"TAP", strips::sendPostColour, 0xff005f1f},
    {"POST", strips::sendPostColour, 0xff005f1f},
    {"GRP", strips::sendGroupColour, 0xff00527f},
};
static_assert(std::size(badges) == mixassign::group + 1);

/** Each channel halved, opaque: an off send's strip colour. */
juce::Colour halved(juce::uint32 argb)
{
    // The shift halves all channels at once, and the mask removes the bit each one passes down to
    // its neighbour. For example 0xffc08040 becomes 0xff604020.
    return juce::Colour(0xff000000u | ((argb >> 1) & 0x7f7f7fu));
}

// Falls back from the label to the strip's name and then to "?", treating an empty text like a
// missing one.
juce::String labelOf(const ae::Cchannel& strip)
{
    const char* label = strip.getLabel();
    if (label != nullptr && *label != 0)
        return label;
    const char* key = strip.getName();
    return key != nullptr && *key != 0 ? juce::String(key) : juce::String("?");
}

juce::String nameOf(const ae::Cchannel& strip)
{
    // Zero-filled, so a strip without activeName yields an empty name.
    char text[32] = {};
    if (strip.activeName != nullptr)
        strip.activeName->copyString(text, (int) sizeof text);
    return juce::String::fromUTF8(text);
}
} // namespace

SetupMixAssignDot::SetupMixAssignDot(ae::Cchannel& sourceStrip)
    : source(sourceStrip),
      stripLabel(22, 14, 11.0f, juce::Colour(dimCaption), labelOf(sourceStrip), juce::Justification::centredLeft, 0),
      nameLabel(width, 14, 11.0f, juce::Colours::black, nameOf(sourceStrip), juce::Justification::centred, 0)
{
    setInterceptsMouseClicks(false, false);
    stripLabel.setBounds(3, 15, 22, 14);
    nameLabel.setBounds(0, 0, width, 13);
    addAndMakeVisible(stripLabel);
    addAndMakeVisible(nameLabel);
    setSize(width, height);
}

void SetupMixAssignDot::bind(const mixassign::TileTarget& next)
{
    target = next;
    if (!target.visible())
    {
        // Without a target the tile must stop following the old nodes, or their changes would go
        // on refreshing a hidden tile.
        bindings.unbindAll();
        setVisible(false);
        return;
    }
    std::vector<ncl::Cnode*> nodes;
    if (target.send != nullptr)
        nodes = {target.send, source.ptap, target.destination != nullptr ? target.destination->busmono : nullptr};
    else
        nodes = {target.mainSend};
    // A strip may lack a tap point and a target its destination, so the missing nodes are taken
    // out before binding.
    nodes.erase(std::remove(nodes.begin(), nodes.end(), nullptr), nodes.end());
    bindings.bindQuietly(0, nodes, [this] { refresh(); });
    // Refreshed before it is shown, so the tile does not appear with the state of its previous
    // target.
    refresh();
    setVisible(true);
}

void SetupMixAssignDot::setSelected(bool selectedIn)
{
    selected = selectedIn;
    refresh();
}

void SetupMixAssignDot::refresh()
{
    state = mixassign::tileState(target, width);
    stripLabel.setColour(juce::Label::textColourId, juce::Colour(selected || state.on ? brightCaption : dimCaption));
    stripColour = gui_modules::channelColour(ncl::indexOf(source.activeCol)).getARGB();
    repaint();
}

void SetupMixAssignDot::paint(juce::Graphics& g)
{
    const auto bounds = getLocalBounds().toFloat();
    g.setColour(juce::Colour(selected ? selectedColour : state.on ? onOutline : offOutline));
    // Drawn 1.5 pixels inside, so the 3 pixel line stays within the tile.
    g.drawRoundedRectangle(bounds.reduced(1.5f), 3.0f, 3.0f);
    // Selection outranks the on state, both here and in the outline; an unselected tile that is
    // off shows its strip colour at half brightness.
    g.setColour(selected ? juce::Colour(selectedColour) : state.on ? juce::Colour(stripColour) : halved(stripColour));
    g.fillRoundedRectangle(0.0f, 0.0f, (float) width, 13.0f, 3.0f);
    if (!target.visible())
        return;

    // The limit keeps an unexpected tap kind inside the table.
    const auto& badge = badges[juce::jlimit(0, (int) mixassign::group, state.tapKind)];
    const juce::Colour badgeColour(state.on ? badge.bright : badge.dark);
    g.setColour(badgeColour);
    g.fillRoundedRectangle(25.0f, 15.0f, 27.0f, 13.0f, 2.0f);
    g.setColour(juce::Colours::black);
    g.setFont(juce::Font("Arial", 11.0f, juce::Font::plain));
    const char* text = state.tapKind == mixassign::tapOrPre && state.hasPre ? "PRE" : badge.text;
    g.drawText(text, 25, 16, 27, 12, juce::Justification::centred, false);

    // A group send shows no level. The others get a track of 55 - 6 = 49 pixels, placed 4 pixels
    // lower when hasPre is set.
    if (state.tapKind != mixassign::group)
    {
        const int y = state.hasPre ? 37 : 33;
        g.setColour(juce::Colour(offOutline));
        g.fillRect(3, y, width - 6, 3);
        g.setColour(badgeColour);
        g.fillRect(3, y, state.levelBar, 3);
        g.setColour(juce::Colour(brightCaption));
        // The tick stands three quarters along the track: (165 - 18) / 4 = 36, plus the left
        // margin of 3, gives x 39.
        g.fillRect((3 * width - 18) / 4 + 3, y - 1, 1, 5);
    }
    if (state.panShown)
    {
        const int centre = width / 2;
        g.setColour(juce::Colour(offOutline));
        g.fillRect(4, 44, width - 8, 3);
        const juce::uint32 bar = !state.on ? panOff : state.panPosition == centre ? dimCaption : brightCaption;
        g.setColour(juce::Colour(bar));
        // The bar runs from the centre to the position on either side: with centre 27 and position
        // 40 it starts at 27 and is 13 wide. At the centre its width is 0 and only the 3 pixel
        // handle remains.
        g.fillRect(juce::jmin(centre, state.panPosition), 44, std::abs(state.panPosition - centre), 3);
        g.fillRect(state.panPosition - 1, 43, 3, 5);
    }
    // Other values of panLink draw no text.
    if (state.panLink == 1 || state.panLink == 2)
    {
        g.setColour(juce::Colour(!state.on ? linkOffColour : state.panLink == 1 ? 0xfe41ab1f : strips::sendPreColour));
        g.drawText("PAN LINK", 0, 40, width, 12, juce::Justification::centred, false);
    }
}
