// The card field: its children and where they stand, the list switch, the title band's press and its painting.
#include "recorder/SdRecorderField.h"

#include "ae/Ccards.h"
#include "ae/Dorvik.h"
#include "gui_modules/Palette.h"
#include "recorder/SdCardSelector.h"
#include "resources/ImageCatalogue.h"
#include "shell/SdRecorderWindowRules.h"

namespace
{
using gui_modules::paletteColour;

enum Tag : int
{
    listTag = 0,
    stateTag = 1,
    sessionTag = 2
};

constexpr int listWidth = 240;
constexpr int listHeight = 396;
constexpr int listY = 104;
constexpr int cardFieldRows = 5;
// Leaves 8 pixels beside the second card's player field, which starts at 0 and is 380 wide. The
// first card has the same gap on its other side, with the list ending at 240 and the player
// starting at 248.
constexpr int secondCardListX = 388;
constexpr juce::uint32 switchOn = 0xfff0cb5c;

std::unique_ptr<gui_modules::TextLabel> heading(int w, int h, int grey, const char* text)
{
    return std::make_unique<gui_modules::TextLabel>(w, h, 24.0f, paletteColour(grey), text,
                                                    juce::Justification::centred, 0);
}
} // namespace

// Builds one of two layouts. A linked field shows both lists at its outer edges with a wide player
// between them; a single field stacks both lists in one place and has a switch to choose. The
// second card's field mirrors the first.
SdRecorderField::SdRecorderField(int width, int height, int cardIn, bool linkedIn, const SdRecorderNodes& nodesIn)
    : card(cardIn & 1), nodes(nodesIn), linked(linkedIn)
{
    // The field's own parameter, 0 for sessions and 1 for markers. The list switch edits it and
    // showList follows it.
    showMarkerList.defineInt("", nullptr, 0, 0, 1);
    const bool second = card == 1;
    title = heading(width - 40, 40, gui_modules::grey8, linked ? "SD CARD 1/2" : second ? "SD CARD 2" : "SD CARD 1");
    title->setTopLeftPosition(20, 8);
    addAndMakeVisible(*title);
    sessionsLabel = heading(listWidth, 36, gui_modules::grey6, "SESSIONS");
    sessionsLabel->setTopLeftPosition(second ? width - listWidth : 0, 56);
    addAndMakeVisible(*sessionsLabel);
    // Exactly one of markersLabel and listSwitch is created and the other stays null, so code that
    // uses either must check linked first.
    if (linked)
    {
        markersLabel = heading(listWidth, 36, gui_modules::grey6, "MARKERS");
        markersLabel->setTopLeftPosition(width - listWidth, 56);
        addAndMakeVisible(*markersLabel);
    }
    else
    {
        listSwitch = std::make_unique<gui_modules::IconSwitch>(80, 40, resources::getImage("folderX20Y20_png"),
                                                               resources::getImage("markerListX28Y28_png"),
                                                               gui_modules::IconSwitch::plainMode);
        listSwitch->setOnColour(juce::Colour(switchOn));
        listSwitch->setParameter(&showMarkerList);
        // The mirror of the first card's place: the switch ends at 204 + 80 = 284 there, so here
        // it starts 284 from the right edge.
        listSwitch->setTopLeftPosition(second ? width - 284 : 204, 56);
        addAndMakeVisible(*listSwitch);
    }
    const int listX = second ? secondCardListX : 0;
    sessionList = std::make_unique<SessionList>(listWidth, listHeight, card, cardFieldRows, nodes);
    sessionList->setTopLeftPosition(listX, listY);
    addAndMakeVisible(*sessionList);
    markerList = std::make_unique<SdMarkerList>(listWidth, listHeight, card, cardFieldRows, nodes);
    // Unlinked, this is the very spot of the session list, so only one of the two may be visible
    // at a time.
    markerList->setTopLeftPosition(linked ? width - listWidth : listX, listY);
    addAndMakeVisible(*markerList);
    timeBar = std::make_unique<TimeBar>(width - 16, 64, card, nodes);
    timeBar->setTopLeftPosition(8, 516);
    addAndMakeVisible(*timeBar);
    markerBar = std::make_unique<MarkerBar>(width, 32, card, 10, nodes);
    markerBar->setTopLeftPosition(0, 592);
    addAndMakeVisible(*markerBar);
    player = std::make_unique<PlayerField>(linked ? 768 : 380, listHeight, card, linked, nodes);
    player->setTopLeftPosition(second ? 0 : 248, listY);
    addAndMakeVisible(*player);
    setSize(width, height);

    // Bound last, because the handlers use the lists, the heading and the marker bar created
    // above.
    auto& stat = nodes.cards.stat(card);
    bindings.bind(listTag, &showMarkerList, [this] { showList(); });
    bindings.bind(stateTag, &stat.state,
                  [this] { markerBar->setVisible(nodes.cards.stat(card).state.getIndex() != sdrec::stateRec); });
    bindings.bindQuietly(sessionTag, &stat.sessionpos, [this] { sessionOpened(); });
}

