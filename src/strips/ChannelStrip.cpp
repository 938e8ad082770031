// The channel strip: its fields by strip kind, its processing order, its layer slot and its clicks.
#include "strips/ChannelStrip.h"

#include "ae/Cchannel.h"
#include "ae/Cinsert.h"
#include "ce/Cfader.h"
#include "gui_modules/Palette.h"
#include "models/dynamics/Cdynamics.h"
#include "models/eq/Cequalizer.h"
#include "models/fx/Cfxunit.h"
#include "strips/DcaAssignField.h"
#include "strips/DynField.h"
#include "strips/EqField.h"
#include "strips/FaderField.h"
#include "strips/HomeField.h"
#include "strips/InField.h"
#include "strips/InsField.h"
#include "strips/MainField.h"
#include "strips/SendField.h"
#include "strips/SourceField.h"
#include "strips/StripNodes.h"

namespace
{
using strips::Kind;

constexpr int editorPositions = 10;
/** Editor grid: the y of each position for channels and aux channels (row 0) and the other kinds (row 1). */
constexpr int editorRowY[2][editorPositions] = {{0, 34, 82, 130, 178, 226, 274, 290, 338, 386},
                                                {0, 34, 82, 130, 178, 242, 226, 290, 338, 386}};
/** Position 6 of the editor grid belongs to the fader field; slots from 6 on sit one position lower. */
constexpr int faderPosition = 6;
constexpr int sectionTop = 2;
constexpr int inFieldY = 50;

int positionOfSlot(int slot)
{
    return slot < faderPosition ? slot : slot + 1;
}

ae::Cchannel* stripOf(int channel)
{
    return strips::stripAt(channel);
}
} // namespace

ChannelStrip::ChannelStrip(int width, int height, int channelIn, bool editorVariantIn)
    : channel(channelIn), editorVariant(editorVariantIn)
{
    selectionBinding.bindQuietly(strips::selectionParameter());

    if (editorVariant)
    {
        homeField = std::make_unique<HomeField>(width, headerHeight);
        faderField = std::make_unique<FaderField>(width, faderFieldHeight);
        addAndMakeVisible(*homeField);
        addAndMakeVisible(*faderField);
    }
    else
    {
        sourceField = std::make_unique<SourceField>(width, fieldHeight);
        addAndMakeVisible(*sourceField);
    }
    inField = std::make_unique<InField>(width, fieldHeight);
    gateField = std::make_unique<DynField>(width, fieldHeight, true);
    dynField = std::make_unique<DynField>(width, fieldHeight, false);
    eqField = std::make_unique<EqField>(width, fieldHeight);
    preInsField = std::make_unique<InsField>(width, fieldHeight, false);
    postInsField = std::make_unique<InsField>(width, fieldHeight, true);
    mainField = std::make_unique<MainField>(width, fieldHeight, false);
    sendField = std::make_unique<SendField>(width, fieldHeight);
    for (juce::Component* field : std::initializer_list<juce::Component*>{
             inField.get(), gateField.get(), dynField.get(), eqField.get(), preInsField.get(), postInsField.get(),
             mainField.get(), sendField.get()})
        addAndMakeVisible(*field);

    dcaAssignField = std::make_unique<DcaAssignField>(width, height);
    addChildComponent(*dcaAssignField);
    if (editorVariant)
    {
        viewMarker = std::make_unique<ActiveField>(width, fieldHeight);
        addAndMakeVisible(*viewMarker);
    }
    for (auto& area : clickAreas)
    {
        area = std::make_unique<ClickArea>();
        area->addListener(this);
        addAndMakeVisible(*area);
    }
    setSize(width, height);
}

ChannelStrip::~ChannelStrip()
{
    for (auto& area : clickAreas)
        area->removeListener(this);
}

