// The upper view of the RVX3 page: four tabs on the left and, beside them, one page of controls per tab.
#pragma once

#include "gui_modules/ParameterBinding.h"
#include "gui_modules/TextLabel.h"
#include "pages/fx/FxRvx3Rotary.h"

#include <array>
#include <memory>
#include <vector>

namespace fxrvx3
{
constexpr int tabCount = 4;
constexpr int maxRotaries = 13;
/** The early-reflection tab, the one whose controls follow the ER TYPE. */
constexpr int erTab = 1;
/** The early-reflection tab's ER SIZE and ER POS controls. */
constexpr int erSizeRotary = 1;
constexpr int erPositionRotary = 2;

/** One control of a tab: top-left in the tab's page, the unit parameter it shows and its display style. */
struct RotarySpec
{
    int x;
    int y;
    int unitParam;
    int style;
};

/** How many controls tab 0..3 has (0 outside). */
int rotaryCount(int tab);
/** Control k of a tab; the spec of tab 0's first control outside the table. */
const RotarySpec& rotarySpec(int tab, int k);
} // namespace fxrvx3

/** A tab of the screen: a disc joined to a bar, grey 2 with a yellow caption while its tab is selected. */
class FxRvx3TabButton final : public juce::Component, public ncl::ClistenCallbackHandler
{
public:
    FxRvx3TabButton(int width, int height, int index, ncl::Cpar* tabIndex);
    ~FxRvx3TabButton() override;

    void listenCallback(int tag, ncl::Cnode* node) override;
    void paint(juce::Graphics& g) override;
    /** Selects this tab. */
    void mouseDown(const juce::MouseEvent& e) override;

    bool isSelected() const { return selected; }
    const gui_modules::TextLabel& getCaption() const { return caption; }

private:
    const int index;
    bool selected = false;
    gui_modules::TextLabel caption;
    gui_modules::ParameterBinding tab{*this};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxRvx3TabButton)
};

/** The controls of one tab; the early-reflection tab hides the controls its pattern does not use. */
class FxRvx3Page final : public juce::Component, public ncl::ClistenCallbackHandler
{
public:
    FxRvx3Page(int width, int height, int pageIndex);
    ~FxRvx3Page() override;

    /** Binds every control to its unit parameter. */
    void bind(ncl::Cpar** unitParams);
    void listenCallback(int tag, ncl::Cnode* node) override;
    void paint(juce::Graphics& g) override;

    int getRotaryCount() const { return (int) rotaries.size(); }
    FxRvx3Rotary& getRotary(int k) { return *rotaries[(size_t) k]; }

private:
    const int pageIndex;
    std::vector<std::unique_ptr<FxRvx3Rotary>> rotaries;
    gui_modules::ParameterBinding erType{*this};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxRvx3Page)
};

/** The tabs and their pages; which page shows is the RVX3 page's to decide. */
class FxRvx3Screen final : public juce::Component
{
public:
    FxRvx3Screen(int width, int height, ncl::Cpar* tabIndex);
    ~FxRvx3Screen() override;

    void resized() override;
    void paint(juce::Graphics& g) override;

    FxRvx3Page& getPage(int i) { return *pages[(size_t) i]; }
    FxRvx3TabButton& getTab(int i) { return *tabs[(size_t) i]; }

private:
    std::array<std::unique_ptr<FxRvx3Page>, fxrvx3::tabCount> pages;
    std::array<std::unique_ptr<FxRvx3TabButton>, fxrvx3::tabCount> tabs;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxRvx3Screen)
};
