// Page 0 of the channel editor: an overview of the selected strip whose titles and badges lead to every block page.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/Encoder.h"
#include "gui_modules/EqGraph.h"
#include "gui_modules/FilterGraph.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/IconSwitch.h"
#include "gui_modules/MuteSoloButton.h"
#include "gui_modules/Pan.h"
#include "gui_modules/PhantomButton.h"
#include "gui_modules/Placement.h"
#include "gui_modules/TextLabel.h"
#include "gui_modules/TxtButton.h"
#include "gui_modules/jButton.h"
#include "popups/EqSetup.h"
#include "popups/SourceBox.h"
#include "views/InputSourceSelect.h"
#include "views/SetupMainFaders.h"
#include "views/SetupTagBox.h"
#include "views/SetupViewSendDot.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace ae
{
class Cchannel;
}
class CcontrolEngine;

/*
    Who calls whom: the home view builds it once as page 0 (1206 x 438 at (164, 0)) and shows or hides it; message
    thread only. Every "selidx" notice rebinds it, shown or hidden. The send dots of a bus, main or matrix follow the
    sends on every fifth tick of the 100 ms tick while the view shows, and at once when it is shown; the pop-up index
    3 opens the input source overlay; the tool state 1 shows the RTA settings.
*/
class SetupView : public juce::Component, private juce::Button::Listener
{
public:
    struct Layout
    {
        enum Child : int
        {
            inputTitle,
            tagsTitle,
            filterTitle,
            nameTitle,
            eqTitle,
            mainTitle,
            sourceBox,
            sourceArea,
            gain,
            trim,
            sourceMute,
            phantom,
            aesLabel,
            tagBox,
            lowCut,
            highCut,
            filterTool,
            pan,
            mainSends,
            soloBusCaption,
            soloSafeCaption,
            soloBus,
            soloSafe,
            filterCurve,
            eqCurve,
            eqArea,
            gateBadge,
            dynBadge,
            preInsBadge,
            postInsBadge,
            eqBadge,
            channelCaption,
            auxCaption,
            busCaption,
            mainCaption,
            channelDots1,
            channelDots2,
            channelDots3,
            channelDots4,
            channelDots5,
            auxDots,
            busDots1,
            busDots2,
            mainDots,
            dotArea,
            settings,
            overlay,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };
    static constexpr int dotCount = sendDotCount;
    /** Pan moves right by this for a strip without main sends. */
    static constexpr int panShift = 16;
    /** Pages the titles and badges open. */
    enum Page : int
    {
        inputPage = 1,
        gatePage = 2,
        dynamicsPage = 3,
        eqPage = 4,
        preInsertPage = 5,
        postInsertPage = 6,
        mainPage = 7,
        filterPage = 13
    };
    /** The pop-up index that opens the input source overlay. */
    static constexpr int sourcePopup = 3;

    SetupView(int width, int height, CcontrolEngine& local);
    ~SetupView() override;

    juce::Component* childAt(int child, int n = 0);
    bool showsMsWarning() const { return msWarning; }
    SetupViewSendDot& dot(int i) { return *dots[(size_t) i]; }

    void paint(juce::Graphics& g) override;
    void resized() override;

    gui_modules::TxtButton inputTitle, tagsTitle, filterTitle, nameTitle, eqTitle, mainTitle;
    SourceBox source;
    gui_modules::jButton sourceArea;
    gui_modules::Encoder gain;
    gui_modules::Encoder trim;
    gui_modules::MuteSoloButton sourceMute;
    gui_modules::PhantomButton phantom;
    gui_modules::TextLabel aesLabel;
    SetupTagBox tagBox;
    gui_modules::IconButton lowCut, highCut, filterTool;
    gui_modules::Pan pan;
    SetupMainFaders mainSends;
    gui_modules::TextLabel soloBusCaption, soloSafeCaption;
    gui_modules::IconSwitch soloBus, soloSafe;
    gui_modules::FilterGraph filterCurve;
    gui_modules::EqGraph eqCurve;
    gui_modules::jButton eqArea;
    std::array<std::unique_ptr<gui_modules::IconButton>, 5> badges;
    std::array<gui_modules::TextLabel, 4> dotCaptions;
    SendDotArray dots;
    gui_modules::jButton dotArea;
    EqSetup settings;
    InputSourceSelect overlay;

    /** Recolours the send dots from the sends now. */
    void showDots();
    void restartDots();

private:
    ae::Cchannel* selectedStrip() const;
    void rebind();
    void followInput();
    void followSource();
    void followBadges();
    void followEqModel();
    void followSolo();
    void followEqOn();
    void followTool();
    void followPopup();
    void followTick();
    void buttonClicked(juce::Button* button) override;
    void openPage(int page);

    CcontrolEngine& local;
    ncl::Cpar& selection;
    int kind = -1;
    SendDotTicks dotTicks;
    bool msWarning = false;
    juce::Colour aesColour;
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SetupView)
};
