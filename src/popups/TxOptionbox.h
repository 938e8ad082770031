// The stage-box link panel: the devices on the TELLIX link as a row of small pictures and, standing on its own, the
// link's stream split and a RESCAN key that shows the link's status.
#pragma once

#include "ae/DeviceChains.h"
#include "gui_modules/BindingSet.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/MultiButton.h"
#include "gui_modules/Placement.h"
#include "popups/RoutingTileNodes.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

/**
    Stand-alone (the output editor, 502 wide) it has a header band with "TX CONFIGURATION" and RESCAN above the device
    row, or beside it from 601 pixels; embedded (the source selector, 680 wide) it is the device row alone. Whenever
    the console changes "tx_stat" or "tx_devices" it works out the code letters, writes them to "tx_devc" (forced,
    the editor as source) and draws the letters read back. Message thread only.
*/
class TxOptionbox : public juce::Component, public juce::Button::Listener
{
public:
    static constexpr int rowHeight = 58;
    /** From this width a stand-alone panel keeps its header beside the device row. */
    static constexpr int oneRowWidth = 601;
    static constexpr bool embeddedRow = true;
    static constexpr bool standAlone = false;

    struct Layout
    {
        enum Child : int
        {
            rescanButton,
            configButton,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    TxOptionbox(int width, bool embedded, const RoutingTileNodes& nodes);
    ~TxOptionbox() override;

    int getTop() const { return top; }
    bool isEmbedded() const { return embedded; }
    int getDeviceCount() const { return deviceCount; }
    /** Code letter of device i (0..count-1), or 0. */
    char getDeviceCode(int i) const { return i >= 0 && i < deviceCount ? deviceCodes[i] : 0; }
    /** Where the device row starts: right of the header from 600 pixels, else at the left edge. */
    int rowStartX() const;

    void buttonClicked(juce::Button* button) override;
    void paint(juce::Graphics& g) override;
    void resized() override;

    juce::Component* childAt(int child, int n);

    std::unique_ptr<gui_modules::IconButton> rescanButton;
    std::unique_ptr<gui_modules::MultiButton> configButton;

private:
    void refresh();
    void updateDeviceCodes();

    const bool embedded;
    const RoutingTileNodes nodes;
    int top = 0;
    int deviceCount = 0;
    char deviceCodes[ae::devices::maxStageBoxShown] = {};
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(TxOptionbox)
};
