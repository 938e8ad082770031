// The pictures of the channel-icon catalogue, drawn from the keyword table: a simple shape where one is easy, else
// letters, with dots for cells that would otherwise look alike.
#include "resources/ChannelIconPictures.h"

#include "resources/SymbolDrawing.h"

namespace resources
{
namespace
{
using namespace drawing;
using G = IconGlyph;

// Rows stand in category and index order, so that a cell's row number can be computed instead of
// searched for. The code here reads only the first keyword of a row, for the letters. A new first
// keyword or glyph can also change the dots of later rows in the same category, because dots count
// earlier look-alikes.
constexpr ChannelIconEntry catalogue[] = {
    // 0 GENERAL
    {0, 0, "", G::none},
    {0, 1, "XLR:LINE", G::none},
    {0, 2, "JACK:TRS:LINE", G::none},
    {0, 3, "MINIJACK:TRS:PHONE", G::none},
    {0, 4, "RCA", G::none},
    {0, 5, "GROUP:DCA", G::none},
    {0, 6, "EFFECTS:FX", G::none},
    {0, 7, "TAP:USER:DIRECT:OUT", G::none},
    {0, 8, "BASS:LOW", G::none},
    {0, 9, "TREBLE:HIGH", G::none},
    {0, 10, "BUS:MIX:MATRIX", G::none},
    {0, 11, "MATRIX:OUT", G::none},
    {0, 12, "BUS:MIX", G::none},
    {0, 13, "ME", G::face},
    {0, 14, "PERSON:NAME", G::person},
    // 1 VOCALS AND MICS
    {1, 0, "MIC:VOC:OMNI:FIG8", G::studioMic},
    {1, 1, "MIC:VOC:SML", G::handheldMic},
    {1, 2, "RF:MIC:VOC", G::handheldMic},
    {1, 3, "MIC", G::studioMic},
    {1, 4, "MIC", G::handheldMic},
    {1, 5, "LECTERN", G::none},
    {1, 6, "INTERVIEW", G::none},
    {1, 7, "INTERCOM", G::none},
    {1, 8, "HEADSET", G::headphones},
    {1, 9, "SPEECH", G::none},
    {1, 10, "RETRO", G::none},
    {1, 11, "PODCAST", G::none},
    {1, 12, "CHOIR:BACKINGS:AMBI:AUDIENCE", G::none},
    {1, 13, "VOC:F", G::none},
    {1, 14, "VOC:M", G::none},
    // 2 DRUMS AND PERCUSSION
    {2, 0, "KICK:BD:TRIG BD:KICK F:BD F", G::drum},
    {2, 1, "KICK:BD:SUBKICK", G::drum},
    {2, 2, "SNARE:SD:SD TOP:PICCOLO:RIM", G::drum},
    {2, 3, "SD BOT", G::drum},
    {2, 4, "SD2:FAT SD:RIM", G::drum},
    {2, 5, "HH:HATS", G::cymbal},
    {2, 6, "HT:T1:HI TOM", G::drum},
    {2, 7, "MT:T2:MID TOM", G::drum},
    {2, 8, "LT:T3:LOW TOM", G::drum},
    {2, 9, "FT:T4:FLOOR TOM", G::drum},
    {2, 10, "OH:DRUMS:OVH", G::cymbal},
    {2, 11, "CYMBAL:CRASH", G::cymbal},
    {2, 12, "CYMBAL:RIDE", G::cymbal},
    {2, 13, "COWBELL:CB", G::none},
    {2, 14, "TAMB", G::none},
    {2, 15, "BONGO", G::drum},
    {2, 16, "CONGA:CG:TABLA", G::drum},
    {2, 17, "KETTLE", G::none},
    {2, 18, "CAJON:CJ", G::none},
    {2, 19, "SHAKER:SHK:MARACAS", G::none},
    {2, 20, "MALLET:VIBRA:VIBES:XYLO", G::none},
    {2, 21, "HANGDRUM", G::drum},
    {2, 22, "TRIANGLE:TRI", G::triangle},
    {2, 23, "EDRUM:MACHINE:EDR:TRIGGER:SYN DR", G::drum},
    {2, 24, "HANDS:CLAPS", G::none},
    // 3 STRINGS AND WINDS
    {3, 0, "BASS:ELECTRIC", G::electricGuitar},
    {3, 1, "BASS:ACB", G::acousticGuitar},
    {3, 2, "BASS:UPB:DBL B", G::none},
    {3, 3, "MANDOLINE", G::acousticGuitar},
    {3, 4, "GIT:AC:STRUM:12STR", G::acousticGuitar},
    {3, 5, "GIT:EG:STRAT:LP GIT", G::electricGuitar},
    {3, 6, "GIT:EG:FUNKY:ROCK", G::electricGuitar},
    {3, 7, "GIT:EG:V GIT:METAL", G::electricGuitar},
    {3, 8, "VIOLIN:VIOLA", G::none},
    {3, 9, "VIOLIN:VIOLA", G::none},
    {3, 10, "CELLO", G::none},
    {3, 11, "SAX:SOPRANO", G::none},
    {3, 12, "SAX:TENOR:ALTO", G::none},
    {3, 13, "TUBA:TB", G::none},
    {3, 14, "TRUMPET:TP:HORN:BRASS", G::none},
    {3, 15, "HARP", G::none},
    {3, 16, "ACCO", G::none},
    {3, 17, "HARP:HARMO:BLUES", G::none},
    {3, 18, "FLUTE", G::none},
    {3, 19, "OBOE:CLARINET", G::none},
    // 4 KEYS
    {4, 0, "PIANO:PNO:GRAND", G::piano},
    {4, 1, "PIANO:PNO:UPRIGHT:STAGE PNO", G::piano},
    {4, 2, "KEYS:SYNTH:DM12", G::synth},
    {4, 3, "KEYS:SYNTH:JP:PAD", G::synth},
    {4, 4, "KEYS:SYNTH:DX:FM", G::synth},
    {4, 5, "KEYS:SYNTH:OBX", G::synth},
    {4, 6, "KEYS:SYNTH:MS", G::synth},
    {4, 7, "EPIANO:EP:RHODES:STAGE PNO", G::piano},
    {4, 8, "EPIANO:EP:KEYS", G::piano},
    {4, 9, "ORGAN", G::piano},
    // 5 SPEAKERS
    {5, 0, "AMP:COMBO:GITAMP", G::combo},
    {5, 1, "AMP:4X4:BASS", G::cabinet},
    {5, 2, "AMP:4X4:EG", G::cabinet},
    {5, 3, "SPK:MONITORS", G::speaker},
    {5, 4, "SPK:PA", G::speaker},
    {5, 5, "VOC:MON:PORTABLE", G::speaker},
    {5, 6, "SUB:WOOFER", G::sub},
    {5, 7, "SUB:WOOFER", G::sub},
    {5, 8, "SUB:WOOFER", G::sub},
    {5, 9, "PA:STACK", G::stack},
    {5, 10, "PA:WALL", G::wall},
    {5, 11, "PA:HANG", G::hanging},
    {5, 12, "PA:STAND", G::onStand},
    {5, 13, "PA:STAND", G::onStand},
    {5, 14, "PA:DLY:DELAY", G::speaker},
    {5, 15, "FILL:NEAR:FILL L:LEFT:FLOOR", G::wedge},
    {5, 16, "FILL:NEAR:FILL R:RIGHT:FLOOR", G::wedge},
    {5, 17, "FILL:NEAR:FILL C:CENTER:FLOOR", G::wedge},
    {5, 18, "SPK:FILL:PARTY", G::onStand},
    {5, 19, "SPK:FILL:PARTY", G::onStand},
    {5, 20, "WEDGE L:MON:LEFT:FLOOR", G::wedge},
    {5, 21, "WEDGE R:MON:RIGHT:FLOOR", G::wedge},
    {5, 22, "WEDGE C:MON:CENTER:FLOOR", G::wedge},
    {5, 23, "PA:ARRAY:CLUSTER", G::lineArray},
    {5, 24, "PA:WALL:CEIL", G::wall},
    // 6 SPECIALS
    {6, 0, "WIN:FUN:AUDIENCE", G::none},
    {6, 1, "INEAR:IEM", G::headphones},
    {6, 2, "PHONES:HEADPHONES:PH:HP", G::headphones},
    {6, 3, "TALK:TALK A:TB:A", G::handheldMic},
    {6, 4, "TALK:TALK B:TB:B", G::handheldMic},
    {6, 5, "PC:MAC:COMPUTER:2TR", G::none},
    {6, 6, "IPOD:MP3:2TR:PB", G::none},
    {6, 7, "PHONE:MP3:2TR:PB", G::none},
    {6, 8, "USB:2TR:PB", G::none},
    {6, 9, "SD:CARD:TRACKS", G::none},
    {6, 10, "DISC:CD", G::none},
    {6, 11, "VINYL:TURNTABLE:TT", G::none},
    {6, 12, "TAPE:2TR:PB", G::none},
    {6, 13, "CC:TAPE:PB", G::none},
    {6, 14, "FX:RACK:EXT:EXP:OUTBOARD", G::none},
};
// Adding or removing a row stops the build here until channelIconCount agrees; the catalogue
// handed out by getChannelIconCatalogue takes its size from that constant.
static_assert(sizeof catalogue / sizeof catalogue[0] == channelIconCount);

// Adds up the sizes of the categories before this one. Category 2 starts at 15 + 15 = 30, so the
// snare at {2, 2} is row 32. Passing iconCategoryCount gives the total of all categories, which
// cellsInOrder uses.
constexpr int firstRowOf(int category)
{
    int row = 0;
    for (int c = 0; c < category; ++c)
        row += iconCategorySizes[c];
    return row;
}

// Every cell at its own place, so that a lookup is an index.
constexpr bool cellsInOrder()
{
    // Compares the numbers written in each row with the place the row really has, so two swapped
    // rows or a wrong index fail at compile time rather than showing the wrong picture.
    for (int c = 0; c < iconCategoryCount; ++c)
        for (int k = 0; k < iconCategorySizes[c]; ++k)
            if (catalogue[firstRowOf(c) + k].category != c || catalogue[firstRowOf(c) + k].index != k)
                return false;
    // The sizes must also add up to the whole table: 15 + 15 + 25 + 20 + 10 + 25 + 15 = 125.
    // Otherwise rows at the end would belong to no category and could not be looked up.
    return firstRowOf(iconCategoryCount) == channelIconCount;
}
static_assert(cellsInOrder());

/** The word a glyph stands for by itself: a first keyword equal to it needs no letters on the picture. */
struct GlyphWord
{
    IconGlyph glyph;
    const char* word;
};
// Several glyphs may share a word, and a glyph without a row here, such as drum, piano or wedge,
// shows letters whatever its keyword is. A guitar whose first keyword is "GIT" stays plain, while
// one with "BASS" gets a "B".
constexpr GlyphWord glyphWords[] = {
    {G::face, "ME"},
    {G::person, "PERSON"},
    {G::handheldMic, "MIC"},
    {G::studioMic, "MIC"},
    {G::headphones, "PHONES"},
    {G::cymbal, "CYMBAL"},
    {G::triangle, "TRIANGLE"},
    {G::acousticGuitar, "GIT"},
    {G::electricGuitar, "GIT"},
    {G::synth, "KEYS"},
    {G::speaker, "SPK"},
    {G::combo, "AMP"},
    {G::cabinet, "AMP"},
    {G::sub, "SUB"},
    {G::stack, "PA"},
    {G::wall, "PA"},
    {G::hanging, "PA"},
    {G::onStand, "PA"},
    {G::lineArray, "PA"},
};

// A keyword list without a colon comes back whole, and the empty list of cell {0, 0} gives an
// empty word.
juce::String firstKeyword(const ChannelIconEntry& entry)
{
    return juce::String(entry.keywords).upToFirstOccurrenceOf(":", false, false);
}

// Both the glyph and the exact, case-sensitive word must match: "MIC" drops the letters on a
// microphone but would not on a speaker.
bool isGlyphWord(IconGlyph glyph, const juce::String& word)
{
    for (const auto& g : glyphWords)
        if (g.glyph == glyph && word == g.word)
            return true;
    return false;
}

/** "KICK" gives "K", "SD BOT" gives "SB"; keywords of up to three letters are initials already ("HH", "XLR"). */
juce::String lettersOf(const ChannelIconEntry& entry)
{
    const auto word = firstKeyword(entry);
    // This test comes first, since a glyph that already says the word needs no badge; the empty
    // result is what later suppresses it.
    if (entry.glyph != G::none && isGlyphWord(entry.glyph, word))
        return {};
    // Only cells without a glyph keep a short keyword whole. "XLR" stays "XLR" here, but "RF" on a
    // microphone goes on to the initials and becomes "R". The empty keyword also leaves here, as
    // an empty string.
    if (entry.glyph == G::none && word.length() <= 3 && !word.containsChar(' '))
        return word;
    juce::String initials;
    // Repeated spaces would produce empty tokens, which add no initial.
    for (const auto& part : juce::StringArray::fromTokens(word, " ", ""))
        if (part.isNotEmpty())
            initials << part.substring(0, 1);
    // A glyph carries its letters in a small badge.
    return entry.glyph == G::none ? initials : initials.substring(0, 2);
}

// --- the glyphs, drawn in the unit square of the cell ------------------------------------------------------------

/** Fills shape except where hole lies, so that parts drawn next to each other stay apart. */
void fillExcept(juce::Graphics& g, const juce::Path& shape, const juce::Path& hole)
{
    // The hole is cut by clipping rather than by adding it to the shape, because a shape may be
    // built of overlapping parts that must stay solid. The saved state ends with the function, so
    // the clip does not affect what is drawn next. The hole may reach past the rectangle, as the
    // drum's does, since the shape has nothing to paint there.
    const juce::Graphics::ScopedSaveState state(g);
    auto outside = withHoles();
    outside.addRectangle(shape.getBounds().expanded(2.0f));
    outside.addPath(hole);
    g.reduceClipRegion(outside);
    g.fillPath(shape);
}

juce::Path ellipse(const Unit& u, float x, float y, float w, float h)
{
    juce::Path path;
    path.addEllipse(u.r(x, y, w, h));
    return path;
}

// The ellipse helper wants a top left corner, so the centre is moved back by the radius on both
// axes.
juce::Path circle(const Unit& u, float cx, float cy, float radius)
{
    return ellipse(u, cx - radius, cy - radius, 2 * radius, 2 * radius);
}

/** A box with round holes (speaker cones), an optional filled dust cap in each. */
void drawBox(juce::Graphics& g, const Unit& u, juce::Rectangle<float> box, std::initializer_list<float> cones,
             float coneY, float radius, bool caps)
{
    // The box arrives already mapped to the cell, while the cone positions and the radius are
    // still in unit coordinates and are mapped here.
    auto body = withHoles();
    body.addRoundedRectangle(box, u.s(0.05f));
    const int n = (int) cones.size();
    for (float cx : cones)
        body.addPath(circle(u, cx, coneY, radius));
    // The caps are filled after the body, because they lie inside the holes just cut. With the
    // sub's radius of 0.3 a cap has a radius of 0.108.
    g.fillPath(body);
    if (caps && n > 0)
        for (float cx : cones)
            g.fillPath(circle(u, cx, coneY, radius * 0.36f));
}

// Seven white keys share a width of 0.96, about 0.137 each. A black key is 0.09 wide and centred
// on the boundary between two white ones, so neighbouring gaps never touch. The first runs from
// about 0.112 to 0.202 around the boundary at 0.157.
void drawKeyboard(juce::Graphics& g, const Unit& u, float top, float height)
{
    constexpr int whiteKeys = 7;
    const float keyWidth = 0.96f / whiteKeys;
    auto keys = withHoles();
    keys.addRectangle(u.r(0.02f, top, 0.96f, height));
    // The black keys are gaps in the white: a mask has no black.
    for (int boundary : {1, 2, 4, 5, 6})
        keys.addRectangle(u.r(0.02f + keyWidth * (float) boundary - 0.045f, top, 0.09f, height * 0.55f));
    g.fillPath(keys);
}

void drawGuitar(juce::Graphics& g, const Unit& u, bool electric)
{
    // The two circles, the neck and the head overlap, and non-zero winding keeps the overlaps
    // filled. The electric body has its smaller circle shifted left, which makes it lopsided; the
    // acoustic one is symmetrical.
    juce::Path body;
    body.setUsingNonZeroWinding(true);
    body.addPath(circle(u, 0.5f, 0.72f, 0.25f));
    body.addPath(electric ? circle(u, 0.43f, 0.5f, 0.16f) : circle(u, 0.5f, 0.47f, 0.18f));
    body.addRectangle(u.r(0.455f, 0.08f, 0.09f, 0.4f));
    body.addRoundedRectangle(u.r(0.42f, 0.0f, 0.16f, 0.12f), u.s(0.03f));
    juce::Path hole;
    if (electric)
    {
        // Two bars across the lower circle stand for the pickups. The acoustic guitar has a round
        // sound hole instead, from 0.52 to 0.68, which lies across both body circles and so has to
        // be cut from their union.
        hole.addRectangle(u.r(0.36f, 0.64f, 0.28f, 0.05f));
        hole.addRectangle(u.r(0.36f, 0.75f, 0.28f, 0.05f));
    }
    else
        hole.addPath(circle(u, 0.5f, 0.6f, 0.08f));
    fillExcept(g, body, hole);
}

void drawMicrophone(juce::Graphics& g, const Unit& u, bool studio)
{
    if (studio)
    {
        g.fillRoundedRectangle(u.r(0.36f, 0.02f, 0.28f, 0.5f), u.s(0.14f));
        // The half circle forms the cradle below the capsule. Its lowest point is at 0.3 + 0.25 =
        // 0.55, where the stem begins at 0.56.
        arc(g, u, 0.5f, 0.3f, 0.25f, juce::MathConstants<float>::halfPi, 1.5f * juce::MathConstants<float>::pi, 0.07f);
        line(g, u, 0.5f, 0.56f, 0.5f, 0.9f, 0.08f);
        line(g, u, 0.28f, 0.94f, 0.72f, 0.94f, 0.08f);
        return;
    }
    // The hand-held form: a round head down to 0.42, a collar that overlaps it slightly, then a
    // gap of 0.03 before the handle, which narrows from 0.24 to 0.1.
    g.fillPath(circle(u, 0.5f, 0.22f, 0.2f));
    g.fillRect(u.r(0.35f, 0.4f, 0.3f, 0.07f));
    g.fillPath(polygon(u, {{0.38f, 0.5f}, {0.62f, 0.5f}, {0.55f, 0.98f}, {0.45f, 0.98f}}));
}

void drawHeadphones(juce::Graphics& g, const Unit& u)
{
    // The band ends at height 0.56 and at x 0.12 and 0.88, inside both ear cups, so the three
    // parts join without a seam.
    arc(g, u, 0.5f, 0.56f, 0.38f, -juce::MathConstants<float>::halfPi, juce::MathConstants<float>::halfPi, 0.1f);
    g.fillRoundedRectangle(u.r(0.04f, 0.5f, 0.22f, 0.42f), u.s(0.07f));
    g.fillRoundedRectangle(u.r(0.74f, 0.5f, 0.22f, 0.42f), u.s(0.07f));
}

void drawDrum(juce::Graphics& g, const Unit& u)
{
    // The ellipse is centred on the lower edge of the rectangle at 0.76 and rounds off the bottom
    // of the shell.
    juce::Path shell;
    shell.addRectangle(u.r(0.06f, 0.26f, 0.88f, 0.5f));
    shell.addPath(ellipse(u, 0.06f, 0.6f, 0.88f, 0.32f));
    // The cut-out is larger than the drum head filled afterwards: it reaches down to 0.46 where
    // the head ends at 0.4. The difference is the gap that separates head and shell in a single
    // colour.
    fillExcept(g, shell, ellipse(u, 0.01f, 0.04f, 0.98f, 0.42f));
    g.fillPath(ellipse(u, 0.06f, 0.08f, 0.88f, 0.32f));
}

void drawCymbal(juce::Graphics& g, const Unit& u)
{
    g.fillPath(ellipse(u, 0.02f, 0.2f, 0.96f, 0.2f));
    g.fillPath(ellipse(u, 0.38f, 0.12f, 0.24f, 0.16f));
    // The stand begins at the lower edge of the disc, 0.2 + 0.2 = 0.4, and splits into two feet at
    // 0.86.
    line(g, u, 0.5f, 0.4f, 0.5f, 0.86f, 0.07f);
    line(g, u, 0.5f, 0.86f, 0.24f, 0.98f, 0.07f);
    line(g, u, 0.5f, 0.86f, 0.76f, 0.98f, 0.07f);
}

void drawFace(juce::Graphics& g, const Unit& u)
{
    g.drawEllipse(u.r(0.06f, 0.06f, 0.88f, 0.88f), juce::jmax(1.2f, u.s(0.08f)));
    g.fillPath(circle(u, 0.35f, 0.38f, 0.07f));
    g.fillPath(circle(u, 0.65f, 0.38f, 0.07f));
    arc(g, u, 0.5f, 0.5f, 0.26f, 0.65f * juce::MathConstants<float>::pi, 1.35f * juce::MathConstants<float>::pi, 0.08f);
}

// Reached from drawGlyph for the glyphs it does not handle itself. A new IconGlyph value without a
// case in either switch draws nothing and raises no error.
void drawSpeakerFamily(juce::Graphics& g, const Unit& u, IconGlyph glyph)
{
    switch (glyph)
    {
        case G::speaker:
        {
            auto body = withHoles();
            body.addRoundedRectangle(u.r(0.2f, 0.02f, 0.6f, 0.96f), u.s(0.05f));
            body.addPath(circle(u, 0.5f, 0.22f, 0.09f));
            body.addPath(circle(u, 0.5f, 0.64f, 0.22f));
            g.fillPath(body);
            g.fillPath(circle(u, 0.5f, 0.64f, 0.08f));
            break;
        }
        case G::combo:
        {
            auto body = withHoles();
            body.addRoundedRectangle(u.r(0.04f, 0.14f, 0.92f, 0.8f), u.s(0.05f));
            body.addRectangle(u.r(0.1f, 0.2f, 0.8f, 0.12f));
            body.addPath(circle(u, 0.5f, 0.62f, 0.22f));
            g.fillPath(body);
            g.fillPath(circle(u, 0.5f, 0.62f, 0.08f));
            line(g, u, 0.36f, 0.06f, 0.64f, 0.06f, 0.07f);
            break;
        }
        case G::cabinet:
        {
            auto body = withHoles();
            body.addRoundedRectangle(u.r(0.04f, 0.04f, 0.92f, 0.92f), u.s(0.05f));
            // Centres 0.42 apart with a radius of 0.16 leave 0.1 of solid front between the four
            // cones.
            for (float cx : {0.29f, 0.71f})
                for (float cy : {0.29f, 0.71f})
                    body.addPath(circle(u, cx, cy, 0.16f));
            g.fillPath(body);
            break;
        }
        case G::sub:
            drawBox(g, u, u.r(0.02f, 0.16f, 0.96f, 0.78f), {0.5f}, 0.55f, 0.3f, true);
            break;
        case G::stack:
            drawBox(g, u, u.r(0.18f, 0.02f, 0.64f, 0.44f), {0.5f}, 0.24f, 0.13f, false);
            drawBox(g, u, u.r(0.18f, 0.52f, 0.64f, 0.46f), {0.5f}, 0.75f, 0.14f, false);
            break;
        case G::wall:
            // The cones sit at half the box height, y + 0.22. The upper box ends at 0.48, which
            // leaves a gap of 0.04 before the lower one.
            for (float y : {0.04f, 0.52f})
                drawBox(g, u, u.r(0.04f, y, 0.92f, 0.44f), {0.27f, 0.73f}, y + 0.22f, 0.12f, false);
            break;
        case G::hanging:
            line(g, u, 0.28f, 0.02f, 0.28f, 0.3f, 0.06f);
            line(g, u, 0.72f, 0.02f, 0.72f, 0.3f, 0.06f);
            drawBox(g, u, u.r(0.12f, 0.3f, 0.76f, 0.5f), {0.5f}, 0.55f, 0.16f, true);
            break;
        case G::onStand:
            drawBox(g, u, u.r(0.22f, 0.0f, 0.56f, 0.5f), {0.5f}, 0.27f, 0.15f, true);
            line(g, u, 0.5f, 0.5f, 0.5f, 0.8f, 0.07f);
            line(g, u, 0.5f, 0.8f, 0.22f, 0.98f, 0.07f);
            line(g, u, 0.5f, 0.8f, 0.78f, 0.98f, 0.07f);
            break;
        case G::lineArray:
            // The squared step bends the array: the boxes are shifted by 0, 0.04, 0.16 and 0.36.
            // They are 0.245 apart and 0.2 high, so a thin gap remains between them.
            for (int k = 0; k < 4; ++k)
                g.fillRoundedRectangle(u.r(0.1f + 0.04f * (float) (k * k), 0.02f + 0.245f * (float) k, 0.6f, 0.2f),
                                       u.s(0.04f));
            break;
        case G::wedge:
            g.fillPath(polygon(u, {{0.04f, 0.88f}, {0.96f, 0.88f}, {0.96f, 0.64f}, {0.22f, 0.3f}, {0.04f, 0.3f}}));
            break;
        default:
            break;
    }
}

void drawGlyph(juce::Graphics& g, const Unit& u, IconGlyph glyph)
{
    switch (glyph)
    {
        case G::none:
            break;
        case G::face:
            drawFace(g, u);
            break;
        case G::person:
            g.fillPath(circle(u, 0.5f, 0.26f, 0.18f));
            g.fillRoundedRectangle(u.r(0.14f, 0.52f, 0.72f, 0.46f), u.s(0.22f));
            break;
        case G::handheldMic:
        case G::studioMic:
            drawMicrophone(g, u, glyph == G::studioMic);
            break;
        case G::headphones:
            drawHeadphones(g, u);
            break;
        case G::drum:
            drawDrum(g, u);
            break;
        case G::cymbal:
            drawCymbal(g, u);
            break;
        case G::triangle:
            // Only the outline is drawn, and the extra line across the right side is the beater.
            stroke(g, polygon(u, {{0.5f, 0.08f}, {0.92f, 0.86f}, {0.08f, 0.86f}}), u, 0.09f);
            line(g, u, 0.62f, 0.5f, 0.98f, 0.2f, 0.06f);
            break;
        case G::acousticGuitar:
        case G::electricGuitar:
            drawGuitar(g, u, glyph == G::electricGuitar);
            break;
        case G::piano:
            drawKeyboard(g, u, 0.22f, 0.56f);
            break;
        case G::synth:
        {
            // The knobs are holes in the panel, which ends at 0.44, so that the keyboard starting
            // at 0.5 reads as a separate part.
            auto panel = withHoles();
            panel.addRoundedRectangle(u.r(0.02f, 0.1f, 0.96f, 0.34f), u.s(0.04f));
            for (float cx : {0.2f, 0.4f, 0.6f})
                panel.addPath(circle(u, cx, 0.27f, 0.07f));
            g.fillPath(panel);
            drawKeyboard(g, u, 0.5f, 0.42f);
            break;
        }
        // No catalogue row uses xlr or star; within this code they serve the category pictures.
        case G::xlr:
            g.drawEllipse(u.r(0.06f, 0.06f, 0.88f, 0.88f), juce::jmax(1.5f, u.s(0.08f)));
            g.fillRect(u.r(0.44f, 0.02f, 0.12f, 0.12f));
            for (const auto& [x, y] : {std::pair{0.33f, 0.42f}, std::pair{0.67f, 0.42f}, std::pair{0.5f, 0.68f}})
                g.fillPath(circle(u, x, y, 0.08f));
            break;
        case G::star:
        {
            juce::Path star;
            // The centre lies a little below the middle because a five-pointed star reaches less
            // far down than up: it spans about 0.06 to 0.93.
            star.addStar(u.p(0.5f, 0.54f), 5, u.s(0.2f), u.s(0.48f));
            g.fillPath(star);
            break;
        }
        default:
            drawSpeakerFamily(g, u, glyph);
            break;
    }
}

// The area the dots need, measured from the right edge. Two dots take 0.32, from 0.68 to 1. The
// step of 0.16 must match the one in drawPips, or the glyph would run into the dots.
juce::Rectangle<float> pipArea(const Unit& u, int variant)
{
    const float width = 0.16f * (float) variant;
    return u.r(1.0f - width, 0.0f, width, 0.12f);
}

// Dots are added from right to left, the first centred at 0.93 and the second at 0.77. Variant 0
// draws none. The highest count in the table is four, on the last of the five "KEYS" synths.
void drawPips(juce::Graphics& g, const Unit& u, int variant)
{
    for (int k = 0; k < variant; ++k)
        g.fillPath(circle(u, 0.93f - 0.16f * (float) k, 0.06f, 0.06f));
}
} // namespace

// Hands out a view of the constant table, not a copy; the rows stay valid for the whole run and
// nobody has to free them.
ChannelIconCatalogue getChannelIconCatalogue()
{
    return {catalogue, channelIconCount};
}

const ChannelIconEntry* findChannelIconEntry(int category, int index)
{
    // The category is checked before it indexes iconCategorySizes. The index is checked against
    // its own category, because {0, 15} would otherwise land on the first row of category 1.
    if (category < 0 || category >= iconCategoryCount || index < 0 || index >= iconCategorySizes[category])
        return nullptr;
    return &catalogue[firstRowOf(category) + index];
}

IconMarks iconMarksOf(int category, int index)
{
    const auto* entry = findChannelIconEntry(category, index);
    if (entry == nullptr)
        return {};
    IconMarks marks{lettersOf(*entry), 0};
    // Only earlier cells count, so the first of a group stays without dots. "SD2" at {2, 4} gives
    // "S" on a drum, as "SNARE" at {2, 2} does, while "SD BOT" between them gives "SB"; the result
    // is one dot. Inserting a row can therefore change the dots of the cells after it.
    for (int k = 0; k < index; ++k)
    {
        const auto& earlier = catalogue[firstRowOf(category) + k];
        if (earlier.glyph == entry->glyph && lettersOf(earlier) == marks.letters)
            ++marks.variant;
    }
    return marks;
}

void drawChannelIconCell(juce::Graphics& g, juce::Rectangle<float> cell, int category, int index)
{
    const auto* entry = findChannelIconEntry(category, index);
    // Cell {0, 0} is the choice of no icon and stays blank, as does a cell outside the catalogue.
    if (entry == nullptr || (category == 0 && index == 0))
        return;
    const auto marks = iconMarksOf(category, index);
    const Unit u(cell, 0.04f);

    if (entry->glyph == G::none)
    {
        // Kept clear of the dots' row at the top, and as much at the bottom, so that all letters share one size.
        drawLabel(g, u.area.reduced(0.0f, u.s(0.14f)), marks.letters);
        drawPips(g, u, marks.variant);
        return;
    }

    // Two letters need the wider badge. More cannot occur here, since lettersOf cuts the letters
    // of a glyph cell to two.
    const float badgeWidth = marks.letters.length() > 1 ? 0.6f : 0.42f;
    const auto badge = u.r(1.0f - badgeWidth, 0.6f, badgeWidth, 0.4f);
    {
        // The glyph keeps clear of the badge and the dots, with a gap that keeps them legible.
        const juce::Graphics::ScopedSaveState state(g);
        // The gap is at least one pixel, so it does not vanish in small cells. Clip exclusion
        // takes whole pixels, and the areas are rounded outwards so that rounding cannot eat into
        // the gap.
        const float gap = juce::jmax(1.0f, u.s(0.05f));
        if (marks.letters.isNotEmpty())
            g.excludeClipRegion(badge.expanded(gap).getSmallestIntegerContainer());
        if (marks.variant > 0)
            g.excludeClipRegion(pipArea(u, marks.variant).expanded(gap).getSmallestIntegerContainer());
        // The clip holds for the glyph alone. The badge and the dots lie in the excluded areas and
        // have to be drawn after the saved state is restored.
        drawGlyph(g, u, entry->glyph);
    }
    if (marks.letters.isNotEmpty())
        g.fillPath(cutLetters(badge, badge.getHeight() * 0.2f, marks.letters));
    drawPips(g, u, marks.variant);
}

void drawIconGlyph(juce::Graphics& g, juce::Rectangle<float> cell, IconGlyph glyph)
{
    // The margin is wider than the 0.04 of a catalogue cell, and there are neither letters nor
    // dots.
    drawGlyph(g, Unit(cell, 0.1f), glyph);
}

void drawIconCategoryPicture(juce::Graphics& g, juce::Rectangle<float> cell, int category)
{
    // One glyph for each category, in category order; a number outside the range draws nothing.
    constexpr IconGlyph categoryGlyphs[iconCategoryCount] = {G::xlr,   G::handheldMic, G::drum, G::acousticGuitar,
                                                             G::piano, G::speaker,     G::star};
    if (category >= 0 && category < iconCategoryCount)
        drawIconGlyph(g, cell, categoryGlyphs[category]);
}
} // namespace resources
