// The console DSP's fixed word addresses and program codes, as data: the address map of the effects slots, the
// dynamics program tables of the channel and bus-side strips, the per-kind bases of the bus-side strips, the send
// areas and the solo and monitor source maps. The numbers are what the console's DSP expects.
#pragma once

#include <cstdint>

namespace dspaddr
{
// ---- Input channels ----
constexpr uint32_t channelParameterArea = 786560; // + 19·c
constexpr uint32_t channelParameterStride = 19;
constexpr uint32_t channelFilterArea = 928018; // + 85·c
constexpr uint32_t channelFilterStride = 85;
constexpr uint32_t channelDynamicsArea = 917504;      // + 64·(c + 40·s)
constexpr uint32_t channelRoutingDescriptor = 925287; // + 28·c + 7·i
constexpr uint32_t channelInsert2Descriptor = 926407; // + 7·c
constexpr uint32_t channelKeyWiring = 926687;         // + 10·c + 5·s
constexpr uint32_t channelSourceSelect = 927130;      // + c
constexpr uint32_t channelInsertSwitch = 787320;      // + 2·c
constexpr uint32_t channelInsertSwitchCopy = 927986;  // + 2·c
constexpr uint32_t channelFxInput = 927186;           // + unit
constexpr uint32_t channelFxReturn = 925184;          // + 4·unit
constexpr uint32_t channelSoloTap = 927220;
constexpr uint32_t channelSoloSections = 931418;
constexpr uint32_t channelSoloEnable = 927210;
constexpr uint32_t channelSoloSourceList = 927170;
constexpr uint32_t channelSoloEnableValue = 792472;
constexpr uint32_t channelSoloListEnableValue = 632032;
constexpr uint32_t channelTapBase = 787352; // + 128·c + 16·k
/** The channel side's word for no signal. */
constexpr uint32_t channelSilence = 734954;

// ---- Bus side ----
/** The bus side's word for no signal. */
constexpr uint32_t busSilence = 740338;
constexpr uint32_t busStripTapBase = 791706;      // + 128·k + 16·n
constexpr uint32_t auxTapBase = 791066;           // + 80·a + 16·n
constexpr uint32_t busDynamicsArea = 17695108;    // + 64·k
constexpr uint32_t busDetectorRecord = 17697478;  // + 7·k
constexpr uint32_t busModelRecord = 17697674;     // + 5·k
constexpr uint32_t auxLevelWords = 17563856;      // + 16·a
constexpr uint32_t auxDynamicsArea = 17696900;    // + 64·a
constexpr uint32_t auxProgramRecord = 17697814;   // + 5·a
constexpr uint32_t auxInsertSource = 17697862;    // + a
constexpr uint32_t auxInsertSwitch = 17694720;    // + 4·a
constexpr uint32_t auxEqSections = 17704438;      // + 30·a
constexpr uint32_t matrixDirectGain = 17566784;   // + 4·i + 2·side
constexpr uint32_t matrixDirectSource = 17699190; // + side + 2·i
constexpr uint32_t monitorEqSections = 17706358;  // + 40·monitor
constexpr uint32_t listenSource = 17699915;
constexpr uint32_t listenSections = 17706438;
constexpr uint32_t listenSourceMap = 17699770;
constexpr uint32_t listenGains = 17568218;
constexpr uint32_t listenDefaultSource = 795354;

// ---- Bus-side routing ----
constexpr uint32_t channelDelayPair = 17511546;   // + channel
constexpr uint32_t channelDelaySwitch = 17563776; // + 2·channel
constexpr uint32_t auxDelayPair = 17511586;       // + a
constexpr uint32_t auxDelaySwitch = 17563864;     // + 16·a
constexpr uint32_t outputDelayPair = 17511594;    // + output
constexpr uint32_t outputDelaySwitch = 17694760;  // + 12·output
constexpr uint32_t monitorLevels = 17568000;      // + 10·m
constexpr uint32_t monitorLimiter = 17695100;     // + 6·m
constexpr uint32_t monitorSource = 17699766;      // + 2·m
constexpr uint32_t monitorDirectInput = 17699767; // + 2·m
constexpr uint32_t busInsertTap = 17699898;       // + fx unit
constexpr uint32_t oscillatorGain = 17568214;     // + 2·osc
constexpr uint32_t oscillatorMode = 17697412;     // + 23·osc
constexpr uint32_t oscillatorSelect = 17697428;   // + 23·osc
/** The runs of ten words that clearMonitorLevels zeroes, in order. */
constexpr uint32_t monitorClearRuns[4] = {17568000, 17704156, 17568010, 17704166};

// ---- Effects DSPs ----
constexpr uint32_t fxDspStride = 0x1000000;
constexpr uint32_t fxCoefficientCopy[2] = {0x20E0A10, 0x30E0A98}; // + 310·slot, by DSP
} // namespace dspaddr

