// The channel editor's setup page.
#include "views/SetupView.h"

#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cchfilter.h"
#include "ae/Cchinput.h"
#include "ae/Cchsend.h"
#include "ae/Cinsert.h"
#include "ae/Csolocfg.h"
#include "ae/Csource.h"
#include "ce/CcontrolEngine.h"
#include "ce/Clocal.h"
#include "gui_modules/CallOutLauncher.h"
#include "gui_modules/Palette.h"
#include "models/dynamics/Cdynamics.h"
#include "models/eq/Cequalizer.h"
#include "models/fx/Cfxunit.h"
#include "popups/SetupIconColName.h"
#include "popups/TagEditor.h"
#include "resources/ImageCatalogue.h"
#include "strips/StripNodes.h"
#include "views/ChannelViews.h"
#include "views/SetupMixAssignSelect.h"

using gui_modules::paletteColour;
using gui_modules::Placement;
using L = SetupView::Layout;

constexpr Placement L::placements[L::childCount] = {
    {inputTitle, 2, 6, 340, 36},
    {tagsTitle, 350, 6, 432, 36},
    {filterTitle, 790, 6, 148, 36},
    {nameTitle, 350, 148, 432, 36},
    {eqTitle, 350, 190, 432, 36},
    {mainTitle, 790, 190, 148, 36},
    {sourceBox, 16, 70, SourceBox::size, SourceBox::size},
    {sourceArea, 16, 70, SourceBox::size, SourceBox::size},
    {gain, 204, 82, 120, 36},
    {trim, 204, 138, 120, 36},
    {sourceMute, 40, 194, 66, 36},
    {phantom, 140, 80, 48, 88},
    {aesLabel, 140, 64, 48, 16},
    {tagBox, 362, 64, SetupTagBox::width, SetupTagBox::height},
    {lowCut, 804, 56, 110, 36},
    {highCut, 804, 100, 110, 36},
    {filterTool, 804, 144, 110, 36},
    {pan, 812, 248, 72, 72},
    {mainSends, 900, 250, 16, 70},
    {soloBusCaption, 814, 344, 100, 20},
    {soloSafeCaption, 814, 344, 100, 20},
    {soloBus, 816, 372, 96, 48},
    {soloSafe, 816, 372, 96, 48},
    {filterCurve, 350, 232, 432, 200},
    {eqCurve, 350, 232, 432, 200},
    {eqArea, 350, 232, 432, 200},
    {gateBadge, 12, 248, 162, 52},
    {dynBadge, 12, 314, 162, 52},
    {preInsBadge, 176, 248, 162, 52},
    {postInsBadge, 176, 314, 162, 52},
    {eqBadge, 176, 378, 162, 52},
    {channelCaption, 20, 54, 142, 16},
    {auxCaption, 20, 166, 142, 16},
    {busCaption, 20, 206, 142, 16},
    {mainCaption, 20, 264, 71, 16},
    {channelDots1, 20, sendDotRowY(0), SetupViewSendDot::size, SetupViewSendDot::size, 8, sendDotPitch, 0},
    {channelDots2, 20, sendDotRowY(1), SetupViewSendDot::size, SetupViewSendDot::size, 8, sendDotPitch, 0},
    {channelDots3, 20, sendDotRowY(2), SetupViewSendDot::size, SetupViewSendDot::size, 8, sendDotPitch, 0},
    {channelDots4, 20, sendDotRowY(3), SetupViewSendDot::size, SetupViewSendDot::size, 8, sendDotPitch, 0},
    {channelDots5, 20, sendDotRowY(4), SetupViewSendDot::size, SetupViewSendDot::size, 8, sendDotPitch, 0},
    {auxDots, 20, sendDotRowY(5), SetupViewSendDot::size, SetupViewSendDot::size, 8, sendDotPitch, 0},
    {busDots1, 20, sendDotRowY(6), SetupViewSendDot::size, SetupViewSendDot::size, 8, sendDotPitch, 0},
    {busDots2, 20, sendDotRowY(7), SetupViewSendDot::size, SetupViewSendDot::size, 8, sendDotPitch, 0},
    {mainDots, 20, sendDotRowY(8), SetupViewSendDot::size, SetupViewSendDot::size, 4, sendDotPitch, 0},
    {dotArea, 10, 48, 160, 248},
    {settings, 0, 0, 0, 0, 1, 0, 0, Placement::stretchWidth | Placement::stretchHeight},
    {overlay, 0, 0, 0, 0, 1, 0, 0, Placement::stretchWidth | Placement::stretchHeight},
};

