// The equaliser node of a strip or monitor: its parameters, its model from one of three tables, band listen, and the
// cached response the equaliser graphs draw.
#pragma once

#include "models/eq/EqDspTarget.h"
#include "models/eq/EqModelInfo.h"
#include "models/eq/EqResponseCache.h"
#include "ncl/Cpar.h"

#include <atomic>
#include <memory>

namespace ae
{
/**
    One equaliser of type 0 (input channel), 1 (bus, main, matrix), 2 (channel pre EQ), 3 (aux) or 4 (monitor).

    Threads: onChange runs at once on the writer's thread (message thread, link reader, MIDI input); only a model
    change acts there, re-typing the band slots. onUpdate runs on the tree's update thread under the batch lock and
    computes and writes the sections. The graphs call responseAt on the message thread: they read the sections
    without a lock (a curve drawn during an update may mix old and new sections; the dirty mark set at the end of
    the update makes the next read compute it again).
*/
class Cequalizer : public ncl::Cnode
{
public:
    /** Band slots of the types 0, 1, 2, 3, 4. */
    static constexpr int maxBandSlots = 27;

    /** Type 0 (main EQ) or 2 (pre EQ) of input channel stripIndex (0..39). */
    Cequalizer(ncl::Cnode* parent, unsigned eqType, int stripIndex, ChannelDspBlock* block);
    /** Type 1 of the bus-side strip at position stripIndex (buses 0..15, mains 16..19, matrices 20..27). */
    Cequalizer(ncl::Cnode* parent, unsigned eqType, int stripIndex, BusDspBlock* block);
    /** Type 3 of aux stripIndex (0..7). */
    Cequalizer(ncl::Cnode* parent, unsigned eqType, int stripIndex, AuxDspBlock* block);
    /** Type 4 of monitor stripIndex (0 or 1). */
    Cequalizer(ncl::Cnode* parent, unsigned eqType, int stripIndex, BusDspTable* table);
    /** Any type over a given target; a null target gives sections that reach no DSP. */
    Cequalizer(ncl::Cnode* parent, unsigned eqType, int stripIndex, std::unique_ptr<EqDspTarget> target);
    ~Cequalizer() override;

    void resetToDefaults() override;
    void onUpdate(uint16_t codes) override;
    void onChange(uint16_t code) override;

    /** The model id of a row of this node's table (-1: the current "mdl" row); 0 for the types 2 and 4. */
    int modelId(int row = -1) const;
    /** Runs the current model's band-listen filter when "$solo" is on; nothing for the types 2 and 4. */
    void pushBandSolo();
    /** Magnitude in dB at freqHz of the sections the DSP block holds. */
    float responseDb(float freqHz) const;
    /** The cached response at graph position 0..1 (frequency 20 * 1000^position Hz); message thread. */
    float responseAt(float position);
    /** Resets one band (0 based) or, with -1, the whole equaliser, as the editor's own edits. */
    void resetBand(int band);
    /**
        Gives the current model its defaults again, as the editor's own edits (so that they reach the console while
        connected): re-types the band slots for the model, loads its default preset, "mix" 100 and "$solo" off. The
        types 2 and 4 only reset their bands. Unlike a model change it never asks whether the editor is connected.
    */
    void resetToModelDefaults();
    /** One step of the model-change countdown; at 0 the on-state and the sections are announced again. */
    void countdownTick();

    unsigned getEqType() const { return eqType; }
    int getStripIndex() const { return stripIndex; }
    int getBandSlots() const { return bandSlots; }
    int getModelChangeCountdown() const { return modelChangeCountdown.load(); }
    /** The strip index a model's coefficient callback names this strip by: the position in the root's table of 76
        strips for an aux (40 + aux), the given index otherwise. */
    int modelStripIndex() const;

    ncl::Cpar& onSwitch() { return *on; }
    /** The band-mode notice (the empty-key trigger) that listeners redraw on. */
    ncl::Cpar& bandModeNotice() { return *modeNotice; }
    /** "mdl", "mix", "$solo", "$solobd": null for the types 2 and 4. */
    ncl::Cpar* modelParam() { return mdl.get(); }
    ncl::Cpar* mixParam() { return mix.get(); }
    ncl::Cpar* soloParam() { return solo.get(); }
    ncl::Cpar* soloBandParam() { return soloBand.get(); }
    /** Band slot i (0 based). */
    ncl::Cpar* band(int i) const { return i >= 0 && i < bandSlots ? bands[i] : nullptr; }
    /** The current model row, or null for the types 2 and 4. */
    const EqModelInfo* currentModel() const;

    /** The coefficient sections of this node in its DSP block. */
    float* coefficientArea() { return target->sections(); }
    const float* coefficientArea() const { return target->sections(); }
    int sectionCount() const { return target->sectionCount(); }
    /** The three band-listen sections, or null. */
    float* listenSections() { return target->listenSections(); }
    /** Writes the listen path through the listen sections. */
    void writeListenFilter() { target->writeListenFilter(); }
    /** Announces the band-mode notice so that views redraw the band modes. */
    void announceBandMode() { modeNotice->notifyChange(); }

    /** Bits 8..11 of a band parameter's flags word: the band's current mode. */
    static unsigned bandModeBits(const ncl::Cpar& par) { return (par.getFlags() >> 8) & 0xfu; }
    /** Writes mode into bits 8..11 of a band parameter's flags word. */
    static void setBandModeBits(ncl::Cpar& par, unsigned mode);

private:
    void build();
    void buildPreBands();
    void buildMonitorBands();
    void changeModel();
    void retypeForModel();
    void loadModelDefaults();
    void writeOnState();
    void computePreEq();
    void computeMonitorEq();
    void resetPreBand(int band);
    void resetMonitorBand(int band);

    const unsigned eqType;
    const int stripIndex;
    int bandSlots = 0;
    EqModelTable table{};
    std::unique_ptr<EqDspTarget> target;

    std::unique_ptr<ncl::Cpar> on;
    std::unique_ptr<ncl::Cpar> modeNotice;
    std::unique_ptr<ncl::Cpar> mdl;
    std::unique_ptr<ncl::Cpar> mix;
    std::unique_ptr<ncl::Cpar> solo;
    std::unique_ptr<ncl::Cpar> soloBand;
    std::unique_ptr<ncl::Cpar> bandStore[maxBandSlots];
    ncl::Cpar* bands[maxBandSlots] = {};

    std::atomic<int> currentModelId{0};
    std::atomic<int> modelChangeCountdown{0};
    EqResponseCache response;
};
} // namespace ae
