// The channel editor's gate and dynamics pages.
#include "views/DynView.h"

#include "ae/Cchannel.h"
#include "ce/CcontrolEngine.h"
#include "gui_modules/CallOutLauncher.h"
#include "gui_modules/Palette.h"
#include "gui_modules/ZarnListBox.h"
#include "models/dynamics/Ccompxover.h"
#include "models/dynamics/Cdynamics.h"
#include "models/dynamics/Cdynsidechain.h"
#include "popups/KeySourceAssign.h"
#include "resources/ImageCatalogue.h"
#include "strips/StripNodes.h"
#include "views/DynModelPage.h"
#include "views/DynSelect.h"
#include "views/EqViewParts.h"

using eqviews::keepMode;
using gui_modules::paletteColour;
using gui_modules::Placement;
using L = DynView::Layout;

// Edits the gate or the dynamics node of the selected strip, one class serving both. The
// constructor builds the widgets once; fullRefresh then finds the node, asks dynview::dynViewState
// what its model needs, and binds and shows the widgets accordingly. It runs again when the strip,
// the popup index or the node's model changes, while envelopeStep and keyTapStep redo just the
// parts that hang on the auto switch and the key source. Clicks open call-outs or write the page
// index. The table below gives resized each widget's place, with childAt turning its entries into
// components.
constexpr Placement L::placements[L::childCount] = {
    {onSwitch, 16, 10, 44, 36},
    {modelButton, 82, 10, 182, 36},
    // The accent encoder takes the mix encoder's place: the gate has no mix.
    {mixEncoder, 280, 10, 100, 36},
    {accentEncoder, 280, 10, 112, 36},
    {gainEncoder, 388, 10, 100, 36},
    {keyTapButton, 500, 10, 120, 36},
    {keySourceButton, 638, 10, 110, 36},
    {keyFilterButton, 756, 10, 120, 36},
    {keySoloButton, 884, 10, 64, 36},
    {crossoverButton, 956, 10, 120, 36},
    {crossoverSolo, 1084, 10, 64, 36},
    {detectorLabel, 450, 64, 88, 28},
    {envelopeLabel, 640, 64, 88, 28},
    {autoLabel, 830, 64, 88, 28},
    {detectorSwitch, 540, 60, 96, 36},
    {envelopeSwitch, 730, 60, 96, 36},
    {autoSwitch, 920, 60, 96, 36},
    {scale, 2, 68, 24, 354},
    {transferGraph, 34, 56, 404, 376},
    {timeCurve, 444, 106, 584, 208},
    // The model pages take the view's width, less the 2 pixels they stand in from its left edge.
    {modelPage, 2, 54, -2, DynModelPage::height, 1, 0, 0, Placement::stretchWidth},
    {lowerEncoders, 480, 388, 140, 36, 3, 188, 0},
    {upperEncoders, 480, 330, 140, 36, 3, 188, 0},
};

