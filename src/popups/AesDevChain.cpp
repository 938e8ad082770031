// The AES50 device-chain strip.
#include "popups/AesDevChain.h"

#include "ae/Ciostat.h"
#include "ae/Cstat.h"
#include "gui_modules/Palette.h"
#include "resources/ImageCatalogue.h"

namespace
{
// Draws a chain of devices as bars and pictures from left to right. setPort binds the text of one
// port; listenCallback parses that text into deviceCodes and deviceCount and asks for a repaint,
// and paint works from those two alone.
constexpr juce::uint32 rowColour = 0xff2b2b2b;
constexpr int barWidth = 48;
/** The picture stands this far right of its bar's start; the next bar this far beyond the picture. */
constexpr int pictureOffset = 52;
constexpr int devicePitch = 56;
} // namespace

void paintNoConnections(juce::Graphics& g, juce::Rectangle<int> row)
{
    g.setColour(juce::Colour(tiles::unavailableText));
    g.setFont(juce::Font("Arial", 24.0f, juce::Font::plain));
    // The text box is 28 high and centred: in a row 58 high it starts at 29 - 14 = 15.
    g.drawText("NO CONNECTIONS", row.getX(), row.getY() + row.getHeight() / 2 - 14, row.getWidth(), 28,
               juce::Justification::centred, false);
}

AesDevChain::AesDevChain(int width, const RoutingTileNodes& nodesIn) : nodes(nodesIn)
{
    setSize(width, height);
}

AesDevChain::~AesDevChain() = default;

void AesDevChain::setPort(int port)
{
    // An invalid port or a missing status node leaves the earlier binding in place.
    if (port < 0 || port >= portCount || nodes.status == nullptr)
        return;
    auto* status = dynamic_cast<ae::Ciostat*>(nodes.status->portStatus[port]);
    // A node of another type binds null, so the strip does not keep following the port shown
    // before.
    devices.bind(status != nullptr ? status->devices : nullptr);
}

void AesDevChain::listenCallback(int, ncl::Cnode*)
{
    // Connected, the link's reader rewrites the console's device chain.
    const auto text = ncl::copiedText(devices.getParameter());
    deviceCount = ae::devices::parseAes50Chain(text.c_str(), (int) text.size(), deviceCodes);
    repaint();
}

void AesDevChain::paint(juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    g.fillAll(juce::Colour(rowColour));
    if (deviceCount == 0)
        return paintNoConnections(g, getLocalBounds());
    int x = 0;
    for (int i = 0; i < deviceCount; ++i)
    {
        g.setColour(gui_modules::paletteColour(gui_modules::grey4));
        g.fillRoundedRectangle((float) x, (float) (h / 2 - 2), (float) barWidth, 4.0f, 4.0f);
        const auto& model = ae::devices::aes50Model(deviceCodes[i]);
        const auto picture = resources::getImage(ae::devices::devicePictureName(model.picture));
        const int pw = picture.getWidth();
        const int ph = picture.getHeight();
        // Half size, centred on the bar: a 100 x 80 picture in a strip 58 high is drawn 50 x 40 at
        // y 29 - 20 = 9.
        g.drawImage(picture, x + pictureOffset, h / 2 - ph / 4, pw / 2, ph / 2, 0, 0, pw, ph);
        // With that picture in first place, it spans x 52 to 102 and the next bar starts at 106,
        // leaving a gap of 4.
        x += pw / 2 + devicePitch;
        if (x >= w)
            break;
    }
}
