// The processing block of one input channel.
#include "models/dspblocks/ChannelDspBlock.h"

#include "models/dspblocks/DefaultSections.h"
#include "models/dspblocks/DspAddressTables.h"
#include "models/dspblocks/PanLaw.h"
#include "models/filters/BilinearDesigns.h"
#include "models/filters/Biquad.h"
#include "models/filters/CrossoverDesigns.h"
#include "models/filters/FilterMath.h"
#include "models/filters/MatchedDesigns.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace dspaddr;

namespace
{
// Keeps one input channel's filter sections and slot routing and turns them into DSP words.
// Routing setters change the stored entry first and then rebuild the slot's descriptor from it;
// the gate and dynamics slots get their key wiring rebuilt in the same step. The cut and tool
// filter writers design into the member sections before sending them, while the equaliser writers
// send sections filled elsewhere. The solo writers all end in one path whose addresses do not
// depend on the channel, so a later call replaces an earlier one.
constexpr int dynamicsSlotCount = 2;
constexpr int insert2Position = 5;
// Insert 2 sits at 5, outside the places 0..3 that can be reordered, so its descriptor names taps
// 6 and 7.
constexpr int slotInitialPositions[5] = {0, 1, 2, 3, insert2Position};
constexpr uint32_t u(int v)
{
    return static_cast<uint32_t>(v);
}

// Signal points the routing words name, by channel, slot and dynamics index D = c + 40·s.
constexpr uint32_t keyPointBase = 624512;      // + 68·D
constexpr uint32_t sideSignalBase = 632384;    // + 16·s + 32·c
constexpr uint32_t selfKeyCompressor = 627240; // + 68·c
constexpr uint32_t eqPointBase = 629952;       // + 40·c
constexpr uint32_t mixPointBase = 927235;      // + 19·c (+3 gate)
constexpr uint32_t meterPointBase = 931438;    // + 8·c + 4·s
constexpr uint32_t noSideInput = 927086;
constexpr uint32_t insertInputBase = 927984;  // + 2·w
constexpr uint32_t insertReturnBase = 623344; // + 16·w
constexpr uint32_t noInsertInput = 927087;
constexpr uint32_t automixInputBase = 925183;  // - 4·w
constexpr uint32_t automixReturnBase = 931754; // - 4·w

constexpr float tiltQ = 0.2f;
constexpr float highCutQ = 0.70710677f;
// Both counts include the program word at index 0; a write without the program sends one word
// fewer, starting at index 1.
constexpr uint32_t slotWordsWithProgram = 7;
constexpr uint32_t keyWordsWithProgram = 5;

int slotIndexOf(char ch)
{
    static constexpr char names[] = "GgDdEeIi";
    // strchr also matches the terminator, which would give index 8 and slot 4, so a null character
    // is excluded first. Halving the index joins the two cases: D at 2 and d at 3 both give slot
    // 1.
    const char* at = ch != '\0' ? std::strchr(names, ch) : nullptr;
    return at != nullptr ? static_cast<int>(at - names) / 2 : -1;
}
// The slot an open place takes: the first of gate, dynamics and equaliser still free, else insert 1.
int firstFreeSlot(const bool used[4])
{
    for (int candidate = 0; candidate < 3; ++candidate)
        if (!used[candidate])
            return candidate;
    // Returned without a look at used[3]. This holds because setProcessOrder has as many open
    // places as free slots, so once the first three are taken a remaining place can only belong to
    // insert 1.
    return routingInsert1;
}
} // namespace

uint32_t tapWord(int channel, int tap)
{
    // Channels are 128 words apart and taps 16, so channel 2, tap 5 lies 336 words past the base.
    return channelTapBase + 128u * u(channel) + 16u * u(tap);
}

