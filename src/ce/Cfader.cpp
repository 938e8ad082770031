// One fader slot of a fader layer: what it controls, and its MIDI controller value while it is a MIDI slot.
#include "ce/Cfader.h"

#include "ce/MidiFaderPort.h"
#include "console/ConsoleLayout.h"

namespace ce
{
namespace
{
const char* const typeNames[] = {"OFF", "CH", "BUS", "DCA", "MIDI", "SEND", "FX", "SENDS"};

// The three assignment variables carry this code and the value variable carries the other, so
// onChange and onUpdate can tell a reassignment from a fader move by testing one bit.
constexpr uint16_t assignmentCode = 1;
constexpr uint16_t valueCode = 4;

void hideValue(ncl::Cpar& value)
{
    value.defineInt("n/a", nullptr, ncl::flagHidden, 0, 0);
}
} // namespace

Cfader::Cfader(int areaIn, int layerIn, ncl::Cnode* parent, int faderIn, bool readOnly)
    : ncl::Cnode(parent, faderIn + 1, nullptr, 0), area(areaIn), layer(layerIn), fader(faderIn)
{
    // Read-only covers the assignment alone; the controller value gets its own flags when onChange
    // defines it.
    const uint32_t flags = assignmentCode | (readOnly ? ncl::flagReadOnly : 0u);
    ncl::NodeBuilder build(this, owned);
    type = build.list("type", "TYPE", flags, (int) std::size(typeNames), typeNames);
    index = build.integer("i", "FDR INDEX", flags, 0, 127);
    destination = build.integer("dst", "DEST INDEX", flags, 1, console::destinations::count);
    value = build.make<ncl::CparVar>(1);
    hideValue(*value);
}

Cfader::~Cfader() = default;

void Cfader::assign(int typeIndex, int indexValue, int destinationIndex, bool force)
{
    type->setIndex(typeIndex, force, ncl::editorSource);
    index->setIndex(indexValue, force, ncl::editorSource);
    if (destinationIndex >= 0)
        destination->setIndex(destinationIndex, force, ncl::editorSource);
}

void Cfader::onChange(uint16_t code)
{
    // A move of the value arrives with code 4, and 4 & 1 is 0, so it does not redefine the
    // variable it came from.
    if ((code & assignmentCode) == 0)
        return;
    if (type->getIndex() != faderMidi)
    {
        hideValue(*value);
        return;
    }
    value->defineInt("val", "CC VALUE", valueCode, 0, 127);
    // -1 stands for no known controller value: the variable is then left alone, and since no
    // position from 0 to 127 equals -1, the next reported move is sent.
    int current = -1;
    if (auto* port = midiFaderPortSeam.get())
        current = port->findControllerValue(destination->getIndex(), index->getIndex(), *this);
    // Recorded before the variable is set, so the update that follows finds nothing to send. A
    // found value of 64 is stored here first, and onUpdate then compares 64 with 64 and returns.
    lastSentValue = current;
    if (current >= 0)
        value->setIndex(current, ncl::noForce, ncl::editorSource);
}

void Cfader::onUpdate(uint16_t codes)
{
    if ((codes & valueCode) == 0 || type->getIndex() != faderMidi)
        return;
    const int current = value->getIndex();
    if (current == lastSentValue)
        return;
    lastSentValue = current;
    if (auto* port = midiFaderPortSeam.get())
        port->sendControlChange(destination->getIndex(), index->getIndex(), current, this);
}
} // namespace ce
