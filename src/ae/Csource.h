// One routable input source of the console: its look, mode, preamplifier settings, signals and source links.
#pragma once

#include "ncl/Cpar.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace ae
{
class Cio;
class CparTag;
class Cosccfg;
class Ciousersignal;
struct SourceLink;

/**
    A source under "io"."in" (or the no-source source, built without a parent). Full sources carry the mute,
    polarity and, for preamplifier kinds, gain, phantom power and headamp settings; internal sources (buses, mains,
    matrices, effects sends, monitors and no source) only their look and mode.

    Threads: onChange runs on the writer's thread and takes the source-link lock while it walks the links;
    onUpdate runs on the update thread. The signals are atomics because the routing hook reads them on the update
    thread while a mode change on another thread recomputes them.
*/
class Csource : public ncl::Cnode
{
public:
    /** Headamp types 0..6 and the gain range each gives. */
    static constexpr int headampTypeCount = 7;

    /** A full source: global number w, group 1..13, position j in it, signal as built, headamp kind 0, 1 or 3. */
    Csource(Cio& io, int number, ncl::Cnode* groupNode, int group, int position, int signal, int headampKind,
            bool oscillatorSource);
    /**
        An internal source: mode "ST" when stereo, else "M". A given name text becomes "%s %d" for nameNumber > 0,
        the text alone for 0 and "%s %c" with the letter 64 - nameNumber for a negative number; icon and colour
        are set with it, and the tags when tagsText is given.
    */
    Csource(Cio& io, int number, ncl::Cnode* parent, int group, int position, bool stereo, int signal,
            const char* nameText, int nameNumber, int iconIndex, int colour, const char* tagsText);
    ~Csource() override;

    /** Sets "$ha" and re-ranges "g" for the type, keeping the gain as near as the new steps allow. */
    void setHeadampType(int type);
    /** "g" already has the range of headamp type (any type outside 0..6 counts as having it). */
    bool hasGainRangeOf(int type) const;

    /** Signal present on the left and right signal (mono: the mono signal on both); wants the group's meters. */
    void getSignalPresentLR(bool* left, bool* right) const;
    /** Present on either side (stereo) or on the mono signal; wants the group's meters. */
    void getSignalPresent(bool* present) const;
    /** Left and right levels (mono: the mono level twice). */
    void getLevels(int* left, int* right) const;
    /** The louder of the two levels. */
    int getMaxLevel() const;
    /** Sets one level on both signals with the hold rule of the I/O node. */
    void setLevel(int level);
    /** Queues the I/O node's preamplifier push. */
    void queuePreampPush();
    /** Queues this source's hook with the mute code, so that "$mute" is worked out again. */
    void queueMuteRefresh();

    /** The source's partner in its stereo pair, or null for internal sources and no source. */
    Csource* partner() const;
    /** True when the mode is not mono. */
    bool isStereo() const;
    /** Gain, phantom power and headamp type are in the tree (local and remote preamplifiers). */
    bool hasPreamp() const { return headampKind != 0; }

    void onChange(uint16_t code) override;
    void onUpdate(uint16_t codes) override;

    Cio& io;
    std::atomic<int> monoSignal;
    std::atomic<int> leftSignal;
    std::atomic<int> rightSignal;

    ncl::CparEnum* mode = nullptr;
    ncl::CparLinFloat* gain = nullptr;
    ncl::CparBool* phantom = nullptr;
    ncl::CparBool* mute = nullptr;
    ncl::CparBool* polarity = nullptr;
    ncl::CparInt* colour = nullptr;
    ncl::CparStr* name = nullptr;
    ncl::CparInt* icon = nullptr;
    CparTag* tags = nullptr;
    ncl::CparInt* headampType = nullptr;
    ncl::CparEnum* remote = nullptr;
    ncl::CparBool* remoteActive = nullptr;
    ncl::CparStr* remoteDestination = nullptr;
    ncl::CparBool* receiveCustomisation = nullptr;
    ncl::CparInt* effectiveMute = nullptr;
    /** Set by the routing hook while anything listens to the source; outside the tree. */
    ncl::CparBool* usage = nullptr;
    Cosccfg* oscillator = nullptr;
    Ciousersignal* userSignal = nullptr;

    /** Head of the list of links listening to this source; guarded by the source-link lock. */
    SourceLink* links = nullptr;
    int32_t preampWord = 0;
    const int number;
    const int group;
    const int position;
    const bool internal;
    const int headampKind;
    std::atomic<bool> exists{true};

private:
    void buildFull(bool oscillatorSource);
    void recomputeSignals();
    void setSignals(int mono, int left, int right);
    /** The user signal's signal of the source at offset from this one in the group. */
    int userSignalAt(int offset) const;
    int tellixSignal(int position) const;
    void keepPartnerInStep();
    void setModeOfActiveLinks();
    void updateLinkCopies(uint16_t code);
    /** Whether a run of the child-updated hook hands the changed items to the stereo partner. */
    enum class PartnerCopy : bool
    {
        no = false,
        yes = true
    };
    void runUpdate(uint16_t codes, PartnerCopy partnerCopy);
    void copyChangedIntoPartner(uint16_t codes);
    void updateMuteGroups();
    void updateEffectiveMute();
    void updatePreampWord();
    void refreshLinkedLooks();

    std::vector<std::unique_ptr<ncl::Cnode>> owned;
};
} // namespace ae
