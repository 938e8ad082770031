// The input node "in" of a strip: polarity, trim and balance on every strip; on channels and aux channels also the
// main and alternative source selection with their links, the input mode, gain and phantom copies and the delay.
#pragma once

#include "ae/SourceLink.h"
#include "ncl/Cpar.h"

#include <memory>
#include <vector>

class CaudioEngine;

namespace ae
{
class Cio;

/**
    Threads: onChange runs on the writer's thread and attaches the source links (under the source-link lock);
    onUpdate runs on the update thread and writes the input matrix and the delay.
*/
class Cchinput : public ncl::Cnode
{
public:
    /** "set": passes both hooks on to the input. */
    class Csettings : public ncl::Cnode
    {
    public:
        explicit Csettings(ncl::Cnode* input) : ncl::Cnode(input, "set", "SETTINGS", 0) {}
        void onUpdate(uint16_t codes) override { getParent()->onUpdate(codes); }
        void onChange(uint16_t code) override { getParent()->onChange(code); }
    };

    /** "conn": passes both hooks on to the input. */
    class Cconnection : public ncl::Cnode
    {
    public:
        explicit Cconnection(ncl::Cnode* input) : ncl::Cnode(input, "conn", "CONNECTION", 0) {}
        void onUpdate(uint16_t codes) override { getParent()->onUpdate(codes); }
        void onChange(uint16_t code) override { getParent()->onChange(code); }
    };

    /** Change codes of the input's parameters. */
    enum Code : uint16_t
    {
        codeMatrix = 0x1,
        codeMode = 0x2,
        codeAuto = 0x4,
        codeDelayMode = 0x8,
        codeDelay = 0x10,
        codeAltSelect = 0x20,
        codeMainSource = 0x40,
        codeAltSource = 0x80,
        codeGain = 0x100,
        codePhantom = 0x200
    };

    /** The global source number of group g and input n (1-based); 0 when n is beyond the group. */
    static int sourceNumber(int group, int input);

    /** processingIndex: the number on channels and aux channels, the bus-side index on the others. */
    Cchinput(ncl::Cnode* strip, int processingIndex, unsigned kind);
    ~Cchinput() override;

    void onChange(uint16_t code) override;
    void onUpdate(uint16_t codes) override;

    /** The delay in whole samples at the driver's sample rate. */
    int delaySamples() const;
    /** The global number of the source the input uses: the alternative one while "altsrc" is on. */
    int activeSourceNumber() const;

    const int processingIndex;
    const unsigned kind;

    Csettings* settings = nullptr;
    /** Null on buses, mains and matrices, which select no source. */
    Cconnection* connection = nullptr;
    ncl::CparEnum* mode = nullptr;
    ncl::CparBool* srcauto = nullptr;
    ncl::CparBool* altsrc = nullptr;
    ncl::CparBool* invert = nullptr;
    ncl::CparLinFloat* trim = nullptr;
    ncl::CparLinFloat* balance = nullptr;
    ncl::CparLinFloat* gain = nullptr;
    ncl::CparBool* phantom = nullptr;
    ncl::CparEnum* delayMode = nullptr;
    ncl::CparLinFloat* delay = nullptr;
    ncl::CparBool* delayOn = nullptr;
    ncl::CparEnum* mainGroup = nullptr;
    ncl::CparInt* mainInput = nullptr;
    ncl::CparEnum* altGroup = nullptr;
    ncl::CparInt* altInput = nullptr;
    /** The global numbers the main and the alternative selection give; outside the tree. */
    ncl::CparInt* mainId = nullptr;
    ncl::CparInt* altId = nullptr;

    SourceLink mainLink;
    SourceLink altLink;

private:
    CaudioEngine* engine() const;
    bool selectsSources() const { return connection != nullptr; }
    void selectSource(bool alternative, CaudioEngine* e);
    void writeInputMatrix(CaudioEngine& e);
    void writeDelay(CaudioEngine& e);

    std::vector<std::unique_ptr<ncl::Cnode>> owned;
};
} // namespace ae
