// Input sources: parameters, headamp re-ranging, signals, stereo partners, link copies and the preamplifier word.
#include "ae/Csource.h"

#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cchinput.h"
#include "ae/Cgroup.h"
#include "ae/Cio.h"
#include "ae/Ciousersignal.h"
#include "ae/Cosccfg.h"
#include "ae/CparTag.h"
#include "ae/Cstat.h"
#include "console/ConsoleLayout.h"
#include "models/MeterSubscription.h"
#include "ncl/Cstr.h"
#include "ncl/Cstrref.h"
#include "ncl/NodeBuilder.h"

namespace ae
{
namespace
{
// Represents one input source of the console: its settings, the signal numbers it plays in mono
// and stereo, and the word for its preamplifier. onChange works out the signals and carries mode,
// gain and phantom power to the links, while onUpdate handles name, tags, mutes and the
// preamplifier word. Two neighbouring sources form a stereo pair, and with no console connected
// each copies its changes into the other. Signals, meters, routing and preamplifier words are
// shared through the Cio node, whose lock guards the list of links.
const char* const modeNames[] = {"M", "ST", "M/S", "MONO", "STEREO", "MID/SIDE"};
const char* const remoteNames[] = {"OFF", "AES A", "AES B", "AES C"};

// One bit for each parameter, given when it is built and combined when several changes reach
// onUpdate together. codeEffectiveMute and codeRemoteActive belong to parameters that this class
// also writes itself.
enum Code : uint16_t
{
    codeGain = 1,
    codePhantom = 2,
    codeMode = 4,
    codeName = 8,
    codeIcon = 16,
    codeColour = 32,
    codeTags = 64,
    codeMute = 128,
    codeEffectiveMute = 256,
    codePolarity = 512,
    codeRemote = 1024,
    codeRemoteActive = 2048,
    codeHeadamp = 4096
};

struct GainRange
{
    float minimum;
    float maximum;
    float step;
};

// Indexed by headamp type. Types 0 and 1 share a range, so a change between them needs no new gain
// definition. Types 2 and 3 have 20 values and type 4 has 16, the step counts used in
// updatePreampWord.
constexpr GainRange gainRanges[Csource::headampTypeCount] = {
    {-3.0f, 45.5f, 0.5f}, {-3.0f, 45.5f, 0.5f}, {-2.0f, 45.5f, 2.5f}, {-2.5f, 45.0f, 2.5f},
    {-3.0f, 42.0f, 3.0f}, {-4.0f, 55.0f, 1.0f}, {-6.0f, 55.0f, 1.0f},
};

constexpr int userSignalGroup = 12;
constexpr int tellixGroup = 6;
// From this position on, sources of the user signal group take their signal from the user signal's
// setting instead of a fixed number.
constexpr int firstRepatchPosition = 24;
constexpr int meterGroupInputs = 7;

void copyValue(ncl::Cpar* to, const ncl::Cpar* from)
{
    // A missing parameter on either side is skipped, so callers need not know which ones a source
    // was built with.
    if (to != nullptr && from != nullptr)
        to->setValue(from->getValue(), ncl::noForce, ncl::editorSource);
}
} // namespace

// The three signals start out equal; recomputeSignals splits them when the mode becomes stereo.
// Positions count from 0 but keys in the tree from 1.
Csource::Csource(Cio& ioNode, int numberIn, ncl::Cnode* groupNode, int groupIn, int positionIn, int signal,
                 int headampKindIn, bool oscillatorSource)
    : ncl::Cnode(groupNode, positionIn + 1, nullptr, 0), io(ioNode), monoSignal(signal), leftSignal(signal),
      rightSignal(signal), number(numberIn), group(groupIn), position(positionIn), internal(false),
      headampKind(headampKindIn)
{
    buildFull(oscillatorSource);
}

// Builds an internal source, which has no gain, mute or headamp type. In stereo the signal is
// widened to its even and odd pair: 13 gives left 12 and right 13, while the mono signal stays 13.
Csource::Csource(Cio& ioNode, int numberIn, ncl::Cnode* parent, int groupIn, int positionIn, bool stereo, int signal,
                 const char* nameText, int nameNumber, int iconIndex, int colourIndex, const char* tagsText)
    : ncl::Cnode(parent, positionIn + 1, nullptr, 0), io(ioNode), monoSignal(signal),
      leftSignal(stereo ? signal & ~1 : signal), rightSignal(stereo ? signal | 1 : signal), number(numberIn),
      group(groupIn), position(positionIn), internal(true), headampKind(0)
{
    ncl::NodeBuilder b(this, owned);
    mode = b.list("mode", "MODE", 0, 3, modeNames, true);
    colour = b.integer("col", "COLOR", codeColour, 1, 18);
    name = b.string("name", "NAME", codeName, 16);
    icon = b.integer("icon", "ICON", codeIcon, 0, 999);
    tags = b.make<CparTag>(codeTags);
    // Built with a null parent: the node owns the parameter, but it stands outside the tree.
    usage = ncl::NodeBuilder(nullptr, owned).boolean("usage", nullptr, 0);

    mode->setIndex(stereo ? 1 : 0, ncl::force, ncl::editorSource);
    if (nameText != nullptr)
    {
        Cstr<32> text;
        // A positive number is appended as it is, a negative one as a letter: -1 gives 64 + 1 =
        // 65, which is A, and -2 gives B. Zero appends nothing.
        if (nameNumber > 0)
            text.printf("%s %d", nameText, nameNumber);
        else if (nameNumber < 0)
            text.printf("%s %c", nameText, 64 - nameNumber);
        else
            text.printf("%s", nameText);
        name->setFromText(text.getText(), -1, ncl::force, ncl::editorSource);
        icon->setInt(iconIndex, ncl::force, ncl::editorSource);
        colour->setInt(colourIndex, ncl::force, ncl::editorSource);
        if (tagsText != nullptr)
            tags->setFromText(tagsText, -1, ncl::force, ncl::editorSource);
    }
}

Csource::~Csource() = default;

void Csource::buildFull(bool oscillatorSource)
{
    ncl::NodeBuilder b(this, owned);
    // Without a preamplifier, gain, phantom power and headamp type are kept but stand outside the tree.
    ncl::NodeBuilder preamp(hasPreamp() ? this : nullptr, owned);

    mode = b.list("mode", "MODE", codeMode, 3, modeNames, true);
    if (oscillatorSource)
        mode->setReadOnly(true);
    // Built for every full source, since the partner copies, the range change and the preamplifier
    // word all use gain without a null test.
    gain = preamp.linear("g", "GAIN", codeGain | ncl::unitDb, -3.0f, 45.5f, 0.5f, "%.1f", 0.0f);
    phantom = preamp.boolean("vph", "PHANTOM", codePhantom);
    mute = b.boolean("mute", "MUTE", codeMute);
    // Stays null for an oscillator source.
    if (!oscillatorSource)
        polarity = b.boolean("pol", "POLARITY", codePolarity);
    colour = b.integer("col", "COLOR", codeColour, 1, 18);
    name = b.string("name", "NAME", codeName, 16);
    icon = b.integer("icon", "ICON", codeIcon, 0, 999);
    tags = b.make<CparTag>(codeTags);
    headampType = preamp.integer("$ha", "HA TYPE", codeHeadamp, 0, 6);
    // These four stay null without a preamplifier, which is why runUpdate tests remote before
    // using it.
    if (hasPreamp())
    {
        remote = b.list("rmt", "HA REMOTE", codeRemote, 4, remoteNames, false);
        remoteActive = b.boolean("$ract", "ACT REMOTE", codeRemoteActive);
        remoteDestination = b.string("$rdest", "REMOTE SRC", 0, 7);
        receiveCustomisation = b.boolean("rcvc", "RCV CUSTOMIZATION", 0);
    }
    // 0 is not muted, 1 is muted by its own switch and 2 by a mute group.
    effectiveMute = b.integer("$mute", nullptr, codeEffectiveMute, 0, 2);
    usage = ncl::NodeBuilder(nullptr, owned).boolean("usage", nullptr, 0);

    if (!hasPreamp())
        gain->setValue(0.0f, ncl::force, ncl::editorSource);
    // Comes after the gain has its value, because setHeadampType carries the current gain over
    // into the new range.
    setHeadampType(headampKind);
    if (oscillatorSource)
        oscillator = b.make<Cosccfg>(position);
    if (group == userSignalGroup)
        userSignal = b.make<Ciousersignal>(position);
}

// Stores the type and gives the gain the matching range. A type outside the table leaves the gain
// definition alone, and an internal source, having no headampType, ignores the call.
void Csource::setHeadampType(int type)
{
    if (headampType == nullptr)
        return;
    headampType->setInt(type, ncl::force, ncl::editorSource);
    if (type < 0 || type >= headampTypeCount)
        return;
    // Read before defineLin changes the range and written back afterwards, so the setting is
    // carried over.
    const float previous = gain->getValue();
    const auto& r = gainRanges[type];
    const char* label = gain->getLabel() != nullptr ? gain->getLabel() : gain->getName();
    gain->defineLin(gain->getName(), label != nullptr ? label : "?", gain->getFlags(), r.minimum, r.maximum, r.step,
                    "%.1f");
    gain->setValue(previous, type == 0, ncl::editorSource);
    // Listeners are told even if the value came back the same, because the range around it may be
    // new.
    gain->notifyChange();
}

// Tells whether the gain already has the range of this type. The maximum is covered by minimum,
// step and count together. An unknown type counts as matching, so that the caller leaves the gain
// alone.
bool Csource::hasGainRangeOf(int type) const
{
    if (type < 0 || type >= headampTypeCount)
        return true;
    const auto& r = gainRanges[type];
    // One is added because both ends count, and a half so that the cast rounds: type 0 gives 48.5
    // / 0.5 = 97, then 98.5, then 98 values.
    const int steps = (int) ((r.maximum - r.minimum) / r.step + 1.5f);
    return gain->getMinimum() == r.minimum && gain->getStep() == r.step && gain->getSteps() == steps;
}

// M/S counts as stereo too, since it also needs two signals.
bool Csource::isStereo() const
{
    return mode->getIndex() != 0;
}

// Null for internal sources and for numbers of 0 or less, so callers have to test the result.
Csource* Csource::partner() const
{
    if (internal || number <= 0)
        return nullptr;
    return io.source(partnerOf(number));
}

void Csource::getSignalPresentLR(bool* left, bool* right) const
{
    if (isStereo())
    {
        if (left != nullptr)
            *left = io.inputHold[leftSignal.load()] > 0;
        if (right != nullptr)
            *right = io.inputHold[rightSignal.load()] > 0;
    }
    else
    {
        const bool present = io.inputHold[monoSignal.load()] > 0;
        if (left != nullptr)
            *left = present;
        if (right != nullptr)
            *right = present;
    }
    // Each query renews the request for this group's meters. Groups count from 1 and the request
    // from 0; group 0 asks for nothing.
    if (group > 0)
        wantMeter(meterGroupInputs, group - 1, 0);
}

void Csource::getSignalPresent(bool* present) const
{
    bool left = false;
    bool right = false;
    getSignalPresentLR(&left, &right);
    if (present != nullptr)
        *present = left || right;
}

void Csource::getLevels(int* left, int* right) const
{
    const bool stereo = isStereo();
    if (left != nullptr)
        *left = io.inputLevels[stereo ? leftSignal.load() : monoSignal.load()];
    if (right != nullptr)
        *right = io.inputLevels[stereo ? rightSignal.load() : monoSignal.load()];
}

int Csource::getMaxLevel() const
{
    int left = 0;
    int right = 0;
    getLevels(&left, &right);
    return left > right ? left : right;
}

void Csource::setLevel(int level)
{
    const int l = leftSignal.load();
    const int r = rightSignal.load();
    io.setInputLevel(l, level);
    // In mono both sides are the same signal, which is then written once.
    if (r != l)
        io.setInputLevel(r, level);
}

void Csource::queuePreampPush()
{
    io.queueUpdate(Cio::codePreampPush);
}

void Csource::queueMuteRefresh()
{
    if (auto* r = getRoot())
        r->enqueueUpdate(this, codeMute);
}

void Csource::setSignals(int mono, int left, int right)
{
    monoSignal = mono;
    leftSignal = left;
    rightSignal = right;
}

// The offset counts in source numbers, so -1 and 1 reach the neighbours in the group. A source
// that is missing or has no user signal gives the off signal.
int Csource::userSignalAt(int offset) const
{
    const auto* s = io.source(number + offset);
    return s != nullptr && s->userSignal != nullptr ? s->userSignal->signal.load() : Cio::offSignal();
}

// The map is a text with one character per position. Digits and letters form one unbroken run: '1'
// is 49 and gives 336, '9' gives 344, 'A' is 65 and gives 345, 'W' gives 367. Other characters,
// and positions past the end of the text, give the off signal.
int Csource::tellixSignal(int p) const
{
    auto* e = io.engine();
    if (e == nullptr || e->stat == nullptr || e->stat->txUprout == nullptr)
        return Cio::offSignal();
    // The console link rewrites the map while a mode change on another thread asks for it.
    const auto map = ncl::copiedText(e->stat->txUprout);
    if (p < 0 || p >= (int) map.size())
        return Cio::offSignal();
    const char c = map[(size_t) p];
    if (c >= '1' && c <= '9')
        return 287 + c;
    if (c >= 'A' && c <= 'W')
        return 280 + c;
    return Cio::offSignal();
}

// There are three ways to a signal: looked up in the map, taken from user signals, or derived from
// the fixed mono number. In stereo the first and last use the even number for left and the odd one
// for right, so both sources of a pair arrive at the same two signals.
void Csource::recomputeSignals()
{
    const bool stereo = isStereo();
    if (group == tellixGroup)
    {
        if (stereo)
            setSignals(tellixSignal(position), tellixSignal(position & ~1), tellixSignal(position | 1));
        else
        {
            const int s = tellixSignal(position);
            setSignals(s, s, s);
        }
        return;
    }
    if (group == userSignalGroup && position >= firstRepatchPosition)
    {
        const int own = userSignalAt(0);
        if (!stereo)
        {
            setSignals(own, own, own);
            return;
        }
        // A re-patched pair takes one signal from each of its two user signals and hands both to the other source.
        const bool first = (position & 1) == 0;
        // The even position is the left one: at position 25, left comes from the source before it
        // and right is its own.
        const int left = first ? own : userSignalAt(-1);
        const int right = first ? userSignalAt(1) : own;
        setSignals(own, left, right);
        // The partner's stereo signals are written directly, as it gets no call of its own here;
        // its mono signal is not touched.
        if (auto* other = io.source(number + (first ? 1 : -1)))
        {
            other->leftSignal = left;
            other->rightSignal = right;
        }
        return;
    }
    const int mono = monoSignal.load();
    if (stereo)
        setSignals(mono, mono & ~1, mono | 1);
    else
        setSignals(mono, mono, mono);
}

// When this source turns stereo and the partner has not yet, the partner takes over its look,
// gain, phantom power and mute. Going back to mono copies the mode alone, so both keep what they
// had.
void Csource::keepPartnerInStep()
{
    auto* other = partner();
    if (other == nullptr)
        return;
    if (isStereo() && !other->isStereo())
    {
        copyValue(other->colour, colour);
        copyValue(other->icon, icon);
        copyValue(other->gain, gain);
        copyValue(other->phantom, phantom);
        copyValue(other->mute, mute);
        other->name->copyValues(*name, ncl::noForce);
        other->tags->copyValues(*tags, ncl::noForce);
    }
    // Has to come last: with the partner's mode already stereo, the test above would fail and
    // nothing would be copied. For the same reason a partner that reacts to this write finds a
    // stereo source here and copies nothing back.
    other->mode->setIndex(mode->getIndex(), ncl::noForce, ncl::editorSource);
}

void Csource::setModeOfActiveLinks()
{
    // Held for the whole walk, so that the list cannot be changed under it by other holders of the
    // lock.
    const juce::ScopedLock lock(io.linkLock());
    const int m = mode->getIndex();
    for (auto* link = links; link != nullptr; link = link->next)
        if (link->isActive() && link->modeParam != nullptr)
            link->modeParam->setIndex(m, ncl::force, ncl::editorSource);
}

// Keeps the gain and phantom copies held by main links equal to this source. With a console
// connected, just the gain's definition is passed on and the values are left alone.
void Csource::updateLinkCopies(uint16_t code)
{
    const juce::ScopedLock lock(io.linkLock());
    const bool online = ncl::isEditorConnected();
    for (auto* link = links; link != nullptr; link = link->next)
    {
        if (!link->isMain)
            continue;
        if (online)
        {
            if ((code & codeGain) != 0 && link->gainCopy != nullptr)
                link->gainCopy->copyDefinition(*gain);
            continue;
        }
        if ((code & codePhantom) != 0 && link->phantomCopy != nullptr)
            link->phantomCopy->setIndex(phantom->getIndex(), ncl::force, ncl::editorSource);
        if ((code & codeGain) != 0 && link->gainCopy != nullptr)
        {
            // The definition goes first so that the value is written into the right range.
            // Listeners are then told in either case, since the range can change without the
            // value.
            link->gainCopy->copyDefinition(*gain);
            if (link->gainCopy->getValue() != gain->getValue())
                link->gainCopy->setValue(gain->getValue(), ncl::force, ncl::editorSource);
            link->gainCopy->notifyChange();
        }
    }
}

void Csource::onChange(uint16_t code)
{
    // Internal sources have fixed signals and no partner; in groups 14 to 16 a change still passes
    // the mode on to the active links.
    if (internal)
    {
        if (group >= 14 && group <= 16 && io.engine() != nullptr)
            setModeOfActiveLinks();
        return;
    }

    if ((code & codeMode) != 0)
    {
        // The signals must be up to date before the routing is queued, as they are what the new
        // mode changes.
        recomputeSignals();
        // With a console connected, the partner's mode and the links' modes are left alone.
        if (ncl::isEditorConnected())
        {
            io.queueRouting();
            return;
        }
        keepPartnerInStep();
        io.queueRouting();
        setModeOfActiveLinks();
    }

    if ((code & (codeGain | codePhantom | codeRemoteActive)) != 0 && io.engine() != nullptr)
        updateLinkCopies(code);
}

void Csource::refreshLinkedLooks()
{
    // Goes through all selecting inputs and refreshes every strip with clink on, without checking
    // whether it uses this source.
    for (int i = 0; i < Cio::selectingInputCount; ++i)
    {
        auto* input = io.selectingInput(i);
        auto* strip = input != nullptr ? dynamic_cast<Cchannel*>(input->getParent()) : nullptr;
        if (strip != nullptr && ncl::isOn(strip->clink))
            strip->updateActiveLook();
    }
}

// Copies just the settings whose codes changed, unlike keepPartnerInStep, which copies the whole
// set at the moment of pairing. Mode and polarity are not handled here.
void Csource::copyChangedIntoPartner(uint16_t codes)
{
    auto* other = partner();
    if (other == nullptr)
        return;
    if ((codes & codeColour) != 0)
        copyValue(other->colour, colour);
    if ((codes & codeIcon) != 0)
        copyValue(other->icon, icon);
    if ((codes & codeGain) != 0)
        copyValue(other->gain, gain);
    if ((codes & codePhantom) != 0)
        copyValue(other->phantom, phantom);
    if ((codes & codeMute) != 0)
        copyValue(other->mute, mute);
    if ((codes & codeName) != 0)
        other->name->copyValues(*name, ncl::noForce);
    if ((codes & codeTags) != 0)
        other->tags->copyValues(*tags, ncl::noForce);
}

void Csource::updateMuteGroups()
{
    // The tag slots' hashes are the only part of the list this thread may read while the message thread edits it.
    const bool tagged = tags->getTagCount() > 0;
    // Every group is visited even without tags, so that a source whose last tag was removed is
    // also taken out of its old groups.
    for (int g = 0; g < console::muteGroupCount; ++g)
    {
        auto* e = io.engine();
        auto* muteGroup = e != nullptr ? e->muteGroups[g] : nullptr;
        const bool member = tagged && muteGroup != nullptr && tags->hasTag(muteGroup->tagHash);
        // Source numbers above the limit have no place in the member table and belong to no group.
        if (auto* e = io.engine(); e != nullptr && e->muteGroups[g] != nullptr && number <= Cgroup::maxMemberSource)
            e->muteGroups[g]->members[Cgroup::sourceBase + number] = member ? 1 : 0;
    }
}

// The source's own mute wins over the groups: with both on the result is 1, not 2. The loop ends
// at the first muted group that contains the source.
void Csource::updateEffectiveMute()
{
    int value = 0;
    if (mute->isOn())
    {
        value = 1;
    }
    else if (tags->getTagCount() > 0)
    {
        auto* e = io.engine();
        for (int g = 0; e != nullptr && g < console::muteGroupCount && value == 0; ++g)
        {
            auto* muteGroup = e->muteGroups[g];
            if (muteGroup != nullptr && muteGroup->mute->isOn() && number <= Cgroup::maxMemberSource &&
                muteGroup->members[Cgroup::sourceBase + number] != 0)
                value = 2;
        }
    }
    effectiveMute->setInt(value, ncl::force, ncl::editorSource);
}

// Builds the word from the type above bit 16, phantom power in bit 8 and the gain index below it.
// Type 2 with phantom on and gain index 2 gives 0x20000 + 0x100 + 2 = 0x20102.
void Csource::updatePreampWord()
{
    const int type = headampType->getIndex();
    const int phantomBit = phantom->isOn() ? 1 << 8 : 0;
    int steps = 0;
    switch (type)
    {
        case 0:
            // Type 0 builds no word and leaves the stored one as it is; a push is queued all the
            // same.
            io.queueUpdate(Cio::codePreampPush);
            return;
        case 1:
            // Type 1 carries the phantom bit but no gain.
            preampWord = 0x10000 | phantomBit;
            break;
        case 2:
        case 3:
            steps = 20;
            break;
        case 4:
            steps = 16;
            break;
        case 5:
        case 6:
            steps = 66;
            break;
        default:
            break;
    }
    if (steps > 0)
        preampWord = gain->getIndexScaled(steps) + phantomBit + (type << 16);
    // Filed under the mono signal, whatever the mode. The mask keeps the index inside the table as
    // long as the table size is a power of two.
    io.preampWords[monoSignal.load() & (signalTableSize - 1)] = preampWord;
    io.queueUpdate(Cio::codePreampPush);
}

void Csource::onUpdate(uint16_t codes)
{
    runUpdate(codes, PartnerCopy::yes);
}

// The order matters: the partner gets its copy first, then group membership, then the mute that
// depends on it. The nested call at the end passes codeMute alone, without codePhantom, so it
// cannot nest again.
void Csource::runUpdate(uint16_t codes, PartnerCopy partnerCopy)
{
    const bool online = ncl::isEditorConnected();
    // Stands before the internal test because internal sources have a name, icon and colour that
    // strips can show too.
    if ((codes & (codeName | codeIcon | codeColour)) != 0 && !online)
        refreshLinkedLooks();
    if (internal)
        return;
    if (partnerCopy == PartnerCopy::yes && !online && isStereo())
        copyChangedIntoPartner(codes);
    if ((codes & codeTags) != 0)
        updateMuteGroups();
    // Must follow updateMuteGroups, whose member entries it reads; a tag change can therefore mute
    // or unmute the source in the same run.
    if ((codes & (codeTags | codeMute)) != 0)
        updateEffectiveMute();
    // Switching the remote choice to OFF also ends an active remote.
    if ((codes & codeRemote) != 0 && remote != nullptr && remote->getIndex() == 0)
        remoteActive->setIndex(0, ncl::force, ncl::editorSource);
    // setHeadampType writes headampType again; once the range fits, this test keeps that write
    // from starting another round.
    if ((codes & codeHeadamp) != 0 && !hasGainRangeOf(headampType->getIndex()))
        setHeadampType(headampType->getIndex());
    if ((codes & (codeGain | codePhantom)) != 0)
        updatePreampWord();
    // What follows is done without a console connection only.
    if (online)
        return;
    if ((codes & (codeEffectiveMute | codePolarity)) != 0)
        io.queueRouting();
    // The mute is worked out again, but it did not change: handed to the partner, it could undo a mute written there
    // since, as a snapshot load writes both of a pair, and the partner's hook would carry that back here.
    if ((codes & codePhantom) != 0 && headampType->getIndex() >= 2)
        runUpdate(codeMute, PartnerCopy::no);
}
} // namespace ae
