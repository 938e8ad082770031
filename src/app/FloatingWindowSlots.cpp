// The floating-window table: the windows with their contents by slot, and the operations that open, close, restore
// and delete them.
#include "app/FloatingWindowSlots.h"

#include "app/FloatingContents.h"
#include "app/FloatingWindow.h"
#include "app/KeyMappingsFile.h"
#include "ce/CcontrolEngine.h"

#include <memory>

// Pointers that own nothing: an entry belongs either to the main component or to madeContents
// below. An entry may stay set while its window is closed, so that the next opening shows the same
// content again.
juce::Component* floatingContents[floatingSlotCount] = {};

namespace
{
// A slot that is not null means that its window is open, and the toggles decide by this alone. The
// destructors would otherwise run at process exit, so shut-down has to empty the table first.
std::unique_ptr<FloatingWindow> windows[floatingSlotCount];
/** The contents the table made itself: effects controls and the Dorvik panel. */
std::unique_ptr<juce::Component> madeContents[floatingSlotCount];
juce::KeyListener* commandKeys = nullptr;

/** A saved state text shorter than this is ignored. */
constexpr int minimumStateLength = 11;

// Each flag is a bit of its own, so lookOf can combine them with | and has can test one at a time.
enum LookFlag : int
{
    opaque = 1,
    wantsFocus = 2,
    /** Minimum and maximum size are the size itself. */
    fixedLimits = 4,
    /** Opening clears the recorder pages' status message. */
    clearsRecorderMessage = 8
};

struct WindowLook
{
    /** 0: the content sets it (effects). */
    int width;
    int height;
    int flags;

    bool has(LookFlag flag) const { return (flags & flag) != 0; }
};

// The tests run upwards through the slots, and each relies on the earlier ones having taken the
// lower slots, so their order matters. Slot 18 fails the effects test, passes the surface test and
// gets surfaceWidths[2], 382 x 512. What is left at the end is the Dorvik panel. The slot is not
// checked for range.
WindowLook lookOf(int slot)
{
    constexpr int surfaceWidths[surfaceWindowCount] = {966, 674, 382, 966, 382, 674, 674};
    constexpr int fixedPanel = fixedLimits | clearsRecorderMessage;
    if (slot < effectsWindowCount)
        return {0, 0, opaque | wantsFocus};
    if (slot < firstSurfaceSlot + surfaceWindowCount)
        return {surfaceWidths[slot - firstSurfaceSlot], 512, opaque | wantsFocus};
    if (slot < firstCustomControlSlot + customControlBlockCount)
        return {648, 260, opaque | wantsFocus};
    if (slot == sdRecorderSlot)
        return {1280, 636, fixedPanel};
    if (slot == usbRecorderSlot)
        return {1094, 602, fixedPanel};
    return {456, 144, opaque | fixedPanel};
}

// Checks engine and preferences together, so that callers need only one null test before they use
// localPrefs.
CcontrolEngine* localEngine()
{
    auto* local = CcontrolEngine::getLocal();
    return local != nullptr && local->localPrefs != nullptr ? local : nullptr;
}

// The index is not checked here. It has to come from windowStateIndexOfSlot for a slot that has a
// window, since -1 would read outside the array.
bool openMark(int stateIndex)
{
    auto* local = localEngine();
    return local != nullptr && local->localPrefs->windows[stateIndex]->activePage->isOn();
}

/** The content an effects or Dorvik window shows, made the first time; the others' are the main component's. */
juce::Component* contentFor(int slot, juce::Component* owner, FloatingWindow& window)
{
    // A reference to the table entry, so the assignment below also fills the table for later
    // openings.
    auto*& content = floatingContents[slot];
    const bool effects = slot < effectsWindowCount;
    // Only the effects and Dorvik toggles pass an owner. Effects content made earlier has outlived
    // the window it was made for, so the second branch hands it the new one.
    if (content == nullptr && owner != nullptr && (effects || slot == dorvikPanelSlot))
    {
        madeContents[slot] = effects ? makeEffectsContent(slot, *owner, window) : makeDorvikContent(*owner, window);
        content = madeContents[slot].get();
    }
    else if (content != nullptr && effects)
        setEffectsContentWindow(*content, window);
    return content;
}

// Takes over a window just made and brings it to the screen. The slot must be empty, which toggle
// has checked. Without engine preferences the window is destroyed again on return.
void open(std::unique_ptr<FloatingWindow> made, juce::Component* owner)
{
    auto* local = localEngine();
    if (local == nullptr)
        return;
    // Slot and state index are read before the move below, after which made is null.
    const int slot = made->getSlot();
    const int stateIndex = made->getWindowStateIndex();
    const auto look = lookOf(slot);
    auto& window = *(windows[slot] = std::move(made));
    window.setOpaque(look.has(opaque));

    auto* content = contentFor(slot, owner, window);
    // Not owned, so that closing the window leaves the content alive. The false keeps the window
    // from taking the content's size, because applySize decides that later.
    if (content != nullptr)
        window.setContentNonOwned(content, false);
    // Must come before addToDesktop, as the style flags passed there depend on the kind of title
    // bar.
    window.setUsingNativeTitleBar(true);
    if (look.has(fixedLimits))
        window.setResizeLimits(look.width, look.height, look.width, look.height);
    window.setResizable(false, false);
    window.addToDesktop(window.getDesktopWindowStyleFlags());

    auto& prefs = *local->localPrefs;
    // Marks the window as open. Closing by the user sets 0 again, while deletion at shut-down
    // leaves the 1 for restoreWindows to find.
    prefs.windows[stateIndex]->activePage->setIndex(1, ncl::noForce, ncl::editorSource);
    if (look.has(clearsRecorderMessage))
        local->recorderMessageIndex->setIndex(0, ncl::noForce, ncl::editorSource);

    // The size is the kind's whatever the saved state says; the position is the saved one, else the centre.
    auto applySize = [&]
    {
        // A width of 0 stands for the effects windows, whose size depends on what the content
        // shows. The content must already be attached for that.
        if (look.width > 0)
            window.setSize(look.width, look.height);
        else if (content != nullptr)
            refreshEffectsContent(*content);
    };
    // An empty or short text, or one that JUCE cannot restore, leads to the centred position.
    // After a successful restore the size is applied again, because the text holds a size too.
    const juce::String saved = prefs.windows[stateIndex]->state->getString()->getText();
    if (saved.length() >= minimumStateLength && window.restoreWindowStateFromString(saved))
        applySize();
    else
    {
        // The size comes first, since centring works from the window's current width and height.
        applySize();
        window.centreWithSize(window.getWidth(), window.getHeight());
    }

    window.setAlwaysOnTop(prefs.windowOnTop[stateIndex]->isOn());
    window.setWantsKeyboardFocus(look.has(wantsFocus));
    window.setVisible(true);
    window.toFront(true);
    if (commandKeys != nullptr)
        window.addKeyListener(commandKeys);
}

/** Closes an open window (as the user does) or, when open is true, opens a closed one. */
template <typename MakeWindow> void toggle(int slot, bool openIt, juce::Component* owner, MakeWindow make)
{
    // The close button path clears the open mark and empties the slot. make is called only when a
    // window is really to be opened, so a close builds nothing.
    if (windows[slot] != nullptr)
        windows[slot]->closeButtonPressed();
    else if (openIt)
        open(make(), owner);
}

/** Slots first to last, counting down when last lies below first. */
struct SlotRange
{
    int first;
    int last;

