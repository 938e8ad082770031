// The channel editor's filter page.
#include "views/FilterView.h"

#include "ae/Cchannel.h"
#include "ae/Cchfilter.h"
#include "ce/CcontrolEngine.h"
#include "gui_modules/Palette.h"
#include "gui_modules/ZarnListBox.h"
#include "models/eq/Cequalizer.h"
#include "popups/EqSetup.h"
#include "resources/ImageCatalogue.h"
#include "strips/StripNodes.h"
#include "views/EqViewParts.h"

using gui_modules::paletteColour;
using gui_modules::Placement;
using L = FilterView::Layout;

// Builds the controls for a channel's low cut, high cut and tool filter and points them at the
// selected channel. The constructor creates the widgets once; selectionChanged then binds them to
// the strip's filter, while toolTypeChanged and updateEncoders fit the tool key and encoders to
// the filter's type. Handlers look the strip up anew through selectedChannel, and
// leaveWithoutFilter guards the code that needs a filter. The graphs have no row in this table
// because layOut places them by the display step.
constexpr Placement L::placements[L::childCount] = {
    {closeButton, 872, 10, 112, 36},
    {title, 360, 10, 200, 36},
    {toolTypeButton, 860, 64, 128, 44},
    {lowCutButton, 872, 160, 64, 64},
    {highCutButton, 872, 236, 64, 64},
    {toolButton, 872, 342, 64, 64},
    {slopeLabels, 940, 208, 60, 20, 2, 0, 76},
    {lowCutSlope, 950, 112, 40, 96},
    {highCutSlope, 950, 236, 40, 48},
    {lowCutEncoder, 1000, 160, 136, 36},
    {highCutEncoder, 1000, 236, 136, 36},
    {toolEncoders, 1000, 320, 136, 36, 2, 0, 50},
    {scale, 0, 420, 856, 18},
    {settings, 0, 0, 0, 0, 1, 0, 0, Placement::stretchWidth | Placement::stretchHeight},
};

namespace
{
// Keys of the entries in bindings. toolTypeTag is bound again for each selected channel with a
// filter, as the parameter belongs to that filter; the other three are bound once, in the
// constructor.
enum Tag : int
{
    selectionTag = 0,
    toolTypeTag = 1,
    toolTag = 2,
    displayTag = 9
};

// The page index at which this view counts as shown; leaveWithoutFilter changes the page only
// then.
constexpr int ownPage = 13;
constexpr juce::uint32 blue = 0xff4a90e2;
constexpr int toolListWidth = 176;
constexpr int toolListRowHeight = 40;

// A non-null result is a channel strip whose filter exists, so callers need one null check before
// using filter. The strip's eq is not checked here.
ae::Cchannel* selectedChannel()
{
    auto* strip = eqviews::selectedStrip();
    return strip != nullptr && strip->kind == 0 && strip->filter != nullptr ? strip : nullptr;
}

/** The slope switches' segments read the short item texts ("6", "12", ...). */
template <size_t N> const char* const* slopeTexts(const ncl::Cpar& slope, std::array<const char*, N>& texts)
{
    // Entries past the parameter's last step become empty strings: a slope with 3 steps in a
    // 4-entry array gives three texts and "". The array belongs to the caller and must live as
    // long as the returned pointer is used.
    for (size_t i = 0; i < N; ++i)
        texts[i] = (int) i < slope.getSteps() ? slope.getItemText((int) i, true) : "";
    return texts.data();
}

std::unique_ptr<gui_modules::IconButton> makeFilterKey(const char* icon, const char* caption, juce::uint32 colour)
{
    return std::make_unique<gui_modules::IconButton>(
        64, 64, resources::getImage(icon), caption, gui_modules::IconButton::captionBelow, juce::Colour(colour),
        juce::Colour(gui_modules::IconButton::noBackground), paletteColour(gui_modules::grey5));
}
} // namespace