namespace
{
// Each tag is one slot in bindings. The selection and popup slots are bound once in the
// constructor; the other four follow the shown node and are bound anew by fullRefresh.
enum Tag : int
{
    selectionTag = 0,
    popupTag = 1,
    modelTag = 2,
    autoTag = 3,
    sourceTag = 4,
    onTag = 5
};

// Positions handed to the node's getParam. They are read only after a test of the model or its
// view state, since they are used for particular models and not for whatever the node happens to
// run.
constexpr int autoParameter = 8;
constexpr int detectorParameter = 3;
constexpr int envelopeParameter = 7;
constexpr int accentParameter = 5;
constexpr int keySoloInset = 4;
constexpr int keySourceWidth = 876;
constexpr int keySourceHeight = 440;
constexpr int keyTapListWidth = 192;
constexpr int listRowHeight = 40;
constexpr juce::uint32 amber = 0xfffac536;
constexpr juce::uint32 green = 0xff1ed760;
constexpr juce::uint32 blue = 0xff4a90e2;
constexpr juce::uint32 onColour = 0xfff0cb5c;
constexpr juce::uint32 soloColour = 0xffe7e600;
constexpr juce::uint32 labelColour = 0xfff0f0f0;

constexpr const char* downArrow = "dynArrowDownX12Y12_png";
constexpr const char* threeDots = "dynMoreX4Y16_png";
constexpr const char* rightArrow = "dynArrowRightX16Y16_png";

constexpr const char* detectorTexts[] = {"PEAK", "RMS"};
constexpr const char* envelopeTexts[] = {"LIN", "LOG"};
constexpr const char* autoTexts[] = {"OFF", "ON"};

// Builds a 36 pixel high key with its icon on the right. No parameter is given here; the refresh
// sets it, so one key can follow different nodes.
std::unique_ptr<gui_modules::MultiButton> makeKey(int width, const char* icon, const char* title,
                                                  juce::Button::Listener* listener)
{
    auto key = std::make_unique<gui_modules::MultiButton>(width, 36, resources::getImage(icon), title,
                                                          gui_modules::MultiButton::iconRight,
                                                          gui_modules::MultiButton::titleAndValue);
    key->background = paletteColour(gui_modules::grey1);
    if (listener != nullptr)
        key->addListener(listener);
    return key;
}

// Solo keys get no listener: buttonClicked has no branch for them, and fullRefresh binds each to
// the solo parameter it stands for.
std::unique_ptr<gui_modules::TxtButton> makeSolo(const char* caption)
{
    auto solo =
        std::make_unique<gui_modules::TxtButton>(64, 36, nullptr, caption, "", gui_modules::TxtButton::outlinedKey);
    solo->onColour = juce::Colour(soloColour);
    return solo;
}

// A row of two segments, so texts has to hold two entries. The parameter starts out null and is
// set in fullRefresh once a model with a detector and auto envelope is shown.
std::unique_ptr<gui_modules::MultiSwitch> makeSwitch(const char* const* texts)
{
    return std::make_unique<gui_modules::MultiSwitch>(96, 36, gui_modules::MultiSwitch::rowOf2, nullptr, texts, false);
}

void show(juce::Component& c, bool shown)
{
    c.setVisible(shown);
}
} // namespace

