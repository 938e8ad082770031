// The control configuration node "cfg" with its lights and RTA display sub-nodes.
#include "ce/Cconfig.h"

#include "ce/CfaderArea.h"
#include "ce/ConsoleStateQuery.h"
#include "console/ConsoleLayout.h"
#include "ncl/Croot.h"

#include <cstdio>

namespace ce
{
namespace
{
constexpr uint16_t muteOverrideCode = 8;
constexpr uint16_t stripRecheckCode = 128;

struct Light
{
    const char* key;
    const char* label;
    int min;
    bool percent;
    uint16_t codes;
};

constexpr Light lightTable[] = {
    {"btns", "BACKLIGHT", 0, true, 7},    {"leds", "BTNS/LEDS", 5, true, 7},  {"meters", "METERS", 0, true, 7},
    {"rgbleds", "COLOR LED", 0, true, 2}, {"chlcds", "SCRIBBLE", 5, true, 2}, {"chlcdctr", "SCR CONT", 0, true, 2},
    {"chedit", "CH STRIP", 5, true, 1},   {"main", "MAIN LCD", 5, false, 4},  {"glow", "GLOW", 0, true, 1},
    {"patch", "PATCH", 0, true, 1},       {"lamp", "LAMP", 0, true, 1}};

const char* const rtaHomeDisplay[] = {"OFF", "1/3", "FULL"};
const char* const rtaColours[] = {"RD25", "RD50", "RD75", "AM25", "AM50", "AM75", "BL25", "BL50", "BL75"};
const char* const rtaHomeTap[] = {"IN", "EQ", "POST", "INPUT", "POST EQ", "POST"};
const char* const rtaEqDisplay[] = {"OFF", "1/4", "1/3", "1/2", "OVL/3", "OVL"};
const char* const rtaEqTap[] = {"PRE", "POST", "PRE EQ", "POST EQ"};
const char* const rtaFilterTap[] = {"PRE", "POST", "PRE FLT", "POST FLT"};

const char* const sofFaderNames[] = {"L/C", "ALL", "LEFT/CNTR", "ALL"};
const char* const sofButtonNames[] = {"AUTO", "ON", "FLASH"};
const char* const doubleClickNames[] = {"OFF", "HOME", "BUSFX"};
const char* const userModeNames[] = {"BUS", "CC", "BUS SEND", "CUSTOM"};
const char* const cscModeNames[] = {"BUS", "DCA", "MAIN", "USER"};
const char* const rackModeNames[] = {"CH", "MGRP", "CC", "USB", "SD-A", "SD-B"};

struct MainFaderNames
{
    char texts[mainFaderNameCount][8] = {};
    const char* pointers[mainFaderNameCount] = {};

