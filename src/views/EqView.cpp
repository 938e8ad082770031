// The channel editor's EQ page.
#include "views/EqView.h"

#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cchfilter.h"
#include "ae/Crtacfg.h"
#include "ce/CcontrolEngine.h"
#include "gui_modules/CallOutLauncher.h"
#include "gui_modules/Palette.h"
#include "models/eq/Cequalizer.h"
#include "popups/AlertWin.h"
#include "popups/EqSetup.h"
#include "resources/ImageCatalogue.h"
#include "strips/StripNodes.h"
#include "views/EqModelPage.h"
#include "views/EqSelect.h"
#include "views/EqViewParts.h"

using eqviews::keepMode;
using eqviews::makeEncoder;
using gui_modules::paletteColour;
using gui_modules::Placement;
using L = EqView::Layout;

// Each row reads child, x, y, width, height, then for bandButtons a count of 8 and a step of 0,
// 40: key 7 lands at y = 64 + 7 * 40 = 344 and ends at 376, just above bandSolo at 384. Some rows
// overlap on purpose, because their widgets belong to different EQ kinds. The filter key (x 816 to
// 976) is for channels and the tilt encoder (856 to 976) for buses, and highBandWide crosses the
// low cut encoder, which only channels show. Check both kinds before moving a row.
constexpr Placement L::placements[L::childCount] = {
    {eqSwitch, 16, 10, 44, 36},
    {modelButton, 82, 10, 182, 36},
    {mixEncoder, 294, 10, 120, 36},
    {freezeButton, 700, 10, 110, 36},
    {filterButton, 816, 10, 160, 36},
    {tiltEncoder, 856, 10, 120, 36},
    {resetButton, 1000, 10, 120, 36},
    {scale, 0, 420, 856, 18},
    {bandButtons, 880, 64, 96, 32, 8, 0, 40},
    {bandSolo, 880, 384, 96, 36},
    {lowBand, 1000, 62, 120, 40},
    {gainEncoder, 1000, 112, 120, 36},
    {qEncoder, 1000, 162, 120, 36},
    {frequencyEncoder, 1000, 212, 120, 36},
    // Channels and aux have six bands, the rest eight: their high band key goes lower.
    {highBandNarrow, 1000, 260, 120, 40},
    {highBandWide, 1000, 340, 120, 40},
    {lowCutButton, 870, 314, 56, 56},
    {highCutButton, 930, 314, 56, 56},
    {lowCutEncoder, 992, 324, 136, 36},
    {highCutEncoder, 992, 374, 136, 36},
    // The model pages take the view's width, less the 2 pixels they stand in from its left edge.
    {modelPage, 2, 54, -2, 380, 1, 0, 0, Placement::stretchWidth},
    {settings, 0, 0, 0, 0, 1, 0, 0, Placement::stretchWidth | Placement::stretchHeight},
};

namespace
{
// Keys for the binding set, so two of them must not share a number. Selection, display, band and
// tool are bound once in the constructor. The on, solo band, band mode and model tags are bound
// again for each newly selected EQ. toolTypeTag follows the channel filter's mode and is the only
// one that is explicitly unbound.
enum Tag : int
{
    selectionTag = 0,
    onTag = 1,
    soloBandTag = 2,
    bandModeTag = 3,
    modelTag = 4,
    toolTag = 5,
    displayTag = 9,
    bandTag = 10,
    toolTypeTag = 11
};

// Page index that the filter key writes after it has stored the current page.
constexpr int filterPage = 13;
// Slot of the tilt parameter within a bus EQ. Only EQs of the bus kind are asked for it when a
// strip is selected.
constexpr int tiltSlot = 26;
// Size the three graphs are built with. layOutGraphs later gives them bounds that depend on the
// display preference and the model.
constexpr int graphWidth = 840;
constexpr int graphHeight = 364;
// The panel is painted from x = 852, so it reaches 1148 and covers the cut encoders, which end at
// 992 + 136 = 1128.
constexpr int rightPanelWidth = 296;
constexpr juce::uint32 blue = 0xff4a90e2;

// The picture takes 32 of the key's 56 pixels each way, with the caption below it. The key has no
// parameter yet; updateBandControls binds it to the selected channel's filter.
std::unique_ptr<gui_modules::IconButton> makeCutButton(const char* icon, const char* caption)
{
    auto button = std::make_unique<gui_modules::IconButton>(
        56, 56, resources::getImage(icon), caption, gui_modules::IconButton::captionBelow, juce::Colour(blue),
        juce::Colour(gui_modules::IconButton::noBackground), paletteColour(gui_modules::grey5));
    button->iconWidth = 32;
    button->iconHeight = 32;
    return button;
}

// The selected band lives in this engine parameter, not in the view. The band keys, both curve
// graphs and the encoders all work from it, so a write here moves them together. The pointer is
// not checked, so the parameter must exist before the view does.
ncl::Cpar& bandIndex()
{
    return *eqviews::localEngine().eqBand;
}
} // namespace

