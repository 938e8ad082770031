// One block of the channel editor's processing chain: its on/off key, its drag and the order it writes.
#include "views/SetupProcess.h"

#include "ae/Cchannel.h"
#include "ae/Cinsert.h"
#include "gui_modules/Palette.h"
#include "models/dynamics/Cdynamics.h"
#include "models/eq/Cequalizer.h"
#include "resources/ImageCatalogue.h"
#include "shell/ProcessRows.h"
#include "strips/StripNodes.h"

namespace
{
using gui_modules::paletteColour;

struct BlockLook
{
    const char* icon;
    juce::uint32 onColour;
};

// By type: gate, dynamics, EQ, pre insert, post insert.
constexpr BlockLook looks[app::processBlockCount] = {
    {"procGateX16Y16_png", 0xffbd631a},   {"procDynX16Y16_png", 0xffbd631a},     {"procEqX16Y16_png", 0xff4a90e2},
    {"procPreInsX16Y16_png", 0xff9e00ff}, {"procPostInsX16Y16_png", 0xff9e00ff},
};

constexpr juce::uint32 keyOffColour = 0xff8e8e8e;
constexpr juce::uint32 editFrameColour = 0xfffac536;
const juce::Rectangle<int> keyBounds{12, 4, 32, 32};
constexpr int edgeTop = 10;
constexpr int fillLeft = 8;
const juce::Point<int> markerAt{16, 18};

ae::Cchannel* selectedStrip(const ncl::Cpar* selection)
{
    return strips::stripAt(ncl::indexOf(selection, -1));
}

/** The switch block type t shows on a strip, or null where the strip has no such block. */
ncl::Cpar* onSwitchOf(ae::Cchannel& strip, int t)
{
    switch (t)
    {
        case 0:
            return strip.gate != nullptr ? &strip.gate->getOn() : nullptr;
        case 1:
            return strip.dynamics != nullptr ? &strip.dynamics->getOn() : nullptr;
        case 2:
            return strip.eq != nullptr ? &strip.eq->onSwitch() : nullptr;
        case 3:
            return strip.preInsert != nullptr ? strip.preInsert->on : nullptr;
        case app::postInsertBlock:
            return strip.postInsert != nullptr ? strip.postInsert->on : nullptr;
        default:
            return nullptr;
    }
}
} // namespace

juce::Colour SetupProcess::onColourOf(int t)
{
    return juce::Colour(looks[juce::jlimit(0, app::processBlockCount - 1, t)].onColour);
}

SetupProcess::SetupProcess(int width, int height, int typeIn, ncl::Cpar& selection, ncl::Cpar& editSwitchIn)
    : type(juce::jlimit(0, app::processBlockCount - 1, typeIn)), editSwitch(editSwitchIn),
      button(keyBounds.getWidth(), keyBounds.getHeight(), resources::getImage(looks[type].icon), nullptr,
             gui_modules::IconButton::captionBelow, onColourOf(type),
             juce::Colour(gui_modules::IconButton::noBackground), juce::Colour(keyOffColour)),
      edge(resources::getImage("procEdgeX4Y10_png")), fixedMarker(resources::getImage("procFixedX8Y8_png"))
{
    button.setBounds(keyBounds);
    addAndMakeVisible(button);
    bindings.bind(selectionTag, &selection, [this] { followSelection(); });
    bindings.bindQuietly(editTag, &editSwitch, [this] { followEditSwitch(); });
    setSize(width, height);
}

bool SetupProcess::editing() const
{
    return ncl::isOn(&editSwitch);
}

void SetupProcess::followSelection()
{
    auto* strip = selectedStrip(bindings.parameterOf(selectionTag));
    if (strip == nullptr)
        return;
    const auto kind = (int) strip->kind;
    const bool aux = kind == 1;
    const bool busSide = kind >= 2;
    // The home view hides these blocks for such strips; they keep their last binding.
    if ((aux && (type < 1 || type > 3)) || (busSide && type == 0))
        return;
    button.setParameter(onSwitchOf(*strip, type));
    followEditSwitch();
}

void SetupProcess::followEditSwitch()
{
    const bool on = editing();
    // In edit mode a press on the key must reach the block to drag it; the post insert has nothing to drag.
    if (type == app::postInsertBlock)
        button.setVisible(!on);
    else
        button.setInterceptsMouseClicks(!on, !on);
    repaint();
}

void SetupProcess::moveBlock(int t, int target)
{
    auto* strip = selectedStrip(bindings.parameterOf(selectionTag));
    if (strip == nullptr || strip->proc == nullptr)
        return;
    const char* order = ncl::textOf(strip->proc);
    const auto moved = app::movedProcessOrder(order, t, target);
    if (moved.empty())
    {
        const int rowSet = app::rowSetOfKind((int) strip->kind);
        setTopLeftPosition(getX(), app::processBlockY(rowSet, juce::jmax(app::processLetterPosition(order, t), 0)));
        return;
    }
    strip->proc->setFromText(moved.c_str(), -1, ncl::noForce, ncl::editorSource);
}

void SetupProcess::paint(juce::Graphics& g)
{
    const auto fill = paletteColour(dragging ? gui_modules::grey4 : gui_modules::grey2);
    g.setColour(fill);
    g.fillRect(fillLeft, 0, getWidth() - fillLeft, getHeight());
    g.drawImageAt(edge, 0, edgeTop, true);
    if (!editing())
        return;
    if (type == app::postInsertBlock)
    {
        g.setColour(paletteColour(gui_modules::grey6));
        g.drawImageAt(fixedMarker, markerAt.x, markerAt.y, true);
    }
    else
    {
        g.setColour(juce::Colour(editFrameColour));
        g.drawRect(fillLeft, 0, getWidth() - fillLeft, getHeight(), 2);
    }
}

void SetupProcess::mouseDown(const juce::MouseEvent& e)
{
    if (!movable)
        return;
    startMouseY = e.getScreenY();
    startY = getY();
    dragging = true;
}

void SetupProcess::mouseDrag(const juce::MouseEvent& e)
{
    if (!movable || !editing())
        return;
    setTopLeftPosition(getX(), app::draggedBlockY(startY, e.getScreenY() - startMouseY));
    repaint();
}

void SetupProcess::mouseUp(const juce::MouseEvent&)
{
    if (!movable)
        return;
    if (editing())
        moveBlock(type, app::blockDropTarget(startY, getY()));
    dragging = false;
    bindings.refresh(selectionTag);
    repaint();
}