juce::Component* ChannelStrip::fieldOfView(int view) const
{
    switch (view)
    {
        case strips::viewHome:
            return editorVariant ? (juce::Component*) homeField.get() : (juce::Component*) sourceField.get();
        case strips::viewInput:
            return inField.get();
        case strips::viewGate:
            return gateField.get();
        case strips::viewDynamics:
            return dynField.get();
        case strips::viewEq:
            return eqField.get();
        case strips::viewPreInsert:
            return preInsField.get();
        case strips::viewPostInsert:
            return postInsField.get();
        case strips::viewMainSends:
            return mainField.get();
        case strips::viewSends:
            return sendField.get();
        default:
            return nullptr;
    }
}

void ChannelStrip::setChannel(int newChannel)
{
    auto* strip = stripOf(newChannel);
    if (strip == nullptr)
    {
        showNoFields();
        return;
    }
    const auto kind = (Kind) strip->kind;
    fxBinding.bindQuietly(nullptr);
    channel = newChannel;
    tapBinding.bindQuietly(strip->ptap);
    dca = -1;
    fxUnit = -1;
    dcaAssignField->setVisible(false);

    if (sourceField != nullptr)
    {
        sourceField->setVisible(true);
        sourceField->setChannel(channel);
    }
    inField->setChannel(channel);
    if (kind == Kind::channel)
        gateField->setChannel(channel);
    else
        gateField->setVisible(false);
    if (strip->dynamics != nullptr)
        dynField->setChannel(channel);
    else
        dynField->setVisible(false);
    eqField->setChannel(channel);
    preInsField->setChannel(channel);
    if (faderField != nullptr)
        faderField->setChannel(channel);
    mainField->setChannel(channel);
    if (kind == Kind::aux)
        postInsField->setVisible(false);
    else
        postInsField->setChannel(channel);
    if (kind == Kind::matrix)
        sendField->setVisible(false);
    else
        sendField->setChannel(channel);

    if (kind == Kind::channel)
    {
        processBinding.bindQuietly(strip->proc);
    }
    else
    {
        processBinding.bindQuietly(nullptr);
        // On buses, mains and matrices the pre insert comes before the EQ.
        const bool busSide = kind != Kind::aux;
        slotOfView[strips::viewGate] = 2;
        slotOfView[strips::viewDynamics] = 3;
        slotOfView[strips::viewEq] = busSide ? 5 : 4;
        slotOfView[strips::viewPreInsert] = busSide ? 4 : 5;
    }
    for (int v = strips::viewPostInsert; v < strips::viewCount; ++v)
        slotOfView[v] = v;
    showProcessOrder();
    if (editorVariant)
        showViewMarker(ncl::indexOf(strips::pageParameter(), -1));
    setVisible(true);
}

void ChannelStrip::hideFields()
{
    for (int v = strips::viewHome; v < strips::viewNone; ++v)
        if (auto* field = fieldOfView(v); field != nullptr && field != homeField.get())
            field->setVisible(false);
    if (faderField != nullptr)
        faderField->setVisible(false);
}

void ChannelStrip::showNoFields()
{
    processBinding.bindQuietly(nullptr);
    fxBinding.bindQuietly(nullptr);
    tapBinding.bindQuietly(nullptr);
    channel = -1;
    dca = -1;
    fxUnit = -1;
    dcaAssignField->setVisible(false);
    hideFields();
    setVisible(true);
    repaint();
}

void ChannelStrip::setDca(int newDca)
{
    const int shown = newDca >= console::dcaCount ? 0 : newDca;
    if (strips::dcaAt(shown) == nullptr)
    {
        showNoFields();
        return;
    }
    processBinding.bindQuietly(nullptr);
    fxBinding.bindQuietly(nullptr);
    tapBinding.bindQuietly(nullptr);
    dca = shown;
    channel = -1;
    fxUnit = -1;
    dcaAssignField->setDca(dca);
    dcaAssignField->setVisible(true);
    dcaAssignField->toFront(false);
    hideFields();
    setVisible(true);
}

