// The parameters of the library's channel page that the channel-preset information reader fills, standing alone.
#pragma once

#include "library/ChannelPreset.h"
#include "ncl/Cpar.h"
#include "ncl/Cstr.h"

#include <string>

namespace zarn::test
{
/** Source strip, info text, the four scope strings, the insert targets and models, defined as the page defines them. */
struct ChannelPresetPage
{
    ChannelPresetPage()
    {
        source.defineInt("", nullptr, 0, 0, 75);
        for (auto* p : {&content, &main, &send, &feed})
            p->defineString("", nullptr, 0, 48);
        for (auto* p : {&pre, &post})
            p->defineInt("", nullptr, 0, 0, 16);
        for (auto* p : {&preModel, &postModel})
            p->defineInt("", nullptr, 0, 0, 65);
    }

    ChannelPresetInfo targets()
    {
        ChannelPresetInfo into;
        into.sourceStrip = &source;
        into.info = &info;
        into.content = &content;
        into.main = &main;
        into.send = &send;
        into.feed = &feed;
        into.targets[0] = &pre;
        into.targets[1] = &post;
        into.models[0] = &preModel;
        into.models[1] = &postModel;
        return into;
    }

    static std::string textOf(const ncl::Cpar& p) { return p.getText(false); }

    ncl::Cpar source{nullptr}, content{nullptr}, main{nullptr}, send{nullptr}, feed{nullptr};
    ncl::Cpar pre{nullptr}, post{nullptr}, preModel{nullptr}, postModel{nullptr};
    Cstr<64> info;
};
} // namespace zarn::test