DynView::DynView(int width, int height, bool gateIn) : gate(gateIn)
{
    auto& local = eqviews::localEngine();
    // Both the first strip and its dynamics may be missing, so first can be null; the widgets
    // below are then built without a starting parameter.
    auto* firstChannel = strips::stripAt(console::strips::channels.first);
    auto* first = firstChannel != nullptr ? firstChannel->dynamics : nullptr;

    onSwitch = std::make_unique<gui_modules::OnOffSwitch>(44, 36, nullptr, 0, juce::Colour(onColour));
    modelButton = makeKey(182, downArrow, gate ? "GATE MODEL" : "DYNAMICS MODEL", this);
    mixEncoder = std::make_unique<gui_modules::Encoder>(100, 36, gui_modules::Encoder::fromLeft, nullptr);
    accentEncoder = std::make_unique<gui_modules::Encoder>(112, 36, gui_modules::Encoder::fromLeft, nullptr);
    gainEncoder = std::make_unique<gui_modules::Encoder>(100, 36, gui_modules::Encoder::fromLeft, nullptr);
    keyTapButton = makeKey(120, threeDots, "KEY TAP", this);
    keySourceButton = makeKey(110, downArrow, "KEY SOURCE", this);
    keyFilterButton = makeKey(120, rightArrow, "KEY FILTER", this);
    keyFilterButton->titleColour = juce::Colour(green);
    keySoloButton = makeSolo("KEY SOLO");
    crossoverButton = makeKey(120, rightArrow, "XOVER MODE", this);
    crossoverButton->titleColour = juce::Colour(blue);
    crossoverSolo = makeSolo("XOVER   SOLO");
    for (juce::Component* c :
         std::initializer_list<juce::Component*>{onSwitch.get(), modelButton.get(), mixEncoder.get(), gainEncoder.get(),
                                                 keyTapButton.get(), keySourceButton.get(), keyFilterButton.get(),
                                                 keySoloButton.get(), crossoverButton.get(), crossoverSolo.get()})
        addAndMakeVisible(*c);
    // Starts hidden because it stands at the same spot as the mix encoder (280, 10); fullRefresh
    // decides which of the two shows.
    addChildComponent(*accentEncoder);

    // The order has to match the indices detectorText, envelopeText and autoText, by which childAt
    // places the labels and the refresh shows them.
    constexpr const char* labelTexts[] = {"DETECTOR", "ENVELOPE", "AUTO ENV"};
    for (size_t i = 0; i < labels.size(); ++i)
    {
        labels[i] = std::make_unique<gui_modules::TextLabel>(88, 28, 18.0f, juce::Colour(labelColour), labelTexts[i],
                                                             juce::Justification::centredLeft, 0);
        addAndMakeVisible(*labels[i]);
    }
    detectorSwitch = makeSwitch(detectorTexts);
    envelopeSwitch = makeSwitch(envelopeTexts);
    autoSwitch = makeSwitch(autoTexts);
    for (auto* s : {detectorSwitch.get(), envelopeSwitch.get(), autoSwitch.get()})
        addAndMakeVisible(*s);

    scale = std::make_unique<gui_modules::DynScale>(24, 354);
    transferGraph =
        std::make_unique<gui_modules::DynGraph>(404, 376, nullptr, strips::meterTick(), ncl::connectionSeam.get());
    timeCurve = std::make_unique<gui_modules::TimeCurve>(584, 208, first);
    addAndMakeVisible(*scale);
    addAndMakeVisible(*transferGraph);
    addAndMakeVisible(*timeCurve);

    // Encoders 0 to 2 form the lower row and 3 to 5 the upper one, as childAt hands them out. Only
    // encoder 2 fills from the left; the others show a dot.
    for (size_t i = 0; i < encoders.size(); ++i)
    {
        // Accents by place: the threshold keeps the encoder's own, the level pair amber, the times green.
        encoders[i] = std::make_unique<gui_modules::Encoder>(
            140, 36, i == 2 ? gui_modules::Encoder::fromLeft : gui_modules::Encoder::dot, nullptr);
        if (i == 1 || i == 2)
            encoders[i]->setValueColour(amber);
        else if (i >= 3)
            encoders[i]->setValueColour(green);
        addAndMakeVisible(*encoders[i]);
    }

    // Every widget starts on channel 1's dynamics, until the first refresh finds the selected strip's node.
    if (first != nullptr)
    {
        onSwitch->setParameter(&first->getOn());
        modelButton->setParameter(&first->getModel());
        mixEncoder->setParameter(&first->getMix(), keepMode, false, nullptr);
        gainEncoder->setParameter(&first->getGain(), keepMode, false, nullptr);
    }
    // The page has to exist before the first fullRefresh and the first paint, as both use it
    // without a null test.
    modelPage = makeDynModelPage(width, DynModelPage::height);
    addChildComponent(*modelPage);

    // Bound quietly, so neither binding starts a refresh while the view is still being built; the
    // one call at the end of the constructor does the first.
    bindings.bindQuietly(selectionTag, local.selectedStrip, [this] { fullRefresh(); });
    bindings.bindQuietly(popupTag, local.popupIndex, [this] { fullRefresh(); });
    // Setting the size runs resized, which places the children, so it comes after they have all
    // been made.
    setSize(width, height);
    fullRefresh();
}

DynView::~DynView() = default;

// Looks the node up anew on each call instead of keeping a pointer, so every step works on the
// strip selected at that moment. Null means that no strip is selected or that the strip lacks this
// block.
ae::Cdynamics* DynView::shownNode() const
{
    auto* strip = eqviews::selectedStrip();
    if (strip == nullptr)
        return nullptr;
    return gate ? strip->gate : strip->dynamics;
}