namespace
{
enum Tag : int
{
    selectionTag = 0,
    popupTag = 1,
    inputTag = 3,
    toolTypeTag = 5,
    soloTag = 8,
    eqOnTag = 9,
    bandTag = 11,
    eqModelTag = 12,
    blockTag = 13,
    sourceTag = 14,
    toolStateTag = 20,
    tickTag = 99
};

constexpr int settingsOpen = 1;
constexpr int statusOk = 1;
constexpr int headampFixed = 1;
constexpr int msMode = 1;
constexpr int soloLive = 0;
constexpr int soloInPlace = 2;
constexpr int encoderGainMode = 13;
constexpr int encoderTrimMode = 2;
constexpr juce::uint32 titleOn = 0xfff0f0f0;
constexpr juce::uint32 titleOff = 0xff8e8e8e;
constexpr juce::uint32 gainActive = 0xfff0cb5c;
constexpr juce::uint32 inactive = 0xff8e8e8e;
constexpr juce::uint32 remoteOn = 0xfff0cb5c;
constexpr juce::uint32 remoteOff = 0xff78652e;
constexpr juce::uint32 filterBlue = 0xff4a90e2;
constexpr juce::uint32 warningRed = 0xfff25056;
constexpr const char* const dotCaptionTexts[] = {"CHANNEL", "AUX", "BUS", "MAIN"};

/** The badge film strips, each sized from its catalogue: 8 EQ, 33 dynamics, 65 effects models. */
struct BadgeStrip
{
    const char* image;
    int frames;
};
constexpr BadgeStrip eqStrip{"eqModelsV48_png", 8};
constexpr BadgeStrip dynStrip{"dynModelsV48_png", 33};
constexpr BadgeStrip fxStrip{"fxpreviewV48RGB_png", 65};
enum Badge : int
{
    gateBadge,
    dynBadge,
    preInsBadge,
    postInsBadge,
    eqBadge
};
constexpr int badgePages[] = {SetupView::gatePage, SetupView::dynamicsPage, SetupView::preInsertPage,
                              SetupView::postInsertPage, SetupView::eqPage};

/** The filter tool's look by tool type ("TILT", "MAX", "AP1", "AP2"). */
struct ToolLook
{
    const char* icon;
    juce::uint32 colour;
};
constexpr ToolLook toolLooks[] = {
    {"inputTiltX16Y16_png", 0xff4cf0fa},
    {"inputMaxerX16Y16_png", 0xfffac536},
    {"inputAllPass90X16Y16_png", 0xffe7d600},
    {"inputAllPass180X16Y16_png", 0xffe7d600},
};

gui_modules::TxtButton title(int w, const char* text)
{
    return {w, 36, text, true};
}

gui_modules::IconButton filterKey(const char* icon, const char* text)
{
    return {110,
            36,
            resources::getImage(icon),
            text,
            gui_modules::IconButton::captionRight,
            juce::Colour(filterBlue),
            juce::Colour(gui_modules::IconButton::noBackground),
            paletteColour(gui_modules::grey5)};
}

gui_modules::TextLabel greyCaption(int w, int h, float points, const char* text)
{
    return {w, h, points, paletteColour(gui_modules::grey6), text, juce::Justification::centred, 0};
}

ae::Cfxunit* unitOf(const ae::Cinsert* insert)
{
    const int unit = insert != nullptr ? ncl::indexOf(insert->ins) : 0;
    return unit > 0 ? strips::fxUnitAt(unit - 1) : nullptr;
}

bool insertShown(const ae::Cinsert* insert)
{
    return insert != nullptr && ncl::isOn(insert->on) && ncl::indexOf(insert->ins) > 0 &&
           ncl::indexOf(insert->state) == statusOk;
}
} // namespace