/** One address area of an effects slot: base (on DSP 0) + stride·slot. */
struct FxArea
{
    uint32_t base;
    uint32_t stride;
};

/** The areas of an effects slot, in the order of fxArea(). */
enum class FxAreaId
{
    mix,
    coefficients,
    delayMemoryMap,
    pairFirst,
    pairSecond,
    latency,
    programPremium,
    programStandard,
    run,
    inputSource,
};

/** The area's base and per-slot stride; the standard program memory of slot 4 starts where that of slot 3 ends. */
const FxArea& fxArea(FxAreaId id);

/** Program and key program of a channel dynamics slot, by model word 0..32. */
struct ChannelDynamicsProgram
{
    uint32_t program;
    uint32_t keyProgram;
};

/** Row of the channel dynamics program table; words outside 0..32 give row 0. */
const ChannelDynamicsProgram& channelDynamicsProgram(int modelWord);
/** Program of the channel equaliser slot by EQ mode 0..2; other modes give that of mode 0. */
uint32_t channelEqProgram(int mode);

/** Channel programs the routing and solo words tell apart. */
namespace channelprog
{
constexpr uint32_t none = 575171;
constexpr uint32_t gate = 575043;
constexpr uint32_t dynamicEq = 574936;
constexpr uint32_t dualDynamicEq = 574962;
constexpr uint32_t warmth = 574998;
constexpr uint32_t deEsser = 574906;
constexpr uint32_t compressor = 574844;
constexpr uint32_t compressorInGateSlot = 575055;
constexpr uint32_t insert = 575033;
constexpr uint32_t keyProgramWithOffset = 575197;
} // namespace channelprog

/** Families of bus-side dynamics programs, named by their detector program. */
enum class BusDynamicsFamily
{
    none,
    gate,
    dynamicEq,
    dualDynamicEq,
    warmth,
    deEsser,
    compressor,
    threeBand,
};

/** Detector and model program of a bus-side dynamics row. */
struct BusDynamicsProgram
{
    uint32_t detector;
    uint32_t model;
};

/** Number of rows of the bus-side dynamics program table (row 0 = no model, row r = model id r - 1). */
constexpr int busDynamicsRows = 34;
/** Row of the bus-side dynamics program table; rows outside 0..33 give row 0. */
const BusDynamicsProgram& busDynamicsProgram(int row);
/** The family a detector program belongs to (none for an unknown code). */
BusDynamicsFamily busDynamicsFamily(uint32_t detectorProgram);

/** The per-kind bases of a bus, main or matrix strip (kind 0, 1, 2). */
struct BusKindBases
{
    uint32_t levelBase;        // + 12·index
    uint32_t crossoverBase;    // + 60·index
    uint32_t insertSourceBase; // + 2·index + insert
    uint32_t insertSwitchBase; // + 12·index + 4·insert
};

/** Bases of kind 0..2, or nullptr for any other kind. */
const BusKindBases* busKindBases(int kind);

/** Word of a matrix direct input's source item ("OFF", "AES", "MON.PH", "MON.SPK", "MON.BUS"); silence otherwise. */
uint32_t matrixDirectSourceTap(int item);
/** Tap slot u of an aux strip for key-source tap t ("BUS", "DYN", "PFL", "AFL", "EQ", "INS2"); t outside 0..5 gives 0.
 */
int auxKeyTapSlot(int tap);

/** The senders and targets of the send areas. */
enum class SendRoute
{
    channelToBus,
    channelToMatrix,
    auxToBus,
    auxToMatrix,
    busToBus,
    busToMatrix,
    mainToMatrix,
};

/** Level pair at levelBase + levelStride·(s >> 1) + 4·b + 2·(s & 1); tap word at tapBase + tapStride·(s >> 1) + 2·b +
    (s & 1). */
struct SendArea
{
    uint32_t levelBase;
    uint32_t levelStride;
    uint32_t tapBase;
    uint32_t tapStride;
};

const SendArea& sendArea(SendRoute route);

/** Tap of a solo source kind: base + stride·index + (selector ? offsetTapped : offsetPlain), for index 0..maxIndex. */
struct SoloSourceKind
{
    int maxIndex;
    uint32_t base;
    uint32_t stride;
    uint32_t offsetPlain;
    uint32_t offsetTapped;
};

/** The solo-listen tap of a solo source code (kind in bits 12-15, selector bits 8-11, index bits 0-7). */
uint32_t soloSourceTap(int code);

/** A run of list items mapped to taps: item in first..last gives base + stride·item. */
struct ItemTapRange
{
    int first;
    int last;
    uint32_t base;
    uint32_t stride;
};

/** Tap word of a monitor's "src" item: 0 and any item beyond the list give silence, a negative item its own word. */
uint32_t monitorSourceTap(int item);
/** Tap word of a monitor's "dirin" item; items beyond 72 and 0 give silence. */
uint32_t monitorDirectInputTap(int item);
