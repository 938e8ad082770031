// The library window's CHAN tab page, as the window sees it until the page is built.
#pragma once

#include "library/ChannelPreset.h"
#include "library/pages/LibraryTabPage.h"
#include "ncl/Cpar.h"

class FileBrowser;
class LibShow;
class ShowFile;

/** Holds what a channel preset restores: its source strip, scopes, insert targets and models. */
class LibChannel : public LibraryTabPage
{
public:
    LibChannel(int width, int height, FileBrowser* browser, ShowFile* localList, LibShow* showPage);

    /** The parameters the preset reader fills (the information text is the caller's). */
    ChannelPresetInfo parameters();

    FileBrowser* const browser;
    ShowFile* const localList;
    LibShow* const showPage;

    /** Source strip 1..76, step 0..75 in the audio engine's strip order. */
    ncl::CparInt sourceStrip{nullptr};
    ncl::CparStr scopeContent{nullptr};
    ncl::CparStr scopeMain{nullptr};
    ncl::CparStr scopeSend{nullptr};
    ncl::CparStr scopeFeed{nullptr};
    /** Effects unit of each insert, 0 none or 1..16. */
    ncl::CparInt insertTargets[2] = {ncl::CparInt{nullptr}, ncl::CparInt{nullptr}};
    /** Effects model of each insert, 0 none or its number. */
    ncl::CparInt insertModels[2] = {ncl::CparInt{nullptr}, ncl::CparInt{nullptr}};
};
