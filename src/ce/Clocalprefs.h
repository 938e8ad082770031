// The editor's persistent GUI preferences "_guiprefs", owned by the editor-local control engine and saved with it.
#pragma once

#include "ncl/NodeBuilder.h"

/** One floating-window slot's saved state: its open mark and the window's own state text. */
class Cwindowstate : public ncl::Cnode
{
public:
    Cwindowstate(ncl::Cnode* parent, int index, const char* label);
    ~Cwindowstate() override;

    ncl::CparBool* activePage = nullptr;
    ncl::CparStr* state = nullptr;

private:
    ncl::OwnedNodes owned;
};

/** One Dorvik surface's layer. */
class Csurface : public ncl::Cnode
{
public:
    Csurface(ncl::Cnode* parent, int index, const char* label);
    ~Csurface() override;

    ncl::CparInt* layer = nullptr;

private:
    ncl::OwnedNodes owned;
};

/** Console models of the "zarnModel" preference. */
enum ConsoleModel : int
{
    modelFull = 0,
    modelRack = 1,
    modelCompact = 2
};

/**
    The node "_guiprefs": scale, gamma, console model, library folder, last console, synchronisation choices, window
    states, surfaces, custom controls and the MIDI bridge. Built by the editor-local control engine as its last child;
    the pages hold the pointers below and listen to them.
*/
class Clocalprefs : public ncl::Cnode
{
public:
    explicit Clocalprefs(ncl::Cnode* parent);
    ~Clocalprefs() override;

    static constexpr int windowSlots = 31;
    static constexpr int surfaceCount = 8;
    static constexpr int customControlCount = 6;

    ncl::CparLinFloat* guiScale = nullptr;
    ncl::CparBool* sendsLink = nullptr;
    ncl::CparBool* faderFine = nullptr;
    ncl::CparBool* windowRestore = nullptr;
    ncl::CparBool* busSelect = nullptr;
    ncl::CparBool* mouseWheelOn = nullptr;
    ncl::CparBool* touchHoldOn = nullptr;
    ncl::CparBool* reduceMeter = nullptr;
    ncl::CparBool* rtaCompact = nullptr;
    ncl::CparBool* recorderCompact = nullptr;
    ncl::CparBool* mainCompact = nullptr;
    ncl::Cnode* windowOnTopNode = nullptr;
    /** Slot k at index k - 1. */
    ncl::CparBool* windowOnTop[windowSlots] = {};
    ncl::Cnode* updateRateNode = nullptr;
    ncl::CparBool* updateRate[2] = {};
    ncl::Cnode* windowsNode = nullptr;
    Cwindowstate* windows[windowSlots] = {};
    ncl::Cnode* mixerSyncNode = nullptr;
    ncl::CparBool* syncChannel = nullptr;
    ncl::CparBool* syncScreen = nullptr;
    ncl::Cnode* libraryHomeNode = nullptr;
    ncl::CparStr* libraryHome = nullptr;
    ncl::Cnode* activeModelNode = nullptr;
    /** ConsoleModel as step index. */
    ncl::CparEnum* consoleModel = nullptr;
    ncl::Cnode* ipAddressNode = nullptr;
    ncl::CparStr* ipAddress = nullptr;
    ncl::Cnode* mixerNameNode = nullptr;
    ncl::CparStr* mixerName = nullptr;
    ncl::Cnode* syncDirectionNode = nullptr;
    ncl::CparInt* syncDirection = nullptr;
    ncl::Cnode* autoSyncNode = nullptr;
    ncl::CparBool* autoSync = nullptr;
    ncl::Cnode* autoConnectNode = nullptr;
    ncl::CparBool* autoConnect = nullptr;
    ncl::Cnode* syncTimeNode = nullptr;
    ncl::CparBool* syncTime = nullptr;
    ncl::Cnode* busButtonNamesNode = nullptr;
    ncl::CparBool* busButtonNames = nullptr;
    ncl::Cnode* pageSyncNode = nullptr;
    ncl::CparBool* pageSync = nullptr;
    ncl::CparBool* homeSync = nullptr;
    ncl::CparBool* showDisconnect = nullptr;
    ncl::Cnode* gammaNode = nullptr;
    ncl::CparLinFloat* gamma = nullptr;
    ncl::Cnode* surfaceNode = nullptr;
    Csurface* surfaces[surfaceCount] = {};
    ncl::Cnode* customControlNode = nullptr;
    /** Indexed 1..6. */
    ncl::CparInt* customControls[customControlCount] = {};
    ncl::Cnode* midiNode = nullptr;
    ncl::CparBool* midiEnabled = nullptr;
    ncl::CparStr* dorvik1 = nullptr;
    ncl::CparInt* faderLayer1 = nullptr;
    ncl::CparStr* dorvik2 = nullptr;
    ncl::CparInt* faderLayer2 = nullptr;
    ncl::CparInt* midiFaderOffset = nullptr;
    ncl::CparBool* midiFaderLink = nullptr;
    ncl::CparBool* midiFaderValue = nullptr;
    ncl::CparBool* midiDv2Active = nullptr;

private:
    void setLibraryHome();

    ncl::OwnedNodes owned;
};
