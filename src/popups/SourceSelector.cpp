// The source selector, its viewport and its overlay.
#include "popups/SourceSelector.h"

#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Cgroup.h"
#include "ae/CparTag.h"
#include "ae/Csolocfg.h"
#include "ae/Csource.h"
#include "ae/Cstat.h"
#include "ae/IoGroups.h"
#include "ce/CcontrolEngine.h"
#include "ce/Clocalprefs.h"
#include "gui_modules/CallOutLauncher.h"
#include "gui_modules/HeldModifiers.h"
#include "gui_modules/Palette.h"
#include "ncl/KeptUntilShutdown.h"
#include "popups/SourceGroupSelector.h"
#include "resources/ImageCatalogue.h"
#include "strips/ChannelIcon.h"
#include "strips/StripNodes.h"
#include "views/CallbackEvent.h"

using gui_modules::paletteColour;
using gui_modules::Placement;
using L = SourceSelector::Layout;

namespace
{
const char* const noneIcon = "routingNoneX16Y16_png";
const char* const renameIcon = "editX16Y16_png";
const char* const closeIcon = "closeX24Y24_png";

constexpr juce::uint32 keyOn = 0xffcbcbcb;
constexpr juce::uint32 keyOff = 0xff8e8e8e;
constexpr juce::uint32 soloOn = 0xffe7d600;
constexpr juce::uint32 copyOn = 0xff4175c8;
constexpr int sourceModeCount = 3;
constexpr juce::uint32 sourceModeColours[sourceModeCount] = {tiles::monoConnector, tiles::stereoConnector,
                                                             tiles::midSideConnector};
/** The answer code of the unassign question. */
constexpr int unassignQuestion = 1;
/** The copy-mode list's items the two keys write; a second press writes KEEP. */
constexpr int copyItems[2] = {1, 2};
/** The source meter and its scale end inside the selector, also at its narrower width with a target. */
constexpr int meterWidth = 180;
constexpr int scaleWidth = 204;

using SW = gui_modules::MultiSwitch;

Clocalprefs* localPreferences()
{
    auto* local = strips::localEngine();
    return local != nullptr ? local->localPrefs : nullptr;
}

ae::Csolocfg* soloConfig()
{
    auto* engine = strips::engine();
    return engine != nullptr && engine->config != nullptr ? engine->config->solo : nullptr;
}

void setStep(ncl::Cpar* par, int index)
{
    if (par != nullptr)
        par->setIndex(index, ncl::noForce, ncl::editorSource);
}

std::unique_ptr<ncl::CparInt> makePage(int pages)
{
    auto page = std::make_unique<ncl::CparInt>(nullptr);
    page->defineInt("dev", nullptr, 0, 1, pages);
    return page;
}

gui_modules::IconButton headerKey(int width, const char* icon, const char* text)
{
    return {width,
            36,
            resources::getImage(icon),
            text,
            gui_modules::IconButton::plainPictureRight,
            juce::Colour(keyOn),
            juce::Colour(gui_modules::IconButton::noBackground),
            juce::Colour(keyOff)};
}
} // namespace

constexpr Placement SourceSelector::Layout::placements[] = {
    {L::titleArea, 4, 8, 204, 44},
    {L::title, 56, 8, 208, 24},
    {L::groupName, 56, 26, 208, 24},
    {L::tagBox, 220, 12, SourceTagBox::width, SourceTagBox::height},
    {L::sourceSolo, 424, 12, 100, 36},
    {L::modeSwitch, 380, 12, 120, 36},
    {L::none, 220, 12, 100, 36},
    {L::rename, 140, 12, 120, 36, 1, 0, 0, Placement::fromRight},
    {L::copyCaption, 512, 8, 160, 16},
    {L::copyButtons, 512, 24, 80, 28, 2, 82},
    {L::unassign, 308, 8, 156, 44, 1, 0, 0, Placement::fromRight},
    {L::confirmation, 0, 0, 0, 0, 1, 0, 0, Placement::stretchWidth | Placement::stretchHeight},
    {L::linkPanel, 0, 378, selector::gridWidth, TxOptionbox::rowHeight},
    {L::close, 128, 12, 100, 36, 1, 0, 0, Placement::fromRight},
    {L::meter, 496, 16, meterWidth, 13},
    {L::meterScale, 480, 34, scaleWidth, 20},
    {L::viewport, 0, 60, -4, -66, 1, 0, 0, Placement::stretchWidth | Placement::stretchHeight},
};

