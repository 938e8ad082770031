// The content of a custom-control window.
#include "app/CustomControl.h"

#include "app/FloatingKeys.h"
#include "app/FloatingWindowSlots.h"
#include "app/PageParameters.h"
#include "ce/CcontrolEngine.h"
#include "ce/user/CuserControls.h"
#include "gui_modules/Palette.h"
#include "resources/ImageCatalogue.h"
#include "shell/CustomControlRules.h"

using gui_modules::Placement;
using L = CustomControl::Layout;

namespace
{
// Shows one custom-control layer and keeps the layer preference, the chooser and the blocks in
// step. The preference leads: the arrows and the chooser write to it, and its binding runs
// showLayer, which brings title, arrows, chooser and blocks up to date. Chooser rows and layer
// positions are numbered differently, so two functions in app translate between them. The numbers
// below name the bindings, which lets followSelectedControl replace those of the selected control
// when the layer or the selection changes. Without preferences, layerPosition falls back to the
// user layer and buttonClicked does nothing.
enum Binding : int
{
    layerBinding = 0,
    blockSelectBinding = 1,
    controlSelectBinding = 2,
    selectedModeBinding = 3,
    selectedTargetsBinding = 4,
    chooserBinding = 7,
    consoleModelBinding = 8
};

constexpr juce::uint32 titleBar = 0xff2b2b2b;
constexpr juce::uint32 textColour = 0xffcbcbcb;
constexpr juce::uint32 arrowOff = 0xff5f5f5f;
constexpr int listWidth = 156;
constexpr int listRowHeight = 32;
constexpr int arrowPicture = 24;

// Gives null when the local controls or their preferences don't exist, so callers test the result
// before using it.
Clocalprefs* prefs()
{
    auto* local = CcontrolEngine::getLocal();
    return local != nullptr ? local->localPrefs : nullptr;
}

std::unique_ptr<gui_modules::IconButton> makeArrow(const char* image)
{
    auto arrow = std::make_unique<gui_modules::IconButton>(
        36, 36, resources::getImage(image), nullptr, gui_modules::IconButton::plainCaptionBelow,
        juce::Colour(textColour), juce::Colour(gui_modules::IconButton::noBackground), juce::Colour(arrowOff));
    arrow->iconWidth = arrowPicture;
    arrow->iconHeight = arrowPicture;
    arrow->iconTop = 6;
    arrow->listenCallback(0, nullptr);
    return arrow;
}
} // namespace

// The last entry stands for all four blocks, 160 apart: they start at x 6, 166, 326 and 486, which
// fits the width of 648.
constexpr Placement CustomControl::Layout::placements[] = {
    {L::title, 0, 6, 648, 44},
    {L::onTop, 8, 8, 36, 36},
    {L::layerKey, 52, 8, 132, 36},
    {L::userKey, 496, 8, 56, 36},
    {L::leftArrow, 558, 8, 36, 36},
    {L::rightArrow, 598, 8, 36, 36},
    {L::blocks, 6, 54, CCBlock::width, CCBlock::height, blockCount, 160},
};

CustomControl::CustomControl(int indexIn, sfc::UserControlRuntime& runtime)
    : index(indexIn), title(648, 44, 24.0f, juce::Colour(textColour), juce::String(), juce::Justification::centred, 0)
{
    layerChooser.defineEnum("layer", "LAYER", 0, app::layerChoiceCount, app::layerChoiceNames(), false);
    auto* p = prefs();
    ncl::Cpar* layerPreference = p != nullptr ? p->customControls[index] : nullptr;

    addAndMakeVisible(title);
    pin =
        makePinKey(36, p != nullptr ? p->windowOnTop[windowStateIndexOfSlot(firstCustomControlSlot + index)] : nullptr);
    layerKey = makeChooserKey(132, 36, "LAYER", &layerChooser);
    userKey = std::make_unique<gui_modules::RadioSwitch>(56, 36, app::userLayers::user, "USER", layerPreference,
                                                         juce::Colour(textColour), false);
    leftArrow = makeArrow("arrowLX16Y16_png");
    rightArrow = makeArrow("arrowRX16Y16_png");
    for (auto* key : {static_cast<juce::Button*>(pin.get()), static_cast<juce::Button*>(layerKey.get()),
                      static_cast<juce::Button*>(userKey.get()), static_cast<juce::Button*>(leftArrow.get()),
                      static_cast<juce::Button*>(rightArrow.get())})
        addAndMakeVisible(*key);
    // The pin and USER get no listener because each is handed its preference when made; a layer
    // change through USER arrives by the layer binding instead.
    for (auto* key : {static_cast<juce::Button*>(layerKey.get()), static_cast<juce::Button*>(leftArrow.get()),
                      static_cast<juce::Button*>(rightArrow.get())})
        key->addListener(this);
    for (int b = 0; b < blockCount; ++b)
    {
        blocks[(size_t) b] = std::make_unique<CCBlock>(b, index, runtime);
        addAndMakeVisible(*blocks[(size_t) b]);
    }
    setOpaque(true);
    // Setting the size runs resized, which fetches the children through childAt, so the keys and
    // blocks have to be made before this.
    setSize(width, height);

    auto& pages = pageParameters();
    bindings.bindQuietly(blockSelectBinding, &pages.blockSelect, [this] { followSelectedControl(); });
    bindings.bindQuietly(controlSelectBinding, &pages.elementSelect, [this] { followSelectedControl(); });
    bindings.bindQuietly(chooserBinding, &layerChooser, [this] { chooseLayer(); });
    if (p != nullptr)
    {
        bindings.bind(layerBinding, layerPreference, [this] { showLayer(); });
        bindings.bind(consoleModelBinding, p->consoleModel, [this] { followConsoleModel(); });
    }
}

