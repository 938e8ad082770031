// A channel view for the home view's own tests: a plain panel naming its page that follows "selidx" and hides
// itself where a real view would (the selected strip lacks the view's block).
#pragma once

#include "ae/Cchannel.h"
#include "gui_modules/BindingSet.h"
#include "strips/StripNodes.h"
#include "strips/StripRules.h"
#include "views/ChannelViews.h"

namespace zarn::test
{
class FakeChannelView : public juce::Component, public ChannelViewBlock
{
public:
    FakeChannelView(int pageIn, ncl::Cpar& selection) : page(pageIn)
    {
        setName(channelViewTitle(page));
        setOpaque(true);
        setSize(channelViewWidth, channelViewHeight);
        bindings.bind(0, &selection, [this] { followSelection(); });
    }

    bool hasBlock() const override
    {
        const auto* strip = strips::stripAt(ncl::indexOf(bindings.parameterOf(0), -1));
        if (strip == nullptr)
            return false;
        switch (page)
        {
            case gatePage:
                return strip->gate != nullptr;
            case preInsertPage:
                return strip->preInsert != nullptr;
            case postInsertPage:
                return strip->postInsert != nullptr;
            case sendsPage:
                return strip->kind != (unsigned) strips::Kind::matrix;
            default:
                return true;
        }
    }

    int getPage() const { return page; }

    void paint(juce::Graphics& g) override { g.fillAll(juce::Colours::darkgrey); }

private:
    enum Page : int
    {
        gatePage = 2,
        preInsertPage = 5,
        postInsertPage = 6,
        sendsPage = 8
    };

    void followSelection()
    {
        if (!hasBlock())
            setVisible(false);
    }

    const int page;
    gui_modules::BindingSet bindings;
};
} // namespace zarn::test
