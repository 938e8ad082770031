// The monitor EQ page.
#include "views/MonEqView.h"

#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Cmoncfg.h"
#include "ce/CcontrolEngine.h"
#include "gui_modules/Palette.h"
#include "models/eq/Cequalizer.h"
#include "popups/AlertWin.h"
#include "popups/EqSetup.h"
#include "resources/ImageCatalogue.h"
#include "strips/StripNodes.h"
#include "views/EqViewParts.h"

using gui_modules::paletteColour;
using gui_modules::Placement;
using L = MonEqView::Layout;

// Edits the EQ, pan and width of one monitor output, the speakers or the phones, as the selector
// given to the constructor says. A change of the selector runs outputChanged(), which points the
// graph, the switch and the encoders at that output. The view's own bandSelector ties the graph's
// handles, the band keys and the gain, Q and frequency encoders together: whichever of them writes
// it, bindBand() follows. RESET asks first, and the answer comes back through buttonClicked(). The
// RTA settings come from the local engine, the outputs from the engine that strips::engine()
// returns.
constexpr Placement L::placements[L::childCount] = {
    {closeButton, 1000, 10, 96, 36},
    {title, 364, 6, 148, 44},
    {eqSwitch, 16, 10, 44, 36},
    {panEncoder, 558, 10, 120, 36},
    {widthEncoder, 706, 10, 120, 36},
    {bandButtons, 880, 72, 96, 32, bandCount, 0, 40},
    {gainEncoder, 1000, 112, 120, 36},
    {qEncoder, 1000, 162, 120, 36},
    {frequencyEncoder, 1000, 212, 120, 36},
    {resetButton, 868, 10, 108, 36},
    {scale, 0, 420, 856, 18},
    {settings, 0, 0, 0, 0, 1, 0, 0, Placement::stretchWidth | Placement::stretchHeight},
};

namespace
{
// bandTag and bandHandleTag watch the same parameter, one for the encoders and one for the graph's
// handle, so they need separate tags.
enum Tag : int
{
    selectorTag = 0,
    toolTag = 1,
    bandTag = 2,
    displayTag = 9,
    bandHandleTag = 10
};

constexpr int monitoringPage = 22;
} // namespace