CustomControl::~CustomControl()
{
    bindings.unbindAll();
    layerKey->removeListener(this);
    leftArrow->removeListener(this);
    rightArrow->removeListener(this);
}

int CustomControl::layerPosition() const
{
    auto* p = prefs();
    return p != nullptr ? p->customControls[index]->getIndex() : app::userLayers::user;
}

void CustomControl::showLayer()
{
    const int position = layerPosition();
    for (auto* arrow : {leftArrow.get(), rightArrow.get()})
    {
        // The toggle state is only the arrow's look, lit from the first numbered layer on. A dim
        // arrow still takes clicks, and customLayerStep decides where they lead.
        arrow->setToggleState(position >= app::userLayers::firstNumbered, juce::dontSendNotification);
        arrow->repaint();
    }
    title.setText(app::customLayerTitle(position), juce::dontSendNotification);
    const int choice = app::layerChoiceOfPosition(position);
    // A position with no row in the chooser gives a negative choice; the chooser and its key then
    // keep their last one. Otherwise the chooser's own binding may write the preference back
    // through chooseLayer, so the two translations must undo each other or the layer would jump.
    if (choice >= 0)
    {
        layerChooser.setIndex(choice, ncl::noForce, ncl::editorSource);
        // The key shows the choice at once rather than on the chooser's notice.
        layerKey->setParameter(&layerChooser);
    }
    auto& selection = pageParameters().elementSelect;
    selection.setIndex(app::controlSelectionForLayer(position, selection.getIndex()), ncl::noForce, ncl::editorSource);
    // Called directly because the selection index may stay the same while the layer changes, and
    // the same index then means another control.
    followSelectedControl();
    refreshBlocks();
}

void CustomControl::followSelectedControl()
{
    auto* mirror = CcontrolEngine::getMirror();
    const auto& pages = pageParameters();
    auto* selected = mirror != nullptr ? mirror->userControls->getElement(layerPosition(), pages.blockSelect.getIndex(),
                                                                          pages.elementSelect.getIndex())
                                       : nullptr;
    // With no control at this layer, block and element, both bindings are dropped, so that changes
    // to the control followed before no longer reach this window.
    if (selected == nullptr)
    {
        bindings.unbind(selectedModeBinding);
        bindings.unbind(selectedTargetsBinding);
    }
    else
    {
        bindings.bindQuietly(selectedModeBinding, selected->mode, [this] { refreshBlocks(); });
        // A change of target only needs a repaint here, whereas a change of mode refreshes the
        // blocks as well.
        bindings.bindQuietly(selectedTargetsBinding, {selected->params[0], selected->params[1], selected->params[2]},
                             [this] { repaint(); });
    }
    repaint();
}

void CustomControl::refreshBlocks()
{
    for (auto& block : blocks)
        block->refresh();
    repaint();
}

void CustomControl::chooseLayer()
{
    // Writes only the preference; title, arrows and blocks follow through its binding.
    if (auto* p = prefs())
        p->customControls[index]->setIndex(app::layerPositionOfChoice(layerChooser.getIndex()), ncl::noForce,
                                           ncl::editorSource);
}

void CustomControl::followConsoleModel()
{
    auto* p = prefs();
    userKey->setVisible(p != nullptr && p->consoleModel->getIndex() == modelFull);
    repaint();
}

std::unique_ptr<gui_modules::ZarnListBox> CustomControl::makeLayerList()
{
    auto* p = prefs();
    const int model = p != nullptr ? p->consoleModel->getIndex() : modelFull;
    // The model is captured by value when the list is made, so a list already open keeps its
    // dimming if the console model changes.
    return makeChooserList(listWidth, listRowHeight, layerChooser,
                           [model](int row) { return app::isLayerChoiceDimmed(model, row); });
}

void CustomControl::buttonClicked(juce::Button* button)
{
    auto* p = prefs();
    if (p == nullptr)
        return;
    // The step starts from the layer shown, -1 for left and 1 for right, and showLayer runs from
    // the preference's binding rather than from here.
    if (button == leftArrow.get() || button == rightArrow.get())
        p->customControls[index]->setIndex(app::customLayerStep(layerPosition(), button == leftArrow.get() ? -1 : 1),
                                           ncl::noForce, ncl::editorSource);
    else if (button == layerKey.get())
        gui_modules::openPickList(*layerKey, makeLayerList());
}

void CustomControl::paint(juce::Graphics& g)
{
    // The component is declared opaque, so this fill has to cover its whole area; nothing behind
    // it is drawn.
    g.fillAll(juce::Colours::black);
    g.setColour(juce::Colour(titleBar));
    g.fillRect(6, 6, 634, 42);
}

void CustomControl::resized()
{
    gui_modules::place(Layout::placements, getWidth(), getHeight(),
                       [this](int child, int n) { return childAt(child, n); });
}

juce::Component* CustomControl::childAt(int child, int n)
{
    switch (child)
    {
        case L::title:
            return &title;
        case L::onTop:
            return pin.get();
        case L::layerKey:
            return layerKey.get();
        case L::userKey:
            return userKey.get();
        case L::leftArrow:
            return leftArrow.get();
        case L::rightArrow:
            return rightArrow.get();
        case L::blocks:
            // Only the blocks use n; an index outside 0 to 3 gives null instead of reading past
            // the array.
            return n >= 0 && n < blockCount ? blocks[(size_t) n].get() : nullptr;
        default:
            return nullptr;
    }
}