    MainFaderNames()
    {
        struct Run
        {
            const char* format;
            int count;
        };
        using namespace console;
        const Run runs[] = {
            {"MAIN.%d", strips::mains.count},  {"MTX.%d", strips::matrices.count}, {"DCA.%d", dcaCount},
            {"CH.%d", strips::channels.count}, {"AUX.%d", strips::aux.count},      {"BUS %d", strips::buses.count}};
        int n = 0;
        std::snprintf(texts[n++], sizeof(texts[0]), "OFF");
        for (const auto& run : runs)
            for (int i = 1; i <= run.count; ++i)
                std::snprintf(texts[n++], sizeof(texts[0]), run.format, i);
        for (int i = 0; i < mainFaderNameCount; ++i)
            pointers[i] = texts[i];
    }
};
} // namespace

const char* const* getMainFaderNames()
{
    static const MainFaderNames names;
    return names.pointers;
}

Clights::Clights(ncl::Cnode* parent) : ncl::Cnode(parent, "lights", nullptr, 0)
{
    ncl::NodeBuilder build(this, owned);
    ncl::CparInt** targets[] = {&buttons,      &leds,    &meters, &colourLeds, &scribbles, &scribbleContrast,
                                &channelStrip, &mainLcd, &glow,   &patch,      &lamp};
    static_assert(std::size(targets) == std::size(lightTable));
    for (size_t i = 0; i < std::size(lightTable); ++i)
    {
        const auto& light = lightTable[i];
        const uint32_t flags = light.codes | (light.percent ? ncl::unitPercent : ncl::unitNone);
        *targets[i] = build.integer(light.key, light.label, flags, light.min, 100);
    }
    for (auto*& trigger : triggers)
        trigger = build.under(nullptr).trigger("", nullptr, 0);
}

Clights::~Clights() = default;

void Clights::onUpdate(uint16_t codes)
{
    for (int i = 0; i < 3; ++i)
        if ((codes & (1u << i)) != 0)
            triggers[i]->notifyChange();
}

Crtaconfig::Crtaconfig(ncl::Cnode* parent, const char* key, const char* label) : ncl::Cnode(parent, key, label, 0)
{
    ncl::NodeBuilder build(this, owned);
    homeDisplay = build.list("homedisp", "RTA DISPLAY", 0, 3, rtaHomeDisplay);
    homeColour = build.list("homecol", "RTA COLOR", 0, 9, rtaColours);
    homeTap = build.list("hometap", "RTA TAP", 0, 3, rtaHomeTap, true);
    eqDisplay = build.list("eqdisp", "RTA DISPLAY", 0, 6, rtaEqDisplay);
    eqColour = build.list("eqcol", "RTA COLOR", 0, 9, rtaColours);
    channelEqTap = build.list("cheqtap", "RTA TAP", 0, 2, rtaEqTap, true);
    channelFilterTap = build.list("chflttap", "RTA TAP", 0, 2, rtaFilterTap, true);
}

Crtaconfig::~Crtaconfig() = default;

Cconfig::Cconfig(ncl::Cnode* parent) : ncl::Cnode(parent, "cfg", nullptr, 0)
{
    ncl::NodeBuilder build(this, owned);
    lights = build.make<Clights>();
    rta = build.make<Crtaconfig>("rta", "RTA CONFIG");
    muteOverride = build.boolean("muteovr", "MUTEGROUP/SIP OVERRIDE", muteOverrideCode);
    exclusiveSolo = build.boolean("soloexcl", "EXCL SOLO");
    soloSelects = build.boolean("selfsolo", "SOLO->SEL");
    selectSolos = build.boolean("solofsel", "SEL->SOLO");
    busSofSolo = build.boolean("sof2solo", "BUSSOF->SOLO");
    sendFaderSolo = build.boolean("sfdr2solo", "SENDFDR->SOLO");
    layerLinkLeft = build.boolean("layerlinkl", "LAYERLINK_L");
    layerLinkRight = build.boolean("layerlinkr", "LAYERLINK_R");
    autoView = build.boolean("autoview", "AUTO VIEW");
    cscTouch = build.boolean("csctouch", "CSC TOUCH SEL");
    for (int a = 0; a < areaCount; ++a)
    {
        autoSelectKeys[a] = Cstr<16>("autosel_%s", getAreaShape(a).key);
        autoSelect[a] = build.boolean(autoSelectKeys[a].getText());
    }
    faderBanking = build.boolean("fdrbanking", "FADER PAGING");
    faderScreenLink = build.boolean("fdrscrnlink", "FADER/SCREEN LAYER LINK");
    sofFaders = build.list("soffdr", "SOF FADERS", 0, 2, sofFaderNames, true);
    sofButton = build.list("sofbutton", "SOF BUTTON", 0, 3, sofButtonNames);
    sofFrame = build.boolean("sofframe", "SOF FRAME");
    sofMode = build.boolean("sofmode", "SOF MODE");
    selectDoubleClick = build.list("seldblclick", "SEL DOUBLE CLICK", 0, 3, doubleClickNames);
    userButtonMode = build.list("usrmode", "USER BTN MODE", 0, 2, userModeNames, true);
    mainFader = build.list("mfdr", "MAIN FADER", 0, mainFaderNameCount, getMainFaderNames());
    keepMainFader = build.boolean("mfdrkeep", "KEEP MAIN FADER");
    cscMode = build.list("cscmode", "CSC MODE", 0, 4, cscModeNames);
    rackMode = build.list("rackmode", "RACK MODE", 0, 6, rackModeNames);
    busSpill = build.boolean("busspill", "BUS SPILL");
    mainSpill = build.boolean("mainspill", "MAIN SPILL");
    matrixSpill = build.boolean("mtxspill", "MATRIX SPILL");
    dcaSpill = build.boolean("dcaspill", "DCA SPILL");
    dcaAsCustom = build.boolean("dcacc", "DCA AS CC");
    showFaderValue = build.boolean("showfdr", "SHOW FADER VAL");
}

Cconfig::~Cconfig() = default;

void Cconfig::onUpdate(uint16_t codes)
{
    auto* root = getRoot();
    const auto* query = consoleStateSeam.get();
    if ((codes & muteOverrideCode) == 0 || root == nullptr || query == nullptr)
        return;
    for (int strip = 0; strip < console::strips::count; ++strip)
        if (auto* tags = query->getStripTags(strip))
            root->enqueueUpdate(tags, stripRecheckCode);
}
} // namespace ce
