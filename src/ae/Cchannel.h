// Channel strip node: one of the 76 mixing strips (input channel, aux channel, bus, main, matrix) with all its
// settings and processing sub-nodes.
#pragma once

#include "console/ConsoleLayout.h"
#include "ncl/Cpar.h"

#include <cstdint>
#include <memory>
#include <vector>

struct ChannelDspTable;
struct BusDspTable;
class CaudioEngine;

namespace ae
{
class Cchfilter;
class Cchinput;
class Cmtxdirect;
class Coutdly;
class CparTag;
class Cequalizer;
class Cdynamics;
class Cdynsidechain;
class Ccompxover;
class DynamicsBlockPort;
class Cinsert;
class Cchmain;
class Cchsend;

/** Strip kinds, in the order of the root's strip table. */
enum StripKind : unsigned
{
    stripChannel = 0,
    stripAux = 1,
    stripBus = 2,
    stripMain = 3,
    stripMatrix = 4
};

/**
    A mixing strip. It holds the strip-wide settings and the values derived from them, and creates every processing
    sub-node of the strip; which children exist depends on the kind (see StripChildren.cpp). The root links the
    strip as the indexed child number + 1 of its group node.

    Threads: onChange runs on the writing thread; onUpdate on the tree's update thread. The meter pairs are written
    and read on the message thread. Every member is public: views, groups and the root reach the children through
    these references rather than by path; a reference is null where the kind has no such child.
*/
class Cchannel : public ncl::Cnode
{
public:
    static constexpr int sendSlots = console::sends::count;
    static constexpr int mainSends = console::strips::mains.count;
    /** Meter value kept while no console sends meters. */
    static constexpr int meterNoValue = -30720;
    /** Meter value before the first meter record. */
    static constexpr int meterInitial = -32768;

    /**
        Builds the strip and its children. The processing nodes work on the strip's blocks in the given tables;
        without tables (a strip outside the root) their sections reach no processing block.
    */
    Cchannel(int number, unsigned kind, const char* label, ChannelDspTable* channelBlocks = nullptr,
             BusDspTable* busBlocks = nullptr);
    ~Cchannel() override;

    /** Copies meter pair 0 (input) or 1 (output) and asks the console link to keep sending this strip's meters. */
    void getMeters(int* left, int* right, uint8_t pair);
    /** Stores a meter pair from the console's meter record; -30720 on both sides while not connected. */
    void setMeters(int left, int right, uint8_t pair);
    /** Sets "$col", "$name" and "$icon" from the strip's own look, or from its source while "clink" is on. */
    void updateActiveLook();

    /** "busmono" changed while not connected: pan to centre and width to 0 (mono) or 100. */
    void onChange(uint16_t code) override;
    /**
        The strip's apply hook: group membership and surface solo LEDs at all times; while not connected also the
        processing words, "$fdr", "$mute", "$muteovr", the look of its output sources and the MIDI feedback.
    */
    void onUpdate(uint16_t codes) override;

    const unsigned kind;
    const int number;
    const int stripNumber;
    const int busSideIndex;
    const int sendTargetIndex;
    int meters[2][2];

    Cchinput* input = nullptr;
    Cchfilter* filter = nullptr;
    Cmtxdirect* direct = nullptr;
    ncl::Cpar* clink = nullptr;
    ncl::Cpar* col = nullptr;
    ncl::Cpar* name = nullptr;
    ncl::Cpar* icon = nullptr;
    ncl::Cpar* led = nullptr;
    ncl::Cpar* activeCol = nullptr;
    ncl::Cpar* activeName = nullptr;
    ncl::Cpar* activeIcon = nullptr;
    ncl::Cpar* busmono = nullptr;
    ncl::Cpar* mute = nullptr;
    ncl::Cpar* fdr = nullptr;
    ncl::Cpar* pan = nullptr;
    ncl::Cpar* wid = nullptr;
    ncl::Cpar* solo = nullptr;
    ncl::Cpar* soloLed = nullptr;
    ncl::Cpar* solosafe = nullptr;
    ncl::Cpar* mon = nullptr;
    ncl::Cpar* proc = nullptr;
    ncl::Cpar* ptap = nullptr;
    ncl::Cpar* presolo = nullptr;
    Cequalizer* preEq = nullptr;
    Cdynamics* gate = nullptr;
    Cdynsidechain* gateKey = nullptr;
    Cequalizer* eq = nullptr;
    Cdynamics* dynamics = nullptr;
    Ccompxover* crossover = nullptr;
    Cdynsidechain* dynKey = nullptr;
    Cinsert* preInsert = nullptr;
    ncl::Cnode* mainNode = nullptr;
    Cchmain* mainSend[mainSends] = {};
    ncl::Cnode* sendNode = nullptr;
    Cchsend* send[sendSlots] = {};
    ncl::Cpar* tapwid = nullptr;
    Cinsert* postInsert = nullptr;
    Coutdly* outputDelay = nullptr;
    CparTag* tags = nullptr;
    ncl::Cpar* effectiveFdr = nullptr;
    ncl::Cpar* effectiveMute = nullptr;
    ncl::Cpar* muteOverride = nullptr;

    /** The two dynamics processors (gate, dynamics) and their key filters, for the meter distribution. */
    Cdynamics* dynamicsSlots[2] = {};
    Cdynsidechain* keyFilters[2] = {};

    /** Strip number (0..75) of the first strip of each kind, and the number of strips of each kind. */
    static int firstStripOf(unsigned kind);
    static int countOf(unsigned kind);
    /** The bus-side index of strip number of the kind: buses, mains and matrices as in the root's busSide table;
        an input strip's own number. */
    static int busSideIndexOf(unsigned kind, int number);

private:
    void updateMembership(CaudioEngine& engine, uint16_t codes);
    void writeLevel(CaudioEngine& engine, uint16_t codes);
    void applyPan(CaudioEngine& engine, uint16_t codes);
    void applyChannelProcessing(CaudioEngine& engine, uint16_t codes);
    void updateEffectiveFader(CaudioEngine& engine);
    void updateEffectiveMute(CaudioEngine& engine);
    void queueLinkedMains(CaudioEngine& engine);
    void pushLookToSources(CaudioEngine& engine);
    void buildChildren(ChannelDspTable* channelBlocks, BusDspTable* busBlocks);
    void buildSends();

    char shortName[8] = {};
    /** The strip's block as its dynamics nodes see it; null without blocks. */
    std::unique_ptr<DynamicsBlockPort> dynamicsPort;
    std::vector<std::unique_ptr<ncl::Cnode>> owned;
};
} // namespace ae
