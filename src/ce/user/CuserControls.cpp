// The user controls: layers, blocks and the DAW buttons they press.
#include "ce/user/CuserControls.h"

#include "ce/CcontrolEngine.h"
#include "ce/daw/Cdawengine.h"
#include "ce/user/DawFunctions.h"
#include "ncl/KeptUntilShutdown.h"

#include <cstddef>

namespace ce
{
namespace
{
// The list lengths are taken from these tables with std::size, so adding a name extends the
// parameter. The position of a name is its step index, so reordering changes what a given index
// selects.
const char* const buttonModeNames[] = {"USER", "2TRK", "ZLIVE", "MGRP", "SHOW"};
const char* const channelModeNames[] = {"HA", "GATE", "COMP", "FLT", "U1", "U2", "U3", "PAN"};
const char* const fixedFaderNames[] = {"-", "-oo", "-10 dB", "0 dB"};
const char* const sessionKeys[] = {"sessionpos1", "sessionpos2"};
const char* const markerKeys[] = {"markerpos1", "markerpos2"};

/** A layer of the table: null key for the numbered layers; which parts of its blocks stand outside the tree. */
struct LayerShape
{
    const char* key;
    const char* label;
    // Covers both "led" and "col", which are built under the same parent.
    bool ledDetached;
    bool encDetached;
    bool bdDetached;
};

// With all three flags set, only the upper button of each block remains in the tree.
constexpr LayerShape gpioShape = {"gpio", "GPIO", true, true, true};
constexpr LayerShape userShape = {"user", "USER", true, true, false};
constexpr LayerShape dawShapes[] = {{"daw1", "DAW 1", true, true, false},
                                    {"daw2", "DAW 2", true, true, false},
                                    {"daw3", "DAW 3", true, true, false},
                                    {"daw4", "DAW 4", true, true, false}};
// The null key is what makes the constructor of CuserControls give these layers an index instead
// of a name.
constexpr LayerShape numberedShape = {nullptr, nullptr, false, false, false};
constexpr LayerShape stripShapes[] = {
    {"U1", "U1", false, true, true}, {"U2", "U2", false, true, true},  {"U3", "U3", false, true, true},
    {"U4", "U4", false, true, true}, {"MM", "M/M", false, true, true}, {"D1", "D1", false, true, true},
    {"D2", "D2", false, true, true}, {"D3", "D3", false, true, true},  {"D4", "D4", false, true, true}};

constexpr int firstDawLayer = 2;
constexpr int firstStripLayer = 22;

// The tests run in ascending order and each relies on the earlier ones having failed. The layer
// must be 0 to 30, as nothing here checks it. Layer 4 gives dawShapes[2], "daw3"; layer 24 gives
// stripShapes[2], "U3".
const LayerShape& shapeOf(int layer)
{
    if (layer == 0)
        return gpioShape;
    if (layer == 1)
        return userShape;
    if (layer < CuserControls::firstNumberedLayer)
        return dawShapes[layer - firstDawLayer];
    if (layer < firstStripLayer)
        return numberedShape;
    return stripShapes[layer - firstStripLayer];
}

// 22 layers before the strip layers plus 9 rows make 31. Adding a row without raising layerCount
// stops the build here, before shapeOf() and the layers array can disagree.
static_assert(firstStripLayer + (int) std::size(stripShapes) == CuserControls::layerCount, "31 layers");

/** Switch 112..117 as the DAW engine holds it. */
ncl::CparBool* selectSwitch(Cdawengine& daw, int function)
{
    // Must stay in function number order, since the position is the function's distance from
    // firstSelectFunction.
    ncl::CparBool* const switches[] = {daw.buttonSelectTouch, daw.buttonSelectVpot, daw.buttonSelectRecordReady,
                                       daw.buttonSelectAuto,  daw.buttonSelectVsel, daw.buttonSelectInsert};
    const int i = function - firstSelectFunction;
    // Ordinary functions lie below firstSelectFunction and give a negative i, hence null;
    // pressDawButton takes null to mean "send this to the DAW".
    return i >= 0 && i < (int) std::size(switches) ? switches[i] : nullptr;
}
} // namespace

// The node index is one-based and blockNumber zero-based: block 0 is child 1 of its layer.
CuserControlBlock::CuserControlBlock(int layer, CuserControlLayer* parent, int block, bool ledDetached,
                                     bool encDetached, bool bdDetached)
    : ncl::Cnode(parent, block + 1, nullptr, 0), layerNumber(layer), blockNumber(block), encoderDetached(encDetached),
      lowerButtonDetached(bdDetached)
{
    ncl::NodeBuilder build(this, owned);
    // A null parent only keeps the nodes out of the tree. They are still created and owned by the
    // block, so led and col can be used on every layer.
    auto lights = build.under(ledDetached ? nullptr : this);
    led = lights.boolean("led", "LED");
    col = lights.integer("col", "COLOR", 0, 1, 18);

    // The upper button is in the tree on every layer.
    elements[0] = build.keep(std::make_unique<CuserControlElement>(layer, block, CuserControlElement::encoderElement,
                                                                   encDetached ? nullptr : this, "enc", true));
    elements[1] = build.keep(
        std::make_unique<CuserControlElement>(layer, block, CuserControlElement::upperButton, this, "bu", false));
    elements[2] = build.keep(std::make_unique<CuserControlElement>(layer, block, CuserControlElement::lowerButton,
                                                                   bdDetached ? nullptr : this, "bd", false));
}

CuserControlBlock::~CuserControlBlock() = default;

CuserControlElement* CuserControlBlock::getElement(int element) const
{
    return element >= 0 && element < elementCount ? elements[element] : nullptr;
}

CuserControlLayer::CuserControlLayer(ncl::Cnode* parent, int layer, const char* key, const char* label, int index)
    : ncl::Cnode(parent, index, label, 0), layerNumber(layer)
{
    // Named layers arrive with index 0 and are addressed by this key instead; numbered layers keep
    // the index given to the base class.
    if (key != nullptr)
        setKeyAndLabel(key, label);
    // The shape is looked up from the layer number alone, so the key and label passed in must
    // belong to that same number.
    const auto& shape = shapeOf(layer);
    for (int b = 0; b < blockCount; ++b)
        blocks[b] = ncl::NodeBuilder(this, owned)
                        .keep(std::make_unique<CuserControlBlock>(layer, this, b, shape.ledDetached, shape.encDetached,
                                                                  shape.bdDetached));
}

CuserControlLayer::~CuserControlLayer() = default;

CuserControlBlock* CuserControlLayer::getBlock(int block) const
{
    return block >= 0 && block < blockCount ? blocks[block] : nullptr;
}

CuserControls::CuserControls(ncl::Cnode* parent) : ncl::Cnode(parent, "user", nullptr, 0)
{
    ncl::NodeBuilder build(this, owned);
    // The range 1 to 16 matches the index the numbered layers get below, not their layer number:
    // selection 3 corresponds to layer 8.
    selectedLayer = build.integer("sel", "SEL LAYER", 0, 1, 16);
    buttonMode = build.list("mode", "BUTTON MODE", 0, (int) std::size(buttonModeNames), buttonModeNames);
    channelMode = build.list("cmode", "CHANNEL MODE", 0, (int) std::size(channelModeNames), channelModeNames);
    // Nodes from this builder have no parent but are still held by owned, so they live as long as
    // this object.
    auto detached = build.under(nullptr);
    dawUse = detached.integer("$daw", "DAW USE", 0, 0, 2);

    for (int layer = 0; layer < layerCount; ++layer)
    {
        const auto& shape = shapeOf(layer);
        // Layer 6 becomes index 1 and layer 21 index 16; named layers pass 0 because their key
        // replaces it.
        const int index = shape.key == nullptr ? layer - firstNumberedLayer + 1 : 0;
        layers[layer] = build.keep(std::make_unique<CuserControlLayer>(this, layer, shape.key, shape.label, index));
    }

    customUser = build.node("cuser");
    for (int i = 0; i < 3; ++i)
        customUserStrips[i] = build.under(customUser).indexedInteger(i + 1, 1, 24);

    sdCardIndex = detached.integer("sdIdx", "SD-CARD ID", 0, 0, 1);
    for (int card = 0; card < 2; ++card)
        sessionPosition[card] = detached.integer(sessionKeys[card], nullptr, 0, 1, 100);
    for (int card = 0; card < 2; ++card)
        markerPosition[card] = detached.integer(markerKeys[card], nullptr, 0, 1, 100);
    fixedFader = detached.list("fixfader", nullptr, 0, (int) std::size(fixedFaderNames), fixedFaderNames);
    programChange = detached.integer("", nullptr, 0, 0, 0);
}

CuserControls::~CuserControls() = default;

CuserControlLayer* CuserControls::getLayer(int layer) const
{
    return layer >= 0 && layer < layerCount ? layers[layer] : nullptr;
}

// Each step passes null on, so one bad number anywhere gives null. forEachElement dereferences the
// result unchecked, which holds because its loops stay inside the three counts.
CuserControlElement* CuserControls::getElement(int layer, int block, int element) const
{
    const auto* l = getLayer(layer);
    const auto* b = l != nullptr ? l->getBlock(block) : nullptr;
    return b != nullptr ? b->getElement(element) : nullptr;
}

void CuserControls::pressDawButton(unsigned function, bool pressed)
{
    // The range is tested while the number is still unsigned, so a huge value cannot turn into a
    // valid or negative index by the cast; it becomes -1, which has no function.
    const auto* f = getDawFunction(function < (unsigned) dawFunctionCount ? (int) function : -1);
    auto* local = CcontrolEngine::getLocal();
    if (f == nullptr || local == nullptr || local->dawEngine == nullptr)
        return;
    auto& daw = *local->dawEngine;
    const int n = (int) function;
    // Null for every function that is simply sent to the DAW; otherwise the local switch that this
    // button changes instead.
    auto* selects = selectSwitch(daw, n);

    // Both protocols follow the same pattern: a function without a code in the active protocol
    // does nothing, a plain one is sent and ends here, and a select function falls through. The
    // code test comes first, so it also stops select functions that lack one.
    if (!daw.isHui())
    {
        if (!f->hasMackieNote())
            return;
        if (selects == nullptr)
        {
            // Press and release are both forwarded, so the DAW sees the button held for as long as
            // it is down.
            daw.sendMackieNote(f->mackieNote, pressed);
            return;
        }
    }
    else
    {
        if (!f->hasHuiCode())
            return;
        if (selects == nullptr)
        {
            daw.sendHuiSwitch(f->huiSwitch(), pressed);
            return;
        }
    }

    // Fader touch and V-pot toggle on each press; the others hold while the button is down.
    if (n == firstSelectFunction || n == firstSelectFunction + 1)
    {
        // The release is ignored; acting on it too would undo the toggle at once.
        if (pressed)
            selects->selectNext();
    }
    else
    {
        // The release sets the switch back to 0, so the selection lasts only while the button is
        // held.
        selects->setIndex(pressed ? 1 : 0, ncl::noForce, ncl::editorSource);
    }
}

ncl::CparInt& getLibraryWindowMode()
{
    // Process-wide like the library window's statics.
    static auto& mode = []() -> ncl::CparInt&
    {
        // Runs once, on the first call; the language makes other threads calling at that moment
        // wait for it. Ownership goes to keepUntilShutdown, so the static holds only a reference.
        auto& p = ncl::keepUntilShutdown(std::make_unique<ncl::CparInt>(nullptr));
        p.defineInt("", nullptr, 0, 0, 2);
        return p;
    }();
    return mode;
}
} // namespace ce
