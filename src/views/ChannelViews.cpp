// The fourteen channel views of the home view.
#include "views/ChannelViews.h"

#include "ae/Cchannel.h"
#include "ce/Cconfig.h"
#include "ce/CcontrolEngine.h"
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
// Turns a page number into a newly built channel view that the caller owns, and into that view's
// title. makeChannelView passes a default-made set of insert services to makeChannelViewWith,
// which tests the page against the names below and returns at the first match. Each view gets just
// the parameters its constructor takes, some of them dereferenced here, so the strips' parameters
// have to exist before a view is asked for.
constexpr const char* titles[channelViewCount] = {
    "SETUP", "INPUT",           "GATE",           "DYNAMICS",  "EQ",     "PRE INSERT", "POST INSERT", "MAIN SENDS",
    "SENDS", "GATE KEY FILTER", "DYN KEY FILTER", "CROSSOVER", "PRE EQ", "FILTER"};

// The values are positions in titles, not an order of their own: gateKeyPage is 9 and titles[9] is
// "GATE KEY FILTER". Renumbering one means moving its title too.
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
    // A missing selection parameter gives null even for a valid page, because several views below
    // take *selection by reference.
    if (page < 0 || page >= channelViewCount || selection == nullptr)
        return nullptr;
    // One class serves both pages, and the last argument picks the gate side: page 2 passes true,
    // page 3 false.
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
    // The tests above take thirteen of the fourteen pages, so only 8 is left here. A new page
    // needs its own test above this line, or it would come out as the sends view.
    jassert(page == sendsPage);
    return std::make_unique<SendView>(channelViewWidth, channelViewHeight, *selection, *strips::sendPageParameter(),
                                      *strips::pageParameter());
}