// Builds every widget first, then binds the callbacks, and only then sizes and fills the page. The
// callbacks and resized() reach widgets without null checks in many places, so a new widget has to
// be created before the bindings.
EqView::EqView(int width, int height) : hold([this](int band) { resetHeldBand(band); })
{
    auto& local = eqviews::localEngine();
    auto* root = strips::engine();
    auto* rta = local.config->rta;
    auto* firstChannel = strips::stripAt(0);
    auto* firstBus = strips::stripAt(console::strips::buses.first);

    rtaGraph = eqviews::makeRtaGraph(graphWidth, graphHeight);
    addChildComponent(*rtaGraph);
    filterGraph =
        std::make_unique<gui_modules::FilterGraph>(graphWidth, graphHeight, nullptr, gui_modules::FilterGraph::noFlags);
    filterGraph->setBandSelection(local.eqBand);
    addAndMakeVisible(*filterGraph);
    eqGraph = std::make_unique<gui_modules::EqGraph>(graphWidth, graphHeight, nullptr, gui_modules::EqGraph::editorView,
                                                     local.eqBand);
    addAndMakeVisible(*eqGraph);
    // The RTA was added first and would lie under both curve graphs. This lifts it above them
    // without taking the keyboard focus.
    rtaGraph->toFront(false);
    scale = std::make_unique<gui_modules::EqScale>(856, 18, 8);
    addAndMakeVisible(*scale);

    eqSwitch = std::make_unique<gui_modules::OnOffSwitch>(44, 36, nullptr, 0, juce::Colour(0xfff0cb5c));
    addAndMakeVisible(*eqSwitch);
    modelButton = std::make_unique<gui_modules::MultiButton>(182, 36, resources::getImage("eqModelX16Y16_png"),
                                                             "EQ MODEL", gui_modules::MultiButton::iconRight,
                                                             gui_modules::MultiButton::titleAndValue);
    modelButton->background = paletteColour(gui_modules::grey5);
    modelButton->addListener(this);
    addAndMakeVisible(*modelButton);
    mixEncoder = makeEncoder(120, gui_modules::Encoder::fromLeftWithMark, 0xfffac536);
    addAndMakeVisible(*mixEncoder);
    freezeButton =
        std::make_unique<gui_modules::TxtButton>(110, 36, root != nullptr ? root->config->rta->freeze : nullptr,
                                                 "FREEZE", "", gui_modules::TxtButton::outlinedKey);
    freezeButton->onColour = juce::Colour(0xff4cf0fa);
    addAndMakeVisible(*freezeButton);
    filterButton = std::make_unique<gui_modules::MultiButton>(160, 36, resources::getImage("eqFilterX16Y16_png"),
                                                              "FILTER", gui_modules::MultiButton::iconRight,
                                                              gui_modules::MultiButton::titleAndValue);
    filterButton->background = paletteColour(gui_modules::grey5);
    filterButton->addListener(this);
    addAndMakeVisible(*filterButton);
    tiltEncoder = makeEncoder(120, gui_modules::Encoder::dotWithTick, 0xfffac536);
    // A bus parameter is attached at once, so the encoder is not empty before a bus is selected.
    // showModelPage replaces it with the selected bus's own.
    if (firstBus != nullptr && firstBus->eq != nullptr)
        tiltEncoder->setParameter(firstBus->eq->band(tiltSlot), keepMode, false, nullptr);
    tiltEncoder->setVisible(false);
    addChildComponent(*tiltEncoder);
    resetButton = std::make_unique<gui_modules::IconButton>(
        120, 36, resources::getImage("resetX24Y24_png"), "RESET", gui_modules::IconButton::plainCaptionBeside,
        juce::Colour(0xff8e8e8e), juce::Colour(gui_modules::IconButton::noBackground), juce::Colour(0xff8e8e8e));
    resetButton->addListener(this);
    addAndMakeVisible(*resetButton);

    std::vector<gui_modules::RadioButton*> keys;
    // All the keys are built whatever EQ is selected, and rebuildBands shows or hides them. Their
    // index is also the band number, so the order must not change.
    for (int b = 0; b < eqviews::maxBands; ++b)
    {
        auto& key = bandButtons[(size_t) b];
        key = eqviews::makeBandKey(96, 32, b, "", eqviews::bandLabels[b], false, *local.eqBand);
        addAndMakeVisible(*key);
        keys.push_back(key.get());
    }
    // The hold only gets raw pointers, while bandButtons keeps ownership. The header declares hold
    // after bandButtons, so it is destroyed before the keys it points to.
    hold.setKeys(std::move(keys));

    bandSolo =
        std::make_unique<gui_modules::TxtButton>(96, 36, nullptr, "BAND SOLO", "", gui_modules::TxtButton::outlinedKey);
    bandSolo->onColour = juce::Colour(0xffe7e600);
    // The view turns band solo on itself, after it has moved the solo band to the selected one.
    bandSolo->clickable = false;
    bandSolo->addListener(this);
    addAndMakeVisible(*bandSolo);

    lowBand = std::make_unique<gui_modules::MultiButton>(120, 40, resources::getImage("eqBandX16Y16_png"), "LO BAND",
                                                         gui_modules::MultiButton::iconRight,
                                                         gui_modules::MultiButton::titleAndValue);
    lowBand->addListener(this);
    addAndMakeVisible(*lowBand);
    highBand = std::make_unique<gui_modules::MultiButton>(120, 40, resources::getImage("eqBandX16Y16_png"), "HI BAND",
                                                          gui_modules::MultiButton::iconRight,
                                                          gui_modules::MultiButton::titleAndValue);
    highBand->addListener(this);
    addAndMakeVisible(*highBand);

    eqviews::makeBandEncoders(gainEncoder, qEncoder, frequencyEncoder);
    lowCutButton = makeCutButton("eqLowCutX16Y16_png", "LOCUT");
    highCutButton = makeCutButton("eqHighCutX16Y16_png", "HICUT");
    lowCutEncoder = makeEncoder(136, gui_modules::Encoder::dot, blue);
    highCutEncoder = makeEncoder(136, gui_modules::Encoder::dot, blue);
    for (juce::Component* c : std::initializer_list<juce::Component*>{
             gainEncoder.get(), qEncoder.get(), frequencyEncoder.get(), lowCutButton.get(), highCutButton.get(),
             lowCutEncoder.get(), highCutEncoder.get()})
        addAndMakeVisible(*c);
    // Start content from the first channel. selectionChanged overwrites it as soon as the selected
    // strip has an EQ.
    if (firstChannel != nullptr && firstChannel->eq != nullptr)
    {
        eqGraph->setParameter(firstChannel->eq);
        filterGraph->setParameter(firstChannel->filter);
    }

    modelPage = makeEqModelPage(width, EqModelPage::height);
    addChildComponent(*modelPage);
    settings = std::make_unique<EqSetup>(rta->eqDisplay, rta->eqColour, rta->channelEqTap, EqSetup::channelEqView);
    addChildComponent(*settings);

    // A change of the RTA tap asks the graph again, as a new strip does.
    bindings.bindQuietly(selectionTag, {local.selectedStrip, rta->channelEqTap}, [this] { selectionChanged(); });
    // The bands are rebuilt after the layout because layOutGraphs hands the EQ to the graph again.
    // The same order is kept for a new strip and for a model change.
    bindings.bindQuietly(displayTag, rta->eqDisplay,
                         [this]
                         {
                             layOutGraphs();
                             rebuildBands();
                         });
    bindings.bindQuietly(bandTag, local.eqBand, [this] { bandChanged(); });
    bindings.bindQuietly(toolTag, local.toolValue, [this] { toolChanged(); });

    // Setting the size runs resized(), which asks childAt for the widgets, so they must exist by
    // now. The kind is not known yet; selectionChanged sets it and lays the page out again.
    setSize(width, height);
    selectionChanged();
    showModelPage();
    // Needed besides selectionChanged, which refreshes the encoders but never tells the graph
    // which band is selected.
    bandChanged();
}

