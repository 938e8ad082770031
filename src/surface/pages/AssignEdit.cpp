// The CUSTOM CONTROLS page.
#include "surface/pages/AssignEdit.h"

#include "ae/CaudioEngine.h"
#include "ce/CcontrolEngine.h"
#include "ce/Cglobals.h"
#include "ce/Clocalprefs.h"
#include "ce/user/AssignmentTypes.h"
#include "ce/user/CuserControls.h"
#include "gui_modules/CallOutLauncher.h"
#include "gui_modules/Palette.h"
#include "gui_modules/Placement.h"
#include "gui_modules/ZarnListBox.h"
#include "ncl/Cstr.h"
#include "popups/NameEditor.h"
#include "resources/ImageCatalogue.h"
#include "shell/AssignPageRules.h"
#include "shell/CustomControlRules.h"

#include <cstring>

namespace
{
using gui_modules::Placement;
using L = AssignEdit::Layout;
namespace rules = app::assign;
namespace layers = app::userLayers;

// Keys of the page's bindings. modeTag and parameterTag are bound anew whenever another element is
// selected; the others are bound once in the constructor. parameterTag covers three parameters in
// one call, and no tag here takes the values 5 and 6 that follow it.
enum Tag : int
{
    layerTag = 0,
    blockTag = 1,
    elementTag = 2,
    modeTag = 3,
    parameterTag = 4,
    choiceTag = 7,
    modelTag = 8
};

constexpr juce::uint32 textColour = 0xffcbcbcb;
constexpr juce::uint32 arrowOff = 0xff8e8e8e;
constexpr juce::uint32 panel = 0xff2b2b2b;
constexpr juce::uint32 gpioPicture = 0xff8e8e8e;
// The number handed to the alert along with the CLR ALL question.
constexpr int resetQuestion = 1;
// Value of the element selection that means the encoder. Any other value is treated as a button,
// and that decides how an element's type number is read.
constexpr int encoderElement = 0;
constexpr int upperElement = 1;
constexpr int layerListWidth = 156;
constexpr int layerListRow = 32;
constexpr int gpioListWidth = 136;
constexpr int gpioListRow = 40;
constexpr int sendTargets = 28;
// Send lists start at this strip and have sendTargets rows, so they cover strips 48 to 75.
constexpr int firstSendStrip = 48;
constexpr int nameLength = 16;

/** The panels the page paints behind its children. */
struct Panel
{
    int x, y, w, h;
};
// Fixed pixel positions that have to move together with Layout::placements. The panel at 336, 54,
// for example, is the one behind the FUNCTION header, which is placed at the same point.
constexpr Panel panels[] = {
    {6, 4, 1146, 44},   {6, 54, 324, 40},   {336, 54, 268, 40},   {610, 54, 268, 40},
    {884, 54, 268, 40}, {6, 100, 324, 204}, {6, 310, 159, 128},   {170, 310, 159, 128},
    {6, 488, 164, 88},  {6, 584, 164, 88},  {172, 488, 164, 184},
};

/** Button types whose first parameter is a strip, and the encoder types likewise. */
bool firstIsStrip(bool encoder, int type)
{
    // The kind of element is settled first, and the type is then compared with the constants of
    // that kind alone. encoderSelectedSend is left out on purpose: refreshTables gives it a strip
    // list too, but one limited to the sends.
    if (encoder)
        return type == ce::encoderFader || type == ce::encoderPan || type == ce::encoderFixedSend;
    switch (type)
    {
        case ce::buttonMute:
        case ce::buttonSolo:
        case ce::buttonInsertPre:
        case ce::buttonInsertPost:
        case ce::buttonSendsOnFader:
        case ce::buttonChannelPage:
        case ce::buttonFaderStart:
            return true;
        default:
            return false;
    }
}

std::unique_ptr<gui_modules::IconButton> makeArrow(const char* image)
{
    return std::make_unique<gui_modules::IconButton>(
        36, 36, resources::getImage(image), nullptr, gui_modules::IconButton::plainCaptionBelow,
        juce::Colour(textColour), juce::Colour(gui_modules::IconButton::noBackground), juce::Colour(arrowOff));
}

// The text may be left empty for headers that are filled later: layerChanged writes the layer
// header, refreshTables the two parameter headers.
gui_modules::TextLabel makeLabel(int w, int h, float font, const char* text = "")
{
    return {w, h, font, juce::Colour(textColour), text, juce::Justification::centred, 0};
}
} // namespace