SetupView::SetupView(int width, int height, CcontrolEngine& localIn)
    : inputTitle(title(340, "INPUT")), tagsTitle(title(432, "TAGS")), filterTitle(title(148, "FILTER")),
      nameTitle(title(432, "NAME/ICON/COLOR")), eqTitle(title(432, "EQUALIZER")), mainTitle(title(148, "MAIN")),
      source(sourcePopup, SourceBox::withNoneSymbol, RoutingTileNodes::ofProgram()),
      gain(120, 36, encoderGainMode, nullptr), trim(120, 36, encoderTrimMode, nullptr),
      sourceMute(66, 36, nullptr, nullptr, "MUTE"), phantom(48, 88, strips::localTick()),
      aesLabel(48, 16, 14.0f, juce::Colours::black, "", juce::Justification::centred, 0),
      lowCut(filterKey("inputLowCutX16Y16_png", "LO CUT")), highCut(filterKey("inputHighCutX16Y16_png", "HI CUT")),
      filterTool(filterKey("inputFavouriteX16Y16_png", "TOOL")), pan(72, 72, 1, nullptr, nullptr), mainSends(16, 70),
      soloBusCaption(greyCaption(100, 20, 18.0f, "SOLO BUS")),
      soloSafeCaption(greyCaption(100, 20, 18.0f, "SOLO SAFE")),
      soloBus(96, 48, resources::getImage("monitorX24Y24_png"), resources::getImage("monitorABX24Y24_png"),
              gui_modules::IconSwitch::threeStateMode),
      soloSafe(96, 48, resources::getImage("monitorX24Y24_png"), resources::getImage("monitorX24Y24_png"),
               gui_modules::IconSwitch::plainMode),
      filterCurve(432, 200, nullptr, 0),
      eqCurve(432, 200, nullptr, 2, localIn.eqBand), dotCaptions{greyCaption(142, 16, 14.0f, dotCaptionTexts[0]),
                                                                 greyCaption(142, 16, 14.0f, dotCaptionTexts[1]),
                                                                 greyCaption(142, 16, 14.0f, dotCaptionTexts[2]),
                                                                 greyCaption(71, 16, 14.0f, dotCaptionTexts[3])},
      dots(makeSendDots()),
      settings(localIn.config != nullptr ? localIn.config->rta->homeDisplay : nullptr,
               localIn.config != nullptr ? localIn.config->rta->homeColour : nullptr,
               localIn.config != nullptr ? localIn.config->rta->homeTap : nullptr, EqSetup::otherView),
      overlay(width, height, InputSourceSelect::singleTile, *localIn.selectedStrip, *localIn.popupIndex,
              RoutingTileNodes::ofProgram()),
      local(localIn), selection(*localIn.selectedStrip), aesColour(remoteOff)
{
    setName(channelViewTitle(0));
    setOpaque(true);
    for (auto* t : {&inputTitle, &tagsTitle, &filterTitle, &nameTitle, &eqTitle, &mainTitle})
        t->setTextColours(juce::Colour(titleOn), juce::Colour(titleOff));
    gain.setValueColour(gainActive);
    sourceMute.onColour = juce::Colour(0xfff25056);
    soloBus.onColour = juce::Colour(0xff96cc00);
    soloBus.offColour = paletteColour(gui_modules::grey5);
    soloSafe.onColour = juce::Colour(0xff737300);
    soloSafe.offColour = paletteColour(gui_modules::grey5);
    soloSafe.activeColour = 0xffe7e600;
    filterCurve.setInterceptsMouseClicks(false, false);
    for (int b = 0; b < (int) badges.size(); ++b)
        badges[(size_t) b] = std::make_unique<gui_modules::IconButton>(
            162, 52, juce::Image(), nullptr, gui_modules::IconButton::plainCaptionCentred, juce::Colour(titleOn),
            juce::Colour(gui_modules::IconButton::noBackground), paletteColour(gui_modules::grey5));

    for (int child = 0; child < L::childCount; ++child)
        for (int n = 0; n < L::placements[child].count; ++n)
            if (auto* c = childAt(child, n))
                addChildComponent(c);
    for (auto* always : std::initializer_list<juce::Component*>{&inputTitle, &tagsTitle, &nameTitle, &eqTitle,
                                                                &mainTitle, &trim, &tagBox, &pan, &eqCurve, &eqArea})
        always->setVisible(true);
    for (auto* button : std::initializer_list<juce::Button*>{&inputTitle, &tagsTitle, &filterTitle, &nameTitle,
                                                             &eqTitle, &mainTitle, &sourceArea, &eqArea, &dotArea})
        button->addListener(this);
    for (auto& b : badges)
        b->addListener(this);

    bindings.bindQuietly(selectionTag, &selection, [this] { rebind(); });
    bindings.bindQuietly(popupTag, local.popupIndex, [this] { followPopup(); });
    bindings.bindQuietly(bandTag, local.eqBand, [this] { eqCurve.selectBand(ncl::indexOf(local.eqBand)); });
    bindings.bindQuietly(toolStateTag, local.toolValue,
                         [this]
                         {
                             settings.setVisible(ncl::indexOf(local.toolValue) == settingsOpen);
                             if (settings.isVisible())
                                 settings.toFront(false);
                         });
    // Out of sight the dots follow nothing; they are recoloured the moment the view shows.
    bindings.bindWhileShowing(
        tickTag, *this, strips::localTick(), [this] { followTick(); }, [this] { restartDots(); });
    auto* engine = strips::engine();
    if (engine != nullptr && engine->config != nullptr && engine->config->solo != nullptr)
        bindings.bindQuietly(soloTag, engine->config->solo->mode, [this] { followSolo(); });
    setSize(width, height);
    rebind();
}

