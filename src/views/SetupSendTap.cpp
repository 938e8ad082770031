// The send-tap handle of the channel editor: where the selected channel's sends tap its signal, and its drag.
#include "views/SetupSendTap.h"

#include "ae/Cchannel.h"
#include "gui_modules/Fonts.h"
#include "gui_modules/Palette.h"
#include "resources/ImageCatalogue.h"
#include "shell/ProcessRows.h"
#include "strips/StripNodes.h"

namespace
{
const juce::Rectangle<int> wire{0, 15, 90, 2};
const juce::Rectangle<int> labelBox{98, 8, SetupSendTap::width - 98, 16};
const juce::Point<int> handleAt{88, 8};

/** The selected strip when it is a channel, else null. */
ae::Cchannel* selectedChannel(const ncl::Cpar* selection)
{
    auto* strip = strips::stripAt(ncl::indexOf(selection, -1));
    return strip != nullptr && strip->kind == 0 ? strip : nullptr;
}
} // namespace

SetupSendTap::SetupSendTap(ncl::Cpar& selection, ncl::Cpar& editSwitchIn)
    : editSwitch(editSwitchIn), handle(resources::getImage("tapHandleX5Y8_png"))
{
    setSize(width, height);
    bindings.bindQuietly(tapTag, nullptr, [this] { follow(false); });
    bindings.bindQuietly(editTag, &editSwitch, [this] { follow(false); });
    bindings.bind(selectionTag, &selection, [this] { follow(true); });
}

void SetupSendTap::follow(bool selectionChanged)
{
    auto* channel = selectedChannel(bindings.parameterOf(selectionTag));
    if (selectionChanged)
        bindings.bindQuietly(tapTag, channel != nullptr ? channel->ptap : nullptr, [this] { follow(false); });
    if (channel != nullptr && channel->ptap != nullptr)
    {
        restY = app::tapRestY(juce::jlimit(0, app::tapPointCount - 1, ncl::indexOf(channel->ptap)));
        setTopLeftPosition(getX(), restY);
    }
    active = ncl::isOn(&editSwitch) && channel != nullptr;
    repaint();
}

void SetupSendTap::paint(juce::Graphics& g)
{
    if (!active)
        return;
    const auto colour =
        juce::Colour(getY() >= app::postFaderHandleY ? app::postFaderTapColour : app::preFaderTapColour);
    g.setColour(colour);
    g.fillRect(wire);
    g.fillRect(labelBox);
    g.drawImageAt(handle, handleAt.x, handleAt.y, true);
    g.setColour(gui_modules::paletteColour(gui_modules::grey0));
    g.setFont(gui_modules::arialFont(14.0f));
    g.drawText("TAP", labelBox.withWidth(28), juce::Justification::centred, false);
}

void SetupSendTap::mouseDown(const juce::MouseEvent& e)
{
    startMouseY = e.getScreenY();
    startY = getY();
}

void SetupSendTap::mouseDrag(const juce::MouseEvent& e)
{
    if (!active)
        return;
    setTopLeftPosition(getX(), app::draggedHandleY(startY, e.getScreenY() - startMouseY));
    repaint();
}

void SetupSendTap::mouseUp(const juce::MouseEvent&)
{
    auto* channel = selectedChannel(bindings.parameterOf(selectionTag));
    if (ncl::isOn(&editSwitch) && channel != nullptr && channel->ptap != nullptr &&
        std::abs(getY() - startY) >= app::tapMoveThreshold)
        channel->ptap->setIndex(app::tapPointAtHandle(getY()), ncl::noForce, ncl::editorSource);
    follow(true);
}