// One row for each Child value. The number after the size is how many children share the row, and
// for the blocks the step of 80 follows it. The COLOR and GPIO MODE keys overlap at y 344;
// layerChanged sets the visibility of each from the layer.
const Placement AssignEdit::Layout::placements[20] = {
    {L::title, 400, 4, 400, 44},
    {L::layerKey, 16, 8, 132, 36},
    {L::userKey, 156, 8, 56, 36},
    {L::gpioKey, 216, 8, 56, 36},
    {L::previousKey, 280, 8, 36, 36},
    {L::nextKey, 324, 8, 36, 36},
    {L::layerHeader, 6, 54, 324, 44},
    {L::functionHeader, 336, 54, 268, 44},
    {L::firstHeader, 610, 54, 268, 44},
    {L::secondHeader, 884, 54, 268, 44},
    {L::blocks, 8, 102, AssignBlock::width, AssignBlock::height, 4, 80},
    {L::settingsLabel, 6, 310, 159, 32},
    {L::colourKey, 22, 344, 124, 40},
    {L::gpioModeKey, 16, 344, 136, 40},
    {L::resetKey, 22, 392, 124, 40},
    {L::controlLabel, 170, 310, 159, 32},
    {L::nameKey, 186, 344, 124, 40},
    {L::functionList, 336, 100, 268, 338},
    {L::firstLists, 610, 100, 268, 338, 2},
    {L::secondLists, 884, 100, 268, 338, 3},
};