// askEqReset gives the alert this view's address as listener. An open question has to be taken
// back, or its answer would go to a destroyed view.
EqView::~EqView()
{
    if (alertWin != nullptr)
        alertWin->withdrawQuestion(this);
}

// Looked up afresh on each call and may be null, so callers test the result instead of keeping it
// across selections.
ae::Cchannel* EqView::strip() const
{
    return eqviews::selectedStrip();
}

ae::Cequalizer* EqView::eq() const
{
    auto* s = strip();
    return s != nullptr ? s->eq : nullptr;
}

// Reads the kind stored by selectionChanged, not the strip selected at this moment. Code that runs
// before that update still gets the previous strip's answer.
bool EqView::isChannel() const
{
    return kind == eqTypeChannel;
}

// An EQ without a model parameter counts as standard, and so does model 0. With no EQ at all the
// answer is false, which would look like a special model, so callers test eq() first.
bool EqView::standardModel() const
{
    auto* e = eq();
    return e != nullptr && (e->modelParam() == nullptr || e->modelId() == 0);
}

// Moves the whole page to another strip's EQ. When the strip has no EQ it returns at once, leaving
// the earlier bindings and widgets as they were.
void EqView::selectionChanged()
{
    auto* s = strip();
    auto* e = eq();
    if (e == nullptr)
        return;
    // Must come before the rest, since isChannel(), the high band slot and the high band key's row
    // all depend on it.
    kind = eqviews::mainEqKindOf((int) s->kind);

    bindings.bindQuietly(onTag, &e->onSwitch(), [this] { showFilterCurve(); });
    bindings.bindQuietly(soloBandTag, e->soloBandParam(), [this] { soloBandChanged(); });
    bindings.bindQuietly(bandModeTag, &e->bandModeNotice(), [this] { rebuildBands(); });
    bindings.bindQuietly(modelTag, e->modelParam(),
                         [this]
                         {
                             layOutGraphs();
                             rebuildBands();
                             showModelPage();
                         });

    eqGraph->setParameter(e);
    // Only channels have the input filter curve. For the other kinds it is hidden here, and
    // showFilterCurve does not bring it back.
    if (isChannel())
        filterGraph->setParameter(s->filter);
    else
        filterGraph->setVisible(false);

    eqSwitch->setParameter(&e->onSwitch());
    mixEncoder->setParameter(e->mixParam(), keepMode, false, nullptr);
    // Has to follow setParameter, because the value is worked out from the new parameter's steps:
    // with 100 steps a double click returns the mix to 80.
    eqviews::setReturnFraction(*mixEncoder, 4, 5);
    // Without a solo parameter the key keeps its old one and is only hidden. The model key is
    // treated alike.
    if (auto* solo = e->soloParam())
        bandSolo->setParameter(solo);
    bandSolo->setVisible(e->soloParam() != nullptr);
    if (auto* model = e->modelParam())
        modelButton->setParameter(model);
    modelButton->setVisible(e->modelParam() != nullptr);

    layOutGraphs();
    rebuildBands();
    showFilterCaption();
    showModelPage();
    // The kind may have changed, and with it the row that holds the high band key.
    resized();
}

