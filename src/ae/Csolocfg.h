// Solo configuration "cfg"."solo": the solo settings and the solo logic (lamps, solo and solo-in-place status,
// monitor bus choice, the solo source list) with the exclusive-listen operations.
#pragma once

#include "ncl/Cpar.h"

#include <cstdint>
#include <memory>
#include <vector>

class CaudioEngine;

namespace ae
{
class Cchannel;

/**
    Threads: onUpdate on the update thread. setExclusiveSolo and clearAllSolos run on their caller's thread (the
    update thread for the strip and processing hooks, the message thread for views, the MIDI input thread for the
    surface bridge); they only write parameters and queue the node. The meter pair is written and read on the
    message thread without a lock; the flags are written by the evaluation and read by the monitor hook, both on
    the update thread.
*/
class Csolocfg : public ncl::Cnode
{
public:
    /** Indices of "mode". */
    enum Mode
    {
        modeLive = 0,
        modeStudio = 1,
        modeSip = 2
    };

    /** Indices of "mon". */
    enum MonitorBus
    {
        busPhones = 0,
        busSpeakers = 1,
        busBoth = 2
    };

    /** Indices of "srcsolo". */
    enum SourceSolo
    {
        sourceSoloOff = 0,
        sourceSoloChannel39 = 1,
        sourceSoloAux7 = 2
    };

    Csolocfg(ncl::Cnode* parent, const char* key, const char* label);
    ~Csolocfg() override;

    void onUpdate(uint16_t codes) override;

    /**
        When listenSwitch is null or on, it becomes the only listen switch that is on (every other one of every strip
        goes off); then, for a switch that is not null, the node is queued for an evaluation.
    */
    void setExclusiveSolo(ncl::Cpar* listenSwitch);
    /** Every strip's and DCA group's solo and the source solo go off, and every listen switch. */
    void clearAllSolos();

    /** Copies the solo bus meter pair and asks the console link to keep sending meter group 9. */
    void getMeters(int* left, int* right);
    /** Stores the pair while connected, "no value" otherwise. */
    void setMeters(int left, int right);

    /** The strip that carries source solo and what it plays. */
    struct SourceSoloState
    {
        /** Strip number 0..75, or -1 when no strip carries source solo. */
        int strip = -1;
        bool on = false;
        /** Source group 1..13 and input 1..64 while on. */
        int group = 1;
        int input = 1;
    };
    SourceSoloState getSourceSoloState() const;

    int meters[2];
    /** Set by the evaluation: a pre-fader listen feeds the solo bus; a band or key listen is active. */
    uint8_t pflActive = 0;
    uint8_t listenActive = 0;
    /** The solo bus was active at the last evaluation. */
    uint8_t soloBusActive = 0;
    /** The source codes last handed to the solo routing (zero-filled), and how many of them are in use. */
    int sourceCodes[32] = {};
    int sourceCount = 0;

    ncl::CparEnum* mode = nullptr;
    ncl::CparEnum* monitorBus = nullptr;
    ncl::CparBool* mute = nullptr;
    ncl::CparBool* dim = nullptr;
    ncl::CparBool* mono = nullptr;
    ncl::CparBool* flip = nullptr;
    ncl::CparEnum* channelTap = nullptr;
    ncl::CparEnum* busTap = nullptr;
    ncl::CparEnum* mainTap = nullptr;
    ncl::CparEnum* matrixTap = nullptr;
    ncl::CparEnum* sourceSolo = nullptr;
    ncl::CparBool* sourceSoloOn = nullptr;
    ncl::CparInt* sourceSoloGroup = nullptr;
    ncl::CparInt* sourceSoloInput = nullptr;

private:
    void evaluate(CaudioEngine& engine);
    void applySourceSolo(CaudioEngine& engine);

    std::vector<std::unique_ptr<ncl::Cnode>> owned;
};

/** The listen switches of a strip in the order the solo logic tests them; count receives their number (0..5). */
int listenSwitchesOf(Cchannel& strip, ncl::Cpar* (&switches)[5]);
} // namespace ae
