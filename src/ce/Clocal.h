// The editor's run-time state "_local": connection, current area and layer, edit-layer strip counts, MIDI bridge.
// Built without a parent, never saved.
#pragma once

#include "ncl/NodeBuilder.h"

/** The node "network": the connection page's state. */
class Csetnetwork : public ncl::Cnode
{
public:
    explicit Csetnetwork(ncl::Cnode* parent);
    ~Csetnetwork() override;

    ncl::CparBool* connect = nullptr;
    ncl::CparBool* sync = nullptr;
    ncl::CparStr* ipAddress = nullptr;
    ncl::CparStr* console = nullptr;
    ncl::CparStr* version = nullptr;
    ncl::CparInt* status = nullptr;

private:
    ncl::OwnedNodes owned;
};

/** The node "setup" holding "network". */
class Csetupnode : public ncl::Cnode
{
public:
    explicit Csetupnode(ncl::Cnode* parent);
    ~Csetupnode() override;

    Csetnetwork* network = nullptr;

private:
    ncl::OwnedNodes owned;
};

/** One Dorvik surface's state in the MIDI bridge (key "midi", no parent). */
class Cmidinode : public ncl::Cnode
{
public:
    Cmidinode();
    ~Cmidinode() override;

    ncl::CparInt* channel = nullptr;
    ncl::CparInt* effect = nullptr;
    ncl::CparInt* fxParameter = nullptr;
    ncl::CparInt* encoder = nullptr;
    ncl::CparBool* parameterToFader = nullptr;
    ncl::CparInt* sofMaster = nullptr;
    ncl::CparBool* sendsToFader = nullptr;

private:
    ncl::OwnedNodes owned;
};

/** The node "_local". */
class Clocal : public ncl::Cnode
{
public:
    /** Always called with no parent. */
    explicit Clocal(ncl::Cnode* parent);
    ~Clocal() override;

    static constexpr int editLayers = 11;

    /**
        Recounts edit layer 0..10 of the console mirror's "ZEDIT" area: "count" n becomes the 1-based position of the
        last fader whose type is not OFF and whose index is not 0 (its listeners then hear of it even when the value
        stayed), or 0 when there is none. Nothing happens without a console mirror or for another layer.
    */
    void updateLayerStripCount(int layer);

    Csetupnode* setup = nullptr;
    ncl::CparBool* tryReconnect = nullptr;
    ncl::CparInt* autoConnectSync = nullptr;
    ncl::CparInt* busMaster = nullptr;
    ncl::CparEnum* areaId = nullptr;
    ncl::CparInt* layerId = nullptr;
    /** Assigned faders of edit layer k; change code k. */
    ncl::CparInt* layerCounts[editLayers] = {};
    /** Outside the tree. */
    ncl::CparTrigger* trigger = nullptr;
    ncl::CparEnum* activeState = nullptr;
    ncl::CparInt* oldPage = nullptr;
    ncl::CparInt* lastBank = nullptr;
    ncl::CparInt* activeStrip = nullptr;
    /** Outside the tree. */
    Cmidinode* midiNodes[2] = {};

private:
    ncl::OwnedNodes owned;
};