FilterView::FilterView(int width, int height)
{
    auto& local = eqviews::localEngine();
    auto* rta = local.config->rta;
    // Strip 0 only serves to build the graphs on a real node; it may be null, and selectionChanged
    // replaces it when a channel with a filter is selected.
    auto* first = strips::stripAt(0);

    rtaGraph = eqviews::makeRtaGraph(840, 364);
    // Added hidden, since layOutGraphs decides from the display step whether the RTA shows.
    addChildComponent(*rtaGraph);
    eqGraph = std::make_unique<gui_modules::EqGraph>(840, 364, nullptr, gui_modules::EqGraph::editorView, nullptr);
    eqGraph->setBandCount(0);
    addAndMakeVisible(*eqGraph);
    // Built on a node, so that it carries its handles.
    filterGraph = std::make_unique<gui_modules::FilterGraph>(840, 364, first != nullptr ? first->filter : nullptr,
                                                             gui_modules::FilterGraph::noFlags);
    filterGraph->setColours(juce::Colour(blue), juce::Colour(blue));
    filterGraph->setHandleLabel(0, "LC");
    filterGraph->setHandleLabel(1, "HC");
    filterGraph->setHandleLabel(2, "AP");
    addAndMakeVisible(*filterGraph);
    // The RTA was added first and would lie behind both curve graphs, which matters for the
    // overlapping steps: at step 4 the curves cover y 56 to 420 and the RTA y 283 to 419. The
    // false argument leaves the keyboard focus alone.
    rtaGraph->toFront(false);
    scale = std::make_unique<gui_modules::EqScale>(856, 18, 8);
    addAndMakeVisible(*scale);

    closeButton = eqviews::makeCloseButton(112, *this);
    addAndMakeVisible(*closeButton);
    title = std::make_unique<gui_modules::TextLabel>(200, 36, 24.0f, paletteColour(gui_modules::grey6), "FILTER SETUP",
                                                     juce::Justification::centredLeft, 0);
    addAndMakeVisible(*title);
    toolTypeButton = std::make_unique<gui_modules::MultiButton>(128, 44, resources::getImage("eqListX16Y16_png"),
                                                                "TOOL FILTER", gui_modules::MultiButton::iconRight,
                                                                gui_modules::MultiButton::titleAndLargeValue);
    toolTypeButton->background = paletteColour(gui_modules::grey5);
    toolTypeButton->addListener(this);
    addAndMakeVisible(*toolTypeButton);
    lowCutButton = makeFilterKey("eqLowCutX16Y16_png", "LOCUT", blue);
    highCutButton = makeFilterKey("eqHighCutX16Y16_png", "HICUT", blue);
    // The key starts with the look of tool type 0; toolTypeChanged replaces icon, colour and
    // caption once a filter is bound.
    toolButton = makeFilterKey(eqviews::toolTypes[0].icon, "TOOL", eqviews::toolTypes[0].colour);
    for (auto* key : {lowCutButton.get(), highCutButton.get(), toolButton.get()})
        addAndMakeVisible(*key);
    // The two labels stand 76 apart, at y 208 and 284, which is where the slope switches above
    // them end (112 + 96 and 236 + 48).
    for (auto& label : slopeLabels)
    {
        label = std::make_unique<gui_modules::TextLabel>(60, 20, 14.0f, juce::Colour(0xff8e8e8e), "dB/Oct",
                                                         juce::Justification::centred, 0);
        addAndMakeVisible(*label);
    }
    lowCutSlope = std::make_unique<gui_modules::MultiSwitch>(40, 96, 2, nullptr, nullptr, false);
    highCutSlope = std::make_unique<gui_modules::MultiSwitch>(40, 48, 0, nullptr, nullptr, false);
    addAndMakeVisible(*lowCutSlope);
    addAndMakeVisible(*highCutSlope);
    lowCutEncoder = eqviews::makeEncoder(136, gui_modules::Encoder::dot, blue);
    highCutEncoder = eqviews::makeEncoder(136, gui_modules::Encoder::dot, blue);
    addAndMakeVisible(*lowCutEncoder);
    addAndMakeVisible(*highCutEncoder);
    for (auto& encoder : toolEncoders)
    {
        encoder = eqviews::makeEncoder(136, gui_modules::Encoder::dot, blue);
        addAndMakeVisible(*encoder);
    }
    if (first != nullptr)
    {
        eqGraph->setParameter(first->eq);
        filterGraph->setParameter(first->filter);
    }

    bindings.bindQuietly(selectionTag, local.selectedStrip, [this] { selectionChanged(); });
    bindings.bindQuietly(toolTag, local.toolValue,
                         [this]
                         {
                             // The overlay shows only for tool state 1, but updateEncoders hides
                             // the encoders for any state other than 0.
                             eqviews::followToolState(*settings);
                             updateEncoders();
                         });
    bindings.bindQuietly(displayTag, rta->eqDisplay,
                         [this]
                         {
                             // layOut dereferences the channel, so it runs only when a filter is
                             // there; updateEncoders checks for itself and runs either way.
                             if (!leaveWithoutFilter())
                                 layOut();
                             updateEncoders();
                         });
    // Fills the view for the current selection. settings is still null at this point, so neither
    // selectionChanged nor the methods it calls may use it.
    selectionChanged();
    settings = std::make_unique<EqSetup>(rta->eqDisplay, rta->eqColour, rta->channelFilterTap, EqSetup::otherView);
    // Added after the other children, so the overlay lies in front of them when it is shown.
    addChildComponent(*settings);
    // Comes last because it triggers resized, which asks childAt for the widgets; they must exist
    // by then to be placed.
    setSize(width, height);
}

