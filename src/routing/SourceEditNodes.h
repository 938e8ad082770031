// What the source editor page and its panels are handed: the trees, the editor-local view parameters they read and
// write, and the selection the page shares with the top bar.
#pragma once

#include "popups/RoutingTileNodes.h"

class CaudioEngine;

namespace ncl
{
class Cpar;
}

/**
    Found once by the page's maker and passed on; the panels and boxes never look for the program's trees
    themselves. Copied freely: it only points.
*/
struct SourceEditNodes
{
    CaudioEngine* engine = nullptr;
    /** The editor-local "selidx" (step = strip 0..75) and "pageidx". */
    ncl::Cpar* selectedStrip = nullptr;
    ncl::Cpar* pageIndex = nullptr;
    /** The editor-local pop-up level: the user-signal assignment is open while it is above 0. */
    ncl::Cpar* popupLevel = nullptr;
    /** The output group page's "outidx" (step = output 0..373). */
    ncl::Cpar* outputIndex = nullptr;
    /** "srcgrp" (step = group - 1) and "srcin" (step = index in the group), shared with the top bar. */
    ncl::Cpar* sourceGroup = nullptr;
    ncl::Cpar* sourceInput = nullptr;
    /** The tiles' nodes, the 100 ms tick and the meters among them. */
    RoutingTileNodes tiles;

    /** The nodes of an audio-engine root and its editor-local control engine, with the page's selection. */
    static SourceEditNodes of(CaudioEngine* engine, ncl::Cpar* sourceGroup, ncl::Cpar* sourceInput,
                              ncl::Cpar* outputIndex);
};
