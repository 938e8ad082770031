// The floating windows beside the main window: effects units, surface replicas, custom-control blocks, the two
// recorders and the Dorvik panel. What they share lives in the base class; the kinds only add their index.
#pragma once

#include "gui_modules/BindingSet.h"

#include <juce_gui_basics/juce_gui_basics.h>

/**
    A window of the floating-window table (FloatingWindowSlots.h), which creates it, puts it in its slot and deletes
    it. The window remembers itself in "_guiprefs": its open mark "actpage" and its position text "state" under the
    window-state node of its slot. Its always-on-top switch in "winontop" is applied when the table opens it, and
    while it is open a change of the switch applies at once. Message thread only.
*/
class FloatingWindow : public juce::DocumentWindow
{
public:
    /** Only minimise and close in the title bar; not yet on the desktop. */
    FloatingWindow(const juce::String& title, juce::Colour background, int slot);

    /** Stores the window's state text; the open mark stays as it is, so the window can reopen at the next start. */
    ~FloatingWindow() override;

    /** Escape closes the window as its close button does; other keys are left to the command key mappings. */
    bool keyPressed(const juce::KeyPress& key) override;

    /** Clears the open mark, then the table deletes the window: nothing of it may be touched afterwards. */
    void closeButtonPressed() override;

    int getSlot() const { return slot; }
    /** The index of the window's entries in "_guiprefs" "windows" and "winontop" (child index + 1). */
    int getWindowStateIndex() const;

private:
    const int slot;
    gui_modules::BindingSet onTop;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FloatingWindow)
};

/** "FX1" to "FX16": one effects unit. */
class EffectsWindow final : public FloatingWindow
{
public:
    explicit EffectsWindow(int unit);
    const int unit;
};

/** "LEFT SURFACE" to "VIRTUAL SURFACE": one surface replica. */
class SurfaceWindow final : public FloatingWindow
{
public:
    explicit SurfaceWindow(int surface);
    const int surface;
};

/** "CUSTOM CONTROLS 1" to "4": one custom-control block. */
class CustomControlWindow final : public FloatingWindow
{
public:
    explicit CustomControlWindow(int block);
    const int block;
};

/** "SD RECORDER" or "USB RECORDER". */
class RecorderWindow final : public FloatingWindow
{
public:
    enum Kind
    {
        sdRecorder = 0,
        usbRecorder = 1
    };
    explicit RecorderWindow(Kind kind);
    const Kind kind;
};

/** "DORVIK CONTROL": the remote for the Dorvik surfaces' encoder assignment. */
class DorvikWindow final : public FloatingWindow
{
public:
    DorvikWindow();
};
