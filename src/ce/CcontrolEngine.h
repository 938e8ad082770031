// The top node of a control-engine tree: the console mirror under the audio-engine root, or the editor-local engine
// that holds the editor's own view state and preferences.
#pragma once

#include "ce/Cconfig.h"
#include "ce/CfaderArea.h"
#include "ce/Cglobals.h"
#include "ce/Clibrary.h"
#include "ce/Clocal.h"
#include "ce/Clocalprefs.h"
#include "ce/Cscopes.h"
#include "ce/daw/Cdawengine.h"
#include "ce/midi/Cmidiengine.h"
#include "ce/user/CuserControls.h"

#include <atomic>

namespace ce
{
class Cstatestorage;
}

/**
    Two instances exist for a run, both built with the audio-engine root (engine/AudioEngineTree): first the
    editor-local one (no parent, so its tree has no root: its changes reach listeners and the child-changed hooks,
    never the tree threads or the console), then the console mirror "$ctl" under the root (indexed by path hash, sent
    over the link, child-updated hooks on the update thread). Each registers itself in a process-wide pointer while
    it lives.

    Only the editor-local engine owns "_guiprefs", "_local", the connected flag (which the parameters' read-only echo
    rule asks through ncl::connectionSeam), the 100 ms tick and the state storage. Its MIDI engine provides the MIDI
    feedback of the mixing nodes and the fader slots of both engines (the seams the start-up installs).

    Threads: built on the message thread during start-up; the timer runs on the message thread. The mirror's
    parameters are also written by the console link's reader thread.
*/
class CcontrolEngine : public ncl::Cnode, public juce::Timer
{
public:
    /** Null parent: the editor-local engine; the audio-engine root as parent: the console mirror. */
    explicit CcontrolEngine(ncl::Cnode* parent);
    ~CcontrolEngine() override;

    /** The editor-local engine, or null while none exists. */
    static CcontrolEngine* getLocal();
    /** The console mirror, or null while none exists. */
    static CcontrolEngine* getMirror();

    bool isLocal() const { return local; }

    /** Fires the tick trigger and restarts the timer at 100 ms (editor-local engine only). */
    void timerCallback() override;
    /** Fires the tick trigger; the timer calls it, or the program's tick clock, which stops this timer. */
    void tick();

    /** Restores layer 0..10 of the "ZEDIT" area to its factory name and assignment; other layers: nothing. */
    void resetEditLayer(int layer);
    /** The factory name of "ZEDIT" layer 0..10 ("CH 1-16" .. "USER 2"); empty for other layers. */
    static const char* defaultEditLayerName(int layer);
    /** Sets "type", "i" and "dst" of all 96 faders of "ZEDIT" layer 0..10 to step 0; other layers: nothing. */
    void clearEditLayer(int layer);
    /** Points slots 8..10 at the areas of the console model in the editor-local preferences, 11..14 at "VRT". */
    void selectModelAreas();

    static constexpr int areaSlotCount = 15;
    /** Period of the editor-local engine's tick. */
    static constexpr int tickMs = 100;
    /** Slot 0..14: 0..7 the eight areas, 8..10 the console model's three, 11..14 "VRT"; null outside. */
    ce::CfaderArea* getAreaSlot(int slot) const;
    /** Area 0..7 (the first eight slots). */
    ce::CfaderArea* getArea(int area) const { return getAreaSlot(area); }

    /** Set while the editor is connected to a console (editor-local engine). */
    bool isConnected() const { return connected.load(); }
    void setConnected(bool on) { connected.store(on); }

    // Status node "$stat" (children of the engine's first child).
    ncl::Cnode* statusNode = nullptr;
    ncl::CparInt* selectedStrip = nullptr;
    ncl::CparInt* pageIndex = nullptr;
    ncl::CparInt* eqBand = nullptr;
    ncl::CparInt* sendsOnFader = nullptr;
    ncl::CparStr* consoleLock = nullptr;
    ncl::CparEnum* sendPage = nullptr;
    ncl::CparInt* setupTab = nullptr;

    // View state outside the tree: never saved, sent or dumped.
    /** -5..25, starts at 1: the custom-control layer of the assignment pages and the top bar. */
    ncl::CparInt* viewValueA = nullptr;
    /** 0..99 (popupLevel; the SD recorder's popupSelect): the pop-up index, which in-page overlay is open (0 none,
        11 the SD card settings); the top bar, the channel views and the SD recorder. */
    ncl::CparInt* popupIndex = nullptr;
    ncl::CparInt* viewValueC = nullptr;
    ncl::CparInt* viewValueD = nullptr;
    /** 0..2: the top bar and the channel section. */
    ncl::CparInt* viewValueE = nullptr;
    /** 0..11 (recorderStatus): the recorder and SD-card pages' message index, written by the transport strip (3, 4,
        5), the SD card settings (8) and the recorder windows. */
    ncl::CparInt* recorderMessageIndex = nullptr;
    /** "layernode": current place of the fader-layer assignment page. */
    ncl::Cnode* layerNode = nullptr;
    ncl::CparInt* layerArea = nullptr;
    ncl::CparInt* layerIndex = nullptr;
    ncl::CparInt* layerOffset = nullptr;
    /** 0..15 (selectedFxSlot): the effects unit effects pages show when their own slot is unset. */
    ncl::CparInt* selectedFxUnit = nullptr;
    ncl::CparInt* viewValueG = nullptr;
    ncl::CparInt* viewValueH = nullptr;
    /** The routing lock (routingUnlock), 0 locked, 1 unlocked: whether the input, output and source editors' picks
        patch anything. */
    ncl::CparBool* viewFlag = nullptr;
    /** Fired every 100 ms by the editor-local engine (localTick); widgets listen to it for steady refresh. */
    ncl::CparTrigger* tickTrigger = nullptr;

    ce::Cconfig* config = nullptr;
    /** Parent of the eight fader areas. */
    ncl::Cnode* layerParent = nullptr;
    ce::CuserControls* userControls = nullptr;
    ncl::Cnode* gpioNode = nullptr;
    ce::Cgpiocfg* gpio[4] = {};
    /** The snapshot writer; editor-local only, and null until the state storage is built. */
    ce::Cstatestorage* stateStorage = nullptr;
    ce::Cscopes* scopes = nullptr;
    ce::Cdawengine* dawEngine = nullptr;
    ce::Cmidiengine* midiEngine = nullptr;
    ce::Cosccontrol* osc = nullptr;
    ce::Clibrary* library = nullptr;
    ce::Cglobals* globals = nullptr;

    // Editor-local only (null in the mirror).
    /** 0..3 (toolSelect): the tool of the EQ, filter, monitor-EQ, home and setup views. */
    ncl::CparInt* toolValue = nullptr;
    /** On while the user channel selector or the mouse pad leads; the fader sections listen to it. */
    ncl::CparBool* localFlag = nullptr;
    Clocalprefs* localPrefs = nullptr;
    /** "_local": outside the tree. */
    Clocal* localState = nullptr;

private:
    void buildStatusAndView(ncl::NodeBuilder& build);
    void buildFaderAreas(ncl::NodeBuilder& build);
    void fillFixedBanks(ce::CfaderArea& area);

    ncl::OwnedNodes owned;
    const bool local;
    ce::CfaderArea* areaSlots[areaSlotCount] = {};
    std::atomic<bool> connected{false};
};
