// One block of a custom-control window.
#include "app/CCBlock.h"

#include "ae/CaudioEngine.h"
#include "app/FloatingWindow.h"
#include "app/FloatingWindowSlots.h"
#include "ce/CcontrolEngine.h"
#include "ce/user/CuserControls.h"
#include "gui_modules/Palette.h"
#include "gui_modules/ParameterText.h"
#include "shell/CustomControlRules.h"

using gui_modules::Placement;
using L = CCBlock::Layout;

namespace
{
// Keys of this block's entries in bindings. Binding under a key again replaces what the block
// listened to there, so each purpose needs its own number.
enum Binding : int
{
    blockBinding = 0,
    // The two light keys must stay consecutive with the upper one first, because showButton
    // computes upperLightBinding + k.
    upperLightBinding = 1,
    lowerLightBinding = 2,
    tapFlashBinding = 3,
    onTopBinding = 4,
    tickBinding = 99
};

constexpr juce::uint32 panelColour = 0xff1b1b1b;
constexpr juce::uint32 blockBackground = 0xff2b2b2b;
constexpr juce::uint32 textColour = 0xffcbcbcb;
constexpr juce::uint32 stepValueColour = 0xff4cf0fa;
constexpr int fxParameterEncoderMode = gui_modules::Encoder::dot;
// Element of button 0; the lower button is the next element, so upperElement + k serves both, in
// the mirror's nodes and in the runtime's controls.
constexpr int upperElement = ce::CuserControlElement::upperButton;
/** A stepped effects parameter gets an encoder of its own: at least this many steps. */
constexpr int encoderSteps = 3;

CcontrolEngine* local()
{
    return CcontrolEngine::getLocal();
}

Clocalprefs* prefs()
{
    auto* engine = local();
    return engine != nullptr ? engine->localPrefs : nullptr;
}

/** The FXPAR target a button shows on an encoder of its own in its place, or null. */
ncl::Cpar* steppedFxTarget(const ce::CuserControlElement* element, sfc::UserControlRuntime::Control* control)
{
    // The element's type decides first, then the target. A visible target with 2 steps stays a
    // button and one with 3 gets the encoder, unless its name marks it as a tap key, which has to
    // stay a button to be tapped.
    if (element == nullptr || control == nullptr || element->getType() != ce::buttonFxParameter)
        return nullptr;
    auto* target = control->getTarget();
    if (target == nullptr || !target->isVisible() || target->getSteps() < encoderSteps ||
        ae::isTapKey(target->getName()))
        return nullptr;
    return target;
}

juce::Colour colourOf(const app::LedColour& led)
{
    // A grey of 0 or more is a palette index and wins over argb; a negative one means that argb
    // holds the colour.
    return led.grey >= 0 ? gui_modules::paletteColour(led.grey) : juce::Colour(led.argb);
}

std::unique_ptr<gui_modules::TextLabel> makeLabel()
{
    return std::make_unique<gui_modules::TextLabel>(102, 20, 16.0f, juce::Colour(textColour), juce::String(),
                                                    juce::Justification::centred, 0);
}

std::unique_ptr<gui_modules::Encoder> makeEncoder(int w, int h)
{
    auto encoder = std::make_unique<gui_modules::Encoder>(w, h, gui_modules::Encoder::fromLeft, nullptr);
    encoder->customControl = true;
    encoder->setValueColour(gui_modules::paletteColour(gui_modules::grey6).getARGB());
    if (audioEngine != nullptr)
        encoder->setCardLocate(audioEngine->cards, ncl::connectionSeam.get());
    return encoder;
}
} // namespace

// The extra encoders lie over the name and value fields of their button: the upper one covers y 92
// to 130, and so do upperName and upperValue together. Just one of the two sets may show at a
// time, which showButton sees to.
constexpr Placement CCBlock::Layout::placements[] = {
    {L::title, 8, 16, 138, 20},
    {L::encoder, 8, 36, 138, 36},
    {L::upperExtraEncoder, 8, 92, 138, 38},
    {L::lowerExtraEncoder, 8, 152, 138, 38},
    {L::upperButton, 2, 86, 48, 48},
    {L::lowerButton, 2, 146, 48, 48},
    {L::upperName, 44, 92, 102, 20},
    {L::upperValue, 44, 110, 102, 20},
    {L::lowerName, 44, 152, 102, 20},
    {L::lowerValue, 44, 170, 102, 20},
};

