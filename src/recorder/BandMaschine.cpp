// The tape machine: its children, the state they follow and its frame, state icon and battery.
#include "recorder/BandMaschine.h"

#include "ae/Ccards.h"
#include "gui_modules/Palette.h"
#include "resources/ImageCatalogue.h"
#include "shell/SdRecorderRules.h"

namespace
{
enum Tag : int
{
    stateTag = 0,
    timeTag = 1,
    metersTag = 2,
    batteryTag = 3,
    sessionTag = 4
};

constexpr int iconSize = 48;
constexpr int iconY = 10;
constexpr int reelsX = 76;
constexpr int reelsY = 20;
constexpr int boxWidth = 180;
// 4 pixels below the 120 of the meters' rows, so that the lower captions (at y 110) show whole.
constexpr int boxHeight = 124;
constexpr int boxY = 16;
constexpr int singleBoxX = 90;
// The first box ends at 184 + 180 = 364, which leaves 20 pixels before the second.
constexpr int linkedBoxX[2] = {184, 384};
constexpr int timeX = 57;
constexpr int timeY = 150;
// Runs 2 pixels outside the 247 x 40 time display at (57, 150) on each side, just the thickness
// paint() draws it with. The two have to move together.
const juce::Rectangle<int> timeFrame{55, 148, 251, 44};
constexpr int batteryX = 13;
constexpr int batteryY = 14;
} // namespace

BandMaschine::BandMaschine(int width, int height, int cardIn, bool linkedIn, const SdRecorderNodes& nodesIn)
    : nodes(nodesIn), card(cardIn), linked(linkedIn), offset(linkedIn ? linkedOffset : 0)
{
    reels = std::make_unique<VirtuellMTR>(208, 114, card, nodes);
    reels->setTopLeftPosition(offset + reelsX, reelsY);
    // Added hidden; showMetersOrReels() decides between the reels and the boxes.
    addChildComponent(*reels);
    firstBox = std::make_unique<SDMeterBox>(boxWidth, boxHeight, nodes.meters);
    firstBox->setTopLeftPosition(linked ? linkedBoxX[0] : singleBoxX, boxY);
    addAndMakeVisible(*firstBox);
    if (linked)
    {
        secondBox = std::make_unique<SDMeterBox>(boxWidth, boxHeight, nodes.meters);
        secondBox->setTopLeftPosition(linkedBoxX[1], boxY);
        addAndMakeVisible(*secondBox);
    }
    timeDisplay = std::make_unique<Time7seg>(247, 40, 8);
    timeDisplay->setTopLeftPosition(offset + timeX, timeY);
    addAndMakeVisible(*timeDisplay);
    setSize(width, height);
    // Last, because the callbacks use the reels, the boxes and the time display without testing
    // them; only the second box may be null.
    bindCard();
}

BandMaschine::~BandMaschine()
{
    bindings.unbindAll();
}

// The callbacks capture the machine and not the slot, and read the card when they run. A change of
// card thus needs new listeners but no new callbacks.
void BandMaschine::bindCard()
{
    auto& stat = nodes.cards.stat(card);
    bindings.bind(stateTag, &stat.state, [this] { showState(); });
    bindings.bind(timeTag, &stat.etime, [this] { showTime(); });
    bindings.bind(metersTag, &nodes.cards.meters, [this] { showMetersOrReels(); });
    bindings.bind(batteryTag, &nodes.cards.battstate, [this] { repaint(); });
    // The state icon also tells whether a session is open.
    bindings.bindQuietly(sessionTag, &stat.sessionpos, [this] { repaint(stateIconArea()); });
}

void BandMaschine::setCard(int cardIn)
{
    // Set before the rebinding, so that whatever is shown from there on comes from the new slot.
    card = cardIn;
    reels->setCard(card);
    bindCard();
}

void BandMaschine::showState()
{
    const int state = nodes.cards.stat(card).state.getIndex();
    const bool playback = state == sdrec::statePause || state == sdrec::statePlay;
    // A linked machine shows card 0 in the first box and card 1 in the second, whatever its own
    // card is; a single one shows its own card. State, time and icon come from its own card in
    // both cases.
    firstBox->setSource(linked ? 0 : card, playback);
    if (secondBox != nullptr)
        secondBox->setSource(1, playback);
    repaint();
}

void BandMaschine::showTime()
{
    timeDisplay->setValues(sdrec::timeDigits(nodes.cards.stat(card).etime.getValue()));
}

void BandMaschine::showMetersOrReels()
{
    const bool meters = nodes.cards.meters.isOn();
    reels->setVisible(!meters);
    firstBox->setVisible(meters);
    if (secondBox != nullptr)
        secondBox->setVisible(meters);
    // The icon's place depends on this switch too, so the whole machine is repainted, which clears
    // the icon from where it stood.
    repaint();
}

// Worked out on each call and shared by paint() and the session callback, so the area repainted is
// the one drawn in.
juce::Rectangle<int> BandMaschine::stateIconArea() const
{
    return {sdrec::stateIconX(offset, nodes.cards.meters.isOn(), linked), iconY, iconSize, iconSize};
}

void BandMaschine::paint(juce::Graphics& g)
{
    using gui_modules::paletteColour;
    g.fillAll(paletteColour(gui_modules::grey1));
    g.setColour(paletteColour(gui_modules::grey4));
    g.drawRoundedRectangle(getLocalBounds().toFloat().reduced(1.5f), 2.0f, 3.0f);
    // The frame is given for a single machine; linked, its left edge moves from 55 to 55 + 194 =
    // 249.
    g.drawRect(timeFrame.translated(offset, 0), 2);

    const auto& stat = nodes.cards.stat(card);
    // A null name means that this state has no icon, and nothing is drawn.
    if (const char* icon = sdrec::stateIcon(stat.state.getIndex(), stat.sessionpos.getIndex()))
    {
        const auto area = stateIconArea();
        g.drawImageAt(resources::getImage(icon), area.getX(), area.getY());
    }
    static constexpr const char* batteries[] = {nullptr, "batteryFull_png", "batteryLow_png"};
    const int battery = nodes.cards.battstate.getIndex();
    // Keeps the index inside the table and off its null entry: 0 draws no battery, nor does a
    // value of 3 or more.
    if (battery > 0 && battery < 3)
        g.drawImageAt(resources::getImage(batteries[battery]), batteryX, batteryY);
}
