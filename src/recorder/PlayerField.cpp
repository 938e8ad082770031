// The player area: its labels, what they follow, and its frame and rate box.
#include "recorder/PlayerField.h"

#include "ae/Ccards.h"
#include "ae/SdRecorder.h"
#include "gui_modules/Palette.h"
#include "recorder/SdListEntries.h"
#include "shell/SdRecorderWindowRules.h"

namespace
{
using gui_modules::paletteColour;

// The first three keys and listsTag belong to the followed card and are bound again by bindCard.
// The second ones belong to slot 1 of a linked field and are bound once, in the constructor.
enum Tag : int
{
    sessionTag = 0,
    sizeTag = 1,
    freeTag = 2,
    secondTracksTag = 3,
    secondSizeTag = 4,
    secondFreeTag = 5,
    listsTag = 6
};

constexpr int machineHeight = 204;
constexpr int transportHeight = 64;
// The same 0 that the first slot's labels pass as their last argument, so both halves look alike.
constexpr int bold = 0;

// Builds a label for the linked half; grey is an index into the palette, not a colour.
std::unique_ptr<gui_modules::TextLabel> label(int w, int h, float points, int grey, const char* text,
                                              juce::Justification just)
{
    return std::make_unique<gui_modules::TextLabel>(w, h, points, paletteColour(grey), text, just, bold);
}

juce::String sizeText(const ncl::Cpar& sdsize)
{
    return juce::String(sdsize.getIndex()) + " GB";
}

// The text and its closing zero must fit the 16 bytes. The return value copies it into a
// juce::String, so nothing refers to the local array afterwards.
juce::String durationText(const ncl::Cpar& sdfree)
{
    char text[16] = {};
    ae::formatDuration((unsigned) sdfree.getValue(), text);
    return text;
}
} // namespace

// The labels' first texts, such as "8" and "20", only stand in until the nodes' values are shown.
// The labels sit at fixed places except the rate, which keeps its distance from the right edge.
PlayerField::PlayerField(int width, int height, int cardIn, bool linkedIn, const SdRecorderNodes& nodesIn)
    : nodes(nodesIn), card(cardIn),
      tracks(40, 24, 16.0f, paletteColour(gui_modules::grey8), "8", juce::Justification::centred, 0),
      name(284, 32, 18.0f, paletteColour(gui_modules::grey8), "20", juce::Justification::centredLeft, 0),
      rate(56, 24, 16.0f, paletteColour(gui_modules::grey8), "12", juce::Justification::centred, 0),
      size(64, 32, 18.0f, paletteColour(gui_modules::grey6), "8", juce::Justification::centred, 0),
      timeLeftCaption(136, 32, 18.0f, paletteColour(gui_modules::grey8),
                      "REC TIME LEFT:", juce::Justification::centredLeft, 0),
      timeLeft(116, 32, 18.0f, paletteColour(gui_modules::grey8), "24", juce::Justification::centredLeft, 0),
      linked(linkedIn)
{
    tracks.setTopLeftPosition(20, 22);
    name.setTopLeftPosition(76, 18);
    rate.setTopLeftPosition(width - 72, 22);
    size.setTopLeftPosition(10, 349);
    timeLeftCaption.setTopLeftPosition(118, 349);
    timeLeft.setTopLeftPosition(256, 349);
    for (auto* l : {&tracks, &name, &rate, &size, &timeLeftCaption, &timeLeft})
        addAndMakeVisible(*l);
    // From top to bottom, the machine covers y 58 to 262, the transport 270 to 334, and the size
    // and time row starts at 349. A change to either height has to keep these apart.
    machine = std::make_unique<BandMaschine>(width - 20, machineHeight, card, linked, nodes);
    machine->setTopLeftPosition(10, 58);
    addAndMakeVisible(*machine);
    transport = std::make_unique<BandControl>(width - 20, transportHeight, card, 0, nodes);
    transport->setTopLeftPosition(10, 270);
    addAndMakeVisible(*transport);
    // The second labels exist only in a linked field, so their getters may be asked for slot 1
    // only then. Their callbacks always read slot 1, whichever card the first half follows.
    if (linked)
    {
        const int half = width / 2;
        secondTracks = label(40, 24, 16.0f, gui_modules::grey8, "8", juce::Justification::centred);
        secondTracks->setTopLeftPosition(half + 24, 22);
        secondSize = label(64, 32, 18.0f, gui_modules::grey6, "8", juce::Justification::centred);
        secondSize->setTopLeftPosition(half + 14, 349);
        secondTimeLeftCaption =
            label(136, 32, 18.0f, gui_modules::grey8, "REC TIME LEFT:", juce::Justification::centredLeft);
        secondTimeLeftCaption->setTopLeftPosition(half + 122, 349);
        secondTimeLeft = label(116, 32, 18.0f, gui_modules::grey8, "24", juce::Justification::centredLeft);
        secondTimeLeft->setTopLeftPosition(half + 260, 349);
        for (auto* l : {secondTracks.get(), secondSize.get(), secondTimeLeftCaption.get(), secondTimeLeft.get()})
            addAndMakeVisible(*l);
        auto& stat2 = nodes.cards.stat(1);
        bindings.bind(secondTracksTag, {&nodes.cards.cfg(1).rectracks, &stat2.tracks, &stat2.sessionpos},
                      [this] { showSecondTracks(); });
        bindings.bind(secondSizeTag, &stat2.sdsize,
                      [this]
                      { secondSize->setText(sizeText(nodes.cards.stat(1).sdsize), juce::dontSendNotification); });
        bindings.bind(
            secondFreeTag, &stat2.sdfree,
            [this] { secondTimeLeft->setText(durationText(nodes.cards.stat(1).sdfree), juce::dontSendNotification); });
    }
    setSize(width, height);
    bindCard();
}

