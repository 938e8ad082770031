// Insert point of a strip ("preins", "postins"): which effects unit or automixer slot the strip's signal passes
// through, and the one allocation of effects units and automixer slots over all strips.
#pragma once

#include "ncl/Cpar.h"

#include <cstdint>
#include <memory>
#include <vector>

class CaudioEngine;

namespace ae
{
/**
    Insert slot 0 ("preins") of every strip or slot 1 ("postins") of every strip but the aux channels. The post
    insert of an input channel may join automixer group X or Y instead of taking an effects unit.

    Threads: onChange on the writer's thread; onUpdate on the update thread, which runs one hook at a time: the
    allocation reads and writes the inserts of every strip and the root's insert and automixer tables without a
    lock. The meter is written and read on the message thread.
*/
class Cinsert : public ncl::Cnode
{
public:
    /** Modes of "mode". */
    enum Mode
    {
        modeFx = 0,
        modeAutoX = 1,
        modeAutoY = 2
    };

    /** Indices of "$stat". */
    enum State
    {
        stateNone = 0,
        stateOk = 1,
        stateUnavailable = 2
    };

    Cinsert(ncl::Cnode* strip, int number, int kind, int insertSlot);
    ~Cinsert() override;

    /** "mode" set to an automixer group while not connected: "ins" goes to "NONE". */
    void onChange(uint16_t code) override;
    /** The allocation (0x2), the insert switch (0x1, 0x2), the automixer return (0x1, 0x2, 0x4), MIDI feedback (0x1).
     */
    void onUpdate(uint16_t codes) override;

    /** Asks the console link for the strip's meter record and returns the stored meter value. */
    int getMeter();
    /** The last value of the strip's meter record; 0 while not connected. */
    void setMeter(int value);

    /** True for the post insert of an input channel whose "mode" is "AUTO_X" or "AUTO_Y". */
    bool isAutomix() const;

    const int number;
    const int kind;
    const int insertSlot;
    /** 0 none, 1..16 the effects unit, -1..-16 the complement of the automixer slot. */
    int32_t assignment = 0;
    /** The assignment last written to the processing block. */
    int32_t writtenAssignment = 0;
    int32_t meter = 0;

    ncl::CparBool* on = nullptr;
    /** Post insert of an input channel only. */
    ncl::CparEnum* mode = nullptr;
    ncl::CparEnum* ins = nullptr;
    /** Post insert of an input channel only. */
    ncl::CparLinFloat* weight = nullptr;
    ncl::CparEnum* state = nullptr;

    /** Writes the assignment as the insert's routing on the strip's processing block and remembers it. */
    void writeRoutingNow();
    /** The strip's bus-side index (its number on channels and aux channels). */
    int busSideIndex() const;

private:
    void writeSwitch(CaudioEngine& engine);
    void writeAutomixReturn(CaudioEngine& engine);

    std::vector<std::unique_ptr<ncl::Cnode>> owned;
};
} // namespace ae