void DynView::fullRefresh()
{
    auto* node = shownNode();
    // A strip without the block hides the whole view. The widgets keep their bindings, and the run
    // is not counted in refreshCount.
    if (node == nullptr)
    {
        setVisible(false);
        return;
    }
    ++refreshCount;
    // Kept in a member because envelopeStep reads it later, when only the auto parameter has
    // changed. It is set before anything below depends on the model.
    modelId = node->modelId();
    // Either part may be null for a given node, which is why each use below is tested first.
    auto* sideChain = node->getKeyFilter();
    auto* crossover = node->getCrossover();
    // All choices of what to show are made here, from the model, the node's flags, the kind of
    // strip and whether a crossover exists. The rest of the method only applies the result, so a
    // new rule belongs in dynViewState.
    const auto state =
        dynview::dynViewState(modelId, {node->usesKey(), node->offersKeyFilter(), node->ignoresCrossover()},
                              eqviews::selectedKind(), crossover != nullptr);

    onSwitch->setParameter(&node->getOn());
    if (crossover != nullptr)
    {
        crossoverButton->setParameter(&crossover->getType());
        crossoverSolo->setParameter(&crossover->getSolo());
    }
    show(*crossoverButton, state.crossoverButtons);
    show(*crossoverSolo, state.crossoverButtons);

    // The key source affects only whether the tap key shows, so a change runs the small step and
    // not a full refresh.
    bindings.bindQuietly(sourceTag, sideChain != nullptr ? &sideChain->getSource() : nullptr, [this] { keyTapStep(); });
    // A model change can alter nearly every widget, hence the full refresh. The binding must be
    // the quiet kind: a callback on binding would enter fullRefresh again from within itself,
    // without end.
    bindings.bindQuietly(modelTag, &node->getModel(), [this] { fullRefresh(); });
    // The on state changes no layout, so a visible model page is just repainted.
    bindings.bindQuietly(onTag, &node->getOn(),
                         [this]
                         {
                             if (modelPage->isVisible())
                                 modelPage->repaint();
                         });
    if (sideChain != nullptr)
    {
        keySourceButton->setParameter(&sideChain->getSource());
        keyTapButton->setParameter(&sideChain->getTap());
        keySoloButton->setParameter(&sideChain->getSolo());
        keyFilterButton->setParameter(&sideChain->getType());
    }
    keySoloButton->setText(state.keySoloText, keySoloInset);
    show(*keySourceButton, state.keySource);
    show(*keySoloButton, state.keySolo);
    show(*keyFilterButton, state.keyFilter);

    if (state.mixAndGain)
    {
        gainEncoder->setParameter(&node->getGain(), keepMode, false, nullptr);
        mixEncoder->setParameter(&node->getMix(), keepMode, false, nullptr);
        eqviews::setReturnFraction(*mixEncoder, 1, 1);
    }
    show(*gainEncoder, state.mixAndGain);
    show(*mixEncoder, state.mixAndGain);

    // Graphs hidden behind a model page are not rebound. They get the node when a model that uses
    // them is chosen, since that change runs this method again.
    if (state.ownGraphs)
    {
        transferGraph->setParameter(node);
        timeCurve->setParameter(node);
    }
    modelButton->setParameter(&node->getModel());

    // The binding depends on the model alone and the visibility on the view state, so parameter 5
    // is not taken for an accent on other models.
    if (dynview::isGateOrDucker(modelId))
        accentEncoder->setParameter(&node->getParam(accentParameter), keepMode, false, nullptr);
    show(*accentEncoder, state.accent);

    if (state.detectorAndAuto)
    {
        detectorSwitch->setParameter(&node->getParam(detectorParameter));
        envelopeSwitch->setParameter(&node->getParam(envelopeParameter));
        autoSwitch->setParameter(&node->getParam(autoParameter));
        bindings.bind(autoTag, &node->getParam(autoParameter), [this] { envelopeStep(); });
    }
    else
    {
        // A model without the auto switch drops the callback, so that whatever its parameter 8 is
        // does not drive the envelope step.
        bindings.unbind(autoTag);
    }
    // The envelope switch and its label are left out on purpose: they also depend on whether auto
    // is on, which envelopeStep settles below.
    for (juce::Component* c : std::initializer_list<juce::Component*>{detectorSwitch.get(), labels[detectorText].get(),
                                                                      autoSwitch.get(), labels[autoText].get()})
        show(*c, state.detectorAndAuto);

    show(*timeCurve, state.ownGraphs);
    show(*transferGraph, state.ownGraphs);
    scale->setExtendedRange(state.deepScale);
    show(*scale, state.ownGraphs);

    // The page is handed the node only for a model it is to draw, and before it is shown, so it
    // does not appear with the previous model.
    if (state.modelPage)
        modelPage->setModel(node);
    show(*modelPage, state.modelPage);

    if (state.ownGraphs)
        bindEncoders(*node, state);
    else
        for (auto& encoder : encoders)
            show(*encoder, false);

    // These two come last because they finish what the pass above left open: the envelope pair
    // needs the new modelId, and the tap key the node's present source.
    envelopeStep();
    keyTapStep();
    repaint();
}

