// The marker bar and its tags: placement along the session, the highlight, and the Dorvik transport lights.
#include "recorder/MarkerBar.h"

#include "ae/Ccards.h"
#include "ae/Dorvik.h"
#include "ae/SdRecorder.h"
#include "gui_modules/Palette.h"
#include "resources/ImageCatalogue.h"
#include "shell/SdRecorderRules.h"

#include <cmath>

namespace
{
// Keys under which bindCard registers its callbacks. setCard runs bindCard again, so each key
// comes back with the node of the other card.
enum Tag : int
{
    listTag = 0,
    lengthTag = 1,
    positionTag = 2
};

constexpr int tagY = 2;
constexpr juce::uint32 selectedColour = 0xfffac536;
} // namespace

MarkerTag::MarkerTag(int indexIn)
    : index(indexIn),
      number(18, 16, 12.0f, juce::Colours::black, juce::String(indexIn + 1), juce::Justification::centred, 1)
{
    // The label is 16 high, so from y 8 it ends at 24, the tag's bottom edge.
    number.setTopLeftPosition(0, 8);
    addAndMakeVisible(number);
    setSize(width, height);
}

MarkerTag::~MarkerTag() = default;

// Stores the flag only; place and select call repaint themselves after it.
void MarkerTag::setSelected(bool on)
{
    selected = on;
}

void MarkerTag::paint(juce::Graphics& g)
{
    // One flag picture serves both looks, so the current marker's flag is drawn in amber.
    const bool tinted = selected;
    // The colour reaches the picture only when the last argument of drawImageAt is true, which
    // fills the picture's alpha channel with it. At 18 by 24 the offsets come to 9 - 9 and 12 -
    // 12, so the flag starts at the tag's top left corner.
    g.setColour(juce::Colour(selectedColour));
    g.drawImageAt(resources::getImage(selected ? "markerSelX9Y12_png" : "markerX9Y12_png"), getWidth() / 2 - 9,
                  getHeight() / 2 - 12, tinted);
}

// A negative card shows card 0 but leaves fixedCard false for good, so such a bar does not touch
// the transport lights, even after setCard. The size is set before bindCard because place works
// from getWidth().
MarkerBar::MarkerBar(int width, int height, int cardIn, int marginIn, const SdRecorderNodes& nodesIn)
    : nodes(nodesIn), card(juce::jmax(0, cardIn)), margin(marginIn), fixedCard(cardIn >= 0)
{
    for (int i = 0; i < sdrec::markerTagCount; ++i)
    {
        auto& t = tags[(size_t) i];
        t = std::make_unique<MarkerTag>(i);
        t->setTopLeftPosition(0, tagY);
        addChildComponent(*t);
    }
    setSize(width, height);
    bindCard();
}

MarkerBar::~MarkerBar()
{
    bindings.unbindAll();
}

void MarkerBar::bindCard()
{
    auto& stat = nodes.cards.stat(card);
    bindings.bindQuietly(listTag, &stat.markerlist,
                         [this]
                         {
                             place(false);
                             refreshSurface();
                         });
    bindings.bindQuietly(lengthTag, &stat.sessionlen,
                         [this]
                         {
                             place(true);
                             refreshSurface();
                         });
    bindings.bindQuietly(positionTag, &stat.markerpos,
                         [this]
                         {
                             select();
                             refreshSurface();
                         });
    // place comes first: select returns early while placedLength is 0.
    place(false);
    select();
}

void MarkerBar::setCard(int cardIn)
{
    card = juce::jlimit(0, 1, cardIn);
    bindCard();
    refreshSurface();
}

void MarkerBar::place(bool newSession)
{
    const auto& stat = nodes.cards.stat(card);
    placedCount = sdrec::shownMarkers(stat.markers.getIndex());
    // The clamp precedes the cast because converting a negative float to unsigned is undefined. A
    // length of 0.8 truncates to 0 and counts as no session.
    placedLength = (unsigned) std::max(0.0f, std::trunc(stat.sessionlen.getValue()));
    for (int i = 0; i < sdrec::markerTagCount; ++i)
    {
        auto& t = *tags[(size_t) i];
        // Every highlight goes with the old session, also that of a tag now hidden.
        if (newSession && t.isSelected())
        {
            t.setSelected(false);
            t.repaint();
        }
        // Skipping here also means that markerTagX is not called with a length of 0.
        if (placedLength == 0 || i >= placedCount)
        {
            t.setVisible(false);
            continue;
        }
        t.setTopLeftPosition(sdrec::markerTagX(ae::sdMarkerTimeMs(card, i), getWidth(), margin, placedLength), tagY);
        t.setVisible(true);
    }
}

void MarkerBar::select()
{
    const auto& stat = nodes.cards.stat(card);
    const int count = sdrec::shownMarkers(stat.markers.getIndex());
    if (placedLength == 0 || count == 0)
        return;
    // "markerpos" counts from 1: 3 highlights tag 2, and 0 gives -1, which matches no tag and so
    // clears the highlight.
    const int current = stat.markerpos.getIndex() - 1;
    for (int i = 0; i < count; ++i)
    {
        auto& t = *tags[(size_t) i];
        t.setSelected(i == current);
        // Lifts the current flag above neighbours it overlaps; false leaves the keyboard focus
        // where it is.
        if (i == current)
            t.toFront(false);
        t.repaint();
    }
}

// Needs a fixed card, a bridge and a "midiEnabled" node that is on. The bridge is given the card
// counted from 1.
void MarkerBar::refreshSurface()
{
    if (auto* bridge = dorvikSeam.get();
        fixedCard && bridge != nullptr && nodes.midiEnabled != nullptr && nodes.midiEnabled->isOn())
        bridge->refreshTransportLeds(card + 1);
}

void MarkerBar::paint(juce::Graphics& g)
{
    g.fillAll(gui_modules::paletteColour(gui_modules::grey1));
    g.setColour(gui_modules::paletteColour(gui_modules::grey2));
    // The strip fills y 0 and 1, so the tags begin right below it at tagY.
    g.fillRect(0, 0, getWidth(), 2);
}
