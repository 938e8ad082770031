// The expansion-card node "cards": card type and version, the two-slot SD recorder card and the MADI card.
#pragma once

#include "ae/Cstringlist.h"
#include "ncl/Cpar.h"

#include <atomic>
#include <memory>

namespace ae
{
/** Commands to one SD slot ("$ctl"). Marker and session numbers count from 1. */
class Czarnlive_ctl : public ncl::Cnode
{
public:
    /** Values of "control". */
    enum Control : int
    {
        controlStop = 0,
        controlPause = 1,
        controlPlay = 2,
        controlRec = 3
    };

    /** The number "gotomarker" takes for the start of the session. */
    static constexpr int sessionStart = 101;

    Czarnlive_ctl(ncl::Cnode* slotNode, int slotIndex);

    int getSlot() const { return slot; }

    ncl::CparEnum control{this};
    ncl::CparInt opensession{this};
    ncl::CparInt editmarker{this};
    ncl::CparInt gotomarker{this};
    ncl::CparInt deletemarker{this};
    ncl::CparInt deletesession{this};
    /** Time argument of the marker commands, in ms. */
    ncl::CparLinFloat stime{this};
    ncl::CparStr namesession{this};
    ncl::CparTrigger setmarker{this};
    ncl::CparTrigger formatsdcard{this};

private:
    int slot;
};

/** Settings of one SD slot ("cfg"). */
class Czarnlive_cfg : public ncl::Cnode
{
public:
    Czarnlive_cfg(ncl::Cnode* slotNode, int slotIndex);

    int getSlot() const { return slot; }

    ncl::CparEnum rectracks{this};
    ncl::CparEnum playmode{this};

private:
    int slot;
};

/** Status of one SD slot ("$stat"), filled by the console. Times are in ms; entry n - 1 of a list is number n. */
class Czarnlive_stat : public ncl::Cnode
{
public:
    /** Values of "state" (the same as Czarnlive_ctl::Control). */
    enum State : int
    {
        stateStop = 0,
        statePause = 1,
        statePlay = 2,
        stateRec = 3
    };

    /** Values of "sdstate". */
    enum SdState : int
    {
        sdNone = 0,
        sdReady = 1,
        sdProtect = 2,
        sdErase = 3,
        sdError = 4
    };

    /** Entries of each status list. */
    static constexpr unsigned listCapacity = 101;

    Czarnlive_stat(ncl::Cnode* slotNode, int slotIndex);

    int getSlot() const { return slot; }

    ncl::CparEnum state{this};
    ncl::CparLinFloat etime{this};
    ncl::CparLinFloat sdfree{this};
    ncl::CparInt sdsize{this};
    ncl::CparEnum sdstate{this};
    Cstringlist sessionlist{this, "sessionlist", ncl::flagReadOnly, listCapacity, 24};
    /** Marker times as hh:mm:ss.cc. */
    Cstringlist markerlist{this, "markerlist", ncl::flagReadOnly, listCapacity, 16};
    Cstringlist snamelist{this, "snamelist", ncl::flagReadOnly, listCapacity, 20};
    ncl::CparInt sessions{this};
    ncl::CparInt markers{this};
    ncl::CparLinFloat sessionlen{this};
    /** The open session, 0 = none. */
    ncl::CparInt sessionpos{this};
    /** The current marker, 0 = none. */
    ncl::CparInt markerpos{this};
    ncl::CparEnum tracks{this};
    ncl::CparEnum rate{this};
    ncl::CparInt linkedpos{this};
    ncl::CparLinFloat start{this};
    ncl::CparLinFloat stop{this};
    ncl::CparStr errormessage{this};
    ncl::CparInt errorcode{this};

    /** Ticks of the recorder's time bar until it moves the card to "etime": a surface's jog wheel sets it, the time
        bar counts it down. Outside the tree's parameters; any thread. */
    std::atomic<int> jogLocateCountdown{0};

private:
    int slot;
};

/** Status and settings of the MADI card ("zmadi"). */
class Czarnmadi : public ncl::Cnode
{
public:
    explicit Czarnmadi(ncl::Cnode* parent);

    ncl::CparEnum mode{this};
    ncl::CparBool rxclock{this};
    ncl::CparInt sfp1stat{this};
    ncl::CparInt sfp2stat{this};
    ncl::CparInt bncstat{this};
};

/**
    Mirror of the console's expansion-card slot. Plain data without hooks: the console fills the status values and
    the status lists (data blocks routed to the lists), the recorder pages and the SD recorder operations write the
    control values.

    The audio-engine root builds one on the message thread; the SD recorder operations find it through
    Ccards::getInstance: the most recently built card node, null once that one is gone. Members are declared in
    the order the children must take in the tree.
*/
class Ccards : public ncl::Cnode
{
public:
    static constexpr int slotCount = 2;

    explicit Ccards(ncl::Cnode* parent);
    ~Ccards() override;

    /** The card node the SD recorder operations drive, or null when none exists. */
    static Ccards* getInstance() { return instance.load(std::memory_order_acquire); }

    /** The nodes of SD slot 0 or 1. */
    Czarnlive_ctl& ctl(int slot) { return *ctlNodes[slot & 1]; }
    Czarnlive_cfg& cfg(int slot) { return *cfgNodes[slot & 1]; }
    Czarnlive_stat& stat(int slot) { return *statNodes[slot & 1]; }

    ncl::CparEnum type{this};
    ncl::CparStr ver{this};
    ncl::CparBool sync{nullptr};
    ncl::CparBool rxfifo{nullptr};
    ncl::CparBool txfifo{nullptr};

    ncl::Cnode zlive{this, "zlive", nullptr, 0};
    ncl::CparEnum sdlink{&zlive};
    ncl::CparEnum actlink{&zlive};
    ncl::CparEnum battstate{&zlive};
    ncl::CparEnum autoin{&zlive};
    ncl::CparBool meters{&zlive};
    ncl::CparEnum autoStop{&zlive};
    ncl::CparEnum autoPlay{&zlive};
    ncl::CparEnum autoRec{&zlive};

    Czarnmadi zmadi{this};

private:
    ncl::Cnode slotNodes[slotCount] = {{&zlive, 1, nullptr, 0}, {&zlive, 2, nullptr, 0}};
    std::unique_ptr<Czarnlive_ctl> ctlNodes[slotCount];
    std::unique_ptr<Czarnlive_cfg> cfgNodes[slotCount];
    std::unique_ptr<Czarnlive_stat> statNodes[slotCount];

    /** The status lists the console fills by data blocks. */
    template <typename Fn> void forEachStatusList(Fn fn)
    {
        for (auto& statNode : statNodes)
            for (auto* list : {&statNode->sessionlist, &statNode->markerlist, &statNode->snamelist})
                fn(*list);
    }

    static std::atomic<Ccards*> instance;
};
} // namespace ae