ChannelDspBlock::ChannelDspBlock(int channelIndex, CaudioEngineDriver* driver)
    : channel(channelIndex), sourceTap(static_cast<int32_t>(channelSilence)), port(driver)
{
    for (int i = 0; i < 6; ++i)
        biquadSetIdentity(eqSections + 5 * i, layoutB2B0B1A2A1);
    for (int i = 0; i < 3; ++i)
    {
        // The pre equaliser and key sections use a different coefficient order from the rest, so
        // their identity must be built in that order for the unity coefficient to land in the
        // right word.
        biquadSetIdentity(preEqSections + 5 * i, layoutA1A2B1B0B2);
        biquadSetIdentity(bandSoloSections + 5 * i, layoutB2B0B1A2A1);
    }
    for (int i = 0; i < 2; ++i)
        biquadSetIdentity(keySections + 5 * i, layoutA1A2B1B0B2);
    biquadSetIdentity(crossoverSection, layoutB2B0B1A2A1);
    for (int i = 0; i < 4; ++i)
        biquadSetIdentity(inputFilterSections + 5 * i, layoutB2B0B1A2A1);
    for (int i = 0; i < 5; ++i)
        routing[i] = {slotInitialPositions[i], 0, 0};
}

uint32_t ChannelDspBlock::parameterAddress(int word) const
{
    return channelParameterArea + channelParameterStride * u(channel) + u(word);
}

uint32_t ChannelDspBlock::filterAddress(int word) const
{
    return channelFilterArea + channelFilterStride * u(channel) + u(word);
}

uint32_t ChannelDspBlock::mixAddress(int slotType) const
{
    // Words 9..11 serve the dynamics slot, 12..14 the gate slot.
    return parameterAddress(slotType == 0 ? 12 : 9);
}

void ChannelDspBlock::writeSourceTap(int tap)
{
    // Stored before it is sent because writePreEqSoloFilter listens at the same tap later.
    sourceTap = static_cast<int32_t>(tapWord(channel, tap));
    port.writeWord(channelSourceSelect + u(channel), u(sourceTap), false);
}

void ChannelDspBlock::writeInputMatrix(int mode, float gainDb, float balanceDb, bool invert)
{
    const float sigma = invert ? -1.0f : 1.0f;
    // A mode outside 0..2 leaves all four words at zero, which mutes the matrix.
    float w[4] = {};
    if (mode == 0)
    {
        // Balance has no effect in this mode.
        w[0] = w[3] = sigma * lin(gainDb);
    }
    else if (mode == 1)
    {
        // Balance moves the two sides apart: gain 0 and balance 3 give -3 dB and +3 dB.
        w[0] = sigma * lin(gainDb - balanceDb);
        w[1] = sigma * lin(gainDb + balanceDb);
    }
    else if (mode == 2)
    {
        // Sum and difference: with gain and balance both 0 and no inversion, the words are 1, -1,
        // 1, 1.
        w[0] = w[2] = sigma * lin(gainDb - balanceDb);
        w[1] = -sigma * lin(gainDb + balanceDb);
        w[3] = sigma * lin(gainDb + balanceDb);
    }
    port.writeFloats(parameterAddress(0), 4, w, false);
}

void ChannelDspBlock::writeMainLevelPan(float levelDb, float pan, float width)
{
    float w[5];
    panWidthWords(pan, width, w);
    // The level follows the four pan words, so the write covers parameter words 4..8.
    w[4] = lin(levelDb);
    port.writeFloats(parameterAddress(4), 5, w, false);
}

void ChannelDspBlock::writePan(float pan, float width)
{
    float w[4];
    panWidthWords(pan, width, w);
    port.writeFloats(parameterAddress(15), 4, w, false);
}

