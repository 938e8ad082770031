// A strip's bus and matrix sends ("send"."1".."16", "MX1".."MX8") and its main sends ("main"."1".."4").
#pragma once

#include "ncl/Cpar.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace ae
{
class Cchannel;

/**
    Main send 1..4 of a channel, aux channel or bus. Its settings are stored and mirrored but not applied: the
    hooks stay empty.
*/
class Cchmain : public ncl::Cnode
{
public:
    /** Indexed child mainNumber + 1 (mainNumber 0..3) of the strip's "main" node. */
    Cchmain(ncl::Cnode* parent, int busSideIndex, int mainNumber, int kind);
    ~Cchmain() override;

    const int busSideIndex;
    const int mainNumber;
    const int kind;
    ncl::CparBool* on = nullptr;
    ncl::CparLevel* level = nullptr;
    ncl::CparBool* pre = nullptr;

private:
    std::vector<std::unique_ptr<ncl::Cnode>> owned;
};

/**
    Send slot 0..23 of a strip (buses 1..16, then matrices 1..8). Its hook writes the send, with the talkback
    routing and bus dim, to the processing blocks whether the editor is connected or not.

    Threads: onChange on the writer's thread; onUpdate on the update thread, or called directly by the strip, the
    talkback and the talk channels inside their own hook.
*/
class Cchsend : public ncl::Cnode
{
public:
    /** Indices of "mode". */
    enum Mode
    {
        modePre = 0,
        modePost = 1,
        modeGroup = 2
    };

    Cchsend(ncl::Cnode* parent, int number, int sendSlot, unsigned kind);
    ~Cchsend() override;

    /** "mode" or "plink" changed while not connected: a linked pan follows the strip's pan. */
    void onChange(uint16_t code) override;
    /** Writes the send: any code, connected or not. */
    void onUpdate(uint16_t codes) override;

    /** The strip this send belongs to. */
    Cchannel* strip() const;

    const int number;
    const int sendSlot;
    const unsigned kind;

    ncl::CparBool* on = nullptr;
    ncl::CparLevel* level = nullptr;
    /** Channels and aux channels only. */
    ncl::CparBool* preOn = nullptr;
    ncl::CparEnum* mode = nullptr;
    ncl::CparInt* panLink = nullptr;
    ncl::CparLinFloat* pan = nullptr;
    /** Buses and mains only. */
    ncl::CparBool* pre = nullptr;

private:
    std::vector<std::unique_ptr<ncl::Cnode>> owned;
};
} // namespace ae
