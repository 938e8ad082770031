// The top node of a control-engine tree: the console mirror under the audio-engine root, or the editor-local engine
// that holds the editor's own view state and preferences.
#include "ce/CcontrolEngine.h"

#include "console/ConsoleLayout.h"

namespace
{
std::atomic<CcontrolEngine*> localEngine{nullptr};
std::atomic<CcontrolEngine*> mirrorEngine{nullptr};

constexpr int firstBankLayer = 9;
constexpr int surfaceAreas = 7;
constexpr int editLayerFaders = 96;

const char* const sendPageNames[] = {"BUS", "MATRIX"};

/** The fixed banks of the surface areas: name, and per fader the type and the index shown. */
struct Bank
{
    const char* name;
    int type;
    int firstIndex;
};

constexpr Bank banks[] = {
    {" 1-8", ce::faderChannel, 1},   {"9-16", ce::faderChannel, 9},   {"17-24", ce::faderChannel, 17},
    {"25-32", ce::faderChannel, 25}, {"33-40", ce::faderChannel, 33}, {"AUX", ce::faderChannel, 41},
    {"BUS 1-8", ce::faderBus, 1},    {"BUS 9-16", ce::faderBus, 9},   {"MAIN", ce::faderBus, 17},
    {"MTX", ce::faderBus, 21},       {"DCA 1-8", ce::faderDca, 1},    {"DCA 9-16", ce::faderDca, 9}};
constexpr int mainBank = 8;

/** The editor's own layers 0..7: name, assigned faders, their type and the index before the first. */
struct EditLayer
{
    const char* name;
    int count;
    int type;
    int base;
};

constexpr EditLayer editLayers[] = {
    {"CH 1-16", 16, ce::faderChannel, 0},
    {"CH 17-32", 16, ce::faderChannel, 16},
    {"CH 33-A8", 16, ce::faderChannel, 32},
    {"CH 1-40", console::strips::channels.count, ce::faderChannel, console::strips::channels.first},
    {"AUX", console::strips::aux.count, ce::faderChannel, console::strips::aux.first},
    {"BUSES", console::destinations::buses.count, ce::faderBus, console::destinations::buses.first},
    {"MAIN|MTX", console::destinations::mains.count + console::destinations::matrices.count, ce::faderBus,
     console::destinations::mains.first},
    {"DCA", console::dcaCount, ce::faderDca, 0}};
const char* const laterEditLayerNames[] = {"ALL", "USER 1", "USER 2"};
constexpr int allLayer = (int) std::size(editLayers);

struct FaderSlot
{
    int type;
    int index;
};

/** The factory assignment of fader 0..95 of edit layer 0..10. */
FaderSlot factoryEditSlot(int layer, int f)
{
    if (layer < allLayer)
    {
        const auto& row = editLayers[layer];
        return f < row.count ? FaderSlot{row.type, row.base + f + 1} : FaderSlot{ce::faderOff, 0};
    }
    if (layer > allLayer)
        return {ce::faderOff, 0};
    // Every channel, bus-side strip and DCA; the four spare slots go on counting from the DCAs (17..20).
    constexpr int inputs = console::strips::inputs.count;
    constexpr int strips = console::strips::count;
    if (f < inputs)
        return {ce::faderChannel, f + 1};
    if (f < strips)
        return {ce::faderBus, f - inputs + 1};
    return {f < strips + console::dcaCount ? ce::faderDca : ce::faderOff, f - strips + 1};
}

} // namespace

CcontrolEngine::CcontrolEngine(ncl::Cnode* parent) : ncl::Cnode(parent, "$ctl", "CONTROL", 0), local(parent == nullptr)
{
    ncl::NodeBuilder build(this, owned);
    buildStatusAndView(build);
    config = build.make<ce::Cconfig>();
    buildFaderAreas(build);

    userControls = build.make<ce::CuserControls>();
    gpioNode = build.node("gpio", "GPIO");
    for (int g = 0; g < 4; ++g)
        gpio[g] = build.under(gpioNode).make<ce::Cgpiocfg>(g);
    scopes = build.make<ce::Cscopes>(true, 0u);
    dawEngine = build.make<ce::Cdawengine>();
    midiEngine = build.make<ce::Cmidiengine>();
    osc = build.make<ce::Cosccontrol>();
    library = build.make<ce::Clibrary>();
    globals = build.make<ce::Cglobals>();

    if (!local)
    {
        library->receiveListings();
        mirrorEngine.store(this);
        return;
    }

    toolValue = build.under(nullptr).integer("", nullptr, 0, 0, 3);
    localFlag = build.under(nullptr).boolean("");
    localPrefs = build.make<Clocalprefs>();
    localState = build.under(nullptr).make<Clocal>();
    connected.store(false);
    localEngine.store(this);
    startTimer(tickMs);
    // The state storage goes here, last: its thread may look at everything built above.
}

CcontrolEngine::~CcontrolEngine()
{
    stopTimer();
    CcontrolEngine* self = this;
    localEngine.compare_exchange_strong(self, nullptr);
    self = this;
    mirrorEngine.compare_exchange_strong(self, nullptr);
}

CcontrolEngine* CcontrolEngine::getLocal()
{
    return localEngine.load();
}

CcontrolEngine* CcontrolEngine::getMirror()
{
    return mirrorEngine.load();
}