void showTileGrid(juce::MyViewport& viewport, juce::Component& grid)
{
    viewport.setViewedComponent(&grid, false);
    viewport.setScrollBarsShown(true, false);
    viewport.setScrollBarThickness(12);
    viewport.setScrollOnDragEnabled(true);
    auto& bar = viewport.getVerticalScrollBar();
    bar.setColour(juce::ScrollBar::thumbColourId, paletteColour(gui_modules::grey5));
    bar.setColour(juce::ScrollBar::backgroundColourId, paletteColour(gui_modules::grey8));
    bar.setColour(juce::ScrollBar::trackColourId, paletteColour(gui_modules::grey4));
}

SourceSelectorViewport::SourceSelectorViewport(SourceSelector& selectorIn) : selector(selectorIn) {}

void SourceSelectorViewport::visibleAreaChanged(const juce::Rectangle<int>&)
{
    selector.resized();
}

ncl::CparInt& muteGroupSelectorPage()
{
    static auto& page = ncl::keepUntilShutdown(makePage(selector::sharedPageCount));
    return page;
}

SourceSelector::SourceSelector(int modeIn, ae::Cgroup* targetIn, bool multiSelectIn)
    : SourceSelector(modeIn, targetIn, multiSelectIn, RoutingTileNodes::ofProgram())
{
}

SourceSelector::SourceSelector(int modeIn, ae::Cgroup* targetIn, bool multiSelectIn, const RoutingTileNodes& nodesIn,
                               Handed handedIn)
    : titleLabel(208, 24, 14.0f, paletteColour(gui_modules::grey5), "SOURCE GROUP", juce::Justification::centredLeft,
                 juce::Font::plain),
      groupNameLabel(208, 24, 18.0f, paletteColour(gui_modules::grey8), "selgrp", juce::Justification::centredLeft,
                     juce::Font::plain),
      sourceSoloButton(100, 36, nullptr, nullptr, "SRC SOLO"), modeSwitch(120, 36, SW::rowOf3, nullptr, nullptr, false),
      noneButton(headerKey(100, noneIcon, "NONE")), renameButton(headerKey(120, renameIcon, "RENAME")),
      copyCaption(160, 16, 12.0f, paletteColour(gui_modules::grey6), "COPY CUSTOMIZATION", juce::Justification::centred,
                  juce::Font::plain),
      copyButtons{{80, 28, handedIn.copyMode, "", "", gui_modules::TxtButton::filledKey},
                  {80, 28, handedIn.copyMode, "", "", gui_modules::TxtButton::filledKey}},
      unassignButton(156, 44, resources::getImage(noneIcon), "UNASSIGN", true), confirmation(AlertWin::confirm),
      linkPanel(selector::gridWidth, modeIn != selector::sourceEditor, nodesIn),
      closeButton(headerKey(100, closeIcon, "CLOSE")),
      sourceMeter(meterWidth, 13, graphs::meters::level19Wide, graphs::meters::inputSource,
                  gui_modules::Meter::horizontalMeter, nodesIn.meters),
      meterScale(scaleWidth, 20, graphs::meters::level32, true), viewport(*this),
      mode(juce::jlimit(0, selector::modeCount - 1, modeIn)), rule(selector::ruleOf(mode)), multiSelect(multiSelectIn),
      target(targetIn), nodes(nodesIn), handed(handedIn), grid(*this, targetIn, nodesIn)
{
    if (rule.muteGroupTarget)
        pagePar = &muteGroupSelectorPage();
    else
    {
        ownPage = makePage(rule.pageCount);
        pagePar = ownPage.get();
    }

    for (auto* key : {&noneButton, &renameButton, &closeButton})
    {
        key->onColour = paletteColour(gui_modules::grey6);
        key->offColour = paletteColour(gui_modules::grey6);
    }
    modeSwitch.setSegmentColours(sourceModeColours[0], sourceModeColours[1], sourceModeColours[2]);
    sourceSoloButton.setColours(juce::Colour(soloOn), juce::Colour());
    if (auto* solo = soloConfig(); solo != nullptr && rule.sourceSolo)
        sourceSoloButton.setParameters(solo->sourceSoloOn, nullptr, nullptr, false);
    for (int k = 0; k < 2; ++k)
    {
        auto& key = copyButtons[k];
        if (handed.copyMode != nullptr)
            key.setText(juce::String::fromUTF8(handed.copyMode->getItemText(copyItems[k], false)), key.textInset);
        key.valueIndex = copyItems[k];
        key.releaseIndex = 0;
        key.outlineThickness = 2;
        key.onColour = juce::Colour(copyOn);
        key.offColour = paletteColour(gui_modules::grey4);
    }

    showTileGrid(viewport, grid);

    for (int child = 0; child < L::childCount; ++child)
        if (adds(child))
            for (int n = 0; n < (child == L::copyButtons ? 2 : 1); ++n)
                addAndMakeVisible(childAt(child, n));
    // Shown by what they show: the tag box, the source switch, the panels and the confirmation.
    for (juce::Component* c : {(juce::Component*) &tagBox, (juce::Component*) &modeSwitch,
                               (juce::Component*) &linkPanel, (juce::Component*) &confirmation})
        c->setVisible(false);
    for (auto* key : {(juce::Button*) &titleArea, (juce::Button*) &noneButton, (juce::Button*) &renameButton,
                      (juce::Button*) &unassignButton, (juce::Button*) &closeButton})
        key->addListener(this);
    if (rule.unassign)
        confirmation.setMessage("UNASSIGN MUTE GROUP?", "Remove all selected sources?");

    setSize(target != nullptr ? selector::widthWithTarget : selector::widthWithoutTarget, selector::selectorHeight);

    auto* prefs = localPreferences();
    bindings.bindQuietly(
        pageTag, std::vector<ncl::Cnode*>{pagePar, nodes.cardType, prefs != nullptr ? prefs->consoleModel : nullptr},
        [this] { refresh(pageTag); });
    if (rule.sourceSolo)
        if (auto* solo = soloConfig())
            bindings.bindQuietly(soloEnableTag, solo->sourceSolo, [this] { refresh(soloEnableTag); });
    if (rule.noneNeedsEditSwitch)
        if (auto* local = strips::localEngine())
            bindings.bind(editSwitchTag, local->viewFlag, [this] { refresh(editSwitchTag); });
    refresh(pageTag);
    if (rule.sourceSolo)
        refresh(soloEnableTag);
}

