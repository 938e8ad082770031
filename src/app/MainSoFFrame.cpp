// The status header over the top bar's header area: a signal-coloured frame with a caption for the selected strip's
// role and, on request, a box with the active scene or snapshot.
#include "app/MainSoFFrame.h"

#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Csolocfg.h"
#include "ae/Ctalkback.h"
#include "ce/CcontrolEngine.h"
#include "gui_modules/Fonts.h"

namespace
{
constexpr juce::uint32 red = 0xfff25056;
constexpr juce::uint32 amber = 0xfffac536;
constexpr juce::uint32 yellow = 0xffe7e600;
constexpr juce::uint32 showBlue = 0xff1eacff;
constexpr juce::uint32 snapshotOrange = 0xffc06a1f;
constexpr int sceneLabelWidth = 156;

enum Binding : int
{
    rolesBinding,
    sceneBinding,
    consoleSnapshotBinding
};

// The text box sits one pixel lower than the filled box, which centres the capitals optically. The
// font is whatever the caller has set on g, and the drawing colour is left at black afterwards.
void fillCaption(juce::Graphics& g, juce::Rectangle<int> box, juce::uint32 colour, const char* text, bool rounded)
{
    g.setColour(juce::Colour(colour));
    if (rounded)
        g.fillRoundedRectangle(box.toFloat(), 2.0f);
    else
        g.fillRect(box);
    g.setColour(juce::Colours::black);
    g.drawText(text, box.translated(0, 1), juce::Justification::centred, false);
}
} // namespace

// A view without a library is returned with its defaults, so a caller needs no null check of its
// own. The texts are taken as copies, which stay valid after the library changes.
app::LibraryView libraryViewOf(const CcontrolEngine& engine)
{
    app::LibraryView view;
    auto* library = engine.library;
    if (library == nullptr)
        return view;
    // The console's library is written by the link's reader.
    view.activeSnapshot = ncl::copiedText(library->activeScene);
    view.activeShow = ncl::copiedText(library->activeShow);
    view.activeIndex = (int) library->activeIndex->getValue();
    view.nextIndex = library->listPosition->getIndex();
    // Count and names from one whole listing, which the view keeps while it lives.
    auto listing = library->listing();
    view.sceneCount = listing->count;
    // The lambda holds the listing by value, so the entries outlive this call. It doesn't check i,
    // which must stay within 0..sceneCount - 1.
    view.sceneName = [listing](int i) { return std::string(listing->entries[i].name); };
    return view;
}

MainSoFFrame::MainSoFFrame()
{
    // The label is added hidden: updateRoles shows it once the roles ask for the scene box.
    sceneLabel = std::make_unique<gui_modules::TextLabel>(sceneLabelWidth, 16, 16.0f, juce::Colours::black, " ",
                                                          juce::Justification::centredLeft, juce::Font::plain);
    addChildComponent(*sceneLabel);
    setInterceptsMouseClicks(false, false);

    auto* local = CcontrolEngine::getLocal();
    auto* mirror = CcontrolEngine::getMirror();
    std::vector<ncl::Cnode*> roleNodes;
    std::vector<ncl::Cnode*> sceneNodes;
    // Each engine may be absent, so the node lists grow only by what exists and the two common
    // bindings are made at the end from whatever was gathered.
    if (local != nullptr)
    {
        roleNodes = {local->config->sofFrame, local->localState->busMaster, local->selectedStrip,
                     local->pageIndex,        local->consoleLock,           local->globals->showScene};
        sceneNodes = {local->library->activeScene, local->library->activeShow, local->library->activeIndex,
                      local->library->scenes};
    }
    if (audioEngine != nullptr)
    {
        auto* talkback = audioEngine->config->talkback;
        roleNodes.insert(roleNodes.end(), {talkback->assign, audioEngine->config->solo->sourceSolo,
                                           talkback->channels[0]->on, talkback->channels[1]->on});
    }
    if (mirror != nullptr)
    {
        sceneNodes.insert(sceneNodes.end(),
                          {mirror->library->activeShow, mirror->library->activeIndex, mirror->library->scenes});
        // The console's active scene is left out of sceneNodes because it needs its own step:
        // followConsoleSnapshot first clears the editor's name and then refreshes the text, which
        // updateSceneText alone would not do.
        bindings.bindQuietly(consoleSnapshotBinding, mirror->library->activeScene, [this] { followConsoleSnapshot(); });
    }
    bindings.bind(rolesBinding, roleNodes, [this] { updateRoles(); });
    bindings.bind(sceneBinding, sceneNodes, [this] { updateSceneText(); });
}

MainSoFFrame::~MainSoFFrame() = default;

void MainSoFFrame::resized()
{
    // The label keeps to the right edge, three pixels inside the box that paint fills: at a width
    // of 448 the label starts at 292 and the fill at 289.
    sceneLabel->setTopLeftPosition(getWidth() - sceneLabelWidth, 2);
}

