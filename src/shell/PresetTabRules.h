// The rules of the library's CHAN and FX preset tabs without a display: the scope dots, what a preset kind shows,
// when a preset differs from its record, the texts of the LOAD questions and the model a preset's name points at.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace presettabs
{
/** Preset kinds: the strip kinds, in the audio engine's numbering. */
enum PresetKind : int
{
    channelPreset = 0,
    auxPreset = 1,
    busPreset = 2,
    mainPreset = 3,
    matrixPreset = 4,
    presetKindCount
};

/** "CH", "AUX", "BUS", "MAIN", "MATRIX"; "" outside the kinds. */
const char* kindName(int kind);

/** The kind 0..4 of strip 0..75 (0 outside). */
int kindOfStrip(int strip);
/** Strip 0..75's number within its kind, from 1. */
int numberOfStrip(int strip);

/** The four scope texts of a channel preset, and their lengths. */
enum class ScopeText : uint8_t
{
    content,
    main,
    send,
    feed
};
inline constexpr int contentLength = 15;
inline constexpr int mainLength = 4;
inline constexpr int sendLength = 24;
inline constexpr int feedLength = 48;
/** Every section but CONN: a new page's content scope. */
inline constexpr const char* defaultContent = " ++++++++++++++";
/** The content positions of the two inserts. */
inline constexpr int prePosition = 7;
inline constexpr int postPosition = 8;

/** The dots of the CHAN tab, in the order the mouse tests them. */
enum Dot : int
{
    connDot,
    inDot,
    filterDot,
    delayDot,
    gateDot,
    dynDot,
    preDot,
    postDot,
    eqDot,
    custDot,
    tagsDot,
    mainDot,
    sendDot,
    configDot,
    fdrDot,
    muteDot,
    panDot,
    feedDot,
    dotCount
};

/** One dot: caption, icon, the text it edits and its character there (-1: the whole text). */
struct ScopeDotRow
{
    const char* caption;
    const char* icon;
    ScopeText text;
    int position;
};

inline constexpr int dotSize = 48;

/** The dot's row; null outside the table. */
const ScopeDotRow* scopeDot(int dot);

/** Whether dot shows: nothing while no preset is selected; then POST but for AUX, FEED only for a BUS, MAIN below
    MAIN, SEND but for a MATRIX. */
bool dotVisible(int dot, bool presetSelected, int kind);

/** The sub-selection of a whole-text dot: its scope group, height and which items kind offers ("" all). */
struct SubSelect
{
    int group = 0;
    int height = 0;
    std::string availability;
};

/** For MAIN, SEND and FEED; group 0 for every other dot. */
SubSelect subSelectOf(int dot, int kind);

/** What a channel preset holds besides its file: strip 1..76, the scope texts, insert units and models. */
struct PresetRecord
{
    int channel = 0;
    std::string content;
    std::string main;
    std::string send;
    std::string feed;
    int slots[2] = {0, 0};
    int models[2] = {0, 0};
};

/**
    The page differs from the saved record: another channel or other models (only while a scene is selected),
    another content, main or send scope, another feed scope (BUS only), or another insert unit.
*/
bool presetDiffers(const PresetRecord& saved, const PresetRecord& page, bool sceneSelected, int kind);

/** An insert whose unit another strip holds: that strip's kind, number (1-based), and which of its inserts. */
struct InsertConflict
{
    int kind = 0;
    int number = 0;
    bool post = false;
};

/** The FX ENGINE IN USE text of the conflicts (at most 79 characters); empty when there are none. */
std::string fxEngineInUseText(const std::vector<InsertConflict>& conflicts);

/** The LOAD CHANNEL text of strip number (1-based) of kind named name ("" for none), at most 63 characters. */
std::string loadChannelText(int kind, int number, const std::string& name);

/** The LOAD FX PRESET text of a unit on strip number (1-based) of kind, in its post insert or not. */
std::string loadFxPresetText(int kind, int number, const std::string& name, bool post);

/** A row of the effects units' model list: its long name and model id. */
struct ModelRow
{
    std::string longName;
    int id = 0;
};

/** The id of the last row whose long name is text; -1 when none is. */
int previewOf(const std::vector<ModelRow>& rows, const std::string& text);

/** The pre/post pane's rest and open tops, and its slide step. */
inline constexpr int paneClosedY = 306;
inline constexpr int paneOpenY = 120;
inline constexpr int paneStep = 31;

/** The pane's next top on its way from y to target, never past it. */
int slideStep(int y, int target);
} // namespace presettabs
