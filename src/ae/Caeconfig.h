// Audio configuration node "cfg": main link, DCA mute groups and the monitoring, solo, RTA, meter, talkback and
// automix configuration nodes.
#pragma once

#include "ncl/Cpar.h"

#include <memory>
#include <vector>

struct BusDspTable;

namespace ae
{
class Cmoncfg;
class Csolocfg;
class Crtacfg;
class Cmetercfg;
class Ctalkback;
class Cautomix;

class Caeconfig : public ncl::Cnode
{
public:
    /** The monitor equalisers work on the monitor sections of busBlocks (null: no processing block). */
    explicit Caeconfig(BusDspTable* busBlocks = nullptr);
    ~Caeconfig() override;

    /**
        "dcamgrp" changed (0x1): every strip's "tags" is queued with 0x80 so that strips recompute their group
        membership; "mainlink" changed (0x2): the four mains' "tags" are queued with 0x80. 0x1 goes first.
    */
    void onUpdate(uint16_t codes) override;

    ncl::CparEnum* mainlink = nullptr;
    ncl::CparBool* dcamgrp = nullptr;
    ncl::Cnode* monitors = nullptr;
    Cmoncfg* monitor[2] = {};
    Csolocfg* solo = nullptr;
    Crtacfg* rta = nullptr;
    Cmetercfg* meter = nullptr;
    Ctalkback* talkback = nullptr;
    Cautomix* automix = nullptr;

private:
    std::vector<std::unique_ptr<ncl::Cnode>> owned;
};
} // namespace ae
