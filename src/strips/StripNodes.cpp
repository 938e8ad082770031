// Checked lookups of the strips, and their writes as the editor's own gestures.
#include "strips/StripNodes.h"

#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cchinput.h"
#include "ae/Cchsend.h"
#include "ae/Cgroup.h"
#include "ae/Cio.h"
#include "ce/CcontrolEngine.h"
#include "ce/Clocal.h"
#include "gui_modules/Palette.h"
#include "gui_modules/ParameterBinding.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "ncl/Cpar.h"
#include "ncl/Cstrref.h"
#include "strips/StripRules.h"

namespace strips
{
namespace
{
bool inRange(int i, int count)
{
    return i >= 0 && i < count;
}

/** The handler of a write-only binding: the strips show what comes back through their own listeners. */
struct IgnoreNotices : ncl::ClistenCallbackHandler
{
    void listenCallback(int, ncl::Cnode*) override {}
};
} // namespace

// Reads the global on each call, so a lookup made before the engine exists gives null and a later
// one finds it.
CaudioEngine* engine()
{
    return audioEngine;
}

CcontrolEngine* localEngine()
{
    return CcontrolEngine::getLocal();
}

// The engine is tested before the table is read, so a call during start-up gives null just as a
// bad index does.
ae::Cchannel* stripAt(int index)
{
    auto* e = engine();
    return e != nullptr && inRange(index, console::strips::count) ? e->strips[index] : nullptr;
}

ae::Cchannel* destinationAt(int dest)
{
    auto* e = engine();
    return e != nullptr && inRange(dest, console::destinations::count) ? e->busSide[dest] : nullptr;
}

ae::Cgroup* dcaAt(int dca)
{
    auto* e = engine();
    return e != nullptr && inRange(dca, console::dcaCount) ? e->dcas[dca] : nullptr;
}

ae::Cgroup* muteGroupAt(int group)
{
    auto* e = engine();
    return e != nullptr && inRange(group, console::muteGroupCount) ? e->muteGroups[group] : nullptr;
}

// The units live inside fx, so the result is the address of one of them and must not be deleted by
// the caller.
ae::Cfxunit* fxUnitAt(int unit)
{
    auto* e = engine();
    return e != nullptr && e->fx != nullptr && inRange(unit, console::fxUnitCount) ? &e->fx->unit(unit) : nullptr;
}

// A missing mode or pre parameter becomes -1, which keeps it apart from step 0; the colour rules
// test for values below 0.
SendState sendStateOf(const ae::Cchsend& send)
{
    return {ncl::isOn(send.on), ncl::indexOf(send.mode, -1), ncl::isOn(send.preOn), ncl::indexOf(send.pre, -1)};
}

// A main send is given no mode and no PRE ON, so rules that look at the mode fall through to its
// pre switch.
SendState sendStateOf(const ae::Cchmain& send)
{
    return {ncl::isOn(send.on), -1, false, ncl::indexOf(send.pre, -1)};
}

// Without a main connection the strip counts as selecting no source, even if the alternative
// switch is on.
ncl::Cpar* activeConnectionOf(const ae::Cchannel& strip)
{
    const auto* input = strip.input;
    if (input == nullptr || input->mainId == nullptr)
        return nullptr;
    return isOn(input->altsrc) ? input->altId : input->mainId;
}

// Source numbers start at 1; index 0 means nothing is connected and gives null.
ae::Csource* activeSourceOf(const ae::Cchannel& strip)
{
    auto* e = engine();
    const int number = indexOf(activeConnectionOf(strip));
    return e != nullptr && e->io != nullptr && number >= 1 ? e->io->source(number) : nullptr;
}

ncl::Cpar* selectionParameter()
{
    auto* local = localEngine();
    return local != nullptr ? local->selectedStrip : nullptr;
}

ncl::Cpar* pageParameter()
{
    auto* local = localEngine();
    return local != nullptr ? local->pageIndex : nullptr;
}

ncl::Cpar* sendPageParameter()
{
    auto* local = localEngine();
    return local != nullptr ? local->sendPage : nullptr;
}

// This one sits a level deeper than the other editor parameters, so localState needs its own
// check.
ncl::Cpar* busMasterParameter()
{
    auto* local = localEngine();
    return local != nullptr && local->localState != nullptr ? local->localState->busMaster : nullptr;
}

ncl::Cpar* localTick()
{
    auto* local = localEngine();
    return local != nullptr ? local->tickTrigger : nullptr;
}

ncl::Cpar* meterTick()
{
    auto* e = engine();
    return e != nullptr ? e->meterTrigger : nullptr;
}

// An empty string counts as missing, so a node with a blank label still shows its key.
juce::String labelOf(const ncl::Cnode* node)
{
    if (node == nullptr)
        return "?";
    if (node->getLabel() != nullptr && node->getLabel()[0] != 0)
        return node->getLabel();
    if (node->getName() != nullptr && node->getName()[0] != 0)
        return node->getName();
    return "?";
}

juce::Colour colourOf(const ncl::Cpar* par)
{
    return gui_modules::channelColour(indexOf(par));
}

bool isPopupClick(const juce::ModifierKeys& modifiers)
{
    return modifiers.isRightButtonDown() || modifiers.isCtrlDown();
}

// The binding lives only for this write. The handler is declared first so that it outlives the
// binding, which refers to it; swapping the two lines would destroy them in the wrong order.
void setIndexAsEditor(ncl::Cpar* par, int index)
{
    IgnoreNotices ignore;
    gui_modules::ParameterBinding writer{ignore};
    writer.bindQuietly(par);
    writer.setIndex(index);
}

// Works like setIndexAsEditor, but the binding picks the next step, so callers pass no index.
void selectNextAsEditor(ncl::Cpar* par)
{
    IgnoreNotices ignore;
    gui_modules::ParameterBinding writer{ignore};
    writer.bindQuietly(par);
    writer.selectNext();
}
} // namespace strips
