// One encoder or button of a user-control block: its assignment type, its three assignment parameters and the text
// that shows what it is assigned to.
#pragma once

#include "ce/user/AssignmentTypes.h"
#include "ncl/NodeBuilder.h"

#include <atomic>

namespace ce
{
class CuserControlBlock;

/**
    The element "enc", "bu" or "bd" of a block: "mode" (the assignment type), "name", the read-only display text
    "$fname" and the assignment parameters 1, 2 and 3, which "mode" re-types.

    Threads: onChange runs on whichever thread wrote a child (message thread, link reader, MIDI input) and re-types the
    parameters under the tree spin lock; a parameter's count and item list change together (ncl::Cpar keeps them as
    one unit for its readers). onUpdate runs on the update thread, in the console mirror only: it writes "$fname" and
    sends the MIDI values of the MIDI types through the editor-local MIDI engine. resolveTarget only reads.
*/
class CuserControlElement : public ncl::Cnode
{
public:
    enum Element : int
    {
        encoderElement = 0,
        upperButton = 1,
        lowerButton = 2
    };

    /** Change codes: "mode" 0x1; the assignment parameters carry 0x2, 0x4 or 0x8 as their meaning gives. */
    static constexpr uint16_t modeCode = 0x1;
    static constexpr uint16_t firstParCode = 0x2;
    static constexpr uint16_t secondParCode = 0x4;
    static constexpr uint16_t thirdParCode = 0x8;
    static constexpr int functionNameCapacity = 16;

    /** A null parent builds the element outside the tree; its parameters still have it as their parent. */
    CuserControlElement(int layerNumber, int blockNumber, int elementNumber, CuserControlBlock* parent, const char* key,
                        bool encoder);
    ~CuserControlElement() override;

    /** Re-types the assignment parameters and takes a shared controller value (both engines). */
    void onChange(uint16_t code) override;
    /** Console mirror: rebuilds "$fname" and sends the MIDI value of the MIDI types. */
    void onUpdate(uint16_t codes) override;

    /**
        What the assignment acts on: function := the type (step index of "mode"), params := the three assignment
        parameters, target := the parameter the assignment drives or shows, or null. Only reads.
    */
    void resolveTarget(ncl::Cpar** target, unsigned* function, ncl::Cpar* params[3]) const;

    /** The display text the current assignment gives (at most 15 characters); "$fname" shows it in the mirror. */
    void buildFunctionName(Cstrref& out) const;

    int getLayerNumber() const { return layerNumber; }
    int getBlockNumber() const { return blockNumber; }
    int getElementNumber() const { return elementNumber; }
    bool isEncoder() const { return encoder; }
    int getType() const { return mode->getIndex(); }
    /** Step index of assignment parameter 0..2. */
    int parIndex(int n) const { return params[n]->getIndex(); }

    /** A type whose third parameter is a MIDI controller value shared with the other controls on that controller. */
    bool takesControllerValue() const;
    /** A button type whose third parameter is a note velocity ("MIDINT", "MIDINP"). */
    bool sendsNote() const;
    /** A type that sends its third parameter as a controller value or a note velocity. */
    bool sendsMidiValue() const;
    /** The user-control runtimes (0..5) that may light an element. */
    static constexpr int runtimeCount = 6;
    /**
        The light runtime 0..5 keeps for this element: "~ledstate" (LEDCOLOR, 0 to 10), a child of the element so
        that its listeners hear it. Made at the runtime's first bind and kept as long as the element; as a "~" key it
        is never sent, dumped, exported or reset. Null outside 0..5. Message thread.
    */
    ncl::CparInt* runtimeLight(int runtime);

    /** The value last sent or shared, -1 for none. */
    int getLastMidiValue() const { return lastMidiValue.load(); }
    void setLastMidiValue(int value) { lastMidiValue.store(value); }

    ncl::CparEnum* mode = nullptr;
    ncl::CparStr* name = nullptr;
    ncl::CparStr* functionName = nullptr;
    ncl::CparVar* params[3] = {};

private:
    /** Gives parameter n the definition of meaning, unless it has it already; keeps its position. */
    void define(int n, AssignmentPar meaning);
    void retype();
    void defineDependentSecond();

    ncl::OwnedNodes owned;
    const int layerNumber;
    const int blockNumber;
    const int elementNumber;
    const bool encoder;
    std::atomic<int> lastMidiValue{-1};
    std::atomic<AssignmentPar> meanings[3];
    ncl::CparInt* lights[runtimeCount] = {};
};
} // namespace ce
