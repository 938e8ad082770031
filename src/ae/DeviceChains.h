// The devices the console reports on its AES50 ports and its TELLIX stage-box link: the model tables the editor
// recognises, their pictures, and the parsers that turn the console's device texts into codes.
#pragma once

#include <cstdint>
#include <string>

/*
    Who calls whom: the device-chain strip and the stage-box panel parse the status texts ("$stat" "A"/"B"/"C" "dev",
    "tx_devices") on the message thread whenever the console changes them; the console simulators report chains made
    from the same tables. The texts come from the console, so every parser reads at most the capacity it is given and
    stops at the first zero within it: a text without a terminator, or any mix of commas and empty pieces, is safe.
*/

namespace ae::devices
{
/** A model the AES50 strip recognises: its name as the console reports it, and its picture (0..pictureCount-1). */
struct Aes50Model
{
    const char* name;
    int picture;
};

/** A device type of the stage-box link: its exact name, its code letter and its picture. */
struct StageBoxModel
{
    const char* name;
    char code;
    int picture;
};

constexpr int aes50ModelCount = 41;
constexpr int stageBoxModelCount = 19;
constexpr int pictureCount = 29;

/** At most this many AES50 devices are recognised per port. */
constexpr int maxAes50Devices = 7;
/** At most this many stage-box devices get a code letter. */
constexpr int maxStageBoxCodes = 15;
/** At most this many code letters are read back from "tx_devc". */
constexpr int maxStageBoxShown = 16;
/** The code of a stage-box device not in the table, or of an empty piece of the list. */
constexpr char unknownStageBox = '@';
/** The picture of an unrecognised stage-box device. */
constexpr const char* unknownDevicePicture = "UNKX79Y33_png";

/** Model code 0..aes50ModelCount-1; any other code gives the first model. */
const Aes50Model& aes50Model(int code);
/** The model of a code letter "A".."S"; null for any other character. */
const StageBoxModel* stageBoxModelOf(char code);
/** The resource name of picture 0..pictureCount-1 (a manifest row of its own); null outside. */
const char* devicePictureName(int picture);
/** The resource name of a stage-box code's picture: its model's, the unknown device's for '@', else null. */
const char* stageBoxPictureOf(char code);

/**
    Parses an AES50 device list ("SB3216,sb1608-2, ZARNRACK_B") into at most maxAes50Devices model codes. Spaces and
    commas before a name are skipped; a name runs up to the first ',', '-' or '_' and what follows it up to the next
    comma is ignored; a name matches a model of exactly its length, ASCII letters compared without regard to case.
    Unrecognised names add nothing. Reads at most capacity characters of text (null: none). Returns the count.
*/
int parseAes50Chain(const char* text, int capacity, uint8_t (&codes)[maxAes50Devices]);

/**
    The code letters of a stage-box device list: the text split at each ',', every piece (an empty one too) looked
    up by exact, case-sensitive name, giving its letter or unknownStageBox; at most maxStageBoxCodes letters, the rest
    dropped. An empty text gives none. Reads at most capacity characters of text; out is always terminated.
*/
int parseStageBoxChain(const char* text, int capacity, char (&out)[maxStageBoxCodes + 1]);

/** The number of code letters of a "tx_devc" text to show: its length within capacity, at most maxStageBoxShown. */
int stageBoxCodeCount(const char* text, int capacity);

/** The chains the console simulators report: port 0..2 ("" for a port with nothing connected) and the link. */
std::string simulatedAes50Chain(int port);
std::string simulatedStageBoxChain();
} // namespace ae::devices
