// The sends page of the channel editor.
#include "views/SendView.h"

#include "ae/Cchannel.h"
#include "gui_modules/CallOutLauncher.h"
#include "gui_modules/Fonts.h"
#include "gui_modules/Palette.h"
#include "resources/ImageCatalogue.h"
#include "strips/StripNodes.h"
#include "strips/StripRules.h"
#include "views/PreTapSelect.h"
#include "views/ViewParameters.h"

using gui_modules::paletteColour;
using gui_modules::Placement;
using Layout = SendView::Layout;

// Shows one page of send columns for the selected strip, under a header whose tap controls are
// filled in for channels. Two bindings drive it: a change of selection or sendPage runs rebind(),
// which caches the strip's kind and the page, points the header controls and columns at the strip
// and repaints. paint(), getTitle() and buttonClicked() decide by those cached values, so rebind()
// has to come first, and the constructor calls it once itself. Clicks on the two header areas lead
// to the EQ page or the tap picker.
constexpr Placement Layout::placements[Layout::childCount] = {
    {tapPointCaption, 16, 6, 88, 44},
    {tapField, 108, 8, PreTapPos::width, PreTapPos::height},
    {tapWidth, 548, 8, 140, 40},
    {tapEqCaption, 716, 6, 100, 44},
    {tapEqGraph, 808, 6, 148, 44},
    {columns, 6, 48, SendStrip::width, -52, SendView::columnCount, 64, 0, Placement::stretchHeight},
    {tapPointArea, 8, 6, 312, 44},
    {tapEqArea, 700, 6, 312, 44},
};

namespace
{
constexpr juce::uint32 titleColour = 0xffcbcbcb;
constexpr juce::uint32 tapWidthColour = 0xfe41ab1f;
constexpr juce::uint32 matrixBand = 0xff2d3c53;
constexpr juce::uint32 busBand = 0xff2b2b2b;
constexpr int matrixPageStep = 1;
constexpr int busSends = 16;
constexpr int matrixSends = 8;
/** The pre-EQ page of the channel editor. */
constexpr int tapEqPage = 12;

gui_modules::TextLabel headerCaption(int width, const char* text)
{
    return {
        width, 44, 18.0f, paletteColour(gui_modules::grey8), text, juce::Justification::centredLeft, juce::Font::plain};
}
} // namespace

SendView::SendView(int w, int h, ncl::Cpar& selectionIn, ncl::Cpar& sendPageIn, ncl::Cpar& pageIndexIn)
    : selection(selectionIn), sendPage(sendPageIn), pageIndex(pageIndexIn),
      tapPointCaption(headerCaption(88, "TAP POINT")), tapEqCaption(headerCaption(100, "TAP EQ")),
      tapEqGraph(148, 44, nullptr, gui_modules::EqGraph::curveOnly, nullptr),
      tapField(PreTapPos::width, PreTapPos::height, nullptr, nullptr),
      tapWidth(140, 40, gui_modules::Encoder::spread, nullptr)
{
    setName(channelViewTitle(strips::viewSends));
    // paint() fills the whole area with black, which an opaque component must do, as JUCE then
    // skips painting what lies behind it.
    setOpaque(true);
    tapWidth.setValueColour(tapWidthColour);
    // The columns must exist before the loop below asks childAt() for them. The height h - 52
    // matches the -52 in the placement table: 438 gives 386.
    for (int i = 0; i < columnCount; ++i)
        sendStrips[(size_t) i] = std::make_unique<SendStrip>(SendStrip::width, h - 52, i, selection);
    // Children are added in table order and later ones lie in front. The two click areas come last
    // in the table, so they receive the clicks over the captions, tap field and graph they cover.
    for (int child = 0; child < Layout::childCount; ++child)
        for (int n = 0; n < Layout::placements[child].count; ++n)
            addAndMakeVisible(childAt(child, n));
    for (auto* area : {&tapPointArea, &tapEqArea})
        area->addListener(this);

    bindings.bindQuietly(sendPageTag, &sendPage, [this] { rebind(true); });
    bindings.bindQuietly(selectionTag, &selection, [this] { rebind(false); });
    // The first pass leaves selectedSend as it is; only the sendPage binding passes true and so
    // redefines it.
    rebind(false);
    // setSize() comes last because it leads to resized(), which places every child.
    setSize(w, h);
}

