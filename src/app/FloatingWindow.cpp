// The floating windows beside the main window: effects units, surface replicas, custom-control blocks, the two
// recorders and the Dorvik panel.
#include "app/FloatingWindow.h"

#include "app/FloatingWindowSlots.h"
#include "ce/CcontrolEngine.h"
#include "gui_modules/Palette.h"

namespace
{
using gui_modules::paletteColour;

// Indexed by surface number, so the order must match the surface slots: index 3 gives "COMPACT
// SURFACE" in slot 19. SurfaceWindow reads it without a range check and relies on
// toggleSurfaceWindow for one.
const char* const surfaceNames[surfaceWindowCount] = {"LEFT", "CENTER", "RIGHT",  "COMPACT",
                                                      "RACK", "EXTERN", "VIRTUAL"};

// Gives null without an engine or preferences, and for the index -1 of a slot that has no window
// state. Callers must test the result.
Cwindowstate* windowState(int stateIndex)
{
    auto* local = CcontrolEngine::getLocal();
    if (local == nullptr || local->localPrefs == nullptr || stateIndex < 0 || stateIndex >= Clocalprefs::windowSlots)
        return nullptr;
    return local->localPrefs->windows[stateIndex];
}
} // namespace

// The final false keeps JUCE from adding the window to the desktop here. The table does that
// itself after it has chosen the native title bar.
FloatingWindow::FloatingWindow(const juce::String& title, juce::Colour background, int slotIn)
    : juce::DocumentWindow(title, background, juce::DocumentWindow::minimiseButton | juce::DocumentWindow::closeButton,
                           false),
      slot(slotIn)
{
    setColour(juce::DocumentWindow::textColourId, paletteColour(gui_modules::grey6));
    // Quietly: the table applies the switch as it opens the window, once the window is on the desktop.
    auto* local = CcontrolEngine::getLocal();
    // The base initialiser list has already set slot, from which this index is worked out.
    const int stateIndex = getWindowStateIndex();
    if (local != nullptr && local->localPrefs != nullptr && stateIndex >= 0 && stateIndex < Clocalprefs::windowSlots)
    {
        auto* entry = local->localPrefs->windowOnTop[stateIndex];
        onTop.bindQuietly(0, entry, [this, entry] { setAlwaysOnTop(entry->isOn()); });
    }
}

// Runs for a close by the user and for a deletion at shut-down alike, so the position is stored
// either way. The table reads this text back the next time it opens the slot.
FloatingWindow::~FloatingWindow()
{
    if (auto* state = windowState(getWindowStateIndex()))
        state->state->setFromText(getWindowStateAsString().toRawUTF8());
}

int FloatingWindow::getWindowStateIndex() const
{
    return windowStateIndexOfSlot(slot);
}

bool FloatingWindow::keyPressed(const juce::KeyPress& key)
{
    if (key != juce::KeyPress::escapeKey)
        return false;
    // This deletes the window, so only the constant result may follow.
    closeButtonPressed();
    return true;
}

void FloatingWindow::closeButtonPressed()
{
    // The mark has to be cleared first: the state index comes from slot, a member that goes with
    // the window.
    if (auto* state = windowState(getWindowStateIndex()))
        state->activePage->setIndex(0, ncl::noForce, ncl::editorSource);
    // Destroys this object, so it must stay the last statement. The slot number is passed by value
    // and outlives the member.
    deleteFloatingWindow(slot);
}

// The unit number is also the slot number, as the effects windows fill the first slots. Unit 0 is
// titled "FX1".
EffectsWindow::EffectsWindow(int unitIn)
    : FloatingWindow("FX" + juce::String(unitIn + 1), paletteColour(gui_modules::grey1), unitIn), unit(unitIn)
{
}

SurfaceWindow::SurfaceWindow(int surfaceIn)
    : FloatingWindow(juce::String(surfaceNames[surfaceIn]) + " SURFACE", paletteColour(gui_modules::grey1),
                     firstSurfaceSlot + surfaceIn),
      surface(surfaceIn)
{
}

CustomControlWindow::CustomControlWindow(int blockIn)
    : FloatingWindow("CUSTOM CONTROLS " + juce::String(blockIn + 1), paletteColour(gui_modules::grey1),
                     firstCustomControlSlot + blockIn),
      block(blockIn)
{
}

// Title and slot are both chosen from the kind. Any value other than sdRecorder gives the USB
// recorder.
RecorderWindow::RecorderWindow(Kind kindIn)
    : FloatingWindow(kindIn == sdRecorder ? "SD RECORDER" : "USB RECORDER", paletteColour(gui_modules::grey0),
                     kindIn == sdRecorder ? sdRecorderSlot : usbRecorderSlot),
      kind(kindIn)
{
}

DorvikWindow::DorvikWindow() : FloatingWindow("DORVIK CONTROL", paletteColour(gui_modules::grey0), dorvikPanelSlot) {}