void ChannelDspBlock::writeCutFilters(bool lcOn, float lcFreq, int lcSlope, bool hcOn, float hcFreq, int hcSlope)
{
    float* low = lowCutSections();
    if (lcOn && lcSlope == 0)
        designHighPass1Pair(low, lcFreq, layoutB2B0B1A2A1);
    else if (lcOn && lcSlope == 1)
        designHighPass2Pair(low, lcFreq, layoutB2B0B1A2A1);
    else if (lcOn && lcSlope == 2)
        designHighPass3(low, lcFreq, layoutB2B0B1A2A1);
    else if (lcOn && lcSlope == 3)
        designHighPass4(low, lcFreq, layoutB2B0B1A2A1);
    else
        biquadPairSetIdentity(low, layoutB2B0B1A2A1);

    float* high = highCutSection();
    if (hcOn && hcSlope == 1)
        designLowPass2Matched(high, hcFreq, highCutQ, layoutB2B0B1A2A1);
    else if (hcOn && hcSlope == 0)
        designLowPass1Matched(high, hcFreq, layoutB2B0B1A2A1);
    else
        biquadSetIdentity(high, layoutB2B0B1A2A1);

    // Low cut (10 words) and high cut (5) go out together even if one of them is unchanged. The
    // tool section starts at word 15 and is not touched.
    port.writeFloats(filterAddress(0), 15, inputFilterSections, false);
}

void ChannelDspBlock::writeToolFilter(int type, float a, float b)
{
    float* s = toolSection();
    switch (type)
    {
        case 1:
        {
            const float f = mapLinear3(std::fabs(a), 0.0f, 6.0f, 650.0f, 780.0f, 924.0f);
            designHighShelf2(s, f, -2.0f * a, tiltQ, layoutB2B0B1A2A1);
            // Scaling must follow the design, which fills the section. With a = 3 the shelf is -6
            // dB and the whole is raised by 3 dB, so the lows end 3 dB up and the highs 3 dB down.
            biquadScaleDb(s, a, layoutB2B0B1A2A1);
            break;
        }
        case 2:
            designMaxer(s, a, b, layoutB2B0B1A2A1);
            break;
        case 3:
            designAllPass1(s, a, layoutB2B0B1A2A1);
            break;
        case 4:
            designAllPass2(s, a, b, layoutB2B0B1A2A1);
            break;
        default:
            biquadSetIdentity(s, layoutB2B0B1A2A1);
            break;
    }
    port.writeFloats(filterAddress(15), 5, s, false);
}

void ChannelDspBlock::writeEqSections(bool on, bool parallel)
{
    // On takes precedence over parallel. The stored sections survive being switched off, so
    // switching on again needs no new design.
    const float* words = on ? eqSections : parallel ? identitySectionsScaled() : identitySections();
    port.writeFloats(filterAddress(20), 30, words, false);
}

void ChannelDspBlock::writePreEqSections(bool on, bool silent)
{
    // Silent wins over on and sends zero coefficients, which pass no signal. The off case takes
    // the key identity set because it matches this equaliser's coefficient order.
    const float* words = silent ? zeroSections() : on ? preEqSections : keyIdentitySections();
    port.writeFloats(filterAddress(50), 15, words, false);
}

void ChannelDspBlock::setProcessOrder(const char* order)
{
    // Named slots take their places first and a slot named again keeps its first place, so that a faulty text
    // (a repeat, or a fallback that a later letter names) never leaves two slots at one position. Places left
    // open take the first of gate, dynamics and equaliser still free, else insert 1; for every text without such
    // a fault this is the order the letters give, with unknown letters filled in from left to right.
    int slotAt[4] = {-1, -1, -1, -1};
    bool used[4] = {};
    // A null order acts like an empty text. Once the terminator is met no further character is
    // read, so a text shorter than four letters is not overrun.
    bool ended = order == nullptr;
    for (int place = 0; place < 4; ++place)
    {
        const char ch = ended ? '\0' : order[place];
        ended = ended || ch == '\0';
        const int slot = slotIndexOf(ch);
        if (slot >= 0 && !used[slot])
        {
            used[slot] = true;
            slotAt[place] = slot;
        }
    }
    for (int place = 0; place < 4; ++place)
    {
        if (slotAt[place] < 0)
        {
            // For "DD", dynamics keeps place 0 and the open places take gate, equaliser and insert
            // 1 in turn.
            slotAt[place] = firstFreeSlot(used);
            used[slotAt[place]] = true;
        }
        routing[slotAt[place]].position = place;
    }
    routing[routingInsert2].position = insert2Position;
    // All four slots are rewritten because a move changes the input and output taps of the slots
    // around it. Insert 2 keeps its place and is left out.
    writeRoutingSlot(-1, true);
}