PlayerField::~PlayerField()
{
    // The callbacks capture this and write to the labels, so they are cut off before any member
    // goes.
    bindings.unbindAll();
}

// Binds the first slot's texts to the nodes of the current card. The callbacks look the card up
// when they run instead of keeping a node, so they read whatever card is set at that time.
void PlayerField::bindCard()
{
    auto& stat = nodes.cards.stat(card);
    // Holds what showSession reads: "rectracks" supplies the track count while no session is open,
    // and the clock rate, where there is one, decides the rate shown and the mismatch.
    std::vector<ncl::Cnode*> session{&stat.sessionpos, &stat.tracks, &stat.rate, &nodes.cards.cfg(card).rectracks};
    if (nodes.clockRate != nullptr)
        session.push_back(nodes.clockRate);
    bindings.bind(sessionTag, session, [this] { showSession(); });
    // A renamed session, or lists that arrive after the position, change only the name.
    bindings.bindQuietly(listsTag, {&stat.snamelist, &stat.sessionlist}, [this] { showName(); });
    bindings.bind(sizeTag, &stat.sdsize,
                  [this] { size.setText(sizeText(nodes.cards.stat(card).sdsize), juce::dontSendNotification); });
    bindings.bind(freeTag, &stat.sdfree,
                  [this]
                  { timeLeft.setText(durationText(nodes.cards.stat(card).sdfree), juce::dontSendNotification); });
}

// Keeps only the lowest bit, so 2 selects slot 0 and 3 selects slot 1. The card is stored first
// because bindCard works from it. A linked field's right half stays on slot 1.
void PlayerField::setCard(int cardIn)
{
    card = cardIn & 1;
    machine->setCard(card);
    transport->setCard(card);
    bindCard();
}

float PlayerField::clockRate() const
{
    // Without a clock node the console counts as running at 48 kHz.
    return nodes.clockRate != nullptr ? nodes.clockRate->getValue() : 48000.0f;
}

