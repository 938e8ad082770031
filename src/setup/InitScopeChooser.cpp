// INIT CONSOLE's scope choice: the whole console or nothing, then INIT or CANCEL.
#include "setup/InitScopeChooser.h"

#include "ce/Cscopes.h"
#include "gui_modules/Fonts.h"
#include "gui_modules/Palette.h"
#include "gui_modules/TxtButton.h"

#include <string>

using gui_modules::Placement;
using Layout = InitScopeChooser::Layout;

// Rows stand in the order of Child, because key() reads a row by using the child's id as the
// index. The keys end at 84 + 36 = 120, which leaves a margin of 12 below them in the height of
// 132; CANCEL ends at 288 + 120 = 408, 12 short of the width of 420.
constexpr Placement Layout::placements[childCount] = {
    {allButton, 12, 48, 120, 36},
    {actionButton, 150, 84, 120, 36},
    {cancelButton, 288, 84, 120, 36},
};

namespace
{
constexpr juce::uint32 accentOn = 0xfffac536;
constexpr juce::uint32 captionOff = 0xffcbcbcb;

/** The title line, and the one scope ALL offers beside its key. */
const juce::Rectangle<int> titleArea(12, 8, InitScopeChooser::width - 24, 32);
// Starts 12 pixels right of ALL, whose right edge is 12 + 120 = 132, and is 420 - 156 = 264 wide,
// so it ends at 408 like CANCEL.
const juce::Rectangle<int> scopeArea(144, 48, InitScopeChooser::width - 156, 36);

// Builds a key at the size its placement row gives it, so that the drawn size and the laid-out
// size come from one table.
std::unique_ptr<gui_modules::TxtButton> key(Layout::Child child, const char* caption)
{
    const auto& at = Layout::placements[child];
    auto button = std::make_unique<gui_modules::TxtButton>(at.w, at.h, caption, gui_modules::TxtButton::outlinedKey);
    button->onColour = juce::Colour(accentOn);
    button->offColour = juce::Colour(captionOff);
    button->setTextColours(juce::Colour(0xff000000), juce::Colour(captionOff));
    return button;
}

// Marks or clears one scope item by writing its text: one '+' for each step, so an item of 4 steps
// receives "++++", and an empty text when off. A null item is skipped.
void fill(ncl::Cpar* item, bool on)
{
    if (item != nullptr)
        item->setFromText(on ? std::string((size_t) item->getSteps(), '+').c_str() : "", -1, ncl::noForce,
                          ncl::editorSource);
}
} // namespace

InitScopeChooser::InitScopeChooser(juce::Button* ownerIn)
    : owner(ownerIn), allButton(key(Layout::allButton, "ALL")), actionButton(key(Layout::actionButton, "INIT")),
      cancelButton(key(Layout::cancelButton, "CANCEL"))
{
    // The keys are built in the initialiser list, so they exist before this loop and before
    // setSize below, which calls resized() and places them.
    for (auto* button : {allButton.get(), actionButton.get(), cancelButton.get()})
    {
        button->addListener(this);
        addAndMakeVisible(*button);
    }
    setSize(width, height);
}

// Defined here because the header only forward-declares TxtButton, and unique_ptr needs the
// complete type to delete it.
InitScopeChooser::~InitScopeChooser() = default;

// Only the caption counts here: null hides the key, and the icon, target, code and notify mode are
// ignored.
void InitScopeChooser::setActionButton(const char* caption, const juce::Image&, juce::Component*, int, int)
{
    actionButton->setVisible(caption != nullptr);
    if (caption != nullptr)
        actionButton->setText(caption, 4);
}

void InitScopeChooser::setCancelButton(juce::Component*, int)
{
    cancelButton->setText("CANCEL", 4);
}

// The scope is borrowed, so it must outlive the chooser or be replaced by another call. With null,
// ALL shows unlit and markAll does nothing.
void InitScopeChooser::bindScopes(ce::Cscopes* scopeIn, int)
{
    scope = scopeIn;
    allButton->setToggleState(scope != nullptr && scope->coversAll(), juce::dontSendNotification);
}

void InitScopeChooser::markAll(bool on)
{
    if (scope == nullptr)
        return;
    for (auto* item :
         {scope->channels, scope->aux, scope->buses, scope->mains, scope->matrices, scope->dcas, scope->muteGroups,
          scope->fx, scope->custom, scope->setup, scope->contents, scope->mainSends, scope->busSends})
        fill(item, on);
    for (auto* item : scope->sources)
        fill(item, on);
    for (auto* item : scope->outputs)
        fill(item, on);
    for (auto* item : scope->areas)
        fill(item, on);
    // The key's state is read back from the scope instead of being taken from the argument, so it
    // shows what the items really hold after the writes.
    allButton->setToggleState(scope->coversAll(), juce::dontSendNotification);
}

void InitScopeChooser::buttonClicked(juce::Button* button)
{
    // ALL asks for the opposite of what it shows, so a second click clears the marks again.
    if (button == allButton.get())
        markAll(!allButton->getToggleState());
    else if (button == actionButton.get())
    {
        // triggerClick posts the click, so the owner's listeners run after this handler has
        // returned and the box has been asked to close.
        if (owner != nullptr)
            owner->triggerClick();
        close();
    }
    else if (button == cancelButton.get())
        close();
}

void InitScopeChooser::close()
{
    // The box is looked up at each close, so a chooser hosted in any other component simply stays
    // open. dismiss() posts a message, which keeps the chooser alive until its own click handler
    // is done.
    if (auto* box = findParentComponentOfClass<juce::CallOutBox>())
        box->dismiss();
}

juce::Component* InitScopeChooser::childAt(int child, int)
{
    switch (child)
    {
        case Layout::allButton:
            return allButton.get();
        case Layout::actionButton:
            return actionButton.get();
        case Layout::cancelButton:
            return cancelButton.get();
        default:
            return nullptr;
    }
}

void InitScopeChooser::resized()
{
    gui_modules::place(Layout::placements, getWidth(), getHeight(),
                       [this](int child, int n) { return childAt(child, n); });
}

void InitScopeChooser::paint(juce::Graphics& g)
{
    g.fillAll(gui_modules::paletteColour(gui_modules::grey1));
    g.setColour(gui_modules::paletteColour(gui_modules::grey6));
    g.setFont(gui_modules::arialFont(18.0f));
    g.drawText("INIT CONSOLE: SCOPE", titleArea, juce::Justification::centredLeft);
    g.setFont(gui_modules::arialFont(14.0f));
    g.drawText("THE WHOLE CONSOLE", scopeArea, juce::Justification::centredLeft);
}
