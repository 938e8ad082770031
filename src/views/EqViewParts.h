// Pieces the four equaliser-like views build alike: the RTA graph with what it follows, the graph area laid out by
// "eqdisp", the band encoders bound to one band, the header and right-panel background, and the nodes they find.
#pragma once

#include "gui_modules/Encoder.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/RadioButton.h"
#include "gui_modules/RtaGraph.h"
#include "views/EqViewTables.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

class CcontrolEngine;
namespace ae
{
class Cchannel;
class Cequalizer;
} // namespace ae

namespace eqviews
{
/** The editor-local engine (the views are built only while it exists). */
CcontrolEngine& localEngine();
/** The selected strip ("selidx"), or null. */
ae::Cchannel* selectedStrip();
/** The selected strip's kind, -1 without one. */
int selectedKind();

/** An RTA graph following the editor's selection, page and preferences; monitorSelector for the monitor EQ. */
std::unique_ptr<gui_modules::RtaGraph> makeRtaGraph(int width, int height, ncl::Cpar* monitorSelector = nullptr);

/**
    Lays the curve graphs (any may be null) and the RTA graph out by the "eqdisp" step; any other step leaves them.
    The graphs keep their visibility; the RTA graph is shown or hidden by the row.
*/
void layOutGraphs(int eqDisplay, std::initializer_list<juce::Component*> curveGraphs, juce::Component& rta);

/** The three band encoders of a view. */
struct BandEncoders
{
    gui_modules::Encoder* gain;
    gui_modules::Encoder* q;
    gui_modules::Encoder* frequency;
};

/**
    Binds the encoders to band b of eq, keeping their display modes: the gain for a bell or shelf, the Q for a bell,
    the frequency always; an encoder without a parameter is unbound and hidden. The band's type is read from its
    gain parameter.
*/
void bindBandEncoders(const BandEncoders& encoders, ae::Cequalizer& eq, int band);

/** The band type of band b of eq (0 PEQ .. 12 LR48), 0 when the band has no gain parameter. */
unsigned bandTypeOf(ae::Cequalizer& eq, int band);

/** The views' background: grey 0, the grey 2 header bar (2, 6, width - 2, 44), and a right panel (852, 56, w, 378). */
void paintViewBackground(juce::Graphics& g, juce::Rectangle<int> bounds, int rightPanelWidth);

/** An unbound encoder 36 high in a display mode and value colour. */
std::unique_ptr<gui_modules::Encoder> makeEncoder(int width, int mode, juce::uint32 colour);
/** The views' CLOSE key: close icon, caption right-aligned, grey 8 in both states; listened to by listener. */
std::unique_ptr<gui_modules::IconButton> makeCloseButton(int width, juce::Button::Listener& listener);
/** The gain, Q and frequency encoders of a band, as every equaliser view builds them (unbound). */
void makeBandEncoders(std::unique_ptr<gui_modules::Encoder>& gain, std::unique_ptr<gui_modules::Encoder>& q,
                      std::unique_ptr<gui_modules::Encoder>& frequency);
/**
    A band key that writes its own band into selection, looks like the views' band keys and takes no clicks itself
    (the view hit-tests it, see BandHold).
*/
std::unique_ptr<gui_modules::RadioButton> makeBandKey(int width, int height, int band, const char* sideText,
                                                      const char* text, bool captionInset, ncl::Cpar& selection);
/** Shows the settings overlay in front while the tool state is 1, hides it otherwise; true while shown. */
bool followToolState(juce::Component& settings);
/** Poses the whole-EQ reset in the page area's alert ("RESET EQ SETTINGS?" and line2), owner hearing the answer. */
void askEqReset(juce::Button::Listener& owner, const char* line2);
/**
    The owner's share of an answer: false when button is not one of the alert's; otherwise hides the alert and
    sets confirmed (the CONFIRM key).
*/
bool takeEqResetAnswer(juce::Button* button, bool& confirmed);

/** The display-mode argument that keeps an encoder's mode when it is rebound. */
constexpr int keepMode = gui_modules::Encoder::lastMode + 1;
/** Sets an encoder's double-click (or Alt-click) return value to numerator / denominator of its steps. */
void setReturnFraction(gui_modules::Encoder& encoder, int numerator, int denominator);
} // namespace eqviews
