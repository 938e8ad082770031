// The AES50 device strip and the stage-box link panel on a real tree: what each shows of the console's device
// texts, the codes the panel writes back, its sizes and rows by width and form, and the RESCAN key's status colour.
#include "ae/Ciostat.h"
#include "ae/Cstat.h"
#include "popups/AesDevChain.h"
#include "popups/PopupTestSupport.h"
#include "popups/TxOptionbox.h"
#include "resources/ImageManifest.h"
#include "support/PlacementChecks.h"

namespace
{
// Both panels are driven from the console side: a setter writes a device or state text into the
// status tree and delivers the pending notifications, and only then does a test read the panel.
// Because delivery belongs to the setters, an expectation may follow them directly. The panel
// sizes need no console text and are checked case by case from a table.
class DeviceChainPanelsTest : public zarn::test::PopupTest
{
protected:
    RoutingTileNodes nodes() { return RoutingTileNodes::of(engine.get(), local().tickTrigger); }
    ae::Cstat& status() { return *engine->stat; }
    // The port is the plain index into portStatus, and the strip's setPort() takes the same
    // number, so setDevices(1, ...) feeds the strip after setPort(1).
    void setDevices(int port, const char* text)
    {
        // The cast is to a reference, so a port node of another type throws std::bad_cast here
        // instead of giving a null pointer.
        dynamic_cast<ae::Ciostat&>(*status().portStatus[port])
            .devices->setFromText(text, -1, ncl::force, ncl::editorSource);
        deliver();
    }
    void setLink(const char* devices, const char* state)
    {
        status().txDevices->setFromText(devices, -1, ncl::force, ncl::editorSource);
        status().txStat->setFromText(state, -1, ncl::force, ncl::editorSource);
        deliver();
    }
};
} // namespace

TEST_F(DeviceChainPanelsTest, EveryDevicePictureIsAnImageOfItsOwn)
{
    for (int p = 0; p < ae::devices::pictureCount; ++p)
        EXPECT_NE(resources::findImageManifestEntry(ae::devices::devicePictureName(p)), nullptr) << p;
    EXPECT_NE(resources::findImageManifestEntry(ae::devices::unknownDevicePicture), nullptr);
}

TEST_F(DeviceChainPanelsTest, TheStripShowsThePortsRecognisedDevices)
{
    AesDevChain chain(600, nodes());
    EXPECT_EQ(chain.getHeight(), 58);
    setDevices(1, "SB3216,sb1608-2");
    chain.setPort(1);
    EXPECT_EQ(chain.getDeviceCount(), 2);
    // The second name is written "sb1608-2", in small letters and with a suffix, and still
    // resolves to the SB1608 model.
    EXPECT_STREQ(ae::devices::aes50Model(chain.getDeviceCode(1)).name, "SB1608");

    // Nine names go in and seven devices come out, so the count is not simply the number of fields
    // in the text.
    setDevices(1, "ZARN,ZARNX,ZARNFULL,SB164,SB168,SB1608,SB3216,SB3208,SB4808");
    EXPECT_EQ(chain.getDeviceCount(), 7);

    setDevices(1, "UNKNOWN,OTHER");
    EXPECT_EQ(chain.getDeviceCount(), 0);
    // A count of 0 does not mean a blank strip: the snapshot must still contain this grey.
    EXPECT_TRUE(showsColourIn(zarn::test::snapshot(chain), chain.getLocalBounds(), juce::Colour(0xff5f5f5f)));

    // Another port number leaves the strip where it was.
    chain.setPort(3);
    setDevices(0, "SB88");
    EXPECT_EQ(chain.getDeviceCount(), 0);
}

TEST_F(DeviceChainPanelsTest, ThePanelWritesTheCodesItShows)
{
    TxOptionbox panel(502, TxOptionbox::standAlone, nodes());
    setLink("", "-");
    EXPECT_STREQ(ncl::textOf(status().txDevc), "");
    EXPECT_EQ(panel.getDeviceCount(), 0);

    setLink("TXS3216,,TXD88", "OK");
    // One character stands for each field between commas: TXS3216 gives F, the empty field gives @
    // and TXD88 gives J. The empty field keeps its place, so the third device stays third.
    EXPECT_STREQ(ncl::textOf(status().txDevc), "F@J");
    ASSERT_EQ(panel.getDeviceCount(), 3);
    EXPECT_EQ(panel.getDeviceCode(1), '@');

    // Twenty devices go in and 15 are kept. The first name has no comma before it, because a
    // leading comma would make an empty field, which counts as a device too.
    std::string many;
    for (int i = 0; i < 20; ++i)
        many += i == 0 ? "TXS16" : ",TXS16";
    setLink(many.c_str(), "OK");
    EXPECT_EQ(panel.getDeviceCount(), 15);
}

TEST_F(DeviceChainPanelsTest, SizesAndRowsFollowTheWidthAndForm)
{
    struct Case
    {
        int width;
        bool embedded;
        int height;
        int top;
        int rowX;
        bool buttons;
    };
    // Going from 502 to 600 only moves the row's start from 0 to 168; at 700 the height also
    // halves from 116 to 58 and the top goes from 58 to 0. The embedded form keeps one height and
    // a start of 0 at both its widths, and hides both keys.
    const Case cases[] = {{502, false, 116, 58, 0, true},
                          {600, false, 116, 58, 168, true},
                          {700, false, 58, 0, 168, true},
                          {680, true, 58, 0, 0, false},
                          {502, true, 58, 0, 0, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.width);
        TxOptionbox panel(c.width, c.embedded, nodes());
        EXPECT_EQ(panel.getHeight(), c.height);
        EXPECT_EQ(panel.getTop(), c.top);
        EXPECT_EQ(panel.rowStartX(), c.rowX);
        EXPECT_EQ(panel.rescanButton->isVisible(), c.buttons);
        EXPECT_EQ(panel.configButton->isVisible(), c.buttons);
        // Comparing with an empty list, rather than asking for empty(), makes a failure print the
        // problems themselves.
        EXPECT_EQ(gui_modules::placementProblems(TxOptionbox::Layout::placements, c.width, c.height),
                  std::vector<std::string>());
        zarn::test::expectLaidOutFromTable(panel, TxOptionbox::Layout::placements);
    }
}

TEST_F(DeviceChainPanelsTest, TheRescanIconShowsTheLinkStatus)
{
    TxOptionbox panel(502, TxOptionbox::standAlone, nodes());
    // Red stands for ERR, green for OK and a palette grey for "-".
    const std::pair<const char*, juce::Colour> cases[] = {
        {"ERR", juce::Colour(0xfff25056)}, {"OK", juce::Colour(0xff00bf3f)}, {"-", palette(gui_modules::grey5)}};
    for (const auto& [state, colour] : cases)
    {
        setLink("TXS16", state);
        EXPECT_EQ(panel.rescanButton->offColour, colour) << state;
        // The on colour is the same for each state, so the status can be read from the off colour
        // alone.
        EXPECT_EQ(panel.rescanButton->onColour, palette(gui_modules::grey8)) << state;
    }
}
