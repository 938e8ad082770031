// The slots of the floating windows' contents and the window toggles: the toggles open nothing until the
// floating-window table comes; the contents already stand in their slots.
#include "app/FloatingWindowSlots.h"

juce::Component* floatingContents[floatingSlotCount] = {};

void toggleSurfaceWindow(int, bool) {}

void toggleSdRecorderWindow(bool) {}

void toggleUsbRecorderWindow(bool) {}