// The order matters: the children are built, added and placed before the bindings are made,
// because the callbacks use them without checking that they exist.
AssignEdit::AssignEdit(const Sources& sourcesIn)
    : sources(sourcesIn), title(makeLabel(400, 44, 24.0f, "CUSTOM CONTROLS")), layerHeader(makeLabel(324, 44, 24.0f)),
      functionHeader(makeLabel(268, 44, 24.0f, "FUNCTION")), firstHeader(makeLabel(268, 44, 24.0f)),
      secondHeader(makeLabel(268, 44, 24.0f)), settingsLabel(makeLabel(159, 32, 18.0f, "SETTINGS")),
      controlLabel(makeLabel(159, 32, 18.0f, "CONTROL")), question([this](int) { resetLayer(); })
{
    auto& selection = sources.selection;
    // Holds a row of the LAYER list, not a layer number. It belongs to this page;
    // rules::choiceOfLayer and rules::layerOfChoice translate between the two.
    layerChoice.defineEnum("", nullptr, 0, rules::layerChoiceCount, rules::layerChoiceNames(), false);
    // Each opening starts on the upper button. The element selection is shared with the
    // custom-control windows, so they see this change too.
    selection.element.setIndex(upperElement, ncl::noForce, ncl::editorSource);

    layerKey = std::make_unique<gui_modules::MultiButton>(132, 36, resources::getImage("actionArrowDownX12Y12_png"),
                                                          "LAYER", gui_modules::MultiButton::iconRight,
                                                          gui_modules::MultiButton::titleAndValue);
    layerKey->background = gui_modules::paletteColour(gui_modules::grey1);
    layerKey->setParameter(&layerChoice);
    // This key and the GPIO key are tied to the layer selection itself, each with its own layer
    // value. They therefore get no listener below and have no branch in buttonClicked.
    userKey = std::make_unique<gui_modules::RadioSwitch>(56, 36, layers::user, "USER", &selection.layer,
                                                         juce::Colour(textColour), false);
    gpioKey = std::make_unique<gui_modules::RadioSwitch>(56, 36, layers::gpio, "GPIO", &selection.layer,
                                                         juce::Colour(textColour), false);
    previousKey = makeArrow("arrowLX16Y16_png");
    nextKey = makeArrow("arrowRX16Y16_png");
    colourKey =
        std::make_unique<gui_modules::ActionButton>(124, 40, resources::getImage("chncolorX24Y24_png"), "COLOR", true);
    gpioModeKey = std::make_unique<gui_modules::MultiButton>(136, 40, resources::getImage("listboxX4Y16_png"),
                                                             "GPIO MODE", gui_modules::MultiButton::iconRight,
                                                             gui_modules::MultiButton::titleAndValue);
    resetKey =
        std::make_unique<gui_modules::ActionButton>(124, 40, resources::getImage("dangerX24Y24_png"), "CLR ALL", true);
    nameKey = std::make_unique<gui_modules::ActionButton>(124, 40, resources::getImage("editX16Y16_png"), "NAME", true);

    // The mirror must already have its user controls: they are used without a null check here, in
    // selectedElement and in resetLayer.
    auto& user = *sources.mirror.userControls;
    for (int b = 0; b < (int) blocks.size(); ++b)
        blocks[(size_t) b] = std::make_unique<AssignBlock>(b, user, selection);
    functionList = std::make_unique<AssignTargetTable>(268, 338);
    const rules::RowSources rowSources{sources.engine, &sources.mirror, &sources.local};
    // All the lists are made once in the same size. Selecting another element only binds them anew
    // and changes which of them are visible.
    for (auto& list : stripLists)
        list = std::make_unique<AssignChannelTable>(268, 338, sources.engine);
    for (auto& list : itemLists)
        list = std::make_unique<AssignParamTable>(268, 338, rowSources);
    fxParamList = std::make_unique<AssignFxParamTable>(268, 338, sources.engine);

    for (auto* label :
         {&title, &layerHeader, &functionHeader, &firstHeader, &secondHeader, &settingsLabel, &controlLabel})
        addAndMakeVisible(*label);
    // The casts give the keys, which are of different classes, the one pointer type that the
    // braced list needs.
    for (juce::Button* key : {static_cast<juce::Button*>(layerKey.get()), static_cast<juce::Button*>(userKey.get()),
                              static_cast<juce::Button*>(gpioKey.get()), static_cast<juce::Button*>(previousKey.get()),
                              static_cast<juce::Button*>(nextKey.get()), static_cast<juce::Button*>(colourKey.get()),
                              static_cast<juce::Button*>(resetKey.get()), static_cast<juce::Button*>(nameKey.get())})
        addAndMakeVisible(*key);
    // Added hidden, since it belongs to the GPIO layer alone; layerChanged shows it there.
    addChildComponent(*gpioModeKey);
    for (juce::Button* key : {static_cast<juce::Button*>(layerKey.get()), static_cast<juce::Button*>(previousKey.get()),
                              static_cast<juce::Button*>(nextKey.get()), static_cast<juce::Button*>(colourKey.get()),
                              static_cast<juce::Button*>(gpioModeKey.get()), static_cast<juce::Button*>(resetKey.get()),
                              static_cast<juce::Button*>(nameKey.get())})
        key->addListener(this);
    for (auto& b : blocks)
        addAndMakeVisible(*b);
    addAndMakeVisible(*functionList);
    // The parameter lists start hidden as well, because they lie on top of each other.
    // refreshTables shows the ones the selected element needs.
    for (auto& list : stripLists)
        addChildComponent(*list);
    for (auto& list : itemLists)
        addChildComponent(*list);
    addChildComponent(*fxParamList);
    // Has to come after all the children are made: childAt returns null for one that is not, and
    // it would be left without bounds.
    placeChildren();
    // Holds because paint begins by filling the whole page with black.
    setOpaque(true);
    setSize(width, height);

    // A first parameter for the key, taken from block 0. selectionChanged replaces it with that of
    // the selected block while the GPIO layer is shown.
    if (sources.mirror.gpio[0] != nullptr)
        gpioModeKey->setParameter(sources.mirror.gpio[0]->mode);
    bindings.bindQuietly(layerTag, &selection.layer, [this] { layerChanged(); });
    bindings.bindQuietly(blockTag, &selection.block, [this] { selectionChanged(); });
    bindings.bindQuietly(elementTag, &selection.element, [this] { selectionChanged(); });
    bindings.bindQuietly(choiceTag, &layerChoice, [this] { chooseLayer(); });
    // The console model is optional. Without one the page behaves as for modelFull.
    if (selection.consoleModel != nullptr)
        bindings.bindQuietly(modelTag, selection.consoleModel, [this] { consoleModelChanged(); });
    // The first pass is run by hand, so the page is right from the start and does not depend on a
    // binding calling back when it is made. layerChanged also brings the blocks, the element
    // bindings and the lists up to date.
    layerChanged();
    consoleModelChanged();
}