// Taps and flashes take their time from this clock in milliseconds; setClock can put another in
// its place. The runtime is held by reference and must outlive the block.
CCBlock::CCBlock(int blockIn, int indexIn, sfc::UserControlRuntime& runtimeIn)
    : block(blockIn), index(indexIn), runtime(runtimeIn), clock([] { return juce::Time::currentTimeMillis(); }),
      title(138, 20, 16.0f, juce::Colour(textColour), juce::String(), juce::Justification::centred, 0)
{
    encoder = makeEncoder(138, 36);
    addAndMakeVisible(title);
    addAndMakeVisible(*encoder);
    for (int k = 0; k < buttonCount; ++k)
    {
        extraEncoders[(size_t) k] = makeEncoder(138, 38);
        // Added without being made visible, since the button is what a key shows until showButton
        // finds a stepped target for it.
        addChildComponent(*extraEncoders[(size_t) k]);
        buttons[(size_t) k] = std::make_unique<gui_modules::AssignButton>(48, 48);
        // The block takes the presses: a release must be seen where it lands.
        buttons[(size_t) k]->setInterceptsMouseClicks(false, false);
        addAndMakeVisible(*buttons[(size_t) k]);
        names[(size_t) k] = makeLabel();
        values[(size_t) k] = makeLabel();
        addAndMakeVisible(*names[(size_t) k]);
        addAndMakeVisible(*values[(size_t) k]);
    }
    encoder->setVisible(false);
    setOpaque(true);
    setSize(width, height);

    if (auto* engine = local())
    {
        // These two bindings belong to the engine and the window, not to the block shown, so they
        // are made once here and refresh leaves them alone.
        bindings.bindQuietly(tapFlashBinding, engine->globals->tapFlash, [this] { setFlashes(); });
        bindings.bindQuietly(onTopBinding,
                             engine->localPrefs->windowOnTop[windowStateIndexOfSlot(firstCustomControlSlot + index)],
                             [this] { followOnTop(); });
    }
}

CCBlock::~CCBlock()
{
    // The bound callbacks capture this, so they have to go before the members they use are
    // destroyed.
    bindings.unbindAll();
}

void CCBlock::setClock(Clock clockIn)
{
    clock = std::move(clockIn);
}

int CCBlock::layerPosition() const
{
    auto* p = prefs();
    // Without preferences the block falls back to the user layer, so callers get a usable position
    // in every case.
    return p != nullptr ? p->customControls[index]->getIndex() : app::userLayers::user;
}

ce::CuserControlBlock* CCBlock::blockNode() const
{
    // The node is looked up afresh on each call because the layer position can change at any time;
    // a stored pointer would go on naming a block of the previous layer. The result is null when
    // the mirror, the layer or the block is missing.
    auto* mirror = CcontrolEngine::getMirror();
    auto* layer = mirror != nullptr ? mirror->userControls->getLayer(layerPosition()) : nullptr;
    return layer != nullptr ? layer->getBlock(block) : nullptr;
}

ce::CuserControlElement* CCBlock::element(int e) const
{
    auto* node = blockNode();
    return node != nullptr ? node->getElement(e) : nullptr;
}

sfc::UserControlRuntime::Control* CCBlock::control(int k) const
{
    return runtime.control(block, upperElement + k);
}

void CCBlock::refresh()
{
    // The selected strip is watched along with the block's node because showEncoder resolves the
    // encoder from its index: selecting another strip can change the parameter shown although the
    // block itself is unchanged.
    std::vector<ncl::Cnode*> shown;
    if (auto* node = blockNode())
        shown.push_back(node);
    if (auto* engine = local())
        shown.push_back(engine->selectedStrip);
    // The binding is made quietly because showBlock must run after the taps and flashes below are
    // cleared; refresh calls it itself at the end.
    bindings.bindQuietly(blockBinding, shown, [this] { showBlock(); });

    title.setVisible(app::layerHasEncoders(layerPosition()));
    // A refresh ends every measurement and stops the flashing; only a new tap or a new "tapflash" starts it again.
    for (int k = 0; k < buttonCount; ++k)
    {
        taps[(size_t) k].clear();
        flashes[(size_t) k] = {};
        values[(size_t) k]->setText({}, juce::dontSendNotification);
    }
    showBlock();
    followFlashing();
}

