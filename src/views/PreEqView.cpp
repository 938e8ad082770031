// The channel editor's tap EQ page.
#include "views/PreEqView.h"

#include "ae/Cchannel.h"
#include "ce/CcontrolEngine.h"
#include "gui_modules/Palette.h"
#include "models/eq/Cequalizer.h"
#include "popups/EqSetup.h"
#include "strips/StripNodes.h"
#include "views/EqViewParts.h"

using gui_modules::paletteColour;
using gui_modules::Placement;
using L = PreEqView::Layout;

// The band keys are one row repeated three times, 48 apart, at y 80, 128 and 176. The three
// encoders have the same y values, so the two columns line up; a new pitch has to be carried into
// the encoder rows by hand.
constexpr Placement L::placements[L::childCount] = {
    {closeButton, 880, 10, 96, 36},
    {title, 348, 8, 120, 36},
    {eqSwitch, 16, 10, 44, 36},
    {soloButton, 880, 384, 96, 36},
    {bandButtons, 880, 80, 96, 36, bandCount, 0, 48},
    {gainEncoder, 1000, 80, 120, 36},
    {qEncoder, 1000, 128, 120, 36},
    {frequencyEncoder, 1000, 176, 120, 36},
    {scale, 0, 420, 856, 18},
    {settings, 0, 0, 0, 0, 1, 0, 0, Placement::stretchWidth | Placement::stretchHeight},
};

namespace
{
enum Tag : int
{
    selectionTag = 0,
    toolTag = 1,
    displayTag = 9,
    bandTag = 10
};

constexpr int ownPage = 12;
constexpr int sendsPage = 8;
constexpr const char* bandTexts[PreEqView::bandCount] = {"LOW", "MID", "HIGH"};
constexpr const char* bandDigits[PreEqView::bandCount] = {"1", "2", "3"};

ae::Cchannel* selectedChannel()
{
    auto* strip = eqviews::selectedStrip();
    // Besides the right kind of strip this demands a pre EQ, so callers may use preEq without a
    // test of their own. Null is also what makes refresh() leave the page.
    return strip != nullptr && strip->kind == 0 && strip->preEq != nullptr ? strip : nullptr;
}
} // namespace

// The reset callback looks the channel up when it runs, not when the view is built, so it acts on
// the channel selected at that moment and does nothing if there is none.
PreEqView::PreEqView(int width, int height)
    : hold(
          [](int band)
          {
              if (auto* channel = selectedChannel())
                  channel->preEq->resetBand(band);
          })
{
    // The range 0..2 is set up first because the graph and the band keys built below are handed
    // this selector.
    bandSelector.defineInt("", nullptr, 0, 0, bandCount - 1);
    auto& local = eqviews::localEngine();
    auto* rta = local.config->rta;

    rtaGraph = eqviews::makeRtaGraph(840, 364);
    addChildComponent(*rtaGraph);
    eqGraph = std::make_unique<gui_modules::EqGraph>(840, 364, nullptr, gui_modules::EqGraph::preEqView, &bandSelector);
    // A starting parameter for the graph, which refresh() replaces with the selected channel's. If
    // no suitable channel is selected, refresh() returns early and the graph stays on the first
    // strip's EQ.
    if (auto* first = strips::stripAt(0); first != nullptr && first->preEq != nullptr)
        eqGraph->setParameter(first->preEq);
    eqGraph->setBandCount(bandCount);
    for (int b = 0; b < bandCount; ++b)
    {
        eqGraph->setBandLabel(b, bandTexts[b]);
        // The graph's labels are narrow: the four letters of "HIGH" are squeezed rather than cut.
        eqGraph->getBandLabel(b).setMinimumHorizontalScale(0.5f);
    }
    addAndMakeVisible(*eqGraph);
    // The EQ graph was added later and would lie on top, so the analyser is raised above it; false
    // keeps the keyboard focus where it is. Children added from here on lie above both.
    rtaGraph->toFront(false);
    scale = std::make_unique<gui_modules::EqScale>(856, 18, 8);
    addAndMakeVisible(*scale);

    closeButton = eqviews::makeCloseButton(96, *this);
    addAndMakeVisible(*closeButton);
    title = std::make_unique<gui_modules::TextLabel>(120, 36, 24.0f, paletteColour(gui_modules::grey8), "TAP EQ",
                                                     juce::Justification::centred, 0);
    addAndMakeVisible(*title);
    // Built without a parameter, like the solo key below: refresh() binds both to the selected
    // channel.
    eqSwitch = std::make_unique<gui_modules::OnOffSwitch>(44, 36, nullptr, 0, juce::Colour(0xfff0cb5c));
    addAndMakeVisible(*eqSwitch);
    soloButton =
        std::make_unique<gui_modules::TxtButton>(96, 36, nullptr, "SOLO", "", gui_modules::TxtButton::outlinedKey);
    soloButton->onColour = juce::Colour(0xffe7e600);
    addAndMakeVisible(*soloButton);

    // Plain pointers for the hold, while bandButtons owns the keys. The hold is declared after
    // bandButtons in the class and so is destroyed before them.
    std::vector<gui_modules::RadioButton*> keys;
    for (int b = 0; b < bandCount; ++b)
    {
        auto& key = bandButtons[(size_t) b];
        key = eqviews::makeBandKey(96, 36, b, bandDigits[b], bandTexts[b], true, bandSelector);
        key->offColour = paletteColour(gui_modules::grey1);
        addAndMakeVisible(*key);
        keys.push_back(key.get());
    }
    hold.setKeys(std::move(keys));

    gainEncoder =
        eqviews::makeEncoder(120, gui_modules::Encoder::fromCentre, paletteColour(gui_modules::grey8).getARGB());
    qEncoder = eqviews::makeEncoder(120, gui_modules::Encoder::widthDisplay, 0xff1ed760);
    frequencyEncoder = eqviews::makeEncoder(120, gui_modules::Encoder::dot, 0xff4a90e2);
    addAndMakeVisible(*gainEncoder);
    addAndMakeVisible(*qEncoder);
    addAndMakeVisible(*frequencyEncoder);

    // Added hidden; followToolState() is handed this panel whenever the tool state changes.
    settings = std::make_unique<EqSetup>(rta->eqDisplay, rta->eqColour, nullptr, EqSetup::otherView);
    addChildComponent(*settings);

    // The callbacks use the graph, the encoders and the settings panel, so the bindings come after
    // all of these are built. They are also the last member of the class, hence the first to be
    // destroyed, ahead of the widgets they reach.
    bindings.bindQuietly(selectionTag, local.selectedStrip, [this] { refresh(); });
    bindings.bindQuietly(toolTag, local.toolValue,
                         [this]
                         {
                             eqviews::followToolState(*settings);
                             bindBand();
                         });
    bindings.bindQuietly(displayTag, rta->eqDisplay, [this] { refresh(); });
    // One selector keeps the keys, the graph and the encoders on the same band: a change from any
    // side arrives here, marks the band in the graph and re-points the encoders.
    bindings.bind(bandTag, &bandSelector,
                  [this]
                  {
                      eqGraph->selectBand(bandSelector.getIndex());
                      bindBand();
                  });
    // setSize() leads to resized(), which places what childAt() returns, so every child has to
    // exist by now. The closing refresh() then binds the widgets to the current channel.
    setSize(width, height);
    refresh();
}

