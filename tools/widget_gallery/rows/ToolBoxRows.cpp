// Gallery rows of the channel tool box: copy from the EQ page with destinations chosen, initialise from the setup
// page, and the send sub-selection open over the box as its "SEND" dot opens it.
#include "../Gallery.h"
#include "../ShowEngine.h"
#include "ce/CcontrolEngine.h"
#include "popups/SnapshotScopeSubSelect.h"
#include "popups/ToolBox.h"

namespace
{
struct ToolBoxShow
{
    static constexpr const char* setup[] = {
        "/ch.1.name=KICK,/ch.1.col=1,/ch.1.icon=200,/ch.2.name=SNARE,/ch.2.col=1,/ch.3.name='HI HAT',/ch.3.col=2",
        "/ch.4.name=BASS,/ch.4.col=6,/ch.4.icon=300,/ch.9.name=VOX,/ch.9.col=9,/ch.10.name=GTR,/ch.10.col=5",
        "/bus.1.name='MON 1',/bus.1.col=13,/bus.2.name='MON 2',/bus.2.col=13"};

    ToolBoxShow() : engine(gallery::startShowEngine(setup, "toolbox")) {}

    std::unique_ptr<CaudioEngine> engine;
};

constexpr int eqPage = 4;
constexpr int setupPage = 0;

std::unique_ptr<ToolBox> openedBox(int strip, int page, bool copy, std::initializer_list<int> chosen)
{
    CcontrolEngine::getLocal()->selectedStrip->setIndex(strip);
    auto box = std::make_unique<ToolBox>([](ncl::Cnode*) {});
    box->setup(page, copy);
    for (int i : chosen)
        box->setSelected(i, true);
    // The kind keys hear their parameter on the message loop, as they do in the editor.
    juce::MessageManager::getInstance()->runDispatchLoopUntil(20);
    return box;
}

/** The box with its send sub-selection laid over it, where the call-out box would show it beside the dot. */
class BoxWithSubSelect : public juce::Component
{
public:
    BoxWithSubSelect() : box(openedBox(48, eqPage, true, {1, 3})), popup(std::make_unique<SnapshotScopeSubSelect>(true))
    {
        box->getSendScope().setFromText("++++            +++");
        addAndMakeVisible(*box);
        popup->showAt(4, 4, &box->getSendScope(), nullptr, 3, nullptr);
        popup->setSize(472, 282);
        const auto dot = box->getDot(channeltool::sendDot).getBounds();
        popup->setTopLeftPosition(dot.getRight() + 12, dot.getY() - 120);
        addAndMakeVisible(*popup);
        setSize(box->getWidth(), box->getHeight());
    }

private:
    std::unique_ptr<ToolBox> box;
    std::unique_ptr<SnapshotScopeSubSelect> popup;
};

void addToolBoxRows(gallery::Sheet& sheet)
{
    sheet.keep(std::make_unique<ToolBoxShow>());
    sheet.addRow("ToolBox (copy)",
                 gallery::cells(gallery::Cell("EQ page, CH 1 onto 2, 3 and 9", openedBox(0, eqPage, true, {1, 2, 8}))));
    sheet.addRow("ToolBox (initialise)",
                 gallery::cells(gallery::Cell("setup page, CH 4, 5 and 10", openedBox(3, setupPage, false, {4, 9}))));
    sheet.addRow("ToolBox (copy, SEND sub-selection)",
                 gallery::cells(gallery::Cell("bus 1 onto buses 2 and 4", std::make_unique<BoxWithSubSelect>())));
}
} // namespace

ZARN_GALLERY_SECTION("toolbox", 77, addToolBoxRows);
