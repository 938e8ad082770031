// The fader-layer pop-ups' file dialogs through the dialog layer: the save chooser with its ".layer" file and
// overwrite question, and the open chooser's warning for a file that is not there.
#include "library/pages/FaderLayerDocumentDialogs.h"

#include "engine/ConnectionTestSupport.h"
#include "library/FaderLayerDocument.h"
#include "support/ScriptedMessageBoxes.h"

namespace
{
using zarn::test::pumpPostedMessages;

class FaderLayerDocumentDialogsTest : public zarn::test::ConnectionFixture
{
protected:
    void SetUp() override
    {
        ConnectionFixture::SetUp();
        folder = juce::File::getSpecialLocation(juce::File::tempDirectory).getNonexistentChildFile("layers", "");
        folder.createDirectory();
    }
    void TearDown() override
    {
        folder.deleteRecursively();
        ConnectionFixture::TearDown();
    }

    void choose(const juce::File& chosen)
    {
        pumpPostedMessages();
        ASSERT_TRUE(dialogs.answerChoice(chosen));
        pumpPostedMessages();
    }

    juce::File folder;
    zarn::test::ScriptedMessageBoxes dialogs;
};
} // namespace

TEST_F(FaderLayerDocumentDialogsTest, TheChoosersSaveWithTheLayerExtensionAskBeforeReplacingAndWarnOfMissingFiles)
{
    saveFaderLayer(0, 0);
    ASSERT_EQ(dialogs.choices().size(), 1u);
    EXPECT_EQ(dialogs.choices()[0].title, "Save fader layer...");
    EXPECT_EQ(dialogs.choices()[0].start, defaultFaderLayerFile(0, 0));
    choose(folder.getChildFile("left.txt"));
    const auto saved = folder.getChildFile("left.layer");
    ASSERT_TRUE(saved.existsAsFile());

    // Over the same file again: the overwrite question, and its "Cancel" leaves the file as it was.
    saved.replaceWithText("kept");
    saveFaderLayer(0, 0);
    choose(folder.getChildFile("left.layer"));
    ASSERT_EQ(dialogs.openBoxes().size(), 1u);
    EXPECT_EQ(dialogs.openBoxes()[0].box.title, juce::String(popups::overwriteTitle));
    dialogs.answer(popups::keepButton);
    EXPECT_EQ(saved.loadFileAsString(), "kept");

    loadFaderLayer(0, 0);
    EXPECT_EQ(dialogs.choices().back().title, "Please select fader layer...");
    choose(folder.getChildFile("gone.layer"));
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_EQ(dialogs.shown().back().title, "Failed to open fader layer...");

    // Cancel does nothing at all.
    const auto boxes = dialogs.shown().size();
    loadFaderLayer(0, 0);
    choose(juce::File());
    EXPECT_EQ(dialogs.shown().size(), boxes);
}