void CcontrolEngine::buildStatusAndView(ncl::NodeBuilder& build)
{
    statusNode = build.node("$stat");
    auto status = build.under(statusNode);
    selectedStrip = status.integer("selidx", nullptr, 0, 1, console::strips::count);
    pageIndex = status.integer("pageidx", nullptr, 0, 0, 30);
    eqBand = status.integer("bandidx", "EQ BAND", 0, 1, 8);
    sendsOnFader = status.integer("sof", "SOF", 0, -1, console::strips::count);
    sendsOnFader->setValue(0.0f);
    consoleLock = status.string("cnslock", "CONSOLE LOCK", 0, 0);
    sendPage = status.list("sendpage", "SEND PAGE", 0, 2, sendPageNames);
    setupTab = status.integer("chsetuptab", "CH SETUP TAB", 0, 1, 4);

    auto detached = build.under(nullptr);
    viewValueA = detached.integer("", nullptr, 0, -5, 25);
    viewValueA->setValue(1.0f);
    popupIndex = detached.integer("", nullptr, 0, 0, 99);
    viewValueC = detached.integer("", nullptr, 0, 0, 99);
    viewValueD = detached.integer("", nullptr, 0, 0, 30);
    viewValueE = detached.integer("", nullptr, 0, 0, 2);
    recorderMessageIndex = detached.integer("", nullptr, 0, 0, 11);
    layerNode = detached.node("layernode");
    auto inLayerNode = build.under(layerNode);
    layerArea = inLayerNode.integer("area", nullptr, 0, 1, 3);
    layerIndex = inLayerNode.integer("idx", nullptr, 0, 1, 22);
    layerOffset = inLayerNode.integer("ofs", nullptr, 0, 0, 84);
    selectedFxUnit = detached.integer("", nullptr, 0, 0, 15);
    viewValueG = detached.integer("", nullptr, 0, 0, 9);
    viewValueH = detached.integer("", nullptr, 0, 0, 2);
    viewFlag = detached.boolean("");
    tickTrigger = detached.trigger("", nullptr, 0);
}

void CcontrolEngine::buildFaderAreas(ncl::NodeBuilder& build)
{
    layerParent = build.node("layer");
    for (int a = 0; a < ce::areaCount; ++a)
    {
        const auto& shape = ce::getAreaShape(a);
        areaSlots[a] = build.keep(std::make_unique<ce::CfaderArea>(a, layerParent, shape.layers, shape.fadersPerLayer,
                                                                   shape.visible, shape.wide));
    }
    areaSlots[8] = areaSlots[0];
    areaSlots[9] = areaSlots[1];
    areaSlots[10] = areaSlots[2];
    for (int slot = 11; slot < areaSlotCount; ++slot)
        areaSlots[slot] = areaSlots[6];

    for (int a = 0; a < surfaceAreas; ++a)
        fillFixedBanks(*areaSlots[a]);
    for (int layer = 0; layer < Clocal::editLayers; ++layer)
        resetEditLayer(layer);
}

void CcontrolEngine::fillFixedBanks(ce::CfaderArea& area)
{
    for (int b = 0; b < (int) std::size(banks); ++b)
    {
        auto* layer = area.getLayer(firstBankLayer + b);
        layer->name->setFromText(banks[b].name, -1, ncl::force, ncl::editorSource);
        for (int f = 0; f < ce::hiddenLayerFaderCount; ++f)
        {
            // The MAIN bank's last four faders are unassigned but keep the numbers that follow the mains.
            const bool unassigned = b == mainBank && f >= console::strips::mains.count;
            layer->getFader(f)->assign(unassigned ? ce::faderOff : banks[b].type, banks[b].firstIndex + f, -1,
                                       ncl::force);
        }
    }
}

ce::CfaderArea* CcontrolEngine::getAreaSlot(int slot) const
{
    return slot >= 0 && slot < areaSlotCount ? areaSlots[slot] : nullptr;
}

void CcontrolEngine::timerCallback()
{
    tick();
    // Restarting a running timer at its own period would change nothing but redo the toolkit's timer bookkeeping.
    if (getTimerInterval() != tickMs)
        startTimer(tickMs);
}

void CcontrolEngine::tick()
{
    tickTrigger->notifyChange();
}

void CcontrolEngine::clearEditLayer(int layer)
{
    if (layer < 0 || layer >= Clocal::editLayers)
        return;
    auto* edit = areaSlots[ce::editArea]->getLayer(layer);
    for (int f = 0; f < editLayerFaders; ++f)
        edit->getFader(f)->assign(ce::faderOff, 0, 0, ncl::force);
}

const char* CcontrolEngine::defaultEditLayerName(int layer)
{
    if (layer < 0 || layer >= Clocal::editLayers)
        return "";
    return layer < allLayer ? editLayers[layer].name : laterEditLayerNames[layer - allLayer];
}

void CcontrolEngine::resetEditLayer(int layer)
{
    if (layer < 0 || layer >= Clocal::editLayers)
        return;
    auto* edit = areaSlots[ce::editArea]->getLayer(layer);
    if (layer > allLayer)
        clearEditLayer(layer);
    edit->name->setFromText(defaultEditLayerName(layer), -1, ncl::force, ncl::editorSource);

    for (int f = 0; f < editLayerFaders; ++f)
    {
        const auto slot = factoryEditSlot(layer, f);
        edit->getFader(f)->assign(slot.type, slot.index, -1, ncl::force);
    }
}

void CcontrolEngine::selectModelAreas()
{
    const auto* engine = getLocal();
    const int model =
        engine != nullptr && engine->localPrefs != nullptr ? engine->localPrefs->consoleModel->getIndex() : modelFull;
    static constexpr int modelAreas[3][3] = {{0, 1, 2}, {4, 5, 6}, {3, 5, 6}};
    const auto& areas = modelAreas[model >= modelFull && model <= modelCompact ? model : modelFull];
    for (int i = 0; i < 3; ++i)
        areaSlots[8 + i] = areaSlots[areas[i]];
    for (int slot = 11; slot < areaSlotCount; ++slot)
        areaSlots[slot] = areaSlots[6];
}
