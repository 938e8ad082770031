// The user controls "user": 31 layers of four blocks, each block with a light, a colour, an encoder and two buttons.
#pragma once

#include "ce/user/CuserControlElement.h"
#include "ncl/NodeBuilder.h"

namespace ce
{
class CuserControlLayer;

/** One block: "led", "col" and the elements "enc", "bu", "bd"; the layer decides which of them are in the tree. */
class CuserControlBlock : public ncl::Cnode
{
public:
    static constexpr int elementCount = 3;

    CuserControlBlock(int layerNumber, CuserControlLayer* layer, int blockNumber, bool ledDetached, bool encDetached,
                      bool bdDetached);
    ~CuserControlBlock() override;

    int getLayerNumber() const { return layerNumber; }
    int getBlockNumber() const { return blockNumber; }
    bool isEncoderDetached() const { return encoderDetached; }
    bool isLowerButtonDetached() const { return lowerButtonDetached; }
    /** Element 0 "enc", 1 "bu", 2 "bd", or null outside. */
    CuserControlElement* getElement(int element) const;

    ncl::CparBool* led = nullptr;
    ncl::CparInt* col = nullptr;

private:
    ncl::OwnedNodes owned;
    const int layerNumber;
    const int blockNumber;
    const bool encoderDetached;
    const bool lowerButtonDetached;
    CuserControlElement* elements[elementCount] = {};
};

/** One layer: named ("gpio", "user", "daw1", ...) or indexed 1..16 (the numbered layers). */
class CuserControlLayer : public ncl::Cnode
{
public:
    static constexpr int blockCount = 4;

    /** A named layer; key null makes the numbered layer index. */
    CuserControlLayer(ncl::Cnode* parent, int layerNumber, const char* key, const char* label, int index);
    ~CuserControlLayer() override;

    int getLayerNumber() const { return layerNumber; }
    /** Block 0..3, or null outside. */
    CuserControlBlock* getBlock(int block) const;

private:
    ncl::OwnedNodes owned;
    const int layerNumber;
    CuserControlBlock* blocks[blockCount] = {};
};

/**
    The node "user" of a control engine. The tree shape is fixed once built; only the assignments change.

    Layer numbers: 0 "gpio" (only its "bu" elements are in the tree), 1 "user", 2..5 "daw1".."daw4" (their "led",
    "col" and "enc" stand outside the tree), 6..21 the numbered layers 1..16 (all in the tree), 22..25 "U1".."U4",
    26 "MM" and 27..30 "D1".."D4" (their "enc" and "bd" stand outside the tree).

    Threads: built on the message thread with its control engine; elements are written by the message thread, the
    console link's reader and the MIDI input thread (see CuserControlElement).
*/
class CuserControls : public ncl::Cnode
{
public:
    static constexpr int layerCount = 31;
    static constexpr int firstNumberedLayer = 6;
    static constexpr int numberedLayerCount = 16;

    explicit CuserControls(ncl::Cnode* parent);
    ~CuserControls() override;

    /** Layer 0..30, or null outside. */
    CuserControlLayer* getLayer(int layer) const;
    /** The element of layer 0..30, block 0..3, element 0..2, or null outside. */
    CuserControlElement* getElement(int layer, int block, int element) const;

    /**
        A DAW button of the user controls went down (pressed) or up: sends DAW function 0..117 to the DAW, or
        switches what the strip buttons select. Acts on the editor-local DAW engine whatever node it is called on.
        Message thread.
    */
    void pressDawButton(unsigned function, bool pressed);

    /** Calls fn for every element of the 31 layers (in the tree or not) in layer, block and element order. */
    template <typename Fn> void forEachElement(Fn&& fn) const
    {
        for (int layer = 0; layer < layerCount; ++layer)
            for (int block = 0; block < CuserControlLayer::blockCount; ++block)
                for (int element = 0; element < CuserControlBlock::elementCount; ++element)
                    fn(*getElement(layer, block, element));
    }

    ncl::CparInt* selectedLayer = nullptr;
    ncl::CparEnum* buttonMode = nullptr;
    ncl::CparEnum* channelMode = nullptr;
    /** Outside the tree: the custom-control runtime's DAW functions act while it is 1. */
    ncl::CparInt* dawUse = nullptr;
    ncl::Cnode* customUser = nullptr;
    ncl::CparInt* customUserStrips[3] = {};

    // Outside the tree.
    ncl::CparInt* sdCardIndex = nullptr;
    /** Session and marker choice of SD card 1 and 2. */
    ncl::CparInt* sessionPosition[2] = {};
    ncl::CparInt* markerPosition[2] = {};
    ncl::CparEnum* fixedFader = nullptr;
    /** The MIDI program change function's target. */
    ncl::CparInt* programChange = nullptr;

private:
    ncl::OwnedNodes owned;
    CuserControlLayer* layers[layerCount] = {};
};

/**
    The library window's mode selector: 0 "MIXER" (the console's library), 1 "EDIT", 2 "SHOW". Process-wide, outside
    every tree; the library window sets and switches it, and the "SHOWCTL" and "SCENES" targets follow it.
*/
ncl::CparInt& getLibraryWindowMode();
} // namespace ce