void CCBlock::showBlock()
{
    const auto* node = blockNode();
    const bool lit = node != nullptr && ncl::isOn(node->led);
    // Black stands for an unlit block. showEncoder and showButton test the block's light again
    // before using this colour, so the black does not reach their value rings.
    blockColour = lit ? gui_modules::channelColour(ncl::indexOf(node->col)) : juce::Colour(0xff000000);

    const auto displayName = [this](int e)
    {
        const auto* shown = element(e);
        if (shown == nullptr)
            return juce::String();
        return juce::String(app::elementDisplayName(
            ncl::copiedText(shown->name).c_str(), ncl::copiedText(shown->functionName).c_str(), shown->getType() != 0));
    };
    title.setText(displayName(ce::CuserControlElement::encoderElement), juce::dontSendNotification);
    for (int k = 0; k < buttonCount; ++k)
        names[(size_t) k]->setText(displayName(upperElement + k), juce::dontSendNotification);

    // On a layer without encoders null is passed on purpose: it makes showEncoder release the
    // parameter bound for the previous layer.
    showEncoder(app::layerHasEncoders(layerPosition()) ? element(ce::CuserControlElement::encoderElement) : nullptr);
    for (int k = 0; k < buttonCount; ++k)
        showButton(k);
    repaint();
}

void CCBlock::showEncoder(const ce::CuserControlElement* shown)
{
    auto* engine = local();
    // The parameter is cleared before returning; otherwise the encoder would go on turning the one
    // it held before.
    if (shown == nullptr || audioEngine == nullptr || engine == nullptr)
    {
        encoder->setParameter(nullptr, gui_modules::Encoder::fromLeft, false, nullptr);
        return;
    }
    const app::EncoderSources sources{*audioEngine, engine->userControls};
    const auto binding = app::resolveEncoder(sources, shown->getType(), shown->parIndex(0), shown->parIndex(1),
                                             shown->params[2], engine->selectedStrip->getIndex());
    // An element may resolve to nothing, for instance when its function names no existing
    // parameter; the encoder is then emptied in the same way.
    if (binding.parameter == nullptr)
    {
        encoder->setParameter(nullptr, gui_modules::Encoder::fromLeft, false, nullptr);
        return;
    }
    const auto* node = blockNode();
    const bool lit = node != nullptr && ncl::isOn(node->led);
    // Three sources in order: the block's colour when it is lit and the binding does not insist on
    // its own, else the channel colour when colourIndex is 0 or more, else the fixed colour. A lit
    // block with fixedAlways set and a colourIndex of -1 thus keeps fixedColour.
    juce::Colour colour(binding.fixedColour);
    if (lit && !binding.fixedAlways)
        colour = blockColour;
    else if (binding.colourIndex >= 0)
        colour = gui_modules::channelColour(binding.colourIndex);
    encoder->setValueColour(colour.getARGB());
    encoder->setParameter(binding.parameter, binding.mode, false,
                          binding.title.empty() ? nullptr : binding.title.c_str());
    if (binding.range != nullptr)
        encoder->setRangeParameter(binding.range);
    encoder->stripTitleChar('|');
    encoder->stripTitleChar('*');
}

void CCBlock::showButton(int k)
{
    const auto* shown = element(upperElement + k);
    auto* runtimeControl = control(k);
    auto& extra = *extraEncoders[(size_t) k];
    const int lightBinding = upperLightBinding + k;
    // A button whose target has several steps gives way to an encoder. The button and name are
    // hidden, and the value label, which stays visible, is blanked so that no old text shows over
    // the encoder.
    if (auto* target = steppedFxTarget(shown, runtimeControl))
    {
        const auto* node = blockNode();
        const bool lit = node != nullptr && ncl::isOn(node->led);
        extra.setValueColour(lit ? blockColour.getARGB() : stepValueColour);
        const auto name = juce::String(ncl::copiedText(shown->functionName)).removeCharacters("|");
        extra.setParameter(target, fxParameterEncoderMode, false, name.toRawUTF8());
        buttons[(size_t) k]->setVisible(false);
        names[(size_t) k]->setVisible(false);
        values[(size_t) k]->setText({}, juce::dontSendNotification);
        // Without this the old light would go on calling showLight, which writes the value text
        // again.
        bindings.unbind(lightBinding);
        // Zero is the period of a key that does not flash. The tick is then weighed anew, because
        // this key may have been the one that kept it running.
        flashPeriods[(size_t) k] = 0;
        followFlashing();
        return;
    }
    buttons[(size_t) k]->useCustomColour = shown != nullptr && shown->getType() != ce::buttonOff;
    buttons[(size_t) k]->setVisible(true);
    names[(size_t) k]->setVisible(true);
    // The way back from an encoder: it lets go of its parameter, so a hidden control does not stay
    // bound to the old target.
    extra.setParameter(nullptr, fxParameterEncoderMode, false, nullptr);
    bindings.bind(lightBinding, runtimeControl != nullptr ? runtimeControl->getLedState() : nullptr,
                  [this, k] { showLight(k); });
    // Without a control there is no light to listen to, so the key is drawn here through the
    // branches of showLight that allow for a missing control.
    if (runtimeControl == nullptr)
        showLight(k);
}

