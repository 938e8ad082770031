// The send dot of the setup and input pages.
#include "views/SetupViewSendDot.h"

#include "ae/Cchannel.h"
#include "ae/Cchsend.h"
#include "gui_modules/Palette.h"
#include "strips/StripNodes.h"

namespace
{
constexpr float captionPoints = 12.0f;
constexpr float corner = 3.0f;
constexpr int noBorder = 0;

// A missing level parameter counts as not lowest, so a send without one never gets the
// lowest-level look.
bool atLowest(const ncl::Cpar* level)
{
    return level != nullptr && level->getIndex() == 0;
}
} // namespace

// The caption fills the whole square without a border. The initial look matters because show()
// compares against it: the first state that differs, even in the fill alone, triggers a repaint.
SetupViewSendDot::SetupViewSendDot(int number)
    : caption(size, size, captionPoints, juce::Colour(strips::sendDotOffCaption), juce::String(number),
              juce::Justification::centred, noBorder),
      look{gui_modules::paletteColour(gui_modules::grey0).getARGB(), strips::sendDotOffCaption}
{
    // The second false covers the caption child too, so a click on the number also falls through
    // to the component behind.
    setInterceptsMouseClicks(false, false);
    addAndMakeVisible(caption);
    setSize(size, size);
}

void SetupViewSendDot::showSend(const ae::Cchsend* send, const ae::Cchannel* sourceStrip)
{
    if (send == nullptr)
    {
        show({strips::sendDotOffColour, strips::sendDotOffCaption});
        return;
    }
    // -1 tells the colour rule that there is no tap point to consider.
    const int tapPoint = sourceStrip != nullptr ? ncl::indexOf(sourceStrip->ptap, -1) : -1;
    show(strips::sendDotLook(strips::sendStateOf(*send), tapPoint, atLowest(send->level)));
}

void SetupViewSendDot::showMainSend(const ae::Cchmain* mainSend)
{
    if (mainSend == nullptr)
    {
        show({strips::sendDotOffColour, strips::sendDotOffCaption});
        return;
    }
    show(strips::mainSendDotLook(ncl::isOn(mainSend->on), ncl::isOn(mainSend->pre), atLowest(mainSend->level)));
}

void SetupViewSendDot::show(strips::SendDotLook next)
{
    // The dots are recoloured on every fifth tick: an unchanged state must cost no repaint.
    if (next == look)
        return;
    // Stored before the repaint because paint() reads the fill from it; the caption keeps its own
    // text colour and has to be told separately.
    look = next;
    caption.setColour(juce::Label::textColourId, juce::Colour(look.caption));
    repaint();
}

void SetupViewSendDot::paint(juce::Graphics& g)
{
    g.setColour(juce::Colour(look.colour));
    // Only the background is drawn here; JUCE paints the caption child on top afterwards.
    g.fillRoundedRectangle(getLocalBounds().toFloat(), corner);
}

SendDotArray makeSendDots()
{
    SendDotArray dots;
    for (int i = 0; i < sendDotCount; ++i)
    {
        // The global number is a fallback. Inside a kind's range the count restarts: in a range
        // starting at 48, index 50 has offset 2 and gets caption 3.
        int number = i + 1;
        for (const auto& range : console::strips::byKind)
            if (range.contains(i))
                number = range.offsetOf(i) + 1;
        dots[(size_t) i] = std::make_unique<SetupViewSendDot>(number);
    }
    // The array owns the dots, but they have no parent or position yet; the caller has to add and
    // place them.
    return dots;
}

SetupViewSendDot* sendDotOfRow(const SendDotArray& dots, int row, int n)
{
    constexpr int perRow = 8;
    constexpr int firstOfRow[sendDotRows] = {0,
                                             8,
                                             16,
                                             24,
                                             32,
                                             console::strips::aux.first,
                                             console::strips::buses.first,
                                             console::strips::buses.first + perRow,
                                             console::strips::mains.first};
    if (row < 0 || row >= sendDotRows || n < 0 || n >= perRow)
        return nullptr;
    // The last row holds only four mains, so n = 3 gives index 67, while n = 4 gives 68 and must
    // return null.
    const int i = firstOfRow[row] + n;
    return i < sendDotCount ? dots[(size_t) i].get() : nullptr;
}

void showSendDotsFor(SendDotArray& dots, int kind)
{
    // Relies on the enum order, with bus, main and matrix after the input kinds. A kind of -1
    // hides every dot.
    const bool outputs = kind >= (int) ae::stripBus;
    const bool withMains = kind == (int) ae::stripMatrix;
    for (int i = 0; i < sendDotCount; ++i)
        dots[(size_t) i]->setVisible(console::strips::mains.contains(i) ? withMains : outputs);
}

void showFeed(SendDotArray& dots, const ae::Cchannel& destination)
{
    const int kind = (int) destination.kind;
    const int number = destination.stripNumber;
    // One of the two is set: slot indexes a source's sends, main its main sends. Other
    // destinations return early and leave the dots as they were.
    int slot = -1;
    int main = -1;
    if (kind == (int) ae::stripBus)
        slot = console::sends::buses.first + console::strips::buses.offsetOf(number);
    else if (kind == (int) ae::stripMain)
        main = console::strips::mains.offsetOf(number);
    else if (kind == (int) ae::stripMatrix)
        slot = console::sends::matrices.first + console::strips::matrices.offsetOf(number);
    else
        return;
    // Matches the visible dots: 68 for a matrix, otherwise 64, since mains feed only matrices. An
    // index without a strip keeps its previous colour.
    const int last = kind == (int) ae::stripMatrix ? sendDotCount : console::strips::buses.end();
    for (int i = 0; i < last; ++i)
        if (auto* from = strips::stripAt(i))
        {
            if (main >= 0)
                dots[(size_t) i]->showMainSend(from->mainSend[main]);
            else
                // Buses and mains have no tap point: their sends colour by "pre" alone.
                dots[(size_t) i]->showSend(from->send[slot], console::strips::inputs.contains(i) ? from : nullptr);
        }
}
