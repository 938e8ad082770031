// One encoder or button of a user-control block: re-typing its assignment parameters, its display text and MIDI value.
#include "ce/user/CuserControlElement.h"

#include "ce/CcontrolEngine.h"
#include "ce/midi/Cmidiengine.h"
#include "ce/user/CuserControls.h"
#include "ce/user/UserControlTargets.h"
#include "ncl/Croot.h"
#include "ncl/Cstr.h"

namespace ce
{
namespace
{
// Null when there is no local engine; callers must check before using it.
Cmidiengine* localMidiEngine()
{
    auto* local = CcontrolEngine::getLocal();
    return local != nullptr ? local->midiEngine : nullptr;
}

void defineAs(ncl::Cpar& par, const AssignmentParDef& def)
{
    // For a list, max is the number of names, so the 8 mute groups give indices 0 to 7; for an
    // integer, max is itself the highest value. An unused parameter is still defined, but hidden.
    if (def.isList())
        par.defineEnum(def.key, def.label, def.code, def.max, def.names, def.withLongNames);
    else
        par.defineInt(def.key, def.label, def.code | (def.id == AssignmentPar::notUsed ? ncl::flagHidden : 0u), def.min,
                      def.max);
}
} // namespace

CuserControlElement::CuserControlElement(int layer, int block, int element, CuserControlBlock* parent, const char* key,
                                         bool isEncoder)
    : ncl::Cnode(parent, key, nullptr, 0), layerNumber(layer), blockNumber(block), elementNumber(element),
      encoder(isEncoder)
{
    ncl::NodeBuilder build(this, owned);
    mode = build.list("mode", "MODE", modeCode, getAssignmentTypeCount(encoder), getAssignmentTypeNames(encoder), true);
    name = build.string("name", "NAME", 0, functionNameCapacity);
    functionName = build.string("$fname", "FUNCTION NAME", ncl::flagReadOnly, functionNameCapacity);
    // All three start as notUsed in both definition and meaning, because define() compares against
    // the stored meaning to decide whether there is work to do.
    for (int n = 0; n < 3; ++n)
    {
        params[n] = build.make<ncl::CparVar>(n + 1);
        defineAs(*params[n], getAssignmentParDef(AssignmentPar::notUsed));
        meanings[n].store(AssignmentPar::notUsed);
    }
}

CuserControlElement::~CuserControlElement() = default;

bool CuserControlElement::takesControllerValue() const
{
    const int type = getType();
    return encoder ? type == encoderMidiCc : (type == buttonMidiCcToggle || type == buttonMidiCcPush);
}

bool CuserControlElement::sendsNote() const
{
    const int type = getType();
    return !encoder && (type == buttonMidiNoteToggle || type == buttonMidiNotePush);
}

bool CuserControlElement::sendsMidiValue() const
{
    return takesControllerValue() || sendsNote();
}

void CuserControlElement::define(int n, AssignmentPar meaning)
{
    // The same meaning again changes nothing; skipping it spares the parameter a new "not yet set" mark.
    if (meanings[n].load() == meaning)
        return;
    // The live lists must hold the current group names before the parameter is given them.
    if (meaning == AssignmentPar::dca || meaning == AssignmentPar::muteGroup)
        refreshGroupNameItems();
    defineAs(*params[n], getAssignmentParDef(meaning));
    meanings[n].store(meaning);
}

// The order matters: the second parameter's meaning may depend on the first one's index, so the
// first is redefined before parIndex(0) is read.
void CuserControlElement::retype()
{
    const int type = getType();
    define(0, getAssignmentPar(encoder, type, 0, 0));
    define(1, getAssignmentPar(encoder, type, 1, parIndex(0)));
    define(2, getAssignmentPar(encoder, type, 2, 0));
}

// Follows a change of the first parameter within "PAGE" or "OTHER". With "PAGE", moving the first
// index to 13 turns the second into a send view strip; with "OTHER", index 27 makes it a CC bank.
void CuserControlElement::defineDependentSecond()
{
    const int type = getType();
    if (type != buttonGlobalPage && type != buttonOther)
        return;
    const auto meaning = getAssignmentPar(false, type, 1, parIndex(0));
    if (meanings[1].load() == meaning)
        return;
    // Read before define() replaces the definition, so that the index can be carried over to a
    // send view strip. Other meanings do not get it back.
    const int before = parIndex(1);
    define(1, meaning);
    if (meaning == AssignmentPar::sendViewStrip)
        params[1]->setIndex(before, ncl::noForce, ncl::editorSource);
}

void CuserControlElement::onChange(uint16_t code)
{
    if ((code & modeCode) != 0)
        retype();
    // Skipped when the second parameter itself changed, so a write to it does not redefine it
    // here.
    if (!encoder && (code & secondParCode) == 0)
        defineDependentSecond();

    if (takesControllerValue() && (code & (modeCode | firstParCode | secondParCode)) != 0)
    {
        auto* midi = localMidiEngine();
        // Looks for a value already held for the same channel and controller, so that this element
        // takes it over; -1 means none was found.
        const int shared = midi != nullptr ? midi->findElementCcValue(layerNumber, blockNumber, elementNumber,
                                                                      parIndex(0), parIndex(1))
                                           : -1;
        // Stored before the parameter is set: with a shared value of 64, an onUpdate() reporting
        // only the third parameter finds 64 in both places and sends nothing.
        lastMidiValue.store(shared);
        if (shared >= 0)
            params[2]->setIndex(shared, ncl::noForce, ncl::editorSource);
    }
}

// Creates the light on first request and returns the same one afterwards; a runtime out of range
// gives null.
ncl::CparInt* CuserControlElement::runtimeLight(int runtime)
{
    if (runtime < 0 || runtime >= runtimeCount)
        return nullptr;
    if (lights[runtime] == nullptr)
    {
        // Defined before it joins: the tree's threads may walk the element's children meanwhile.
        auto light = std::make_unique<ncl::CparInt>(nullptr);
        light->defineInt("~ledstate", "LEDCOLOR", 0, 0, 10);
        const juce::ScopedLock tree(ncl::Croot::getCriticalSection());
        addChild(light.get());
        lights[runtime] = light.get();
        // The element's owned list keeps the light alive, while lights holds a plain pointer to
        // the same object.
        owned.push_back(std::move(light));
    }
    return lights[runtime];
}

// Rebuilds the function name on every update, whatever the type, then sends MIDI only for types
// that carry a value.
void CuserControlElement::onUpdate(uint16_t codes)
{
    Cstr<functionNameCapacity> text;
    buildFunctionName(text);
    functionName->setFromText(text.getText(), text.getLength(), ncl::force, ncl::editorSource);

    if (!sendsMidiValue())
        return;
    if ((codes & (firstParCode | secondParCode)) != 0)
    {
        // A new channel, controller or note makes the old value meaningless; -1 lets the next one
        // count as different.
        lastMidiValue.store(-1);
        // Defined afresh, the value is "not yet set" again: its next write sends whatever it is.
        defineAs(*params[2], getAssignmentParDef(AssignmentPar::midiValue));
    }
    const int value = parIndex(2);
    if ((codes & thirdParCode) == 0 || value == lastMidiValue.load())
        return;
    // Recorded even without a MIDI engine, so the same value is not sent later just because an
    // engine has appeared.
    lastMidiValue.store(value);
    if (auto* midi = localMidiEngine())
    {
        if (sendsNote())
            midi->sendNote(parIndex(0), parIndex(1), value, this);
        else
            midi->sendControlChange(parIndex(0), parIndex(1), value, this);
    }
}

// Each output is optional and skipped when null. The parameter pointers handed out still belong to
// this element, and the target is null when no resolver is set.
void CuserControlElement::resolveTarget(ncl::Cpar** target, unsigned* function, ncl::Cpar* paramsOut[3]) const
{
    if (function != nullptr)
        *function = (unsigned) getType();
    if (paramsOut != nullptr)
        for (int n = 0; n < 3; ++n)
            paramsOut[n] = params[n];
    if (target == nullptr)
        return;
    const auto* targets = userControlTargetSeam.get();
    *target = targets != nullptr ? targets->resolveTarget(*this) : nullptr;
}
} // namespace ce
