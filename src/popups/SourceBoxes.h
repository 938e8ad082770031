// The source selector's grid: 64 small source tiles, the press and drag that pick and mark them, and the frames of
// the target source, its stereo pair, a mute group's members and the marked tiles.
#pragma once

#include "popups/AesDevChain.h"
#include "popups/SourceBoxSmall.h"
#include "shell/SourceSelectorRules.h"

#include <array>
#include <memory>

class SourceSelector;

namespace ae
{
class Cgroup;
}

/**
    The grid inside the selector's viewport. Its tiles take no clicks themselves: a plain press on a shown tile picks
    it through the owner, a press with Ctrl or the right button held flips its mark, and a drag that began on a tile
    marks every tile it passes over. A press between tiles does nothing. The owner lays the tiles out by page
    (showPage) and sizes the grid. Message thread only.
*/
class SourceBoxes : public juce::Component
{
public:
    SourceBoxes(SourceSelector& owner, ae::Cgroup* target, const RoutingTileNodes& nodes);
    ~SourceBoxes() override;

    /** Shows the tiles of page 0..17 at their spots and hides the others; sizes the grid for the page. */
    void showPage(int page);

    SourceBoxSmall& tile(int p) { return *tiles[(size_t) p]; }
    const SourceBoxSmall& tile(int p) const { return *tiles[(size_t) p]; }
    /** The shown tile under a point of the grid, or -1. */
    int tileAt(juce::Point<int> at) const;
    bool isDragging() const { return dragActive; }

    /** The AES50 device chain under the tiles of the AES50 pages (the selector shows and binds it). */
    AesDevChain deviceChain;

    void paint(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;

    /** Where the device chain sits in the grid. */
    static constexpr int deviceChainY = 468;

private:
    void paintFrames(juce::Graphics& g);

    SourceSelector& owner;
    ae::Cgroup* const target;
    std::array<std::unique_ptr<SourceBoxSmall>, selector::maxTiles> tiles;
    int page = 0;
    bool dragActive = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SourceBoxes)
};
