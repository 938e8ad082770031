// Tests of the DAW engine: settings and their change hook, the routing of its words, strip buttons and paging.
#include "ce/daw/Cdawengine.h"

#include "../FullTreeTestSupport.h"

#include <gtest/gtest.h>

namespace
{
using Messages = std::vector<std::string>;

class DawTest : public zarn::test::FullTreeTest
{
protected:
    ce::Cdawengine& daw() { return *local().dawEngine; }

    /** DAW ENABLE and DAW ON, with a connection, emulation and configuration by name. */
    void setUp(const char* connection, const char* emulation, const char* configuration)
    {
        daw().enable->setIndex(1);
        daw().connection->setFromText(connection);
        daw().emulation->setFromText(emulation);
        ASSERT_TRUE(daw().configuration->setFromText(configuration)) << configuration;
        daw().dawOn->setIndex(1);
        takeMidi();
    }
};

TEST_F(DawTest, SettingsAndTheirChangeHook)
{
    auto& d = daw();
    EXPECT_EQ(zarn::test::childKeys(d),
              (std::vector<std::string>{"on", "conn", "emul", "config", "ccup", "disjog", "preset", "$on", "$bpage",
                                        "$btntouch", "$btnvpot", "$btnrecrdy", "$btnauto", "$btnvsel", "$btninsert"}));
    EXPECT_STREQ(d.preset->getText(true), "-");

    // DAW ON is writable only while DAW ENABLE is on, and every setup change clears the run-time state.
    d.enable->setIndex(1);
    d.enable->setIndex(0);
    EXPECT_TRUE(d.dawOn->isReadOnly());
    d.dawOn->setIndex(1);
    EXPECT_EQ(d.dawOn->getIndex(), 0);
    d.enable->setIndex(1);
    EXPECT_FALSE(d.dawOn->isReadOnly());
    d.dawOn->setIndex(1);
    d.buttonSelectAuto->setIndex(1);
    d.lights[3]->setIndex(2);
    d.strips[4]->upperText->setFromText("VOX");
    d.buttonPage->setIndex(3);
    d.emulation->setFromText("HUI");
    EXPECT_EQ(d.dawOn->getIndex(), 0);
    EXPECT_EQ(d.buttonSelectAuto->getIndex(), 0);
    EXPECT_EQ(d.lights[3]->getIndex(), 0);
    EXPECT_STREQ(d.strips[4]->upperText->getString()->getText(), "");
    EXPECT_STREQ(d.assignmentText->getString()->getText(), "DAW");
    EXPECT_EQ(d.buttonPage->getValue(), 1.0f);

    // The configuration list follows the port and emulation; its position stays.
    d.connection->setFromText("USB");
    d.configuration->setFromText("MSTR");
    EXPECT_STREQ(d.configuration->getText(true), "SINGLE HUI");
    d.connection->setFromText("DIN");
    EXPECT_EQ(d.configuration->getSteps(), 2);
    EXPECT_STREQ(d.configuration->getText(false), "CC");
    EXPECT_STREQ(d.configuration->getText(true), "USER BUTTONS ONLY");
}

TEST_F(DawTest, StripButtonsGoToTheUnitOfTheirStrip)
{
    auto& d = daw();
    setUp("USB", "MCU", "MSTR1EXT");
    d.sendStripButton(d.strips[9], ce::Cdawengine::buttonVselect, true);
    EXPECT_EQ(takeMidi(), (std::vector<uint32_t>{0x2990217Fu}));

    // Strips beyond the configured units, and the master strip, are never sent.
    for (int strip : {16, 24})
        d.sendStripButton(d.strips[strip], ce::Cdawengine::buttonMute, true);
    d.configuration->setFromText("MSTR");
    d.sendStripButton(d.strips[9], ce::Cdawengine::buttonVselect, true);
    EXPECT_TRUE(takeMidi().empty());

    // With DIN only strips 0 to 7 go out, on cable 0; a select press moves the page, enabled or not.
    d.connection->setFromText("DIN");
    d.enable->setIndex(1);
    d.dawOn->setIndex(1);
    d.sendStripButton(d.strips[2], ce::Cdawengine::buttonFaderTouch, false);
    d.sendStripButton(d.strips[9], ce::Cdawengine::buttonSelect, true);
    EXPECT_EQ(takeMessages(), (Messages{"0: 90 6A 00"}));
    EXPECT_EQ(d.stripPage->getIndex(), 2);

    // Nothing at all while DAW ON is 0, whatever DAW ENABLE says.
    d.dawOn->setIndex(0);
    d.sendStripButton(d.strips[1], ce::Cdawengine::buttonSolo, true);
    EXPECT_TRUE(takeMidi().empty());
}

TEST_F(DawTest, HuiStripButtonsSelectTheZoneAndThenThePort)
{
    auto& d = daw();
    setUp("DIN", "HUI", "MSTR");
    d.stripPage->setIndex(4);
    d.sendStripButton(d.strips[3], ce::Cdawengine::buttonSelect, true);
    EXPECT_EQ(takeMidi(), (std::vector<uint32_t>{0x0BB00F03u, 0x0BB02F41u}));
    EXPECT_EQ(d.stripPage->getIndex(), 0);

    struct Case
    {
        int button;
        bool pressed;
        const char* port;
    };
    for (const auto& c :
         {Case{ce::Cdawengine::buttonFaderTouch, true, "40"}, Case{ce::Cdawengine::buttonSolo, true, "43"},
          Case{ce::Cdawengine::buttonMute, false, "02"}, Case{ce::Cdawengine::buttonRecord, true, "47"},
          Case{ce::Cdawengine::buttonInsert, true, "46"}})
    {
        d.sendStripButton(d.strips[5], c.button, c.pressed);
        EXPECT_EQ(takeMessages(), (Messages{"0: B0 0F 05", std::string("0: B0 2F ") + c.port})) << c.button;
    }
}

TEST_F(DawTest, SingleButtonsOfTheUserControlsGoToTheMasterUnit)
{
    auto& d = daw();
    setUp("USB", "MCU", "CC");
    d.sendMackieNote(128, true);
    d.sendHuiSwitch(110, true);
    d.sendMackieNote(93, true);
    d.sendUserButton(2, false);
    EXPECT_EQ(takeMessages(), (Messages{"1: 90 5D 7F", "1: 90 62 00"}));

    d.emulation->setFromText("HUI");
    d.enable->setIndex(1);
    d.sendMackieNote(93, true);
    d.sendUserButton(3, true);
    EXPECT_EQ(takeMessages(), (Messages{"1: B0 0F 0D", "1: B0 2F 43"}));
}

TEST_F(DawTest, PagingStopsAtTheLastPageOfTheConfiguration)
{
    auto& d = daw();
    struct Case
    {
        const char* configuration;
        int lastPage;
    };
    for (const auto& c : {Case{"MSTR2EXT", 5}, Case{"MSTR1EXT", 3}, Case{"MSTR", 1}, Case{"CC", 1}})
    {
        setUp("USB", "MCU", c.configuration);
        d.stripPage->setIndex(0);
        for (int i = 0; i < 8; ++i)
        {
            d.handleUserControl(1, true);
            d.handleUserControl(1, false);
        }
        EXPECT_EQ(d.stripPage->getIndex(), c.lastPage) << c.configuration;
    }

    // A later configuration change with "CC" or "MSTR" returns page 1 to 0; page down stops at 0.
    d.configuration->setFromText("MSTR");
    EXPECT_EQ(d.stripPage->getIndex(), 0);
    d.handleUserControl(2, true);
    EXPECT_EQ(d.stripPage->getIndex(), 0);

    // The page's strips answer the V-select and record functions.
    setUp("USB", "MCU", "MSTR2EXT");
    d.stripPage->setIndex(3);
    d.handleUserControl(7, true);
    d.handleUserControl(13, false);
    EXPECT_EQ(takeMessages(), (Messages{"2: 90 25 7F", "2: 90 07 00"}));
}

TEST_F(DawTest, TheHuiEditPage)
{
    auto& d = daw();
    setUp("DIN", "HUI", "MSTR");
    d.handleUserControl(0, true);
    EXPECT_EQ(d.stripPage->getIndex(), 6);
    d.handleUserControl(8, true);
    d.handleUserControl(10, false);
    d.handleUserControl(11, true);
    EXPECT_EQ(takeMessages(), (Messages{"0: B0 0F 1C", "0: B0 2F 44", "0: B0 0F 1C", "0: B0 2F 00"}));

    // Function 13 makes the jog wheel turn the fifth edit encoder until the page is left.
    d.handleUserControl(13, true);
    EXPECT_TRUE(d.isJogToEdit());
    d.turnEncoder(-1, 9);
    EXPECT_EQ(takeMessages(), (Messages{"0: B0 4C 41"}));
    d.handleUserControl(2, true);
    EXPECT_EQ(d.stripPage->getIndex(), 0);
    d.handleUserControl(6, true);
    EXPECT_FALSE(d.isJogToEdit());

    // In the Mackie emulation function 0 does nothing.
    d.emulation->setFromText("MCU");
    d.handleUserControl(0, true);
    EXPECT_EQ(d.stripPage->getIndex(), 0);
}
} // namespace
