// The strip-move overlay over the fader section.
#include "app/MousePad.h"

#include "ce/CcontrolEngine.h"
#include "shell/FaderLayerMath.h"

namespace
{
// Turns a drag across the fader section into a reorder of one editor layer. The press stores the
// picked slot, the drag keeps recomputing the landing slot, and the release hands both to
// moveEditLayerEntry, which rewrites the entries and has the strip count updated. Fader objects
// stay where they are: only their three step indices travel from slot to slot. The mouse handlers
// and paint share source and target, where -1 means no slot.
constexpr juce::uint32 cover = 0x6f747678;
constexpr juce::uint32 pickedColour = 0xff4cf0fa;
constexpr juce::uint32 landingColour = 0xfff25056;

struct EntryValues
{
    int type;
    int index;
    int destination;
};

EntryValues valuesOf(const ce::Cfader& fader)
{
    return {fader.type->getIndex(), fader.index->getIndex(), fader.destination->getIndex()};
}

void write(ce::Cfader& fader, const EntryValues& v)
{
    fader.type->setIndex(v.type, ncl::noForce, ncl::editorSource);
    fader.index->setIndex(v.index, ncl::noForce, ncl::editorSource);
    fader.destination->setIndex(v.destination, ncl::noForce, ncl::editorSource);
}

void setMoveFlag(bool on)
{
    // Without a local engine the change is dropped silently, so the destructor can call this at
    // any time.
    if (auto* engine = CcontrolEngine::getLocal())
        engine->localFlag->setIndex(on ? 1 : 0, ncl::noForce, ncl::editorSource);
}
} // namespace

bool moveEditLayerEntry(int layer, int source, int target)
{
    auto* engine = CcontrolEngine::getLocal();
    auto* mirror = CcontrolEngine::getMirror();
    if (engine == nullptr || mirror == nullptr || layer < 0 || layer >= Clocal::editLayers)
        return false;
    auto* layerNode = mirror->getArea(ce::editArea)->getLayer(layer);
    const int count = engine->localState->layerCounts[layer]->getIndex();
    if (layerNode == nullptr || !app::isMovableDrop(source, target, count) || target >= layerNode->getFaderCount())
        return false;

    // Saved first, because the shift overwrites this slot. Moving slot 1 to slot 3 saves entry 1,
    // copies 2 to 1 and 3 to 2, then writes the saved values into 3.
    const EntryValues moving = valuesOf(*layerNode->getFader(source));
    app::shiftForMove(source, target,
                      [layerNode](int from, int to)
                      {
                          // Taken anew for each shifted entry: one entry's three indices go over
                          // under a single hold, and other users of the lock can get in between
                          // entries.
                          const juce::ScopedLock held(MousePad::entryLock());
                          write(*layerNode->getFader(to), valuesOf(*layerNode->getFader(from)));
                      });
    write(*layerNode->getFader(target), moving);
    engine->localState->updateLayerStripCount(layer);
    return true;
}

MousePad::MousePad(int layerIn) : layer(layerIn)
{
    setWantsKeyboardFocus(true);
}

MousePad::~MousePad()
{
    setMoveFlag(false);
}

juce::CriticalSection& MousePad::entryLock()
{
    static juce::CriticalSection lock;
    return lock;
}

void MousePad::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(cover));
    const int h = getHeight();
    if (source >= 0)
    {
        g.setColour(juce::Colour(pickedColour).withAlpha(0.5f));
        g.fillRect(app::stripPitch * source + 3, 0, app::stripPitch, h);
    }
    // From slot 2 to slot 5 the bar stands 72 pixels into slot 5; from slot 2 to slot 1 it stands
    // 3 pixels into slot 1. Equal slots also get the left bar, though no move follows.
    if (target >= 0)
    {
        // The bar stands on the side of the target slot where the strip will land.
        const int x = source < target ? app::stripPitch * target + 72 : app::stripPitch * target + 3;
        g.setColour(juce::Colour(landingColour));
        g.fillRect(x, 0, 2, h);
    }
}

void MousePad::mouseDown(const juce::MouseEvent& event)
{
    pressX = event.getMouseDownX();
    source = app::slotAtX(pressX);
    repaint();
}

void MousePad::mouseDrag(const juce::MouseEvent& event)
{
    if (source < 0)
        return;
    // Press position plus travel gives the pointer's present x: a press at 100 dragged 30 to the
    // left looks up the slot at 70.
    target = app::slotAtX(pressX + event.getDistanceFromDragStartX());
    repaint();
}

void MousePad::mouseUp(const juce::MouseEvent&)
{
    // Set before the move, so the flag is already on while the entries are written and the strips
    // recounted. A refused move sets it too.
    setMoveFlag(true);
    moveEditLayerEntry(layer, source, target);
    source = -1;
    target = -1;
    repaint();
}

void MousePad::parentSizeChanged()
{
    if (auto* parent = getParentComponent())
        setBounds(parent->getLocalBounds());
}
