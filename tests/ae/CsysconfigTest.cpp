// The system configuration node: its children, the persistent file at a first start, loading and saving rules.
#include "ae/Csysconfig.h"

#include "ncl/Cstr.h"
#include "support/ScopedAppDataFolder.h"

#include <gtest/gtest.h>

using zarn::test::ScopedAppDataFolder;

namespace
{
// The text saved after a reset: a key=value pair for each child in tree order, except those whose
// key begins with "$", and a comma after every pair, the last included. One test compares a new
// file with it in full and another writes it beforehand as an up-to-date file, so a new child,
// another default or another order has to be carried over here.
const char* const defaultLine = "consolename=Zarn-Edit,logflags=,ipmode=DHCP,ip0=0,ip1=0,ip2=0,ip3=0,msk0=0,msk1=0,"
                                "msk2=0,msk3=0,gw0=0,gw1=0,gw2=0,gw3=0,tcplock=0,usbh_spd=HS,opt_mod=NONE,";

juce::File persistentFile(const ScopedAppDataFolder& appData)
{
    return appData.file("ZarnEdit/persistent_data_file.txt");
}
} // namespace

TEST(Csysconfig, ChildrenInOrderWithTheirInternalValues)
{
    ae::Csysconfig cfg;
    Cstr<512> keys;
    ncl::forEachChild(cfg,
                      [&](ncl::Cnode& child)
                      {
                          // The name is appended to what keys already holds, and the space after
                          // it is why the expected text ends in one.
                          child.writeName(keys);
                          keys.appendChar(' ');
                      });
    EXPECT_STREQ(keys.getText(), "consolename logflags ipmode ip0 ip1 ip2 ip3 msk0 msk1 msk2 msk3 gw0 gw1 gw2 gw3 "
                                 "$ipapply $firmware $cnsmdl tcplock usbh_spd $usbspd_act opt_mod ");
    EXPECT_STREQ(cfg.firmware.getString()->getText(), "VERSION_FULL");
    EXPECT_STREQ(cfg.usbspdAct.getText(false), "HS");
    EXPECT_EQ(cfg.consolename.getCode(), 0x21);
    EXPECT_EQ(cfg.optMod.getCode(), 0x81);
}

TEST(Csysconfig, FirstStartWritesTheDefaultLine)
{
    ScopedAppDataFolder appData;
    // With the folder gone too, load() has nothing to read and the save has to create both the
    // folder and the file.
    appData.file("ZarnEdit").deleteRecursively();
    ae::Csysconfig cfg;
    EXPECT_FALSE(cfg.load());
    cfg.resetToDefaults();
    cfg.saveIfChanged();
    EXPECT_EQ(persistentFile(appData).loadFileAsString(), defaultLine);
}

TEST(Csysconfig, LoadAppliesTheFileWithoutRewritingIt)
{
    ScopedAppDataFolder appData;
    // The unknown key doesn't make the load fail, and settings the text leaves out, such as ip1
    // and usbh_spd, keep their defaults.
    persistentFile(appData).replaceWithText("consolename=STAGE,ipmode=STATIC,ip0=192,nosuchkey=1,");
    ae::Csysconfig cfg;
    EXPECT_TRUE(cfg.load());
    EXPECT_STREQ(cfg.consolename.getString()->getText(), "STAGE");
    EXPECT_EQ(cfg.ipmode.getIndex(), 1);
    EXPECT_EQ(cfg.ip[0].getIndex(), 192);
    EXPECT_EQ(cfg.ip[1].getIndex(), 0);
    EXPECT_EQ(cfg.usbhSpd.getIndex(), 1);
}

TEST(Csysconfig, ResetKeepsAddressesAndOversizedFileIsReplaced)
{
    ScopedAppDataFolder appData;
    persistentFile(appData).replaceWithText(juce::String::repeatedString("x", 4097));
    ae::Csysconfig cfg;
    // These values differ from the defaults so that the reset shows: name and mode go back, the
    // gateway part stays 7.
    cfg.consolename.setFromText("FOH");
    cfg.ipmode.setIndex(1);
    cfg.gw[2].setInt(7);
    EXPECT_FALSE(cfg.load());
    cfg.resetToDefaults();
    EXPECT_STREQ(cfg.consolename.getString()->getText(), "Zarn-Edit");
    EXPECT_EQ(cfg.ipmode.getIndex(), 0);
    EXPECT_EQ(cfg.gw[2].getIndex(), 7);
    cfg.saveIfChanged();
    const auto text = persistentFile(appData).loadFileAsString();
    EXPECT_TRUE(text.startsWith("consolename=Zarn-Edit,"));
    EXPECT_TRUE(text.contains("gw2=7,"));
    EXPECT_FALSE(text.contains("$"));
}

TEST(Csysconfig, SaveLeavesAnEqualFileAlone)
{
    ScopedAppDataFolder appData;
    persistentFile(appData).replaceWithText(defaultLine);
    // Months count from 0 here, so this is 1 January 2001. Any rewrite would give the file a much
    // later time.
    const juce::Time past(2001, 0, 1, 0, 0);
    persistentFile(appData).setLastModificationTime(past);
    ae::Csysconfig cfg;
    cfg.resetToDefaults();
    cfg.saveIfChanged();
    EXPECT_EQ(persistentFile(appData).getLastModificationTime(), past);

    // A real change must still reach the file, or a save that never writes would pass the check
    // above.
    cfg.tcplock.setInt(1);
    cfg.saveIfChanged();
    EXPECT_TRUE(persistentFile(appData).loadFileAsString().contains("tcplock=1,"));
}