void ChannelDspBlock::setDynamicsModel(int slotType, int modelId)
{
    const int s = slotType == 0 ? 0 : 1;
    // Word 0 means no model, so ids are shifted by one: id 0 is stored as 1, while -1 and 32 are
    // stored as 0.
    routing[s].word = modelId >= 0 && modelId < 32 ? modelId + 1 : 0;
    writeRoutingSlot(s, true);
}

void ChannelDspBlock::setKeySource(int slotType, int sourceChannel, int tap)
{
    const int s = slotType == 0 ? 0 : 1;
    routing[s].keyWord = sourceChannel < 0 ? 0 : static_cast<int32_t>(tapWord(sourceChannel, tap));
    // A new key source leaves the program as it was, so the program words are not resent.
    writeRoutingSlot(s, false);
}

void ChannelDspBlock::setEqMode(int mode)
{
    routing[routingEq].word = mode;
    writeRoutingSlot(routingEq, true);
}

void ChannelDspBlock::setInsertRouting(int insert, int source)
{
    // Any insert number other than 0 selects insert 2.
    const int slot = routingInsert1 + (insert == 0 ? 0 : 1);
    routing[slot].word = source;
    writeRoutingSlot(slot, true);
}

uint32_t ChannelDspBlock::dynamicsProgram(int slot) const
{
    return channelDynamicsProgram(routing[slot].word).program;
}

void ChannelDspBlock::writeDynamicsMix(int slotType, bool on, float mix, float gainDb)
{
    // Warmth uses three mix words starting at this same address, and a write here would replace
    // the first two of them.
    if (dynamicsProgram(slotType == 0 ? 0 : 1) == channelprog::warmth)
        return;
    // The gain applies to the processed share alone: mix 0.25 at 0 dB gives 0.75 and 0.25, and off
    // gives 1 and 0.
    const float w[2] = {on ? 1.0f - mix : 1.0f, on ? mix * lin(gainDb) : 0.0f};
    port.writeFloats(mixAddress(slotType), 2, w, false);
}

void ChannelDspBlock::writeWarmthMix(int slotType, const float* words)
{
    port.writeFloats(mixAddress(slotType), 3, words, false);
}

void ChannelDspBlock::writeDynamicsWords(int slotType, const void* data, bool crossoverArea, int offset, int count,
                                         bool load)
{
    const uint32_t s = slotType == 0 ? 0 : 1;
    // The crossover areas begin at filter word 65, right after the pre equaliser's words 50..64.
    // Coefficient areas are indexed with all gate slots first, so the dynamics slot of channel 3
    // is number 43.
    const uint32_t area = crossoverArea ? filterAddress(65) + 10 * s : channelDynamicsArea + 64 * (u(channel) + 40 * s);
    // A negative count is raised to 0 before the unsigned conversion, which would otherwise make
    // it a huge length.
    port.write(area + u(offset), u(std::max(count, 0)), data, load);
}

void ChannelDspBlock::writeSoloPath(uint32_t tap, const float* sections15)
{
    port.writeWord(channelSoloTap, tap, false);
    port.writeFloats(channelSoloSections, 15, sections15, false);
    // Enabled last, so that the tap and sections are already sent when the path opens.
    port.writeWord(channelSoloEnable, channelSoloEnableValue, false);
}

void ChannelDspBlock::writePreEqSoloFilter()
{
    // The solo path reads layout 0x34021, which is the pre-EQ layout read backwards.
    float reversed[15];
    // Each section is reversed by itself; reversing all 15 words at once would also swap the order
    // of the sections.
    for (int i = 0; i < 3; ++i)
        std::reverse_copy(preEqSections + 5 * i, preEqSections + 5 * i + 5, reversed + 5 * i);
    writeSoloPath(u(sourceTap), reversed);
}

