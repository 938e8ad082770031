// Shared fixture of the user-control, DAW and MIDI engine tests: a full tree on a recording driver, element helpers.
#pragma once

#include "UsbMidiDecoder.h"
#include "ae/AeTestSupport.h"
#include "ce/CcontrolEngine.h"

#include <initializer_list>
#include <string>

namespace zarn::test
{
/** The first numbered layer (user layer 1): all three elements of its blocks are in the tree. */
constexpr int numberedLayer = 6;

/** Sets an element's type by its short name, then its parameters by step index in order; the hooks run later. */
inline void assignElement(ce::CuserControlElement& e, const char* type, std::initializer_list<int> indices = {})
{
    ASSERT_TRUE(e.mode->setFromText(type)) << type;
    int n = 0;
    for (int index : indices)
        e.params[n++]->setIndex(index);
}

/** A started audio-engine tree with both control engines; MIDI words land in driver.midiOut. */
class FullTreeTest : public AudioEngineTest
{
protected:
    CcontrolEngine& local() { return *engine->localControlEngine; }
    CcontrolEngine& mirror() { return *engine->controlEngine; }

    ce::CuserControlElement& element(CcontrolEngine& in, int layer, int block, int which)
    {
        return *in.userControls->getElement(layer, block, which);
    }
    ce::CuserControlElement& encoder(int block = 0) { return element(mirror(), numberedLayer, block, 0); }
    ce::CuserControlElement& button(int block = 0) { return element(mirror(), numberedLayer, block, 1); }

    /** Sets the type by its short name, then the parameters by step index in order, and waits for the hooks. */
    void assign(ce::CuserControlElement& e, const char* type, std::initializer_list<int> indices = {})
    {
        assignElement(e, type, indices);
        engine->waitIdle();
    }

    static std::string functionName(const ce::CuserControlElement& e) { return ncl::copiedText(e.functionName); }

    static ncl::Cpar* targetOf(const ce::CuserControlElement& e)
    {
        ncl::Cpar* target = nullptr;
        e.resolveTarget(&target, nullptr, nullptr);
        return target;
    }

    /** Takes the MIDI words sent since the last call; each must keep the USB-MIDI code-index table. */
    std::vector<uint32_t> takeMidi()
    {
        engine->waitIdle();
        auto words = driver.midiOut;
        driver.clear();
        for (uint32_t word : words)
            EXPECT_EQ(usbMidiFault(word), "") << std::hex << word;
        return words;
    }

    /** The messages of the words sent since the last call (see usbMidiMessages). */
    std::vector<std::string> takeMessages() { return usbMidiMessages(takeMidi()); }
};
} // namespace zarn::test
