// The page-local parameters that several channel views share, made once at start-up: never saved or sent.
#pragma once

#include "ncl/Cpar.h"

/**
    One set for the run, made on first use on the message thread (the home view makes it at start-up). The views
    listen to these up to their very end: they go with the toolkit's shut-down, after every window.
*/
struct ViewParameters
{
    /** The process edit switch: on, the channel editor's process blocks and send-tap handle can be dragged. */
    ncl::CparBool processOrderEdit{nullptr};
    /** The sends view's selected send within its page: "BUS" 1..16, or "MATRIX" 1..8 on the matrix page. */
    ncl::CparInt selectedSend{nullptr};

    /** The mix assignment pop-up's five rows, "KEEP" (0) until chosen; every pop-up shares them. */
    ncl::CparInt mixAssignSendMode{nullptr};
    ncl::CparInt mixAssignIgnoreMute{nullptr};
    ncl::CparInt mixAssignPanning{nullptr};
    ncl::CparInt mixAssignLevel{nullptr};
    ncl::CparInt mixAssignEnable{nullptr};

    ViewParameters();
};

ViewParameters& viewParameters();