void ChannelDspBlock::writeSoloBypass(int slot, int mode)
{
    const uint32_t s = slot == 0 ? 0 : 1;
    const uint32_t d = u(channel) + 40 * s;
    const uint32_t prog = dynamicsProgram(static_cast<int>(s));
    uint32_t tap = sideSignalBase + 32 * u(channel) + 16 * s;
    // The listening point follows the program. Other programs, and the dual dynamic equaliser in
    // mode 0, keep the side signal: channel 2, slot 1 gives 632384 + 64 + 16 = 632464. Warmth gets
    // silence.
    if (prog == channelprog::dynamicEq || prog == channelprog::deEsser)
        tap = keyPointBase + 8 + 68 * d;
    else if (prog == channelprog::dualDynamicEq && mode > 0)
        tap = keyPointBase + 12 + 68 * d;
    else if (prog == channelprog::warmth)
        tap = channelSilence;
    writeSoloPath(tap, identitySections());
}

void ChannelDspBlock::writeXoverSoloFilter()
{
    float sections[15];
    std::copy(crossoverSection, crossoverSection + 5, sections);
    // The path takes three sections, so the two after the crossover are filled with identity.
    std::copy(identitySections(), identitySections() + 10, sections + 5);
    // A slot at position p reads tap p + 1, so the listening point moves with the processing
    // order.
    writeSoloPath(tapWord(channel, routing[routingDynamics].position + 1), sections);
}

void ChannelDspBlock::writeEqSoloFilter()
{
    writeSoloPath(tapWord(channel, routing[routingEq].position + 1), bandSoloSections);
}

void ChannelDspBlock::writeRoutingSlot(int slot, bool withProgram)
{
    const int first = slot < 0 ? 0 : slot;
    const int last = slot < 0 ? 3 : slot;
    for (int i = first; i <= last; ++i)
    {
        writeRoutingDescriptor(i, withProgram);
        // Key wiring uses the slot's position and program too, so it must be renewed along with
        // the descriptor.
        if (i < dynamicsSlotCount)
            writeKeyWiring(i, withProgram);
    }
}

void ChannelDspBlock::writeRoutingDescriptor(int i, bool withProgram)
{
    const uint32_t c = u(channel);
    const auto& r = routing[i];
    // Cleared first, because the branches leave some words unset, such as 3 and 6 for the
    // equaliser, and those go out as 0.
    uint32_t words[slotWordsWithProgram] = {};
    // Input tap, then output tap. Position 2 reads tap 3 and writes tap 4, which is the input of
    // position 3; this links the slots into a chain.
    words[1] = tapWord(channel, r.position + 1);
    words[2] = tapWord(channel, r.position + 2);
    if (i < dynamicsSlotCount)
    {
        const uint32_t s = u(i);
        const uint32_t d = c + 40 * s;
        const uint32_t prog = dynamicsProgram(i);
        // A compressor in the gate slot runs under its own program word. The choices below still
        // test prog, so its wiring is that of a compressor.
        words[0] = s == 0 && prog == channelprog::compressor ? channelprog::compressorInGateSlot : prog;
        if (prog == channelprog::compressor || prog == channelprog::warmth)
            words[3] = mixPointBase + 19 * c + (s == 0 ? 3 : 0);
        else if (prog == channelprog::deEsser)
            words[3] = channelDynamicsArea + 6 + 64 * d;
        else if (prog == channelprog::dynamicEq)
            words[3] = 0;
        else if (prog == channelprog::dualDynamicEq)
            words[3] = sideSignalBase + 16 * s + 32 * c;
        else
            words[3] = noSideInput;
        words[4] = keyPointBase + 68 * d;
        words[5] = filterAddress(65) + 10 * s;
        words[6] = prog == channelprog::warmth ? channelDynamicsArea + 64 * d : meterPointBase + 8 * c + 4 * s;
    }
    else if (i == routingEq)
    {
        words[0] = channelEqProgram(r.word);
        words[4] = eqPointBase + 40 * c;
        words[5] = filterAddress(20);
    }
    else if (r.word > 0)
    {
        words[0] = channelprog::insert;
        // Effects unit 1 gives input 927986 and return 623360.
        words[3] = insertInputBase + 2 * u(r.word);
        words[6] = insertReturnBase + 16 * u(r.word);
    }
    else if (i == routingInsert2 && r.word < 0)
    {
        words[0] = channelprog::gate;
        // The unsigned arithmetic wraps, so subtracting four times a negative code moves the
        // address up: -1 gives 925187 here and 931758 for the return. A negative code on insert 1
        // takes the branch below instead.
        words[3] = automixInputBase - 4 * u(r.word);
        words[6] = automixReturnBase - 4 * u(r.word);
    }
    else
    {
        words[0] = channelprog::none;
        words[3] = noInsertInput;
        words[6] = channelSilence;
    }
    // Slots 0..3 share 28 words per channel, seven each, while insert 2 has an area of its own.
    // Slot 2 of channel 1 starts 42 words in.
    const uint32_t address =
        i == routingInsert2 ? channelInsert2Descriptor + 7 * c : channelRoutingDescriptor + 28 * c + 7 * u(i);
    if (withProgram)
        port.write(address - 1, slotWordsWithProgram, words, true);
    else
        port.write(address, slotWordsWithProgram - 1, words + 1, true);
}

