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

bool atLowest(const ncl::Cpar* level)
{
    return level != nullptr && level->getIndex() == 0;
}
} // namespace

SetupViewSendDot::SetupViewSendDot(int number)
    : caption(size, size, captionPoints, juce::Colour(strips::sendDotOffCaption), juce::String(number),
              juce::Justification::centred, noBorder),
      look{gui_modules::paletteColour(gui_modules::grey0).getARGB(), strips::sendDotOffCaption}
{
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
    look = next;
    caption.setColour(juce::Label::textColourId, juce::Colour(look.caption));
    repaint();
}

void SetupViewSendDot::paint(juce::Graphics& g)
{
    g.setColour(juce::Colour(look.colour));
    g.fillRoundedRectangle(getLocalBounds().toFloat(), corner);
}
