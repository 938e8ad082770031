// The dialogs answered by a test: every box and chooser is recorded and waits for an answer, or gets a queued one.
#pragma once

#include "popups/MessageBoxes.h"

#include <deque>
#include <vector>

namespace zarn::test
{
/**
    Installed for its lifetime in place of the toolkit's alert windows. A box is answered at once (from the message
    loop, as the toolkit would) when an answer is queued for its title, else it stays open until answer(), dismiss()
    or dismissAll(). shown() lists every box in the order it appeared. File and folder choosers work the same way
    with queueChoice / answerChoice and choices(); juce::File() stands for the user's cancel.
*/
class ScriptedMessageBoxes final : public popups::MessageBoxPresenter
{
public:
    ScriptedMessageBoxes() { popups::setMessageBoxPresenter(this); }
    ~ScriptedMessageBoxes() override { popups::setMessageBoxPresenter(nullptr); }

    struct Open
    {
        popups::MessageBox box;
        popups::MessageBoxAnswer answer;
    };

    /** The next box with this title is answered with the button of this caption. */
    void queueAnswer(const juce::String& title, const juce::String& button) { queued.push_back({title, button}); }

    void show(const popups::MessageBox& box, popups::MessageBoxAnswer answer) override
    {
        log.push_back(box);
        for (auto it = queued.begin(); it != queued.end(); ++it)
            if (it->first == box.title)
            {
                const int index = box.buttons.indexOf(it->second);
                queued.erase(it);
                juce::MessageManager::callAsync(
                    [answer, index]
                    {
                        if (answer)
                            answer(index);
                    });
                return;
            }
        open.push_back({box, std::move(answer)});
    }

    /** The next chooser with this title is answered with chosen (juce::File() cancels). */
    void queueChoice(const juce::String& title, const juce::File& chosen) { queuedChoices.push_back({title, chosen}); }

    void choose(const popups::FileChoice& choice, popups::FileChoiceAnswer answer) override
    {
        choiceLog.push_back(choice);
        for (auto it = queuedChoices.begin(); it != queuedChoices.end(); ++it)
            if (it->first == choice.title)
            {
                const auto chosen = it->second;
                queuedChoices.erase(it);
                juce::MessageManager::callAsync([answer, chosen] { answer(chosen); });
                return;
            }
        openChoices.push_back(std::move(answer));
    }

    /** Answers the oldest open chooser with chosen; false when none is open. */
    bool answerChoice(const juce::File& chosen)
    {
        if (openChoices.empty())
            return false;
        auto answer = std::move(openChoices.front());
        openChoices.pop_front();
        answer(chosen);
        return true;
    }

    void dismissAll() override
    {
        auto closing = std::move(open);
        open.clear();
        for (auto& o : closing)
            if (o.answer)
                o.answer(o.box.buttons.size() - 1);
        auto choosers = std::move(openChoices);
        openChoices.clear();
        for (auto& answer : choosers)
            answer(juce::File());
    }

    void dismiss(const juce::String& title) override
    {
        std::deque<Open> closing;
        for (auto it = open.begin(); it != open.end();)
            if (it->box.title == title)
            {
                closing.push_back(std::move(*it));
                it = open.erase(it);
            }
            else
                ++it;
        for (auto& o : closing)
            if (o.answer)
                o.answer(o.box.buttons.size() - 1);
    }

    /** Answers the oldest open box with the button of this caption; false when no box is open. */
    bool answer(const juce::String& button)
    {
        if (open.empty())
            return false;
        auto o = std::move(open.front());
        open.pop_front();
        if (o.answer)
            o.answer(o.box.buttons.indexOf(button));
        return true;
    }

    const std::vector<popups::MessageBox>& shown() const { return log; }
    const std::vector<popups::FileChoice>& choices() const { return choiceLog; }
    size_t openChoiceCount() const { return openChoices.size(); }
    const std::deque<Open>& openBoxes() const { return open; }
    juce::StringArray titles() const
    {
        juce::StringArray t;
        for (const auto& b : log)
            t.add(b.title);
        return t;
    }

private:
    std::vector<popups::MessageBox> log;
    std::deque<Open> open;
    std::vector<std::pair<juce::String, juce::String>> queued;
    std::vector<popups::FileChoice> choiceLog;
    std::deque<popups::FileChoiceAnswer> openChoices;
    std::vector<std::pair<juce::String, juce::File>> queuedChoices;
};
} // namespace zarn::test