SetupView::~SetupView()
{
    for (auto* button : std::initializer_list<juce::Button*>{&inputTitle, &tagsTitle, &filterTitle, &nameTitle,
                                                             &eqTitle, &mainTitle, &sourceArea, &eqArea, &dotArea})
        button->removeListener(this);
    for (auto& b : badges)
        b->removeListener(this);
}

ae::Cchannel* SetupView::selectedStrip() const
{
    return strips::stripAt(ncl::indexOf(&selection, -1));
}

void SetupView::rebind()
{
    auto* strip = selectedStrip();
    kind = strip != nullptr ? (int) strip->kind : -1;
    if (strip == nullptr)
        return;
    const bool channel = kind == (int) ae::stripChannel && strip->filter != nullptr;
    if (channel)
    {
        lowCut.setParameter(strip->filter->lc);
        highCut.setParameter(strip->filter->hc);
        filterTool.setParameter(strip->filter->tf);
        bindings.bind(toolTypeTag, strip->filter->mdl, [this] { followTool(); });
        filterCurve.setParameter(strip->filter);
    }
    else
        bindings.unbind(toolTypeTag);
    for (auto* c : std::initializer_list<juce::Component*>{&filterTitle, &lowCut, &highCut, &filterTool})
        c->setVisible(channel);

    std::vector<ncl::Cnode*> blocks;
    for (ncl::Cnode* node :
         std::initializer_list<ncl::Cnode*>{strip->gate, strip->dynamics, strip->preInsert, strip->postInsert,
                                            unitOf(strip->preInsert), unitOf(strip->postInsert)})
        if (node != nullptr)
            blocks.push_back(node);
    bindings.bindQuietly(blockTag, blocks, [this] { followBadges(); });
    if (strip->eq != nullptr)
        bindings.bindQuietly(eqModelTag, strip->eq->modelParam(), [this] { followEqModel(); });

    const bool inputs = (kind == (int) ae::stripChannel || kind == (int) ae::stripAux) && strip->input != nullptr;
    if (inputs)
        bindings.bindQuietly(inputTag, strip->input, [this] { followInput(); });
    else
    {
        bindings.unbind(inputTag);
        bindings.unbind(sourceTag);
    }
    for (auto* c : std::initializer_list<juce::Component*>{&source, &sourceArea})
        c->setVisible(inputs);
    if (!inputs)
        for (auto* c : std::initializer_list<juce::Component*>{&gain, &sourceMute, &phantom, &aesLabel})
            c->setVisible(false);

    trim.setParameter(strip->input != nullptr ? strip->input->trim : nullptr, encoderTrimMode, false, nullptr);
    eqCurve.setParameter(strip->eq);
    eqCurve.setFilterNode(channel ? strip->filter : nullptr);
    soloBus.setParameter(strip->mon);
    soloSafe.setParameter(strip->solosafe);
    pan.setParameters(strip->wid, strip->pan);
    if (strip->eq != nullptr)
        bindings.bindQuietly(eqOnTag, &strip->eq->onSwitch(), [this] { followEqOn(); });
    mainSends.setStrip(strip->stripNumber);
    const auto& panAt = L::placements[L::pan];
    pan.setTopLeftPosition(panAt.x + (strip->mainSend[0] == nullptr ? panShift : 0), panAt.y);
    tagBox.setTags(strip->tags);

    const bool outputs = kind >= (int) ae::stripBus;
    const bool withMains = kind == (int) ae::stripMatrix;
    showSendDotsFor(dots, kind);
    for (int c = 0; c < 3; ++c)
        dotCaptions[(size_t) c].setVisible(outputs);
    dotCaptions[3].setVisible(withMains);
    dotArea.setVisible(outputs);

    restartDots();
    followInput();
    followSource();
    followEqModel();
    followBadges();
    followSolo();
    followEqOn();
    followPopup();
    repaint();
}