SendView::~SendView()
{
    for (auto* area : {&tapPointArea, &tapEqArea})
        area->removeListener(this);
}

// Reads the selection afresh instead of the cached kind, so the answer does not depend on whether
// rebind() has already run. No strip at all also gives false.
bool SendView::hasBlock() const
{
    auto* strip = strips::stripAt(ncl::indexOf(&selection, -1));
    return strip != nullptr && strip->kind != ae::stripMatrix;
}

// Fits selectedSend to the page shown, 8 steps for matrix sends and 16 for bus sends. The step is
// kept where the new page has it: step 5 stays 5, but step 11 becomes 0 on the matrix page.
void SendView::redefineSelectedSend(bool matrix)
{
    auto& selectedSend = viewParameters().selectedSend;
    int step = selectedSend.getIndex();
    if (matrix && step >= matrixSends)
        step = 0;
    selectedSend.defineInt(matrix ? "MATRIX" : "BUS", nullptr, 0, 1, matrix ? matrixSends : busSends);
    selectedSend.setIndex(step, ncl::noForce, ncl::editorSource);
    selectedSend.notifyChange();
    repaint();
}

// Re-targets the page after a change of strip or page. kind has to be set first, because is()
// compares against it.
void SendView::rebind(bool pageChanged)
{
    auto* strip = strips::stripAt(ncl::indexOf(&selection, -1));
    kind = strip != nullptr ? (int) strip->kind : -1;
    // A main has only matrix sends.
    if (is(strips::Kind::main) && sendPage.getIndex() != matrixPageStep)
        sendPage.setIndex(matrixPageStep, ncl::noForce, ncl::editorSource);
    // Read after the possible switch above, so a main is laid out as a matrix page in this same
    // pass.
    matrixPage = sendPage.getIndex() == matrixPageStep;
    if (pageChanged)
        redefineSelectedSend(matrixPage);

    // Bus sends take slots 0 to 15 and matrix sends follow from 16: page 1 with step 3 gives 16 +
    // 3 = 19. A result past the last slot falls back to 0, which keeps the array access below in
    // range.
    int s = busSends * sendPage.getIndex() + viewParameters().selectedSend.getIndex();
    if (s >= ae::Cchannel::sendSlots)
        s = 0;

    // True only with a strip present, since kind is -1 without one; the branch below may therefore
    // use strip unchecked.
    const bool channel = is(strips::Kind::channel);
    if (channel)
    {
        tapField.setParameters(strip->ptap, strip->proc);
        tapEqGraph.setParameter(strip->preEq);
    }
    else
        tapField.setParameters(nullptr, nullptr);
    for (auto* header :
         std::initializer_list<juce::Component*>{&tapPointCaption, &tapField, &tapEqCaption, &tapEqGraph})
        header->setVisible(channel);

    auto* width = strip != nullptr ? strip->tapwid : nullptr;
    if (width != nullptr)
        tapWidth.setParameter(width, gui_modules::Encoder::lastMode + 1, false, nullptr);
    tapWidth.setVisible(width != nullptr);

    // The return also protects the access to strip->send below from a null strip. Nothing here
    // makes the view visible again; that is left to its owner.
    if (is(strips::Kind::matrix) || strip == nullptr)
    {
        setVisible(false);
        return;
    }
    // The one slot computed above decides for all the used columns whether they are shown.
    const bool hasSend = strip->send[s] != nullptr;
    for (int i = 0; i < columnCount; ++i)
    {
        auto& column = *sendStrips[(size_t) i];
        // The eight matrix sends use the right half, columns 8 to 15. Columns 0 to 7 are hidden on
        // that page and are not re-targeted until the bus page returns.
        const bool used = !matrixPage || i >= matrixSends;
        if (used)
            column.setSend(matrixPage);
        column.setVisible(used && hasSend);
    }
    repaint();
}