// Only places the graphs and sets the RTA's visibility; showing or hiding the curves is left to
// showModelPage and showFilterCurve.
void EqView::layOutGraphs()
{
    auto* e = eq();
    if (e == nullptr)
        return;
    const int display = ncl::indexOf(eqviews::localEngine().config->rta->eqDisplay);
    // A special model has its own page instead of curves, so just the RTA needs a place, and
    // display choice 0 hides it. Otherwise the layout shared with the other views decides.
    if (!standardModel())
    {
        const auto& strip = eqviews::modelRtaStrip;
        rtaGraph->setBounds(strip.x, strip.y, strip.w, strip.h);
        rtaGraph->setVisible(display != 0);
    }
    else
    {
        eqviews::layOutGraphs(display, {eqGraph.get(), filterGraph.get()}, *rtaGraph);
    }
    eqGraph->setParameter(e);
    repaint();
}

// Brings keys, graph handles, labels and encoders in line with the EQ's type, model and band
// modes. It runs on a new strip, a model change, a band mode notice and a display change.
void EqView::rebuildBands()
{
    auto* s = strip();
    auto* e = eq();
    if (e == nullptr)
        return;
    bandCount = eqviews::bandCountOf((int) e->getEqType());
    eqGraph->setBandCount(bandCount);
    const bool standard = standardModel();
    const unsigned lowType = eqviews::bandTypeOf(*e, 0);
    const unsigned highType = eqviews::bandTypeOf(*e, eqviews::maxBands - 1);

    // Goes through all the keys, not just bandCount of them. After a change from eight bands to
    // six, bands 6 and 7 must still be reached to hide their keys and handles.
    for (int b = 0; b < eqviews::maxBands; ++b)
    {
        auto& key = *bandButtons[(size_t) b];
        if (b < bandCount && standard)
        {
            eqGraph->setBandLabel(b, eqviews::bandLabel(b, bandCount));
            const unsigned type = eqviews::bandTypeOf(*e, b);
            // Shelf and cut bands show a picture in place of the label, the low one for band 0 and
            // the high one for any other. Each type from cut upwards uses the cut pictures.
            if (type == eqviews::shelf)
                key.setImage(resources::getImage(b == 0 ? "eqLowShelfX16Y16_png" : "eqHighShelfX16Y16_png"));
            else if (type >= eqviews::cut)
                key.setImage(resources::getImage(b == 0 ? "eqLowCutX16Y16_png" : "eqHighCutX16Y16_png"));
            else
                key.setCaption(eqviews::bandLabel(b, bandCount));
            key.sideLabel.setText(eqviews::bandTypeText(type), juce::dontSendNotification);
        }
        const bool shown = eqviews::bandShown(b, bandCount, standard, lowType, highType);
        key.setVisible(shown);
        eqGraph->setHandleVisible(b, shown);
        // A band may have been given its label above and still be hidden, so the label is cleared
        // last.
        if (!shown)
            eqGraph->setBandLabel(b, "");
    }

    // s needs no check of its own, as an EQ can only come from a strip that exists. Without a
    // filter the binding is dropped, so a former channel's mode can no longer change the caption.
    if (isChannel() && s->filter != nullptr)
    {
        filterButton->setVisible(true);
        bindings.bindQuietly(toolTypeTag, s->filter->mdl, [this] { showFilterCaption(); });
    }
    else
    {
        filterButton->setVisible(false);
        bindings.unbind(toolTypeTag);
    }
    showFilterCurve();
    // Must follow the loop: it reads whether the selected band's key is visible to decide if the
    // encoders are hidden.
    updateBandControls();
    repaint();
}