// Points the six encoders at the parameters the view state lists for the model. fullRefresh calls
// it only for models with graphs of their own and hides the encoders for the rest.
void DynView::bindEncoders(ae::Cdynamics& node, const dynview::DynViewState& state)
{
    // While an overlay is open the encoders keep what they show; its closing refreshes them.
    if (ncl::indexOf(eqviews::localEngine().popupIndex) != 0)
        return;
    for (int i = 0; i < dynview::encoderCount; ++i)
    {
        auto& encoder = *encoders[(size_t) i];
        const auto& binding = state.encoders[i];
        // The rules and the widget each have their own value for leaving the display mode alone,
        // so one is translated into the other. Any other mode passes through unchanged.
        const int mode = binding.displayMode == dynview::keepDisplayMode ? keepMode : binding.displayMode;
        // An encoder the model has no use for gets a null parameter, which also detaches it from
        // the one it had.
        encoder.setParameter(binding.parameter != dynview::noParameter ? &node.getParam(binding.parameter) : nullptr,
                             mode, false, nullptr);
        // keepColour leaves the encoder's value colour as it stands.
        if (binding.colour != dynview::keepColour)
            encoder.setValueColour(binding.colour);
    }
}

// Runs at the end of a full refresh and on each change of the auto parameter, and shows or hides
// the envelope switch together with its label.
void DynView::envelopeStep()
{
    auto* node = shownNode();
    if (node == nullptr)
    {
        setVisible(false);
        return;
    }
    // The model test stands first so that parameter 8 is read as the auto switch only for a
    // compressor or expander; for other models autoOn is simply false.
    const bool autoOn = dynview::isCompressorOrExpander(modelId) && node->getParam(autoParameter).isOn();
    const bool shown = dynview::envelopeShown(modelId, autoOn);
    show(*envelopeSwitch, shown);
    show(*labels[envelopeText], shown);
}

// Runs at the end of a full refresh and when the key source changes. A node without a side chain
// still reaches the rule, which is told so by its first argument.
void DynView::keyTapStep()
{
    auto* node = shownNode();
    if (node == nullptr)
    {
        setVisible(false);
        return;
    }
    auto* sideChain = node->getKeyFilter();
    show(*keyTapButton,
         dynview::keyTapShown(sideChain != nullptr,
                              ncl::indexOf(sideChain != nullptr ? &sideChain->getSource() : nullptr), node->usesKey()));
}

