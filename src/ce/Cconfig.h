// The control configuration node "cfg" with its lights and RTA display sub-nodes.
#pragma once

#include "ce/MainFader.h"
#include "ncl/Cstr.h"
#include "ncl/NodeBuilder.h"

namespace ce
{
/** Surface brightness values; the mirror's update hook fires one of three triggers per group of lights. */
class Clights : public ncl::Cnode
{
public:
    explicit Clights(ncl::Cnode* parent);
    ~Clights() override;

    /** Console mirror only: code 1, 2 and 4 fire the first, second and third trigger (in this order). */
    void onUpdate(uint16_t codes) override;

    ncl::CparInt* buttons = nullptr;
    ncl::CparInt* leds = nullptr;
    ncl::CparInt* meters = nullptr;
    ncl::CparInt* colourLeds = nullptr;
    ncl::CparInt* scribbles = nullptr;
    ncl::CparInt* scribbleContrast = nullptr;
    ncl::CparInt* channelStrip = nullptr;
    ncl::CparInt* mainLcd = nullptr;
    ncl::CparInt* glow = nullptr;
    ncl::CparInt* patch = nullptr;
    ncl::CparInt* lamp = nullptr;
    /** Outside the tree. */
    ncl::CparTrigger* triggers[3] = {};

private:
    ncl::OwnedNodes owned;
};

/** RTA display choices of the home and EQ views. */
class Crtaconfig : public ncl::Cnode
{
public:
    Crtaconfig(ncl::Cnode* parent, const char* key, const char* label);
    ~Crtaconfig() override;

    ncl::CparEnum* homeDisplay = nullptr;
    ncl::CparEnum* homeColour = nullptr;
    ncl::CparEnum* homeTap = nullptr;
    ncl::CparEnum* eqDisplay = nullptr;
    ncl::CparEnum* eqColour = nullptr;
    ncl::CparEnum* channelEqTap = nullptr;
    ncl::CparEnum* channelFilterTap = nullptr;

private:
    ncl::OwnedNodes owned;
};

/** The console's surface and solo preferences. */
class Cconfig : public ncl::Cnode
{
public:
    explicit Cconfig(ncl::Cnode* parent);
    ~Cconfig() override;

    /** Console mirror only: a change of "muteovr" (code 8) has every strip's "tags" re-run with code 128. */
    void onUpdate(uint16_t codes) override;

    Clights* lights = nullptr;
    Crtaconfig* rta = nullptr;
    ncl::CparBool* muteOverride = nullptr;
    ncl::CparBool* exclusiveSolo = nullptr;
    ncl::CparBool* soloSelects = nullptr;
    ncl::CparBool* selectSolos = nullptr;
    ncl::CparBool* busSofSolo = nullptr;
    ncl::CparBool* sendFaderSolo = nullptr;
    ncl::CparBool* layerLinkLeft = nullptr;
    ncl::CparBool* layerLinkRight = nullptr;
    ncl::CparBool* autoView = nullptr;
    ncl::CparBool* cscTouch = nullptr;
    /** One per fader area. */
    ncl::CparBool* autoSelect[8] = {};
    ncl::CparBool* faderBanking = nullptr;
    ncl::CparBool* faderScreenLink = nullptr;
    ncl::CparEnum* sofFaders = nullptr;
    ncl::CparEnum* sofButton = nullptr;
    ncl::CparBool* sofFrame = nullptr;
    ncl::CparBool* sofMode = nullptr;
    ncl::CparEnum* selectDoubleClick = nullptr;
    ncl::CparEnum* userButtonMode = nullptr;
    ncl::CparEnum* mainFader = nullptr;
    ncl::CparBool* keepMainFader = nullptr;
    ncl::CparEnum* cscMode = nullptr;
    ncl::CparEnum* rackMode = nullptr;
    ncl::CparBool* busSpill = nullptr;
    ncl::CparBool* mainSpill = nullptr;
    ncl::CparBool* matrixSpill = nullptr;
    ncl::CparBool* dcaSpill = nullptr;
    ncl::CparBool* dcaAsCustom = nullptr;
    ncl::CparBool* showFaderValue = nullptr;

private:
    ncl::OwnedNodes owned;
    Cstr<16> autoSelectKeys[8];
};

/** The names of the main-fader list: "OFF", mains, matrices, DCAs, channels, aux channels, buses (93). */
const char* const* getMainFaderNames();
constexpr int mainFaderNameCount = lastMainFaderEntry + 1;
} // namespace ce