void SetupView::followTick()
{
    if (dotTicks.due())
        showDots();
}

void SetupView::restartDots()
{
    dotTicks.restart();
    showDots();
}

void SetupView::showDots()
{
    if (auto* strip = selectedStrip())
        showFeed(dots, *strip);
}

void SetupView::followInput()
{
    auto* strip = selectedStrip();
    if (strip == nullptr || strip->input == nullptr)
        return;
    if (kind == (int) ae::stripChannel || kind == (int) ae::stripAux)
    {
        auto* connection = strips::activeConnectionOf(*strip);
        source.setSource(ncl::indexOf(connection), nullptr);
        if (auto* s = strips::activeSourceOf(*strip))
        {
            if (bindings.nodeOf(sourceTag) != s)
                bindings.bindQuietly(sourceTag, s, [this] { followSource(); });
        }
        else
            bindings.unbind(sourceTag);
        followSource();
    }
    const bool warning = kind == (int) ae::stripAux && ncl::indexOf(strip->input->mode) > msMode;
    if (warning != msWarning)
    {
        msWarning = warning;
        repaint();
    }
}

void SetupView::followSource()
{
    auto* s = dynamic_cast<ae::Csource*>(bindings.nodeOf(sourceTag));
    auto* strip = selectedStrip();
    const bool inputs = kind == (int) ae::stripChannel || kind == (int) ae::stripAux;
    if (!inputs || s == nullptr || strip == nullptr)
    {
        for (auto* c : std::initializer_list<juce::Component*>{&gain, &sourceMute, &phantom, &aesLabel})
            c->setVisible(false);
        repaint(aesLabel.getBounds());
        return;
    }
    const bool headamp = ncl::indexOf(s->headampType) > 0;
    const bool remoteActive = ncl::isOn(s->remoteActive);
    const bool active = !remoteActive && ncl::indexOf(s->headampType) != headampFixed;
    if (headamp)
    {
        gain.setParameter(s->gain, encoderGainMode, false, nullptr);
        gain.setValueColour(active ? gainActive : inactive);
        phantom.setParameter(s->phantom);
        phantom.active = active;
        phantom.repaint();
        const bool remoteShown = s->remote != nullptr && ncl::indexOf(s->remote) > 0;
        if (s->remote != nullptr)
            aesLabel.setText(ncl::textOf(s->remote, true), juce::dontSendNotification);
        aesColour = juce::Colour(remoteActive ? remoteOn : remoteOff);
        aesLabel.setVisible(remoteShown);
    }
    else
        aesLabel.setVisible(false);
    gain.setVisible(headamp);
    phantom.setVisible(headamp);
    repaint(aesLabel.getBounds().expanded(2));
    if (s->mute != nullptr)
        sourceMute.setParameters(s->mute, s->effectiveMute, nullptr, false);
    sourceMute.setVisible(s->mute != nullptr);
}

void SetupView::followEqModel()
{
    auto* strip = selectedStrip();
    auto& badge = *badges[eqBadge];
    if (strip == nullptr || strip->eq == nullptr || ncl::indexOf(strip->eq->modelParam()) == 0)
    {
        badge.setVisible(false);
        return;
    }
    badge.setImageFrame(resources::getImage(eqStrip.image), strip->eq->modelId(), eqStrip.frames);
    badge.setVisible(true);
}

void SetupView::followBadges()
{
    auto* strip = selectedStrip();
    if (strip == nullptr)
        return;
    auto& gate = *badges[gateBadge];
    if (strip->gate != nullptr && strip->gate->getOn().isOn())
        gate.setImageFrame(resources::getImage(dynStrip.image), strip->gate->modelId(), dynStrip.frames);
    gate.setVisible(strip->gate != nullptr && strip->gate->getOn().isOn());
    auto& dyn = *badges[dynBadge];
    const bool dynOn = strip->dynamics != nullptr && strip->dynamics->getOn().isOn();
    if (dynOn)
        dyn.setImageFrame(resources::getImage(dynStrip.image),
                          strip->dynamics->getModel().getIndex() > 0 ? strip->dynamics->modelId() : 0, dynStrip.frames);
    dyn.setVisible(dynOn);
    const std::pair<ae::Cinsert*, Badge> inserts[] = {{strip->preInsert, preInsBadge},
                                                      {strip->postInsert, postInsBadge}};
    for (const auto& [insert, b] : inserts)
    {
        auto& badge = *badges[(size_t) b];
        const bool shown = insertShown(insert);
        if (shown)
        {
            auto* unit = unitOf(insert);
            badge.setImageFrame(resources::getImage(fxStrip.image), unit != nullptr ? unit->modelId() : -1,
                                fxStrip.frames);
        }
        badge.setVisible(shown);
    }
}

