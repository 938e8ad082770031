// The page of the RVX3 REVERB.
#include "pages/fx/FxRvx3Reverb.h"

namespace
{
constexpr int viewTag = 1;
constexpr int tabTag = 2;

/** tabIndex must exist before the frame that shows it. */
ncl::CparInt& definedTabs(ncl::CparInt& tabs)
{
    tabs.defineInt("", nullptr, 0, 0, fxrvx3::tabCount - 1);
    return tabs;
}
} // namespace

FxRvx3Reverb::FxRvx3Reverb() : frame(fxrvx3::frameWidth, fxrvx3::frameHeight, &definedTabs(tabIndex))
{
    setSize(pageWidth, pageHeight);
    addAndMakeVisible(frame);
    // Bound quietly because the view has no parameter yet, and viewOrTabChanged() does nothing
    // without one.
    bindings.bindQuietly(tabTag, &tabIndex, [this] { viewOrTabChanged(); });
}

FxRvx3Reverb::~FxRvx3Reverb()
{
    // Timer and callbacks both reach into frame, so they stop before the members go.
    stopTimer();
    bindings.unbindAll();
}

void FxRvx3Reverb::bind(ncl::Cpar*, ncl::Cpar** unitParams)
{
    frame.bind(unitParams);
    bindings.bind(viewTag, unitParams[fxrvx3::viewParam], [this] { viewOrTabChanged(); });
}

// Swaps the keys, picks the slide's target and, for the upper view only, shows the page of the
// current tab. That page is visible before the slide starts. A tab change in the lower view shows
// nothing until the view returns.
void FxRvx3Reverb::viewOrTabChanged()
{
    const auto* view = bindings.parameterOf(viewTag);
    if (view == nullptr)
        return;
    const bool upper = view->isOn();
    frame.getScrollButton().setTopLeftPosition(upper ? fxrvx3::upperKey : fxrvx3::lowerKey);
    frame.getLoadButton().setTopLeftPosition(upper ? fxrvx3::lowerKey : fxrvx3::upperKey);
    viewTarget = upper ? rvx3rules::upperViewOffset(pageHeight) : rvx3rules::lowerViewOffset(pageHeight);
    if (upper)
        for (int i = 0; i < fxrvx3::tabCount; ++i)
            frame.getScreen().getPage(i).setVisible(tabIndex.getIndex() == i);
    // Takes the first step now instead of waiting for an interval.
    timerCallback();
}

void FxRvx3Reverb::timerCallback()
{
    ++slideSteps;
    if (viewOffset == viewTarget)
        return;
    viewOffset = rvx3rules::nextSlideOffset(viewOffset, viewTarget);
    const auto* view = bindings.parameterOf(viewTag);
    // The pages are hidden only on arrival at the lower view, so they stay visible while they
    // slide out.
    if (viewOffset == viewTarget && view != nullptr && !view->isOn())
        for (int i = 0; i < fxrvx3::tabCount; ++i)
            frame.getScreen().getPage(i).setVisible(false);
    startTimer(slideIntervalMs);
    frame.setTopLeftPosition(0, viewOffset);
}
