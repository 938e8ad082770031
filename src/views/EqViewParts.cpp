// Pieces the equaliser-like views build alike.
#include "views/EqViewParts.h"

#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ce/CcontrolEngine.h"
#include "gui_modules/Palette.h"
#include "models/eq/Cequalizer.h"
#include "models/graphs/GraphAxes.h"
#include "popups/AlertWin.h"
#include "resources/ImageCatalogue.h"
#include "strips/RtaSources.h"
#include "strips/StripNodes.h"

namespace eqviews
{
namespace
{
/** The views' one question in the alert. */
constexpr int resetQuestion = 1;
} // namespace

// The assertion works in debug builds only, and the reference is formed either way. The local
// engine must therefore exist before any view calls this.
CcontrolEngine& localEngine()
{
    auto* engine = CcontrolEngine::getLocal();
    jassert(engine != nullptr);
    return *engine;
}

// A missing selection gives index -1. The strip is not owned by the caller and may be null.
ae::Cchannel* selectedStrip()
{
    return strips::stripAt(ncl::indexOf(localEngine().selectedStrip, -1));
}

// -1 stands for no strip, so a caller must not use the result as an index unchecked.
int selectedKind()
{
    const auto* strip = selectedStrip();
    return strip != nullptr ? (int) strip->kind : -1;
}

// The graph works on the same display and colour parameters that the settings are given, so a
// change there reaches it without the view copying anything.
std::unique_ptr<gui_modules::RtaGraph> makeRtaGraph(int width, int height, ncl::Cpar* monitorSelector)
{
    auto* preferences = localEngine().config->rta;
    auto graph = std::make_unique<gui_modules::RtaGraph>(width, height, preferences->eqDisplay, preferences->eqColour,
                                                         strips::programRtaSources());
    graph->monitorSelector = monitorSelector;
    return graph;
}

// Takes both places from one table row, so the curves and the RTA stay matched. A display value
// without a row leaves everything as it was. Null curve graphs are skipped, and only the RTA's
// visibility is changed.
void layOutGraphs(int eqDisplay, std::initializer_list<juce::Component*> curveGraphs, juce::Component& rta)
{
    const auto* row = rtaLayoutFor(eqDisplay);
    if (row == nullptr)
        return;
    for (auto* graph : curveGraphs)
        if (graph != nullptr)
            graph->setBounds(row->graphs.x, row->graphs.y, row->graphs.w, row->graphs.h);
    rta.setBounds(row->rta.x, row->rta.y, row->rta.w, row->rta.h);
    rta.setVisible(row->rtaShown);
}

// The type is stored as bits in the band's gain parameter, not in one of its own. A band outside
// the EQ's layout, or one without a gain parameter, gives 0.
unsigned bandTypeOf(ae::Cequalizer& eq, int band)
{
    const auto& layout = graphs::eqBandLayout((int) eq.getEqType());
    if (band < 0 || band >= layout.bandCount)
        return 0;
    const auto* gain = eq.band(layout.gain[band]);
    return gain != nullptr ? ae::Cequalizer::bandModeBits(*gain) : 0u;
}

// Gives each encoder the band's parameter, or null where the type has no use for it. A parametric
// band gets all three, a shelf loses Q, and a cut keeps the frequency alone.
void bindBandEncoders(const BandEncoders& encoders, ae::Cequalizer& eq, int band)
{
    const auto& layout = graphs::eqBandLayout((int) eq.getEqType());
    const bool inRange = band >= 0 && band < layout.bandCount;
    const unsigned type = bandTypeOf(eq, band);
    // The range is tested before the table is read, and a negative entry means the band has no
    // such parameter.
    auto slot = [&](const int* slots) { return inRange && slots[band] >= 0 ? eq.band(slots[band]) : nullptr; };

    auto* gain = type <= BandType::shelf ? slot(layout.gain) : nullptr;
    auto* q = type == BandType::parametric ? slot(layout.q) : nullptr;
    auto* frequency = slot(layout.frequency);
    // One past the last real mode, so it selects none of the encoder's drawing modes.
    constexpr int keepMode = gui_modules::Encoder::lastMode + 1;
    encoders.gain->setParameter(gain, keepMode, false, nullptr);
    encoders.q->setParameter(q, keepMode, false, nullptr);
    encoders.frequency->setParameter(frequency, keepMode, false, nullptr);
    // Comes after binding because it needs the new parameter's steps. An encoder that was given
    // null is left alone.
    setReturnFraction(*encoders.gain, 1, 2);
    setReturnFraction(*encoders.q, 1, 2);
}

// A strip from y = 6 to 50 lies behind the top row of controls. The right panel starts at x = 852,
// and a width of 0 omits it.
void paintViewBackground(juce::Graphics& g, juce::Rectangle<int> bounds, int rightPanelWidth)
{
    g.fillAll(gui_modules::paletteColour(gui_modules::grey0));
    g.setColour(gui_modules::paletteColour(gui_modules::grey2));
    g.fillRect(2, 6, bounds.getWidth() - 2, 44);
    if (rightPanelWidth > 0)
        g.fillRect(852, 56, rightPanelWidth, 378);
}

std::unique_ptr<gui_modules::Encoder> makeEncoder(int width, int mode, juce::uint32 colour)
{
    auto encoder = std::make_unique<gui_modules::Encoder>(width, 36, mode, nullptr);
    encoder->setValueColour(colour);
    return encoder;
}

// Only creates the encoders and puts them in the caller's pointers. The caller must still add them
// to its view and bind them.
void makeBandEncoders(std::unique_ptr<gui_modules::Encoder>& gain, std::unique_ptr<gui_modules::Encoder>& q,
                      std::unique_ptr<gui_modules::Encoder>& frequency)
{
    gain = makeEncoder(120, gui_modules::Encoder::fromCentre, gui_modules::paletteColour(gui_modules::grey8).getARGB());
    q = makeEncoder(120, gui_modules::Encoder::widthDisplay, 0xff1ed760);
    frequency = makeEncoder(120, gui_modules::Encoder::dot, 0xff4a90e2);
}

// The keys of a view share one selection parameter, and each stands for the index of its own band:
// at index 3, key 3 is the selected one.
std::unique_ptr<gui_modules::RadioButton> makeBandKey(int width, int height, int band, const char* sideText,
                                                      const char* text, bool captionInset, ncl::Cpar& selection)
{
    auto key = std::make_unique<gui_modules::RadioButton>(width, height, band, sideText, text, captionInset);
    key->fixedIndexMode = true;
    key->fixedIndex = band;
    key->onColour = juce::Colour(0xff4175c8);
    // The band type beside a band's caption is a small word.
    if (!captionInset)
        key->sideLabel.setFont(juce::Font(13.0f));
    // Clicks pass through to the parent view, which needs them to tell a press from a hold.
    key->setInterceptsMouseClicks(false, false);
    key->setParameter(&selection);
    return key;
}

// Tool value 1 means the settings are open, and any other value hides them. The result lets the
// caller refresh them only when shown.
bool followToolState(juce::Component& settings)
{
    const bool shown = ncl::indexOf(localEngine().toolValue) == 1;
    settings.setVisible(shown);
    if (shown)
        settings.toFront(false);
    return shown;
}

// Returns at once; the answer comes later as a click to owner. The alert keeps that address, so
// the owner must withdraw the question before it is destroyed. Without an alert nothing is asked
// and nothing is reset.
void askEqReset(juce::Button::Listener& owner, const char* line2)
{
    if (alertWin == nullptr)
        return;
    alertWin->setKind(AlertWin::confirm, true);
    alertWin->setMessage("RESET EQ SETTINGS?", line2);
    alertWin->setQuestion(&owner, resetQuestion);
    alertWin->setVisible(true);
    alertWin->toFront(false);
}

// Returns true for either of the alert's keys and closes it in both cases; only button1 confirms.
// For any other button, confirmed is left untouched, so the caller should set it beforehand.
bool takeEqResetAnswer(juce::Button* button, bool& confirmed)
{
    if (alertWin == nullptr || (button != alertWin->button1.get() && button != alertWin->button2.get()))
        return false;
    alertWin->setVisible(false);
    confirmed = button == alertWin->button1.get();
    return true;
}

std::unique_ptr<gui_modules::IconButton> makeCloseButton(int width, juce::Button::Listener& listener)
{
    auto close = std::make_unique<gui_modules::IconButton>(
        width, 36, resources::getImage("closeX24Y24_png"), "CLOSE", gui_modules::IconButton::plainPictureRight,
        juce::Colour(0xffcbcbcb), juce::Colour(gui_modules::IconButton::noBackground), juce::Colour(0xff8e8e8e));
    // Both states use the same colour, so the toggle state makes no visible difference.
    close->onColour = gui_modules::paletteColour(gui_modules::grey8);
    close->offColour = gui_modules::paletteColour(gui_modules::grey8);
    close->addListener(&listener);
    return close;
}

// Multiplies before dividing, so that whole steps are not rounded away: 100 steps at 4/5 give 80,
// whereas 4 / 5 alone would be 0. Without a parameter the old return value stays.
void setReturnFraction(gui_modules::Encoder& encoder, int numerator, int denominator)
{
    const auto* par = encoder.getParameter();
    if (par == nullptr || denominator == 0)
        return;
    encoder.setDoubleClickReturnValue(true, (double) (par->getSteps() * numerator / denominator));
}
} // namespace eqviews
