// The lower part of the main window: the strips of the editor's current fader layer, one column per occupied
// position, with the selected strip framed.
#pragma once

#include "ncl/Clistener.h"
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
   section in its viewport; the channel section's page area covers the upper row except on MIXVIEW; the strip-move
   overlay lies over it while strips are being moved.

    Listeners (message thread): the selection (frame, and the selection-to-solo link), the strip-move flag, the
    layer shown and its strip count (each refreshes).
*/
class FaderSection : public juce::Component, public ncl::ClistenCallbackHandler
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
    void listenCallback(int tag, ncl::Cnode* node) override;

    int getCount() const { return count; }
    /** The strips of position 0..95 (built on first use, like every column). */
    ChannelStrip& getChannelStrip(int position);
    FaderChannelStrip& getFaderStrip(int position);
    /** The position framed as selected, -1 when none. */
    int selectedPosition() const;

private:
    enum Tag
    {
        selectionTag = 0,
        moveFlagTag = 1,
        layerTag = 2,
        countTag = 3
    };

    void linkSelectionToSolo();
    void buildStripsUpTo(int n);

    std::array<std::unique_ptr<FaderChannelStrip>, app::faderPositions> faderStrips;
    std::array<std::unique_ptr<ChannelStrip>, app::faderPositions> channelStrips;
    int count = app::faderPositions;
    /** Columns 0..builtCount-1 exist; the rest are made when a layer first reaches them. */
    int builtCount = 0;

    ncl::Clistener selectionListener{this, nullptr, selectionTag};
    ncl::Clistener moveFlagListener{this, nullptr, moveFlagTag};
    ncl::Clistener layerListener{this, nullptr, layerTag};
    ncl::Clistener countListener{this, nullptr, countTag};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FaderSection)
};
