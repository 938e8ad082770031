// Fixtures of the link tests: a small audio-engine tree, recording meter targets and device list.
#pragma once

#include "console/ConsoleLayout.h"
#include "link/Link.h"
#include "link/MeterTargets.h"
#include "link/ZarnServer.h"
#include "ncl/Cpar.h"
#include "ncl/Croot.h"
#include "support/ConnectedScope.h"

#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace zarn::test
{
/**
    root "ae"
      ch / 1..2: fdr (level), mute (int 0..1), name (string of 12)
      bank / 1..120: integers 0..99
      $syscfg / usbh_spd (int 0..2), $stat / usbstate (int 0..3)
      $ctl / layer / L: i (int 0..127); $ctl / user / 1..2: x (int 0..9); $ctl / cfg / mfdr (int 0..1)
*/
class LinkTree
{
public:
    // Builds from the root down, because a node or parameter takes its parent at construction.
    // Tests reach parameters through the raw pointers kept on the way.
    LinkTree()
    {
        root = std::make_unique<ncl::Croot>("ae");
        auto* ch = node(root.get(), "ch");
        for (int i = 1; i <= 2; ++i)
        {
            auto* strip = indexed(ch, i);
            // Strips count from 1 but the vectors from 0, so faders[0] belongs to ch/1 and
            // faders[1] to ch/2.
            faders.push_back(par(strip, [](ncl::Cpar& p) { p.defineLevel("fdr", "FADER", 0); }));
            mutes.push_back(par(strip, [](ncl::Cpar& p) { p.defineInt("mute", "MUTE", 0, 0, 1); }));
            par(strip, [](ncl::Cpar& p) { p.defineString("name", "NAME", 0, 12); });
        }
        auto* bank = node(root.get(), "bank");
        for (int i = 1; i <= 120; ++i)
        {
            // Made here and not through par(), which gives the constructor no index. The index is
            // the key, so defineInt gets no name; bankPars[0] is bank/1.
            auto p = std::make_unique<ncl::Cpar>(bank, i);
            p->defineInt(nullptr, nullptr, 0, 0, 99);
            bankPars.push_back(p.get());
            pars.push_back(std::move(p));
        }
        usbSpeed = par(node(root.get(), "$syscfg"), [](ncl::Cpar& p) { p.defineInt("usbh_spd", nullptr, 0, 0, 2); });
        usbState = par(node(root.get(), "$stat"), [](ncl::Cpar& p) { p.defineInt("usbstate", nullptr, 0, 0, 3); });
        auto* ctl = node(root.get(), "$ctl");
        layerIndex = par(node(node(ctl, "layer"), "L"), [](ncl::Cpar& p) { p.defineInt("i", nullptr, 0, 0, 127); });
        auto* user = node(ctl, "user");
        for (int i = 1; i <= 2; ++i)
            userPars.push_back(par(indexed(user, i), [](ncl::Cpar& p) { p.defineInt("x", nullptr, 0, 0, 9); }));
        masterFader = par(node(ctl, "cfg"), [](ncl::Cpar& p) { p.defineInt("mfdr", nullptr, 0, 0, 1); });
        // Comes last, when the tree is complete.
        root->start();
    }

    // Runs before any member is destroyed, so the root stops while its nodes and parameters still
    // exist.
    ~LinkTree() { root->stop(); }

    // Declared before nodes and pars and therefore destroyed after them: parameters go first, then
    // nodes, then the root.
    std::unique_ptr<ncl::Croot> root;
    // Borrowed pointers; pars owns the objects. They stay good while pars grows, since only the
    // unique_ptrs move.
    std::vector<ncl::Cpar*> faders, mutes, bankPars, userPars;
    ncl::Cpar* usbSpeed = nullptr;
    ncl::Cpar* usbState = nullptr;
    ncl::Cpar* layerIndex = nullptr;
    ncl::Cpar* masterFader = nullptr;

private:
    ncl::Cnode* node(ncl::Cnode* parent, const char* key)
    {
        nodes.push_back(std::make_unique<ncl::Cnode>(parent, key, nullptr, 0));
        return nodes.back().get();
    }

    ncl::Cnode* indexed(ncl::Cnode* parent, int index)
    {
        nodes.push_back(std::make_unique<ncl::Cnode>(parent, index, nullptr, 0));
        return nodes.back().get();
    }

    // Creates the parameter without a key and lets define give it its name and range.
    template <typename Define> ncl::Cpar* par(ncl::Cnode* parent, Define&& define)
    {
        pars.push_back(std::make_unique<ncl::Cpar>(parent));
        define(*pars.back());
        return pars.back().get();
    }

    std::vector<std::unique_ptr<ncl::Cnode>> nodes;
    std::vector<std::unique_ptr<ncl::Cpar>> pars;
};

/** Meter targets that record what they receive; strips 0..75 have both dynamics blocks with model 0. */
class RecordingMeters : public nrp::MeterTargets
{
public:
    RecordingMeters()
    {
        // -1 tells a strip meter that was never written from one that was set to 0.
        for (auto& s : strips)
            s.fill(-1);
        models.fill(0);
    }

    void setStripMeters(int strip, unsigned pair, int left, int right) override
    {
        // Pair 0 fills slots 0 and 1, pair 1 fills slots 2 and 3. A strip outside the table throws
        // from at().
        strips.at((size_t) strip)[pair * 2] = left;
        strips.at((size_t) strip)[pair * 2 + 1] = right;
    }
    // Only the gate's model can be varied, through models; the other block answers 0 for every
    // strip.
    int dynamicsModel(int strip, DynamicsBlock block) override { return block == gate ? models.at((size_t) strip) : 0; }
    // This and the next four setters append to one text, so a test sees their order across kinds
    // as well as their values.
    void setKeyLevel(int strip, DynamicsBlock block, int v) override { log("key", strip, block, (float) v); }
    void setGainReduction(int strip, DynamicsBlock block, float v) override { log("gr", strip, block, v); }
    void setBand1Gain(int strip, DynamicsBlock block, float v) override { log("b1", strip, block, v); }
    void setBand2Gain(int strip, DynamicsBlock block, float v) override { log("b2", strip, block, v); }
    void setMeterState(int strip, DynamicsBlock block, int v) override { log("state", strip, block, (float) v); }
    void setInsertMeter(int strip, int v) override
    {
        // The map gains an entry only when a strip is written, so a strip without one got no
        // insert level.
        check(strip >= 0 && strip < console::strips::count);
        inserts[strip] = v;
    }
    void setGroupMeters(int dca, unsigned pair, int l, int r) override
    {
        check(dca >= 0 && dca < console::dcaCount && pair < 2);
        // Two keys for each DCA: DCA 3 with pair 1 is stored under 7.
        dcas[dca * 2 + (int) pair] = {l, r};
    }
    void setFxInputMeters(int unit, int l, int r) override { fxUnit(unit)[0] = l, fxUnit(unit)[1] = r; }
    void setFxOutputMeters(int unit, int l, int r) override { fxUnit(unit)[2] = l, fxUnit(unit)[3] = r; }
    // Slots 0 to 3 hold the input and output levels, so extra meter 0 is slot 4 and 5 is slot 9; 6
    // throws.
    void setFxExtraMeter(int unit, int i, int v) override { fxUnit(unit).at((size_t) (4 + i)) = v; }
    bool hasInputGroup(int entry) override
    {
        check(entry >= 0 && entry < 18);
        return entry != missingInputGroup;
    }
    int inputSignal(int position) override
    {
        check(position >= 1 && position <= 540);
        // Doubled so that a signal number differs from its position: the level for position 7
        // belongs under inputs[14], not inputs[7].
        return position * 2;
    }
    void setInputLevel(int signal, int level) override { inputs[signal] = level; }
    void setOutputLevel(int output, int level) override
    {
        check(output >= 0 && output < 374);
        outputs[output] = level;
    }
    void setSoloMeters(int l, int r) override { solo = {l, r}; }
    void setMonitorMeters(int m, int l, int r) override
    {
        check(m == 0 || m == 1);
        monitors[m] = {l, r};
    }
    // The caller writes straight into rta, which has room for rtaBands + 8 values.
    int16_t* rtaBuffer() override { return rta.data(); }
    int rtaDetector() override { return detector; }
    void updateRtaDisplay() override { ++rtaUpdates; }
    void meterTick() override
    {
        // Counted before the callback, so onTick already sees its own tick in ticks.
        ++ticks;
        if (onTick)
            onTick();
    }
    bool reduceMeter() override { return reduce; }

    // Empties the log as it returns it, so each call gives only what came since the last.
    std::string takeDynamics() { return std::exchange(dynamics, {}); }

    std::array<std::array<int, 4>, console::strips::count> strips{};
    std::array<int, console::strips::count> models{};
    std::map<int, int> inserts, inputs, outputs;
    std::map<int, std::pair<int, int>> dcas, monitors;
    std::map<int, std::array<int, 10>> fx;
    std::pair<int, int> solo{};
    std::array<int16_t, rtaBands + 8> rta{};
    int detector = 0;
    int rtaUpdates = 0;
    // Atomic so that a test can poll it while another thread delivers meters; the other records
    // are plain.
    std::atomic<int> ticks{0};
    bool reduce = false;
    // -1 matches no entry from 0 to 17, so by default every input group is present.
    int missingInputGroup = -1;
    /** Runs on each tick, as the meter widgets' getters do when they repaint. */
    std::function<void()> onTick;

private:
    /** Targets outside the model's tables are a routing fault. */
    static void check(bool inRange)
    {
        // The same exception type std::array::at throws, so a test catches both kinds of range
        // error alike.
        if (!inRange)
            throw std::out_of_range("meter target");
    }

    std::array<int, 10>& fxUnit(int unit)
    {
        check(unit >= 0 && unit < console::fxUnitCount);
        // A unit's first use creates its ten slots as zeros.
        return fx[unit];
    }

    void log(const char* what, int strip, DynamicsBlock block, float v)
    {
        // Cuts the number after two decimals without rounding: gate key level 5 on strip 3 gives
        // "key/g3=5.00 ", and 0.999 would show as 0.99.
        dynamics += std::string(what) + (block == gate ? "/g" : "/d") + std::to_string(strip) + "=" +
                    std::to_string(v).substr(0, std::to_string(v).find('.') + 3) + " ";
    }

    std::string dynamics;
};

/** The connection page's device list as the link fills it. */
struct RecordingDevices : nrp::DeviceListener
{
    void addDevice(const char* ip, const char* name, const char* model, const char* firmware) override
    {
        // Copies the texts, so the pointers need to last only for the call; none may be null.
        calls.push_back(std::string(ip) + "|" + name + "|" + model + "|" + firmware);
    }
    // One entry for each call in order of arrival, repeats included, until the user clears it.
    std::vector<std::string> calls;
};
} // namespace zarn::test