void SetupView::followSolo()
{
    auto* engine = strips::engine();
    auto* strip = selectedStrip();
    const int mode = engine != nullptr && engine->config != nullptr && engine->config->solo != nullptr
                         ? ncl::indexOf(engine->config->solo->mode)
                         : soloLive;
    const bool bus = mode == soloLive;
    const bool safe = mode == soloInPlace && strip != nullptr && strip->solosafe != nullptr;
    soloBusCaption.setVisible(bus);
    soloBus.setVisible(bus);
    soloSafeCaption.setVisible(safe);
    soloSafe.setVisible(safe);
}

void SetupView::followEqOn()
{
    auto* strip = selectedStrip();
    if (strip == nullptr || strip->eq == nullptr)
        return;
    const bool channel = kind == (int) ae::stripChannel && strip->filter != nullptr;
    const bool eqOn = strip->eq->onSwitch().isOn();
    eqCurve.setFilterNode(eqOn && channel ? strip->filter : nullptr);
    filterCurve.setVisible(!eqOn && channel);
}

void SetupView::followTool()
{
    auto* strip = selectedStrip();
    if (strip == nullptr || strip->filter == nullptr)
        return;
    const int type = ncl::indexOf(strip->filter->mdl, -1);
    if (type < 0 || type >= (int) std::size(toolLooks))
        return;
    filterTool.caption.setText(ncl::textOf(strip->filter->mdl, true), juce::dontSendNotification);
    filterTool.onColour = juce::Colour(toolLooks[type].colour);
    filterTool.setIcon(resources::getImage(toolLooks[type].icon));
}

void SetupView::followPopup()
{
    const bool inputs = kind == (int) ae::stripChannel || kind == (int) ae::stripAux;
    const int index = ncl::indexOf(local.popupIndex);
    if (index == sourcePopup && !inputs)
        return;
    if (index == sourcePopup)
    {
        auto* strip = selectedStrip();
        overlay.setAlternative(strip != nullptr && strip->input != nullptr && ncl::isOn(strip->input->altsrc));
        overlay.setVisible(true);
        overlay.toFront(false);
    }
    else
        overlay.setVisible(false);
}

void SetupView::openPage(int page)
{
    local.pageIndex->setIndex(page, ncl::noForce, ncl::editorSource);
}

void SetupView::buttonClicked(juce::Button* button)
{
    if (button == &inputTitle)
        openPage(inputPage);
    else if (button == &mainTitle)
        openPage(mainPage);
    else if (button == &eqTitle || button == &eqArea)
        openPage(eqPage);
    else if (button == &filterTitle)
    {
        // The filter page's back key returns to the page it was opened from.
        if (local.localState != nullptr && local.localState->oldPage != nullptr)
            local.localState->oldPage->setIndex(local.pageIndex->getIndex(), ncl::noForce, ncl::editorSource);
        openPage(filterPage);
    }
    else if (button == &sourceArea)
        local.popupIndex->setIndex(sourcePopup, ncl::noForce, ncl::editorSource);
    else if (button == &tagsTitle)
    {
        auto editor = std::make_unique<TagEditor>(0);
        gui_modules::launchCallOut(std::move(editor), tagsTitle);
    }
    else if (button == &nameTitle)
    {
        auto popup = std::make_unique<SetupIconColName>();
        popup->setChannel(ncl::indexOf(&selection));
        gui_modules::launchCallOut(std::move(popup), nameTitle);
    }
    else if (button == &dotArea)
    {
        auto selector = std::make_unique<SetupMixAssignSelect>(selection, viewParameters());
        selector->setSize(SetupMixAssignSelect::width, SetupMixAssignSelect::height);
        selector->reset();
        gui_modules::launchCallOut(std::move(selector), dotArea);
    }
    else
        for (size_t b = 0; b < badges.size(); ++b)
            if (button == badges[b].get())
                openPage(badgePages[b]);
}

