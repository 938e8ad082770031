// A scope: which channels, groups, units, signals, fader layers, custom controls and setup sections an operation
// covers, one '+' or ' ' per item.
#pragma once

#include "ce/NodeBuilder.h"

namespace ce
{
/**
    The node "safes": string parameters whose character k marks item k + 1 with '+'. The control engines build one
    (engine-owned: "contents", "mainsend" and "bussend" then stay outside the tree); library pages, the channel tool
    box and the setup page build standalone ones. The area strings take their lengths from the fader areas, so the
    areas must be built first.
*/
class Cscopes : public ncl::Cnode
{
public:
    Cscopes(ncl::Cnode* parent, bool engineOwned, unsigned setupExtra);
    ~Cscopes() override;

    /**
        True when every item string (strips, groups, units, the source and output groups, the eight area strings,
        custom controls, setup, contents and both send strings) is '+' over its whole length. "ZEDIT" and the flag
        are not looked at. A scope that covers everything stands for no scope at all.
    */
    bool coversAll() const;

    ncl::CparStr* channels = nullptr;
    ncl::CparStr* aux = nullptr;
    ncl::CparStr* buses = nullptr;
    ncl::CparStr* mains = nullptr;
    ncl::CparStr* matrices = nullptr;
    ncl::CparStr* dcas = nullptr;
    ncl::CparStr* muteGroups = nullptr;
    ncl::CparStr* fx = nullptr;
    ncl::Cnode* sourceNode = nullptr;
    ncl::CparStr* sources[13] = {};
    ncl::Cnode* outputNode = nullptr;
    ncl::CparStr* outputs[11] = {};
    ncl::Cnode* areaNode = nullptr;
    /** One per fader area, keyed by the area's long name. */
    ncl::CparStr* areas[8] = {};
    ncl::CparStr* editLayers = nullptr;
    ncl::CparStr* custom = nullptr;
    ncl::CparStr* setup = nullptr;
    ncl::CparStr* contents = nullptr;
    ncl::CparStr* mainSends = nullptr;
    ncl::CparStr* busSends = nullptr;
    ncl::CparBool* flag = nullptr;

private:
    OwnedNodes owned;
};
} // namespace ce
