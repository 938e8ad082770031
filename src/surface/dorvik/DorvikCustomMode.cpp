// A Dorvik surface as a panel of custom controls: the four blocks of one layer on its strips, their buttons on the
// REC keys, their encoders on V-pots 1 to 4.
#include "ae/CaudioEngine.h"
#include "ce/CcontrolEngine.h"
#include "ce/Cglobals.h"
#include "ce/Clocalprefs.h"
#include "ce/user/CuserControlElement.h"
#include "ce/user/CuserControls.h"
#include "models/TapTempo.h"
#include "ncl/Cpar.h"
#include "ncl/Cstr.h"
#include "surface/dorvik/DorvikSurface.h"
#include "surface/usercontrol/Ckpl_user.h"

#include <cctype>
#include <string>

namespace sfc
{
using namespace dorvik;

namespace
{
constexpr int sectionCount = 4;
constexpr int encoderElement = 0;
constexpr int upperButton = 1;
constexpr int lowerButton = 2;
constexpr const char* lowerStripMark = " ----- ";
constexpr double ledValueSeconds = 1.2;
// "ledstate" values that light a key.
constexpr int firstLitState = 2;
constexpr int lastLitState = 5;

ncl::Cpar* parOf(ncl::Cnode* node)
{
    return node != nullptr ? node->asPar() : nullptr;
}

/** An element's line: its name, else the name of its function in capitals, else nothing; no "|" or "*", trimmed. */
std::string elementText(const ce::CuserControlElement* element)
{
    // A missing element gives an empty line, so callers can pass getElement()'s result straight
    // in.
    if (element == nullptr)
        return {};
    std::string text = ncl::copiedText(element->name);
    // An unnamed element whose mode is at index 0 stays blank instead of showing a function name.
    if (text.empty() && element->mode != nullptr && element->mode->getIndex() != 0)
    {
        text = ncl::copiedText(element->functionName);
        // The cast to unsigned char matters: toupper() is undefined for a negative char, which a
        // letter outside ASCII can be.
        for (char& ch : text)
            ch = (char) std::toupper((unsigned char) ch);
    }
    std::string kept;
    for (char ch : text)
        if (ch != '|' && ch != '*')
            kept += ch;
    // A text of blanks only must leave here, as substr() throws when its start is npos.
    const size_t first = kept.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return kept.substr(first, kept.find_last_not_of(' ') - first + 1);
}

// Encoder function types whose target a V-pot turns (faders, pans, DCAs, sends, effects, monitors, MIDI CC and the
// SD recorder positions).
bool turnsItsTarget(int function)
{
    // Types 7 and 9 fall to the default like any unlisted number, so customSectionRefresh() gives
    // their V-pot no target and a dark ring.
    switch (function)
    {
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 8:
        case 10:
        case 11:
        case 12:
            return true;
        default:
            return false;
    }
}
} // namespace

void DorvikSurface::layOutCustomControls()
{
    ce::CuserControls* user = engine.controlEngine->userControls;
    // Without a layer preference for this surface, the index is -1 rather than a default layer.
    const int layer = prefs.customControls[4 + index] != nullptr ? prefs.customControls[4 + index]->getIndex() : -1;
    ce::CuserControlLayer* shown = user != nullptr ? user->getLayer(layer) : nullptr;
    for (int k = 0; k < sectionCount; ++k)
    {
        // The listener is detached first and gets a block only when a layer is shown and sends on
        // fader is off. Without a block, customSectionRefresh() and the REC key handlers return
        // early, so this one node switches the whole section off.
        sectionListeners[(size_t) k]->setNode(nullptr);
        if (shown != nullptr && !sendsOnFader)
            sectionListeners[(size_t) k]->setNodeAndRefresh(shown->getBlock(k));
        // The lower strip of a section has no encoder, so its V-pot is released and its ring
        // darkened.
        Strip& lower = strips[(size_t) (k + 4)];
        lower.vpot->setNode(nullptr);
        lower.ring = 0;
        sendRing(k + 4, 0);
    }
    for (int s = 0; s < stripCount; ++s)
    {
        // The low two bits of the strip choose the block and its row the button: strip 6 is block
        // 2's lower button, strip 2 the same block's upper one.
        Ckpl_user_element* element = runtime->element(s & 3, s < 4 ? upperButton : lowerButton);
        // -1 equals neither lit (1) nor dark (0), so the next steady state customRecLed() works
        // out is sent even if it is the same as before. It has to be set before the listener is
        // refreshed.
        strips[(size_t) s].recState = -1;
        strips[(size_t) s].rec->setNodeAndRefresh(element != nullptr ? element->getLedState() : nullptr);
    }
}

void DorvikSurface::customSectionRefresh(int k)
{
    auto* block = dynamic_cast<ce::CuserControlBlock*>(sectionListeners[(size_t) k]->getNode());
    if (block == nullptr)
        return;
    // Both strips of a section take the block's colour. Their name listeners are detached because
    // the lines come from the elements' texts below.
    for (int s : {k, k + 4})
    {
        Strip& strip = strips[(size_t) s];
        strip.colourOn->setNode(block->led);
        strip.colour->setNode(block->col);
        strip.name->setNode(nullptr);
        refreshColour(s);
    }
    const std::string encoder = elementText(block->getElement(encoderElement));
    const std::string upper = elementText(block->getElement(upperButton));
    const std::string lower = elementText(block->getElement(lowerButton));
    // While a value is shown on strip k, its second line is left alone and only the encoder's text
    // is sent. The lower strip gets no text at all until its value time is back at 0.
    if (strips[(size_t) k].valueUntil > 0)
        sendLine(k, false, encoder);
    else
        sendLines(k, encoder, upper);
    if (strips[(size_t) (k + 4)].valueUntil == 0)
        sendLines(k + 4, lowerStripMark, lower);

    Ckpl_user_element* control = runtime->element(k, encoderElement);
    // Only function types that turn their target get one here; for the others the V-pot is left
    // without a parameter.
    ncl::Cpar* target =
        control != nullptr && turnsItsTarget(control->getFunctionType()) ? control->getTarget() : nullptr;
    Strip& strip = strips[(size_t) k];
    // The remembered ring is dropped only when the target changes, so a refresh for a new name or
    // colour keeps it. A target that has just gone leaves -1 here, which makes the branch below
    // send the dark ring once and then stay quiet.
    if (strip.vpot->getNode() != target)
    {
        strip.vpot->setNode(target);
        strip.ring = -1;
    }
    if (target != nullptr)
        refreshRing(k);
    else if (strip.ring != 0)
    {
        strip.ring = 0;
        sendRing(k, 0);
    }
}

void DorvikSurface::customRecLed(int s)
{
    Strip& strip = strips[(size_t) s];
    Ckpl_user_element* element = runtime->element(s & 3, s < 4 ? upperButton : lowerButton);
    if (element == nullptr)
        return;
    // Kept in the strip for the tick; 0 means a steady key, which is handled below.
    strip.blinkInterval = element->getFlashPeriod();
    if (strip.blinkInterval != 0)
    {
        // A flashing key shows what it flashes for; the tick flashes it.
        if (ncl::Cpar* target = element->getTarget())
        {
            Cstr<64> text;
            target->formatValue(text, true, true, false);
            sendLine(s, false, text.getText());
            strip.valueUntil = now() + ledValueSeconds;
        }
        return;
    }
    // A strip without an LED parameter counts as state 0 and is dark, as are 1 and everything
    // above 5.
    const int state = parOf(strip.rec->getNode()) != nullptr ? parOf(strip.rec->getNode())->getIndex() : 0;
    const int lit = state >= firstLitState && state <= lastLitState ? 1 : 0;
    if (lit == strip.recState)
        return;
    strip.recState = lit;
    sendLed(s, lit != 0 ? ledOn : ledOff);
}

void DorvikSurface::customRecPressed(int s, double timeStamp)
{
    Ckpl_user_element* element = runtime->element(s & 3, s < 4 ? upperButton : lowerButton);
    ce::CuserControlElement* node = element != nullptr ? element->getElementNode() : nullptr;
    // The key acts only while its block is shown and its element has a mode other than index 0;
    // customRecReleased() asks for the same.
    if (sectionListeners[(size_t) (s & 3)]->getNode() == nullptr || node == nullptr || node->mode == nullptr ||
        node->mode->getIndex() == 0)
        return;
    element->trigger(1);
    Strip& strip = strips[(size_t) s];
    const int countBefore = strip.taps.count();
    // The time stamp is in seconds and the tap average works in milliseconds: 12.5 becomes 12500.
    const std::optional<int> tempo = strip.taps.tap((int64_t) (timeStamp * 1000.0));
    // A tap that counts raises the count by exactly one, while one that starts over leaves it at
    // 0. So the flash time is reset only for taps that joined the average.
    if (strip.taps.count() == countBefore + 1)
        strip.flash.lastFlashMs = 0;
    // There is no tempo for a first tap or an average out of range, and the strip flashes only if
    // the element accepts the tempo.
    if (tempo && element->tapTempo(*tempo))
    {
        strip.flash.flashesLeft = tapFlashes();
    }
}

void DorvikSurface::customRecReleased(int s)
{
    Ckpl_user_element* element = runtime->element(s & 3, s < 4 ? upperButton : lowerButton);
    ce::CuserControlElement* node = element != nullptr ? element->getElementNode() : nullptr;
    if (sectionListeners[(size_t) (s & 3)]->getNode() == nullptr || node == nullptr || node->mode == nullptr ||
        node->mode->getIndex() == 0)
        return;
    element->trigger(0);
}

void DorvikSurface::customVpotPressed(int s)
{
    // Announcing the block again brings its texts back.
    if (sectionListeners[(size_t) s]->getNode() != nullptr)
        customSectionRefresh(s);
}
} // namespace sfc