SourceSelector::~SourceSelector()
{
    confirmation.withdrawQuestion(this);
    for (auto* key : {(juce::Button*) &titleArea, (juce::Button*) &noneButton, (juce::Button*) &renameButton,
                      (juce::Button*) &unassignButton, (juce::Button*) &closeButton})
        key->removeListener(this);
    bindings.unbindAll();
}

bool SourceSelector::adds(int child) const
{
    switch (child)
    {
        case L::tagBox:
            return rule.tagBox;
        case L::sourceSolo:
            return rule.sourceSolo;
        case L::modeSwitch:
            return rule.modeSwitch != selector::SwitchUse::never;
        case L::none:
            return rule.none;
        case L::rename:
            return rule.rename;
        case L::copyCaption:
        case L::copyButtons:
            return rule.copyButtons;
        case L::unassign:
        case L::confirmation:
            return rule.unassign;
        case L::linkPanel:
            return target == nullptr;
        case L::close:
            return rule.close;
        case L::meter:
        case L::meterScale:
            return rule.sourceMeter;
        default:
            return child >= 0 && child < L::childCount;
    }
}

juce::Component* SourceSelector::childAt(int child, int n)
{
    if (!adds(child))
        return nullptr;
    switch (child)
    {
        case L::titleArea:
            return &titleArea;
        case L::title:
            return &titleLabel;
        case L::groupName:
            return &groupNameLabel;
        case L::tagBox:
            return &tagBox;
        case L::sourceSolo:
            return &sourceSoloButton;
        case L::modeSwitch:
            return &modeSwitch;
        case L::none:
            return &noneButton;
        case L::rename:
            return &renameButton;
        case L::copyCaption:
            return &copyCaption;
        case L::copyButtons:
            return n >= 0 && n < 2 ? &copyButtons[n] : nullptr;
        case L::unassign:
            return &unassignButton;
        case L::confirmation:
            return &confirmation;
        case L::linkPanel:
            return &linkPanel;
        case L::close:
            return &closeButton;
        case L::meter:
            return &sourceMeter;
        case L::meterScale:
            return &meterScale;
        case L::viewport:
            return &viewport;
        default:
            return nullptr;
    }
}

