// The sends page of the channel editor: the selected strip's bus or matrix sends as sixteen columns and, for a
// channel, a header with its send tap point, tap width and tap EQ.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/Encoder.h"
#include "gui_modules/EqGraph.h"
#include "gui_modules/Placement.h"
#include "gui_modules/TextLabel.h"
#include "gui_modules/jButton.h"
#include "strips/StripRules.h"
#include "views/ChannelViews.h"
#include "views/PreTapPos.h"
#include "views/SendStrip.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

/*
    Who calls whom: the home view builds it once as page 8 (1206 x 438) and shows or hides it by page; everything
    runs on the message thread. The view follows "selidx" and the editor-local "sendpage" itself and re-targets its
    sixteen columns at each change (SendStrip::setSend). A main has only matrix sends, so selecting one turns
    "sendpage" to "MATRIX"; a matrix has no sends, so the view hides itself and the home view shows it again at the
    next selection of a strip that has them. The editor strip's send field is what turns "sendpage"; the view has no
    control of its own for it. The tap point area opens the tap point picker, the tap EQ area the pre-EQ page.
*/
class SendView : public juce::Component, public ChannelViewBlock, private juce::Button::Listener
{
public:
    static constexpr int columnCount = 16;

    struct Layout
    {
        enum Child : int
        {
            tapPointCaption,
            tapField,
            tapWidth,
            tapEqCaption,
            tapEqGraph,
            columns,
            tapPointArea,
            tapEqArea,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    /** selection, sendPage, pageIndex: the editor-local "selidx", "sendpage" and "pageidx". */
    SendView(int w, int h, ncl::Cpar& selection, ncl::Cpar& sendPage, ncl::Cpar& pageIndex);
    ~SendView() override;

    /** False while a matrix is selected. */
    bool hasBlock() const override;

    SendStrip& getColumn(int i) const { return *sendStrips[(size_t) i]; }
    PreTapPos& getTapField() { return tapField; }
    gui_modules::Encoder& getTapWidth() { return tapWidth; }
    gui_modules::EqGraph& getTapEqGraph() { return tapEqGraph; }
    juce::Button& getTapPointArea() { return tapPointArea; }
    juce::Button& getTapEqArea() { return tapEqArea; }
    const juce::Label& getTapPointCaption() const { return tapPointCaption; }
    const juce::Label& getTapEqCaption() const { return tapEqCaption; }
    /** The title the header shows now, empty where it shows none. */
    juce::String getTitle() const;

    juce::Component* childAt(int child, int n = 0);

    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    enum Tag : int
    {
        selectionTag = 0,
        sendPageTag = 10
    };

    bool is(strips::Kind k) const { return kind == (int) k; }
    void rebind(bool pageChanged);
    void redefineSelectedSend(bool matrix);
    void openTapPicker();
    void buttonClicked(juce::Button* button) override;

    ncl::Cpar& selection;
    ncl::Cpar& sendPage;
    ncl::Cpar& pageIndex;
    /** The selected strip's kind (0 channel .. 4 matrix), -1 for none, and the page shown. */
    int kind = -1;
    bool matrixPage = false;

    gui_modules::TextLabel tapPointCaption;
    gui_modules::TextLabel tapEqCaption;
    gui_modules::EqGraph tapEqGraph;
    PreTapPos tapField;
    gui_modules::Encoder tapWidth;
    gui_modules::jButton tapPointArea;
    gui_modules::jButton tapEqArea;
    std::array<std::unique_ptr<SendStrip>, columnCount> sendStrips;
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SendView)
};
