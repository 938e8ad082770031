// Channel strip node: identity, meter pairs, active look and the re-ranging on a mono bus.
#include "ae/Cchannel.h"

#include "ae/CaudioEngine.h"
#include "ae/Cchinput.h"
#include "ae/Cio.h"
#include "ae/Csource.h"
#include "console/ConsoleLayout.h"
#include "models/MeterSubscription.h"
#include "models/dynamics/Ccompxover.h"
#include "models/dynamics/Cdynamics.h"
#include "models/dynamics/Cdynsidechain.h"
#include "models/dynamics/DynamicsBlockPort.h"
#include "models/eq/Cequalizer.h"
#include "ncl/Cstrref.h"

#include <cstring>
#include <iterator>

namespace ae
{
namespace
{
// Builds a mixing strip, finds its place in the console-wide tables and keeps its meters and
// displayed look. The constructor derives the indices from kind and number, creates the children
// and only then wires key filters and crossover into the dynamics nodes. Afterwards meter values
// pass from setMeters to getMeters, updateActiveLook chooses between source and strip look, and
// onChange resets pan and width after a mono switch.
int sendTargetOf(unsigned kind, int number)
{
    return kind == stripMatrix ? console::sends::matrices.first + number : number;
}
} // namespace

int Cchannel::firstStripOf(unsigned kind)
{
    // A kind beyond the table gives 0, here and in countOf, instead of an access out of bounds.
    return kind < std::size(console::strips::byKind) ? console::strips::byKind[kind].first : 0;
}

int Cchannel::countOf(unsigned kind)
{
    return kind < std::size(console::strips::byKind) ? console::strips::byKind[kind].count : 0;
}

int Cchannel::busSideIndexOf(unsigned kind, int number)
{
    switch (kind)
    {
        case stripMain:
            return console::destinations::mains.first + number;
        case stripMatrix:
            return console::destinations::matrices.first + number;
        default:
            return number;
    }
}

Cchannel::Cchannel(int numberIn, unsigned kindIn, const char* label, ChannelDspTable* channelBlocks,
                   BusDspTable* busBlocks)
    : ncl::Cnode(nullptr, numberIn + 1, shortName, 0), kind(kindIn), number(numberIn),
      stripNumber(firstStripOf(kindIn) + numberIn), busSideIndex(busSideIndexOf(kindIn, numberIn)),
      sendTargetIndex(sendTargetOf(kindIn, numberIn))
{
    // The array starts zeroed and at most 7 characters are copied, so a longer label is cut but
    // stays terminated.
    if (label != nullptr)
        std::strncpy(shortName, label, sizeof shortName - 1);
    for (auto& pair : meters)
        pair[0] = pair[1] = meterInitial;

    buildChildren(channelBlocks, busBlocks);

    // The gate may be missing for a kind; dynamics is used without a test, so buildChildren must
    // have set it.
    if (gate != nullptr)
        gate->setKeyFilter(gateKey);
    dynamics->setKeyFilter(dynKey);
    dynamics->setCrossover(crossover);
    // Both arrays share one index: entry 0 belongs to the gate, entry 1 to the dynamics.
    dynamicsSlots[0] = gate;
    dynamicsSlots[1] = dynamics;
    keyFilters[0] = gateKey;
    keyFilters[1] = dynKey;
}

Cchannel::~Cchannel() = default;

void Cchannel::getMeters(int* left, int* right, uint8_t pair)
{
    const int p = pair > 1 ? 1 : pair;
    *left = meters[p][0];
    *right = meters[p][1];
    // The request names the strip but not the pair, so reading either pair asks for the same
    // meters.
    wantMeter((int) kind, number, 0);
}

void Cchannel::setMeters(int left, int right, uint8_t pair)
{
    const int p = pair > 1 ? 1 : pair;
    const bool connected = ncl::isEditorConnected();
    meters[p][0] = connected ? left : meterNoValue;
    meters[p][1] = connected ? right : meterNoValue;
}

void Cchannel::updateActiveLook()
{
    auto* engine = CaudioEngine::of(*this);
    if (ncl::isOn(clink) && engine != nullptr && engine->io != nullptr && input != nullptr)
    {
        // A source number that resolves to no source falls through to the strip's own look below.
        if (auto* source = engine->io->source(input->activeSourceNumber()))
        {
            activeCol->setIndex(source->colour->getIndex(), ncl::force, ncl::editorSource);
            activeName->copyValues(*source->name, ncl::force);
            activeIcon->setIndex(source->icon->getIndex(), ncl::force, ncl::editorSource);
            return;
        }
    }
    activeCol->copyValues(*col, ncl::force);
    activeName->copyValues(*name, ncl::force);
    activeIcon->copyValues(*icon, ncl::force);
}

void Cchannel::onChange(uint16_t code)
{
    if ((code & 0x200) == 0 || busmono == nullptr || ncl::isEditorConnected())
        return;
    pan->setValue(0.0f, ncl::force, ncl::editorSource);
    wid->setValue(busmono->isOn() ? 0.0f : 100.0f, ncl::force, ncl::editorSource);
}
} // namespace ae
