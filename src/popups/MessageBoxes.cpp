// The toolkit's alert windows as the default presenter of the connection dialogs.
#include "popups/MessageBoxes.h"

namespace popups
{
namespace
{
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
    return toolkitResult <= 0 || toolkitResult >= buttonCount ? buttonCount - 1 : toolkitResult - 1;
}

class ToolkitPresenter final : public MessageBoxPresenter
{
public:
    void show(const MessageBox& box, MessageBoxAnswer answer) override
    {
        auto options =
            juce::MessageBoxOptions().withIconType(toolkitIcon(box.icon)).withTitle(box.title).withMessage(box.message);
        for (const auto& button : box.buttons)
            options = options.withButton(button);
        const int count = juce::jmax(1, box.buttons.size());
        juce::AlertWindow::showAsync(options,
                                     [answer = std::move(answer), count](int result)
                                     {
                                         if (answer)
                                             answer(buttonIndex(result, count));
                                     });
    }

    void dismissAll() override { juce::ModalComponentManager::getInstance()->cancelAllModalComponents(); }
};

ToolkitPresenter toolkitPresenter;
MessageBoxPresenter* installed = nullptr;

MessageBoxPresenter& presenter()
{
    return installed != nullptr ? *installed : toolkitPresenter;
}
} // namespace

void showMessageBox(const MessageBox& box, MessageBoxAnswer answer)
{
    presenter().show(box, std::move(answer));
}

void dismissAllMessageBoxes()
{
    presenter().dismissAll();
}

void setMessageBoxPresenter(MessageBoxPresenter* presenterIn)
{
    installed = presenterIn;
}
} // namespace popups