void SendView::buttonClicked(juce::Button* button)
{
    // The click areas stay visible for the other strip kinds too, so their clicks have to be
    // dropped here.
    if (!is(strips::Kind::channel))
        return;
    if (button == &tapEqArea)
        pageIndex.setIndex(tapEqPage, ncl::noForce, ncl::editorSource);
    else if (button == &tapPointArea)
        openTapPicker();
}

void SendView::openTapPicker()
{
    // The picker gets its order before it is moved, because the call-out takes ownership and the
    // pointer here is empty afterwards.
    auto picker = std::make_unique<PreTapSelect>(selection);
    auto* strip = strips::stripAt(ncl::indexOf(&selection, -1));
    picker->setOrder(strip != nullptr ? ncl::textOf(strip->proc) : nullptr);
    gui_modules::launchCallOut(std::move(picker), tapPointArea);
}

// A channel is titled by its page, and on the matrix page all kinds share one title. On the bus
// page a bus and an aux have their own texts; what remains, such as a main, gets an empty one.
juce::String SendView::getTitle() const
{
    if (is(strips::Kind::channel) || matrixPage)
        return matrixPage ? "MATRIX SENDS" : "BUS SENDS";
    if (is(strips::Kind::bus))
        return "BUS -> BUS SENDS";
    return is(strips::Kind::aux) ? "BUS SENDS" : "";
}

void SendView::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colours::black);
    const bool channel = is(strips::Kind::channel);
    const bool main = is(strips::Kind::main);
    if (!(main && !matrixPage))
    {
        g.setColour(juce::Colour(matrixPage || main ? matrixBand : busBand));
        // Without the channel header the band covers just the matrix columns: column 8 starts at 6
        // + 8 * 64 = 518, and eight columns are 512 wide.
        if (!channel && matrixPage)
            g.fillRect(518, 6, 512, 44);
        else
            g.fillRect(2, 6, 1024, 44);
    }

    g.setColour(juce::Colour(titleColour));
    g.setFont(gui_modules::arialFont(24.0f));
    // The title is centred in the space it has: at x 438 between the tap point box and the width
    // encoder, at 776 over the matrix columns, or at 514 over the full row.
    if (channel)
        g.drawText(getTitle(), 258, 6, 360, 44, juce::Justification::centred);
    else if (matrixPage)
        g.drawText(getTitle(), 520, 6, 512, 44, juce::Justification::centred);
    else
        g.drawText(getTitle(), 258, 6, 512, 44, juce::Justification::centred);

    if (!channel)
        return;
    // Each pair holds the x of a frame and of its arrow block. The first frame runs from 8 to 316
    // and its block from 284 to 316. The frame line is drawn last so that the fills do not cover
    // it.
    constexpr int boxes[2][2] = {{8, 284}, {700, 996}};
    for (const auto& box : boxes)
    {
        g.setColour(paletteColour(gui_modules::grey1));
        g.fillRect(box[0], 6, 308, 44);
        g.setColour(paletteColour(gui_modules::grey4));
        g.fillRect(box[1], 6, 32, 44);
        g.drawRect(box[0], 6, 308, 44, 2);
    }
    g.setColour(paletteColour(gui_modules::grey8));
    g.drawImageAt(resources::getImage("sendTapArrowDownX12Y12_png"), 288, 16, true);
    g.drawImageAt(resources::getImage("sendTapArrowRightX16Y16_png"), 998, 12, true);
}

void SendView::resized()
{
    gui_modules::place(Layout::placements, getWidth(), getHeight(),
                       [this](int child, int n) { return childAt(child, n); });
}

// Links the placement table to the members. n matters for the columns alone and must stay below
// columnCount, as it is not checked.
juce::Component* SendView::childAt(int child, int n)
{
    switch (child)
    {
        case Layout::tapPointCaption:
            return &tapPointCaption;
        case Layout::tapField:
            return &tapField;
        case Layout::tapWidth:
            return &tapWidth;
        case Layout::tapEqCaption:
            return &tapEqCaption;
        case Layout::tapEqGraph:
            return &tapEqGraph;
        case Layout::columns:
            return sendStrips[(size_t) n].get();
        case Layout::tapPointArea:
            return &tapPointArea;
        case Layout::tapEqArea:
            return &tapEqArea;
        default:
            return nullptr;
    }
}
