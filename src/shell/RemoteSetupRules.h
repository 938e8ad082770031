// The rules of the remote setup page and the Dorvik panel as plain data and functions: the encoder-assign keys, the
// custom-control layer a surface uses, the fader layers a surface controls, the device models, the bank lights and
// the head-amp remote switches.
#pragma once

#include <string>

class CaudioEngine;

namespace ce
{
class CfaderLayer;
}

namespace app
{
/** One encoder-assign key of the Dorvik panel, left to right. */
struct AssignKey
{
    const char* caption;
    /** The surface note the key sends. */
    int note;
    /** The surface's "encoder" value that lights it. */
    int litEncoder;
};
constexpr int assignKeyCount = 6;
extern const AssignKey assignKeys[assignKeyCount];

/** Whether key 0..5 is lit: never while the surface's sends are on its faders, else at its "encoder" value. */
bool isAssignKeyLit(int key, int encoder, bool sendsToFaders);

/**
    The panel's layer choice (0 LAYER 1 .. 15 LAYER 16) for a surface's custom-control layer position: the layers
    before LAYER 1 show LAYER 1, those after LAYER 16 show LAYER 16.
*/
int dorvikLayerChoice(int layerPosition);
/** The "customcontrol" value a choice writes: positions 6 to 21 only (value choice + 1). */
int dorvikLayerValue(int choice);

/** The fader layers a surface can control ("FdrLayer" 0 to 11), with 0 following the editor's selected layer. */
constexpr int faderLayerChoiceCount = 12;
extern const char* const faderLayerCaptions[faderLayerChoiceCount];
/** The caption of "FdrLayer" value; empty outside 0 to 11. */
const char* faderLayerCaption(int value);

/**
    The editor fader layer (0 to 10) a surface controls: "FdrLayer" - 1, or, at 0, the editor surface's selected
    layer (its "layer" step index).
*/
int controlledFaderLayer(int faderLayerValue, int editorLayerIndex);

/** A surface device's model by its name (case ignored): 2 "Dorvik-Ext", 1 "Dorvik One", else 0. */
int surfaceModelOf(const std::string& deviceName);

/** The bank lights of a surface at channel position p on a layer. */
struct BankLights
{
    /** "< 8": there are strips before p. */
    bool left = false;
    /** "8 >": p + 8 lies within the layer and some fader from there on is assigned. */
    bool right = false;
};
BankLights bankLights(int position, const ce::CfaderLayer* layer);

/** Switches the head-amp remote ("rmt") off (step 0) on every input source 1 to 540 that has one. */
void clearHeadampRemotes(CaudioEngine& engine);
} // namespace app
