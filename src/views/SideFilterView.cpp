// The shared page of the crossover and the key filters.
#include "views/SideFilterView.h"

#include "ae/Cchannel.h"
#include "ae/Crtacfg.h"
#include "ce/CcontrolEngine.h"
#include "gui_modules/Palette.h"
#include "gui_modules/ZarnListBox.h"
#include "models/dynamics/Ccompxover.h"
#include "models/dynamics/Cdynamics.h"
#include "models/dynamics/Cdynsidechain.h"
#include "resources/ImageCatalogue.h"
#include "shell/DynViewRules.h"
#include "strips/StripNodes.h"
#include "views/EqViewParts.h"

using eqviews::keepMode;
using gui_modules::paletteColour;
using gui_modules::Placement;
using L = SideFilterView::Layout;

// Each row gives the child's id, its x, y, width and height; crossoverTitles adds a count and a
// step, so its two titles stand at x 384 and 464. The sizes repeat those the constructor gives the
// widgets, so change both together. Both graphs are absent here because refresh lays them out.
constexpr Placement L::placements[L::childCount] = {
    {closeButton, 888, 10, 96, 36},
    {crossoverTitles, 384, 6, 80, 44, 2, 80, 0},
    {keyProcessorTitle, 344, 6, 80, 44},
    {keyFilterTitle, 424, 6, 120, 44},
    {scale, 0, 420, 856, 18},
    {typeButton, 880, 64, 120, 36},
    // The crossover's depth and the key filter's Q share the first place of the column.
    {depthEncoder, 880, 156, 120, 36},
    {keyQEncoder, 880, 156, 120, 36},
    {frequencyEncoder, 880, 210, 120, 36},
    {crossoverQEncoder, 880, 264, 120, 36},
    {soloButton, 892, 372, 96, 36},
};

namespace
{
// Keys of the entries in bindings. They must stay distinct, since refresh looks up the type's
// current node by its tag.
enum Tag : int
{
    selectionTag = 0,
    typeTag = 1,
    displayTag = 9
};

constexpr int graphWidth = 840;
constexpr int graphHeight = 364;
constexpr int rightPanelWidth = 176;
constexpr int typeListWidth = 140;
constexpr int listRowHeight = 40;
constexpr juce::uint32 blue = 0xff4a90e2;
constexpr juce::uint32 green = 0xff1ed760;
constexpr juce::uint32 soloColour = 0xffe7e600;

// The height matches the title rows of the placement table, and the caller's width has to match
// them too: 80, or 120 for KEY FILTER.
std::unique_ptr<gui_modules::TextLabel> makeTitle(int width, const char* text, juce::Colour colour)
{
    return std::make_unique<gui_modules::TextLabel>(width, 44, 24.0f, colour, text, juce::Justification::centred, 0);
}
} // namespace

// parametersOf fills this by position, and all members have one type, so swapping two of them
// would still compile and bind the wrong controls. A null member means that the filter is absent
// or has no such parameter.
struct SideFilterView::Parameters
{
    ncl::Cpar* type = nullptr;
    ncl::Cpar* frequency = nullptr;
    ncl::Cpar* q = nullptr;
    ncl::Cpar* depth = nullptr;
    ncl::Cpar* solo = nullptr;
};