void CCBlock::showLight(int k)
{
    auto* runtimeControl = control(k);
    const int period = runtimeControl != nullptr ? runtimeControl->getFlashPeriod() : 0;
    // Kept for tick and followFlashing, which work from the stored period and do not ask the
    // runtime again.
    flashPeriods[(size_t) k] = period;
    auto& value = *values[(size_t) k];
    // A period marks a tap key: it shows its target's value and leaves the lit colour to tick. Any
    // other key takes both colour and text from its light.
    if (period != 0)
    {
        auto* target = runtimeControl->getTarget();
        value.setText(target != nullptr ? gui_modules::shownValue(*target) : juce::String(),
                      juce::dontSendNotification);
        // A key that has no flashes left shows dark at once; the tick would only repeat it.
        if (!flashes[(size_t) k].isActive(period))
            colourButton(k, gui_modules::paletteColour(gui_modules::grey5));
    }
    else
    {
        const int light = ncl::indexOf(runtimeControl != nullptr ? runtimeControl->getLedState() : nullptr);
        const int function = runtimeControl != nullptr ? runtimeControl->getFunctionType() : 0;
        colourButton(k, colourOf(app::ledColourOf(light)));
        value.setText(app::buttonValueText(light, function), juce::dontSendNotification);
    }
    followFlashing();
    repaint();
}

void CCBlock::setFlashes()
{
    auto* engine = local();
    // Without an engine the setting counts as index 0.
    const int flashesLeft = ae::flashesForTapFlash(engine != nullptr ? ncl::indexOf(engine->globals->tapFlash) : 0);
    // Both keys get the count, whether or not they are tap keys; a key's flash is judged together
    // with its period, so the count alone starts nothing on an ordinary button.
    for (auto& flash : flashes)
        flash.flashesLeft = flashesLeft;
    followFlashing();
}

void CCBlock::colourButton(int k, juce::Colour colour)
{
    auto& key = *buttons[(size_t) k];
    // A flashing key comes here on the tick with a colour it may already have; leaving early saves
    // the repaint.
    if (key.customColour == colour)
        return;
    key.customColour = colour;
    key.repaint();
}

void CCBlock::tick()
{
    // Read once, so both keys are judged at the same moment and two with equal periods do not
    // drift apart within a tick.
    const int64_t now = clock();
    for (int k = 0; k < buttonCount; ++k)
    {
        switch (flashes[(size_t) k].tick(now, flashPeriods[(size_t) k]))
        {
            case ae::KeyFlash::Look::lit:
                colourButton(k, juce::Colour(flashColour));
                break;
            case ae::KeyFlash::Look::dark:
                colourButton(k, gui_modules::paletteColour(gui_modules::grey5));
                break;
            case ae::KeyFlash::Look::unchanged:
                break;
        }
    }
    // When the last flash has run out, this call removes the tick binding from within its own
    // callback, so nothing that relies on the binding may follow it.
    followFlashing();
}

bool CCBlock::isTicking() const
{
    // The binding itself is the record of whether the tick is heard; a separate flag could fall
    // out of step with it.
    return bindings.nodeOf(tickBinding) != nullptr;
}

void CCBlock::followFlashing()
{
    // The tick is heard only while a key flashes: an idle block costs nothing on the 50 ms tick.
    bool active = false;
    for (int k = 0; k < buttonCount; ++k)
        active = active || flashes[(size_t) k].isActive(flashPeriods[(size_t) k]);
    // Acts on a change alone. Without this test every tick would bind the tick again while a key
    // flashes.
    if (active == isTicking())
        return;
    // Without an audio engine there is no tick to hear, so even an active flash ends up in the
    // unbinding branch.
    if (active && audioEngine != nullptr)
        bindings.bindQuietly(tickBinding, audioEngine->tickTrigger, [this] { tick(); });
    else
        bindings.unbind(tickBinding);
}

void CCBlock::followOnTop()
{
    auto* p = prefs();
    // The window is fetched on each call because it may not be open when the setting changes; the
    // setting is then left unapplied here.
    if (auto* window = getFloatingWindow(firstCustomControlSlot + index); window != nullptr && p != nullptr)
        window->setAlwaysOnTop(p->windowOnTop[window->getWindowStateIndex()]->isOn());
}

