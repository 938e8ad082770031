// The content of a surface window: a replica of one fader section of the console's surface, with its layer keys,
// its scroll keys and a row of 4, 8 or 12 fader strips showing the faders of the selected layer.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/Placement.h"
#include "gui_modules/TxtButton.h"
#include "shell/SurfaceRules.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

class FaderChannelStrip;

namespace ce
{
class CfaderLayer;
}

/*
    Who calls whom: the main component makes the seven contents at start-up (kind 0..6, app::surfaceKinds) and keeps
    them to the end; the floating-window table shows one in its surface window while that is open. Everything runs
    on the message thread.

    What it reads and writes: the layer names and fader assignments of its area in the console mirror (what the
    strips show); only the layers' scroll offsets "ofs" in the editor-local engine's same area (never sent); the
    surface's "layer" preference and its window's on-top preference.
*/

/**
    Shows the layer the surface preference selects (one the area lacks: its last); each strip i shows the fader at
    offset + i. It follows the selection (the amber frame), the preference, the on-top preference and every change
    below its area in the mirror (names and assignments). Edit opens the name editor on the layer's name with the
    layer commands; the scroll keys move the offset by 4 or by the strip count, and the fader-layer assignment page
    scrolls along while it shows this area and layer.
*/
class ZarnSurface : public juce::Component, public juce::Button::Listener
{
public:
    static constexpr int maxStrips = 12;
    static constexpr int maxLayers = 9;
    static constexpr juce::uint32 amber = 0xfffac536;
    /** The assignment page's "pageidx". */
    static constexpr int assignmentPage = 27;

    /** The scroll keys: by the strip count, or by four. */
    enum ScrollKey : int
    {
        wideLeft,
        wideRight,
        narrowLeft,
        narrowRight,
        scrollKeyCount
    };

    struct Layout
    {
        enum Child : int
        {
            onTop,
            edit,
            layerKeys,
            wideLeftKey,
            wideRightKey,
            narrowLeftKey,
            narrowRightKey,
            strips0,
            strips4,
            strips8,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    /** kind 0..6 (app::surfaceKinds); the content is sized and refreshed once made. */
    explicit ZarnSurface(int kind);
    ~ZarnSurface() override;

    void paint(juce::Graphics& g) override;
    void resized() override;
    void buttonClicked(juce::Button* button) override;

    int getKind() const { return kind; }
    const app::SurfaceKind& getKindInfo() const { return app::surfaceKinds[kind]; }
    /** The layer shown, 0-based. */
    int shownLayer() const;
    /** The offset of the layer shown (its local "ofs" step). */
    int offset() const;
    /** The shown layer's node in the console mirror; null without one. */
    ce::CfaderLayer* mirrorLayer() const;
    /** Strip i shows the fader at this position of the layer (offset + i). */
    FaderChannelStrip& getStrip(int i) { return *strips[(size_t) i]; }
    gui_modules::TxtButton& getLayerKey(int i) { return *layerKeys[(size_t) i]; }
    /** Null for the wide keys of a kind with four strips. */
    gui_modules::TxtButton* getScrollKey(ScrollKey key) const { return scrollKeys[(size_t) key].get(); }
    gui_modules::IconButton& getEditKey() { return *editKey; }
    gui_modules::IconButton& getOnTopKey() { return *onTopKey; }
    /** Whether strip i is framed as the selected strip. */
    bool framesStrip(int i) const;
    juce::Component* childAt(int child, int n = 0);

private:
    void followSelectedLayer();
    void followLayerOrOnTop();
    void relabel();
    void refresh();
    /** Whether the assignment page shows this area now. */
    bool assignmentPageShowsArea() const;
    std::vector<int> faderTypes() const;
    void scroll(int step, bool right);
    void openNameEditor();

    const int kind;
    /** The local "ofs" of the layer shown. */
    ncl::Cpar* offsetParameter = nullptr;
    std::array<std::unique_ptr<FaderChannelStrip>, maxStrips> strips;
    std::array<std::unique_ptr<gui_modules::TxtButton>, maxLayers> layerKeys;
    std::array<std::unique_ptr<gui_modules::TxtButton>, scrollKeyCount> scrollKeys;
    std::unique_ptr<gui_modules::IconButton> editKey;
    std::unique_ptr<gui_modules::IconButton> onTopKey;

    // Last, so that it goes first: its callbacks reach the strips and keys above.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ZarnSurface)
};
