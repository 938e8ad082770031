// The toolkit's alert windows and file choosers as the default presenter of the dialogs.
#include "popups/MessageBoxes.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace popups
{
namespace
{
// The switch has no default, so a compiler can warn when a new icon kind is not handled; such a
// value would fall through to no icon.
juce::MessageBoxIconType toolkitIcon(MessageBoxIcon icon)
{
    switch (icon)
    {
        case MessageBoxIcon::info:
            return juce::MessageBoxIconType::InfoIcon;
        case MessageBoxIcon::warning:
            return juce::MessageBoxIconType::WarningIcon;
        case MessageBoxIcon::question:
            return juce::MessageBoxIconType::QuestionIcon;
        case MessageBoxIcon::none:
            break;
    }
    return juce::MessageBoxIconType::NoIcon;
}

/** The toolkit numbers the buttons 1, 2, ... with the last one 0 (also when the box is dismissed). */
int buttonIndex(int toolkitResult, int buttonCount)
{
    // With three buttons the results 1, 2 and 0 become 0, 1 and 2. With a single button both 0 and
    // 1 become 0, so the answer is a valid index whatever the toolkit reports.
    return toolkitResult <= 0 || toolkitResult >= buttonCount ? buttonCount - 1 : toolkitResult - 1;
}

// Its only state is the list of open file choosers. The alert windows are left to the toolkit,
// which finds them again through its modal component manager when they are to be dismissed.
class ToolkitPresenter final : public MessageBoxPresenter
{
public:
    void show(const MessageBox& box, MessageBoxAnswer answer) override
    {
        auto options =
            juce::MessageBoxOptions().withIconType(toolkitIcon(box.icon)).withTitle(box.title).withMessage(box.message);
        // withButton returns a changed copy, so the result has to be assigned back or the button
        // is lost.
        for (const auto& button : box.buttons)
            options = options.withButton(button);
        // At least 1, so that a box without buttons answers 0 and not -1.
        const int count = juce::jmax(1, box.buttons.size());
        // The callback runs after show has returned, when box may no longer exist. It therefore
        // owns the answer and a copy of the button count and refers to nothing of the caller's.
        juce::AlertWindow::showAsync(options,
                                     [answer = std::move(answer), count](int result)
                                     {
                                         // An empty answer is allowed, and calling an empty
                                         // std::function would throw.
                                         if (answer)
                                             answer(buttonIndex(result, count));
                                     });
    }

    void choose(const FileChoice& choice, FileChoiceAnswer answer) override
    {
        using Flags = juce::FileBrowserComponent::FileChooserFlags;
        int flags = 0;
        switch (choice.kind)
        {
            case FileChoice::Kind::openFile:
                flags = Flags::openMode | Flags::canSelectFiles;
                break;
            case FileChoice::Kind::saveFile:
                // chooseFile asks about an existing file itself, so every presenter asks the same question.
                flags = Flags::saveMode | Flags::canSelectFiles;
                break;
            case FileChoice::Kind::folder:
                flags = Flags::openMode | Flags::canSelectDirectories;
                break;
        }
        constexpr bool nativeDialog = true;
        auto chooser = std::make_unique<juce::FileChooser>(choice.title, choice.start, choice.pattern, nativeDialog);
        auto* raw = chooser.get();
        // The chooser has to live until its callback runs, long after this method returns, so the
        // presenter keeps it. The raw pointer taken before the move identifies it later.
        running.push_back(std::move(chooser));
        raw->launchAsync(flags,
                         [this, raw, answer = std::move(answer)](const juce::FileChooser& done)
                         {
                             // Copied out first, so the answer does not depend on the chooser's
                             // lifetime. A cancelled chooser yields juce::File().
                             const auto chosen = done.getResult();
                             // The chooser may not be deleted inside its own callback.
                             juce::MessageManager::callAsync([this, raw] { release(raw); });
                             answer(chosen);
                         });
    }

    void dismissAll() override { juce::ModalComponentManager::getInstance()->cancelAllModalComponents(); }

    void dismiss(const juce::String& title) override
    {
        auto& modal = *juce::ModalComponentManager::getInstance();
        // Gathered first: a box leaving its modal state changes the manager's list.
        std::vector<juce::Component::SafePointer<juce::AlertWindow>> closing;
        // Only alert windows are matched, by their component name, which the toolkit sets to the
        // title. Call-outs and other modal components stay open.
        for (int i = 0; i < modal.getNumModalComponents(); ++i)
            if (auto* box = dynamic_cast<juce::AlertWindow*>(modal.getModalComponent(i)))
                if (box->getName() == title)
                    closing.emplace_back(box);
        // As a dismissed box: the toolkit's result 0, the last button.
        for (auto& box : closing)
            if (box != nullptr)
                box->exitModalState(0);
    }

private:
    // Finds the chooser by address and deletes it by dropping its owner; an address not in the
    // list changes nothing.
    void release(juce::FileChooser* chooser)
    {
        running.erase(
            std::remove_if(running.begin(), running.end(), [chooser](const auto& c) { return c.get() == chooser; }),
            running.end());
    }

    std::vector<std::unique_ptr<juce::FileChooser>> running;
};

ToolkitPresenter toolkitPresenter;
// Not owned. While it is null, the toolkit's presenter serves.
MessageBoxPresenter* installed = nullptr;

// Looked up anew for each request, so a newly installed presenter takes effect from the next box
// or chooser on.
MessageBoxPresenter& presenter()
{
    return installed != nullptr ? *installed : toolkitPresenter;
}
} // namespace

void showMessageBox(const MessageBox& box, MessageBoxAnswer answer)
{
    presenter().show(box, std::move(answer));
}

void showWarningBox(const juce::String& title, const juce::String& message)
{
    MessageBox box;
    box.icon = MessageBoxIcon::warning;
    box.title = title;
    box.message = message;
    box.buttons = {"OK"};
    showMessageBox(box);
}

void chooseFile(const FileChoice& choice, FileChoiceAnswer answer)
{
    // Checked in debug builds only.
    jassert(answer);
    const bool saving = choice.kind == FileChoice::Kind::saveFile;
    // The lambda carries its own copy of the choice, because the user picks long after the
    // caller's reference may have ended.
    presenter().choose(
        choice,
        [choice, answer = std::move(answer), saving](const juce::File& picked)
        {
            // Opening, choosing a folder and cancelling pass the result on unchanged; the rules
            // below are for saving alone.
            if (!saving || picked == juce::File())
                return answer(picked);
            // Comes before the test for an existing file, so that the file tested is the one
            // written. An extension already there is replaced, not added to: with ".snap",
            // "mix.txt" and "mix.v2" both become "mix.snap".
            const auto file = choice.saveExtension.isEmpty() ? picked : picked.withFileExtension(choice.saveExtension);
            if (!choice.askBeforeOverwrite || !file.exists())
                return answer(file);
            MessageBox box;
            box.icon = MessageBoxIcon::warning;
            box.title = overwriteTitle;
            box.message = file.getFileName() + " already exists.\nDo you want to replace it?";
            box.buttons = {overwriteButton, keepButton};
            // Only index 0, Replace, gives the file. A dismissed box answers with its last button,
            // index 1, so closing the question counts as a cancel and nothing is replaced.
            showMessageBox(box, [answer, file](int button) { answer(button == 0 ? file : juce::File()); });
        });
}

void dismissAllMessageBoxes()
{
    presenter().dismissAll();
}

void dismissMessageBoxes(const juce::String& title)
{
    presenter().dismiss(title);
}

void setMessageBoxPresenter(MessageBoxPresenter* presenterIn)
{
    // A presenter has to be uninstalled, by passing null or another one, before its owner deletes
    // it.
    installed = presenterIn;
}
} // namespace popups