// Builds every widget first, then binds, sizes and refreshes, because the refresh callbacks and
// resized both reach into the widgets.
SideFilterView::SideFilterView(int width, int height, Variant variantIn) : variant(variantIn)
{
    auto& local = eqviews::localEngine();
    auto* first = strips::stripAt(console::strips::channels.first);

    rtaGraph = eqviews::makeRtaGraph(graphWidth, graphHeight);
    // Added hidden: refresh passes it to layOutGraphs with the display setting, and a refresh that
    // finds no filter returns before that.
    addChildComponent(*rtaGraph);
    // Channel 1's filters until the first refresh: the gate's key for the graph, as for the encoders.
    ncl::Cnode* firstFilter = nullptr;
    // Without a first strip the graph starts on a null filter. The casts give both arms of the
    // conditional the same base type.
    if (first != nullptr)
        firstFilter = isCrossover() ? (ncl::Cnode*) first->crossover : (ncl::Cnode*) first->gateKey;
    filterGraph = std::make_unique<gui_modules::ScEqGraph>(graphWidth, graphHeight, firstFilter, isCrossover());
    filterGraph->getLabel().setText("FREQ", juce::dontSendNotification);
    addAndMakeVisible(*filterGraph);
    scale = std::make_unique<gui_modules::EqScale>(856, 18, 8);
    addAndMakeVisible(*scale);

    closeButton = std::make_unique<gui_modules::IconButton>(
        96, 36, resources::getImage("dynCheckX16Y16_png"), "CLOSE", gui_modules::IconButton::plainPictureRight,
        juce::Colour(0xffcbcbcb), juce::Colour(gui_modules::IconButton::noBackground), juce::Colour(0xff8e8e8e));
    // Both states share one colour, so this key shows no on or off.
    closeButton->onColour = paletteColour(gui_modules::grey8);
    closeButton->offColour = paletteColour(gui_modules::grey8);
    closeButton->addListener(this);
    addAndMakeVisible(*closeButton);

    const auto grey8 = paletteColour(gui_modules::grey8);
    // Only the gate's key page says GATE; the crossover and the dynamics key both belong to the
    // compressor.
    processorTitle = makeTitle(80, variant == Variant::gateKey ? "GATE" : "COMP", grey8);
    filterTitle =
        isCrossover() ? makeTitle(80, "XOVER", juce::Colour(blue)) : makeTitle(120, "KEY FILTER", juce::Colour(green));
    addAndMakeVisible(*processorTitle);
    addAndMakeVisible(*filterTitle);

    typeButton = std::make_unique<gui_modules::MultiButton>(
        120, 36, resources::getImage("dynMoreX4Y16_png"), isCrossover() ? "XOVER MODE" : "FILTER TYPE",
        gui_modules::MultiButton::iconRight, gui_modules::MultiButton::titleAndValue);
    typeButton->background = paletteColour(gui_modules::grey1);
    if (!isCrossover())
        typeButton->titleColour = juce::Colour(green);
    typeButton->addListener(this);
    addAndMakeVisible(*typeButton);

    // The key variants leave depthEncoder null, which bindEncoders tests for and childAt passes
    // on.
    if (isCrossover())
    {
        depthEncoder = eqviews::makeEncoder(120, gui_modules::Encoder::fromLeft, grey8.getARGB());
        addAndMakeVisible(*depthEncoder);
    }
    frequencyEncoder = eqviews::makeEncoder(120, gui_modules::Encoder::dot, blue);
    qEncoder = eqviews::makeEncoder(120, gui_modules::Encoder::widthDisplay, green);
    addAndMakeVisible(*frequencyEncoder);
    addAndMakeVisible(*qEncoder);

    soloButton = std::make_unique<gui_modules::TxtButton>(96, 36, nullptr, isCrossover() ? "XOVER SOLO" : "KEY SOLO",
                                                          "", gui_modules::TxtButton::outlinedKey);
    soloButton->onColour = juce::Colour(soloColour);
    soloButton->offColour = paletteColour(gui_modules::grey5);
    addAndMakeVisible(*soloButton);

    // The type is not bound here, since its node depends on the selected strip: refresh binds it
    // once it knows the filter.
    bindings.bindQuietly(displayTag, local.config->rta->eqDisplay, [this] { refresh(); });
    bindings.bindQuietly(selectionTag, local.selectedStrip, [this] { refresh(); });
    // JUCE calls resized from here when the size changes, so childAt must already find the
    // widgets.
    setSize(width, height);
    refresh();
}

SideFilterView::~SideFilterView() = default;

// Looked up afresh on each call, so a change of selection needs no cached pointer cleared. Null
// covers both no selected strip and a strip without this filter.
ncl::Cnode* SideFilterView::shownFilter() const
{
    auto* strip = eqviews::selectedStrip();
    if (strip == nullptr)
        return nullptr;
    switch (variant)
    {
        case Variant::crossover:
            return strip->crossover;
        case Variant::gateKey:
            return strip->gateKey;
        default:
            return strip->dynKey;
    }
}

// The variant alone decides the cast and nothing checks the node, so pass only what shownFilter of
// this same view returned, or null. For null all five members stay null.
SideFilterView::Parameters SideFilterView::parametersOf(ncl::Cnode* filter) const
{
    if (filter == nullptr)
        return {};
    if (isCrossover())
    {
        auto& xo = *static_cast<ae::Ccompxover*>(filter);
        return {&xo.getType(), &xo.getFreq(), &xo.getQ(), &xo.getDepth(), &xo.getSolo()};
    }
    auto& key = *static_cast<ae::Cdynsidechain*>(filter);
    // A key filter has no depth, hence the null in fourth place.
    return {&key.getType(), &key.getFreq(), &key.getQ(), nullptr, &key.getSolo()};
}

