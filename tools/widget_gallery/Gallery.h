// The widget gallery's registry: each widget family adds its rows from its own file with one registration line.
#pragma once

#include "ContactSheet.h"

/*
    How to add rows: put a file in tools/widget_gallery/rows/ (the build picks it up), write a function that fills a
    Sheet, and register it once at namespace scope:

        void addFaderRows(gallery::Sheet& sheet) { ... sheet.addRow("Fader", std::move(cells)); }
        ZARN_GALLERY_SECTION("faders", 21, addFaderRows);

    Sections with the same sheet name share one sheet, in the order of their order numbers (use the issue number).
    Each sheet is written as pages of 1400 x 1000 pixels, "<sheet>-<page>.png". A cell whose component paints no
    pixel at all fails the gallery run, unless the cell says it may be blank.
*/

namespace gallery
{
using SectionBuilder = void (*)(Sheet&);

/** Adds a section to a sheet; use ZARN_GALLERY_SECTION rather than calling it. Returns true. */
bool registerSection(const char* sheetName, int order, SectionBuilder build);
} // namespace gallery

#define ZARN_GALLERY_JOIN2(a, b) a##b
#define ZARN_GALLERY_JOIN(a, b) ZARN_GALLERY_JOIN2(a, b)
/** Registers a function that adds rows to a sheet; one line at namespace scope of a rows file. */
#define ZARN_GALLERY_SECTION(sheetName, order, function)                                                               \
    [[maybe_unused]] static const bool ZARN_GALLERY_JOIN(gallerySection, __LINE__) =                                   \
        gallery::registerSection(sheetName, order, function)
