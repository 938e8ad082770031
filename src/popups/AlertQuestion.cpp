// A page's questions on the shared alert.
#include "popups/AlertQuestion.h"

// Lets a page ask a question on the shared alert and run an action when it is confirmed.
// showConfirm registers this object as the question's owner and remembers the code in asked; the
// alert passes the click to buttonClicked, which checks it, closes the question and calls
// onConfirm. The static notices use the same alert without registering an owner.
AlertQuestion::AlertQuestion(Action onConfirmIn) : onConfirm(std::move(onConfirmIn)) {}

AlertQuestion::~AlertQuestion()
{
    // The alert keeps a plain pointer to its owner, which would dangle if the question outlived
    // this object.
    if (alertWin != nullptr)
        alertWin->withdrawQuestion(this);
}

bool AlertQuestion::showConfirm(const char* title, const char* text, int code, const char* thirdLine)
{
    if (alertWin == nullptr || code == 0)
        return false;
    constexpr bool autoClose = true;
    // setKind must come first, because it empties the lines that the next calls fill.
    alertWin->setKind(AlertWin::confirm, autoClose);
    alertWin->setMessage(title, text);
    if (thirdLine != nullptr)
        alertWin->setThirdLine(thirdLine);
    alertWin->setQuestion(this, code);
    asked = code;
    alertWin->setVisible(true);
    alertWin->toFront(true);
    return true;
}

void AlertQuestion::closeConfirm()
{
    asked = 0;
    if (alertWin == nullptr)
        return;
    alertWin->withdrawQuestion(this);
    // Needed besides withdrawQuestion, which does nothing once the alert has dropped its owner, as
    // it has by the time of a click.
    alertWin->actionCode = 0;
    alertWin->setVisible(false);
}

int AlertQuestion::askedCode() const
{
    // Another page may have taken over the alert since, so asked counts only while this object is
    // still the owner.
    return alertWin != nullptr && alertWin->getQuestionOwner() == this ? asked : 0;
}

namespace
{
void showNotice(AlertWin::Kind kind, const char* title, const char* text)
{
    if (alertWin == nullptr)
        return;
    constexpr bool autoClose = true;
    alertWin->setKind(kind, autoClose);
    alertWin->setMessage(title, text);
    alertWin->setVisible(true);
    alertWin->toFront(true);
}
} // namespace

void AlertQuestion::showError(const char* title, const char* text)
{
    showNotice(AlertWin::error, title, text);
}

void AlertQuestion::showInfo(const char* title, const char* text)
{
    showNotice(AlertWin::info, title, text);
}

void AlertQuestion::buttonClicked(juce::Button* button)
{
    if (alertWin == nullptr)
        return;
    // The alert has already forgotten the owner; the code it still holds must be the one this object asked.
    const int code = asked;
    const bool confirmed = code != 0 && button == alertWin->button1.get() && alertWin->actionCode == code;
    // closeConfirm clears both asked and actionCode, which is why code and confirmed are worked
    // out before it.
    closeConfirm();
    if (confirmed && onConfirm)
        onConfirm(code);
}