// Defined here rather than in the header, where EqSetup is just forward-declared: the unique_ptr
// needs the complete type to delete it.
PreEqView::~PreEqView() = default;

// Points the whole page at the selected channel. It runs at the end of construction and on each
// change of the selection or the display mode. Without a suitable channel it returns before any
// rebinding, so the widgets keep their previous parameters.
void PreEqView::refresh()
{
    auto* channel = selectedChannel();
    if (channel == nullptr)
    {
        auto* page = eqviews::localEngine().pageIndex;
        // The view is kept while other pages are shown and still follows the selection. Without
        // this test, selecting a strip that has no pre EQ would pull the user to the sends page
        // from wherever they are.
        if (page->getIndex() == ownPage)
            page->setIndex(sendsPage, ncl::noForce, ncl::editorSource);
        return;
    }
    eqviews::layOutGraphs(ncl::indexOf(eqviews::localEngine().config->rta->eqDisplay), {eqGraph.get()}, *rtaGraph);
    eqGraph->setParameter(channel->preEq);
    eqSwitch->setParameter(&channel->preEq->onSwitch());
    soloButton->setParameter(channel->presolo);
    repaint();
    // The encoders belong to one band of one channel, so a new channel needs them re-pointed even
    // when the band stays the same.
    bindBand();
}

// The three encoders serve all bands by being re-bound to the current band's parameters. With no
// suitable channel they stay as they are.
void PreEqView::bindBand()
{
    if (auto* channel = selectedChannel())
        eqviews::bindBandEncoders({gainEncoder.get(), qEncoder.get(), frequencyEncoder.get()}, *channel->preEq,
                                  bandSelector.getIndex());
}

void PreEqView::buttonClicked(juce::Button* button)
{
    if (button == closeButton.get())
        eqviews::localEngine().pageIndex->setIndex(sendsPage, ncl::noForce, ncl::editorSource);
}

void PreEqView::mouseDown(const juce::MouseEvent& event)
{
    // The event may come from a child, with a position in that child's coordinates; converting it
    // gives the hold positions in this view's coordinates in either case.
    hold.press(event.getEventRelativeTo(this).getPosition());
}

void PreEqView::mouseUp(const juce::MouseEvent&)
{
    // Released wherever the mouse comes up, with no look at the position.
    hold.release();
}

void PreEqView::paint(juce::Graphics& g)
{
    eqviews::paintViewBackground(g, getLocalBounds(), 296);
}

juce::Component* PreEqView::childAt(int child, int n) const
{
    switch (child)
    {
        case L::closeButton:
            return closeButton.get();
        case L::title:
            return title.get();
        case L::eqSwitch:
            return eqSwitch.get();
        case L::soloButton:
            return soloButton.get();
        case L::bandButtons:
            // Here n picks the band key, 0 to 2, and anything outside gives null. The single
            // children ignore n.
            return n >= 0 && n < bandCount ? bandButtons[(size_t) n].get() : nullptr;
        case L::gainEncoder:
            return gainEncoder.get();
        case L::qEncoder:
            return qEncoder.get();
        case L::frequencyEncoder:
            return frequencyEncoder.get();
        case L::scale:
            return scale.get();
        case L::settings:
            return settings.get();
        default:
            return nullptr;
    }
}

void PreEqView::resized()
{
    gui_modules::place(L::placements, getWidth(), getHeight(), [this](int c, int n) { return childAt(c, n); });
}
