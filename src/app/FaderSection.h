// The lower part of the main window: the strips of the editor's current fader layer, one column per occupied
// position, with the selected strip framed.
#pragma once

#include "gui_modules/BindingSet.h"
#include "shell/FaderLayerMath.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

class ChannelStrip;
class FaderChannelStrip;

namespace ce
{
class CfaderLayer;
}

/**
    Shows layer L ("layer" of the main window's "surface" entry) of the editor's own fader area in the console
    mirror: for each position below the layer's strip count ("count" L of "_local") a ChannelStrip above a
    FaderChannelStrip, 69 pixels apart, each following its fader entry. A column is built once, the first time a
    layer reaches its position (96 at most), and from then on re-pointed, never rebuilt. The main component shows the
   section in its viewport; the channel section's page area covers the upper row except on MIXVIEW, and the row's
   strips are hidden while it covers them whole; the strip-move overlay lies over it while strips are being moved.

    Bindings (message thread): the selection (frame, and the selection-to-solo link), the strip-move flag, the
    layer shown and its strip count (each refreshes). None runs at binding: the main component refreshes once.
*/
class FaderSection : public juce::Component
{
public:
    static constexpr int channelStripHeight = 432;
    static constexpr int faderStripHeight = 488;
    static constexpr int stripWidth = 64;
    static constexpr int faderRowTop = 444;

    FaderSection();
    ~FaderSection() override;

    /** Lays out and binds the strips for the current layer; the main component runs it once after construction. */
    void refresh();

    /**
        Moves the selection through the layer shown: +1 next, -1 previous, 0 first, 96 last CH or BUS entry; also
        writes the position reached to "activestrip". Reads and writes only the shared state (the key commands).
    */
    static void selectStrip(int step);

    /** The layer shown, 0..10, or -1 when the main window's layer is not one of the editor's eleven. */
    static int shownLayer();
    /** That layer of the console mirror's editor area, or null. */
    static ce::CfaderLayer* shownLayerNode();

    void paint(juce::Graphics& g) override;
    void resized() override;

    int getCount() const { return count; }
    /** Where the upper row's channel strips stand, in the section. */
    juce::Rectangle<int> channelRowArea() const;
    /** Hides the channel strips while something opaque in front covers the whole row as far as it shows. */
    void setChannelRowCovered(bool covered);

    /** The strips of position 0..95 (built on first use, like every column). */
    ChannelStrip& getChannelStrip(int position);
    FaderChannelStrip& getFaderStrip(int position);
    /** The position framed as selected, -1 when none. */
    int selectedPosition() const;

private:
    void linkSelectionToSolo();
    void followLayer();
    void buildStripsUpTo(int n);

    std::array<std::unique_ptr<FaderChannelStrip>, app::faderPositions> faderStrips;
    std::array<std::unique_ptr<ChannelStrip>, app::faderPositions> channelStrips;
    int count = app::faderPositions;
    /** Columns 0..builtCount-1 exist; the rest are made when a layer first reaches them. */
    int builtCount = 0;
    bool channelRowCovered = false;

    // Last, so that it goes first: its callbacks reach the strips.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FaderSection)
};
