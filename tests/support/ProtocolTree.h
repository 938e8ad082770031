// A small rooted tree of every parameter kind, shared by the node protocol tests, the JSON tests and the fuzzer.
#pragma once

#include "ncl/Cpar.h"
#include "ncl/Croot.h"

#include <limits>
#include <memory>
#include <vector>

namespace zarn::test
{
/**
    root "ae"
      ch                          plain node
        1, 2                      indexed strips, each with:
          fader (level), mute (int 0..1), gain (lin -12..12 step 0.5), trim (int -20..20),
          name (string of 12), mode (names with long names), hpf (numbers, the first -infinity)
          eq                      plain node: on (int 0..1), 6 (int 0..99 at index 6 among its siblings)
      bank                        100 indexed integer parameters 0..9
      $int                        internal: x (int 0..9)
      ~hid                        unlisted: y (int 0..9)
      list                        "$songs" (names, read only, one item until a data block brings the list)
*/
class ProtocolTree
{
public:
    struct Strip
    {
        std::unique_ptr<ncl::Cnode> node;
        std::unique_ptr<ncl::Cpar> fader, mute, gain, trim, name, mode, hpf;
        std::unique_ptr<ncl::Cnode> eq;
        std::unique_ptr<ncl::Cpar> eqOn;
        std::vector<std::unique_ptr<ncl::Cpar>> eqBands;
    };

    explicit ProtocolTree(bool rooted = true)
    {
        top = rooted ? std::make_unique<ncl::Croot>("ae") : std::make_unique<ncl::Cnode>(nullptr, "ae", nullptr, 0);
        ch = std::make_unique<ncl::Cnode>(top.get(), "ch", "CHANNELS", 0);
        for (int i = 0; i < 2; ++i)
            addStrip(i + 1);
        bank = std::make_unique<ncl::Cnode>(top.get(), "bank", nullptr, 0);
        for (int i = 1; i <= 100; ++i)
        {
            auto par = std::make_unique<ncl::Cpar>(bank.get(), i);
            par->defineInt(nullptr, nullptr, 0, 0, 9);
            bankPars.push_back(std::move(par));
        }
        internal = std::make_unique<ncl::Cnode>(top.get(), "$int", nullptr, 0);
        internalX = define(internal.get(), [](ncl::Cpar& p) { p.defineInt("x", nullptr, 0, 0, 9); });
        unlisted = std::make_unique<ncl::Cnode>(top.get(), "~hid", nullptr, 0);
        unlistedY = define(unlisted.get(), [](ncl::Cpar& p) { p.defineInt("y", nullptr, 0, 0, 9); });
        listNode = std::make_unique<ncl::Cnode>(top.get(), "list", nullptr, 0);
        songs = define(listNode.get(),
                       [](ncl::Cpar& p) { p.defineEnum("$songs", nullptr, ncl::flagReadOnly, 1, noNames, false); });
        if (rooted)
        {
            root()->start();
            root()->stop();
        }
    }

    ncl::Croot* root() { return dynamic_cast<ncl::Croot*>(top.get()); }
    Strip& strip(int n) { return strips[static_cast<size_t>(n - 1)]; }

    std::unique_ptr<ncl::Cnode> top, ch, bank, internal, unlisted, listNode;
    std::vector<Strip> strips;
    std::vector<std::unique_ptr<ncl::Cpar>> bankPars;
    std::unique_ptr<ncl::Cpar> internalX, unlistedY, songs;

    static constexpr const char* modeNames[] = {"A", "B", "C", "Alpha", "", "Gamma"};
    static constexpr float hpfValues[] = {-std::numeric_limits<float>::infinity(), 20.0f, 40.0f, 80.0f};
    static constexpr const char* hpfLabels[] = {"OFF", "20", "40", "80"};
    static constexpr const char* noNames[] = {"-"};

private:
    template <typename Define> static std::unique_ptr<ncl::Cpar> define(ncl::Cnode* parent, Define&& fn)
    {
        auto par = std::make_unique<ncl::Cpar>(parent);
        fn(*par);
        return par;
    }

    void addStrip(int index)
    {
        Strip s;
        s.node = std::make_unique<ncl::Cnode>(ch.get(), index, nullptr, 0);
        auto* n = s.node.get();
        s.fader = define(n, [](ncl::Cpar& p) { p.defineLevel("fader", "FADER", 0); });
        s.mute = define(n, [](ncl::Cpar& p) { p.defineInt("mute", "MUTE", 0, 0, 1); });
        s.gain = define(n, [](ncl::Cpar& p) { p.defineLin("gain", "GAIN", ncl::unitDb, -12.0f, 12.0f, 0.5f, "%.1f"); });
        s.trim = define(n, [](ncl::Cpar& p) { p.defineInt("trim", "TRIM", 0, -20, 20); });
        s.name = define(n, [](ncl::Cpar& p) { p.defineString("name", "NAME", 0, 12); });
        s.mode = define(n, [](ncl::Cpar& p) { p.defineEnum("mode", "MODE", 0, 3, modeNames, true); });
        s.hpf =
            define(n, [](ncl::Cpar& p) { p.defineFenum("hpf", "HPF", ncl::unitHz, 4, hpfValues, "%.0f", hpfLabels); });
        s.eq = std::make_unique<ncl::Cnode>(n, "eq", nullptr, 0);
        s.eqOn = define(s.eq.get(), [](ncl::Cpar& p) { p.defineInt("on", nullptr, 0, 0, 1); });
        for (int band = 1; band <= 6; ++band)
        {
            auto par = std::make_unique<ncl::Cpar>(s.eq.get(), band);
            par->defineInt(nullptr, nullptr, 0, 0, 99);
            s.eqBands.push_back(std::move(par));
        }
        strips.push_back(std::move(s));
    }
};
} // namespace zarn::test
