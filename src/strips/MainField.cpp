// The main field of the channel strips.
#include "strips/MainField.h"

#include "ae/Cchannel.h"
#include "ae/Cchsend.h"
#include "ae/Coutdly.h"
#include "ae/MeterReadings.h"
#include "gui_modules/Fonts.h"
#include "gui_modules/Palette.h"
#include "strips/StripLayout.h"
#include "strips/StripNodes.h"
#include "strips/StripRules.h"

using gui_modules::Placement;
using Layout = MainField::Layout;

// The pan and width ring over the delay box, the meters at the right; the main send squares are painted between.
constexpr Placement Layout::placements[Layout::childCount] = {
    {pan, 5, 2, 26, 26},
    {meterLeft, 48, 6, 6, 34},
    {meterRight, 56, 6, 6, 34},
    {delayBox, 8, 30, 20, 10},
};

namespace
{
// A row's position in the table has to equal its Child id, because the constants below and the
// placing code index the table by that id. Swapping two rows without the enum stops the build here
// instead of misplacing children.
static_assert(strips::rowsInChildOrder(Layout::placements), "a child's row is found by its id");

// The constructor takes its child sizes from the table: a 26-pixel ring and meters of 6 by 34.
// Both meters are built from meterLeft's row, so a size changed in meterRight's row alone does not
// reach its constructor.
constexpr int panSize = Layout::placements[Layout::pan].w;
constexpr int meterWidth = Layout::placements[Layout::meterLeft].w;
constexpr int meterHeight = Layout::placements[Layout::meterLeft].h;
constexpr float digitFont = 10.0f;
constexpr juce::uint32 delayYellow = 0xffe7e600;

// A null strip gives a null parameter, so an index without a strip unbinds the ring instead of
// being dereferenced.
ncl::Cpar* widthOf(ae::Cchannel* strip)
{
    return strip != nullptr ? strip->wid : nullptr;
}

ncl::Cpar* panOf(ae::Cchannel* strip)
{
    return strip != nullptr ? strip->pan : nullptr;
}
} // namespace

// Only the ring and the strip pointer start on strip 0; the sends, the mono parameter, the delay
// box and the meter sources are set by setChannel. The initialisers read meterFlagIn and not
// meterFlag, because that member is declared after the meters and has no value yet while they are
// built.
MainField::MainField(int width, int height, bool meterFlagIn)
    : pan(panSize, panSize, gui_modules::Pan::thinRing, widthOf(strips::stripAt(0)), panOf(strips::stripAt(0))),
      delayBox(Layout::placements[Layout::delayBox].w, Layout::placements[Layout::delayBox].h, "DLY",
               juce::Colour(gui_modules::TextStatusBox::defaultColour),
               juce::Colour(gui_modules::TextStatusBox::defaultColour),
               juce::Colour(gui_modules::TextStatusBox::defaultColour),
               juce::Colour(gui_modules::TextStatusBox::defaultColour)),
      meterLeft(meterWidth, meterHeight, graphs::meters::level11,
                meterFlagIn ? graphs::meters::stripInput : graphs::meters::stripOutput,
                gui_modules::Meter::verticalMeter, ae::MeterReadings(strips::engine())),
      meterRight(meterWidth, meterHeight, graphs::meters::level11,
                 meterFlagIn ? graphs::meters::stripInput : graphs::meters::stripOutput,
                 gui_modules::Meter::verticalMeter, ae::MeterReadings(strips::engine())),
      meterFlag(meterFlagIn), strip(strips::stripAt(0))
{
    pan.setInterceptsMouseClicks(false, false);
    addAndMakeVisible(pan);
    for (int i = 0; i < mainSends; ++i)
    {
        // The send index doubles as the binding's tag, which lets listenCallback pass it straight
        // to showSend. monoTag must stay outside this range.
        sendBindings[i] = std::make_unique<gui_modules::ParameterBinding>(*this, i);
        sendColours[i] = gui_modules::paletteColour(gui_modules::grey0);
    }
    // The two meters are built alike and get the same source index in setChannel, so side is what
    // tells the right one from the left.
    meterRight.side = 1;
    addAndMakeVisible(meterLeft);
    addAndMakeVisible(meterRight);
    delayBox.setStateColours(gui_modules::paletteColour(gui_modules::grey5), juce::Colour(delayYellow),
                             juce::Colour(gui_modules::TextStatusBox::defaultColour),
                             juce::Colour(gui_modules::TextStatusBox::defaultColour));
    addAndMakeVisible(delayBox);
    setInterceptsMouseClicks(false, false);
    setSize(width, height);
}