void ChannelStrip::setAssignment(ncl::Cnode* faderNode)
{
    assignmentBinding.bindQuietly(faderNode);
    if (faderNode != nullptr)
        applyAssignment(faderNode);
}

void ChannelStrip::applyAssignment(ncl::Cnode* faderNode)
{
    auto* slot = dynamic_cast<ce::Cfader*>(faderNode);
    if (slot == nullptr)
        return;
    const int type = ncl::indexOf(slot->type);
    const auto target = strips::decodeLayerSlot(type, ncl::indexOf(slot->index), ncl::indexOf(slot->destination),
                                                ncl::indexOf(selectionBinding.getParameter()));
    using Mode = strips::LayerTarget::Mode;
    using strips::SlotType;
    const bool hidesStrip =
        type == (int) SlotType::off || type == (int) SlotType::midi || type >= (int) SlotType::sends;
    if (hidesStrip)
    {
        showNoFields();
        setVisible(false);
        return;
    }
    switch (target.mode)
    {
        case Mode::channel:
            setChannel(target.strip);
            return;
        case Mode::dca:
            setDca(target.dca);
            return;
        case Mode::fx:
            showNoFields();
            fxUnit = target.unit;
            if (auto* unit = strips::fxUnitAt(fxUnit))
                fxBinding.bindQuietly(&unit->assignedChannel());
            return;
        case Mode::send:
        case Mode::midi:
        case Mode::empty:
        default:
            showNoFields();
            return;
    }
}

void ChannelStrip::showProcessOrder()
{
    auto* strip = stripOf(channel);
    if (strip == nullptr)
        return;
    const auto kind = (Kind) strip->kind;
    if (kind == Kind::channel && strip->proc != nullptr)
        strips::applyProcessOrder(strip->proc->getText(false), slotOfView);
    layoutRow = kind == Kind::channel || kind == Kind::aux ? 0 : 1;
    resized();
}

int ChannelStrip::editorY(int position) const
{
    return editorRowY[layoutRow][position];
}

void ChannelStrip::showViewMarker(int view)
{
    if (!editorVariant || view < strips::viewHome || view > strips::viewSends)
        return;
    const int slot = slotOfView[view];
    viewMarker->setBounds(0, editorY(positionOfSlot(slot)), getWidth(), slot == 0 ? headerHeight : fieldHeight);
}

juce::Rectangle<int> ChannelStrip::getClickAreaBounds(int area) const
{
    if (!editorVariant)
        return {0, sectionTop + sectionSlotPitch * area, getWidth(), fieldHeight};
    if (area == 0)
        return {0, 0, getWidth(), headerHeight};
    return {0, editorY(positionOfSlot(area)), getWidth(), fieldHeight};
}

void ChannelStrip::resized()
{
    for (int k = 0; k < clickAreaCount; ++k)
        clickAreas[(size_t) k]->setBounds(getClickAreaBounds(k));

    const std::pair<int, juce::Component*> processing[] = {{strips::viewGate, gateField.get()},
                                                           {strips::viewDynamics, dynField.get()},
                                                           {strips::viewEq, eqField.get()},
                                                           {strips::viewPreInsert, preInsField.get()},
                                                           {strips::viewPostInsert, postInsField.get()},
                                                           {strips::viewMainSends, mainField.get()},
                                                           {strips::viewSends, sendField.get()}};
    if (!editorVariant)
    {
        dcaAssignField->setTopLeftPosition(0, 0);
        sourceField->setTopLeftPosition(0, sectionTop);
        inField->setTopLeftPosition(0, inFieldY);
        for (const auto& [view, field] : processing)
            field->setTopLeftPosition(0, sectionTop + sectionSlotPitch * slotOfView[view]);
        return;
    }
    homeField->setTopLeftPosition(0, sectionTop);
    inField->setTopLeftPosition(0, editorY(positionOfSlot(slotOfView[strips::viewInput])));
    for (const auto& [view, field] : processing)
        field->setTopLeftPosition(0, editorY(positionOfSlot(slotOfView[view])));
    faderField->setTopLeftPosition(0, editorY(faderPosition));
    if (getParentComponent() != nullptr)
        toFront(true);
}

