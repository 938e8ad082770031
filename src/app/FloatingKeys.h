// The keys the floating windows' contents share: the pin that keeps a window on top and the key that opens a
// chooser list.
#pragma once

#include "gui_modules/IconButton.h"
#include "gui_modules/MultiButton.h"
#include "gui_modules/ZarnListBox.h"

#include <functional>
#include <memory>

/** The pin: a size x size key with the pin picture (32 x 32, one pixel below the top), amber while onTop is on;
    a click toggles onTop. */
std::unique_ptr<gui_modules::IconButton> makePinKey(int size, ncl::Cpar* onTop);

/** A chooser key: title and the chooser's value on palette grey1, with the arrow picture; its owner opens the list. */
std::unique_ptr<gui_modules::MultiButton> makeChooserKey(int width, int height, const char* title, ncl::Cpar* chooser);

/**
    The chooser's pick list, not yet shown: one row rowHeight high per choice, the rows for which dimmed holds drawn
    dim (they stay selectable).
*/
std::unique_ptr<gui_modules::ZarnListBox> makeChooserList(int width, int rowHeight, ncl::Cpar& chooser,
                                                          const std::function<bool(int row)>& dimmed);
