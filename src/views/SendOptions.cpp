// The send options pop-up.
#include "views/SendOptions.h"

#include "ae/Cchannel.h"
#include "ae/Cchsend.h"
#include "gui_modules/ControlElement.h"
#include "gui_modules/Palette.h"
#include "popups/PopupKey.h"
#include "strips/StripNodes.h"
#include "strips/StripRules.h"

using gui_modules::paletteColour;
using gui_modules::Placement;
using Layout = SendOptions::Layout;

// Builds the pop-up's rows from one placement table, ties the switches and the encoder straight to
// the send's parameters, and keeps their look in step through three bindings. The constructor
// creates the controls, adds them through childAt, sizes the pop-up, binds mode, mono and pan
// link, and then runs refresh once; later changes of those parameters lead back to refresh. A null
// send gives the controls null parameters, and refresh then takes the mode as TAP and the link as
// OFF. The close key ends the modal state of the parent component.
constexpr Placement Layout::placements[Layout::childCount] = {
    {title, 4, 4, SendOptions::width - 108, 36},
    {closeKey, SendOptions::width - 106, 4, 100, 36},
    {modeCaption, 8, 52, 312, 36},
    {modeSwitches, 124, 52, 80, 36, 3, 78},
    {muteCaption, 8, 92, 212, 36},
    {muteSwitch, 316, 92, 44, 36},
    {linkCaption, 8, 132, 212, 36},
    {linkSwitch, 204, 132, 156, 36},
    {panEncoder, 8, 186, SendOptions::width - 16, 36},
};

namespace
{
// Keys of the three bindings. refresh asks for a parameter by its tag, so the destination's mono
// switch needs no member of its own.
enum Tag : int
{
    modeTag,
    monoTag,
    linkTag
};

constexpr juce::uint32 captionColour = 0xffcbcbcb;
constexpr juce::uint32 greyedColour = 0xff5f5f5f;
constexpr juce::uint32 muteOnColour = 0xffe7e600;
constexpr juce::uint32 backgroundColour = 0xff2b2b2b;
constexpr juce::uint32 modeColours[3] = {0xffff4343, 0xff00bf3f, 0xff00a5ff};
/** The modes as the user knows them: "PRE" is shown as "TAP" and "GRP" as "GROUP". */
constexpr const char* modeNames[3] = {"TAP", "POST", "GROUP"};
// Handed to MultiSwitch without a count, so the null entry marks the end of the names.
constexpr const char* linkNames[] = {"OFF", "ON", "REV", nullptr};

// Finds a row by its position, not by its id, so the table has to keep the order of the Child
// enum.
const auto& row(int child)
{
    return Layout::placements[child];
}

gui_modules::TextLabel caption(int child, float points, const char* text)
{
    const auto justification = child == Layout::title ? juce::Justification::centred : juce::Justification::centredLeft;
    return {row(child).w, row(child).h, points, juce::Colour(captionColour), text, justification, juce::Font::plain};
}
} // namespace