int CCBlock::buttonAt(juce::Point<int> point) const
{
    // The buttons ignore the mouse, so the block tests their bounds itself. The visibility test
    // keeps a button that has given way to an encoder from taking presses; -1 stands for no
    // button.
    for (int k = 0; k < buttonCount; ++k)
        if (buttons[(size_t) k]->isVisible() && buttons[(size_t) k]->getBounds().contains(point))
            return k;
    return -1;
}

void CCBlock::mouseDown(const juce::MouseEvent& e)
{
    const int k = buttonAt(e.getPosition());
    auto* runtimeControl = k >= 0 ? control(k) : nullptr;
    if (runtimeControl == nullptr)
        return;
    // The press goes out before any tap timing, so a button acts on it whether or not it is a tap
    // key.
    runtimeControl->trigger(1);

    // Each button measures its own taps, so pressing the upper and lower one in turn does not
    // produce an interval between them.
    const auto tap = taps[(size_t) k].press(clock());
    if (tap.counted)
        flashes[(size_t) k].lastFlashMs = 0;
    // An interval of 0 means there is nothing to measure from yet. With a real interval the
    // control decides: if tapTempo declines it, as for a key that sets no tempo, the flashes are
    // not renewed.
    if (tap.intervalMs == 0 || !runtimeControl->tapTempo(tap.intervalMs))
        return;
    auto* engine = local();
    flashes[(size_t) k].flashesLeft =
        ae::flashesForTapFlash(engine != nullptr ? ncl::indexOf(engine->globals->tapFlash) : 0);
    followFlashing();
}

void CCBlock::mouseUp(const juce::MouseEvent& e)
{
    const int k = buttonAt(e.getPosition());
    if (auto* runtimeControl = k >= 0 ? control(k) : nullptr)
        runtimeControl->trigger(0);
}

void CCBlock::paint(juce::Graphics& g)
{
    const int position = layerPosition();
    const float w = (float) getWidth();
    g.fillAll(juce::Colour(blockBackground));
    // The colour bar is drawn from the first numbered layer on; the layers before it show none,
    // whatever the block's light says.
    if (position >= app::userLayers::firstNumbered)
    {
        g.setColour(blockColour);
        g.fillRoundedRectangle(8.0f, 4.0f, w - 16.0f, 8.0f, 3.0f);
    }
    g.setColour(juce::Colours::black);
    g.fillRoundedRectangle(8.0f, 80.0f, w - 16.0f, 3.0f, 2.0f);
    g.fillRoundedRectangle(8.0f, 140.0f, w - 16.0f, 3.0f, 2.0f);
    g.setColour(juce::Colour(panelColour));
    // The field covers the title and the encoder below it: 16 to 36 and 36 to 72 in the placement
    // table, hence the height of 56. It is left out on the user layer.
    if (position > app::userLayers::user)
        g.fillRect(8, 16, getWidth() - 16, 56);
    // Height 38 matches the upper name and value, 92 to 112 and 110 to 130, and equally the
    // encoder that can replace them. A change in the placement table has to be repeated in these
    // numbers.
    g.fillRect(8, 92, getWidth() - 16, 38);
    if (position > app::userLayers::gpio)
        g.fillRect(8, 152, getWidth() - 16, 38);
}

void CCBlock::resized()
{
    // The table supplies the positions and childAt the components, so a new child needs an entry
    // in both.
    gui_modules::place(Layout::placements, getWidth(), getHeight(),
                       [this](int child, int n) { return childAt(child, n); });
}

juce::Component* CCBlock::childAt(int child, int)
{
    switch (child)
    {
        case L::title:
            return &title;
        case L::encoder:
            return encoder.get();
        case L::upperExtraEncoder:
        case L::lowerExtraEncoder:
            // The subtraction needs the two layout numbers to be consecutive with the upper one
            // first: it then gives 0 or 1, the same k as elsewhere. The button cases below depend
            // on the same order.
            return extraEncoders[(size_t) (child - L::upperExtraEncoder)].get();
        case L::upperButton:
        case L::lowerButton:
            return buttons[(size_t) (child - L::upperButton)].get();
        case L::upperName:
            return names[0].get();
        case L::upperValue:
            return values[0].get();
        case L::lowerName:
            return names[1].get();
        case L::lowerValue:
            return values[1].get();
        default:
            return nullptr;
    }
}
