// "INPUT SELECT": the input and the automatic input switching of the 40 channels and 8 aux channels, set by sweeps.
#pragma once

#include "gui_modules/Placement.h"
#include "setup/SetupAutoEditDot.h"
#include "setup/SetupPageStyle.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <vector>

/**
    Made for each click on the audio page's dot block and owned by its call-out box. Every tile is bound to its
    strip's switch in the audio-engine tree, so each change goes to the console and the console's show at once.

    One gesture sets every tile it crosses, in either panel, to the opposite of the state of the tile it began on;
    a gesture that begins outside every tile does nothing.
*/
class SetupAutoEdit : public juce::Component
{
public:
    struct Layout
    {
        enum Child : int
        {
            title,
            mainAltChannels1,
            mainAltChannels9,
            mainAltChannels17,
            mainAltChannels25,
            mainAltChannels33,
            mainAltAux,
            autoChannels1,
            autoChannels9,
            autoChannels17,
            autoChannels25,
            autoChannels33,
            autoAux,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    static constexpr int width = 952;
    static constexpr int height = 464;

    SetupAutoEdit();
    ~SetupAutoEdit() override;

    void resized() override;
    void paint(juce::Graphics&) override;
    void mouseDown(const juce::MouseEvent&) override;
    void mouseDrag(const juce::MouseEvent&) override;
    void mouseUp(const juce::MouseEvent&) override;

    juce::Component* childAt(int child, int n = 0) const { return children.at(child, n); }
    /** Tile k in the tile order: for each strip (channels 1..40, aux 1..8) its MAIN/ALT tile, then its AUTO tile. */
    SetupAutoEditDot& getTile(int k) const { return *tiles[(size_t) k]; }
    /** The MAIN/ALT or AUTO tile of input strip 0..47. */
    SetupAutoEditDot& tileOf(int strip, SetupAutoEditDot::Kind kind) const;

private:
    /** The first tile, in the tile order, whose bounds hold the point; null in a gap. */
    SetupAutoEditDot* tileAt(juce::Point<int> position) const;

    setup::PageChildren children{*this, Layout::childCount};
    std::vector<SetupAutoEditDot*> tiles;
    bool paintValue = false;
    bool dragging = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SetupAutoEdit)
};