FilterView::~FilterView() = default;

// Returns true when the selection has no usable filter, telling the caller to skip its filter
// work. The page is changed only if this one is shown, because the view keeps receiving notices
// while another page is open.
bool FilterView::leaveWithoutFilter()
{
    if (selectedChannel() != nullptr)
        return false;
    auto& local = eqviews::localEngine();
    if (local.pageIndex->getIndex() == ownPage)
        local.pageIndex->setIndex(local.localState->oldPage->getIndex(), ncl::noForce, ncl::editorSource);
    return true;
}

// Must only be called after leaveWithoutFilter has returned false, as channel is used without a
// null check.
void FilterView::layOut()
{
    auto* channel = selectedChannel();
    eqviews::layOutGraphs(ncl::indexOf(eqviews::localEngine().config->rta->eqDisplay),
                          {eqGraph.get(), filterGraph.get()}, *rtaGraph);
    filterGraph->setParameter(channel->filter);
    repaint();
}

// Moves the graphs, keys and slope switches to the newly selected channel. Without a filter they
// keep their former bindings, and only the encoders are updated, which hides them.
void FilterView::selectionChanged()
{
    if (!leaveWithoutFilter())
    {
        auto* channel = selectedChannel();
        auto& filter = *channel->filter;
        layOut();
        eqGraph->setParameter(channel->eq);
        lowCutButton->setParameter(filter.lc);
        // The texts are held in member arrays, not locals, so the pointers handed to the switch
        // stay valid after this method returns.
        lowCutSlope->setParameterAndLabels(filter.lcs, slopeTexts(*filter.lcs, lowCutSlopeTexts));
        highCutButton->setParameter(filter.hc);
        highCutSlope->setParameterAndLabels(filter.hcs, slopeTexts(*filter.hcs, highCutSlopeTexts));
        toolButton->setParameter(filter.tf);
        toolTypeButton->setParameter(filter.mdl);
        // The type parameter differs from channel to channel, so the notice has to move along with
        // the selection.
        bindings.bind(toolTypeTag, filter.mdl, [this] { toolTypeChanged(); });
    }
    updateEncoders();
}

void FilterView::toolTypeChanged()
{
    if (!leaveWithoutFilter())
    {
        auto& filter = *selectedChannel()->filter;
        // An unset or unknown type falls back to -1 or lies outside the table; toolTypeOf then
        // gives null and the key keeps its look. Type 2, for example, sets the yellow 0xffe7d600
        // and the handle label "AP".
        if (const auto* type = eqviews::toolTypeOf(ncl::indexOf(filter.mdl, -1)))
        {
            toolButton->caption.setText(ncl::textOf(filter.mdl, true), juce::dontSendNotification);
            toolButton->onColour = juce::Colour(type->colour);
            toolButton->setIcon(resources::getImage(type->icon));
            filterGraph->setHandleLabel(2, type->handleLabel);
        }
    }
    updateEncoders();
}