// Runs on a new strip and whenever the filter's mode changes. A missing mode parameter gives index
// -1, which is passed on for the caption.
void EqView::showFilterCaption()
{
    auto* s = strip();
    if (!isChannel() || s == nullptr || s->filter == nullptr)
        return;
    filterButton->valueText = eqviews::filterModeCaption(ncl::indexOf(s->filter->mdl, -1));
    filterButton->repaint();
}

// Switches between the model page and the normal curves and keys. In the model case it returns
// early, so the code below handles the standard model only.
void EqView::showModelPage()
{
    auto* e = eq();
    if (e == nullptr)
        return;
    if (!standardModel())
    {
        for (juce::Component* c : std::initializer_list<juce::Component*>{
                 filterGraph.get(), eqGraph.get(), scale.get(), tiltEncoder.get(), lowBand.get(), highBand.get()})
            c->setVisible(false);
        for (auto& key : bandButtons)
            key->setVisible(false);
        // The page is refreshed before it is shown, so it does not appear with the previous EQ's
        // content.
        modelPage->update();
        modelPage->setVisible(true);
        return;
    }
    if (!isVisible())
        return;

    eqGraph->setVisible(true);
    scale->setVisible(true);
    modelPage->setVisible(false);
    // The RTA graph keeps what the layout gave it, and the filter graph what the EQ's on state gave it: a curve of
    // the filter alone belongs only under an EQ that is off.
    showFilterCurve();
    // For other kinds the encoder keeps its last bus parameter but is hidden.
    if (kind == eqTypeBus)
        tiltEncoder->setParameter(e->band(tiltSlot), keepMode, false, nullptr);
    tiltEncoder->setVisible(kind == eqTypeBus);
    eqviews::setReturnFraction(*tiltEncoder, 1, 2);
    lowBand->setVisible(true);
    highBand->setVisible(true);
    lowBand->setParameter(e->band(eqviews::lowBandTypeSlot));
    // The high band's type slot differs by kind, so it is looked up again for each EQ; the low
    // band's slot is the same for all.
    highBand->setParameter(e->band(eqviews::highBandTypeSlot(kind)));
    resized();
}