void SetupView::paint(juce::Graphics& g)
{
    g.fillAll(paletteColour(gui_modules::grey0));
    const bool filter = filterTitle.isVisible();
    g.setColour(paletteColour(gui_modules::grey1));
    for (auto r : {juce::Rectangle<int>(2, 6, 340, 36),
                   {350, 6, 432, 36},
                   {350, 148, 432, 36},
                   {350, 190, 432, 36},
                   {790, 190, 148, 36}})
        g.fillRect(r);
    if (filter)
        g.fillRect(790, 6, 148, 36);
    g.setColour(paletteColour(gui_modules::grey2));
    for (auto r :
         {juce::Rectangle<int>(2, 48, 340, 384), {350, 48, 432, 94}, {350, 232, 432, 200}, {790, 232, 148, 200}})
        g.fillRect(r);
    if (filter)
        g.fillRect(790, 48, 148, 136);
    if (aesLabel.isVisible())
    {
        g.setColour(aesColour);
        g.fillRoundedRectangle(aesLabel.getBounds().toFloat(), 8.0f);
    }
    if (msWarning)
    {
        const auto warning = resources::getImage("sendWarningX10Y10_png");
        g.setColour(juce::Colour(warningRed));
        g.drawImage(warning, 150, 196, 32, 32, 0, 0, warning.getWidth(), warning.getHeight(), true);
        g.setFont(juce::Font("Arial", 16.0f, juce::Font::plain));
        g.setColour(paletteColour(gui_modules::grey8));
        g.drawText("M/S MODE", 184, 194, 140, 18, juce::Justification::centred, false);
        g.drawText("NOT SUPPORTED", 184, 210, 140, 18, juce::Justification::centred, false);
    }
}

void SetupView::resized()
{
    gui_modules::place(L::placements, getWidth(), getHeight(), [this](int child, int n) { return childAt(child, n); });
    auto* strip = selectedStrip();
    if (strip != nullptr && strip->mainSend[0] == nullptr)
        pan.setTopLeftPosition(L::placements[L::pan].x + panShift, L::placements[L::pan].y);
}

juce::Component* SetupView::childAt(int child, int n)
{
    switch (child)
    {
        case L::inputTitle:
            return &inputTitle;
        case L::tagsTitle:
            return &tagsTitle;
        case L::filterTitle:
            return &filterTitle;
        case L::nameTitle:
            return &nameTitle;
        case L::eqTitle:
            return &eqTitle;
        case L::mainTitle:
            return &mainTitle;
        case L::sourceBox:
            return &source;
        case L::sourceArea:
            return &sourceArea;
        case L::gain:
            return &gain;
        case L::trim:
            return &trim;
        case L::sourceMute:
            return &sourceMute;
        case L::phantom:
            return &phantom;
        case L::aesLabel:
            return &aesLabel;
        case L::tagBox:
            return &tagBox;
        case L::lowCut:
            return &lowCut;
        case L::highCut:
            return &highCut;
        case L::filterTool:
            return &filterTool;
        case L::pan:
            return &pan;
        case L::mainSends:
            return &mainSends;
        case L::soloBusCaption:
            return &soloBusCaption;
        case L::soloSafeCaption:
            return &soloSafeCaption;
        case L::soloBus:
            return &soloBus;
        case L::soloSafe:
            return &soloSafe;
        case L::filterCurve:
            return &filterCurve;
        case L::eqCurve:
            return &eqCurve;
        case L::eqArea:
            return &eqArea;
        case L::gateBadge:
        case L::dynBadge:
        case L::preInsBadge:
        case L::postInsBadge:
        case L::eqBadge:
            return badges[(size_t) (child - L::gateBadge)].get();
        case L::channelCaption:
        case L::auxCaption:
        case L::busCaption:
        case L::mainCaption:
            return &dotCaptions[(size_t) (child - L::channelCaption)];
        case L::channelDots1:
        case L::channelDots2:
        case L::channelDots3:
        case L::channelDots4:
        case L::channelDots5:
        case L::auxDots:
        case L::busDots1:
        case L::busDots2:
        case L::mainDots:
            return sendDotOfRow(dots, child - L::channelDots1, n);
        case L::dotArea:
            return &dotArea;
        case L::settings:
            return &settings;
        case L::overlay:
            return &overlay;
        default:
            return nullptr;
    }
}