void ChannelStrip::paint(juce::Graphics& g)
{
    if (!editorVariant)
        g.fillAll(gui_modules::paletteColour(gui_modules::grey3));
}

bool ChannelStrip::followsSelection() const
{
    const auto* slot = dynamic_cast<const ce::Cfader*>(assignmentBinding.getNode());
    if (slot == nullptr || ncl::indexOf(slot->index) > 0)
        return false;
    const int type = ncl::indexOf(slot->type);
    return type == (int) strips::SlotType::channel || type == (int) strips::SlotType::bus;
}

void ChannelStrip::listenCallback(int tag, ncl::Cnode* node)
{
    switch (tag)
    {
        case assignmentTag:
            applyAssignment(node != nullptr ? node : assignmentBinding.getNode());
            break;
        case selectionTag:
            if (followsSelection())
                applyAssignment(assignmentBinding.getNode());
            if (editorVariant)
                showViewMarker(ncl::indexOf(strips::pageParameter(), -1));
            break;
        case processTag:
            if (channel >= 0)
                showProcessOrder();
            break;
        case fxTag:
            repaint();
            break;
        case tapTag:
            if (channel >= 0 && sendField->isVisible())
                sendField->setChannel(channel);
            break;
        default:
            break;
    }
}

void ChannelStrip::buttonClicked(juce::Button* button)
{
    for (int k = 0; k < clickAreaCount; ++k)
        if (clickAreas[(size_t) k].get() == button)
            handleClick(k, strips::isPopupClick(clickAreas[(size_t) k]->lastModifiers));
}

void ChannelStrip::toggleBlock(int view)
{
    auto* strip = stripOf(channel);
    if (strip == nullptr)
        return;
    ncl::Cpar* block = nullptr;
    if (view == strips::viewGate && gateField->isVisible() && gateField->getProcessor() != nullptr)
        block = &gateField->getProcessor()->getOn();
    else if (view == strips::viewDynamics && dynField->isVisible() && dynField->getProcessor() != nullptr)
        block = &dynField->getProcessor()->getOn();
    else if (view == strips::viewEq && eqField->isVisible() && strip->eq != nullptr)
        block = &strip->eq->onSwitch();
    else if (view == strips::viewPreInsert && preInsField->isVisible() && preInsField->getInsert() != nullptr)
        block = preInsField->getInsert()->on;
    else if (view == strips::viewPostInsert && postInsField->isVisible() && postInsField->getInsert() != nullptr)
        block = postInsField->getInsert()->on;
    strips::selectNextAsEditor(block);
}

void ChannelStrip::handleClick(int area, bool popupClick)
{
    auto* page = strips::pageParameter();
    int view = ncl::indexOf(page, -1);
    for (int v = 0; v < strips::viewCount; ++v)
        if (slotOfView[v] == area)
        {
            view = v;
            break;
        }

    if (popupClick)
    {
        toggleBlock(view);
        return;
    }

    auto* field = fieldOfView(view);
    const bool fieldShown = field != nullptr && field->isVisible();
    if (view == strips::viewHome)
    {
        strips::setIndexAsEditor(page, strips::viewHome);
    }
    else if (view >= strips::viewInput && view <= strips::viewMainSends && fieldShown)
    {
        strips::setIndexAsEditor(page, view);
    }
    else if (view == strips::viewSends && fieldShown)
    {
        // A second click on the open sends view of the selected strip turns the send page over.
        if (ncl::indexOf(page, -1) == strips::viewSends && ncl::indexOf(selectionBinding.getParameter(), -1) == channel)
            strips::selectNextAsEditor(strips::sendPageParameter());
        else
            strips::setIndexAsEditor(page, strips::viewSends);
    }
    if (!editorVariant && channel >= 0)
        selectionBinding.setIndex(channel);
}