AssignEdit::~AssignEdit()
{
    // Comes first, so that no parameter change reaches the page while its parts are being taken
    // down.
    bindings.unbindAll();
    for (juce::Button* key : {static_cast<juce::Button*>(layerKey.get()), static_cast<juce::Button*>(previousKey.get()),
                              static_cast<juce::Button*>(nextKey.get()), static_cast<juce::Button*>(colourKey.get()),
                              static_cast<juce::Button*>(gpioModeKey.get()), static_cast<juce::Button*>(resetKey.get()),
                              static_cast<juce::Button*>(nameKey.get())})
        key->removeListener(this);
    // The mode belongs to the mirror, not to this page, so the key lets go of it. layerKey keeps
    // its parameter: layerChoice is declared before the key and is therefore destroyed after it.
    gpioModeKey->setParameter(nullptr);
}

// Turns a Child value into its component, which the page goes on owning. n picks one of several on
// the same row: a block from 0 to 3, or in the list columns 0 for strips and 1 for items, and in
// the second column 2 for the effect parameters. Other rows ignore it.
juce::Component* AssignEdit::childAt(int child, int n)
{
    switch (child)
    {
        case L::title:
            return &title;
        case L::layerKey:
            return layerKey.get();
        case L::userKey:
            return userKey.get();
        case L::gpioKey:
            return gpioKey.get();
        case L::previousKey:
            return previousKey.get();
        case L::nextKey:
            return nextKey.get();
        case L::layerHeader:
            return &layerHeader;
        case L::functionHeader:
            return &functionHeader;
        case L::firstHeader:
            return &firstHeader;
        case L::secondHeader:
            return &secondHeader;
        case L::blocks:
            return blocks[(size_t) n].get();
        case L::settingsLabel:
            return &settingsLabel;
        case L::colourKey:
            return colourKey.get();
        case L::gpioModeKey:
            return gpioModeKey.get();
        case L::resetKey:
            return resetKey.get();
        case L::controlLabel:
            return &controlLabel;
        case L::nameKey:
            return nameKey.get();
        case L::functionList:
            return functionList.get();
        case L::firstLists:
            // The two arms have different pointer types, so one is cast to the common base.
            return n == 0 ? static_cast<juce::Component*>(stripLists[0].get()) : itemLists[0].get();
        case L::secondLists:
            if (n == 2)
                return fxParamList.get();
            return n == 0 ? static_cast<juce::Component*>(stripLists[1].get()) : itemLists[1].get();
        default:
            return nullptr;
    }
}