void SourceSelector::resized()
{
    gui_modules::place(Layout::placements, getWidth(), getHeight(),
                       [this](int child, int n) { return childAt(child, n); });
}

int SourceSelector::getPage() const
{
    return juce::jlimit(0, rule.pageCount - 1, pagePar->getIndex());
}

int SourceSelector::shownEntry() const
{
    return selector::shownEntry(rule, getPage(), groupPar != nullptr ? groupPar->getIndex() : -1,
                                indexPar != nullptr ? indexPar->getIndex() : -1);
}

ae::Csource* SourceSelector::shownSource() const
{
    const int entry = shownEntry();
    return entry >= 0 ? nodes.source(entry) : nullptr;
}

bool SourceSelector::editSwitchOn() const
{
    const auto* local = strips::localEngine();
    return local != nullptr && ncl::isOn(local->viewFlag);
}

void SourceSelector::setTarget(ncl::Cpar* groupParIn, ncl::Cpar* indexParIn)
{
    groupPar = groupParIn;
    indexPar = indexParIn;
    bindings.bind(groupTag, groupPar, [this] { refresh(groupTag); });
    bindings.bind(indexTag, indexPar, [this] { refresh(indexTag); });
    if (!groupJumpPending)
        return;
    groupJumpPending = false;
    if (groupPar != nullptr)
        if (const int page = selector::pageOfTarget(rule, groupPar->getIndex()); page >= 0)
            setStep(pagePar, page);
}

void SourceSelector::refresh(int tag)
{
    const bool target01 = tag == groupTag || tag == indexTag;
    if (target01 || tag == pageTag)
    {
        refreshMarks();
        if (target01 && rule.sourceMeter)
            followMeter();
    }
    if (target01 || tag == pageTag || tag == editSwitchTag)
        followModeSwitch();
    if (tag == pageTag || tag == streamCountTag)
        rebuildPage(tag == pageTag);
    if (target01 || tag == soloEnableTag)
        followSourceSolo();
    if (tag == sourceModeTag)
        repaint();
    if (tag == editSwitchTag)
        showNone();
}

void SourceSelector::refreshMarks()
{
    const int groupStep = groupPar != nullptr ? groupPar->getIndex() : -1;
    const bool showsTargetGroup = groupPar == nullptr || selector::pageOfTarget(rule, groupStep) == getPage();
    if (!(multiSelect && gui_modules::isMarkingHeld() && showsTargetGroup))
        clearMarks();
    if (multiSelect)
        if (const int entry = shownEntry(); entry >= 0)
            if (const int p = entry - selector::groupFirst(getPage() + 1); p >= 0 && p < selector::maxTiles)
                grid.tile(p).mark = true;
    grid.repaint();
}

void SourceSelector::followMeter()
{
    if (groupPar == nullptr || indexPar == nullptr)
        return;
    const int entry = selector::meterEntry(groupPar->getIndex(), indexPar->getIndex());
    sourceMeter.sourceIndex = entry;
    sourceMeter.side = entry >= 0 && entry % 2 == 0 ? 1 : 0;
    repaint();
}

void SourceSelector::followModeSwitch()
{
    auto* source = shownSource();
    if (rule.modeSwitch == selector::SwitchUse::shown)
    {
        bindings.bindQuietly(sourceModeTag, source != nullptr ? source->mode : nullptr,
                             [this] { refresh(sourceModeTag); });
        const bool input = source != nullptr && !source->internal;
        const bool allowed = mode != selector::inputRouting || editSwitchOn();
        if (input)
            modeSwitch.setParameterAndLabels(source->mode, nullptr);
        modeSwitch.setVisible(input && allowed);
        if (input)
            for (int s = 0; s < sourceModeCount; ++s)
                if (auto* caption = modeSwitch.getCaption(s))
                    caption->setText(source->mode->getItemText(s, true), juce::dontSendNotification);
    }
    else
        modeSwitch.setVisible(false);
    if (rule.tagBox)
    {
        tagBox.setTags(source != nullptr ? source->tags : nullptr);
        tagBox.setVisible(source != nullptr);
    }
}

