// The system configuration node "$syscfg" and its copy on the PC, the persistent configuration file.
#pragma once

#include "ncl/Cpar.h"
#include "ncl/Cstr.h"

#include <memory>

namespace ae
{
/**
    The console's system settings (name, logging flags, network addresses, remote lock, USB host speed, module
    type) and three internal values. The editor keeps the settings in the persistent configuration file as the
    node's text dump: start-up loads it, and when it cannot be read resets the node and writes the file anew.
    Load and save run on the message thread during start-up only.

    Its key begins with "$", so the tree's reset and its parent's dumps pass it over: it is in no state snapshot.
*/
class Csysconfig : public ncl::Cnode
{
public:
    static constexpr int fileCapacity = 4096;
    static constexpr int spareIntCount = 12;

    /** Built without a parent; the audio-engine root adds it as its third child. */
    Csysconfig();
    ~Csysconfig() override;

    /** Sets the console name to "Zarn-Edit" and the address mode to DHCP; nothing else. */
    void resetToDefaults() override;

    /** Runs the persistent file as text commands on this node; false when it is missing, empty, unreadable or
        larger than 4096 bytes. Text errors are skipped and still count as loaded. */
    bool load();

    /** Writes the node's dump as the whole persistent file, unless the file already holds exactly that. */
    void saveIfChanged();

    /** Integers outside the tree; the MIDI engine's identify reply reads the first four as a dotted address. */
    ncl::CparInt& getSpareInt(int i) { return *spareInts[i]; }

    ncl::CparStr consolename{this};
    ncl::CparStr logflags{this};
    ncl::CparEnum ipmode{this};
    ncl::CparInt ip[4]{ncl::CparInt{this}, ncl::CparInt{this}, ncl::CparInt{this}, ncl::CparInt{this}};
    ncl::CparInt msk[4]{ncl::CparInt{this}, ncl::CparInt{this}, ncl::CparInt{this}, ncl::CparInt{this}};
    ncl::CparInt gw[4]{ncl::CparInt{this}, ncl::CparInt{this}, ncl::CparInt{this}, ncl::CparInt{this}};
    ncl::CparTrigger ipapply{this};
    ncl::CparStr firmware{this};
    ncl::CparStr cnsmdl{this};
    ncl::CparBool tcplock{this};
    ncl::CparEnum usbhSpd{this};
    ncl::CparEnum usbspdAct{this};
    ncl::CparEnum optMod{this};

private:
    std::unique_ptr<ncl::CparInt> spareInts[spareIntCount];
    Cstr<fileCapacity> dumpBuffer;
    char fileBuffer[fileCapacity] = {};
};
} // namespace ae
