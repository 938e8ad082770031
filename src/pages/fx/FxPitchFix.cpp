// The PITCH FIX page.
#include "pages/fx/FxPitchFix.h"

#include "driver/CaudioEngineDriver.h"
#include "gui_modules/ParameterText.h"
#include "models/fx/Cfxunit.h"
#include "ncl/Cpar.h"
#include "resources/ImageCatalogue.h"

#include <algorithm>

namespace
{
using namespace dynpages;
using namespace fxpages;
namespace meters = graphs::insertmeters;

constexpr const char* knobStrip = "PitchFix_KnobBIGX67Y67H134_png";
constexpr const char* keyStrips[FxPitchFix::noteCount] = {
    "PFkey01CX48Y37H96_png",   "PFkey02CDbX48Y37H96_png", "PFkey03DX48Y37H96_png",   "PFkey04DEbX48Y37H96_png",
    "PFkey05EX48Y37H96_png",   "PFkey06FX48Y37H96_png",   "PFkey07FGbX48Y37H96_png", "PFkey08GX48Y37H96_png",
    "PFkey09GAbX48Y37H96_png", "PFkey10AX48Y37H96_png",   "PFkey11ABbX48Y37H96_png", "PFkey12BX48Y37H96_png"};
// Key k starts at 92 * k - 6: key 0 at -6, key 11 at 1006. The keys are 96 wide, so neighbours
// overlap by 4. paintOver uses the same formula for the marker, which keeps it above its key.
constexpr int keyPitch = 92;
constexpr int firstKeyX = -6;
constexpr int blackKeyY = 259;
constexpr int whiteKeyY = 265;

// k counts semitones up from C, so these are Db, Eb, Gb, Ab and Bb.
constexpr bool isBlack(int k)
{
    return k == 1 || k == 3 || k == 6 || k == 8 || k == 10;
}

// Builds the row of one note. Key 1, Db, gets x 92 - 6 = 86, the black key's y 259 and parameter 3
// + 1 = 4.
constexpr WidgetRow noteKey(int k)
{
    return toggle(96, 74, keyStrips[k], flagOff, clickable, keyPitch * k + firstKeyX,
                  isBlack(k) ? blackKeyY : whiteKeyY, FxPitchFix::firstNoteParam + k);
}

constexpr WidgetRow rows[] = {
    knob(160, 160, knobStrip, knobFrames, noLabel, 105, 50, 0),
    knob(160, 160, knobStrip, knobFrames, noLabel, 468, 50, 1),
    knob(160, 160, knobStrip, knobFrames, noLabel, 829, 50, 2),
    noteKey(0),
    noteKey(1),
    noteKey(2),
    noteKey(3),
    noteKey(4),
    noteKey(5),
    noteKey(6),
    noteKey(7),
    noteKey(8),
    noteKey(9),
    noteKey(10),
    noteKey(11),
};
// Three knobs and twelve keys make 15 rows. The check keeps the table as long as the Row enum
// implies, with the key of note k at row firstNoteKey + k.
static_assert(std::size(rows) == FxPitchFix::firstNoteKey + FxPitchFix::noteCount);

constexpr int textX[FxPitchFix::knobCount] = {202, 566, 922};
constexpr int textY = 218;
constexpr int textWidth = 64;
constexpr int textHeight = 24;
constexpr float textFont = 16.0f;
constexpr juce::uint32 textColour = 0xff4cf0fa;
/** The texts' capacity: an 8-byte field. */
constexpr int textChars = 7;
constexpr bool withoutUnit = false;

constexpr const char* markerImage = "PFkeyDetectedX48Y37_png";
constexpr int markerY = 199;
/** The arcs' circle around the AMOUNT knob's centre. */
constexpr juce::Point<float> arcCentre{548.0f, 130.0f};
constexpr float arcRadius = 77.0f;
constexpr float arcStroke = 6.0f;
constexpr juce::uint32 deviationColour = 0xfffac536;
constexpr juce::uint32 correctionColour = 0xff4cf0fa;
/** A period word counts in 1/64 samples, a ratio word in 1/2048. */
constexpr double periodUnit = 64.0;
constexpr double ratioUnit = 2048.0;
constexpr float defaultSampleRate = 48000.0f;

// Falls back to 48000 while there is no audio engine, so the reference ratio can still be
// computed.
float sampleClock()
{
    return audioEngineDriver != nullptr ? audioEngineDriver->sampleRate.load() : defaultSampleRate;
}

/** The arc between two angles in degrees clockwise from 12 o'clock; nothing when they are equal. */
void strokeArc(juce::Graphics& g, int fromDegrees, int toDegrees, juce::uint32 colour)
{
    if (fromDegrees == toDegrees)
        return;
    juce::Path arc;
    // The smaller angle always comes first, so an arc to the left of 12 o'clock (negative degrees)
    // is drawn as well as one to the right. Angles of -30 and 0 give the 30 degrees just before
    // the top.
    arc.addCentredArc(arcCentre.x, arcCentre.y, arcRadius, arcRadius, 0.0f,
                      juce::degreesToRadians((float) std::min(fromDegrees, toDegrees)),
                      juce::degreesToRadians((float) std::max(fromDegrees, toDegrees)), true);
    g.setColour(juce::Colour(colour));
    g.strokePath(arc, juce::PathStrokeType(arcStroke));
}
} // namespace

