// The DCA field of a section strip that stands for a DCA: a numbered dot per possible member (40 channels, 8 aux,
// 16 buses, 4 mains, 8 matrices, phones and speakers), lit in the member's colour.
#pragma once

#include "console/ConsoleLayout.h"
#include "gui_modules/BindingSet.h"
#include "gui_modules/Placement.h"
#include "gui_modules/TextLabel.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace ae
{
class Cgroup;
}

/** One member dot. A right or Ctrl click toggles the member's DCA tag; a plain click goes on to the field. */
class DcaDot : public juce::Component
{
public:
    /** Strip indices of the two monitor dots, after the strips. */
    static constexpr int phonesDot = console::strips::count;
    static constexpr int speakersDot = phonesDot + 1;

    /** The caption is number + 1, or text when given ("PH", "SPK"). */
    DcaDot(int width, int height, int number, int stripIndex, const char* text = nullptr);

    void paint(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& e) override;

    juce::Colour colour;
    gui_modules::TextLabel numberLabel;
    /** Set by the owning field; null until its first setDca. */
    ae::Cgroup* dca = nullptr;
    const int stripIndex;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(DcaDot)
};

/**
    Shows the members of one DCA. The group keeps its member flags up to date on the tree's update thread from the
    tag texts; the field reads them on every sixth 100 ms tick while it shows (and at once after setDca and when it
    is shown), so a member added on the console lights within 600 ms. A plain click opens the channel picker for
    the DCA.
*/
class DcaAssignField : public juce::Component
{
public:
    static constexpr int dotCount = DcaDot::speakersDot + 1;
    /** Ticks between two refreshes, plus one. */
    static constexpr int refreshTicks = 5;

    /**
        The field's children as its placement table names them, in the order they are built, and the table: a run
        of dots per kind of strip (in the order of the strip numbering), the two monitor dots, then the captions.
    */
    struct Layout
    {
        enum Child : int
        {
            channelDots,
            auxDots,
            busDots,
            mainDots,
            matrixDots,
            phonesDot,
            speakersDot,
            channelCaption,
            auxCaption,
            busCaption,
            mainCaption,
            matrixCaption,
            monitorCaption,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    DcaAssignField(int width, int height);
    ~DcaAssignField() override;

    /** Shows DCA 0..15 (an index outside shows no members and takes no clicks on its dots). */
    void setDca(int dca);

    /** Tag 0 is the tick, which refreshes on every sixth call; tag 1 refreshes at once. */
    void listenCallback(int tag, ncl::Cnode* node);
    void paint(juce::Graphics& g) override;
    void resized() override;
    void mouseDown(const juce::MouseEvent& e) override;
    void visibilityChanged() override;
    /** Dot or caption n of a table row's id. */
    juce::Component* childAt(int child, int n = 0);

    ae::Cgroup* getDca() const { return dca; }
    DcaDot& getDot(int i) { return *dots[(size_t) i]; }

private:
    enum Tag
    {
        tickTag = 0,
        dcaTag = 1
    };

    void refresh();

    ae::Cgroup* dca = nullptr;
    std::array<std::unique_ptr<DcaDot>, dotCount> dots;
    int refreshCountdown = 0;
    std::vector<std::unique_ptr<gui_modules::TextLabel>> sectionLabels;
    // Last, so that it goes first: its callbacks reach the dots.
    gui_modules::BindingSet ticks;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(DcaAssignField)
};