// Only the blocks are spread out by their step: block 2 lands at x = 8 + 2 * 80 = 168. The three
// lists of the second column all get the same bounds, 884, 100, 268, 338.
void AssignEdit::placeChildren()
{
    // The runs of list children lie on top of each other: place each at the run's first position.
    for (const auto& row : Layout::placements)
        for (int n = 0; n < row.count; ++n)
            if (auto* child = childAt(row.child, n))
                child->setBounds(row.child == L::blocks ? row.boundsOf(n, width, height)
                                                        : row.boundsOf(0, width, height));
}

// child must name a key. For a label or a list the cast yields null, which must not be
// dereferenced.
juce::Button& AssignEdit::getKey(int child)
{
    return *dynamic_cast<juce::Button*>(childAt(child, 0));
}

// Any value other than the three cases gives the FUNCTION header.
const gui_modules::TextLabel& AssignEdit::header(int child) const
{
    switch (child)
    {
        case L::layerHeader:
            return layerHeader;
        case L::firstHeader:
            return firstHeader;
        case L::secondHeader:
            return secondHeader;
        default:
            return functionHeader;
    }
}

// Looked up anew on each call, so the result follows the selection. It can be null, and the
// callers here test for that before using it.
ce::CuserControlElement* AssignEdit::selectedElement() const
{
    const auto& s = sources.selection;
    return sources.mirror.userControls->getElement(s.layer.getIndex(), s.block.getIndex(), s.element.getIndex());
}

// Runs for every change of layer, whether it came from the list, the arrows, the USER or GPIO key,
// or from outside the page. The element is corrected before selectionChanged binds to it, so the
// page does not settle on one the layer lacks.
void AssignEdit::layerChanged()
{
    // Inside this method L is the layer number and hides the Layout alias of the same name.
    const int L = layer();
    auto& element = sources.selection.element;
    for (auto* arrow : {previousKey.get(), nextKey.get()})
    {
        // Sent without notification, because a notified toggle counts as a click and buttonClicked
        // would step the layer again.
        arrow->setToggleState(L >= layers::firstNumbered, juce::dontSendNotification);
        arrow->repaint();
    }
    const char* header = app::customLayerTitle(L);
    if (*header == 0)
        layerHeader.setText({}, juce::dontSendNotification);
    else
        gui_modules::setLabelText(&layerHeader, header, (int) std::strlen(header));
    // Negative for a layer that is not in the LAYER list; the list then keeps its last row.
    // Otherwise the write can run chooseLayer, which writes the layer back, so the two
    // translations must undo each other or the page would leave the layer just picked.
    const int choice = rules::choiceOfLayer(L);
    if (choice >= 0)
        layerChoice.setIndex(choice, ncl::noForce, ncl::editorSource);
    colourKey->setVisible(L >= layers::firstNumbered);
    gpioModeKey->setVisible(L == layers::gpio);
    // Elements a layer does not have are never edited: the selection moves to the upper button.
    element.setIndex(app::controlSelectionForLayer(L, element.getIndex()), ncl::noForce, ncl::editorSource);
    rebindBlocks();
    // Called even if the element index stayed the same: the same index on another layer is another
    // element, and the element binding would not report that. If the index did move, this may be a
    // second run, which merely repeats the work.
    selectionChanged();
}

// Moves the page to the element now selected: its type and parameters are bound, the function list
// and the parameter lists follow, and the blocks are repainted.
void AssignEdit::selectionChanged()
{
    auto* element = selectedElement();
    if (element != nullptr)
    {
        bindings.bindQuietly(modeTag, element->mode, [this] { typeChanged(); });
        // A changed parameter refreshes the lists without scrolling, so a list does not jump under
        // the user who has just picked a row in it.
        bindings.bindQuietly(parameterTag, {element->params[0], element->params[1], element->params[2]},
                             [this] { refreshTables(false); });
    }
    else
    {
        // Without this the page would go on reacting to the element that was selected before.
        bindings.unbind(modeTag);
        bindings.unbind(parameterTag);
    }
    const bool encoder = sources.selection.element.getIndex() == encoderElement;
    // The last argument tells the list whether the element has a function at all; type 0 means
    // that it has none.
    functionList->bind(element != nullptr ? element->mode : nullptr, encoder,
                       element != nullptr && element->getType() != 0);
    // Scrolls this time, so that the values of the newly selected element come into view.
    refreshTables(true);
    if (layer() == layers::gpio)
    {
        // The mode is held per block. The range and null tests are the same as in buttonClicked,
        // and if they fail the key keeps the parameter it had.
        const int b = sources.selection.block.getIndex();
        if (b >= 0 && b < 4 && sources.mirror.gpio[b] != nullptr)
            gpioModeKey->setParameter(sources.mirror.gpio[b]->mode);
    }
    for (auto& b : blocks)
        b->repaint();
    repaint();
}