// The hold callback uses eqGraph, which doesn't exist yet when hold is built; it is made in the
// body below, before hold is given its keys. The callback asks for the output when it runs, so it
// resets the band of the monitor selected at that moment.
MonEqView::MonEqView(ncl::Cpar& selector)
    : monitorSelector(selector), hold(
                                     [this](int band)
                                     {
                                         if (auto* out = output())
                                         {
                                             out->eq->resetBand(band);
                                             eqGraph->repaint();
                                         }
                                     })
{
    // Must come before the graph and the band keys, which are handed this parameter and rely on
    // its range 0..bandCount - 1.
    bandSelector.defineInt("", nullptr, 0, 0, bandCount - 1);
    auto& local = eqviews::localEngine();
    auto* rta = local.config->rta;

    rtaGraph = eqviews::makeRtaGraph(1080, 364, &monitorSelector);
    addChildComponent(*rtaGraph);
    eqGraph =
        std::make_unique<gui_modules::EqGraph>(1080, 364, nullptr, gui_modules::EqGraph::editorView, &bandSelector);
    auto* out = output();
    if (out != nullptr)
        eqGraph->setParameter(out->eq);
    eqGraph->setBandCount(bandCount);
    for (int b = 0; b < bandCount; ++b)
        eqGraph->setBandLabel(b, eqviews::bandLabel(b, bandCount));
    addAndMakeVisible(*eqGraph);
    // The RTA was added before the EQ graph and would lie beneath it; this brings it in front
    // without taking the keyboard focus. Children added from here on lie above both.
    rtaGraph->toFront(false);
    scale = std::make_unique<gui_modules::EqScale>(856, 18, 8);
    addAndMakeVisible(*scale);

    closeButton = eqviews::makeCloseButton(96, *this);
    addAndMakeVisible(*closeButton);
    title = std::make_unique<gui_modules::TextLabel>(148, 44, 24.0f, paletteColour(gui_modules::grey7), "",
                                                     juce::Justification::centred, 0);
    addAndMakeVisible(*title);
    eqSwitch = std::make_unique<gui_modules::OnOffSwitch>(44, 36, nullptr, 0, juce::Colour(0xfff0cb5c));
    addAndMakeVisible(*eqSwitch);
    panEncoder =
        eqviews::makeEncoder(120, gui_modules::Encoder::dotWithTick, paletteColour(gui_modules::grey8).getARGB());
    widthEncoder = eqviews::makeEncoder(120, gui_modules::Encoder::spread, 0xff96cc00);
    addAndMakeVisible(*panEncoder);
    addAndMakeVisible(*widthEncoder);

    // The monitor EQ's band layout is fixed: shelves at both ends, bells between.
    std::vector<gui_modules::RadioButton*> keys;
    for (int b = 0; b < bandCount; ++b)
    {
        auto& key = bandButtons[(size_t) b];
        key = eqviews::makeBandKey(96, 32, b, "", eqviews::bandLabel(b, bandCount), false, bandSelector);
        // Read once, here: a later change of output leaves the keys' images and texts as they are.
        // Without an output the type is 0.
        const unsigned type = out != nullptr ? eqviews::bandTypeOf(*out->eq, b) : 0u;
        // Shelves sit only at the two ends, so a shelf that isn't band 0 must be the high one.
        if (type == eqviews::shelf)
            key->setImage(resources::getImage(b == 0 ? "eqLowShelfX16Y16_png" : "eqHighShelfX16Y16_png"));
        key->sideLabel.setText(eqviews::bandTypeText(type), juce::dontSendNotification);
        addAndMakeVisible(*key);
        keys.push_back(key.get());
    }
    // hold gets plain pointers; bandButtons owns the keys, so they must not be replaced while hold
    // may still use them.
    hold.setKeys(std::move(keys));

    gainEncoder =
        eqviews::makeEncoder(120, gui_modules::Encoder::fromCentre, paletteColour(gui_modules::grey8).getARGB());
    qEncoder = eqviews::makeEncoder(120, gui_modules::Encoder::widthDisplay, 0xff1ed760);
    frequencyEncoder = eqviews::makeEncoder(120, gui_modules::Encoder::dot, 0xff4a90e2);
    addAndMakeVisible(*gainEncoder);
    addAndMakeVisible(*qEncoder);
    addAndMakeVisible(*frequencyEncoder);
    resetButton = std::make_unique<gui_modules::IconButton>(
        108, 36, resources::getImage("resetX24Y24_png"), "RESET", gui_modules::IconButton::plainCaptionBeside,
        juce::Colour(0xff8e8e8e), juce::Colour(gui_modules::IconButton::noBackground), juce::Colour(0xff8e8e8e));
    resetButton->addListener(this);
    addAndMakeVisible(*resetButton);

    // Added last, so that it lies over the other children when it is shown.
    settings = std::make_unique<EqSetup>(rta->eqDisplay, rta->eqColour, rta->channelEqTap, EqSetup::otherView);
    addChildComponent(*settings);

    bindings.bindQuietly(selectorTag, &monitorSelector, [this] { outputChanged(); });
    bindings.bindQuietly(toolTag, local.toolValue, [this] { eqviews::followToolState(*settings); });
    bindings.bind(displayTag, rta->eqDisplay, [this] { layOut(); });
    bindings.bind(bandHandleTag, &bandSelector, [this] { eqGraph->selectBand(bandSelector.getIndex()); });
    bindings.bindQuietly(bandTag, &bandSelector, [this] { bindBand(); });
    // The selector's binding is a quiet one, so the first fill is done here, once the controls it
    // touches exist. It covers the band encoders too, through bindBand().
    outputChanged();
    layOut();
}

// The reset question names this view as the one to answer to. An open question has to be
// withdrawn, or its answer would reach a destroyed view.
MonEqView::~MonEqView()
{
    if (alertWin != nullptr)
        alertWin->withdrawQuestion(this);
}

// Index 1 picks the second monitor entry; any other index falls back to the first. Null when the
// engine or its configuration is missing, which callers must check.
ae::Cmoncfg* MonEqView::output() const
{
    auto* root = strips::engine();
    if (root == nullptr || root->config == nullptr)
        return nullptr;
    return root->config->monitor[ncl::indexOf(&monitorSelector) == 1 ? 1 : 0];
}

