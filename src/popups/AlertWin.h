// The in-window alert of the pages: dims the area it covers and asks, reports or confirms in a 480 x 304 box.
#pragma once

#include "gui_modules/ActionButton.h"
#include "gui_modules/TextLabel.h"

#include <memory>

/*
    Who calls whom: the channel section makes one alert over the page area at start-up and publishes it in alertWin;
    a few pop-ups outside that area own one of their own. A caller prepares the alert (setKind, setMessage), poses
    its question with setQuestion (itself as owner and a code of its own), shows it and brings it to the front. The
    alert passes the clicks of its answer buttons to the owner of the question on screen, and to no one else, so a
    page that asked earlier never runs its action for another page's question. A one-button message needs no owner:
    with auto-close its "OK" hides the alert. Message thread only.
*/

/**
    A component over its owner's area that takes every click on it while visible. Kinds and their buttons, left to
    right: 0 ALERT CANCEL/OK, 1 CONFIRM CANCEL/CONFIRM, 2 QUESTION NO/YES, 3 QUESTION CANCEL/NO/YES, 4 WARNING OK,
    5 ERROR OK, 6 INFO OK.
*/
class AlertWin : public juce::Component, public juce::Button::Listener
{
public:
    enum Kind : int
    {
        alert = 0,
        confirm = 1,
        question = 2,
        questionWithCancel = 3,
        warning = 4,
        error = 5,
        info = 6
    };
    static constexpr int kindCount = 7;

    static constexpr int boxWidth = 480;
    static constexpr int boxHeight = 304;
    static constexpr int buttonWidth = 128;
    static constexpr int buttonHeight = 48;

    /** Makes the labels and buttons, then setKind(kind, true). The alert starts hidden. */
    explicit AlertWin(int kind);
    ~AlertWin() override;

    /**
        Prepares one message: title and captions of the kind, which buttons show, all three lines emptied and the
        first amber again. With autoClose, "OK" of a one-button kind hides the alert. Neither shows the alert nor
        touches actionCode or the question's owner. A kind outside 0..6 is taken as 0.
    */
    void setKind(int kind, bool autoClose);

    /** The first and second message lines; does not show the alert. */
    void setMessage(const char* line1, const char* line2);

    /** The third message line; does not show the alert. */
    void setThirdLine(const char* line3);

    /**
        Makes owner the one listener of the answer buttons for the question now prepared, code naming it among the
        owner's questions (stored in actionCode). The owner hears exactly one answer click; a new question, from it
        or another caller, replaces it.
    */
    void setQuestion(juce::Button::Listener* owner, int code);

    /** Forgets owner's question, if it is the one on screen (an owner that goes away calls this). */
    void withdrawQuestion(const juce::Button::Listener* owner);

    /** The owner of the question on screen, or null. */
    juce::Button::Listener* getQuestionOwner() const { return questionOwner; }

    /** Answers the question on screen with button2 (CANCEL or NO), as a page change does; nothing without one. */
    void cancelQuestion();

    /** The kind's title, "ALERT" for a kind outside 0..6. */
    static const char* titleOf(int kind);

    void paint(juce::Graphics& g) override;
    void resized() override;
    void buttonClicked(juce::Button* button) override;

    int getKind() const { return kind; }
    int getBoxX() const { return boxX; }
    int getBoxY() const { return boxY; }
    bool closesOnOk() const { return autoCloseOnOk; }

    /** Right-most: "OK", "CONFIRM" or "YES". */
    std::unique_ptr<gui_modules::ActionButton> button1;
    /** Left: "CANCEL" or "NO"; hidden for one-button kinds. */
    std::unique_ptr<gui_modules::ActionButton> button2;
    /** Middle "NO" of kind 3. */
    std::unique_ptr<gui_modules::ActionButton> button3;
    /** 0: no question pending; otherwise the owner's number for the question on screen. */
    int actionCode = 0;
    std::unique_ptr<gui_modules::TextLabel> titleLabel;
    std::unique_ptr<gui_modules::TextLabel> line1Label;
    std::unique_ptr<gui_modules::TextLabel> line2Label;
    std::unique_ptr<gui_modules::TextLabel> line3Label;

private:
    int kind = alert;
    int boxX = 0;
    int boxY = 0;
    bool singleButton = false;
    bool threeButtons = false;
    bool autoCloseOnOk = false;
    juce::Button::Listener* questionOwner = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(AlertWin)
};

/** The one alert of the main window's page area; null until the channel section has made it. */
extern AlertWin* alertWin;