// A new type gives the parameters a new meaning, so the lists are chosen again and scrolled to the
// values, and the blocks are bound again.
void AssignEdit::typeChanged()
{
    refreshTables(true);
    rebindBlocks();
    refreshTables(false);
    repaint();
}

void AssignEdit::rebindBlocks()
{
    for (auto& b : blocks)
        b->rebind();
}

// The other direction of the translation in layerChanged: a row picked in the LAYER list becomes a
// layer number. The binding on the layer selection then updates the page.
void AssignEdit::chooseLayer()
{
    sources.selection.layer.setIndex(rules::layerOfChoice(layerChoice.getIndex()), ncl::noForce, ncl::editorSource);
}

void AssignEdit::consoleModelChanged()
{
    rebindBlocks();
    const auto* model = sources.selection.consoleModel;
    // USER is offered on the full model and when no model is known. The LAYER list needs no update
    // here, as makeLayerList reads the model each time the list is opened.
    userKey->setVisible(model == nullptr || model->getIndex() == modelFull);
    repaint();
}

// Hides everything first and then shows only what it has bound, so each early return leaves a
// consistent page with the unused columns empty. It runs again on every change of type or
// parameter, which lets the second column depend on the value chosen in the first.
void AssignEdit::refreshTables(bool scrollToValue)
{
    for (auto& list : stripLists)
        list->setVisible(false);
    for (auto& list : itemLists)
        list->setVisible(false);
    fxParamList->setVisible(false);
    firstHeader.setText({}, juce::dontSendNotification);
    secondHeader.setText({}, juce::dontSendNotification);

    auto* element = selectedElement();
    if (element == nullptr)
        return;
    const bool encoder = sources.selection.element.getIndex() == encoderElement;
    const int t = element->getType();
    // An element without a function has no parameters to choose, so both columns stay empty.
    if (t == 0)
        return;
    // Used below without a null check: an element with a function must have its first two
    // parameters.
    auto* p1 = element->params[0];
    auto* p2 = element->params[1];

    bool sendsView = false;
    if (firstIsStrip(encoder, t))
    {
        // All strips, from 0 up to the number of steps of the parameter.
        stripLists[0]->bind(p1, scrollToValue, p1->getSteps(), 0);
        stripLists[0]->setVisible(true);
    }
    else if (encoder && t == ce::encoderSelectedSend)
    {
        // Offers the send strips alone, 28 rows from strip 48 on.
        stripLists[0]->bind(p1, scrollToValue, sendTargets, firstSendStrip);
        stripLists[0]->setVisible(true);
    }
    else
    {
        // The last argument is the column. The first parameter is passed twice because in the
        // second column, bound further down, the list's own parameter and the first one differ.
        itemLists[0]->bind(p1, p1, scrollToValue, t, encoder, 0);
        itemLists[0]->setVisible(true);
        // A global page button needs a send as well, but only while its first parameter is set to
        // the sends view. For other pages the ordinary second column is used.
        sendsView = !encoder && t == ce::buttonGlobalPage && p1->getIndex() == ce::globalPageSendsView;
    }
    // Read once: the console may re-type the parameter meanwhile, and the text and its length must be of one label.
    const char* firstHeaderText = rules::displayLabel(p1);
    gui_modules::setLabelText(&firstHeader, firstHeaderText, (int) std::strlen(firstHeaderText));

    // A fixed send on an encoder thus gets all strips on the left and the 28 sends on the right.
    // These cases use a fixed header and return before the visibility of the second parameter is
    // asked for.
    if ((encoder && t == ce::encoderFixedSend) || sendsView)
    {
        stripLists[1]->bind(p2, scrollToValue, sendTargets, firstSendStrip);
        stripLists[1]->setVisible(true);
        secondHeader.setText(sendsView ? "SEND" : "SEND BUS", juce::dontSendNotification);
        return;
    }
    // The current choice has no second parameter, so that column and its header stay empty.
    if (!p2->isVisible())
        return;
    if ((encoder && t == ce::encoderFx) || (!encoder && t == ce::buttonFxParameter))
    {
        // The rows depend on the first parameter, whose index is passed in. Changing it comes back
        // here through parameterTag, so the list follows.
        fxParamList->bind(p2, scrollToValue, p1->getIndex(), encoder);
        fxParamList->setVisible(true);
    }
    else
    {
        itemLists[1]->bind(p2, p1, scrollToValue, t, encoder, 1);
        itemLists[1]->setVisible(true);
    }
    // Kept in a variable for the same reason as the first header.
    const char* secondHeaderText = rules::displayLabel(p2);
    gui_modules::setLabelText(&secondHeader, secondHeaderText, (int) std::strlen(secondHeaderText));
}