// The return fractions are set again after each setParameter: one half for pan, five sixths for
// width. The final repaint is for the icon, which paint() chooses by the selector.
void MonEqView::outputChanged()
{
    auto* out = output();
    if (out == nullptr)
        return;
    title->setText(ncl::indexOf(&monitorSelector) == 1 ? "SPEAKERS" : "PHONES", juce::dontSendNotification);
    eqGraph->setParameter(out->eq);
    eqSwitch->setParameter(&out->eq->onSwitch());
    panEncoder->setParameter(out->pan, eqviews::keepMode, false, nullptr);
    eqviews::setReturnFraction(*panEncoder, 1, 2);
    widthEncoder->setParameter(out->width, eqviews::keepMode, false, nullptr);
    eqviews::setReturnFraction(*widthEncoder, 5, 6);
    bindBand();
    repaint();
}

// Runs for a new band and for a new output. The band number survives a change of output: with band
// 2 selected on the phones, the encoders move to band 2 of the speakers.
void MonEqView::bindBand()
{
    if (auto* out = output())
        eqviews::bindBandEncoders({gainEncoder.get(), qEncoder.get(), frequencyEncoder.get()}, *out->eq,
                                  bandSelector.getIndex());
}

// Runs when the display setting changes and once at the end of the constructor. The EQ is handed
// to the graph again after the new layout.
void MonEqView::layOut()
{
    eqviews::layOutGraphs(ncl::indexOf(eqviews::localEngine().config->rta->eqDisplay), {eqGraph.get()}, *rtaGraph);
    if (auto* out = output())
        eqGraph->setParameter(out->eq);
}

void MonEqView::buttonClicked(juce::Button* button)
{
    // Tested first because the alert's buttons report here as well. A declined question is also
    // taken here, with confirmed false, so it ends without a reset and without reaching the tests
    // for the view's own buttons.
    if (bool confirmed = false; eqviews::takeEqResetAnswer(button, confirmed))
    {
        // The whole EQ: every band at its default and the EQ off.
        if (auto* out = output(); confirmed && out != nullptr)
            out->eq->resetToDefaults();
    }
    else if (button == closeButton.get())
        eqviews::localEngine().pageIndex->setIndex(monitoringPage, ncl::noForce, ncl::editorSource);
    else if (button == resetButton.get())
        eqviews::askEqReset(*this, "YOU WILL LOSE CURRENT FILTER SETTINGS!");
}

void MonEqView::mouseDown(const juce::MouseEvent& event)
{
    // The position is converted to this view's coordinates, since an event can start in a child
    // and then carries that child's.
    hold.press(event.getEventRelativeTo(this).getPosition());
}

void MonEqView::mouseUp(const juce::MouseEvent&)
{
    hold.release();
}

void MonEqView::paint(juce::Graphics& g)
{
    eqviews::paintViewBackground(g, getLocalBounds(), 396);
    const bool speakers = ncl::indexOf(&monitorSelector) == 1;
    g.setColour(paletteColour(gui_modules::grey7));
    // The last argument makes JUCE use the image as a mask and fill it with the current colour, so
    // the icon comes out in the grey set above.
    g.drawImage(resources::getImage(speakers ? "monitorX24Y24_png" : "headphonesX24Y24_png"), 324, 2, 48, 48, 0, 0, 48,
                48, true);
}

// The two graphs are not listed: they have no row in the placement table, and layOut() arranges
// them instead.
juce::Component* MonEqView::childAt(int child, int n) const
{
    switch (child)
    {
        case L::closeButton:
            return closeButton.get();
        case L::title:
            return title.get();
        case L::eqSwitch:
            return eqSwitch.get();
        case L::panEncoder:
            return panEncoder.get();
        case L::widthEncoder:
            return widthEncoder.get();
        case L::bandButtons:
            return n >= 0 && n < bandCount ? bandButtons[(size_t) n].get() : nullptr;
        case L::gainEncoder:
            return gainEncoder.get();
        case L::qEncoder:
            return qEncoder.get();
        case L::frequencyEncoder:
            return frequencyEncoder.get();
        case L::resetButton:
            return resetButton.get();
        case L::scale:
            return scale.get();
        case L::settings:
            return settings.get();
        default:
            return nullptr;
    }
}

void MonEqView::resized()
{
    gui_modules::place(L::placements, getWidth(), getHeight(), [this](int c, int n) { return childAt(c, n); });
}