// Looks up the filter first. Without one it may change the page, frees the encoders and stops;
// otherwise it lays out the graphs, follows the type and points the widgets at the filter.
void SideFilterView::refresh()
{
    ++refreshCount;
    auto& local = eqviews::localEngine();
    const int kind = eqviews::selectedKind();
    const int page = ncl::indexOf(local.pageIndex);
    auto* filter = shownFilter();
    if (filter == nullptr)
    {
        // A negative answer means that the page stays as it is. The rule gets the current page
        // too, as this view may be refreshed while another page is open.
        const int next = isCrossover() ? dynview::crossoverPageAfterSelection(kind, page)
                                       : dynview::keyFilterPageAfterSelection(variant == Variant::gateKey, kind, page);
        if (next >= 0)
            local.pageIndex->setIndex(next, ncl::noForce, ncl::editorSource);
        bindEncoders(nullptr);
        return;
    }

    eqviews::layOutGraphs(ncl::indexOf(local.config->rta->eqDisplay), {filterGraph.get()}, *rtaGraph);
    // While the selection stays, a notice of the type finds its own node still bound here, so the
    // running callback is not replaced.
    const auto p = parametersOf(filter);
    // Every refresh reads the type itself: a new node needs no second pass.
    if (bindings.nodeOf(typeTag) != p.type)
        bindings.bindQuietly(typeTag, p.type, [this] { refresh(); });
    typeButton->setParameter(p.type);
    soloButton->setParameter(p.solo);
    filterGraph->setParameter(filter);
    repaint();
    bindEncoders(filter);
}

// Also called with null, to release the encoders from the previous strip's parameters.
void SideFilterView::bindEncoders(ncl::Cnode* filter)
{
    const auto p = parametersOf(filter);
    const int type = ncl::indexOf(p.type);
    frequencyEncoder->setParameter(p.frequency, keepMode, false, nullptr);
    qEncoder->setParameter(p.q, keepMode, false, nullptr);
    // Whether Q shows depends on the filter's type. Without a parameter there is no type to judge
    // by, so the encoder keeps its last visibility.
    if (p.q != nullptr)
        qEncoder->setVisible(isCrossover() ? dynview::crossoverQShown(type) : dynview::keyFilterQShown(type));
    if (depthEncoder != nullptr)
    {
        depthEncoder->setParameter(p.depth, keepMode, false, nullptr);
        if (p.depth != nullptr)
            depthEncoder->setVisible(dynview::crossoverDepthShown(type));
    }
}

void SideFilterView::buttonClicked(juce::Button* button)
{
    auto& local = eqviews::localEngine();
    if (button == closeButton.get())
    {
        // The crossover and the dynamics key both return to the dynamics page, only the gate's key
        // to the gate page.
        const int back = variant == Variant::gateKey ? dynview::gatePage : dynview::dynamicsPage;
        local.pageIndex->setIndex(back, ncl::noForce, ncl::editorSource);
    }
    else if (button == typeButton.get())
    {
        // Read again at the click instead of kept from the last refresh; without a filter no list
        // opens.
        const auto p = parametersOf(shownFilter());
        if (p.type == nullptr)
            return;
        // The list is handed over with its ownership. A choice changes the type parameter, whose
        // binding runs refresh and so updates which encoders show.
        gui_modules::openPickList(*typeButton,
                                  std::make_unique<gui_modules::ZarnListBox>(typeListWidth, listRowHeight, 0, p.type, 0,
                                                                             gui_modules::ZarnListBox::byIndex));
    }
}

void SideFilterView::paint(juce::Graphics& g)
{
    eqviews::paintViewBackground(g, getLocalBounds(), rightPanelWidth);
}

// Gives each widget at most one place per variant: qEncoder answers to keyQEncoder on the key
// pages and to crossoverQEncoder on the crossover page. Entries that the variant lacks yield null.
juce::Component* SideFilterView::childAt(int child, int n) const
{
    switch (child)
    {
        case L::closeButton:
            return closeButton.get();
        case L::crossoverTitles:
            // The only entry that uses n: 0 is the processor's title, 1 the filter's.
            return !isCrossover() ? nullptr : n == 0 ? processorTitle.get() : filterTitle.get();
        case L::keyProcessorTitle:
            return isCrossover() ? nullptr : processorTitle.get();
        case L::keyFilterTitle:
            return isCrossover() ? nullptr : filterTitle.get();
        case L::scale:
            return scale.get();
        case L::typeButton:
            return typeButton.get();
        case L::depthEncoder:
            return depthEncoder.get();
        case L::keyQEncoder:
            return isCrossover() ? nullptr : qEncoder.get();
        case L::frequencyEncoder:
            return frequencyEncoder.get();
        case L::crossoverQEncoder:
            return isCrossover() ? qEncoder.get() : nullptr;
        case L::soloButton:
            return soloButton.get();
        default:
            return nullptr;
    }
}

void SideFilterView::resized()
{
    gui_modules::place(L::placements, getWidth(), getHeight(), [this](int c, int n) { return childAt(c, n); });
}
