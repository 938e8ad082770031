// The user-control assignment types: the encoder and button types and the definitions they give an element's three
// assignment parameters.
#pragma once

#include <cstdint>

namespace ce
{
/** Step indices of an encoder's "mode". */
enum EncoderType : int
{
    encoderOff,
    encoderFader,
    encoderPan,
    encoderDca,
    encoderSelectedSend,
    encoderFixedSend,
    encoderFx,
    encoderDawVpot,
    encoderMonitor,
    encoderOther,
    encoderMidiCc,
    encoderSdA,
    encoderSdB,
    encoderTypeCount
};

/** Step indices of a button's "mode". */
enum ButtonType : int
{
    buttonOff,
    buttonMute,
    buttonSolo,
    buttonInsertPre,
    buttonInsertPost,
    buttonMuteGroup,
    buttonDcaMute,
    buttonSendsOnFader,
    buttonSpill,
    buttonFxParameter,
    buttonDawButton,
    buttonDawEncoder,
    buttonChannelPage,
    buttonGlobalPage,
    buttonFaderPage,
    buttonViewPage,
    buttonOther,
    buttonGpio,
    buttonFaderStart,
    buttonShowControl,
    buttonScenes,
    buttonMidiCcToggle,
    buttonMidiCcPush,
    buttonMidiNoteToggle,
    buttonMidiNotePush,
    buttonMidiProgram,
    buttonUsb,
    buttonSdRecorderA,
    buttonSessionA,
    buttonMarkerA,
    buttonSdRecorderB,
    buttonSessionB,
    buttonMarkerB,
    buttonTypeCount
};

/** What an assignment parameter means; each names one row of the definition table. */
enum class AssignmentPar : uint8_t
{
    notUsed,
    strip,
    sendSource,
    sendDestination,
    dca,
    muteGroup,
    fxUnit,
    fxParameter,
    dawVpot,
    monitor,
    encoderOther,
    midiChannel,
    midiController,
    midiNote,
    midiValue,
    midiProgram,
    sdEncoderA,
    sdEncoderB,
    area,
    spillTarget,
    dawButton,
    dawEncoder,
    channelPage,
    globalPage,
    bank,
    buttonOther,
    gpio,
    showAction,
    sceneTag,
    usbTransport,
    sdTransportA,
    sdTransportB,
    sdSessionA,
    sdSessionB,
    sdMarkerA,
    sdMarkerB,
    sendViewStrip,
    ccBank,
    count
};

/**
    How a parameter is defined for one meaning. An integer runs from min to max; a list has max names (min 0),
    short names first and then, with long names, as many long names. The live group lists (DCA and mute group) name
    the current group names, refreshed by refreshGroupNameItems before they are used.
*/
struct AssignmentParDef
{
    AssignmentPar id;
    const char* key;
    const char* label;
    int min;
    int max;
    const char* const* names;
    bool withLongNames;
    uint16_t code;

    bool isList() const { return names != nullptr; }
    int steps() const { return isList() ? max : max - min + 1; }
};

const AssignmentParDef& getAssignmentParDef(AssignmentPar id);

/** Number of types of an encoder (13) or a button (33). */
int getAssignmentTypeCount(bool encoder);
/** The "mode" names of an encoder or a button: the short names, then the long names. */
const char* const* getAssignmentTypeNames(bool encoder);
/**
    What parameter n (0..2) of this type means; a type beyond the list counts as "OFF". The second parameter of the
    button types "PAGE" and "OTHER" depends on the first one: give first, the first parameter's step index.
*/
AssignmentPar getAssignmentPar(bool encoder, int type, int n, int first);

/** The global page that makes the second parameter of "PAGE" a send view strip. */
constexpr int globalPageSendsView = 13;
/** The button other item that makes the second parameter of "OTHER" a CC bank. */
constexpr int buttonOtherCcBank = 27;
constexpr int buttonOtherCount = 28;
/** The label text of button other item 0..27 ("TALK A", ...), or null. */
const char* getButtonOtherText(int item);

/**
    Points the live DCA (16) and mute-group (8) name lists at the current group names; a group that does not exist
    shows an empty name. Called before a live list is given to a parameter.
*/
void refreshGroupNameItems();
} // namespace ce
