// What the strips read of the trees: checked lookups by strip, destination, DCA and unit index, the editor-local
// selection and page parameters, and the one way the strips write a parameter the user asked to change.
#pragma once

#include "console/ConsoleLayout.h"

#include <juce_gui_basics/juce_gui_basics.h>

class CaudioEngine;
class CcontrolEngine;

namespace ncl
{
class Cnode;
class Cpar;
} // namespace ncl

namespace ae
{
class Cchannel;
class Cchmain;
class Cchsend;
class Cgroup;
class Cfxunit;
class Csource;
} // namespace ae

/*
    Who calls whom: every strip and field calls these on the message thread while it binds, paints or handles a
    click. Indices come from console values (layer slots, "busmaster", "$a_chn", FX PROC), so each lookup checks its
    table's bounds and answers null outside them; callers then show an empty field.
*/

namespace strips
{
struct SendState;

/** The premium mark is shown for units 1 to 8 only: units 9 to 16 run the reduced table. */
constexpr int fullTableUnits = 8;

/** The program's audio-engine root, or null before the start-up built it. */
CaudioEngine* engine();
/** The editor-local control engine, or null. */
CcontrolEngine* localEngine();

/** Strip 0..75, or null outside the table or without an engine. */
ae::Cchannel* stripAt(int index);
/** Destination 0..27 (the strip it names), or null. */
ae::Cchannel* destinationAt(int dest);
/** DCA group 0..15, or null. */
ae::Cgroup* dcaAt(int dca);
/** Mute group 0..7, or null. */
ae::Cgroup* muteGroupAt(int group);
/** Effects unit 0..15, or null. */
ae::Cfxunit* fxUnitAt(int unit);
/** The input source a strip's input uses now (the alternative one while "altsrc" is on), or null. */
ae::Csource* activeSourceOf(const ae::Cchannel& strip);
/** The parameter whose step index is the number of that source: the main or the alternative "$id". */
ncl::Cpar* activeConnectionOf(const ae::Cchannel& strip);
/** The colour-deciding bits of a send or a main send (see strips/StripRules.h). */
SendState sendStateOf(const ae::Cchsend& send);
SendState sendStateOf(const ae::Cchmain& send);

/** The editor-local "selidx", "pageidx", "sendpage", the "_local" "busmaster" and the 100 ms tick; null if none. */
ncl::Cpar* selectionParameter();
ncl::Cpar* pageParameter();
ncl::Cpar* sendPageParameter();
ncl::Cpar* busMasterParameter();
ncl::Cpar* localTick();
/** The audio-engine root's meter tick, or null. */
ncl::Cpar* meterTick();

/** A node's label, else its key, else "?": the strips' and groups' short names ("5", "A1", "B3", "MX2"). */
juce::String labelOf(const ncl::Cnode* node);

/** The strip colour of a colour parameter's step index; the placeholder for an index outside the table. */
juce::Colour colourOf(const ncl::Cpar* par);

/** A click that switches or toggles instead of opening: the right button, or Ctrl held. */
bool isPopupClick(const juce::ModifierKeys& modifiers);

// The user's edits, written as every gesture is: no force, the editor as change source.
void setIndexAsEditor(ncl::Cpar* par, int index);
void selectNextAsEditor(ncl::Cpar* par);
} // namespace strips
