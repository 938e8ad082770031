// The send field of the channel strips.
#include "strips/SendField.h"

#include "ae/Cchannel.h"
#include "ae/Cchsend.h"
#include "gui_modules/Palette.h"
#include "strips/StripLayout.h"
#include "strips/StripNodes.h"
#include "strips/StripRules.h"

using gui_modules::Placement;
using Layout = SendField::Layout;

// The bus sends in one row along the bottom, the matrix sends above them on the right.
constexpr Placement Layout::placements[Layout::childCount] = {
    {busBars, 0, 22, 3, 20, console::sends::buses.count, 4, 0},
    {matrixBars, 32, 0, 3, 20, console::sends::matrices.count, 4, 0},
};

namespace
{
static_assert(strips::rowsInChildOrder(Layout::placements), "a child's row is found by its id");

// All bars are built with the busBars size. The matrixBars row repeats 3 by 20 and has to change
// together with it.
constexpr int barWidth = Layout::placements[Layout::busBars].w;
constexpr int barHeight = Layout::placements[Layout::busBars].h;
constexpr int sendsView = 8;
constexpr int matrixPage = 1;
constexpr juce::uint32 barBackground = 0xff545454;
constexpr juce::uint32 groupBox = 0xff5f5f5f;
constexpr juce::uint32 groupMark = 0xff00a5ff;
constexpr juce::uint32 hiddenPage = 0xff1b1b1b;

ncl::Cpar* levelOf(ae::Cchannel* strip, int send)
{
    const auto* s = strip != nullptr ? strip->send[send] : nullptr;
    return s != nullptr ? s->level : nullptr;
}

/** Banks of four sends alternate their bar backgrounds until the first notice colours them. */
bool darkBank(int send)
{
    // Integer division forms the banks: sends 0 to 3 give true, 4 to 7 false, 8 to 11 true again.
    return (send / 4) % 2 == 0;
}
} // namespace

// The bars start with strip 0's levels, but the bindings to the sends themselves are empty until
// setChannel. The two page bindings are made once here and do not depend on the strip.
SendField::SendField(int width, int height) : strip(strips::stripAt(0))
{
    pageBinding.bindQuietly(strips::pageParameter());
    sendPageBinding.bindQuietly(strips::sendPageParameter());
    for (int i = 0; i < sendCount; ++i)
    {
        faders[i] =
            std::make_unique<gui_modules::Fader>(barWidth, barHeight, gui_modules::Fader::plainBar, levelOf(strip, i),
                                                 gui_modules::Fader::noValueBox, gui_modules::Fader::noMouse);
        auto& bar = *faders[i];
        bar.backgroundColour = gui_modules::paletteColour(darkBank(i) ? gui_modules::grey0 : gui_modules::grey3);
        const auto* send = strip != nullptr ? strip->send[i] : nullptr;
        const bool post = send != nullptr && ncl::indexOf(send->mode, -1) == strips::sendModePost;
        // A missing or switched-off send is filled in its background colour, so no level stands
        // out. A send that is on starts green in post mode and red in the other modes; showSend
        // later replaces both colours.
        bar.fillColour = send == nullptr || !ncl::isOn(send->on) ? bar.backgroundColour
                                                                 : juce::Colour(post ? 0xff00bf3f : 0xffe50041);
        bar.setInterceptsMouseClicks(false, false);
        addAndMakeVisible(bar);
        // The tag is the send index, which listenCallback hands on to showSend.
        sendBindings[i] = std::make_unique<gui_modules::ParameterBinding>(*this, i);
    }
    setInterceptsMouseClicks(false, false);
    setSize(width, height);
}

SendField::~SendField() = default;

// False covers a missing strip as well as other kinds, and paint relies on that before it reads
// strip->send.
bool SendField::isInputStrip() const
{
    if (strip == nullptr)
        return false;
    const auto kind = (strips::Kind) strip->kind;
    return kind == strips::Kind::channel || kind == strips::Kind::aux;
}

