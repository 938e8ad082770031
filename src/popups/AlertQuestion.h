// One page's questions on the shared in-window alert: ask, hear the answer to this question only, close.
#pragma once

#include "popups/AlertWin.h"

#include <functional>

/**
    The confirmation protocol of the library's tab pages, written once. showConfirm prepares the one alert as a
    CONFIRM question (setKind, so every earlier colour or line is reset), poses it with this object as the
    question's owner and shows it. The alert hands this object only the answer to its own question: CONFIRM closes
    the question and then runs the action with the question's code, so an error the action reports in the same
    alert stays on screen; CANCEL only closes. Message thread only.
*/
class AlertQuestion : private juce::Button::Listener
{
public:
    /** Runs the confirmed question's code. */
    using Action = std::function<void(int code)>;

    explicit AlertQuestion(Action onConfirm);
    ~AlertQuestion() override;

    /** Asks title / text (and a third line) under code (not 0); false when there is no alert to ask on. */
    bool showConfirm(const char* title, const char* text, int code, const char* thirdLine = nullptr);
    /** Withdraws this object's question, clears the action code and hides the alert. */
    void closeConfirm();
    /** The code of this object's question on screen, or 0. */
    int askedCode() const;

    /** An ERROR message on the alert that its OK closes; nobody hears its answer. */
    static void showError(const char* title, const char* text);
    /** An INFO message on the alert, heard by nobody like an error. */
    static void showInfo(const char* title, const char* text);

private:
    void buttonClicked(juce::Button* button) override;

    Action onConfirm;
    int asked = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(AlertQuestion)
};