// Called for the answer to the CLR ALL question. The layer is read at that moment, and a layer or
// block that does not exist is passed over.
void AssignEdit::resetLayer()
{
    auto* layerNode = sources.mirror.userControls->getLayer(layer());
    if (layerNode == nullptr)
        return;
    for (int b = 0; b < ce::CuserControlLayer::blockCount; ++b)
    {
        auto* blockNode = layerNode->getBlock(b);
        if (blockNode == nullptr)
            continue;
        // Light and colour are optional on a block; where they exist, they go back to index 0.
        if (blockNode->led != nullptr)
            blockNode->led->setIndex(0, ncl::noForce, ncl::editorSource);
        if (blockNode->col != nullptr)
            blockNode->col->setIndex(0, ncl::noForce, ncl::editorSource);
        for (int e = 0; e < ce::CuserControlBlock::elementCount; ++e)
            if (auto* element = blockNode->getElement(e))
                element->resetToDefaults();
    }
    // Refreshes everything by hand, since the page is bound to the selected element alone and the
    // reset has touched all the others too.
    layerChanged();
}

// Built anew at each opening, so the greying fits the console model of that moment. A picked row
// goes into layerChoice, and chooseLayer takes it from there.
std::unique_ptr<gui_modules::ZarnListBox> AssignEdit::makeLayerList()
{
    auto list = std::make_unique<gui_modules::ZarnListBox>(layerListWidth, layerListRow, 0, &layerChoice, 0,
                                                           gui_modules::ZarnListBox::byIndex);
    const auto* model = sources.selection.consoleModel;
    const int consoleModel = model != nullptr ? model->getIndex() : modelFull;
    // The row number is also the choice index. Greying here changes the text colour and nothing
    // else.
    for (int row = 0; row < list->rowCount; ++row)
        if (rules::isLayerChoiceGreyed(consoleModel, row))
            list->rows[row]->setColour(juce::Label::textColourId, juce::Colour(rules::greyText));
    return list;
}

// Bound to the block selected at this moment; a later selection does not move an open pop-up.
// Without a block it stays unbound: no swatch is framed and a click on one changes nothing.
std::unique_ptr<AssignColorSelect> AssignEdit::makeColourSelect()
{
    auto* layerNode = sources.mirror.userControls->getLayer(layer());
    auto* blockNode = layerNode != nullptr ? layerNode->getBlock(sources.selection.block.getIndex()) : nullptr;
    auto pop = std::make_unique<AssignColorSelect>();
    if (blockNode != nullptr)
        pop->bind(blockNode->col, blockNode->led);
    return pop;
}

