// The floating-window table: the windows of the effects units, surface replicas, custom-control blocks, recorders
// and Dorvik panel with their contents by slot, and the operations that open, close, restore and delete them.
#pragma once

#include "console/ConsoleLayout.h"

#include <juce_gui_basics/juce_gui_basics.h>

class FloatingWindow;

/*
    Two tables of 32 slots: the open windows (owned here, null while closed) and their contents. Slots 0..15 hold
    the effects units (contents made when first opened), 16..22 the surface replicas, 24..27 the custom-control
    blocks, 28 the SD recorder, 29 the USB recorder, 30 the Dorvik panel (made when first opened); 23 is unused and
    content slot 31 holds the Dorvik MIDI bridge, which has no window. The main component fills contents 16..29 and
    owns them; the table owns the contents it makes. The main component also hands the table its command keys.

    A window exists only while open. Opening sets its open mark; closing it by the user (close button, Escape, a
    toggle, close-all) clears the mark and deletes it; deleting it at shut-down keeps the mark, so that it reopens at
    the next start when "winrestore" is on. Shut-down deletes the surface, custom-control and effects windows before
    the last snapshot (destroyWindowsAndSaveKeys), the recorder windows with the main component, and what is left
    (the Dorvik window and its content) as the very last step, before the toolkit goes.

    Everything runs on the message thread.
*/

constexpr int floatingSlotCount = 32;
/** One window per effects unit, in the first slots. */
constexpr int effectsWindowCount = console::fxUnitCount;
constexpr int firstSurfaceSlot = effectsWindowCount;
constexpr int surfaceWindowCount = 7;
constexpr int firstCustomControlSlot = 24;
constexpr int customControlBlockCount = 4;
constexpr int sdRecorderSlot = 28;
constexpr int usbRecorderSlot = 29;
constexpr int dorvikPanelSlot = 30;
constexpr int midiBridgeSlot = 31;

/** The window-state index of a window slot ("_guiprefs" "windows" child index - 1); -1 for slots 23 and 31. */
int windowStateIndexOfSlot(int slot);

/** The contents by slot. */
extern juce::Component* floatingContents[floatingSlotCount];

/** The window open in a slot, or null. */
FloatingWindow* getFloatingWindow(int slot);

/**
    The command keys each window opened from now on hears, as the main window does: the main component hands over
    its command manager's key mappings, which outlive every window, and takes them back when it goes. Null (the
    default) opens windows without them.
*/
void setFloatingWindowKeys(juce::KeyListener* keys);
/** The keys handed over last, or null. */
juce::KeyListener* getFloatingWindowKeys();

/**
    The toggles: with open true and the window closed the window opens; with the window open it closes, whatever
    open says (so open true toggles); with open false and the window closed nothing happens, as for an index out of
    range. The owner, the main component, is handed to the contents the table makes.
*/
void toggleEffectsWindow(juce::Component& owner, int unit, bool open);
void toggleSurfaceWindow(int surface, bool open);
void toggleCustomControlWindow(int block, bool open);
void toggleSdRecorderWindow(bool open);
void toggleUsbRecorderWindow(bool open);
void toggleDorvikWindow(juce::Component& owner, bool open);

/** Closes every open window as its close button does: surfaces, custom controls, effects, recorders, Dorvik. */
void closeAllWindows();

/**
    Once at start, after the main window shows: with "winrestore" on, reopens the surface, custom-control, effects
    and Dorvik windows whose open marks are set; with it off, clears those marks. The recorder windows never reopen
    and keep their marks.
*/
void restoreWindows(juce::Component& owner);

/**
    Shut-down, before the last snapshot: deletes the surface, custom-control and effects windows (keeping their open
    marks), then writes the key-mappings file from the command manager.
*/
void destroyWindowsAndSaveKeys(const juce::ApplicationCommandManager& commands);

/** The main component's destructor: deletes the windows of slots 16..22, 24..27, 0..15, 28, 29, then the effects
    contents. */
void destroyWindowsOfMainComponent();

/**
    The last step of shut-down, before the toolkit shuts down: deletes the windows still open in the order 30, 29,
    28, 27..24, 22..16, 15..0, then the contents the table made. A window or component still alive when the process
    exits would be destroyed after the toolkit.
*/
void destroyWindowsLeftToExit();

/** Removes the window from its slot and deletes it (the window's close button); nothing when the slot is empty. */
void deleteFloatingWindow(int slot);