    // Swapping the ends is enough, as forEach takes its direction from them.
    SlotRange reversed() const { return {last, first}; }

    template <typename Fn> void forEach(Fn fn) const
    {
        const int step = first <= last ? 1 : -1;
        // The end is tested after the call, so both ends are visited and a range of one slot runs
        // once. {30, 28} visits 30, 29 and 28.
        for (int slot = first;; slot += step)
        {
            fn(slot);
            if (slot == last)
                return;
        }
    }
};

constexpr SlotRange effectsSlots{0, effectsWindowCount - 1};
constexpr SlotRange surfaceSlots{firstSurfaceSlot, firstSurfaceSlot + surfaceWindowCount - 1};
constexpr SlotRange customControlSlots{firstCustomControlSlot, firstCustomControlSlot + customControlBlockCount - 1};

// Resets the slots directly instead of going through closeButtonPressed, which would clear the
// open marks. The window destructors still store the positions.
void deleteWindows(std::initializer_list<SlotRange> ranges)
{
    for (const auto& range : ranges)
        range.forEach([](int slot) { windows[slot].reset(); });
}

void deleteMadeContents(SlotRange range)
{
    range.forEach(
        [](int slot)
        {
            // Null means that the content was never made or belongs to the main component, so its
            // entry in floatingContents is left alone.
            if (madeContents[slot] == nullptr)
                return;
            // The shared entry is cleared before the deletion, so nothing can find a
            // half-destroyed component through the table.
            floatingContents[slot] = nullptr;
            madeContents[slot].reset();
        });
}
} // namespace

// State indexes follow a different order from the slots: surfaces 16..22 give 1..7, the recorders
// 8 and 9, custom controls 24..27 give 10..13, effects 0..15 give 14..29, and the Dorvik panel 30.
// No two slots share an index, and the saved preferences depend on these numbers.
int windowStateIndexOfSlot(int slot)
{
    if (slot >= 0 && slot < effectsWindowCount)
        return 14 + slot;
    if (slot >= firstSurfaceSlot && slot < firstSurfaceSlot + surfaceWindowCount)
        return 1 + slot - firstSurfaceSlot;
    if (slot >= firstCustomControlSlot && slot < firstCustomControlSlot + customControlBlockCount)
        return 10 + slot - firstCustomControlSlot;
    if (slot == sdRecorderSlot)
        return 8;
    if (slot == usbRecorderSlot)
        return 9;
    if (slot == dorvikPanelSlot)
        return 30;
    return -1;
}

