// The shapes of the mask icons: each resource name maps to a drawn symbol or, failing that, to a short label.
#include "resources/ImageSymbols.h"

#include "resources/ChannelIconPictures.h"
#include "resources/EqCurveSymbols.h"
#include "resources/InputIcons.h"
#include "resources/SymbolDrawing.h"

#include <cmath>
#include <cstring>

namespace resources
{
namespace
{
using namespace drawing;

// Grouped by family: each family is one run of values, drawn by one function (see `families`).
enum class Symbol
{
    // Drawn by the callers, which know the text or the turn.
    label,
    // Stays directly before the first family. familiesCoverEverySymbol starts counting at the
    // value after this one, so a symbol put between this and play would stop the build.
    reels,
    // Transport.
    play,
    stop,
    record,
    pause,
    next,
    previous,
    // Markers.
    marker,
    markerAdd,
    markerNext,
    markerPrevious,
    list,
    // Arrows.
    arrowLeft,
    arrowRight,
    arrowUp,
    arrowDown,
    move,
    popout,
    // Editing marks.
    close,
    check,
    plus,
    minus,
    trash,
    pencil,
    tag,
    boxChecked,
    boxEmpty,
    // Places, locks and files.
    gear,
    folder,
    house,
    lock,
    unlock,
    refresh,
    save,
    load,
    // Sound and the desk.
    speaker,
    speakerMuted,
    headphones,
    fader,
    faders,
    layers,
    keyboard,
    console,
    // Status and devices.
    info,
    exclamation,
    warning,
    wifi,
    batteryFull,
    batteryLow,
    card,
    usb,
    // Round marks.
    power,
    ring,
    disc,
    target,
    slashedCircle,
    clock,
    dot,
    // Small objects.
    pin,
    bulb,
    colours,
    hat,
    // Routing groups.
    xlrIn,
    xlrOut,
    // Lies in the run of drawConnectors, but that function has no case for it, because the port
    // needs the letter held in its rule. drawMaskSymbol hands it to drawEthernetPort before the
    // general drawing is reached.
    ethernetPort,
    sine,
    // Pictures drawn over the whole cell rather than a centred square.
    hourglass,
    tapePath,
    wedge,
    dotColumn
};

// One row of the table below. findRule walks the rows from the top and takes the first match, so
// their order is part of their meaning: with "fader" placed above "faders", the stem "faders"
// would get the single fader.
struct SymbolRule
{
    const char* stem; // the resource name up to its geometry, lower case; a rule matches names that start with it
    Symbol symbol;
    // The ethernetPort rows use it too: there it is the letter cut out of the port, such as "A"
    // for "grp_ethcon_a".
    const char* label; // drawn when the symbol is a label, or beside nothing else
};

// Longer stems first where one begins with another ("nextmarker" before "next").
const SymbolRule rules[] = {
    {"actionarrowdown", Symbol::arrowDown, ""},
    {"addmarker", Symbol::markerAdd, ""},
    {"arrowleft", Symbol::arrowLeft, ""},
    {"arrowl", Symbol::arrowLeft, ""},
    {"arrowright", Symbol::arrowRight, ""},
    {"arrowr", Symbol::arrowRight, ""},
    {"arrowtag", Symbol::tag, ""},
    {"audioeng", Symbol::label, "AE"},
    {"autoinc", Symbol::label, "+1"},
    {"bararrowdown", Symbol::arrowDown, ""},
    {"bararrowup", Symbol::arrowUp, ""},
    {"batteryfull", Symbol::batteryFull, ""},
    {"batterylow", Symbol::batteryLow, ""},
    {"btn_output", Symbol::arrowRight, ""},
    {"btn_source", Symbol::arrowLeft, ""},
    {"card_", Symbol::label, ""},
    {"channel_aux", Symbol::label, "AUX"},
    {"channel_bus", Symbol::label, "BUS"},
    {"channel_main", Symbol::label, "MAIN"},
    {"channel_matrix", Symbol::label, "MTX"},
    {"channel_norm", Symbol::label, "CH"},
    {"chncolor", Symbol::colours, ""},
    {"chnlight", Symbol::bulb, ""},
    {"clearicon", Symbol::close, ""},
    {"close", Symbol::close, ""},
    {"comp", Symbol::label, "COMP"},
    {"configuration", Symbol::gear, ""},
    {"connection", Symbol::wifi, ""},
    {"connectorassigned", Symbol::disc, ""},
    {"connectorselected", Symbol::target, ""},
    {"connectorunassigned", Symbol::ring, ""},
    {"console", Symbol::console, ""},
    {"createitem", Symbol::plus, ""},
    {"customization", Symbol::faders, ""},
    {"danger", Symbol::warning, ""},
    {"dante", Symbol::label, "D"},
    {"delay", Symbol::clock, ""},
    {"deletetrash", Symbol::trash, ""},
    {"donebutton", Symbol::check, ""},
    {"dynarrowdown", Symbol::arrowDown, ""},
    {"dynarrowright", Symbol::arrowRight, ""},
    {"dyncheck", Symbol::check, ""},
    {"dynmore", Symbol::dotColumn, ""},
    {"editmidi", Symbol::label, "MIDI"},
    {"editscope", Symbol::pencil, ""},
    {"edittag", Symbol::tag, ""},
    {"edit", Symbol::pencil, ""},
    {"eq", Symbol::label, "EQ"},
    {"error", Symbol::warning, ""},
    {"exclamation", Symbol::exclamation, ""},
    {"faderlayer", Symbol::layers, ""},
    {"faders", Symbol::faders, ""},
    {"fader", Symbol::fader, ""},
    {"filter", Symbol::label, "FLT"},
    {"foldmainleft", Symbol::arrowLeft, ""},
    {"foldmainright", Symbol::arrowRight, ""},
    {"folder", Symbol::folder, ""},
    {"frame", Symbol::reels, ""},
    {"fxinsarrowdown", Symbol::arrowDown, ""},
    {"fxinsarrowright", Symbol::arrowRight, ""},
    {"fxinscustom", Symbol::faders, ""},
    {"fxinspopout", Symbol::popout, ""},
    {"fxinsreset", Symbol::refresh, ""},
    {"fxoverviewpremium", Symbol::label, "P"},
    {"fxpremium", Symbol::label, "P"},
    {"fxselchanneltab", Symbol::faders, ""},
    {"fxselpremiumtab", Symbol::label, "P FX"},
    {"fxselstandardtab", Symbol::label, "S FX"},
    {"fxslotadd", Symbol::plus, ""},
    {"fxslotarrowdown", Symbol::arrowDown, ""},
    {"gate", Symbol::label, "GATE"},
    {"global_off", Symbol::power, ""},
    {"grp_aesin", Symbol::label, "AES IN"},
    {"grp_aesout", Symbol::label, "AES OUT"},
    {"grp_aoip", Symbol::label, "MOD"},
    {"grp_auxin", Symbol::label, "AUX"},
    {"grp_card", Symbol::card, ""},
    {"grp_ethcon_a", Symbol::ethernetPort, "A"},
    {"grp_ethcon_b", Symbol::ethernetPort, "B"},
    {"grp_ethcon_c", Symbol::ethernetPort, "C"},
    {"grp_externalfx", Symbol::label, "FX"},
    {"grp_oscillator", Symbol::sine, ""},
    {"grp_recorder", Symbol::reels, ""},
    {"grp_tx", Symbol::label, "TX"},
    {"grp_usb", Symbol::usb, ""},
    {"grp_usersignal", Symbol::label, "USR"},
    {"grp_xlrin", Symbol::xlrIn, ""},
    {"grp_xlrout", Symbol::xlrOut, ""},
    {"headphones", Symbol::headphones, ""},
    {"home", Symbol::house, ""},
    {"hourglass", Symbol::hourglass, ""},
    {"icon_move", Symbol::move, ""},
    {"indicatorsipactive", Symbol::disc, ""},
    {"indicatorsip", Symbol::ring, ""},
    {"info", Symbol::info, ""},
    {"insert", Symbol::label, "INS"},
    {"invert", Symbol::slashedCircle, ""},
    {"keyboard", Symbol::keyboard, ""},
    {"layerconfig", Symbol::layers, ""},
    {"layers", Symbol::layers, ""},
    {"libadd", Symbol::plus, ""},
    {"libdelete", Symbol::trash, ""},
    {"libdown", Symbol::arrowDown, ""},
    {"libedit", Symbol::keyboard, ""},
    {"libfailed", Symbol::warning, ""},
    {"libfolder", Symbol::folder, ""},
    {"libgonext", Symbol::next, ""},
    {"libgoprev", Symbol::previous, ""},
    {"libgo", Symbol::play, ""},
    {"liblink", Symbol::label, "LINK"},
    {"libmidimark", Symbol::label, "MIDI"},
    {"libmixer", Symbol::console, ""},
    {"libnext", Symbol::arrowRight, ""},
    {"libprev", Symbol::arrowLeft, ""},
    {"libremove", Symbol::minus, ""},
    {"librename", Symbol::pencil, ""},
    {"library", Symbol::folder, ""},
    {"libshow", Symbol::list, ""},
    {"libskip", Symbol::next, ""},
    {"libup", Symbol::arrowUp, ""},
    {"listbox", Symbol::arrowDown, ""},
    {"loadpart", Symbol::load, ""},
    {"loadscope", Symbol::load, ""},
    {"load", Symbol::load, ""},
    {"lock", Symbol::lock, ""},
    {"mainassign", Symbol::faders, ""},
    {"mainfx", Symbol::label, "FX"},
    {"mainhome", Symbol::house, ""},
    {"mainlib", Symbol::folder, ""},
    {"mainmeters", Symbol::label, "MTR"},
    {"mainmixview", Symbol::faders, ""},
    {"mainmonitor", Symbol::headphones, ""},
    {"mainrouting", Symbol::label, "I/O"},
    {"mainsetup", Symbol::gear, ""},
    {"markerlist", Symbol::list, ""},
    {"markersel", Symbol::marker, ""},
    {"marker", Symbol::marker, ""},
    {"monitorab", Symbol::label, "A/B"},
    {"monitor", Symbol::speaker, ""},
    {"mono", Symbol::label, "MONO"},
    {"ms", Symbol::label, "M/S"},
    {"mute", Symbol::speakerMuted, ""},
    {"navlayers", Symbol::layers, ""},
    {"nextbutton", Symbol::arrowRight, ""},
    {"nextmarker", Symbol::markerNext, ""},
    {"next", Symbol::next, ""},
    {"open", Symbol::folder, ""},
    {"pan", Symbol::label, "L R"},
    {"pause", Symbol::pause, ""},
    {"phantom", Symbol::label, "48V"},
    {"pfkeydetected", Symbol::ring, ""},
    {"pin", Symbol::pin, ""},
    {"play", Symbol::play, ""},
    {"polarity", Symbol::slashedCircle, ""},
    {"popout", Symbol::popout, ""},
    {"prevmarker", Symbol::markerPrevious, ""},
    {"procedge", Symbol::wedge, ""},
    {"procedit", Symbol::move, ""},
    {"procfixed", Symbol::lock, ""},
    {"prev", Symbol::previous, ""},
    {"record", Symbol::record, ""},
    {"refresh", Symbol::refresh, ""},
    {"removeitem", Symbol::minus, ""},
    {"reset", Symbol::refresh, ""},
    {"restore", Symbol::refresh, ""},
    {"reverb", Symbol::dot, ""},
    {"savescope", Symbol::save, ""},
    {"save", Symbol::save, ""},
    {"sda", Symbol::label, "SD A"},
    {"sdb", Symbol::label, "SD B"},
    {"sdcardl", Symbol::card, ""},
    {"sdcard", Symbol::card, ""},
    {"sdlink", Symbol::label, "LINK"},
    {"selectall", Symbol::boxChecked, ""},
    {"selectnone", Symbol::boxEmpty, ""},
    {"sendoptionsclose", Symbol::check, ""},
    {"sends", Symbol::label, "SND"},
    {"sendtaparrowdown", Symbol::arrowDown, ""},
    {"sendtaparrowright", Symbol::arrowRight, ""},
    {"sendtapdisc", Symbol::disc, ""},
    {"sendtapdot", Symbol::dot, ""},
    {"sendtapring", Symbol::ring, ""},
    {"sendtapstartdot", Symbol::dot, ""},
    {"sendwarning", Symbol::warning, ""},
    {"settings", Symbol::gear, ""},
    {"skip", Symbol::next, ""},
    {"sortdatedown", Symbol::arrowDown, ""},
    {"sortdateup", Symbol::arrowUp, ""},
    {"sortname", Symbol::label, "A-Z"},
    {"sorttype", Symbol::label, "TYPE"},
    {"stereo", Symbol::label, "ST"},
    {"stop", Symbol::stop, ""},
    {"tags", Symbol::tag, ""},
    {"talkbacka", Symbol::label, "TB A"},
    {"talkbackb", Symbol::label, "TB B"},
    {"tapeechotape", Symbol::reels, ""},
    {"tapepath", Symbol::tapePath, ""},
    {"taphandle", Symbol::wedge, ""},
    {"toolbox", Symbol::label, "TOOLS"},
    {"triright", Symbol::arrowRight, ""},
    {"unassigned", Symbol::slashedCircle, ""},
    {"unlock", Symbol::unlock, ""},
    {"updatepart", Symbol::refresh, ""},
    {"updatescope", Symbol::refresh, ""},
    {"update", Symbol::refresh, ""},
    {"usbdriveerror", Symbol::warning, ""},
    {"usbdrive", Symbol::usb, ""},
    {"wifi", Symbol::wifi, ""},
    {"wsg", Symbol::label, "WSG"},
    {"xmashat", Symbol::hat, ""},
    {"zarn", Symbol::console, ""},
};

/** The resource name in lower case up to its geometry ("X24Y24", "_65X", "LAX", "_png"). */
juce::String stemOf(const char* name)
{
    juce::String stem(name);
    // The ending goes first, so that a name without any geometry also loses it and a number at the
    // end of the name really stands last in the stem.
    const int png = stem.indexOf("_png");
    if (png >= 0)
        stem = stem.substring(0, png);
    // Starts at 1 so that a name beginning with X and a digit is not cut down to nothing, and
    // stops one short of the end because the test reads the following character.
    for (int i = 1; i + 1 < stem.length(); ++i)
    {
        // Only a capital X directly before a digit ends the stem. "PlayX24Y24_png" first becomes
        // "PlayX24Y24" and is then cut to "Play"; an X inside a word, followed by a letter, is
        // passed over.
        if (stem[i] == 'X' && juce::CharacterFunctions::isDigit(stem[i + 1]))
        {
            stem = stem.substring(0, i);
            break;
        }
    }
    // Lowering the case has to come last, since the search above tells the geometry's capital X
    // from a small one. The rules are written in lower case and startsWith minds the case, so a
    // stem left in mixed case would miss them.
    return stem.toLowerCase();
}

// Draws two reels side by side and the tape between them, in whatever colour is set. The turn
// picks the angle of the spokes: each step is 30 degrees and the spokes stand 120 degrees apart,
// so turn 4 looks the same as turn 0 and any whole number is usable.
void drawReels(juce::Graphics& g, juce::Rectangle<float> cell, int turn)
{
    // The smaller of the two limits wins, so the reels fit both wide and tall cells. A cell of 100
    // by 50 gives min(20, 19) = 19. The centres are 40% of the width apart, twice the largest
    // radius, so the circles can touch but not cross.
    const float radius = juce::jmin(cell.getWidth() * 0.2f, cell.getHeight() * 0.38f);
    const float thickness = juce::jmax(1.5f, radius * 0.12f);
    for (float cx : {0.3f, 0.7f})
    {
        const juce::Point<float> centre(cell.getX() + cell.getWidth() * cx, cell.getCentreY());
        g.drawEllipse(juce::Rectangle<float>(radius * 2.0f, radius * 2.0f).withCentre(centre), thickness);
        for (int spoke = 0; spoke < 3; ++spoke)
        {
            // Angles run clockwise from twelve o'clock. At turn 1 the three spokes stand at 30,
            // 150 and 270 degrees.
            const float a = (float) turn * juce::MathConstants<float>::pi / 6.0f +
                            (float) spoke * juce::MathConstants<float>::twoPi / 3.0f;
            // The spokes run from a quarter to four fifths of the radius, which leaves the hub
            // open and keeps them clear of the rim.
            g.drawLine(
                {centre.getPointOnCircumference(radius * 0.25f, a), centre.getPointOnCircumference(radius * 0.8f, a)},
                thickness);
        }
    }
    // The tape runs along the lowest points of both reels, from one centre's x to the other's, so
    // it touches each circle where it is flat.
    g.drawLine(cell.getX() + cell.getWidth() * 0.3f, cell.getCentreY() + radius, cell.getX() + cell.getWidth() * 0.7f,
               cell.getCentreY() + radius, thickness);
}

// Draws the transport family. As in the other family functions, coordinates are fractions with y
// growing downwards, the colour is the one already set, and a symbol without a case of its own
// draws nothing.
void drawTransport(juce::Graphics& g, juce::Rectangle<float> cell, Symbol symbol)
{
    const Unit u(cell);
    switch (symbol)
    {
        case Symbol::play:
            g.fillPath(polygon(u, {{0.22f, 0.1f}, {0.88f, 0.5f}, {0.22f, 0.9f}}));
            break;
        case Symbol::stop:
            g.fillRoundedRectangle(u.r(0.16f, 0.16f, 0.68f, 0.68f), u.s(0.06f));
            break;
        case Symbol::record:
            g.fillEllipse(u.r(0.12f, 0.12f, 0.76f, 0.76f));
            break;
        case Symbol::pause:
            g.fillRoundedRectangle(u.r(0.2f, 0.12f, 0.2f, 0.76f), u.s(0.04f));
            g.fillRoundedRectangle(u.r(0.6f, 0.12f, 0.2f, 0.76f), u.s(0.04f));
            break;
        // The triangle ends at 0.7 and the bar starts at 0.72, a narrow gap that keeps the two
        // apart. Previous is the same shape mirrored about 0.5: 0.12 becomes 0.88, 0.7 becomes
        // 0.3, and the bar from 0.72 to 0.86 becomes 0.14 to 0.28.
        case Symbol::next:
            g.fillPath(polygon(u, {{0.12f, 0.14f}, {0.7f, 0.5f}, {0.12f, 0.86f}}));
            g.fillRect(u.r(0.72f, 0.14f, 0.14f, 0.72f));
            break;
        case Symbol::previous:
            g.fillPath(polygon(u, {{0.88f, 0.14f}, {0.3f, 0.5f}, {0.88f, 0.86f}}));
            g.fillRect(u.r(0.14f, 0.14f, 0.14f, 0.72f));
            break;
        default:
            break;
    }
}

// Draws the marker family. The plain marker is stretched over the whole cell, so its width and
// height follow the cell, while the others are laid out through Unit.
void drawMarkers(juce::Graphics& g, juce::Rectangle<float> cell, Symbol symbol)
{
    const Unit u(cell);
    switch (symbol)
    {
        case Symbol::marker:
        {
            // The marker bar's tag: a point on top and a body that carries the marker's number in black.
            const float shoulder = cell.getY() + cell.getHeight() * 0.3f;
            // Goes clockwise from the point at the top centre. The slopes reach the sides at 30%
            // of the height, and the remaining 70% is the straight body.
            juce::Path tag;
            tag.startNewSubPath(cell.getCentreX(), cell.getY());
            tag.lineTo(cell.getRight(), shoulder);
            tag.lineTo(cell.getRight(), cell.getBottom());
            tag.lineTo(cell.getX(), cell.getBottom());
            tag.lineTo(cell.getX(), shoulder);
            tag.closeSubPath();
            g.fillPath(tag);
            break;
        }
        case Symbol::markerAdd:
        case Symbol::markerNext:
        case Symbol::markerPrevious:
            // The three variants share this pole and flag, which stay above 0.38 apart from the
            // pole. The sign that tells them apart sits at the lower right, from 0.48 down, so
            // that it does not run into the flag.
            g.fillRect(u.r(0.12f, 0.08f, 0.08f, 0.84f));
            g.fillPath(polygon(u, {{0.2f, 0.08f}, {0.58f, 0.22f}, {0.2f, 0.38f}}));
            if (symbol == Symbol::markerAdd)
            {
                line(g, u, 0.5f, 0.68f, 0.9f, 0.68f);
                line(g, u, 0.7f, 0.48f, 0.7f, 0.88f);
            }
            else if (symbol == Symbol::markerNext)
                g.fillPath(polygon(u, {{0.45f, 0.5f}, {0.9f, 0.7f}, {0.45f, 0.9f}}));
            else
                g.fillPath(polygon(u, {{0.9f, 0.5f}, {0.45f, 0.7f}, {0.9f, 0.9f}}));
            break;
        case Symbol::list:
            // One bullet and one line for each row. The bullet is 0.14 high and starts 0.07 above
            // y, which centres it on its line.
            for (float y : {0.2f, 0.5f, 0.8f})
            {
                g.fillEllipse(u.r(0.08f, y - 0.07f, 0.14f, 0.14f));
                line(g, u, 0.34f, y, 0.92f, y);
            }
            break;
        default:
            break;
    }
}

// Draws the arrow family. Left and right mirror each other about x = 0.5 (0.72 and 0.24 against
// 0.28 and 0.76), up and down about y = 0.5, so a change to one needs the same change in its
// partner.
void drawArrows(juce::Graphics& g, juce::Rectangle<float> cell, Symbol symbol)
{
    const Unit u(cell);
    switch (symbol)
    {
        case Symbol::arrowLeft:
            g.fillPath(polygon(u, {{0.72f, 0.1f}, {0.24f, 0.5f}, {0.72f, 0.9f}}));
            break;
        case Symbol::arrowRight:
            g.fillPath(polygon(u, {{0.28f, 0.1f}, {0.76f, 0.5f}, {0.28f, 0.9f}}));
            break;
        case Symbol::arrowUp:
            g.fillPath(polygon(u, {{0.1f, 0.72f}, {0.5f, 0.24f}, {0.9f, 0.72f}}));
            break;
        case Symbol::arrowDown:
            g.fillPath(polygon(u, {{0.1f, 0.28f}, {0.5f, 0.76f}, {0.9f, 0.28f}}));
            break;
        // The crossed lines stop at 0.12 and 0.88, inside the four heads, whose bases lie at 0.18
        // and 0.82. The overlap hides the line ends, and the tips reach out to 0.02 and 0.98.
        case Symbol::move:
            line(g, u, 0.5f, 0.12f, 0.5f, 0.88f);
            line(g, u, 0.12f, 0.5f, 0.88f, 0.5f);
            g.fillPath(polygon(u, {{0.36f, 0.18f}, {0.5f, 0.02f}, {0.64f, 0.18f}}));
            g.fillPath(polygon(u, {{0.36f, 0.82f}, {0.5f, 0.98f}, {0.64f, 0.82f}}));
            g.fillPath(polygon(u, {{0.18f, 0.36f}, {0.02f, 0.5f}, {0.18f, 0.64f}}));
            g.fillPath(polygon(u, {{0.82f, 0.36f}, {0.98f, 0.5f}, {0.82f, 0.64f}}));
            break;
        case Symbol::popout:
            // The lower limit of 1.2 keeps the outline visible in small cells, where the
            // proportional width would become too thin. The same guard stands at the other
            // outlines below.
            g.drawRect(u.r(0.08f, 0.3f, 0.62f, 0.62f), juce::jmax(1.2f, u.s(0.08f)));
            // The shaft starts inside the box, at 0.48, 0.52, and leaves it across the upper right
            // corner, which makes the arrow read as going out.
            line(g, u, 0.48f, 0.52f, 0.9f, 0.1f);
            g.fillPath(polygon(u, {{0.56f, 0.08f}, {0.92f, 0.08f}, {0.92f, 0.44f}}));
            break;
        default:
            break;
    }
}

// Draws the editing marks. It calls itself once for the ticked box, and the call cannot go deeper
// because the check case draws without calling back.
void drawEdits(juce::Graphics& g, juce::Rectangle<float> cell, Symbol symbol)
{
    const Unit u(cell);
    switch (symbol)
    {
        case Symbol::close:
            line(g, u, 0.18f, 0.18f, 0.82f, 0.82f, 0.14f);
            line(g, u, 0.82f, 0.18f, 0.18f, 0.82f, 0.14f);
            break;
        case Symbol::check:
        {
            juce::Path tick;
            tick.startNewSubPath(u.p(0.12f, 0.52f));
            tick.lineTo(u.p(0.4f, 0.8f));
            tick.lineTo(u.p(0.88f, 0.22f));
            stroke(g, tick, u, 0.14f);
            break;
        }
        case Symbol::plus:
            line(g, u, 0.15f, 0.5f, 0.85f, 0.5f, 0.14f);
            line(g, u, 0.5f, 0.15f, 0.5f, 0.85f, 0.14f);
            break;
        case Symbol::minus:
            line(g, u, 0.15f, 0.5f, 0.85f, 0.5f, 0.14f);
            break;
        // Lid, handle and bin are separate shapes. The lid ends at 0.26 and the bin starts at 0.3,
        // and that gap is what sets them apart, since they share one colour.
        case Symbol::trash:
            g.fillRect(u.r(0.14f, 0.16f, 0.72f, 0.1f));
            g.fillRect(u.r(0.38f, 0.06f, 0.24f, 0.08f));
            g.fillPath(polygon(u, {{0.22f, 0.3f}, {0.78f, 0.3f}, {0.72f, 0.94f}, {0.28f, 0.94f}}));
            break;
        // The shaft lies at 45 degrees, and the corner at 0.12, 0.88 is the writing tip.
        case Symbol::pencil:
            g.fillPath(polygon(u, {{0.66f, 0.1f}, {0.9f, 0.34f}, {0.36f, 0.88f}, {0.12f, 0.88f}, {0.12f, 0.64f}}));
            break;
        case Symbol::tag:
            g.fillPath(polygon(u, {{0.04f, 0.5f}, {0.34f, 0.14f}, {0.96f, 0.14f}, {0.96f, 0.86f}, {0.34f, 0.86f}}));
            break;
        case Symbol::boxChecked:
        case Symbol::boxEmpty:
            // Both boxes share this outline. The tick is then drawn by the check case in a smaller
            // cell, from 0.15 to 0.85, so it sits within the frame and follows any change to the
            // check mark.
            g.drawRoundedRectangle(u.r(0.1f, 0.1f, 0.8f, 0.8f), u.s(0.08f), juce::jmax(1.2f, u.s(0.09f)));
            if (symbol == Symbol::boxChecked)
                drawEdits(g, u.r(0.15f, 0.15f, 0.7f, 0.7f), Symbol::check);
            break;
        default:
            break;
    }
}

// Draws the places, locks and files. The gear and the disk are built from several overlapping
// parts, so their numbers depend on each other.
void drawStorage(juce::Graphics& g, juce::Rectangle<float> cell, Symbol symbol)
{
    const Unit u(cell);
    switch (symbol)
    {
        case Symbol::gear:
        {
            const auto c = u.p(0.5f, 0.5f);
            // Each tooth is made upright above the centre and then turned about it by k times 45
            // degrees. It reaches from 0.27 to 0.47 away from the centre.
            for (int k = 0; k < 8; ++k)
            {
                juce::Path tooth;
                tooth.addRectangle(c.x - u.s(0.08f), c.y - u.s(0.47f), u.s(0.16f), u.s(0.2f));
                tooth.applyTransform(
                    juce::AffineTransform::rotation((float) k * juce::MathConstants<float>::pi / 4.0f, c.x, c.y));
                g.fillPath(tooth);
            }
            // The stroke is centred on radius 0.28 and is 0.16 wide, so the ring covers 0.2 to
            // 0.36. It overlaps the feet of the teeth, which start at 0.27, and leaves a hole of
            // radius 0.2. A thinner ring could leave the teeth standing loose.
            g.drawEllipse(juce::Rectangle<float>(u.s(0.56f), u.s(0.56f)).withCentre(c), u.s(0.16f));
            break;
        }
        case Symbol::folder:
            g.fillPath(polygon(
                u, {{0.06f, 0.2f}, {0.38f, 0.2f}, {0.46f, 0.3f}, {0.94f, 0.3f}, {0.94f, 0.84f}, {0.06f, 0.84f}}));
            break;
        case Symbol::house:
            g.fillPath(polygon(u, {{0.5f, 0.08f},
                                   {0.94f, 0.48f},
                                   {0.82f, 0.48f},
                                   {0.82f, 0.92f},
                                   {0.18f, 0.92f},
                                   {0.18f, 0.48f},
                                   {0.06f, 0.48f}}));
            break;
        case Symbol::lock:
        case Symbol::unlock:
            g.fillRoundedRectangle(u.r(0.16f, 0.44f, 0.68f, 0.5f), u.s(0.06f));
            // The shackle is the upper half circle, from a quarter turn left of the top to a
            // quarter turn right. With radius 0.22 about x = 0.5 its ends come down at 0.28 and
            // 0.72, the places where the legs below start.
            arc(g, u, 0.5f, 0.42f, 0.22f, -juce::MathConstants<float>::halfPi, juce::MathConstants<float>::halfPi);
            // The legs run from the arc's ends at 0.42 to 0.46, just inside the body that begins
            // at 0.44. The open lock differs only in having no right leg.
            line(g, u, 0.28f, 0.42f, 0.28f, 0.46f);
            if (symbol == Symbol::lock)
                line(g, u, 0.72f, 0.42f, 0.72f, 0.46f);
            break;
        case Symbol::refresh:
            // The sweep from 0.4 to 5.6 radians leaves about 1.08 radians, or 62 degrees, open
            // near the top. The arrowhead covers the start of the arc, which lies at about 0.62,
            // 0.21.
            arc(g, u, 0.5f, 0.5f, 0.32f, 0.4f, 5.6f, 0.12f);
            g.fillPath(polygon(u, {{0.6f, 0.02f}, {0.86f, 0.22f}, {0.56f, 0.36f}}));
            break;
        case Symbol::save:
        {
            // The two inner rectangles go into the same path as the body instead of being filled
            // on their own. With a single colour to draw in, they can be seen only as openings in
            // the disk.
            auto body = withHoles();
            body.addRoundedRectangle(u.r(0.1f, 0.1f, 0.8f, 0.8f), u.s(0.06f));
            body.addRectangle(u.r(0.28f, 0.16f, 0.4f, 0.2f));
            body.addRectangle(u.r(0.24f, 0.56f, 0.52f, 0.26f));
            g.fillPath(body);
            break;
        }
        case Symbol::load:
            line(g, u, 0.5f, 0.08f, 0.5f, 0.6f, 0.12f);
            g.fillPath(polygon(u, {{0.28f, 0.46f}, {0.5f, 0.7f}, {0.72f, 0.46f}}));
            g.fillRect(u.r(0.1f, 0.82f, 0.8f, 0.1f));
            break;
        default:
            break;
    }
}

// Draws the sound and desk family, mostly from bars, caps and frames at fixed steps.
void drawSound(juce::Graphics& g, juce::Rectangle<float> cell, Symbol symbol)
{
    const Unit u(cell);
    switch (symbol)
    {
        case Symbol::speaker:
        case Symbol::speakerMuted:
            g.fillPath(polygon(
                u, {{0.08f, 0.36f}, {0.26f, 0.36f}, {0.5f, 0.14f}, {0.5f, 0.86f}, {0.26f, 0.64f}, {0.08f, 0.64f}}));
            if (symbol == Symbol::speaker)
            {
                // Both waves are centred on a quarter turn, straight to the right: (0.5 + 2.64) /
                // 2 and (0.6 + 2.54) / 2 are both 1.57. To keep them level, a change at one end
                // needs the opposite change at the other.
                arc(g, u, 0.5f, 0.5f, 0.18f, 0.5f, 2.64f, 0.08f);
                arc(g, u, 0.5f, 0.5f, 0.34f, 0.6f, 2.54f, 0.08f);
            }
            else
            {
                // The muted cross takes the room to the right of the cone, where the waves would
                // otherwise be.
                line(g, u, 0.62f, 0.34f, 0.92f, 0.66f);
                line(g, u, 0.92f, 0.34f, 0.62f, 0.66f);
            }
            break;
        case Symbol::headphones:
            // The band's ends fall at x = 0.14 and 0.86, y = 0.55. The ear pads start at 0.52 and
            // cover them.
            arc(g, u, 0.5f, 0.55f, 0.36f, -juce::MathConstants<float>::halfPi, juce::MathConstants<float>::halfPi,
                0.1f);
            g.fillRoundedRectangle(u.r(0.08f, 0.52f, 0.2f, 0.36f), u.s(0.05f));
            g.fillRoundedRectangle(u.r(0.72f, 0.52f, 0.2f, 0.36f), u.s(0.05f));
            break;
        case Symbol::fader:
            g.fillRect(u.r(0.46f, 0.04f, 0.08f, 0.92f));
            g.fillRoundedRectangle(u.r(0.26f, 0.5f, 0.48f, 0.22f), u.s(0.04f));
            break;
        case Symbol::faders:
            for (int k = 0; k < 3; ++k)
            {
                // Puts the tracks at 0.18, 0.5 and 0.82. Each bar and cap is moved left by half
                // its own width (0.03 and 0.11) to centre it on its track, and the middle cap is
                // set higher so that the three read as faders at different levels.
                const float x = 0.18f + 0.32f * (float) k;
                g.fillRect(u.r(x - 0.03f, 0.06f, 0.06f, 0.88f));
                g.fillRoundedRectangle(u.r(x - 0.11f, k == 1 ? 0.24f : 0.56f, 0.22f, 0.16f), u.s(0.03f));
            }
            break;
        case Symbol::layers:
            // The frames are 0.22 high and 0.26 apart, which leaves 0.04 between one and the next
            // for the outlines.
            for (float y : {0.12f, 0.38f, 0.64f})
                g.drawRoundedRectangle(u.r(0.1f, y, 0.8f, 0.22f), u.s(0.04f), juce::jmax(1.2f, u.s(0.07f)));
            break;
        case Symbol::keyboard:
            g.drawRoundedRectangle(u.r(0.04f, 0.22f, 0.92f, 0.56f), u.s(0.05f), juce::jmax(1.2f, u.s(0.06f)));
            for (int k = 0; k < 5; ++k)
                g.fillRect(u.r(0.14f + 0.15f * (float) k, 0.34f, 0.1f, 0.1f));
            g.fillRect(u.r(0.26f, 0.56f, 0.48f, 0.1f));
            break;
        case Symbol::console:
            g.drawRoundedRectangle(u.r(0.04f, 0.2f, 0.92f, 0.64f), u.s(0.05f), juce::jmax(1.2f, u.s(0.06f)));
            // Columns 0, 2 and 4 have their caps at 0.36 and columns 1 and 3 at 0.5, which gives
            // the desk its uneven row of faders.
            for (int k = 0; k < 5; ++k)
                g.fillRect(u.r(0.14f + 0.16f * (float) k, k % 2 == 0 ? 0.36f : 0.5f, 0.08f, 0.2f));
            break;
        default:
            break;
    }
}

// Draws the status and device family. The batteries take their measures from the cell itself and
// stretch with it; the rest are laid out through Unit.
void drawStatus(juce::Graphics& g, juce::Rectangle<float> cell, Symbol symbol)
{
    const Unit u(cell);
    switch (symbol)
    {
        case Symbol::info:
        case Symbol::exclamation:
            g.drawEllipse(u.r(0.06f, 0.06f, 0.88f, 0.88f), juce::jmax(1.2f, u.s(0.08f)));
            // One bar and one dot serve both signs. For info the dot is on top (0.22 to 0.36) with
            // the bar below it (0.42 to 0.78); for the exclamation mark the bar comes first (0.22
            // to 0.58) and the dot follows (0.66 to 0.8).
            g.fillRect(u.r(0.44f, symbol == Symbol::info ? 0.42f : 0.22f, 0.12f, 0.36f));
            g.fillEllipse(u.r(0.43f, symbol == Symbol::info ? 0.22f : 0.66f, 0.14f, 0.14f));
            break;
        case Symbol::warning:
        {
            // The bar and the dot of the exclamation mark are openings in the triangle, so
            // whatever lies behind the icon shows through them.
            auto sign = withHoles();
            sign.addPath(polygon(u, {{0.5f, 0.06f}, {0.96f, 0.9f}, {0.04f, 0.9f}}));
            sign.addRectangle(u.r(0.45f, 0.36f, 0.1f, 0.28f));
            sign.addEllipse(u.r(0.44f, 0.7f, 0.12f, 0.12f));
            g.fillPath(sign);
            break;
        }
        case Symbol::wifi:
            // The arcs open about 43 degrees to either side of straight up and share the centre
            // 0.5, 0.86. The dot below is 0.16 wide from 0.42, 0.78, which puts it on the same
            // centre.
            for (float radius : {0.22f, 0.42f, 0.62f})
                arc(g, u, 0.5f, 0.86f, radius, -0.75f, 0.75f, 0.09f);
            g.fillEllipse(u.r(0.42f, 0.78f, 0.16f, 0.16f));
            break;
        case Symbol::batteryFull:
        case Symbol::batteryLow:
        {
            // In a cell of 100 by 50 this body is 80 by 28. The casing takes the left 90% of it,
            // 72 wide, and the pole the last 8%, 6.4 wide and 11.2 high; the 2% between them is
            // the gap before the pole.
            const auto body = cell.reduced(cell.getWidth() * 0.1f, cell.getHeight() * 0.22f);
            g.drawRoundedRectangle(body.withTrimmedRight(body.getWidth() * 0.1f), 2.0f,
                                   juce::jmax(1.5f, cell.getHeight() * 0.08f));
            g.fillRect(body.withTrimmedLeft(body.getWidth() * 0.92f).reduced(0.0f, body.getHeight() * 0.3f));
            // The charge is the casing's area drawn in by 12% of the cell's height on each side,
            // more than the outline's half width of 4%, so a rim stays free. In the same 100 by 50
            // cell it is 60 wide when full and 15 when low.
            auto charge = body.withTrimmedRight(body.getWidth() * 0.1f).reduced(cell.getHeight() * 0.12f);
            g.fillRect(symbol == Symbol::batteryFull ? charge : charge.withWidth(charge.getWidth() * 0.25f));
            break;
        }
        case Symbol::card:
        {
            auto body = withHoles();
            // The upper right corner is cut off between 0.66 and 0.82. The last contact below ends
            // at 0.66, so all three stay under the straight part of the top edge.
            body.addPath(polygon(u, {{0.2f, 0.04f}, {0.66f, 0.04f}, {0.82f, 0.2f}, {0.82f, 0.96f}, {0.2f, 0.96f}}));
            for (float x : {0.3f, 0.44f, 0.58f})
                body.addRectangle(u.r(x, 0.12f, 0.08f, 0.18f));
            g.fillPath(body);
            break;
        }
        case Symbol::usb:
            g.fillRoundedRectangle(u.r(0.24f, 0.3f, 0.52f, 0.66f), u.s(0.06f));
            // The plug ends at 0.3, where the filled body begins, so the outline and the body
            // join.
            g.drawRect(u.r(0.34f, 0.04f, 0.32f, 0.26f), juce::jmax(1.0f, u.s(0.06f)));
            break;
        default:
            break;
    }
}

// Draws the round marks. Disc and dot differ only in size, 0.76 against 0.8 across, and the disc
// is the same circle as the transport's record.
void drawRings(juce::Graphics& g, juce::Rectangle<float> cell, Symbol symbol)
{
    const Unit u(cell);
    switch (symbol)
    {
        case Symbol::power:
            // The gap at the top is even on both sides: the arc starts 0.6 radians after twelve
            // o'clock and ends at 5.68, about 0.6 before it. The bar passes through that gap, so
            // both angles have to change together.
            arc(g, u, 0.5f, 0.54f, 0.36f, 0.6f, 5.68f, 0.1f);
            line(g, u, 0.5f, 0.06f, 0.5f, 0.5f, 0.1f);
            break;
        case Symbol::ring:
            g.drawEllipse(u.r(0.12f, 0.12f, 0.76f, 0.76f), juce::jmax(1.2f, u.s(0.1f)));
            break;
        case Symbol::disc:
            g.fillEllipse(u.r(0.12f, 0.12f, 0.76f, 0.76f));
            break;
        case Symbol::target:
            g.drawEllipse(u.r(0.08f, 0.08f, 0.84f, 0.84f), juce::jmax(1.2f, u.s(0.08f)));
            g.fillEllipse(u.r(0.3f, 0.3f, 0.4f, 0.4f));
            break;
        case Symbol::slashedCircle:
            g.drawEllipse(u.r(0.14f, 0.14f, 0.72f, 0.72f), juce::jmax(1.2f, u.s(0.1f)));
            // The stroke runs from 0.1 to 0.9, beyond the ring's box of 0.14 to 0.86, so it
            // visibly crosses the circle.
            line(g, u, 0.1f, 0.9f, 0.9f, 0.1f);
            break;
        case Symbol::clock:
            g.drawEllipse(u.r(0.08f, 0.08f, 0.84f, 0.84f), juce::jmax(1.2f, u.s(0.08f)));
            line(g, u, 0.5f, 0.5f, 0.5f, 0.22f);
            line(g, u, 0.5f, 0.5f, 0.72f, 0.6f);
            break;
        case Symbol::dot:
            g.fillEllipse(u.r(0.1f, 0.1f, 0.8f, 0.8f));
            break;
        default:
            break;
    }
}

// Draws the small objects, each put together from a few filled shapes in one colour. Overlaps
// vanish into one outline, while gaps remain as dividing lines.
void drawObjects(juce::Graphics& g, juce::Rectangle<float> cell, Symbol symbol)
{
    const Unit u(cell);
    switch (symbol)
    {
        case Symbol::pin:
            g.fillEllipse(u.r(0.3f, 0.06f, 0.4f, 0.4f));
            g.fillPath(polygon(u, {{0.36f, 0.4f}, {0.64f, 0.4f}, {0.5f, 0.96f}}));
            break;
        case Symbol::bulb:
            g.fillEllipse(u.r(0.22f, 0.04f, 0.56f, 0.56f));
            g.fillRect(u.r(0.36f, 0.56f, 0.28f, 0.22f));
            g.fillRect(u.r(0.38f, 0.82f, 0.24f, 0.1f));
            break;
        case Symbol::colours:
            for (int k = 0; k < 4; ++k)
            {
                // The four discs sit above, right, below and left of the middle. Neighbouring
                // centres are 0.26 times the root of 2, about 0.368, apart; with a width of 0.36
                // the discs come close without touching, so they remain four separate dots.
                const auto c =
                    u.p(0.5f, 0.5f).getPointOnCircumference(u.s(0.26f), (float) k * juce::MathConstants<float>::halfPi);
                g.fillEllipse(juce::Rectangle<float>(u.s(0.36f), u.s(0.36f)).withCentre(c));
            }
            break;
        case Symbol::hat:
            g.fillPath(polygon(u, {{0.1f, 0.86f}, {0.62f, 0.14f}, {0.9f, 0.86f}}));
            g.fillEllipse(u.r(0.52f, 0.02f, 0.22f, 0.22f));
            break;
        default:
            break;
    }
}

// Draws the connector family except for the network port, which needs a letter that this signature
// does not carry.
void drawConnectors(juce::Graphics& g, juce::Rectangle<float> cell, Symbol symbol)
{
    const Unit u(cell);
    switch (symbol)
    {
        case Symbol::xlrIn:
        case Symbol::xlrOut:
        {
            // The connector, and an arrow into it or out of it.
            const bool in = symbol == Symbol::xlrIn;
            // The glyph is moved aside to make room for the arrow: to the right for an input, to
            // the left for an output. The arrow points right in both cases, so the side it stands
            // on is what tells the directions apart.
            drawIconGlyph(g, u.r(in ? 0.16f : -0.06f, 0.05f, 0.9f, 0.9f), IconGlyph::xlr);
            // For an input the arrow runs from -0.04 to 0.18, for an output from 0.82 to 1.04.
            // Both pass the 0 to 1 range slightly, and both overlap the edge of the glyph's box a
            // little.
            const float x0 = in ? -0.04f : 0.82f;
            line(g, u, x0, 0.5f, x0 + 0.12f, 0.5f, 0.08f);
            g.fillPath(polygon(u, {{x0 + 0.1f, 0.4f}, {x0 + 0.22f, 0.5f}, {x0 + 0.1f, 0.6f}}));
            break;
        }
        case Symbol::sine:
        {
            g.drawRoundedRectangle(u.r(0.02f, 0.14f, 0.96f, 0.72f), u.s(0.08f), juce::jmax(1.2f, u.s(0.06f)));
            juce::Path wave;
            // One full period in 32 steps. The 33rd point is needed to bring the curve back to the
            // middle line at x = 0.88.
            for (int k = 0; k <= 32; ++k)
            {
                const float x = 0.12f + 0.76f * (float) k / 32.0f;
                // The minus sign makes the wave rise first, since y grows downwards. At k = 8 the
                // point is at x = 0.31, y = 0.5 - 0.22 = 0.28, the crest.
                const auto at = u.p(x, 0.5f - 0.22f * std::sin(juce::MathConstants<float>::twoPi * (float) k / 32.0f));
                if (k == 0)
                    wave.startNewSubPath(at);
                else
                    wave.lineTo(at);
            }
            stroke(g, wave, u, 0.08f);
            break;
        }
        default:
            break;
    }
}

/** A network port seen from the front, its name cut out of it. */
void drawEthernetPort(juce::Graphics& g, juce::Rectangle<float> cell, const char* name)
{
    const Unit u(cell);
    auto port = cutLetters(u.r(0.04f, 0.04f, 0.92f, 0.76f), u.s(0.08f), name);
    // The tab begins at 0.8, exactly where the body ends (0.04 + 0.76), so the two meet without
    // overlapping. Moving one of them means moving the other.
    port.addRectangle(u.r(0.32f, 0.8f, 0.36f, 0.14f));
    g.fillPath(port);
}

// Draws the pictures that fill their cell. There is no Unit here: measures come from the cell's
// own width and height, so the shapes stretch with it.
void drawTall(juce::Graphics& g, juce::Rectangle<float> cell, Symbol symbol)
{
    switch (symbol)
    {
        case Symbol::hourglass:
        {
            // Tall like its picture: the outline of two bulbs meeting at the waist, with a little sand in each.
            const auto area = cell.reduced(cell.getWidth() * 0.12f, cell.getHeight() * 0.06f);
            const float x0 = area.getX(), x1 = area.getRight(), y0 = area.getY(), y1 = area.getBottom();
            const float cx = area.getCentreX(), cy = area.getCentreY(), waist = area.getWidth() * 0.08f;
            const float thickness = juce::jmax(2.0f, area.getWidth() * 0.07f);
            g.fillRect(
                juce::Rectangle<float>(x0 - thickness, y0 - thickness, area.getWidth() + 2 * thickness, thickness));
            g.fillRect(juce::Rectangle<float>(x0 - thickness, y1, area.getWidth() + 2 * thickness, thickness));
            // One closed outline: along the top, down the right side through the waist, along the
            // bottom and up the left side. The control points next to the waist lie straight above
            // and below it, so the upper and lower curves join there without a corner.
            juce::Path glass;
            glass.startNewSubPath(x0, y0);
            glass.lineTo(x1, y0);
            glass.cubicTo(x1, cy - area.getHeight() * 0.12f, cx + waist, cy - waist, cx + waist, cy);
            glass.cubicTo(cx + waist, cy + waist, x1, cy + area.getHeight() * 0.12f, x1, y1);
            glass.lineTo(x0, y1);
            glass.cubicTo(x0, cy + area.getHeight() * 0.12f, cx - waist, cy + waist, cx - waist, cy);
            glass.cubicTo(cx - waist, cy - waist, x0, cy - area.getHeight() * 0.12f, x0, y0);
            glass.closeSubPath();
            g.strokePath(glass, juce::PathStrokeType(thickness));
            const float w = area.getWidth();
            juce::Path sand;
            // The upper sand is a triangle standing on its tip just above the waist. The lower one
            // is a heap whose base ends one thickness above the bottom, clear of the glass
            // outline.
            sand.addTriangle(cx - w * 0.3f, y0 + area.getHeight() * 0.16f, cx + w * 0.3f, y0 + area.getHeight() * 0.16f,
                             cx, cy - waist);
            sand.addTriangle(cx, y1 - area.getHeight() * 0.2f, cx + w * 0.34f, y1 - thickness, cx - w * 0.34f,
                             y1 - thickness);
            g.fillPath(sand);
            break;
        }
        case Symbol::tapePath:
        {
            // The tape's way between the reels, over the heads: stretched over the whole picture.
            juce::Path path;
            // The margins here and the heads below are fixed sizes, not fractions, so the line
            // keeps its width and its distance from the edge however far the picture is stretched.
            path.startNewSubPath(cell.getX() + 2.0f, cell.getY() + 2.0f);
            path.lineTo(cell.getX() + cell.getWidth() * 0.3f, cell.getBottom() - 3.0f);
            path.lineTo(cell.getX() + cell.getWidth() * 0.7f, cell.getBottom() - 3.0f);
            path.lineTo(cell.getRight() - 2.0f, cell.getY() + 2.0f);
            g.strokePath(path, juce::PathStrokeType(2.0f));
            for (float x : {0.4f, 0.5f, 0.6f})
                g.fillRect(cell.getX() + cell.getWidth() * x - 3.0f, cell.getBottom() - 8.0f, 6.0f, 6.0f);
            break;
        }
        case Symbol::dotColumn:
        {
            // Three dots one above the other, as wide as the narrow cell allows: "more to choose from".
            const float d = juce::jmin(cell.getWidth() * 0.7f, cell.getHeight() / 5.0f);
            for (int k = -1; k <= 1; ++k)
                g.fillEllipse(juce::Rectangle<float>(d, d).withCentre(
                    {cell.getCentreX(), cell.getCentreY() + (float) k * cell.getHeight() * 0.28f}));
            break;
        }
        case Symbol::wedge:
        {
            // A tab that points left out of the panel it is drawn against: full height at the right edge.
            juce::Path tab;
            tab.addTriangle(cell.getX(), cell.getCentreY(), cell.getRight(), cell.getY(), cell.getRight(),
                            cell.getBottom());
            g.fillPath(tab);
            break;
        }
        default:
            break;
    }
}
using DrawFamily = void (*)(juce::Graphics&, juce::Rectangle<float>, Symbol);

// Ties a run of Symbol values to the function that draws them. Both ends belong to the run.
struct Family
{
    Symbol first, last; // the family's run of values in Symbol
    DrawFamily draw;
};

// The rows follow the order of the enum. A symbol added in the middle of a run needs a new case in
// its drawing function but no change here; one added at either end of a run needs its row changed
// too.
constexpr Family families[] = {
    {Symbol::play, Symbol::previous, drawTransport},  {Symbol::marker, Symbol::list, drawMarkers},
    {Symbol::arrowLeft, Symbol::popout, drawArrows},  {Symbol::close, Symbol::boxEmpty, drawEdits},
    {Symbol::gear, Symbol::load, drawStorage},        {Symbol::speaker, Symbol::console, drawSound},
    {Symbol::info, Symbol::usb, drawStatus},          {Symbol::power, Symbol::dot, drawRings},
    {Symbol::pin, Symbol::hat, drawObjects},          {Symbol::xlrIn, Symbol::sine, drawConnectors},
    {Symbol::hourglass, Symbol::dotColumn, drawTall},
};

// The runs follow one another from the first symbol after the callers' own to the last, so no symbol is left out.
constexpr bool familiesCoverEverySymbol()
{
    // label is 0 and reels is 1, so counting starts at 2, which is play. The transport run covers
    // 2 to 7, and the next row must therefore start at 8, which is marker.
    int next = static_cast<int>(Symbol::reels) + 1;
    for (const auto& family : families)
    {
        // Refuses a gap, an overlap, a row out of order and a run whose ends are swapped.
        if (static_cast<int>(family.first) != next || family.last < family.first)
            return false;
        next = static_cast<int>(family.last) + 1;
    }
    // The end is checked against dotColumn by name. A symbol placed after it has to replace it
    // both here and in the last row of families.
    return next == static_cast<int>(Symbol::dotColumn) + 1;
}
// Stops the build when the enum and the table disagree. It checks the runs only: whether a
// function has a case for each of its symbols is not tested, and a missing case draws nothing.
static_assert(familiesCoverEverySymbol());

// Finds the family whose run holds the symbol and passes the call on. label and reels belong to no
// run, so nothing is drawn for them and callers have to deal with them first.
void drawSymbol(juce::Graphics& g, juce::Rectangle<float> cell, Symbol symbol)
{
    for (const auto& family : families)
    {
        if (symbol >= family.first && symbol <= family.last)
        {
            family.draw(g, cell, symbol);
            return;
        }
    }
}

/**
    The routing tiles' symbols, drawn across their whole cell (most are wide): the connector bars, the stereo modes
    and the empty-tile marks. False when the stem is none of them.
*/
bool drawRoutingTileSymbol(juce::Graphics& g, juce::Rectangle<float> cell, const juce::String& stem)
{
    // Shared by all the tile marks: 12% of the height, but at least 1.5, so that rings stay
    // visible in low cells.
    const float thickness = juce::jmax(1.5f, cell.getHeight() * 0.12f);
    if (stem.startsWith("routingconnector"))
    {
        // A plug lying on its side: its round body, the sleeve and the tip.
        const float h = cell.getHeight();
        // A square at the left end of the cell, drawn in by half the stroke so that the outer edge
        // of the circle stays within the cell.
        const auto bodyArea = cell.withWidth(h).reduced(thickness * 0.5f);
        g.drawEllipse(bodyArea, thickness);
        g.fillEllipse(bodyArea.reduced(h * 0.3f));
        g.fillRoundedRectangle(cell.getX() + h, cell.getCentreY() - h * 0.18f, cell.getWidth() * 0.45f, h * 0.36f,
                               h * 0.1f);
        // The tip takes what the body and the sleeve leave, less 1 at the right edge. In a cell of
        // 60 by 20 the sleeve runs from 20 to 47 and the tip is 12 wide. The shape relies on a
        // wide cell: the rest is 0.55 of the width, less the height and 1.
        g.fillRoundedRectangle(cell.getX() + h + cell.getWidth() * 0.45f, cell.getCentreY() - h * 0.08f,
                               cell.getRight() - (cell.getX() + h + cell.getWidth() * 0.45f) - 1.0f, h * 0.16f,
                               h * 0.08f);
        return true;
    }
    // The stroke lies half outside the circle, so taking one thickness off the height makes a ring
    // exactly as high as the cell.
    const float d = cell.getHeight() - thickness;
    auto ring = [&](float cx) {
        g.drawEllipse(juce::Rectangle<float>(d, d).withCentre({cx, cell.getCentreY()}), thickness);
    };
    if (stem.startsWith("routingmono"))
        ring(cell.getCentreX());
    else if (stem.startsWith("routingstereo"))
    {
        // The centres are 0.7 of a diameter apart, so the two rings overlap by 0.3 in the middle.
        ring(cell.getCentreX() - d * 0.35f);
        ring(cell.getCentreX() + d * 0.35f);
    }
    else if (stem.startsWith("routingmidside"))
    {
        // The mid microphone's circle and the side microphone's figure of eight beside it.
        ring(cell.getCentreX() - d * 0.5f);
        // Each lobe is half as large as the ring and sits a quarter of d above or below the
        // middle. The two touch at the centre line and together are as high as the ring beside
        // them.
        const float lobe = d * 0.5f;
        for (float dy : {-lobe * 0.5f, lobe * 0.5f})
            g.drawEllipse(
                juce::Rectangle<float>(lobe, lobe).withCentre({cell.getCentreX() + d * 0.5f, cell.getCentreY() + dy}),
                thickness * 0.8f);
    }
    else if (stem.startsWith("routingadd"))
        drawSymbol(g, cell, Symbol::plus);
    else if (stem.startsWith("routingnone"))
        drawSymbol(g, cell, Symbol::slashedCircle);
    else if (stem.startsWith("routingunassigned"))
        drawSymbol(g, cell, Symbol::ring);
    else
        return false;
    return true;
}

// Returns the first rule whose stem begins the given one, or null when there is none, which also
// covers an empty stem. The pointer leads into the fixed table, so it stays valid and must not be
// freed.
const SymbolRule* findRule(const juce::String& stem)
{
    for (const auto& rule : rules)
        if (stem.startsWith(rule.stem))
            return &rule;
    return nullptr;
}

/** A short label for a name no rule knows: its first letters, so unknown icons still differ. */
juce::String fallbackLabel(const juce::String& stem)
{
    // Digits and underscores are dropped before the cut, so "_48v_lamp" gives "VLA". The list
    // holds small letters only and relies on stemOf having lowered the case. A stem without
    // letters gives an empty label.
    return stem.retainCharacters("abcdefghijklmnopqrstuvwxyz").substring(0, 3).toUpperCase();
}
} // namespace

// Draws a symbol for a picture in the colour the caller has set, and returns false without drawing
// when the name has no rule or only a text label, so that the caller can do something else. Unlike
// drawMaskSymbol it ignores the row's caption and does not try the routing, EQ or input icons.
bool drawPictureSymbol(juce::Graphics& g, juce::Rectangle<float> cell, const ImageManifestEntry& row)
{
    const auto stem = stemOf(row.name);
    const auto* rule = findRule(stem);
    if (rule == nullptr || rule->symbol == Symbol::label)
        return false;
    // The turn is the number at the end of the stem, so "frame03" is turn 3 and a stem without a
    // number is turn 0. This works only because stemOf has removed the geometry's digits.
    if (rule->symbol == Symbol::reels)
        drawReels(g, cell, stem.getTrailingIntValue());
    else
        drawSymbol(g, cell, rule->symbol);
    return true;
}

// Draws one cell of a mask icon, trying the most specific source first: whole-name families, then
// stems with their own drawing functions, then the rule table. The frame counts from 0 and matters
// only to the channel icons, the jacks and the scroll arrows; elsewhere each frame looks alike.
// row.text is read without a null check, so a row without a caption needs an empty string.
void drawMaskSymbol(juce::Graphics& g, juce::Rectangle<float> cell, const ImageManifestEntry& row, int frame)
{
    // White applies to everything drawn below; only the black icon strips replace it.
    g.setColour(juce::Colours::white);
    const juce::String name(row.name);

    // Icon strips of the channel-icon catalogue: cell k of category c is icon c * 100 + k. The black strips carry
    // the same pictures for the pages that draw on light panels.
    if (name.contains("_chnicons_"))
    {
        // Steps over the word after "_chnicons_" and reads the number behind it:
        // "_chnicons_black_3_png" leaves "black_3_png", then "3_png", then 3. If no second
        // underscore follows, the result is 0.
        const int category = name.fromFirstOccurrenceOf("_chnicons_", false, false)
                                 .fromFirstOccurrenceOf("_", false, false)
                                 .getIntValue();
        // Has to come before the drawing call, which is given no colour of its own.
        if (name.contains("_black_"))
            g.setColour(juce::Colours::black);
        drawChannelIconCell(g, cell, category, frame);
        return;
    }
    if (name.startsWith("_48px_group_"))
    {
        drawIconCategoryPicture(g, cell, name.fromFirstOccurrenceOf("_group_", false, false).getIntValue());
        return;
    }
    if (name.startsWith("gpiojacks"))
    {
        // The jack is laid out from the width alone, with its number beneath, so the cell must be
        // higher than it is wide. A width of 50 gives a box 38 wide and a jack about 26.6 across,
        // and the number starts 30.4 below the top of the box.
        const auto box = cell.reduced(cell.getWidth() * 0.12f);
        const auto jack = juce::Rectangle<float>(box.getWidth() * 0.7f, box.getWidth() * 0.7f)
                              .withCentre({box.getCentreX(), box.getY() + box.getWidth() * 0.4f});
        g.drawEllipse(jack, juce::jmax(1.5f, jack.getWidth() * 0.1f));
        g.fillEllipse(jack.reduced(jack.getWidth() * 0.32f));
        // Frames count from 0, the jacks' printed numbers from 1.
        drawLabel(g, box.withTrimmedTop(box.getWidth() * 0.8f), juce::String(frame + 1));
        return;
    }
    if (name.startsWith("Rvx3_Arrows"))
    {
        // Frame 1 points up, frame 0 down: the scroll arrows above and below the list.
        drawSymbol(g, cell, frame == 1 ? Symbol::arrowUp : Symbol::arrowDown);
        return;
    }

    const auto stem = stemOf(row.name);
    // The first function to return true ends the search. These come before findRule because short
    // stems in the table, such as "eq" or "ms", would otherwise catch longer names meant for them.
    if (drawRoutingTileSymbol(g, cell, stem) || drawEqCurveSymbol(g, cell, stem) || drawInputIcon(g, cell, stem))
        return;
    const auto* rule = findRule(stem);
    // Reels and ports are settled before the caption is looked at, so a text in their row has no
    // effect. Both need more than a symbol, a turn or a letter, which drawSymbol cannot pass on.
    if (rule != nullptr && rule->symbol == Symbol::reels)
    {
        drawReels(g, cell, stem.getTrailingIntValue());
        return;
    }
    if (rule != nullptr && rule->symbol == Symbol::ethernetPort)
    {
        drawEthernetPort(g, cell, rule->label);
        return;
    }

    // A caption in the row wins, then the rule's symbol or label, then the name's first letters.
    if (*row.text != 0)
        drawLabel(g, cell, row.text);
    else if (rule == nullptr)
        drawLabel(g, cell, fallbackLabel(stem));
    else if (rule->symbol == Symbol::label)
        drawLabel(g, cell, rule->label);
    else
        drawSymbol(g, cell, rule->symbol);
}
} // namespace resources
