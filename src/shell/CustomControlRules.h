// The rules of the custom-control windows as plain data and functions: the user-control layers and their titles,
// the layer chooser and arrows, what an encoder binds to, the send destinations, the button lights and names.
#pragma once

#include <cstdint>
#include <string>

class CaudioEngine;

namespace ce
{
class CuserControls;
}

namespace ncl
{
class Cpar;
}

namespace app
{
/** The user-control layers by position, as "customcontrol" keeps them (its step index). */
namespace userLayers
{
constexpr int gpio = 0;
constexpr int user = 1;
constexpr int firstDaw = 2;
constexpr int firstNumbered = 6;
constexpr int lastNumbered = 21;
constexpr int firstUserBank = 22;
constexpr int last = 30;
constexpr int count = last + 1;
} // namespace userLayers

/** The window title of layer position 0..30; empty outside. */
const char* customLayerTitle(int position);

/** The titles of LAYER 1 to LAYER 16 (positions 6 to 21), in order. */
const char* const* numberedLayerNames();
constexpr int numberedLayerCount = userLayers::lastNumbered - userLayers::firstNumbered + 1;

/** The layer chooser: "USER LAYER", "LAYER 1" to "LAYER 16", the user banks, "MAIN/MTX 5-8" and the DCA banks. */
constexpr int layerChoiceCount = 26;
/** The chooser's names, in its order (they are the titles of positions 1 and 6 to 30). */
const char* const* layerChoiceNames();
/** The layer position a choice 0..25 stands for: 1 for the first, else the choice + 5. */
int layerPositionOfChoice(int choice);
/** The choice that shows position p: p - 5 from LAYER 1 on, 0 for USER LAYER, -1 (the chooser stays) otherwise. */
int layerChoiceOfPosition(int position);

/** Where an arrow (-1 left, +1 right) moves: among positions 6 to 30, and to LAYER 1 from the layers before it. */
int customLayerStep(int position, int direction);

/** Whether a chooser row is drawn dimmed for the console model (0 FULL, 1 RACK, 2 COMPACT); it stays selectable. */
bool isLayerChoiceDimmed(int consoleModel, int choice);

/** The layers whose blocks have an encoder (LAYER 1 to 16) and those with a lower button (USER to LAYER 16). */
constexpr bool layerHasEncoders(int position)
{
    return position >= userLayers::firstNumbered && position <= userLayers::lastNumbered;
}
constexpr bool layerHasLowerButtons(int position)
{
    return position >= userLayers::user && position <= userLayers::lastNumbered;
}

/**
    The assignment page's control selection (0 encoder, 1 upper button, 2 lower button) after the window shows a
    layer: layers without encoders move it off the encoder, and layers with only upper buttons (GPIO, the user,
    main/matrix and DCA banks) to the upper one.
*/
int controlSelectionForLayer(int position, int selection);

/**
    The name a block shows for an element: its "name" when not empty, else its "$fname" in upper case when it is
    assigned; then without any '|' or '*' (only '|' with keepStars, as the assignment page shows it), trimmed of
    blanks and cut to 15 characters.
*/
constexpr bool keepStars = true;
std::string elementDisplayName(const char* name, const char* functionName, bool assigned, bool keepStarsIn = false);

/** A button's colour for its light: a fixed colour, or palette grey number grey (0 to 8) when grey is 0 or more. */
struct LedColour
{
    uint32_t argb;
    int grey;
};
constexpr int ledStateCount = 11;
/** The colours of light 0 to 10. */
extern const LedColour ledColours[ledStateCount];
/** The colour of any light: the table's, palette grey 4 outside it. */
LedColour ledColourOf(int ledState);
/** The light that stands for a function without a state of its own. */
constexpr int mixerOnlyLedState = 10;
/** A button's value line while it does not flash: "(MIXER ONLY)", "PAGE" or empty. */
const char* buttonValueText(int ledState, int functionType);

/** The destination send d (0 to 27) of strip (0 to 75) reaches, or null when the strip has no such send. */
ncl::Cpar* sendLevelOf(const CaudioEngine& engine, int strip, int destination);

/** What a block's encoder shows for its element's assignment. */
struct EncoderBinding
{
    /** The bound parameter; null hides the encoder. */
    ncl::Cpar* parameter = nullptr;
    /** Mode 7's range parameter. */
    ncl::Cpar* range = nullptr;
    /** Empty: the parameter's label, else its key. */
    std::string title;
    int mode = 0;
    /** The value colour while the block's light is off: the strip colour table at this index, else fixedColour. */
    int colourIndex = -1;
    uint32_t fixedColour = 0;
    /** The value colour is fixedColour even while the block's light is on. */
    bool fixedAlways = false;
};

/** What an assignment reads: the console mirror's audio engine, the editor-local user controls (may be null). */
struct EncoderSources
{
    const CaudioEngine& engine;
    const ce::CuserControls* localUser;
};

/**
    The binding of an encoder of type (the step index of its "mode") with t1 and t2 the step indices of its first two
    assignment parameters and third its third; selectedStrip is the selected strip 0..75. Every index is checked
    before it reaches anything: a strip beyond 75, a DCA or unit beyond 15, a parameter beyond 40, a destination
    beyond 27 or a monitor beyond 2 leaves the encoder hidden, as OFF, DAWMCU and OTHER do.
*/
EncoderBinding resolveEncoder(const EncoderSources& sources, int type, int t1, int t2, ncl::Cpar* third,
                              int selectedStrip);
} // namespace app