// Handles the five keys that open something. The model, source and tap keys open a chooser on the
// node's own parameter, which takes the user's choice directly, while the other two lead to
// another page.
void DynView::buttonClicked(juce::Button* button)
{
    auto* node = shownNode();
    if (node == nullptr)
        return;
    auto* sideChain = node->getKeyFilter();
    auto& local = eqviews::localEngine();
    if (button == modelButton.get())
    {
        auto select = std::make_unique<DynSelect>();
        // The node is set before launching, so the tiles are laid out when the box opens.
        // Ownership of the chooser then passes to the launcher.
        select->setNode(node);
        gui_modules::launchCallOut(std::move(select), *modelButton);
    }
    else if (button == keySourceButton.get() && sideChain != nullptr)
    {
        auto picker = std::make_unique<KeySourceAssign>(keySourceWidth, keySourceHeight, 0);
        picker->setTarget(&sideChain->getSource());
        gui_modules::launchCallOut(std::move(picker), *keySourceButton);
    }
    else if (button == keyTapButton.get() && sideChain != nullptr)
    {
        gui_modules::openPickList(*keyTapButton, std::make_unique<gui_modules::ZarnListBox>(
                                                     keyTapListWidth, listRowHeight, 0, &sideChain->getTap(), 0,
                                                     gui_modules::ZarnListBox::byIndex));
    }
    else if (button == keyFilterButton.get())
    {
        // The filter page is reached through the shared page parameter, not by swapping views
        // here; gate and dynamics each have their own.
        local.pageIndex->setIndex(gate ? dynview::gateKeyFilterPage : dynview::dynamicsKeyFilterPage, ncl::noForce,
                                  ncl::editorSource);
    }
    else if (button == crossoverButton.get())
    {
        local.pageIndex->setIndex(dynview::crossoverPage, ncl::noForce, ncl::editorSource);
    }
}

void DynView::paint(juce::Graphics& g)
{
    eqviews::paintViewBackground(g, getLocalBounds(), 0);
    // A model page covers the area of the graphs and encoders, so the bands behind them are
    // skipped.
    if (modelPage->isVisible())
        return;
    g.setColour(paletteColour(gui_modules::grey2));
    // The bands are fixed to the placement table and have to move with it. This one spans y 320 to
    // 373 around the upper encoders at 330 to 366; the next two back the switch row and the lower
    // encoders, and the last ends at x = 34, where the transfer graph begins.
    g.fillRect(444, 320, 584, 53);
    g.setColour(paletteColour(gui_modules::grey1));
    g.fillRect(444, 56, 584, 44);
    g.fillRect(438, 379, 590, 53);
    g.fillRect(2, 56, 32, 376);
}

// Finds the component for an entry of the placement table. Only the two encoder rows use n: item 1
// of the upper row is encoders[4], placed at x = 480 + 188 = 668. An n outside 0..2 there, or an
// unknown child, gives null.
juce::Component* DynView::childAt(int child, int n) const
{
    switch (child)
    {
        case L::onSwitch:
            return onSwitch.get();
        case L::modelButton:
            return modelButton.get();
        case L::mixEncoder:
            return mixEncoder.get();
        case L::accentEncoder:
            return accentEncoder.get();
        case L::gainEncoder:
            return gainEncoder.get();
        case L::keyTapButton:
            return keyTapButton.get();
        case L::keySourceButton:
            return keySourceButton.get();
        case L::keyFilterButton:
            return keyFilterButton.get();
        case L::keySoloButton:
            return keySoloButton.get();
        case L::crossoverButton:
            return crossoverButton.get();
        case L::crossoverSolo:
            return crossoverSolo.get();
        case L::detectorLabel:
            return labels[detectorText].get();
        case L::envelopeLabel:
            return labels[envelopeText].get();
        case L::autoLabel:
            return labels[autoText].get();
        case L::detectorSwitch:
            return detectorSwitch.get();
        case L::envelopeSwitch:
            return envelopeSwitch.get();
        case L::autoSwitch:
            return autoSwitch.get();
        case L::scale:
            return scale.get();
        case L::transferGraph:
            return transferGraph.get();
        case L::timeCurve:
            return timeCurve.get();
        case L::modelPage:
            return modelPage.get();
        case L::lowerEncoders:
            return n >= 0 && n < 3 ? encoders[(size_t) n].get() : nullptr;
        case L::upperEncoders:
            return n >= 0 && n < 3 ? encoders[(size_t) n + 3].get() : nullptr;
        default:
            return nullptr;
    }
}

void DynView::resized()
{
    // At the usual width of 1206 the stretched model page comes out 1204 wide from x = 2, ending
    // at the right edge.
    gui_modules::place(L::placements, getWidth(), getHeight(), [this](int c, int n) { return childAt(c, n); });
}