// The keys write a parameter or open a pop-up and do not update the page themselves; that is left
// to the bindings. CLR ALL only asks here, and resetLayer runs on the answer.
void AssignEdit::buttonClicked(juce::Button* button)
{
    auto& layerPar = sources.selection.layer;
    if (button == resetKey.get())
        question.showConfirm("RESET ALL CONTROLS", "ARE YOU SURE?", resetQuestion);
    else if (button == nameKey.get())
    {
        auto* element = selectedElement();
        if (element == nullptr)
            return;
        // The editor is given the name parameter of the element selected now, and the page as its
        // owner.
        NameEditor::Request request;
        request.target = element->name;
        request.title = "CONTROL NAME";
        request.actionIcon = resources::getImage("doneButtonX16Y16_png");
        request.closeText = "DONE";
        request.owner = this;
        request.mode = NameEditor::controlName;
        NameEditor::launchPlain(*nameKey, request, nameLength);
    }
    else if (button == colourKey.get())
    {
        // The same condition under which layerChanged shows the key.
        if (layer() >= layers::firstNumbered)
            gui_modules::launchCallOut(makeColourSelect(), *colourKey);
    }
    else if (button == layerKey.get())
        gui_modules::openPickList(*layerKey, makeLayerList());
    else if (button == previousKey.get())
        layerPar.setIndex(app::customLayerStep(layer(), -1), ncl::noForce, ncl::editorSource);
    else if (button == nextKey.get())
        layerPar.setIndex(app::customLayerStep(layer(), +1), ncl::noForce, ncl::editorSource);
    else if (button == gpioModeKey.get())
    {
        // The list is made for the mode of the selected block, and nothing opens if that block has
        // none.
        const int b = sources.selection.block.getIndex();
        if (b >= 0 && b < 4 && sources.mirror.gpio[b] != nullptr)
            gui_modules::openPickList(*gpioModeKey, std::make_unique<gui_modules::ZarnListBox>(
                                                        gpioListWidth, gpioListRow, 0, sources.mirror.gpio[b]->mode, 0,
                                                        gui_modules::ZarnListBox::byIndex));
    }
}

// Draws what lies behind the children: the black ground, the panels and, on the GPIO layer alone,
// the pictures of the jacks.
void AssignEdit::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colours::black);
    g.setColour(juce::Colour(panel));
    for (const auto& p : panels)
        g.fillRect(p.x, p.y, p.w, p.h);
    if (layer() >= layers::firstNumbered)
        g.drawRect(24, 504, 152, 56, 1);
    g.drawRect(216, 504, 152, 56, 1);
    if (layer() != layers::gpio)
        return;
    const auto jacks = resources::getImage("gpiojacksH45X13LA_png");
    const auto* model = sources.selection.consoleModel;
    const bool compact = model != nullptr && model->getIndex() == modelCompact;
    for (int i = 0; i < (int) blocks.size(); ++i)
    {
        // A jack is drawn only under a block that is shown.
        if (!blocks[(size_t) i]->isVisible())
            continue;
        // On the compact model the jacks of blocks 2 and 3 are greyed. The colour counts because
        // the last argument of drawImage makes the picture a mask filled with the current colour.
        g.setColour(juce::Colour(compact && i >= 2 ? rules::greyText : gpioPicture));
        // The image holds the jacks side by side in cells of 45 by 53. Jack 2 is cut out at x = 90
        // and drawn at x = 36 + 160 = 196; the step of 80 matches that of the blocks in
        // Layout::placements.
        g.drawImage(jacks, 36 + 80 * i, 244, 45, 53, 45 * i, 0, 45, 53, true);
    }
}
