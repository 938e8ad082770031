// The fourteen channel views of the home view, and the stand-in of each until its own change comes.
#include "views/ChannelViews.h"

#include "ae/Cchannel.h"
#include "ce/Cconfig.h"
#include "ce/CcontrolEngine.h"
#include "gui_modules/PlaceholderPaint.h"
#include "strips/StripNodes.h"
#include "strips/StripRules.h"
#include "views/CrossOver.h"
#include "views/DynView.h"
#include "views/EqView.h"
#include "views/FilterView.h"
#include "views/InputView.h"
#include "views/InsertView.h"
#include "views/KeyFilter.h"
#include "views/MainView.h"
#include "views/PreEqView.h"
#include "views/SendView.h"
#include "views/SetupView.h"

namespace
{
constexpr const char* titles[channelViewCount] = {
    "SETUP", "INPUT",           "GATE",           "DYNAMICS",  "EQ",     "PRE INSERT", "POST INSERT", "MAIN SENDS",
    "SENDS", "GATE KEY FILTER", "DYN KEY FILTER", "CROSSOVER", "PRE EQ", "FILTER"};

enum Page : int
{
    setupPage = 0,
    inputPage = 1,
    gatePage = 2,
    dynamicsPage = 3,
    gateKeyPage = 9,
    dynamicsKeyPage = 10,
    crossoverPage = 11,
    preInsertPage = 5,
    postInsertPage = 6,
    mainPage = 7,
    eqPage = 4,
    sendsPage = 8,
    preEqPage = 12,
    filterPage = 13
};
} // namespace

const char* channelViewTitle(int page)
{
    return page >= 0 && page < channelViewCount ? titles[page] : "";
}

std::unique_ptr<juce::Component> makeChannelView(int page, juce::Component& mainComponent)
{
    return makeChannelViewWith(page, mainComponent, InsertViewServices{});
}

std::unique_ptr<juce::Component> makeChannelViewWith(int page, juce::Component&, const InsertViewServices& services)
{
    auto* selection = strips::selectionParameter();
    if (page < 0 || page >= channelViewCount || selection == nullptr)
        return nullptr;
    if (page == gatePage || page == dynamicsPage)
        return std::make_unique<DynView>(channelViewWidth, channelViewHeight, page == gatePage);
    if (page == gateKeyPage || page == dynamicsKeyPage)
        return std::make_unique<KeyFilter>(channelViewWidth, channelViewHeight, page == gateKeyPage);
    if (page == crossoverPage)
        return std::make_unique<CrossOver>(channelViewWidth, channelViewHeight);
    auto& local = *strips::localEngine();
    if (page == setupPage)
        return std::make_unique<SetupView>(channelViewWidth, channelViewHeight, local);
    if (page == inputPage)
        return std::make_unique<InputView>(channelViewWidth, channelViewHeight, *selection, *local.popupIndex,
                                           *local.pageIndex);
    if (page == mainPage)
        return std::make_unique<MainView>(channelViewWidth, channelViewHeight, *selection, local.config->exclusiveSolo);
    if (page == eqPage)
        return std::make_unique<EqView>(channelViewWidth, channelViewHeight);
    if (page == preEqPage)
        return std::make_unique<PreEqView>(channelViewWidth, channelViewHeight);
    if (page == filterPage)
        return std::make_unique<FilterView>(channelViewWidth, channelViewHeight);
    if (page == preInsertPage || page == postInsertPage)
        return std::make_unique<InsertView>(channelViewWidth, channelViewHeight, page == preInsertPage, services);
    if (page == sendsPage)
        return std::make_unique<SendView>(channelViewWidth, channelViewHeight, *selection, *strips::sendPageParameter(),
                                          *strips::pageParameter());
    return std::make_unique<ChannelViewPlaceholder>(page, *selection);
}

ChannelViewPlaceholder::ChannelViewPlaceholder(int pageIn, ncl::Cpar& selection) : page(pageIn)
{
    setName(channelViewTitle(page));
    setOpaque(true);
    setSize(channelViewWidth, channelViewHeight);
    bindings.bind(0, &selection, [this] { followSelection(); });
}

bool ChannelViewPlaceholder::hasBlock() const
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

void ChannelViewPlaceholder::followSelection()
{
    ++selectionCalls;
    if (!hasBlock())
        setVisible(false);
}

void ChannelViewPlaceholder::paint(juce::Graphics& g)
{
    gui_modules::paintPlaceholder(g, getLocalBounds(), getName());
}