FxPitchFix::FxPitchFix() : FxTablePage("PitchFixRGB_png", rows)
{
    // The texts must exist before placeOthers, which dereferences each of them. That call is made
    // here because a virtual call from a base constructor would not reach this class's override.
    for (int i = 0; i < knobCount; ++i)
    {
        auto& text = texts[(size_t) i];
        text = std::make_unique<gui_modules::TextLabel>(textWidth, textHeight, textFont, juce::Colour(textColour), "",
                                                        juce::Justification::centred, 0);
        addAndMakeVisible(*text);
    }
    placeOthers();
    listenToMeterTick();
}

// The callbacks capture this and write to the texts, so they are ended before any member goes.
FxPitchFix::~FxPitchFix()
{
    bindings.unbindAll();
}

void FxPitchFix::bind(ncl::Cpar* insertOn, ncl::Cpar** unitParams)
{
    FxTablePage::bind(insertOn, unitParams);
    // The loop index serves as binding tag, parameter number and knob number at once; this works
    // because the three knobs edit parameters 0 to 2.
    for (int i = 0; i < knobCount; ++i)
        bindings.bind(i, unitParams[i], [this, i] { showValue(i); });
}

// Refreshes one knob's text, cut to textChars and without its unit. For A4 PITCH it also works out
// the reference ratio, which is kept so that meter ticks need not compute it again.
void FxPitchFix::showValue(int knob)
{
    if (params == nullptr)
        return;
    texts[(size_t) knob]->setText(gui_modules::plainValue(*params[knob], withoutUnit, textChars),
                                  juce::dontSendNotification);
    if (knob == a4Param)
        reference = meters::referenceRatio(sampleClock(), params[a4Param]->getValue());
}

// Compares each new reading with what is on show and repaints only the area that changed, so a
// steady signal costs no painting.
void FxPitchFix::onMeterTick(ae::Cfxunit& unit)
{
    // The meter words are fixed-point: a raw period of 6400 means 100 samples, a raw ratio of 3072
    // means 1.5.
    const double period = unit.getExtraMeter(periodMeter) / periodUnit;
    const auto next = meters::pitchArcs(period, unit.getExtraMeter(ratioMeter) / ratioUnit, reference);
    if (!(next == arcs))
    {
        arcs = next;
        repaint(arcArea);
    }
    const int detected = meters::detectedNote(unit.getExtraMeter(noteMeter), period);
    if (detected != note)
    {
        note = detected;
        repaint(markerArea);
    }
}

// Draws over the page from the stored note and arcs. A negative note means no marker; note 9 puts
// it at x 92 * 9 - 6 = 822.
void FxPitchFix::paintOver(juce::Graphics& g)
{
    if (note >= 0)
        g.drawImageAt(resources::getImage(markerImage), keyPitch * note + firstKeyX, markerY);
    // The first arc runs from the top to arcs.before, the second from there to arcs.after. With 30
    // and 10 the second covers 10 to 30 and lies over part of the first, so the order of the two
    // calls matters.
    strokeArc(g, 0, arcs.before, deviationColour);
    strokeArc(g, arcs.before, arcs.after, correctionColour);
}

// Sets positions only, as the size was given when each text was made. The x values come from a
// table because the spacing is uneven: 364, then 356.
void FxPitchFix::placeOthers()
{
    for (int i = 0; i < knobCount; ++i)
        texts[(size_t) i]->setTopLeftPosition(textX[i], textY);
}