void PlayerField::showName()
{
    const auto& stat = nodes.cards.stat(card);
    // "sessionpos" counts from 1 and the lists from 0: position 3 reads entry 2, while 0 gives -1
    // and an empty name.
    const int index = stat.sessionpos.getIndex() - 1;
    const auto text = index < 0 ? std::string()
                                : sdrec::playerSessionName(sdListEntry(stat.snamelist, index).c_str(),
                                                           sdListEntry(stat.sessionlist, index).c_str());
    name.setText(juce::String(text), juce::dontSendNotification);
}

// Chooses the source of the track count and the rate by whether a session is open, then renews the
// name as well.
void PlayerField::showSession()
{
    const auto& stat = nodes.cards.stat(card);
    const bool open = stat.sessionpos.getIndex() > 0;
    const float clock = clockRate();
    if (open)
    {
        tracks.setText(stat.tracks.getText(false), juce::dontSendNotification);
        rate.setText(sdrec::rateText(stat.rate.getIndex()), juce::dontSendNotification);
        // Compares the session's rate with the console's clock; paint colours the rate box from
        // the result.
        rateMismatch = sdrec::rateMismatch(stat.rate.getIndex(), clock);
    }
    else
    {
        tracks.setText(nodes.cards.cfg(card).rectracks.getText(false), juce::dontSendNotification);
        rate.setText(sdrec::rateText(sdrec::consoleAt48k(clock) ? sdrec::rate48k : 0), juce::dontSendNotification);
        // Cleared here, or a mismatch from the session just closed would keep the box red.
        rateMismatch = false;
    }
    showName();
    // The labels renew themselves when their text changes, but the rate box's colour comes from
    // paint.
    repaint();
}

// Picks the source for slot 1 as showSession does for the first slot: the session's tracks when
// one is open, otherwise the tracks a recording would use.
void PlayerField::showSecondTracks()
{
    const auto& stat = nodes.cards.stat(1);
    const auto& shown = stat.sessionpos.getIndex() > 0 ? stat.tracks : nodes.cards.cfg(1).rectracks;
    secondTracks->setText(shown.getText(false), juce::dontSendNotification);
}

// Draws only the boxes behind the labels, whose places the constructor sets. The two have to move
// together: the track box at x 16 surrounds the label at x 20, and its linked twin at half the
// width plus 20 surrounds the one at plus 24.
void PlayerField::paint(juce::Graphics& g)
{
    const int w = getWidth();
    g.fillAll(paletteColour(gui_modules::grey2));
    g.setColour(paletteColour(gui_modules::grey4));
    g.fillRoundedRectangle(10.0f, 9.0f, (float) w - 20.0f, 50.0f, 3.0f);
    g.setColour(paletteColour(gui_modules::grey2));
    g.fillRoundedRectangle(16.0f, 18.0f, 48.0f, 32.0f, 3.0f);
    if (linked)
    {
        g.fillRoundedRectangle((float) w / 2.0f + 20.0f, 18.0f, 48.0f, 32.0f, 3.0f);
        g.setColour(paletteColour(gui_modules::grey1));
        g.fillRoundedRectangle(382.0f, 18.0f, 4.0f, 32.0f, 3.0f);
    }
    // Without a mismatch the box has the same grey as the track count's box.
    g.setColour(rateMismatch ? juce::Colour(mismatchColour) : paletteColour(gui_modules::grey2));
    g.fillRoundedRectangle(rateBox().toFloat(), 3.0f);
    g.setColour(paletteColour(gui_modules::grey4));
    g.drawRect(10, 349, 64, 32, 2);
    // A 2 pixel outline on a 4 pixel wide rectangle leaves no gap inside, so this shows as a solid
    // divider between size and time left.
    g.drawRect(94, 349, 4, 32, 2);
    if (linked)
    {
        g.drawRect(w / 2 + 14, 349, 64, 32, 2);
        g.drawRect(w / 2 + 98, 349, 4, 32, 2);
    }
}
