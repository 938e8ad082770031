// The library page in the running editor, as a user reaches it: F8 shows the file browser over the working folder
// where the placeholder stood; a subfolder's arrow enters it and the header's arrow returns; a picture of the page
// goes to the test's home folder, or to the folder ZARN_SCREENSHOTS names.
#include "app/ChannelSection.h"
#include "app/LibraryBrowserHost.h"
#include "engine/EngineStart.h"
#include "gui_modules/MouseGestures.h"
#include "library/DocumentFrame.h"
#include "popups/AlertWin.h"
#include "support/EditorWindowRig.h"
#include "views/CallbackEvent.h"

#include <cstdlib>
#include <set>

namespace
{
using zarn::test::EditorWindowRig;
using zarn::test::pumpMessages;
using zarn::test::pumpMessagesUntil;

class LibraryPage : public ::testing::Test
{
protected:
    static void TearDownTestSuite() { stopEngine(); }
};

std::vector<juce::String> shownNames(FileBrowser& browser)
{
    std::vector<juce::String> names;
    for (int r = 0; r < browser.getRowCount(); ++r)
        if (browser.getRow(r).isValid() && !browser.getRow(r).isHeader())
            names.push_back(browser.getRow(r).nameLabel.getText());
    return names;
}
} // namespace

TEST_F(LibraryPage, F8ShowsTheBrowserOverTheWorkingFolderWhoseFoldersOpenAndReturn)
{
    EditorWindowRig rig;
    auto* host = dynamic_cast<LibraryBrowserHost*>(&rig.main().getChannelSection().getPageView(app::PageView::library));
    ASSERT_NE(host, nullptr);
    auto& browser = host->getBrowser();
    EXPECT_EQ(browser.getBounds(), juce::Rectangle<int>(8, 64, 548, 372));
    EXPECT_EQ(browser.getUsage(), 2);
    EXPECT_EQ(host->getList().capacity, 1000);

    // The working folder of "libhomedir", made at start; what a document writer adds shows at its notice.
    const auto home = juce::File(juce::String(ncl::textOf(EditorWindowRig::preferences().libraryHome)));
    ASSERT_TRUE(home.isDirectory());
    EXPECT_EQ(browser.getBaseFolder(), home.getFullPathName().toStdString());
    home.getChildFile("Tour").createDirectory();
    home.getChildFile("Tour/gig.show").replaceWithText("{}");
    home.getChildFile("Opening.snap").replaceWithText("{}");
    home.getChildFile("Lead~vocal.chn").replaceWithText("{}");
    notifyLibraryFilesChanged();
    ASSERT_TRUE(pumpMessagesUntil([&] { return browser.getFileList().count == 3; }));

    ASSERT_TRUE(rig.press("F8"));
    ASSERT_TRUE(pumpMessagesUntil([&] { return browser.isShowing(); }));
    EXPECT_EQ(shownNames(browser), (std::vector<juce::String>{"Tour", "Lead", "Opening"}));

    auto& folderRow = browser.getRow(1);
    zarn::test::click(folderRow, {(float) folderRow.getWidth() - 16, 20.0f});
    ASSERT_TRUE(pumpMessagesUntil([&] { return browser.getFolderText() != browser.getBaseFolder(); }));
    EXPECT_EQ(shownNames(browser), (std::vector<juce::String>{"gig"}));

    const auto shot = host->createComponentSnapshot(host->getLocalBounds(), true, 1.0f);
    const char* chosen = std::getenv("ZARN_SCREENSHOTS");
    const auto folder = chosen != nullptr && *chosen != 0
                            ? juce::File(juce::String(chosen))
                            : juce::File::getSpecialLocation(juce::File::userHomeDirectory);
    {
        const auto file = folder.getChildFile("library-page.png");
        file.deleteFile();
        juce::FileOutputStream out(file);
        ASSERT_TRUE(out.openedOk());
        EXPECT_TRUE(juce::PNGImageFormat().writeImageToStream(shot, out));
    }
    std::set<juce::uint32> colours;
    for (int y = 0; y < shot.getHeight(); y += 3)
        for (int x = 0; x < shot.getWidth(); x += 3)
            colours.insert(shot.getPixelAt(x, y).getARGB());
    EXPECT_GT(colours.size(), 3u);

    zarn::test::click(browser.getRow(0), {200.0f, 20.0f});
    ASSERT_TRUE(pumpMessagesUntil([&] { return browser.getFolderText() == browser.getBaseFolder(); }));
    EXPECT_EQ(shownNames(browser), (std::vector<juce::String>{"Tour", "Lead", "Opening"}));

    // A failed create shows the alert the browser prepared.
    browser.nameParameter.setFromText("..", -1, ncl::force, ncl::editorSource);
    browser.pendingAction = FileBrowser::createFolderAction;
    postCallbackEvent(&browser, CallbackEvent::nameEditorDone, 2, nullptr);
    ASSERT_TRUE(pumpMessagesUntil([] { return alertWin != nullptr && alertWin->isVisible(); }));
    EXPECT_EQ(alertWin->line2Label->getText(), "INVALID NAME");
    alertWin->setVisible(false);
    // Only what the test made goes: the folder may be the user's own.
    home.getChildFile("Tour").deleteRecursively();
    home.getChildFile("Opening.snap").deleteFile();
    home.getChildFile("Lead~vocal.chn").deleteFile();
}