// The handlers capture this and use the children, so they are cut before any member is destroyed.
SdRecorderField::~SdRecorderField()
{
    bindings.unbindAll();
}

void SdRecorderField::showList()
{
    // With both lists on view side by side there is nothing to swap, so a linked field only
    // repaints.
    if (linked)
    {
        repaint();
        return;
    }
    const bool markers = showMarkerList.isOn();
    // A single field has one heading for both lists, so its text changes along with the visible
    // list.
    sessionsLabel->setText(markers ? "MARKERS" : "SESSIONS", juce::dontSendNotification);
    sessionList->setVisible(!markers);
    markerList->setVisible(markers);
}

void SdRecorderField::sessionOpened()
{
    // An opened session brings the session list back by writing the parameter, which leaves the
    // swap itself to showList. At position 0 the chosen list stays.
    if (nodes.cards.stat(card).sessionpos.getIndex() > 0)
        showMarkerList.setIndex(0, ncl::noForce, ncl::editorSource);
    // Needs a bridge as well as a MIDI parameter that exists and is on. Recorder numbers count
    // from 1, so card 0 is refreshed as 1, and this happens even when the position is 0.
    if (auto* bridge = dorvikSeam.get(); bridge != nullptr && nodes.midiEnabled != nullptr && nodes.midiEnabled->isOn())
        bridge->refreshRecorderNumber(card + 1, false);
}

// Only the title band reacts, over its full width since x is not looked at. The selector is
// written before the panel is shown, so that it opens on this card; without a panel only the
// selection changes.
void SdRecorderField::pressAt(int y)
{
    if (y >= titleBandBottom)
        return;
    sdCardSelector().setIndex(card, ncl::noForce, ncl::editorSource);
    if (sdRecorderPanel != nullptr)
    {
        sdRecorderPanel->setVisible(true);
        // Passing false raises the panel without taking the keyboard focus.
        sdRecorderPanel->toFront(false);
    }
}

void SdRecorderField::mouseDown(const juce::MouseEvent& event)
{
    pressAt(event.y);
}

void SdRecorderField::paint(juce::Graphics& g)
{
    const int w = getWidth();
    g.fillAll(juce::Colours::black);
    g.setColour(paletteColour(gui_modules::grey1));
    g.fillRect(0, 8, w, 40);
    g.setColour(paletteColour(gui_modules::grey4));
    g.fillRect(w - 32, 8, 32, 40);
    g.setColour(paletteColour(gui_modules::grey8));
    // The icon is used as a mask filled with the current colour, so the colour must be set before
    // it.
    g.drawImageAt(resources::getImage("arrowRX16Y16_png"), w - 32, 12, true);
    g.setColour(paletteColour(gui_modules::grey4));
    g.drawRect(0, 8, w, 40, 1);
    g.drawImage(resources::getImage("sdCardLX24Y24_png"),
                juce::Rectangle<float>(linked ? 530.0f : 220.0f, 12.0f, 32.0f, 32.0f));
    g.setColour(paletteColour(gui_modules::grey1));
    g.fillRect(0, 52, w, 48);
    g.setColour(paletteColour(gui_modules::grey2));
    g.fillRect(0, 508, w, 80);
    // Drawn only by the first card's field, and only when neither card's state is sdNone, so the
    // words appear once and not in both fields.
    if (card == 0 && nodes.cards.stat(0).sdstate.getIndex() != sdrec::sdNone &&
        nodes.cards.stat(1).sdstate.getIndex() != sdrec::sdNone)
    {
        g.setColour(paletteColour(gui_modules::grey6));
        g.setFont(juce::Font("Arial", 16.0f, juce::Font::plain));
        g.drawText("LINK", 544, 56, 80, 16, juce::Justification::centred, false);
        g.drawText("CARDS", 544, 76, 80, 16, juce::Justification::centred, false);
    }
}
