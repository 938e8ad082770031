// The MASTERING effects page: tape, equaliser, enhancer and limiter behind four tabs, with the tape VU and its turning
// reels, the enhancer's two needles and the limiter's lamp ladder.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/FxButton.h"
#include "ncl/Cpar.h"
#include "pages/dynamics/DynPageKit.h"
#include "pages/fx/FxModelBase.h"

#include <array>
#include <memory>

/**
    Model 64. The page is 1096 x 408: a 44-pixel band that holds only the four tabs (the page paints nothing there)
    and below it the picture of the chosen section. The choice is a parentless parameter of the page (never sent or
    saved, kept across units and binds), first on the equaliser.

    Each meter datagram (the engine's meter trigger) moves what the shown section draws: the tape needle and reels
    (their rectangles repainted), the enhancer needles (the whole page) or the limiter ladder (its rectangle). Needles
    rise at once and fall by 3 % per datagram. While no console is connected the reels turn by a 50 ms timer instead,
    which the first T-ON notice with T-ON on starts and which then runs for the page's life; it repaints only while
    the page shows. Message thread only.
*/
class FxMastering final : public FxModelBase, public juce::Timer
{
public:
    enum Section : int
    {
        tape,
        equaliser,
        enhancer,
        limiter
    };
    static constexpr int sectionCount = 4;
    static constexpr int masteringHeight = 408;
    /** The timer's period while it runs. */
    static constexpr int reelTickMs = 50;

    explicit FxMastering(ncl::Cnode* meterTrigger = FxModelBase::meterTrigger());
    ~FxMastering() override;

    void bind(ncl::Cpar* insertOn, ncl::Cpar** unitParams) override;
    void resized() override;
    void paint(juce::Graphics& g) override;
    /** Turns the reels one step while offline with T-ON on (and keeps the timer running), then repaints. */
    void timerCallback() override;

    ncl::CparInt& getSection() { return section; }
    int shownSection() const { return section.getIndex(); }
    gui_modules::FxRadioButton& getTab(int s) { return *tabs[(size_t) s]; }
    const dynpages::PageWidgets& widgetsOf(int s) const { return *widgets[(size_t) s]; }

    /** New meter values: the shown section's meter takes them; the equaliser has none. */
    void meterArrived();
    /** Shows the chosen section's widgets, hides the others and repaints the page. */
    void showSection();

    int getTapeNeedle() const { return tapeNeedle; }
    int getEnhancerNeedle(int i) const { return enhancerNeedles[(size_t) i]; }
    int getLimiterCount() const { return limiterCount; }
    int getReelFrame() const { return reelFrame; }
    float getReelPhase() const { return reelPhase; }

    /** The tape VU's window and the two reels' rectangles, which a tape meter update repaints. */
    static inline const juce::Rectangle<int> vuWindow{436, 245, 220, 79};
    static inline const juce::Rectangle<int> leftReel{113, 44, 370, 150};
    static inline const juce::Rectangle<int> rightReel{613, 44, 370, 150};
    /** The limiter ladder: lamp k (1..20) at (483, 96 + 11 k), 32 x 14. */
    static inline const juce::Rectangle<int> ladderArea{483, 107, 32, 11 * 19 + 14};

private:
    bool unitParamOn(int index) const;
    float unitParamValue(int index) const;
    void turnReels();
    void tapeMeter(ae::Cfxunit& unit);
    void enhancerMeter(ae::Cfxunit& unit);
    void limiterMeter(ae::Cfxunit& unit);
    void paintTape(juce::Graphics& g) const;
    void paintEnhancer(juce::Graphics& g) const;
    void paintLimiter(juce::Graphics& g) const;

    ncl::CparInt section{nullptr};
    std::array<std::unique_ptr<gui_modules::FxRadioButton>, sectionCount> tabs;
    ncl::Cpar** params = nullptr;
    std::array<std::unique_ptr<dynpages::PageWidgets>, sectionCount> widgets;
    int reelFrame = 0;
    int tapeNeedle = 0;
    float tapeLevel = 0.0f;
    float reelPhase = 0.0f;
    std::array<int, 2> enhancerNeedles{};
    std::array<float, 2> enhancerLevels{};
    int limiterCount = 0;
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxMastering)
};
