// Draws each kind of manifest image procedurally: flat, dark and high in contrast, one frame at a time.
#include "models/dynamics/DynModelInfo.h"
#include "models/eq/EqModelInfo.h"
#include "models/fx/FxModelInfo.h"
#include "resources/ImageCatalogue.h"
#include "resources/ImageSymbols.h"

#include <cmath>
#include <cstring>

namespace resources
{
namespace
{
// The look shared by every drawn image.
const juce::Colour panelColour(0xff1c1f24);
const juce::Colour panelEdge(0xff2e333b);
const juce::Colour panelText(0xff3a414c);
const juce::Colour bodyColour(0xff2a2e35);
const juce::Colour bodyEdge(0xff4a515c);
const juce::Colour trackColour(0xff3a3f47);
const juce::Colour captionColour(0xffb4bcc6);
const juce::Colour pointerColour(0xfff2f2f2);
const juce::Colour defaultAccent(0xfffac536);

constexpr float knobStartAngle = -0.75f * juce::MathConstants<float>::pi;
constexpr float knobEndAngle = 0.75f * juce::MathConstants<float>::pi;
constexpr int steppedKnobFrames = 12;

juce::Colour accentOf(const ImageManifestEntry& row, juce::Colour fallback = defaultAccent)
{
    return row.accent != 0 ? juce::Colour(row.accent) : fallback;
}

/** The resource name without its geometry and "_png": the words a page or picture is known by. */
juce::String displayName(const char* name)
{
    juce::String stem(name);
    for (const char* ending : {"RGBKEEP_png", "RGB_png", "_png"})
    {
        const int at = stem.indexOf(ending);
        if (at > 0)
        {
            stem = stem.substring(0, at);
            break;
        }
    }
    // "_65X36Y36H72", "X24Y24" and the like describe the strip, not the picture.
    for (int i = 1; i < stem.length(); ++i)
    {
        const bool geometry = (stem[i] == 'X' || stem[i] == 'H') && juce::CharacterFunctions::isDigit(stem[i + 1]);
        const bool frames = stem[i] == '_' && juce::CharacterFunctions::isDigit(stem[i + 1]);
        if (geometry || frames)
        {
            stem = stem.substring(0, i);
            break;
        }
    }
    // "TapeEchoTape1" reads better as "Tape Echo Tape 1".
    juce::String words;
    for (int i = 0; i < stem.length(); ++i)
    {
        const auto c = stem[i];
        const auto previous = i > 0 ? stem[i - 1] : juce::juce_wchar(' ');
        const bool newWord =
            (juce::CharacterFunctions::isUpperCase(c) && juce::CharacterFunctions::isLowerCase(previous)) ||
            (juce::CharacterFunctions::isDigit(c) && juce::CharacterFunctions::isLetter(previous));
        if (newWord)
            words << ' ';
        words << juce::String::charToString(c == '_' ? ' ' : c);
    }
    return words.trim();
}

juce::Font fittedFont(float height, bool bold = true)
{
    return juce::Font(juce::jmax(6.0f, height), bold ? juce::Font::bold : juce::Font::plain);
}

void drawFittedCaption(juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area, juce::Colour colour,
                       float maxHeight)
{
    if (text.isEmpty() || area.getWidth() < 4.0f || area.getHeight() < 4.0f)
        return;
    g.setColour(colour);
    // Small keys carry long captions: the height also follows the width, so a caption shrinks before it is cut.
    const float byWidth = area.getWidth() / (0.62f * (float) juce::jmax(1, text.length()));
    g.setFont(fittedFont(juce::jmin(maxHeight, area.getHeight() * 0.8f, byWidth)));
    g.drawFittedText(text, area.toNearestInt(), juce::Justification::centred, 2, 0.6f);
}

// Knob: a flat body, the travel as a dark arc, the value as an accent arc, a bright pointer.
void drawKnobFrame(juce::Graphics& g, juce::Rectangle<float> cell, int frame, int frames, juce::Colour accent)
{
    const float size = juce::jmin(cell.getWidth(), cell.getHeight());
    const auto centre = cell.getCentre();
    const bool stepped = frames <= steppedKnobFrames;
    // A selector leaves room outside its travel for the dots of its positions.
    const float radius = size * (stepped ? 0.36f : 0.42f);
    const float stroke = juce::jmax(1.5f, size * 0.07f);
    const float proportion = frames > 1 ? (float) frame / (float) (frames - 1) : 0.0f;
    const float angle = knobStartAngle + proportion * (knobEndAngle - knobStartAngle);

    juce::Path track;
    track.addCentredArc(centre.x, centre.y, radius, radius, 0.0f, knobStartAngle, knobEndAngle, true);
    g.setColour(trackColour);
    g.strokePath(track, juce::PathStrokeType(stroke, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));

    if (proportion > 0.0f)
    {
        juce::Path value;
        value.addCentredArc(centre.x, centre.y, radius, radius, 0.0f, knobStartAngle, angle, true);
        g.setColour(accent);
        g.strokePath(value, juce::PathStrokeType(stroke, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    }

    // A knob with few positions is a selector: its positions show as dots outside the travel.
    if (stepped)
    {
        for (int k = 0; k < frames; ++k)
        {
            const float a = knobStartAngle +
                            (frames > 1 ? (float) k / (float) (frames - 1) : 0.0f) * (knobEndAngle - knobStartAngle);
            const auto dot = centre.getPointOnCircumference(radius + stroke * 1.4f, a);
            g.setColour(k == frame ? accent : trackColour);
            g.fillEllipse(juce::Rectangle<float>(stroke, stroke).withCentre(dot));
        }
    }

    const float bodyRadius = radius - stroke * 1.3f;
    g.setColour(bodyColour);
    g.fillEllipse(juce::Rectangle<float>(bodyRadius * 2.0f, bodyRadius * 2.0f).withCentre(centre));
    g.setColour(bodyEdge);
    g.drawEllipse(juce::Rectangle<float>(bodyRadius * 2.0f, bodyRadius * 2.0f).withCentre(centre), 1.0f);

    g.setColour(pointerColour);
    const auto tip = centre.getPointOnCircumference(bodyRadius * 0.92f, angle);
    const auto heel = centre.getPointOnCircumference(bodyRadius * 0.25f, angle);
    g.drawLine({heel, tip}, juce::jmax(1.5f, stroke * 0.8f));
}

// Key: released is a dark body with a dim lamp; pressed is lighter, outlined and lit in the accent.
void drawKeyFrame(juce::Graphics& g, juce::Rectangle<float> cell, int frame, juce::Colour accent, const char* caption)
{
    const bool pressed = frame > 0;
    const float inset = cell.getHeight() >= 20.0f && cell.getWidth() >= 20.0f ? 2.0f : 1.0f;
    const auto body = cell.reduced(inset);
    const float corner = juce::jmin(6.0f, body.getHeight() * 0.2f);
    const bool small = body.getHeight() < 22.0f || body.getWidth() < 22.0f;

    g.setColour(pressed && small ? accent : (pressed ? bodyEdge.darker(0.2f) : bodyColour));
    g.fillRoundedRectangle(body, corner);
    g.setColour(pressed ? accent : bodyEdge);
    g.drawRoundedRectangle(body.reduced(0.5f), corner, pressed ? 1.5f : 1.0f);

    auto inner = body.reduced(body.getWidth() * 0.12f, body.getHeight() * 0.12f);
    if (!small)
    {
        const float barHeight = juce::jmax(2.0f, body.getHeight() * 0.08f);
        const auto bar = inner.removeFromTop(barHeight).reduced(inner.getWidth() * 0.2f, 0.0f);
        g.setColour(pressed ? accent : accent.withMultipliedBrightness(0.3f).withMultipliedSaturation(0.6f));
        g.fillRoundedRectangle(bar, barHeight * 0.5f);
    }
    drawFittedCaption(g, caption, inner, pressed ? pointerColour : captionColour, 16.0f);
}

// Lamp: lit is the accent with a soft halo; dark is the accent dimmed to a glint.
void drawLampFrame(juce::Graphics& g, juce::Rectangle<float> cell, bool lit, juce::Colour accent)
{
    const bool round =
        std::abs(cell.getWidth() - cell.getHeight()) <= juce::jmin(cell.getWidth(), cell.getHeight()) * 0.3f;
    const float size = juce::jmin(cell.getWidth(), cell.getHeight());
    const auto body = round ? juce::Rectangle<float>(size * 0.7f, size * 0.7f).withCentre(cell.getCentre())
                            : cell.reduced(juce::jmax(1.0f, size * 0.15f));
    const float corner = round ? body.getWidth() * 0.5f : juce::jmin(3.0f, body.getHeight() * 0.3f);

    if (lit)
    {
        g.setColour(accent.withAlpha(0.3f));
        g.fillRoundedRectangle(body.expanded(size * 0.12f), corner + size * 0.12f);
        g.setColour(accent);
        g.fillRoundedRectangle(body, corner);
        g.setColour(juce::Colours::white.withAlpha(0.35f));
        g.fillRoundedRectangle(body.reduced(body.getWidth() * 0.3f, body.getHeight() * 0.3f), corner * 0.4f);
    }
    else
    {
        g.setColour(accent.withMultipliedBrightness(0.28f).withMultipliedSaturation(0.7f));
        g.fillRoundedRectangle(body, corner);
        g.setColour(trackColour);
        g.drawRoundedRectangle(body, corner, 1.0f);
    }
}

void drawLadderFrame(juce::Graphics& g, juce::Rectangle<float> cell, int lit, int segments, juce::Colour accent)
{
    const float pitch = cell.getHeight() / (float) segments;
    for (int s = 0; s < segments; ++s)
    {
        const auto segment = juce::Rectangle<float>(cell.getX() + cell.getWidth() * 0.2f,
                                                    cell.getBottom() - pitch * (float) (s + 1) + 1.0f,
                                                    cell.getWidth() * 0.6f, juce::jmax(1.0f, pitch - 2.0f));
        // The top of the column warns: amber, then red.
        const auto colour =
            s >= segments - 2 ? juce::Colour(0xfff25056) : (s >= segments * 3 / 4 ? juce::Colour(0xfffac536) : accent);
        g.setColour(s < lit ? colour : colour.withMultipliedBrightness(0.2f));
        g.fillRect(segment);
    }
}

void drawReelFrame(juce::Graphics& g, juce::Rectangle<float> cell, int frame, int frames, juce::Colour colour)
{
    const float size = juce::jmin(cell.getWidth(), cell.getHeight());
    const auto centre = cell.getCentre();
    const float radius = size * 0.45f;
    g.setColour(colour);
    g.drawEllipse(juce::Rectangle<float>(radius * 2.0f, radius * 2.0f).withCentre(centre),
                  juce::jmax(1.5f, size * 0.05f));
    g.fillEllipse(juce::Rectangle<float>(radius * 0.5f, radius * 0.5f).withCentre(centre));

    // Three spokes: a third of a turn looks like a whole one, so the frames share it out.
    const float turn = juce::MathConstants<float>::twoPi / 3.0f * (float) frame / (float) juce::jmax(1, frames);
    for (int spoke = 0; spoke < 3; ++spoke)
    {
        const float a = turn + (float) spoke * juce::MathConstants<float>::twoPi / 3.0f;
        g.drawLine(
            {centre.getPointOnCircumference(radius * 0.3f, a), centre.getPointOnCircumference(radius * 0.85f, a)},
            juce::jmax(1.5f, size * 0.06f));
    }
}

void drawStateFrame(juce::Graphics& g, juce::Rectangle<float> cell, int state)
{
    static const juce::Colour stateColours[] = {juce::Colour(0xff3a3f47), juce::Colour(0xfffac536),
                                                juce::Colour(0xff1ed760)};
    g.setColour(stateColours[juce::jlimit(0, 2, state)]);
    g.fillRoundedRectangle(cell.reduced(1.0f), 1.5f);
}

// Seven segments a to g as bars of a cell; bit k of the mask lights segment k.
void drawSevenSegmentGlyph(juce::Graphics& g, juce::Rectangle<float> cell, char c)
{
    static const uint8_t digitMasks[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};
    uint8_t mask = 0;
    if (c >= '0' && c <= '9')
        mask = digitMasks[c - '0'];
    else if (c == '-')
        mask = 0x40;
    if (mask == 0)
        return;

    const auto box = cell.reduced(cell.getWidth() * 0.14f, cell.getHeight() * 0.08f);
    const float t = juce::jmax(1.0f, juce::jmin(box.getWidth(), box.getHeight()) * 0.16f);
    const float x0 = box.getX(), x1 = box.getRight(), y0 = box.getY(), y1 = box.getBottom();
    const float ym = box.getCentreY();
    const juce::Rectangle<float> segments[7] = {{x0 + t, y0, x1 - x0 - 2 * t, t},               // a
                                                {x1 - t, y0 + t, t, ym - y0 - 1.5f * t},        // b
                                                {x1 - t, ym + 0.5f * t, t, y1 - ym - 1.5f * t}, // c
                                                {x0 + t, y1 - t, x1 - x0 - 2 * t, t},           // d
                                                {x0, ym + 0.5f * t, t, y1 - ym - 1.5f * t},     // e
                                                {x0, y0 + t, t, ym - y0 - 1.5f * t},            // f
                                                {x0 + t, ym - 0.5f * t, x1 - x0 - 2 * t, t}};   // g
    for (int s = 0; s < 7; ++s)
        if ((mask >> s) & 1)
            g.fillRect(segments[s]);
}

void drawCharacterGlyph(juce::Graphics& g, juce::Rectangle<float> cell, char c)
{
    if (c == ' ' || c == 0)
        return;
    g.setFont(juce::Font(juce::Font::getDefaultMonospacedFontName(), cell.getHeight() * 0.95f, juce::Font::bold));
    g.drawText(juce::String::charToString(c), cell, juce::Justification::centred, false);
}

void drawCap(juce::Graphics& g, juce::Rectangle<float> cell, const ImageManifestEntry& row)
{
    const bool needle = cell.getWidth() <= 16.0f || cell.getHeight() <= 6.0f;
    if (needle)
    {
        g.setColour(accentOf(row, juce::Colour(0xfff25056)));
        g.fillRoundedRectangle(cell.reduced(cell.getWidth() > 6.0f ? 1.0f : 0.0f), 1.0f);
        return;
    }
    const auto body = cell.reduced(1.0f);
    const float corner = juce::jmin(4.0f, body.getWidth() * 0.15f);
    g.setColour(juce::Colour(0xff4a515c));
    g.fillRoundedRectangle(body, corner);
    g.setColour(juce::Colour(0xff5c6470));
    g.drawRoundedRectangle(body.reduced(0.5f), corner, 1.0f);
    // Grip lines and the centre mark the eye follows.
    g.setColour(juce::Colour(0xff363b43));
    for (float dy : {-0.28f, -0.16f, 0.16f, 0.28f})
        g.fillRect(body.getX() + 3.0f, body.getCentreY() + dy * body.getHeight(), body.getWidth() - 6.0f, 1.0f);
    g.setColour(accentOf(row, pointerColour));
    g.fillRect(body.getX() + 2.0f, body.getCentreY() - 1.0f, body.getWidth() - 4.0f, 2.0f);
}

void drawBackground(juce::Graphics& g, juce::Rectangle<float> area, const ImageManifestEntry& row)
{
    g.setColour(panelColour);
    g.fillRect(area);
    g.setColour(panelEdge);
    g.drawRect(area, 1.0f);
    // The page's name, faint: a page that asks for another page's background shows it at once. A part of a page's
    // frame (a rail, a header band) says so by its row's text instead, a blank one drawing nothing.
    drawFittedCaption(g, *row.text != 0 ? juce::String(row.text) : displayName(row.name).toUpperCase(),
                      area.reduced(area.getWidth() * 0.08f, area.getHeight() * 0.2f), panelText, 44.0f);
}

/** A device on a chain (stage box, console, interface): a front panel with its ears, a row of sockets and its name. */
void drawDevicePicture(juce::Graphics& g, juce::Rectangle<float> cell, const ImageManifestEntry& row)
{
    const float ear = juce::jmax(3.0f, cell.getWidth() * 0.05f);
    const auto body = cell.reduced(ear, 1.0f);
    g.setColour(juce::Colour(0xff3a3f47));
    g.fillRoundedRectangle(cell.withSizeKeepingCentre(cell.getWidth(), body.getHeight() * 0.7f), 2.0f);
    g.setColour(bodyColour);
    g.fillRoundedRectangle(body, 4.0f);
    g.setColour(juce::Colour(0xffd0d6de));
    g.drawRoundedRectangle(body.reduced(1.0f), 4.0f, 2.0f);

    // Sockets along the bottom, as many as fit, the name above them.
    auto inside = body.reduced(body.getWidth() * 0.06f, body.getHeight() * 0.1f);
    const auto sockets = inside.removeFromBottom(inside.getHeight() * 0.3f);
    const float pitch = sockets.getHeight() * 1.5f;
    const int count = juce::jmax(1, (int) (sockets.getWidth() / pitch));
    g.setColour(juce::Colour(0xff9aa3ad));
    for (int k = 0; k < count; ++k)
        g.drawEllipse(juce::Rectangle<float>(sockets.getHeight() * 0.8f, sockets.getHeight() * 0.8f)
                          .withCentre({sockets.getX() + pitch * ((float) k + 0.5f), sockets.getCentreY()}),
                      1.2f);
    drawFittedCaption(g, row.text, inside, juce::Colour(0xfff0f0f0), 40.0f);
}

void drawPicture(juce::Graphics& g, juce::Rectangle<float> cell, const ImageManifestEntry& row, int frame)
{
    if (std::strncmp(row.name, "dev", 3) == 0)
        return drawDevicePicture(g, cell, row);
    const float corner = juce::jmin(6.0f, juce::jmin(cell.getWidth(), cell.getHeight()) * 0.15f);
    g.setColour(juce::Colour(0xff22262d));
    g.fillRoundedRectangle(cell, corner);
    g.setColour(accentOf(row, panelEdge));
    g.drawRoundedRectangle(cell.reduced(0.5f), corner, 1.0f);

    const auto colour = row.accent != 0 ? juce::Colour(row.accent) : captionColour;
    const auto inside = cell.reduced(cell.getWidth() * 0.06f, cell.getHeight() * 0.1f);
    g.setColour(colour);
    if (row.frames == 1)
    {
        // A picture with a symbol shows it, with its caption (if any) underneath.
        auto captionArea = inside;
        const auto symbolArea = *row.text != 0 ? captionArea.removeFromTop(inside.getHeight() * 0.7f) : inside;
        if (drawPictureSymbol(g, symbolArea, row))
        {
            drawFittedCaption(g, row.text, captionArea, colour, 18.0f);
            return;
        }
    }

    juce::String caption = *row.text != 0 ? juce::String(row.text) : displayName(row.name).toUpperCase();
    if (row.frames > 1)
        caption << " " << frame;
    drawFittedCaption(g, caption, inside, colour, 18.0f);
}

/** The kinds of effects model a preview's panel colour tells apart. */
enum ModelKind : uint8_t
{
    plain,
    reverb,
    modulation,
    delay,
    pitch,
    dynamics,
    enhancer,
    amp,
    eq,
    channel
};

// Dark enough that the caption stays the brightest thing on the panel.
constexpr uint32_t modelKindColours[] = {0xff22262d, 0xff1c2c44, 0xff352640, 0xff173d3d, 0xff44301a,
                                         0xff441c22, 0xff3e3a16, 0xff3e2a1c, 0xff1d3542, 0xff1c3c24};

// The kind of each model id 0..64: none and external plain, then reverbs, modulation and filters, delays, pitch,
// dynamics and speaker processing, enhancers and tape, amplifiers, graphic and dynamic EQs, channel strips.
// clang-format off
constexpr ModelKind modelKinds[fxModelNumberCount] = {
    plain, plain, reverb, reverb, reverb, reverb, reverb, reverb, reverb, reverb, reverb, reverb, reverb, reverb,
    reverb, modulation, modulation, modulation, delay, delay, delay, delay, delay, reverb, pitch, pitch, reverb,
    reverb, dynamics, dynamics, enhancer, enhancer, enhancer, modulation, modulation, modulation, amp, eq, pitch,
    pitch, enhancer, amp, amp, amp, amp, modulation, pitch, dynamics, amp, dynamics, enhancer, dynamics, eq, channel,
    channel, channel, channel, channel, channel, eq, channel, channel, channel, channel, channel
};
// clang-format on

/** The panel colour of an effects model's preview: its kind's. */
juce::Colour fxPreviewPanel(int modelNumber)
{
    const bool known = modelNumber >= 0 && modelNumber < fxModelNumberCount;
    return juce::Colour(modelKindColours[known ? modelKinds[modelNumber] : plain]);
}

// A model's preview: a panel with the model's long name, so that a wrong picture reads as such.
void drawModelPreview(juce::Graphics& g, juce::Rectangle<float> cell, const char* longName, juce::Colour panel)
{
    g.setColour(panel);
    g.fillRoundedRectangle(cell, 4.0f);
    g.setColour(panelEdge);
    g.drawRoundedRectangle(cell.reduced(0.5f), 4.0f, 1.0f);
    // A page-sized preview reads from afar; a tile's keeps its caption small.
    const float captionHeight = juce::jmax(18.0f, cell.getHeight() * 0.12f);
    drawFittedCaption(g, longName != nullptr ? longName : "", cell.reduced(8.0f, 6.0f), captionColour, captionHeight);
}

// EQ model slot i: the channel list's rows 0..6, then the model only the bus side offers (its row 6).
const char* eqModelSlotName(int slot)
{
    const auto table = eqModelTable(slot < 7 ? eqTypeChannel : eqTypeBus);
    const int row = slot < 7 ? slot : 6;
    return row >= 0 && row < table.count ? table.rows[row].longName : "";
}

// Dynamics model id k: the catalogue row that carries it (rows and ids differ).
const char* dynModelName(int modelId)
{
    for (int row = 0; row < ae::dynModelRowCount; ++row)
        if (ae::dynModelInfo(row).modelId == modelId)
            return ae::dynModelInfo(row).longName;
    return "";
}

void drawFrame(juce::Graphics& g, const ImageManifestEntry& row, juce::Rectangle<float> cell, int frame)
{
    switch (row.kind)
    {
        case ImageKind::mask:
            drawMaskSymbol(g, cell, row, frame);
            break;
        case ImageKind::picture:
            drawPicture(g, cell, row, frame);
            break;
        case ImageKind::background:
            drawBackground(g, cell, row);
            break;
        case ImageKind::knob:
            drawKnobFrame(g, cell, frame, row.frames, accentOf(row));
            break;
        case ImageKind::cap:
            drawCap(g, cell, row);
            break;
        case ImageKind::key:
            drawKeyFrame(g, cell, frame, accentOf(row), row.text);
            break;
        case ImageKind::lamp:
            drawLampFrame(g, cell, frame == 0, accentOf(row));
            break;
        case ImageKind::lampLitLast:
            drawLampFrame(g, cell, frame == row.frames - 1, accentOf(row));
            break;
        case ImageKind::ladder:
            drawLadderFrame(g, cell, frame, row.frames - 1, accentOf(row, juce::Colour(0xff1ed760)));
            break;
        case ImageKind::reel:
            drawReelFrame(g, cell, frame, row.frames, accentOf(row, juce::Colour(0xff9aa3ad)));
            break;
        case ImageKind::states:
            drawStateFrame(g, cell, frame);
            break;
        case ImageKind::digits:
            g.setColour(juce::Colours::white);
            drawSevenSegmentGlyph(g, cell, frame < (int) std::strlen(row.text) ? row.text[frame] : ' ');
            break;
        case ImageKind::characters:
            g.setColour(juce::Colours::white);
            drawCharacterGlyph(g, cell, frame < (int) std::strlen(row.text) ? row.text[frame] : ' ');
            break;
        case ImageKind::fxModelPreviews:
        {
            const auto* model = fxModelOfId(frame);
            drawModelPreview(g, cell, model != nullptr ? model->longName : "", fxPreviewPanel(frame));
            break;
        }
        case ImageKind::eqModelPreviews:
            drawModelPreview(g, cell, eqModelSlotName(frame), fxPreviewPanel(-1));
            break;
        case ImageKind::dynModelPreviews:
            drawModelPreview(g, cell, dynModelName(frame), fxPreviewPanel(-1));
            break;
    }
}
} // namespace

juce::Image drawManifestImage(const ImageManifestEntry& row, int frame)
{
    if (row.width <= 0 || row.height <= 0 || row.frames <= 0)
        return makePlaceholderImage();

    juce::Image image(juce::Image::ARGB, row.width, row.height, true);
    juce::Graphics g(image);
    if (row.layout == FrameLayout::separate)
    {
        drawFrame(g, row, image.getBounds().toFloat(), juce::jlimit(0, row.frames - 1, frame));
        return image;
    }
    for (int k = 0; k < row.frames; ++k)
    {
        const auto cell = frameBounds(row, k);
        // Each frame draws only inside its own cell, so the frames never bleed into each other.
        const juce::Graphics::ScopedSaveState state(g);
        g.reduceClipRegion(cell);
        drawFrame(g, row, cell.toFloat(), k);
    }
    return image;
}

juce::Image makePlaceholderImage()
{
    juce::Image image(juce::Image::ARGB, placeholderSize, placeholderSize, true);
    juce::Graphics g(image);
    g.fillAll(juce::Colour(0xffff00ff));
    g.setColour(juce::Colours::black);
    for (int x = -placeholderSize; x < placeholderSize; x += 12)
        g.drawLine((float) x, (float) placeholderSize, (float) (x + placeholderSize), 0.0f, 4.0f);
    g.setColour(juce::Colours::white);
    g.setFont(juce::Font(34.0f, juce::Font::bold));
    g.drawText("?", image.getBounds(), juce::Justification::centred, false);
    return image;
}
} // namespace resources