// Chooses where the channel's input filter is drawn. With the EQ on, the EQ graph takes the filter
// into its own curve and the separate graph is hidden. With it off, the EQ graph lets go of the
// filter, and the separate graph shows it for a channel on model 0.
void EqView::showFilterCurve()
{
    auto* s = strip();
    auto* e = eq();
    if (e == nullptr)
        return;
    if (!e->onSwitch().isOn())
    {
        eqGraph->setFilterNode(nullptr);
        if (isChannel() && e->modelId() == 0)
            filterGraph->setVisible(true);
    }
    else
    {
        eqGraph->setFilterNode(isChannel() ? s->filter : nullptr);
        filterGraph->setVisible(false);
    }
}

// Runs after the selection or the set of bands has changed, and ends with the encoders bound or
// hidden.
void EqView::updateBandControls()
{
    auto* s = strip();
    auto* e = eq();
    if (e == nullptr)
        return;
    auto& selected = bandIndex();
    // Going from an eight-band EQ with band 7 selected to a six-band one moves the selection to 5.
    // bandChanged follows this parameter and calls back into here, but then the index is in range
    // and nothing more is written.
    if (selected.getIndex() >= bandCount)
        selected.setIndex(bandCount - 1, ncl::noForce, ncl::editorSource);
    // Protects the array access below from a negative index as well, which the step above does not
    // catch.
    const int band = juce::jlimit(0, eqviews::maxBands - 1, selected.getIndex());

    const std::initializer_list<juce::Component*> filterControls = {lowCutButton.get(), highCutButton.get(),
                                                                    lowCutEncoder.get(), highCutEncoder.get()};
    // Applies only to EQs that have a model parameter. The encoders go away when a special model
    // is active, and also when the selected band has no visible key, since there would be nothing
    // to show which band they act on.
    if (e->modelParam() != nullptr && (e->modelId() != 0 || !bandButtons[(size_t) band]->isVisible()))
    {
        for (juce::Component* c : {gainEncoder.get(), qEncoder.get(), frequencyEncoder.get()})
            c->setVisible(false);
        for (auto* c : filterControls)
            c->setVisible(false);
        return;
    }

    eqviews::bindBandEncoders({gainEncoder.get(), qEncoder.get(), frequencyEncoder.get()}, *e, band);
    if (isChannel() && s->filter != nullptr)
    {
        lowCutButton->setParameter(s->filter->lc);
        highCutButton->setParameter(s->filter->hc);
        lowCutEncoder->setParameter(s->filter->lcf, keepMode, false, nullptr);
        highCutEncoder->setParameter(s->filter->hcf, keepMode, false, nullptr);
    }
    for (auto* c : filterControls)
        c->setVisible(isChannel());
}