void SendField::setChannel(int index)
{
    strip = strips::stripAt(index);
    for (int i = 0; i < sendCount; ++i)
    {
        auto* send = strip != nullptr ? strip->send[i] : nullptr;
        auto& bar = *faders[i];
        // The binding is replaced before the null test, so a strip lacking this send also releases
        // the previous strip's one.
        sendBindings[i]->bindQuietly(send);
        if (send == nullptr)
        {
            bar.setVisible(false);
            continue;
        }
        bar.setParameter(send->level);
        // This must precede showSend, which hides the bar again for an input strip's send in group
        // mode. The other way round, the bar would cover the box that paint draws for it.
        bar.setVisible(true);
        showSend(i);
    }
    repaint();
    setVisible(true);
}

void SendField::listenCallback(int tag, ncl::Cnode*)
{
    // A page change affects only the shading in paint, so the bars keep their state.
    if (tag == pageTag)
        repaint();
    else if (tag >= 0 && tag < sendCount)
        showSend(tag);
}

void SendField::showSend(int i)
{
    const auto* send = strip != nullptr ? strip->send[i] : nullptr;
    if (send == nullptr)
        return;
    auto& bar = *faders[i];
    const auto state = strips::sendStateOf(*send);
    const bool input = isInputStrip();
    // Other strip kinds keep the visibility setChannel gave them, since paint draws group boxes
    // for input strips only.
    if (input)
        bar.setVisible(state.mode != strips::sendModeGroup);
    bar.fillColour = juce::Colour(strips::sendBarFill(input, i, state, ncl::indexOf(strip->ptap)));
    bar.backgroundColour = juce::Colour(barBackground);
    // The mark needs both conditions: a send that is on and a level value of 0 or more.
    bar.quarterMark = state.on && send->level->getValue() >= 0.0f;
    bar.repaint();
    // The field itself is repainted under the bar as well, because the group box and its mark are
    // drawn by this component and not by the bar, which is hidden in that mode.
    repaint(bar.getBounds());
}

void SendField::paint(juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    g.fillAll(gui_modules::paletteColour(gui_modules::grey2));
    if (ncl::indexOf(pageBinding.getParameter(), -1) == sendsView)
    {
        g.setColour(juce::Colour(hiddenPage));
        const bool matrixShown = ncl::indexOf(sendPageBinding.getParameter()) == matrixPage;
        // The shaded half belongs to the page not selected. The matrix bars sit at the top and the
        // bus bars below, so choosing the matrix page shades from h / 2 down, and otherwise the
        // top half is shaded.
        g.fillRect(0, matrixShown ? h / 2 : 0, w, h / 2);
        g.setColour(juce::Colours::black);
        g.fillRect(0, h / 2, w, 1);
    }
    // Mains, matrices and an empty field stop here; the loop below dereferences strip without a
    // further test.
    if (!isInputStrip())
        return;
    // A send in group mode has no level of its own: a box stands in for its bar.
    for (int i = 0; i < busSends; ++i)
    {
        const auto* send = strip->send[i];
        if (send == nullptr || ncl::indexOf(send->mode, -1) != strips::sendModeGroup)
            continue;
        // A hidden component keeps its bounds in JUCE, so the hidden bar still gives the place for
        // its box.
        const auto bounds = faders[i]->getBounds();
        g.setColour(juce::Colour(groupBox));
        g.fillRect(bounds);
        if (ncl::isOn(send->on))
        {
            g.setColour(juce::Colour(groupMark));
            // The mark is as wide as the 3-pixel bar and covers its top 5 pixels, showing that the
            // grouped send is on.
            g.fillRect(bounds.getX(), bounds.getY(), 3, 5);
        }
    }
}

void SendField::resized()
{
    strips::placeChildren(Layout::placements, *this);
}

// n counts within the row and is not checked, so it must stay below that row's count. The row's
// first send is added: matrixBars with n 0 returns the first matrix send's bar, not that of send
// 0.
juce::Component* SendField::childAt(int child, int n)
{
    switch (child)
    {
        case Layout::busBars:
            return faders[console::sends::buses.first + n].get();
        case Layout::matrixBars:
            return faders[console::sends::matrices.first + n].get();
        default:
            return nullptr;
    }
}
