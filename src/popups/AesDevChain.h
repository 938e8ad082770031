// The strip that pictures the devices chained to one AES50 port, or says that none is connected.
#pragma once

#include "ae/DeviceChains.h"
#include "gui_modules/ParameterBinding.h"
#include "popups/RoutingTileNodes.h"

#include <juce_gui_basics/juce_gui_basics.h>

/**
    A width x 58 strip bound by setPort to the "dev" text of port A, B or C under "$stat": each recognised device
    (ae::devices::parseAes50Chain) drawn at half its picture's size behind a connector bar, from the left edge;
    devices beyond the width are cut off. A pure display with no mouse handling. Message thread only.
*/
class AesDevChain : public juce::Component, public ncl::ClistenCallbackHandler
{
public:
    static constexpr int height = 58;
    static constexpr int portCount = 3;

    AesDevChain(int width, const RoutingTileNodes& nodes);
    ~AesDevChain() override;

    /** Binds port 0..2 (A, B, C) and shows its devices at once; other ports are ignored. */
    void setPort(int port);

    int getDeviceCount() const { return deviceCount; }
    /** Model code of device i in chain order (0..count-1). */
    int getDeviceCode(int i) const { return i >= 0 && i < deviceCount ? deviceCodes[i] : -1; }

    void listenCallback(int tag, ncl::Cnode* node) override;
    void paint(juce::Graphics& g) override;

private:
    const RoutingTileNodes nodes;
    int deviceCount = 0;
    uint8_t deviceCodes[ae::devices::maxAes50Devices] = {};
    gui_modules::ParameterBinding devices{*this};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(AesDevChain)
};

/** Paints "NO CONNECTIONS" centred in the device row of a device-chain display (the strip and the link panel). */
void paintNoConnections(juce::Graphics& g, juce::Rectangle<int> row);
