// Audio configuration node "cfg": main link, DCA mute groups and the monitoring, solo, RTA, meter, talkback and
// automix configuration nodes.
#pragma once

#include "ncl/Cpar.h"

#include <memory>
#include <vector>

namespace ae
{
class Caeconfig : public ncl::Cnode
{
public:
    Caeconfig();
    ~Caeconfig() override;

    /**
        "dcamgrp" changed (0x1): every strip's "tags" is queued with 0x80 so that strips recompute their group
        membership; "mainlink" changed (0x2): the four mains' "tags" are queued with 0x80. 0x1 goes first.
    */
    void onUpdate(uint16_t codes) override;

    ncl::CparEnum* mainlink = nullptr;
    ncl::CparBool* dcamgrp = nullptr;
    ncl::Cnode* monitors = nullptr;
    ncl::Cnode* monitor[2] = {};
    ncl::Cnode* solo = nullptr;
    ncl::Cnode* rta = nullptr;
    ncl::Cnode* meter = nullptr;
    ncl::Cnode* talkback = nullptr;
    ncl::Cnode* automix = nullptr;

private:
    std::vector<std::unique_ptr<ncl::Cnode>> owned;
};
} // namespace ae