// While band solo is on, the selection follows the soloed band, wherever that was changed. With
// solo off the two are independent.
void EqView::soloBandChanged()
{
    auto* e = eq();
    if (e == nullptr || !ncl::isOn(e->soloParam()) || e->soloBandParam() == nullptr)
        return;
    bandIndex().setIndex(e->soloBandParam()->getIndex(), ncl::noForce, ncl::editorSource);
}

// This is the other direction of soloBandChanged. If band 2 is soloed and just the selection moves
// to 4, it is put back to 2. To move both, write the solo band, as moveSoloBand does.
void EqView::bandChanged()
{
    auto& selected = bandIndex();
    eqGraph->selectBand(selected.getIndex());
    updateBandControls();
    // While band solo is on the selection stays on the soloed band.
    auto* e = eq();
    if (e != nullptr && ncl::isOn(e->soloParam()) && e->soloBandParam() != nullptr)
        selected.setIndex(e->soloBandParam()->getIndex(), ncl::noForce, ncl::editorSource);
}

// Writes the solo band, not the selection, which follows through soloBandChanged when solo is on.
// The mirror's band is written only when both engines have the same strip selected, so a different
// strip on the console is not disturbed.
void EqView::moveSoloBand(int band)
{
    auto* e = eq();
    if (e == nullptr || e->soloBandParam() == nullptr)
        return;
    auto& local = eqviews::localEngine();
    // The console shows the same band when it looks at the same strip.
    auto* mirror = CcontrolEngine::getMirror();
    if (mirror != nullptr && mirror->selectedStrip != nullptr && mirror->eqBand != nullptr &&
        mirror->selectedStrip->getIndex() == local.selectedStrip->getIndex())
        mirror->eqBand->setIndex(band, ncl::noForce, ncl::editorSource);
    e->soloBandParam()->setIndex(band, ncl::noForce, ncl::editorSource);
}

void EqView::toggleBandSolo()
{
    auto* e = eq();
    auto* solo = e != nullptr ? e->soloParam() : nullptr;
    if (solo == nullptr)
        return;
    const bool turningOn = !solo->isOn();
    // The solo band is set before the switch goes on. In the other order the old solo band would
    // be heard first, and bandChanged could pull the selection back to it.
    if (turningOn)
        moveSoloBand(bandIndex().getIndex());
    solo->setIndex(turningOn ? 1 : 0, ncl::noForce, ncl::editorSource);
}

// The band list is refreshed only when the settings have just been shown, not when they are
// hidden.
void EqView::toolChanged()
{
    if (eqviews::followToolState(*settings))
        settings->showBands();
}

// Called by the hold with the key's band. The limit is taken from the EQ itself, so a band outside
// the present type, or a strip without an EQ, changes nothing.
void EqView::resetHeldBand(int band)
{
    auto* e = eq();
    if (e == nullptr || band < 0 || band >= eqviews::bandCountOf((int) e->getEqType()))
        return;
    e->resetBand(band);
    eqGraph->repaint();
}