void ChannelDspBlock::writeKeyWiring(int i, bool withProgram)
{
    const uint32_t c = u(channel);
    const uint32_t s = u(i);
    const uint32_t d = c + 40 * s;
    const auto& r = routing[i];
    const auto& programs = channelDynamicsProgram(r.word);
    const uint32_t prog = programs.program;
    const uint32_t k = u(r.keyWord);
    const uint32_t t1 = tapWord(channel, r.position + 1);
    const uint32_t side = sideSignalBase + 16 * s + 32 * c;
    const uint32_t area = channelDynamicsArea + 64 * d;
    const uint32_t key = keyPointBase + 68 * d;

    // Not cleared, unlike the descriptor words, so each branch has to fill words 1..4.
    uint32_t words[keyWordsWithProgram];
    words[0] = programs.keyProgram;
    if (prog == channelprog::deEsser)
    {
        // The chosen key source k is not used for this program; the key is taken from the slot's
        // own key point.
        words[1] = key + 24;
        words[2] = side;
        words[3] = key + 26;
        words[4] = area + 5;
    }
    else if (prog == channelprog::dualDynamicEq)
    {
        // An outside key replaces both inputs. Without one they are the two points that
        // writeSoloBypass listens to for this program.
        words[1] = k != 0 ? k : side;
        words[2] = k != 0 ? k : key + 12;
        words[3] = key + 28;
        words[4] = area + 5;
    }
    else if (prog == channelprog::dynamicEq)
    {
        words[1] = k != 0 ? k : key + 8;
        words[2] = side;
        words[3] = key + 26;
        words[4] = area + 5;
    }
    else if (prog == channelprog::gate)
    {
        // Without an outside key the slot's own input tap is used, which changes with the
        // processing order.
        words[1] = k != 0 ? k : t1;
        words[2] = side;
        words[3] = key;
        words[4] = area;
    }
    else if (prog == channelprog::warmth)
    {
        words[1] = k != 0 ? k : t1;
        words[2] = side;
        words[3] = key + 8;
        words[4] = area + 16;
    }
    else
    {
        const bool ownCompressorKey = prog == channelprog::compressor && s == 1;
        // In the dynamics slot an unkeyed compressor listens 8 words past its own key point:
        // 624512 + 68 · 40 + 8 = 627240 for channel 0. In the gate slot it takes the input tap.
        words[1] = k != 0 ? k : ownCompressorKey ? selfKeyCompressor + 68 * c : t1;
        words[2] = side;
        words[3] = key + 24;
        // The key program decides whether its words start at the head of the coefficient area or 5
        // words in.
        words[4] = area + (programs.keyProgram == channelprog::keyProgramWithOffset ? 5 : 0);
    }
    // Slots are five words apart: four wiring words, then the next slot's program word. The short
    // write must therefore stay at four words, or it would overwrite that program.
    const uint32_t address = channelKeyWiring + 10 * c + 5 * s;
    if (withProgram)
        port.write(address - 1, keyWordsWithProgram, words, true);
    else
        port.write(address, keyWordsWithProgram - 1, words + 1, true);
}