void MainSoFFrame::followConsoleSnapshot()
{
    auto* mirror = CcontrolEngine::getMirror();
    auto* local = CcontrolEngine::getLocal();
    // Only a name that is set on the console clears the editor's own one. An emptied console name
    // leaves the editor's snapshot standing, and the text is rebuilt in either case.
    if (mirror != nullptr && local != nullptr && !ncl::copiedText(mirror->library->activeScene).empty())
        local->library->activeScene->setFromText("", -1, ncl::force, ncl::editorSource);
    updateSceneText();
}

// Gathers the state of both engines into one input record and lets app::stripRoles decide. paint
// reads only the stored result for its captions and frame, so a role change shows through the
// repaint here.
void MainSoFFrame::updateRoles()
{
    auto* local = CcontrolEngine::getLocal();
    if (local == nullptr)
        return;
    app::StripRoleInputs in;
    in.sofFrame = ncl::isOn(local->config->sofFrame);
    in.busMaster = local->localState->busMaster->getIndex();
    in.strip = local->selectedStrip->getIndex();
    in.page = local->pageIndex->getIndex();
    in.showScene = ncl::isOn(local->globals->showScene);
    // Without an audio engine the talkback and solo inputs keep their defaults.
    if (audioEngine != nullptr)
    {
        const auto* talkback = audioEngine->config->talkback;
        in.talkAssign = talkback->assign->getIndex();
        in.sourceSolo = audioEngine->config->solo->sourceSolo->getIndex();
        const int destination = app::talkDestinationOf(in.strip);
        for (int c = 0; c < 2; ++c)
        {
            in.talkChannelOn[c] = ncl::isOn(talkback->channels[c]->on);
            // A negative destination means that the strip is none of the talkback's destinations;
            // the test has to come first, as it guards the array index.
            in.talkChannelToStrip[c] = destination >= 0 && ncl::isOn(talkback->channels[c]->destinations[destination]);
        }
    }
    roles = app::stripRoles(in);
    sceneLabel->setVisible(roles.sceneShown);
    repaint();
}

void MainSoFFrame::updateSceneText()
{
    auto* local = CcontrolEngine::getLocal();
    auto* mirror = CcontrolEngine::getMirror();
    if (local == nullptr || mirror == nullptr)
        return;
    // The scene names come from the console's library, while the snapshot name passed beside them
    // is the editor's own, hence the need for both engines above.
    const auto text = app::sceneBoxText(libraryViewOf(*mirror), ncl::textOf(local->library->activeScene));
    sceneLabel->setText(juce::String::fromUTF8(text.c_str()), juce::dontSendNotification);
    repaint();
}

void MainSoFFrame::paint(juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    g.setFont(gui_modules::arialFont(14.0f));

    // The three captions share the bottom right corner, so at most one is drawn: sends on fader
    // goes before talkback, and talkback before source solo.
    if (roles.sofShown)
        fillCaption(g, {w - 30, h - 18, 28, 16}, amber, "SOF", true);
    else if (roles.talkbackSelected)
        fillCaption(g, {w - 70, h - 18, 68, 16}, red, "TALKBACK", true);
    else if (roles.sourceSoloSelected)
        fillCaption(g, {w - 70, h - 18, 68, 16}, yellow, "SRCSOLO", true);

    if (roles.talkOn)
    {
        // The scene box takes the top right corner, so TALKING moves to the bottom row, left of
        // the role caption. At a width of 448 it covers 318 to 376, and the 68 wide captions start
        // at 378.
        if (roles.sceneShown)
            fillCaption(g, {w - 130, h - 18, 58, 16}, red, "TALKING", false);
        else
            fillCaption(g, {w - 60, 2, 58, 18}, red, "TALKING", false);
    }

    // A colour of 0 means no frame. The black stroke is twice as wide as the coloured one on the
    // same outline, so a dark edge remains beside the colour.
    if (const auto frame = app::roleFrameColour(roles); frame != 0)
    {
        const juce::Rectangle<float> outline(1.0f, 1.0f, (float) w - 2, (float) h - 2);
        g.setColour(juce::Colours::black);
        g.drawRoundedRectangle(outline, 3.0f, 4.0f);
        g.setColour(juce::Colour(frame));
        g.drawRoundedRectangle(outline, 3.0f, 2.0f);
    }

    // Only the box is drawn here; its text is the label, a child component, which paints after its
    // parent and so lies on top.
    if (roles.sceneShown)
    {
        g.setColour(juce::Colours::black);
        g.drawRoundedRectangle({(float) w - 160, 1.0f, 159.0f, 18.0f}, 2.0f, 1.0f);
        auto* local = CcontrolEngine::getLocal();
        auto* mirror = CcontrolEngine::getMirror();
        // An active show on either side, the editor's or the console's, turns the box blue; with
        // none it is orange.
        const bool showActive = (local != nullptr && *ncl::textOf(local->library->activeShow) != 0) ||
                                (mirror != nullptr && !ncl::copiedText(mirror->library->activeShow).empty());
        g.setColour(juce::Colour(showActive ? showBlue : snapshotOrange));
        g.fillRoundedRectangle({(float) w - 159, 2.0f, 157.0f, 16.0f}, 2.0f);
    }
}