FloatingWindow* getFloatingWindow(int slot)
{
    return slot >= 0 && slot < floatingSlotCount ? windows[slot].get() : nullptr;
}

void setFloatingWindowKeys(juce::KeyListener* keys)
{
    commandKeys = keys;
}

juce::KeyListener* getFloatingWindowKeys()
{
    return commandKeys;
}

void toggleEffectsWindow(juce::Component& owner, int unit, bool openIt)
{
    if (unit >= 0 && unit < effectsWindowCount)
        toggle(unit, openIt, &owner, [unit] { return std::make_unique<EffectsWindow>(unit); });
}

void toggleSurfaceWindow(int surface, bool openIt)
{
    if (surface >= 0 && surface < surfaceWindowCount)
        toggle(firstSurfaceSlot + surface, openIt, nullptr,
               [surface] { return std::make_unique<SurfaceWindow>(surface); });
}

void toggleCustomControlWindow(int block, bool openIt)
{
    if (block >= 0 && block < customControlBlockCount)
        toggle(firstCustomControlSlot + block, openIt, nullptr,
               [block] { return std::make_unique<CustomControlWindow>(block); });
}

void toggleSdRecorderWindow(bool openIt)
{
    toggle(sdRecorderSlot, openIt, nullptr,
           [] { return std::make_unique<RecorderWindow>(RecorderWindow::sdRecorder); });
}

void toggleUsbRecorderWindow(bool openIt)
{
    toggle(usbRecorderSlot, openIt, nullptr,
           [] { return std::make_unique<RecorderWindow>(RecorderWindow::usbRecorder); });
}

void toggleDorvikWindow(juce::Component& owner, bool openIt)
{
    toggle(dorvikPanelSlot, openIt, &owner, [] { return std::make_unique<DorvikWindow>(); });
}

void closeAllWindows()
{
    // The last range covers slots 28 to 30, both recorders and the Dorvik panel. Each close
    // empties only its own slot, so the walk by number is not disturbed.
    for (const auto& range :
         {surfaceSlots, customControlSlots, effectsSlots, SlotRange{sdRecorderSlot, dorvikPanelSlot}})
        range.forEach(
            [](int slot)
            {
                if (windows[slot] != nullptr)
                    windows[slot]->closeButtonPressed();
            });
}

// Expects that none of these windows is open yet: the toggles close an open window whatever its
// mark says. A clear mark on a closed window does nothing.
void restoreWindows(juce::Component& owner)
{
    auto* local = localEngine();
    if (local == nullptr)
        return;
    if (local->localPrefs->windowRestore->isOn())
    {
        for (int i = 0; i < surfaceWindowCount; ++i)
            toggleSurfaceWindow(i, openMark(windowStateIndexOfSlot(firstSurfaceSlot + i)));
        for (int i = 0; i < customControlBlockCount; ++i)
            toggleCustomControlWindow(i, openMark(windowStateIndexOfSlot(firstCustomControlSlot + i)));
        for (int i = 0; i < effectsWindowCount; ++i)
            toggleEffectsWindow(owner, i, openMark(windowStateIndexOfSlot(i)));
        toggleDorvikWindow(owner, openMark(windowStateIndexOfSlot(dorvikPanelSlot)));
        return;
    }
    // The recorders' marks (8 and 9) are kept: those windows never reopen by themselves.
    for (int k = 1; k < Clocalprefs::windowSlots; ++k)
        if (k != windowStateIndexOfSlot(sdRecorderSlot) && k != windowStateIndexOfSlot(usbRecorderSlot))
            local->localPrefs->windows[k]->activePage->setIndex(0, ncl::noForce, ncl::editorSource);
}

void destroyWindowsAndSaveKeys(const juce::ApplicationCommandManager& commands)
{
    deleteWindows({surfaceSlots, customControlSlots, effectsSlots});
    saveKeyMappings(commands);
}

void destroyWindowsOfMainComponent()
{
    deleteWindows({surfaceSlots, customControlSlots, effectsSlots, {sdRecorderSlot, usbRecorderSlot}});
    // The windows go first, because they still refer to these contents without owning them. The
    // Dorvik content stays for the last step.
    deleteMadeContents(effectsSlots);
}

void destroyWindowsLeftToExit()
{
    deleteWindows({{dorvikPanelSlot, sdRecorderSlot},
                   customControlSlots.reversed(),
                   surfaceSlots.reversed(),
                   effectsSlots.reversed()});
    // Runs over slots 30 down to 0. Slots whose contents the table did not make are skipped in
    // deleteMadeContents.
    deleteMadeContents({dorvikPanelSlot, 0});
}

void deleteFloatingWindow(int slot)
{
    // reset empties the slot before it runs the destructor, so getFloatingWindow already returns
    // null while the window is being destroyed.
    if (slot >= 0 && slot < floatingSlotCount)
        windows[slot].reset();
}
