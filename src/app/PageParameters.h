// The view parameters of pages that the top bar reads and writes: the setup tab, the routing editors' selections
// and the library page's place and tab. Outside the trees: never saved or sent.
#pragma once

#include "ncl/Cpar.h"

/**
    One set for the run, made on first use on the message thread; the pages that own these values (setup, routing
    editors, library) bind to them here rather than making their own, so that the top bar and they agree. Pages
    listen to them to their very end: they go with the toolkit's shut-down, after every window. The library window's
    mode is the user controls' (ce::getLibraryWindowMode).
*/
struct PageParameters
{
    /** 1..4: CONNECT, GENERAL, AUDIO, REMOTE by step index. */
    ncl::CparInt setupTab{nullptr};
    /** "inpidx" 1..48: the input editor's strip (step index = strip index). */
    ncl::CparInt inputIndex{nullptr};
    /** "outidx" 1..374: the output editor's output. */
    ncl::CparInt outputIndex{nullptr};
    /** Unnamed 1..11: the output editor's output group (step index = group, "LOCAL OUT" .. "AES/EBU OUT"). */
    ncl::CparInt outputGroup{nullptr};
    /** Unnamed list "KEEP", "SRC->CH", "CH->SRC" (patch::CopyMode): what an input patch also carries, shared by the
        input editor and its source picker's COPY CUSTOMIZATION keys. */
    ncl::CparEnum copyMode{nullptr};
    /** "srcgrp" 1..13 and "srcin" 1..64: the source editor's group and the source within it. */
    ncl::CparInt sourceGroup{nullptr};
    ncl::CparInt sourceInput{nullptr};
    /** Unnamed 0..540: the absolute number of the source that "srcgrp" and "srcin" select. */
    ncl::CparInt sourceIndex{nullptr};
    /** 0..3 and 0..2 (encoder, upper button, lower button): the block and control the custom-controls assignment page
        edits, which the custom-control windows follow. */
    ncl::CparInt blockSelect{nullptr};
    ncl::CparInt elementSelect{nullptr};
    /** 0..1: the monitoring page's monitor selector (0 phones, 1 speakers), which the monitor EQ view follows. */
    ncl::CparInt monitorSelect{nullptr};
    /** The fader-layer page's selectors: the source page (1..8; step index 0 channels .. 6 bus-to-bus sends, 7 none),
        the send destination ("BUS 1" .. "MAIN 4") and the effects unit ("1" .. "16") the sources are taken with. */
    ncl::CparInt faderSourcePage{nullptr};
    ncl::CparEnum faderSendDest{nullptr};
    ncl::CparEnum faderFxUnit{nullptr};
    /** 0..6: the library page's tab (the library's own tab parameter). */
    ncl::CparInt& libraryTab;

    PageParameters();
};

PageParameters& pageParameters();