void SourceSelector::rebuildPage(bool pageChanged)
{
    const int page = getPage();
    const int group = page + 1;
    if (page == selector::modulePage)
        groupNameLabel.setText(juce::String::fromUTF8(ncl::textOf(nodes.moduleType)), juce::dontSendNotification);
    else
        groupNameLabel.setText(group == tiles::cardChooserGroup ? ae::cardGroupName(false)
                                                                : ae::sourceGroup(group).label,
                               juce::dontSendNotification);
    grid.showPage(page);
    viewport.setViewPosition(0, 0);
    if (rule.muteGroupTarget)
        setSize(getWidth(), selector::muteGroupSelectorHeight(page));
    if (!pageChanged)
        return;

    ncl::Cpar* streamCount = nullptr;
    if (nodes.status != nullptr)
        streamCount = page == selector::usbPage      ? nodes.status->usbcnt
                      : page == selector::tellixPage ? nodes.status->txUpcnt
                                                     : nullptr;
    bindings.bindQuietly(streamCountTag, streamCount, [this] { refresh(streamCountTag); });
    if (target == nullptr)
    {
        linkPanel.setVisible(page == selector::tellixPage);
        const bool aes50 = page >= selector::firstAes50Page && page <= selector::lastAes50Page;
        if (aes50)
            grid.deviceChain.setPort(page - selector::firstAes50Page);
        grid.deviceChain.setVisible(aes50);
    }
    repaint();
    if (rule.postsPageChange)
        notifyParent(pageChangedNotice, pagePar);
}

void SourceSelector::followSourceSolo()
{
    if (!rule.sourceSolo)
        return;
    auto* solo = soloConfig();
    sourceSoloButton.setVisible(solo != nullptr && ncl::isOn(solo->sourceSolo));
    if (solo == nullptr)
        return;
    if (indexPar != nullptr)
        setStep(solo->sourceSoloInput, indexPar->getIndex());
    if (groupPar != nullptr)
        setStep(solo->sourceSoloGroup, groupPar->getIndex());
    if (indexPar != nullptr)
        setStep(solo->sourceSoloInput, indexPar->getIndex());
}

void SourceSelector::showNone()
{
    if (rule.none)
        noneButton.setVisible(!rule.noneNeedsEditSwitch || editSwitchOn());
}

void SourceSelector::notifyParent(int value, CallbackSender sender)
{
    postCallbackEvent(dynamic_cast<juce::MessageListener*>(getParentComponent()), CallbackEvent::sourceSelectorDone,
                      value, sender);
}

void SourceSelector::selectSource(int boxIndex)
{
    if (boxIndex >= 0 && boxIndex < selector::pageCount(getPage()))
    {
        const int entry = selector::groupFirst(getPage() + 1) + boxIndex;
        if (target != nullptr)
        {
            if (auto* source = nodes.source(entry); source != nullptr && source->tags != nullptr)
                source->tags->toggleGroupTag(target->tagHash, target->tagText.getText(), true, true);
        }
        else
        {
            setStep(indexPar, boxIndex);
            setStep(groupPar, rule.offset + getPage());
            setStep(indexPar, boxIndex);
            if (rule.sourceSolo)
                followSourceSolo();
        }
    }
    if (rule.postsPick)
        notifyParent(pickedNotice, this);
}

bool SourceSelector::isSelected(int boxIndex) const
{
    if (!multiSelect || boxIndex < 0 || boxIndex >= selector::maxTiles)
        return false;
    const auto& t = const_cast<SourceSelector*>(this)->grid.tile(boxIndex);
    return t.isVisible() && t.mark;
}

void SourceSelector::clearMarks()
{
    for (int p = 0; p < selector::maxTiles; ++p)
        grid.tile(p).mark = false;
}

void SourceSelector::hideOwner()
{
    if (auto* parent = getParentComponent())
        parent->setVisible(false);
}

