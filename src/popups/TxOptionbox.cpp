// The stage-box link panel.
#include "popups/TxOptionbox.h"

#include "ae/Cstat.h"
#include "driver/CaudioEngineDriver.h"
#include "gui_modules/Palette.h"
#include "gui_modules/ZarnListBox.h"
#include "popups/AesDevChain.h"
#include "resources/ImageCatalogue.h"

#include <cstring>

using gui_modules::paletteColour;
using gui_modules::Placement;
using L = TxOptionbox::Layout;

namespace
{
enum Binding : int
{
    statusBinding
};

constexpr juce::uint32 bandColour = 0xff2b2b2b;
constexpr juce::uint32 okColour = 0xff00bf3f;
/** "tx_stat" items: "-", "OK", "ERR". */
constexpr int statusOk = 1;
// A status other than these two, or no status node at all, shows as grey in refresh.
constexpr int statusError = 2;
/** The header band of a narrow panel leaves a gap above the device row. */
constexpr int narrowBandHeight = 52;
// Right edge of the configuration button, 8 + 160 in the placement table; a change there has to be
// made here too.
constexpr int headerButtonRight = 168;
constexpr int linkMarkWidth = 24;
// The link mark's width of 24 plus a gap of 4 before the picture.
constexpr int pictureOffset = 28;
constexpr int devicePitch = 32;
constexpr int listWidth = 180;
constexpr int listRowHeight = 24;
} // namespace

// The rescan button is placed from the right edge and so follows the panel's width, while the
// configuration button stays at the left.
constexpr Placement TxOptionbox::Layout::placements[] = {
    {L::rescanButton, 56, 0, 48, 48, 1, 0, 0, Placement::fromRight},
    {L::configButton, 8, 6, 160, 40},
};

// Builds the buttons first, since refresh recolours the rescan button and setSize has resized
// place both. An embedded panel creates them too but keeps them hidden, so the other methods need
// no null checks for them.
TxOptionbox::TxOptionbox(int width, bool embeddedIn, const RoutingTileNodes& nodesIn)
    : embedded(embeddedIn), nodes(nodesIn)
{
    // A wide or embedded panel puts the devices in its only row; otherwise they go in a second row
    // below the header. The width given here decides, as resized does not work it out again.
    top = width >= oneRowWidth || embedded ? 0 : rowHeight;

    const auto grey8 = paletteColour(gui_modules::grey8);
    rescanButton = std::make_unique<gui_modules::IconButton>(
        48, 48, resources::getImage("refreshX24Y24_png"), "RESCAN", gui_modules::IconButton::plainCaptionBelow, grey8,
        juce::Colour(gui_modules::IconButton::noBackground), paletteColour(gui_modules::grey5));
    rescanButton->iconWidth = 32;
    rescanButton->iconHeight = 32;
    rescanButton->addListener(this);
    addChildComponent(*rescanButton);

    // Watches the status and the device chain but not txDevc, which refresh itself writes. Without
    // a status node the list is empty, and refresh is called directly to set the initial look.
    std::vector<ncl::Cnode*> watched;
    if (nodes.status != nullptr)
        watched = {nodes.status->txStat, nodes.status->txDevices};
    bindings.bind(statusBinding, watched, [this] { refresh(); });
    if (watched.empty())
        refresh();

    configButton = std::make_unique<gui_modules::MultiButton>(160, 40, resources::getImage("listboxX4Y16_png"),
                                                              "TX CONFIGURATION", gui_modules::MultiButton::iconRight,
                                                              gui_modules::MultiButton::titleAndValue);
    configButton->background = paletteColour(gui_modules::grey1);
    configButton->setParameter(nodes.streamSplit);
    configButton->addListener(this);
    addChildComponent(*configButton);

    rescanButton->setVisible(!embedded);
    configButton->setVisible(!embedded);
    setSize(width, top == 0 ? rowHeight : 2 * rowHeight);
}

TxOptionbox::~TxOptionbox()
{
    rescanButton->removeListener(this);
    configButton->removeListener(this);
}

// The devices start at the left edge when embedded, where the buttons are hidden, or when narrower
// than 600; otherwise they start at 168, clear of the configuration button.
int TxOptionbox::rowStartX() const
{
    return embedded || getWidth() < 600 ? 0 : headerButtonRight;
}

