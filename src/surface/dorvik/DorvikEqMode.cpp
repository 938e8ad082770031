// A Dorvik surface as an editor of the selected channel's equaliser: its V-pots, their pushes, texts and colours.
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cchfilter.h"
#include "ce/CcontrolEngine.h"
#include "ce/Clocal.h"
#include "models/eq/Cequalizer.h"
#include "models/filters/CrossoverDesigns.h"
#include "models/graphs/GraphAxes.h"
#include "ncl/Cpar.h"
#include "surface/dorvik/DorvikEqRules.h"
#include "surface/dorvik/DorvikSurface.h"

#include <algorithm>
#include <string>

namespace sfc
{
using namespace dorvik;

namespace
{
// The layout tables hold plain 0xRRGGBB values; eqColour() adds this alpha before a colour is
// stored in a strip.
constexpr uint32_t opaque = 0xff000000u;
constexpr uint32_t white = 0xffffffffu;
constexpr uint32_t black = 0xff000000u;
constexpr uint32_t mixColour = 0xE7E600;
// Strip indexes count from 0, V-pots from 1: strip 3 is V-pot 4.
constexpr int mixStrip = 0;
constexpr int toolStrip = 3;
constexpr int gainStrip = 4;
constexpr int bandStrip = 7;
// The bus equaliser's tilt, on V-pot 4 in place of the input filter's tool.
constexpr int tiltParameter = 26;
// The outer bands' type parameters: the low band's, and the high band's of a channel or aux and of a bus.
constexpr int lowTypeParameter = 3;
constexpr int channelHighTypeParameter = 19;
constexpr int busHighTypeParameter = 25;
// A low cut of these types takes bands 1 and 2; a high cut of a type above this takes bands below band 7.
constexpr int lowCutTakingBands = 10;
constexpr int highCutTakingBands = 5;
constexpr unsigned peq = 0;
constexpr unsigned shelf = 1;
// The strips named with " C" on the mix's line (the input channels), and those whose band-type parameters are a
// bus's (buses, mains, matrices).
constexpr int firstAux = 40;
constexpr int firstBusSide = 48;
constexpr int lastStrip = 75;

// The listeners that bring a new layout: the selection, the band, the model, the two outer bands' types, and the
// equaliser's notice that a band's type code changed.
enum EqListener : size_t
{
    watchSelection,
    watchBand,
    watchModel,
    watchLowType,
    watchHighType,
    watchBandMode
};
// Tags of the EQ listeners: one per kind, the strip in the low bits.
constexpr int layoutTag = -10;
// The strip is added to these bases, so strip 6 reports its value as 106 and its push switch as
// 206. The layout tag is negative and cannot meet either range.
constexpr int valueTag = 100;
constexpr int pushTag = 200;

int stepOf(const ncl::Cpar* par)
{
    return par != nullptr ? par->getIndex() : 0;
}

std::string labelOf(const ncl::Cnode& node)
{
    const char* label = node.getLabel();
    const char* key = node.getName();
    return label != nullptr && *label != 0 ? label : key != nullptr && *key != 0 ? key : "?";
}

/** Generic parameter number of the equaliser's list; none when the model has no such parameter. */
ncl::Cpar* generic(const ae::Cequalizer& e, int number)
{
    // Both noParameter and a hidden parameter end up as null, which eqApplyStrip() turns into a
    // dark, blank strip.
    ncl::Cpar* par = number >= 0 ? e.band(number) : nullptr;
    return par != nullptr && par->isVisible() ? par : nullptr;
}

ncl::Cpar* visible(ncl::Cpar* par)
{
    return par != nullptr && par->isVisible() ? par : nullptr;
}

unsigned typeCode(const ncl::Cpar* par)
{
    // A missing parameter reads as a PEQ, so callers must still check the parameter itself before
    // using it.
    return par != nullptr ? ae::Cequalizer::bandModeBits(*par) : peq;
}

const char* typeName(unsigned code)
{
    // The type code comes from the parameter's flags and may lie beyond the table, in which case
    // the text is empty.
    return code < std::size(filterTypeNames) ? filterTypeNames[code] : "";
}
} // namespace

// Leaves the EQ mode: kind -1 marks that no layout stands, which makes late listener calls and
// V-pot releases do nothing. The listeners themselves are kept for the next layout, and they may
// not exist yet if the mode was never entered.
void DorvikSurface::eqRelease()
{
    eqLayoutKind = -1;
    eqSavedGain.reset();
    eqStrips = {};
    const auto release = [](auto& listeners)
    {
        for (auto& listener : listeners)
            if (listener != nullptr)
                listener->setNode(nullptr);
    };
    release(eqLayoutListeners);
    release(eqValueListeners);
    release(eqPushListeners);
}

// Rebuilds all eight strips from the selected channel, its EQ model and the selected band. It
// first points the layout listeners at what can change the layout, then fills a table of strips
// and finally applies it; any notice with the layout tag comes back here through eqChanged().
void DorvikSurface::layOutEq()
{
    if (!active || mode != modeEq || sendsOnFader)
    {
        eqRelease();
        return;
    }
    // The listeners are made once, on the first layout, and only get new nodes afterwards.
    if (eqLayoutListeners[0] == nullptr)
    {
        for (auto& listener : eqLayoutListeners)
            listener = std::make_unique<ncl::Clistener>(&eqWatch, nullptr, layoutTag);
        for (int s = 0; s < stripCount; ++s)
        {
            eqValueListeners[(size_t) s] = std::make_unique<ncl::Clistener>(&eqWatch, nullptr, valueTag + s);
            eqPushListeners[(size_t) s] = std::make_unique<ncl::Clistener>(&eqWatch, nullptr, pushTag + s);
        }
    }
    // The custom-control blocks would otherwise go on writing their texts and colours to the same
    // strips.
    for (auto& listener : sectionListeners)
        listener->setNode(nullptr);
    eqLayoutListeners[watchSelection]->setNode(local.selectedStrip);
    eqLayoutListeners[watchBand]->setNode(local.eqBand);

    const int c = stepOf(local.selectedStrip);
    ae::Cchannel* channel = c >= 0 && c <= lastStrip ? engine.strips[c] : nullptr;
    ae::Cequalizer* e = channel != nullptr ? channel->eq : nullptr;
    eqLayoutListeners[watchModel]->setNode(e != nullptr ? e->modelParam() : nullptr);
    // Built aside with every strip empty, so a strip no branch fills turns dark. The early returns
    // below leave the current layout standing until the band change brings the next call.
    std::array<EqStrip, stripCount> look{};
    const int kind = e != nullptr ? layoutKindOfModel(e->modelId()) : 0;
    if (e != nullptr && kind > 0)
    {
        // A model with its own table has no band selection, so band types need no watching here.
        for (size_t k : {watchLowType, watchHighType, watchBandMode})
            eqLayoutListeners[k]->setNode(nullptr);
        look[mixStrip] = {e->mixParam(), &e->onSwitch(), mixColour, true};
        // V-pot 1 is the mix; V-pots 2 to 8 go to strips 1 to 7, hence v - 1.
        for (int v = 2; v <= stripCount; ++v)
        {
            const ModelVpot vpot = modelVpot(kind, v, eqPageOffset);
            look[(size_t) (v - 1)] = {generic(*e, vpot.parameter), nullptr, vpot.colour, false};
        }
    }
    else if (e != nullptr)
    {
        const int type = (int) e->getEqType();
        const graphs::EqBandLayout& bands = graphs::eqBandLayout(type);
        const int n = bands.bandCount;
        const int b = stepOf(local.eqBand);
        // A band beyond the type's, or one that a steep cut has taken, moves the selection; its listener lays out.
        if (b >= n)
        {
            // With six bands, a selection of 7 becomes 5, the last band.
            local.eqBand->setIndex(n - 1);
            return;
        }
        const bool busSide = c >= firstBusSide;
        // On the bus side a steep low cut uses the places of bands 1 and 2, so a selection there
        // falls back to the low band that holds the cut.
        if (busSide && (b == 1 || b == 2) && stepOf(e->band(lowTypeParameter)) > lowCutTakingBands)
        {
            local.eqBand->setIndex(0);
            return;
        }
        eqLayoutListeners[watchLowType]->setNode(e->band(lowTypeParameter));
        eqLayoutListeners[watchHighType]->setNode(e->band(busSide ? busHighTypeParameter : channelHighTypeParameter));
        eqLayoutListeners[watchBandMode]->setNode(&e->bandModeNotice());
        if (busSide && stepOf(e->band(busHighTypeParameter)) > highCutTakingBands && n == 8)
        {
            const unsigned c7 = typeCode(e->band(bands.gain[7]));
            // Type codes count crossovers from 2 below, so the code is shifted before its sections
            // are looked up. With four sections, bands 4 to 6 are taken and move the selection to
            // the high band, while band 3 stays selectable.
            const int taken = crossoverSectionCount(c7 - 2);
            if (b <= 6 && b > 7 - taken)
            {
                local.eqBand->setIndex(n - 1);
                return;
            }
        }

        ae::Cchfilter* filter = channel->filter;
        look[0] = {e->mixParam(), &e->onSwitch(), standardColours[0], true};
        // A channel without an input filter leaves the cut strips dark, and the tool strip too
        // unless the EQ is a bus type with its tilt.
        if (filter != nullptr)
        {
            look[1] = {filter->lcf, filter->lc, standardColours[1], true};
            look[2] = {filter->hcf, filter->hc, standardColours[2], true};
        }
        if (type == eqTypeBus)
            look[3] = {generic(*e, tiltParameter), nullptr, standardColours[3], false};
        else if (filter != nullptr)
            look[3] = {stepOf(filter->mdl) == ae::Cchfilter::toolTilt ? visible(filter->toolParameter[0]) : nullptr,
                       filter->tf, standardColours[3], true};
        ncl::Cpar* gain = generic(*e, bands.gain[b]);
        const unsigned code = typeCode(gain);
        // Gain applies to a PEQ or a shelf and Q to a PEQ alone. A band set to LR24 (code 10)
        // therefore shows only its frequency, with both other strips dark.
        look[4] = {code == peq || code == shelf ? gain : nullptr, nullptr, standardColours[4], false};
        look[5] = {code == peq ? generic(*e, bands.q[b]) : nullptr, nullptr, standardColours[5], false};
        look[6] = {generic(*e, bands.frequency[b]), nullptr, standardColours[6], false};
        look[7] = {local.eqBand, nullptr, standardColours[7], false};
        // A parked gain belongs to the band it was taken from. Kept across a new layout, the next
        // short push would write it into another band.
        eqSavedGain.reset();
    }
    else
        for (size_t k : {watchLowType, watchHighType, watchBandMode})
            eqLayoutListeners[k]->setNode(nullptr);

    // Kind and table must be in place before the strips are applied, because eqApplyStrip() and
    // eqColour() read them. Colours go out once, after all eight strips are set.
    eqLayoutKind = kind;
    eqStrips = look;
    for (int s = 0; s < stripCount; ++s)
        eqApplyStrip(s);
    sendColours();
    refreshDisplays();
}

void DorvikSurface::eqApplyStrip(int s)
{
    Strip& strip = strips[(size_t) s];
    const EqStrip& look = eqStrips[(size_t) s];
    // The strip's own channel listeners are detached, as its colour and texts now come from the EQ
    // layout.
    for (auto* listener : {&strip.colourOn, &strip.colour, &strip.name})
        (*listener)->setNode(nullptr);
    strip.vpot->setNode(look.vpot);
    eqValueListeners[(size_t) s]->setNode(look.vpot);
    // A strip without a V-pot parameter needs no push notices: it is black whatever its switch
    // says.
    eqPushListeners[(size_t) s]->setNode(look.vpot != nullptr ? look.push : nullptr);
    strip.argb = eqColour(s);
    if (look.vpot == nullptr)
    {
        sendLines(s, {}, {});
        strip.ring = ringDark;
        sendRing(s, ringDark);
        return;
    }
    // Forgets the last ring so that the new parameter's position is worked out afresh.
    strip.ring = -1;
    refreshRing(s);
    eqTexts(s);
}

void DorvikSurface::eqStripRefresh(int s)
{
    // Without a standing layout there is nothing to apply.
    if (eqLayoutKind < 0 || eqValueListeners[0] == nullptr)
        return;
    const uint32_t before = strips[(size_t) s].argb;
    eqApplyStrip(s);
    // eqApplyStrip() only stores the colour, so it is sent from here, and only if it changed.
    if (strips[(size_t) s].argb != before)
        sendColours();
}

uint32_t DorvikSurface::eqColour(int s) const
{
    const EqStrip& look = eqStrips[(size_t) s];
    if (look.vpot == nullptr)
        return black;
    // The order decides: a dark strip wins, then a switch that is off shows white, then a parked
    // gain has its own colour, and last comes the layout's.
    if (look.pushLights && look.push != nullptr && !look.push->isOn())
        return white;
    if (s == gainStrip && eqLayoutKind == 0 && eqSavedGain)
        return opaque | parkedGainColour;
    return opaque | look.colour;
}

void DorvikSurface::eqTexts(int s)
{
    ncl::Cpar* par = eqStrips[(size_t) s].vpot;
    if (par == nullptr)
        return;
    // In the standard layout this strip selects the band, so it shows the band's name and filter
    // type instead of a value. With eight bands, band 0 reads "L", band 3 "3" and band 7 "H"; a
    // shelf adds "SHV".
    if (s == bandStrip && eqLayoutKind == 0)
    {
        const int c = std::clamp(stepOf(local.selectedStrip), 0, lastStrip);
        ae::Cequalizer* e = engine.strips[c]->eq;
        if (e == nullptr)
            return;
        const graphs::EqBandLayout& bands = graphs::eqBandLayout((int) e->getEqType());
        const int b = stepOf(local.eqBand);
        sendLines(s, bandName(b, bands.bandCount), typeName(typeCode(e->band(bands.gain[b]))));
        return;
    }
    std::string upper = labelOf(*par);
    if (s == mixStrip)
    {
        const int c = stepOf(local.selectedStrip);
        // The mix line also names the selected channel, so the user sees whose equaliser is being
        // edited.
        upper += (c < firstAux ? " C" : " ") + labelOf(*engine.strips[c]);
    }
    sendLines(s, upper, shownValue(*par));
}

void DorvikSurface::eqChanged(int tag)
{
    if (!active || mode != modeEq || sendsOnFader)
    {
        eqRelease();
        return;
    }
    if (tag == layoutTag)
    {
        layOutEq();
        return;
    }
    // Undoes the tag bases: 206 is the push of strip 6, 106 its value.
    const int s = tag >= pushTag ? tag - pushTag : tag - valueTag;
    if (eqLayoutKind < 0 || s < 0 || s >= stripCount || eqStrips[(size_t) s].vpot == nullptr)
        return;
    // A push switch changes only the colour, a value only the second line. The band strip needs no
    // value update, since a band change also reaches the layout listener and lays everything out.
    if (tag >= pushTag)
    {
        const uint32_t colour = eqColour(s);
        if (colour != strips[(size_t) s].argb)
        {
            strips[(size_t) s].argb = colour;
            sendColours();
        }
    }
    else if (s != bandStrip || eqLayoutKind != 0)
        sendLine(s, true, shownValue(*eqStrips[(size_t) s].vpot));
}

// ---- keys and V-pots ----

void DorvikSurface::eqVpotPressed(int s, double timeStamp)
{
    // Only these two strips have a hold action, see eqVpotHeld().
    if (s == gainStrip || s == bandStrip)
        strips[(size_t) s].vpotHold.start(timeStamp);
    if (s == toolStrip && eqLayoutKind == 0)
    {
        const int c = stepOf(local.selectedStrip);
        ae::Cequalizer* e = c >= 0 && c <= lastStrip ? engine.strips[c]->eq : nullptr;
        // On a bus EQ the push acts at once on the press and sets the tilt back to 0; other EQ
        // types use the strip's push switch on release.
        if (e != nullptr && e->getEqType() == (unsigned) eqTypeBus)
            if (ncl::Cpar* tilt = generic(*e, tiltParameter))
                tilt->setValue(0.0f);
    }
    if (s == bandStrip && eqLayoutKind == pagedModelKind)
    {
        // The two pages overlap: V-pots 2 to 7 show parameters 1 to 6 at offset 0 and 5 to 10 at
        // offset 4, while V-pot 8 keeps parameter 0.
        eqPageOffset = eqPageOffset == 0 ? 4 : 0;
        layOutEq();
    }
}

void DorvikSurface::eqVpotReleased(int s, bool shortPress)
{
    // In a model's own layout only the mix strip's push does anything on release.
    if (eqLayoutKind < 0 || (s != mixStrip && eqLayoutKind != 0))
        return;
    if (s == bandStrip && !shortPress)
        return;
    if (s == gainStrip && shortPress)
    {
        // A short push parks the band's gain at 0 dB; the next one brings it back.
        if (ncl::Cpar* gain = eqStrips[(size_t) gainStrip].vpot)
        {
            // A gain of 3.5 is saved and set to 0, and the next short push writes 3.5 back, even
            // if the gain was turned in between. A gain already at 0 is not saved, so the strip
            // does not take the parked colour.
            if (eqSavedGain)
            {
                gain->setValue(*eqSavedGain);
                eqSavedGain.reset();
            }
            else if (gain->getValue() != 0.0f)
            {
                eqSavedGain = gain->getValue();
                gain->setValue(0.0f);
            }
            // The strip's colour follows as a push switch's would.
            eqChanged(pushTag + gainStrip);
        }
    }
    if (ncl::Cpar* push = eqStrips[(size_t) s].push)
        push->selectNext();
}

void DorvikSurface::eqVpotHeld(int s)
{
    if (eqLayoutKind != 0)
        return;
    // Laying out again drops the parked gain without writing it back: the band stays where it is
    // and the strip gets its usual colour.
    if (s == gainStrip)
        layOutEq();
    else if (s == bandStrip)
    {
        const int c = stepOf(local.selectedStrip);
        ae::Cequalizer* e = c >= 0 && c <= lastStrip ? engine.strips[c]->eq : nullptr;
        const int b = stepOf(local.eqBand);
        // The selected band can lie beyond the EQ type's bands until a layout has moved it, so it
        // is checked before the reset.
        if (e != nullptr && b < graphs::eqBandLayout((int) e->getEqType()).bandCount)
            e->resetBand(b);
    }
}

// Answers true only when the turn was used up as a band step; false leaves it to be handled as an
// ordinary parameter turn.
bool DorvikSurface::eqVpotTurned(int s, int delta)
{
    if (s != bandStrip || eqLayoutKind != 0)
        return false;
    const int c = stepOf(local.selectedStrip);
    ae::Cequalizer* e = c >= 0 && c <= lastStrip ? engine.strips[c]->eq : nullptr;
    if (e == nullptr || e->modelParam() == nullptr)
        return false;
    const int b = stepOf(local.eqBand);
    // The clamp keeps the index within the eight entries of the gain table.
    const unsigned code = typeCode(e->band(graphs::eqBandLayout((int) e->getEqType()).gain[std::clamp(b, 0, 7)]));
    // Only the direction of delta counts. With a four-section cut, a turn right from band 0 lands
    // on band 3, and a turn left from band 7 also lands on band 3.
    local.eqBand->stepBy(bandSelectorStep(b, delta, code, [](unsigned t) { return crossoverSectionCount(t); }));
    return true;
}
} // namespace sfc
