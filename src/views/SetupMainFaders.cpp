// The setup page's main-send boxes.
#include "views/SetupMainFaders.h"

#include "ae/Cchannel.h"
#include "ae/Cchsend.h"
#include "gui_modules/Palette.h"
#include "strips/StripNodes.h"
#include "strips/StripRules.h"

using gui_modules::paletteColour;

// Shows the main sends of one strip as numbered boxes coloured by send state. setStrip() picks the
// sends and binds one callback per box; showSend() then recolours a box from the send stored under
// the same index. The constructor creates the boxes before it calls setStrip(), because those
// callbacks use them.
SetupMainFaders::SetupMainFaders(int boxSize, int height)
{
    for (int i = 0; i < boxCount; ++i)
    {
        auto grey = paletteColour(gui_modules::grey0);
        boxes[(size_t) i] = std::make_unique<gui_modules::TextStatusBox>(
            boxSize, boxSize, juce::String(i + 1).toRawUTF8(), grey, grey, grey, grey);
        boxes[(size_t) i]->setBounds(0, boxPitch * i, boxSize, boxSize);
        addAndMakeVisible(*boxes[(size_t) i]);
    }
    setSize(boxSize, height);
    setStrip(console::strips::channels.first);
}

void SetupMainFaders::setStrip(int stripIndex)
{
    auto* strip = strips::stripAt(stripIndex);
    const bool hasSends = strip != nullptr && strip->mainSend[0] != nullptr;
    for (int i = 0; i < boxCount; ++i)
    {
        // The send is stored before binding, since the callback looks it up by i. A missing send
        // drops the old binding, so the box stops following the previous strip.
        sends[(size_t) i] = hasSends ? strip->mainSend[i] : nullptr;
        if (sends[(size_t) i] == nullptr)
            bindings.unbind(i);
        else
            bindings.bind(i, sends[(size_t) i], [this, i] { showSend(i); });
    }
    setVisible(hasSends);
}

void SetupMainFaders::showSend(int i)
{
    const auto* send = sends[(size_t) i];
    if (send == nullptr)
        return;
    // A send without a level counts as lowest, so its caption stays grey5 even when it is on.
    const bool aboveLowest = send->level != nullptr && send->level->getIndex() > 0;
    const bool on = ncl::isOn(send->on);
    const float db = send->level != nullptr ? send->level->getValue() : 0.0f;
    const juce::Colour colour(strips::mainSendColour(on, aboveLowest, ncl::isOn(send->pre), db));
    auto& b = box(i);
    b.setStateColours(colour, colour, colour, colour);
    b.setTextColour(paletteColour(on && aboveLowest ? gui_modules::grey8 : gui_modules::grey5));
}