MainField::~MainField() = default;

// True also guarantees that strip is not null; setChannel and showSend dereference it on the
// strength of this answer.
bool MainField::hasMainSends() const
{
    if (strip == nullptr)
        return false;
    const auto kind = (strips::Kind) strip->kind;
    return kind != strips::Kind::main && kind != strips::Kind::matrix;
}

// The strip is replaced first, since hasMainSends and showSend read it. Each rebinding is followed
// by an explicit refresh, so the display matches the new strip without waiting for a parameter to
// change.
void MainField::setChannel(int index)
{
    strip = strips::stripAt(index);
    pan.setParameters(widthOf(strip), panOf(strip));
    for (int i = 0; i < mainSends; ++i)
    {
        // On a main, a matrix or no strip, null takes the place of the previous strip's send, so
        // that send no longer drives a square.
        sendBindings[i]->bindQuietly(hasMainSends() ? strip->mainSend[i] : nullptr);
        showSend(i);
    }
    monoBinding.bindQuietly(strip != nullptr ? strip->busmono : nullptr);
    const int meterSource = strip != nullptr ? strip->stripNumber : -1;
    meterLeft.sourceIndex = meterSource;
    meterRight.sourceIndex = meterSource;

    // The null test has to come first: hasMainSends is false for a missing strip too, which alone
    // would let the delay be read through a null pointer.
    const bool delayShown = strip != nullptr && !hasMainSends() && strip->outputDelay != nullptr;
    delayBox.setParameter(delayShown ? strip->outputDelay->on : nullptr);
    delayBox.setVisible(delayShown);
    showMono();
    repaint();
    setVisible(true);
}

void MainField::listenCallback(int tag, ncl::Cnode*)
{
    if (tag == monoTag)
        showMono();
    else if (tag >= 0 && tag < mainSends)
        showSend(tag);
}

// While the mono parameter is on, the left meter is hidden and the right one stands alone.
void MainField::showMono()
{
    meterLeft.setVisible(!ncl::isOn(monoBinding.getParameter()));
}

// Without a send the square keeps grey0, the colour paint reads as "no number". Only the changed
// square is repainted: send 2 invalidates the 8 by 8 area at x 36, y 22.
void MainField::showSend(int i)
{
    const auto* send = hasMainSends() ? strip->mainSend[i] : nullptr;
    uint32_t colour = gui_modules::palette[gui_modules::grey0];
    if (send != nullptr)
        colour = strips::mainSendColour(ncl::isOn(send->on), ncl::indexOf(send->level) > 0, ncl::isOn(send->pre),
                                        send->level->getValue());
    sendColours[i] = juce::Colour(colour);
    repaint(squareOf(i));
}

void MainField::paint(juce::Graphics& g)
{
    g.fillAll(gui_modules::paletteColour(gui_modules::grey2));
    if (!hasMainSends())
        return;
    const auto none = gui_modules::paletteColour(gui_modules::grey0);
    g.setFont(gui_modules::arialFont(digitFont));
    for (int i = 0; i < mainSends; ++i)
    {
        const auto square = squareOf(i);
        g.setColour(sendColours[i]);
        g.fillRect(square);
        // The stored colour doubles as the state: a grey0 square is filled but gets no digit.
        // Otherwise index 3, for example, prints "4" in the square at y 32.
        if (sendColours[i] == none)
            continue;
        g.setColour(gui_modules::paletteColour(gui_modules::grey8));
        g.drawText(juce::String(i + 1), square, juce::Justification::centred, false);
    }
}

void MainField::resized()
{
    strips::placeChildren(Layout::placements, *this);
}

juce::Component* MainField::childAt(int child, int)
{
    // The array has to follow the order of Layout::Child, which the static_assert on the table
    // does not check. The second argument is ignored because each row holds a single component.
    juce::Component* const children[] = {&pan, &meterLeft, &meterRight, &delayBox};
    return strips::childOfId<Layout::childCount>(children, child);
}