// Called after changes of selection, tool type, tool state and display step, so it derives
// everything from the current state and relies on no earlier call.
void FilterView::updateEncoders()
{
    auto* channel = selectedChannel();
    const bool toolOpen = ncl::indexOf(eqviews::localEngine().toolValue) != 0;
    if (channel == nullptr || toolOpen)
    {
        for (auto* encoder : {lowCutEncoder.get(), highCutEncoder.get(), toolEncoders[0].get(), toolEncoders[1].get()})
            encoder->setVisible(false);
        return;
    }
    auto& filter = *channel->filter;
    // keepMode lies one past the last real mode, so the encoder stays in the dot mode it was built
    // with.
    lowCutEncoder->setParameter(filter.lcf, eqviews::keepMode, false, nullptr);
    if (const auto* type = eqviews::toolTypeOf(ncl::indexOf(filter.mdl, -1)))
    {
        // A negative mode means that this type has no such parameter. Type 0 gives {2, -1}: the
        // first encoder is bound in mode 2, the second is unbound. Type 3 gives {6, 4} and binds
        // both.
        const int modes[2] = {type->firstMode, type->secondMode};
        for (int i = 0; i < 2; ++i)
        {
            auto& encoder = *toolEncoders[(size_t) i];
            if (modes[i] < 0)
            {
                encoder.setParameter(nullptr, eqviews::keepMode, false, nullptr);
                continue;
            }
            encoder.setParameter(filter.toolParameter[i], modes[i], false, nullptr);
            encoder.setValueColour(type->colour);
        }
    }
    highCutEncoder->setParameter(filter.hcf, eqviews::keepMode, false, nullptr);
}

// Only the close key and the tool type key report here; the LOCUT, HICUT and TOOL keys work on the
// parameters that selectionChanged gave them.
void FilterView::buttonClicked(juce::Button* button)
{
    auto& local = eqviews::localEngine();
    if (button == closeButton.get())
        local.pageIndex->setIndex(local.localState->oldPage->getIndex(), ncl::noForce, ncl::editorSource);
    else if (button == toolTypeButton.get())
    {
        auto* channel = selectedChannel();
        if (channel == nullptr)
            return;
        // The list works on the mdl parameter itself, so a new type reaches the view through the
        // toolTypeTag binding, not through this method.
        gui_modules::openPickList(*toolTypeButton, std::make_unique<gui_modules::ZarnListBox>(
                                                       toolListWidth, toolListRowHeight, 0, channel->filter->mdl, 0,
                                                       gui_modules::ZarnListBox::byIndex));
    }
}

void FilterView::paint(juce::Graphics& g)
{
    eqviews::paintViewBackground(g, getLocalBounds(), 296);
    g.setColour(paletteColour(gui_modules::grey0));
    // A divider between the HICUT key, which ends at y 300, and the TOOL key, which starts at 342.
    g.fillRect(872, 320, 64, 4);
}

// Resolves a row of the placement table to its widget. n counts the repeats of a row and matters
// only for the slope labels and tool encoders, where anything but 0 or 1 gives null.
juce::Component* FilterView::childAt(int child, int n) const
{
    switch (child)
    {
        case L::closeButton:
            return closeButton.get();
        case L::title:
            return title.get();
        case L::toolTypeButton:
            return toolTypeButton.get();
        case L::lowCutButton:
            return lowCutButton.get();
        case L::highCutButton:
            return highCutButton.get();
        case L::toolButton:
            return toolButton.get();
        case L::slopeLabels:
            return n >= 0 && n < 2 ? slopeLabels[(size_t) n].get() : nullptr;
        case L::lowCutSlope:
            return lowCutSlope.get();
        case L::highCutSlope:
            return highCutSlope.get();
        case L::lowCutEncoder:
            return lowCutEncoder.get();
        case L::highCutEncoder:
            return highCutEncoder.get();
        case L::toolEncoders:
            return n >= 0 && n < 2 ? toolEncoders[(size_t) n].get() : nullptr;
        case L::scale:
            return scale.get();
        case L::settings:
            return settings.get();
        default:
            return nullptr;
    }
}

void FilterView::resized()
{
    gui_modules::place(L::placements, getWidth(), getHeight(), [this](int c, int n) { return childAt(c, n); });
}