// Updates the button's colour, then has the codes rewritten from the device chain before reading
// them back, so that what is painted matches the chain as it is now.
void TxOptionbox::refresh()
{
    const int status = nodes.status != nullptr ? ncl::indexOf(nodes.status->txStat) : 0;
    const auto statusColour = status == statusError ? juce::Colour(tiles::alertRed)
                              : status == statusOk  ? juce::Colour(okColour)
                                                    : paletteColour(gui_modules::grey5);
    rescanButton->onColour = paletteColour(gui_modules::grey8);
    rescanButton->offColour = statusColour;
    rescanButton->repaint();

    updateDeviceCodes();
    const auto codes = ncl::copiedText(nodes.status != nullptr ? nodes.status->txDevc : nullptr);
    deviceCount = ae::devices::stageBoxCodeCount(codes.c_str(), (int) codes.size());
    // Only deviceCount characters are copied and no terminator is added, so deviceCodes has to be
    // read together with the count.
    std::memcpy(deviceCodes, codes.data(), (size_t) deviceCount);
    repaint();
}

// Turns the text of the device chain into code letters, which paint later maps to pictures one by
// one. Without a status node or a txDevc there is nowhere to write, and nothing is done.
void TxOptionbox::updateDeviceCodes()
{
    if (nodes.status == nullptr || nodes.status->txDevc == nullptr)
        return;
    // Connected, the link's reader rewrites the console's device chain.
    const auto devices = ncl::copiedText(nodes.status->txDevices);
    // One more than the largest number of codes, for the terminator that setFromText needs.
    char codes[ae::devices::maxStageBoxCodes + 1];
    ae::devices::parseStageBoxChain(devices.c_str(), (int) devices.size(), codes);
    // Forced: the console reads the letters back, and the editor writes them whatever their flags say.
    nodes.status->txDevc->setFromText(codes, -1, ncl::force, ncl::editorSource);
}

void TxOptionbox::buttonClicked(juce::Button* button)
{
    if (button == configButton.get() && nodes.streamSplit != nullptr)
    {
        auto list = std::make_unique<gui_modules::ZarnListBox>(listWidth, listRowHeight, 0, nodes.streamSplit, 0,
                                                               gui_modules::ZarnListBox::byIndex);
        // With no parent component the call-out takes screen coordinates, hence getScreenBounds.
        // It owns the list from here on and the call returns at once.
        juce::CallOutBox::launchAsynchronously(std::move(list), configButton->getScreenBounds(), nullptr);
    }
    else if (button == rescanButton.get() && nodes.driver != nullptr)
        nodes.driver->applyStreamConfig();
}

// Fills the header band and the device row, then draws the chain from left to right as a link mark
// and a picture per device. With no devices it hands the row to paintNoConnections instead.
void TxOptionbox::paint(juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    g.setColour(juce::Colour(bandColour));
    if (!embedded)
        g.fillRect(0, 0, w, w <= 600 ? narrowBandHeight : rowHeight);
    g.fillRect(0, top, w, h - top);

    const juce::Rectangle<int> row(0, top, w, h - top);
    if (deviceCount == 0)
        return paintNoConnections(g, row);

    int x = rowStartX();
    const int y = top + (h - top) / 2;
    // Also stops once x has passed the right edge, as further devices could not be seen.
    for (int i = 0; i < deviceCount && x < w; ++i)
    {
        g.setColour(paletteColour(gui_modules::grey4));
        g.fillRoundedRectangle((float) x, (float) (y - 2), (float) linkMarkWidth, 2.0f, 2.0f);
        const char* name = ae::devices::stageBoxPictureOf(deviceCodes[i]);
        // A code without a picture still gets its link mark and a step of 32, so the devices after
        // it keep their order.
        if (name == nullptr)
        {
            x += devicePitch;
            continue;
        }
        const auto picture = resources::getImage(name);
        const int pw = picture.getWidth();
        const int ph = picture.getHeight();
        // Pictures are drawn at half their pixel size and centred on y: one 48 high becomes 24
        // high and starts at y - 12.
        g.drawImage(picture, x + pictureOffset, y - ph / 4, pw / 2, ph / 2, 0, 0, pw, ph);
        // For a picture 80 wide, drawn from x + 28 to x + 68, the next link mark starts at x + 72,
        // which leaves a gap of 4.
        x += pw / 2 + devicePitch;
    }
}

void TxOptionbox::resized()
{
    gui_modules::place(Layout::placements, getWidth(), getHeight(),
                       [this](int child, int n) { return childAt(child, n); });
}

// The repeat number is ignored because each placement row here stands for a single button.
juce::Component* TxOptionbox::childAt(int child, int)
{
    switch (child)
    {
        case L::rescanButton:
            return rescanButton.get();
        case L::configButton:
            return configButton.get();
        default:
            return nullptr;
    }
}