void SourceSelector::buttonClicked(juce::Button* button)
{
    auto* local = strips::localEngine();
    auto* popupIndex = local != nullptr ? local->popupIndex : nullptr;
    if (button == &titleArea)
        gui_modules::launchCallOut(std::make_unique<SourceGroupSelector>(pagePar, mode, nodes), titleArea);
    else if (button == &closeButton)
    {
        if (ncl::indexOf(popupIndex) != 0)
            setStep(popupIndex, 0);
        else if (target != nullptr)
        {
            if (auto* parent = getParentComponent())
                parent->exitModalState(0);
        }
        else
            hideOwner();
    }
    else if (button == &renameButton)
        rename();
    else if (button == &noneButton)
    {
        setStep(groupPar, 0);
        setStep(indexPar, 0);
        if (rule.postsPick)
            notifyParent(pickedNotice, this);
        if (mode == selector::inputSourceOverlay && ncl::indexOf(popupIndex) == 0)
            hideOwner();
    }
    else if (button == &unassignButton)
    {
        confirmation.setKind(AlertWin::confirm, false);
        confirmation.setMessage("UNASSIGN MUTE GROUP?", "Remove all selected sources?");
        confirmation.setQuestion(this, unassignQuestion);
        confirmation.setVisible(true);
        confirmation.toFront(false);
    }
    else if (button == confirmation.button1.get())
    {
        unassignAll();
        confirmation.setVisible(false);
    }
    else if (button == confirmation.button2.get())
        confirmation.setVisible(false);
}

void SourceSelector::unassignAll()
{
    if (target == nullptr)
        return;
    for (int entry = selector::unassignFirstEntry; entry <= selector::unassignLastEntry; ++entry)
        if (auto* source = nodes.source(entry); source != nullptr && source->tags != nullptr)
            if (source->tags->hasTag(target->tagHash))
                source->tags->toggleGroupTag(target->tagHash, target->tagText.getText(), false, true);
}

void SourceSelector::rename()
{
    const auto& selection = handed.editedSource;
    auto* source = selection.absolute != nullptr ? nodes.source(selection.absolute->getIndex()) : nullptr;
    if (source == nullptr || source->internal || groupPar == nullptr || getPage() != groupPar->getIndex())
        return;
    const auto title = juce::String(ae::sourceGroup(source->group).label) + "  " + juce::String(source->position + 1);
    auto editor = std::make_unique<NameEditor>(false, 16, false);
    NameEditor::Request request;
    request.target = source->name;
    request.title = title.toRawUTF8();
    request.actionText = "NEXT";
    request.actionIcon = resources::getImage(renameIcon);
    request.closeText = "CLOSE";
    request.width = 520;
    request.height = 112;
    request.owner = this;
    request.mode = NameEditor::sourceNames;
    editor->setup(request);
    editor->setSourceSelection(selection);
    gui_modules::launchCallOut(std::move(editor), renameButton);
}

void SourceSelector::paint(juce::Graphics& g)
{
    g.fillAll(paletteColour(gui_modules::grey0));
    g.setColour(paletteColour(gui_modules::grey2));
    g.fillRect(0, 6, 682, 48);
    if (rule.copyButtons)
    {
        g.setColour(paletteColour(gui_modules::grey0));
        g.fillRoundedRectangle(512.0f, 8.0f, 162.0f, 64.0f, 4.0f);
    }
    if (rule.muteGroupTarget)
    {
        g.setColour(paletteColour(gui_modules::grey6));
        g.setFont(juce::Font("Arial", 24.0f, juce::Font::plain));
        g.drawText("SOURCE", 240, 6, 112, 48, juce::Justification::centred, false);
    }
    paintGroupField(g, strips::sourceGroupImage(getPage()));
}

SourceSelectorOvl::SourceSelectorOvl(int mode, int x, int y)
    : SourceSelectorOvl(mode, x, y, RoutingTileNodes::ofProgram())
{
}

SourceSelectorOvl::SourceSelectorOvl(int mode, int x, int y, const RoutingTileNodes& nodes)
    : selector(mode, nullptr, false, nodes)
{
    addAndMakeVisible(selector);
    selector.setTopLeftPosition(x, y);
}

void SourceSelectorOvl::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colours::black.withAlpha(0.75f));
}