SendOptions::SendOptions(int w, int h, ae::Cchsend* sendIn, int sendNumber)
    : titleLabel(caption(Layout::title, 24.0f, "SEND OPTIONS")), modeLabel(caption(Layout::modeCaption, 18.0f, "MODE")),
      muteLabel(caption(Layout::muteCaption, 18.0f, "IGNORE CHANNEL MUTE")),
      linkLabel(caption(Layout::linkCaption, 18.0f, "LINK PAN TO CHANNEL")), send(sendIn)
{
    const auto grey6 = paletteColour(gui_modules::grey6);
    closeKey = popups::makeKey(row(Layout::closeKey).w, row(Layout::closeKey).h, "sendOptionsCloseX16Y16_png", "CLOSE",
                               gui_modules::IconButton::plainPictureRight, grey6);
    closeKey->addListener(this);

    auto* mode = send != nullptr ? send->mode : nullptr;
    for (int m = 0; m < 3; ++m)
    {
        modeSwitches[(size_t) m] =
            std::make_unique<gui_modules::RadioSwitch>(row(Layout::modeSwitches).w, row(Layout::modeSwitches).h, m,
                                                       modeNames[m], mode, juce::Colour(modeColours[m]), false);
    }
    muteSwitch = std::make_unique<gui_modules::OnOffSwitch>(row(Layout::muteSwitch).w, row(Layout::muteSwitch).h,
                                                            send != nullptr ? send->preOn : nullptr, 0,
                                                            juce::Colour(muteOnColour));
    linkSwitch = std::make_unique<gui_modules::MultiSwitch>(
        row(Layout::linkSwitch).w, row(Layout::linkSwitch).h, gui_modules::MultiSwitch::rowOf3,
        send != nullptr ? send->panLink : nullptr, linkNames, false);
    linkSwitch->setSegmentColours(strips::panLinkColour(0), strips::panLinkColour(1), strips::panLinkColour(2));
    auto* pan = send != nullptr ? send->pan : nullptr;
    panEncoder = std::make_unique<gui_modules::Encoder>(row(Layout::panEncoder).w, row(Layout::panEncoder).h,
                                                        gui_modules::Encoder::dotWithTick, pan);
    panEncoder->setValueColour(0xffffffff);
    // A double click returns the pan to its middle step, for example 50 with 100 steps. Without a
    // pan parameter there is no step count to halve.
    if (pan != nullptr)
        panEncoder->setDoubleClickReturnValue(true, (double) (pan->getSteps() / 2));

    // Every control must exist by now, because childAt hands out the raw pointers that are added
    // here. Only the mode switches have more than one child to a row.
    for (int child = 0; child < Layout::childCount; ++child)
        for (int n = 0; n < row(child).count; ++n)
            addAndMakeVisible(childAt(child, n));
    setSize(w, h);

    // The mono switch belongs to the destination, not to the send. Without a destination the tag
    // is bound to null and refresh keeps the encoder visible.
    auto* destination = strips::destinationAt(strips::destinationOfSend(sendNumber));
    bindings.bindQuietly(modeTag, mode, [this] { refresh(); });
    bindings.bindQuietly(monoTag, destination != nullptr ? destination->busmono : nullptr, [this] { refresh(); });
    bindings.bindQuietly(linkTag, send != nullptr ? send->panLink : nullptr, [this] { refresh(); });
    refresh();
}

// The body runs before the members are destroyed, so the close key is still alive for
// removeListener and the selected element is cleared while this pop-up's controls still exist.
SendOptions::~SendOptions()
{
    closeKey->removeListener(this);
    gui_modules::ControlElement::selectElement(nullptr);
}

void SendOptions::refresh()
{
    auto* mode = bindings.parameterOf(modeTag);
    // Ignoring the channel mute applies in TAP mode only, so POST and GROUP grey the caption and
    // dim the switch.
    const bool tap = mode == nullptr || mode->getIndex() == strips::sendModePre;
    muteLabel.setColour(juce::Label::textColourId, juce::Colour(tap ? captionColour : greyedColour));
    muteSwitch->setDimmed(!tap);

    auto* link = bindings.parameterOf(linkTag);
    auto* mono = bindings.parameterOf(monoTag);
    panEncoder->setEnabled(link == nullptr || link->getIndex() == 0);
    // Hidden only when the send has a pan and the destination is switched to mono. A pan link
    // other than OFF disables the encoder but leaves it in view.
    panEncoder->setVisible(send == nullptr || send->pan == nullptr || mono == nullptr || !mono->isOn());
}

void SendOptions::buttonClicked(juce::Button* button)
{
    if (button != closeKey.get())
        return;
    if (auto* box = getParentComponent())
        box->exitModalState(0);
}

void SendOptions::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(backgroundColour));
    g.setColour(juce::Colours::black);
    g.fillRect(0, 0, getWidth(), 44);
    // This bar fills y 176 to 179, between the link row, which ends at 168, and the pan encoder,
    // which starts at 186.
    g.fillRect(0, 176, getWidth(), 4);
}

void SendOptions::resized()
{
    gui_modules::place(Layout::placements, getWidth(), getHeight(),
                       [this](int child, int n) { return childAt(child, n); });
}

// n counts only within the mode switches, where it must be 0 to 2; the other rows ignore it.
juce::Component* SendOptions::childAt(int child, int n)
{
    switch (child)
    {
        case Layout::title:
            return &titleLabel;
        case Layout::closeKey:
            return closeKey.get();
        case Layout::modeCaption:
            return &modeLabel;
        case Layout::modeSwitches:
            return modeSwitches[(size_t) n].get();
        case Layout::muteCaption:
            return &muteLabel;
        case Layout::muteSwitch:
            return muteSwitch.get();
        case Layout::linkCaption:
            return &linkLabel;
        case Layout::linkSwitch:
            return linkSwitch.get();
        case Layout::panEncoder:
            return panEncoder.get();
        default:
            return nullptr;
    }
}
