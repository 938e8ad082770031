// A surface section with its fader layers, the hidden bank layers and the spill layer; and one fader layer.
#pragma once

#include "ce/Cfader.h"
#include "console/ConsoleLayout.h"

#include <string>

namespace ce
{
/** The eight fader areas: 0 "L", 1 "C", 2 "R", 3 "CMPCT", 4 "RCK", 5 "EXT", 6 "VRT", 7 "ZEDIT" (the editor's). */
constexpr int areaCount = 8;
constexpr int editArea = 7;
/** Layers 0..20 plus the spill layer 21. */
constexpr int layersPerArea = 22;
constexpr int spillLayer = 21;
constexpr int spillFaderCount = 92;
/** Faders of a layer that is not part of the tree. */
constexpr int hiddenLayerFaderCount = 8;

/** How one area is built. */
struct AreaShape
{
    const char* key;
    /** The area's long name (the key of its scope string). */
    const char* longName;
    int layers;
    int fadersPerLayer;
    int visible;
    bool wide;
};

/** The shape of area 0..7. */
const AreaShape& getAreaShape(int area);

/** The number of tree layers the last-built area of this index recorded (0 before any was built). */
int getAreaLayerCount(int area);

/**
    One layer: an indexed node (layer number + 1) with "ofs" (the first visible fader), "name" and its faders. A
    read-only layer marks its name and its faders' assignments read-only.
*/
class CfaderLayer : public ncl::Cnode
{
public:
    CfaderLayer(int area, ncl::Cnode* parent, int layer, int faderCount, int visible, bool readOnly);
    ~CfaderLayer() override;

    int getArea() const { return area; }
    int getLayer() const { return layer; }
    int getFaderCount() const { return faderCount; }
    /** Fader 0..count-1, or null outside. */
    Cfader* getFader(int fader) const;

    ncl::CparInt* offset = nullptr;
    ncl::CparStr* name = nullptr;

private:
    ncl::OwnedNodes owned;
    int area;
    int layer;
    int faderCount;
    std::vector<Cfader*> faders;
};

/**
    A fader area: "sel" (the selected layer; 22 is the spill layer), "spidx" (the spill selection) and layers 1..count
    as children. Layers count..20 exist outside the tree with 8 read-only faders (the fixed banks); layer 21 is the
    writable spill layer with 92 faders, filled by the console mirror's update hook.

    Spill selections: 0 none; 1..16 DCA group; 17..32 effects unit; 33..48 bus; 49..52 main; 53..60 matrix; 61, 62
    the channels in post-insert mode AUTO_X or AUTO_Y.
*/
class CfaderArea : public ncl::Cnode
{
public:
    CfaderArea(int area, ncl::Cnode* parent, int layerCount, int fadersPerLayer, int visible, bool wide);
    ~CfaderArea() override;

    /** Console mirror only (update thread): keeps the spill layer and the selection in step. */
    void onUpdate(uint16_t codes) override;

    int getArea() const { return area; }
    int getLayerCount() const { return layerCount; }
    int getVisibleCount() const { return visible; }
    bool isWide() const { return wide; }
    /** Layer 0..21, or null outside. */
    CfaderLayer* getLayer(int layer) const;
    /** The name of layer 0..20 copied whole (the console link's reader may be renaming it), "SPILL" for the spill
        layer; empty outside. */
    std::string copiedLayerName(int layer) const;
    int getPreviousLayer() const { return previousLayer; }

    ncl::CparInt* selected = nullptr;
    /** Outside the tree. */
    ncl::CparInt* daw = nullptr;
    ncl::CparInt* spillSelection = nullptr;

private:
    void saveFxSpillOffset();
    void fillSpill(int selection);
    int fillFxSpill(int unit);

    ncl::OwnedNodes owned;
    int area;
    int layerCount;
    int visible;
    CfaderLayer* layers[layersPerArea] = {};
    int spillOffsets[console::fxUnitCount] = {};
    int spillUnit = 0;
    bool fxSpillActive = false;
    bool wide;
    int previousLayer = 0;
};
} // namespace ce
