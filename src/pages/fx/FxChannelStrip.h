// The frame the channel-strip effects pages share: three sections behind three tabs, widgets from constexpr rows, and
// one meter per section read from the unit's extra meters.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/FxButton.h"
#include "ncl/Cpar.h"
#include "pages/dynamics/DynPageKit.h"
#include "pages/fx/FxModelBase.h"

#include <array>
#include <memory>

namespace fxstrip
{
constexpr int pageWidth = 1096;
constexpr int pageHeight = 408;
constexpr int sectionCount = 3;
/** The section a new page shows: the middle one (EQ on every channel strip). */
constexpr int firstShownSection = 1;
/** Where each section's background lies on the page. */
constexpr int backgroundY = 44;
/** The tabs: 76 x 48 each, along the top edge. */
constexpr int tabWidth = 76;
constexpr int tabHeight = 48;
constexpr int tabX[sectionCount] = {444, 510, 576};
/** A section without a meter. */
constexpr int noMeter = -1;

/** Label modes of the knobs' value labels: shown above or below while the knob is highlighted, or none. */
constexpr int labelAbove = 1;
constexpr int labelBelow = 2;
constexpr int noLabel = 0;

/** A meter's rule from a level in dB to what the page draws (an LED count or a needle value). */
using MeterMap = int (*)(float dB);

/**
    One section of a page: its tab strip, background, widget rows (parameter index = the unit's generic parameter)
    and the meter it shows: the extra meter read, the map to its state and the rectangle a new value repaints.
*/
struct Section
{
    const char* tab;
    const char* background;
    const dynpages::WidgetRow* rows;
    int rowCount;
    int extraMeter;
    MeterMap map;
    int meterX, meterY, meterW, meterH;
};

/** A section whose widgets are rows (a constexpr array) and that shows no meter. */
template <size_t N>
constexpr Section plainSection(const char* tab, const char* background, const dynpages::WidgetRow (&rows)[N])
{
    return {tab, background, rows, (int) N, noMeter, nullptr, 0, 0, 0, 0};
}

/** A section that shows extra meter i through map, repainting (x, y, w, h) on each new value. */
template <size_t N>
constexpr Section meterSection(const char* tab, const char* background, const dynpages::WidgetRow (&rows)[N], int i,
                               MeterMap map, int x, int y, int w, int h)
{
    return {tab, background, rows, (int) N, i, map, x, y, w, h};
}

using Sections = std::array<Section, sectionCount>;
} // namespace fxstrip

/**
    A channel-strip page: 1096 x 408, its section choice in a parentless parameter of its own (never sent or saved,
    kept across units and binds), three tabs bound to it, and the widgets of every section built hidden or shown by
    that choice. bind re-targets every widget to the unit's parameters and re-applies the choice; setSlot only stores
    the slot. Each meter datagram (the engine's meter trigger) updates the shown section's meter alone, and only its
    rectangle is repainted; the value persists while another section shows. Message thread only.
*/
class FxChannelStrip : public FxModelBase
{
public:
    ~FxChannelStrip() override;

    void bind(ncl::Cpar* insertOn, ncl::Cpar** unitParams) override;
    void resized() override;
    void paint(juce::Graphics& g) override;

    ncl::CparInt& getSection() { return section; }
    /** The section shown now: the step index of the section choice. */
    int shownSection() const { return section.getIndex(); }
    gui_modules::FxRadioButton& getTab(int s) { return *tabs[(size_t) s]; }
    const fxstrip::Section& sectionAt(int s) const { return sections[(size_t) s]; }
    const dynpages::PageWidgets& widgetsOf(int s) const { return *widgets[(size_t) s]; }
    /** The meter state of section s (0 for a section without a meter). */
    int meterState(int s) const { return meters[(size_t) s]; }
    /** The unit's parameters of the last bind, or null before it. */
    ncl::Cpar** getParams() const { return params; }

    /** New meter values: the shown section's meter takes them; a section without one ignores them. */
    void meterArrived();
    /** Shows the widgets of the chosen section, hides the others and repaints the page. */
    void showSection();

protected:
    FxChannelStrip(const fxstrip::Sections& sections, ncl::Cnode* meterTrigger);

    /** Draws section s's meter from its stored state, over the background. */
    virtual void paintMeter(juce::Graphics&, int /*s*/, int /*state*/) {}
    /** Whether unit parameter index is on; false before the first bind. */
    bool unitParamOn(int index) const;

private:
    const fxstrip::Sections& sections;
    ncl::Cpar** params = nullptr;
    ncl::CparInt section{nullptr};
    std::array<std::unique_ptr<gui_modules::FxRadioButton>, fxstrip::sectionCount> tabs;
    std::array<std::unique_ptr<dynpages::PageWidgets>, fxstrip::sectionCount> widgets;
    std::array<int, fxstrip::sectionCount> meters{};
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxChannelStrip)
};
