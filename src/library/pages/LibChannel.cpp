// The CHAN tab page's stand-in.
#include "library/pages/LibChannel.h"

#include "console/ConsoleLayout.h"

namespace
{
constexpr int contentScope = 15;
constexpr int mainScope = 4;
constexpr int sendScope = 24;
constexpr int feedScope = 48;
constexpr int lastModel = 999;
} // namespace

LibChannel::LibChannel(int width, int height, FileBrowser* browserIn, ShowFile* localListIn, LibShow* showPageIn)
    : LibraryTabPage("CHAN", width, height), browser(browserIn), localList(localListIn), showPage(showPageIn)
{
    sourceStrip.defineInt("", nullptr, 0, 1, console::strips::count);
    scopeContent.defineString("", nullptr, 0, contentScope);
    scopeMain.defineString("", nullptr, 0, mainScope);
    scopeSend.defineString("", nullptr, 0, sendScope);
    scopeFeed.defineString("", nullptr, 0, feedScope);
    for (auto& target : insertTargets)
        target.defineInt("", nullptr, 0, 0, console::fxUnitCount);
    for (auto& model : insertModels)
        model.defineInt("", nullptr, 0, 0, lastModel);
}

ChannelPresetInfo LibChannel::parameters()
{
    ChannelPresetInfo into;
    into.sourceStrip = &sourceStrip;
    into.content = &scopeContent;
    into.main = &scopeMain;
    into.send = &scopeSend;
    into.feed = &scopeFeed;
    for (int k = 0; k < 2; ++k)
    {
        into.targets[k] = &insertTargets[k];
        into.models[k] = &insertModels[k];
    }
    return into;
}
