// The connection dialogs answered by a test: every box is recorded and waits for an answer, or gets a queued one.
#pragma once

#include "popups/MessageBoxes.h"

#include <deque>
#include <vector>

namespace zarn::test
{
/**
    Installed for its lifetime in place of the toolkit's alert windows. A box is answered at once (from the message
    loop, as the toolkit would) when an answer is queued for its title, else it stays open until answer() or
    dismissAll(). shown() lists every box in the order it appeared.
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

    void dismissAll() override
    {
        auto closing = std::move(open);
        open.clear();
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
};
} // namespace zarn::test
