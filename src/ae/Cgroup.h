// DCA group or mute group: its settings, its tag, the table of its members and its meters.
#pragma once

#include "console/ConsoleLayout.h"
#include "ncl/Cpar.h"
#include "ncl/Cstr.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Cstrref;

namespace ae
{
/**
    One of the 16 DCA groups (kind 0, group numbers 0..15) or 8 mute groups (kind 1, group numbers 16..23). A strip,
    source or monitor output belongs to the group when its tag list holds the group's tag; the owners of the tag
    lists keep their byte of the member table, and the group makes its members recompute when its mute or fader
    changes.

    Threads: the member table is written by the owners' hooks on the update thread and read there by this hook; the
    pages read it on the message thread at their own pace, so each entry is atomic. The meter pairs are written and
    read on the message thread.
*/
class Cgroup : public ncl::Cnode
{
public:
    enum Kind
    {
        kindDca = 0,
        kindMuteGroup = 1
    };

    /** Member table: strips 0..75, sources 1..448 at 76 + number, monitor A at 525, monitor B at 526. */
    static constexpr int memberCount = 527;
    static constexpr int sourceBase = console::strips::count;
    static constexpr int maxMemberSource = 448;
    static constexpr int groupCount = console::groupCount;

    /** number within the kind (0 based); the node is linked by the root. tagFormat is "#D%d" or "#M%d". */
    Cgroup(unsigned number, int kind, const char* tagFormat);
    ~Cgroup() override;

    /** Members recompute (0x1, 0x2), member sources and mute overrides (0x1), solo (0x4), MIDI feedback. */
    void onUpdate(uint16_t codes) override;

    /** Copies meter pair 0 or 1 and asks the console link for meter group 5, entry group number. */
    void getMeters(int* left, int* right, uint8_t pair);
    /** Stores a pair while connected, "no value" in both otherwise. */
    void setMeters(int left, int right, uint8_t pair);

    /** The name text of group 0..23, null before that group is built. */
    static Cstrref* nameText(int groupNumber);
    /** The name of group 0..23 copied under the string lock, for a thread that does not write it; "" before that
        group is built. */
    static std::string copiedName(int groupNumber);

    const int kind;
    const int groupNumber;
    int meters[2][2];
    Cstr<16> tagText;
    uint32_t tagHash = 0;
    std::atomic<uint8_t> members[memberCount] = {};

    ncl::CparStr* name = nullptr;
    /** DCA groups only: "col", "icon", "led", "fdr", "$solo", "$sololed", "mon". */
    ncl::CparInt* col = nullptr;
    ncl::CparInt* icon = nullptr;
    ncl::CparBool* led = nullptr;
    ncl::CparBool* mute = nullptr;
    ncl::CparLevel* fader = nullptr;
    ncl::CparBool* solo = nullptr;
    ncl::CparInt* soloLed = nullptr;
    ncl::CparEnum* mon = nullptr;

private:
    void queueMemberSources();

    std::vector<std::unique_ptr<ncl::Cnode>> owned;
};
} // namespace ae
