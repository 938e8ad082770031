// The slots of the floating windows' contents that the main component fills at start-up, and the window toggles
// that the main window's sections call.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/*
    The floating-window table keeps 32 slots of window contents, filled once by the main component's constructor:
    0..15 effects controls (made when first opened), 16..22 the surface replicas, 24..27 the custom-control blocks,
    28 the SD recorder page, 29 the USB recorder page, 30 the Dorvik panel, 31 the Dorvik MIDI bridge. The toggles
    open or close one window; open true on an open window closes it. Message thread only.
*/

constexpr int floatingSlotCount = 32;
constexpr int firstSurfaceSlot = 16;
constexpr int surfaceWindowCount = 7;
constexpr int firstCustomControlSlot = 24;
constexpr int customControlBlockCount = 4;
constexpr int sdRecorderSlot = 28;
constexpr int usbRecorderSlot = 29;
constexpr int dorvikPanelSlot = 30;
constexpr int midiBridgeSlot = 31;

/** The contents by slot; the main component owns what it puts here and deletes it at the end. */
extern juce::Component* floatingContents[floatingSlotCount];

void toggleSurfaceWindow(int surface, bool open);
void toggleSdRecorderWindow(bool open);
void toggleUsbRecorderWindow(bool open);