void EqView::buttonClicked(juce::Button* button)
{
    auto* e = eq();
    // The alert's two keys report here as well, so they are tested first. A confirmed reset goes
    // to the EQ that is selected when the answer arrives.
    if (bool confirmed = false; eqviews::takeEqResetAnswer(button, confirmed))
    {
        if (confirmed && e != nullptr)
            e->resetToModelDefaults();
    }
    else if (button == modelButton.get())
    {
        auto select = std::make_unique<EqSelect>();
        // The pointer is taken before the move, which leaves select empty. The call-out owns the
        // page from then on.
        auto* shown = select.get();
        gui_modules::launchCallOut(std::move(select), *modelButton);
        shown->setStrip(ncl::indexOf(eqviews::localEngine().selectedStrip));
    }
    else if (button == lowBand.get() || button == highBand.get())
    {
        const int slot = button == lowBand.get() ? eqviews::lowBandTypeSlot : eqviews::highBandTypeSlot(kind);
        // The cast holds because both keys compared above are MultiButtons. A special model or a
        // missing EQ passes null instead of a band parameter.
        EqSetup::openBandTypeList(*static_cast<gui_modules::MultiButton*>(button),
                                  e != nullptr && standardModel() ? e->band(slot) : nullptr);
    }
    else if (button == filterButton.get())
    {
        auto& local = eqviews::localEngine();
        // The present page must be stored before the switch, otherwise the filter page would be
        // recorded as the one to go back to.
        local.localState->oldPage->setIndex(local.pageIndex->getIndex(), ncl::noForce, ncl::editorSource);
        local.pageIndex->setIndex(filterPage, ncl::noForce, ncl::editorSource);
    }
    else if (button == resetButton.get())
        eqviews::askEqReset(*this, "YOU WILL LOSE CURRENT SETTINGS!");
    else if (button == bandSolo.get())
        toggleBandSolo();
}

// The band keys let clicks through, so the press arrives at the view, and the hold finds the key
// from the position. With solo on, the solo band has to move too, or bandChanged would return the
// selection to the old one.
void EqView::mouseDown(const juce::MouseEvent& event)
{
    auto* e = eq();
    hold.press(event.getEventRelativeTo(this).getPosition(),
               [this, e](int band)
               {
                   if (e != nullptr && ncl::isOn(e->soloParam()))
                       moveSoloBand(band);
               });
}

void EqView::mouseUp(const juce::MouseEvent&)
{
    hold.release();
}

// The model page takes nearly the full width, so the right panel is left out while it is visible.
void EqView::paint(juce::Graphics& g)
{
    eqviews::paintViewBackground(g, getLocalBounds(), modelPage->isVisible() ? 0 : rightPanelWidth);
}

// Connects the placement table with the widgets. n matters for the band keys alone. The high band
// key has two rows, and just the one for the current kind answers with it, so the other row cannot
// move it. A new Child value needs a case here, or its row gets null.
juce::Component* EqView::childAt(int child, int n) const
{
    switch (child)
    {
        case L::eqSwitch:
            return eqSwitch.get();
        case L::modelButton:
            return modelButton.get();
        case L::mixEncoder:
            return mixEncoder.get();
        case L::freezeButton:
            return freezeButton.get();
        case L::filterButton:
            return filterButton.get();
        case L::tiltEncoder:
            return tiltEncoder.get();
        case L::resetButton:
            return resetButton.get();
        case L::scale:
            return scale.get();
        case L::bandButtons:
            return n >= 0 && n < eqviews::maxBands ? bandButtons[(size_t) n].get() : nullptr;
        case L::bandSolo:
            return bandSolo.get();
        case L::lowBand:
            return lowBand.get();
        case L::gainEncoder:
            return gainEncoder.get();
        case L::qEncoder:
            return qEncoder.get();
        case L::frequencyEncoder:
            return frequencyEncoder.get();
        case L::highBandNarrow:
            return kind != eqTypeBus ? highBand.get() : nullptr;
        case L::highBandWide:
            return kind == eqTypeBus ? highBand.get() : nullptr;
        case L::lowCutButton:
            return lowCutButton.get();
        case L::highCutButton:
            return highCutButton.get();
        case L::lowCutEncoder:
            return lowCutEncoder.get();
        case L::highCutEncoder:
            return highCutEncoder.get();
        case L::modelPage:
            return modelPage.get();
        case L::settings:
            return settings.get();
        default:
            return nullptr;
    }
}

void EqView::resized()
{
    gui_modules::place(L::placements, getWidth(), getHeight(), [this](int c, int n) { return childAt(c, n); });
}
