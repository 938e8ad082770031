// The key-mappings file: defaults without a file, a changed key saved as one MAPPING and one UNMAPPING and read back
// at the next start, a damaged file ignored and replaced by the bare root, the file replaced, never rewritten, and a
// directory in its place never replaced, and a pipe or an oversized file there neither waited on nor taken.
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "app/CommandTable.h"
#include "engine/EngineStart.h"
#include "support/EditorWindowRig.h"

#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

using zarn::test::EditorWindowRig;

namespace
{
class KeyMappingsFileTest : public ::testing::Test
{
protected:
    static void TearDownTestSuite() { stopEngine(); }

    static juce::KeyPressMappingSet& mappings(EditorWindowRig& rig) { return *rig.commands().getKeyMappings(); }
    static juce::KeyPress key(const char* description) { return juce::KeyPress::createFromDescription(description); }

    static bool muted() { return audioEngine->strips[0]->mute->isOn(); }
};
} // namespace

TEST_F(KeyMappingsFileTest, WithoutAFileEveryCommandHasItsDefaultKey)
{
    EditorWindowRig rig;
    EXPECT_FALSE(keyMappingsFile().exists());
    for (int i = 0; i < app::commandCount; ++i)
    {
        const auto& command = app::commandAt(i);
        juce::Array<juce::KeyPress> defaults{key(command.key)};
        if (command.shiftedKey != nullptr)
            defaults.add(key(command.shiftedKey));
        EXPECT_EQ(mappings(rig).getKeyPressesAssignedToCommand(command.id), defaults) << command.name;
    }
}

TEST_F(KeyMappingsFileTest, AMovedKeyIsSavedAsOneMappingAndOneUnmappingAndReadBackAtTheNextStart)
{
    juce::String saved;
    {
        EditorWindowRig rig;
        // As the key-map editor does it: the old key goes, the new one comes.
        mappings(rig).removeKeyPress(key("shift + M"));
        mappings(rig).addKeyPress(app::toggleMute, key("ctrl + M"));
        saveKeyMappings(rig.commands());

        const auto xml = juce::parseXML(keyMappingsFile());
        ASSERT_NE(xml, nullptr);
        EXPECT_TRUE(keyMappingsFile().loadFileAsString().startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        EXPECT_TRUE(xml->hasTagName("KEYMAPPINGS"));
        EXPECT_TRUE(xml->getBoolAttribute("basedOnDefaults"));
        ASSERT_EQ(xml->getNumChildElements(), 2);
        const auto* mapping = xml->getChildByName("MAPPING");
        const auto* unmapping = xml->getChildByName("UNMAPPING");
        ASSERT_NE(mapping, nullptr);
        ASSERT_NE(unmapping, nullptr);
        EXPECT_EQ(mapping->getStringAttribute("commandId"), "2026");
        EXPECT_EQ(mapping->getStringAttribute("key"), "ctrl + M");
        EXPECT_EQ(mapping->getStringAttribute("description"), "Toggle MUTE");
        EXPECT_EQ(unmapping->getStringAttribute("commandId"), "2026");
        EXPECT_EQ(unmapping->getStringAttribute("key"), "shift + M");
        saved = keyMappingsFile().loadFileAsString();
    }
    EditorWindowRig rig([&](Clocalprefs&) { keyMappingsFile().replaceWithText(saved); });
    CcontrolEngine::getLocal()->selectedStrip->setIndex(0);
    const bool before = muted();
    EXPECT_FALSE(rig.press("shift + M"));
    EXPECT_EQ(muted(), before);
    EXPECT_TRUE(rig.press("ctrl + M"));
    EXPECT_NE(muted(), before);
    rig.press("ctrl + M");
}

TEST_F(KeyMappingsFileTest, ADamagedFileIsIgnoredAndReplacedByTheBareRootThroughARename)
{
    EditorWindowRig rig([](Clocalprefs&)
                        { keyMappingsFile().replaceWithText("KEYMAPPINGS <MAPPING commandId=\"2026\""); });
    EXPECT_EQ(mappings(rig).getKeyPressesAssignedToCommand(app::toggleMute),
              juce::Array<juce::KeyPress>{key("shift + M")});

    const auto before = keyMappingsFile().getFileIdentifier();
    saveKeyMappings(rig.commands());
    EXPECT_EQ(keyMappingsFile().loadFileAsString(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<KEYMAPPINGS basedOnDefaults=\"1\"/>\r\n");
    // A new file took the old one's place; nothing else is left in the folder.
    EXPECT_NE(keyMappingsFile().getFileIdentifier(), before);
    for (const auto& entry : juce::RangedDirectoryIterator(keyMappingsFile().getParentDirectory(), false, "*keys*"))
        EXPECT_EQ(entry.getFile(), keyMappingsFile());
}

TEST_F(KeyMappingsFileTest, ADirectoryInTheFilesPlaceIsNeverReplaced)
{
    EditorWindowRig rig([](Clocalprefs&) { keyMappingsFile().createDirectory(); });
    saveKeyMappings(rig.commands());
    EXPECT_TRUE(keyMappingsFile().isDirectory());
    EXPECT_TRUE(
        keyMappingsFile().getParentDirectory().findChildFiles(juce::File::findFiles, false, "*.saving").isEmpty());
    keyMappingsFile().deleteRecursively();
}

TEST_F(KeyMappingsFileTest, APipeOrAnOversizedFileInTheFilesPlaceLeavesTheDefaultKeysWithoutWaiting)
{
    const juce::String moved = "<KEYMAPPINGS basedOnDefaults=\"1\"><MAPPING commandId=\"2026\" key=\"ctrl + M\"/>"
                               "</KEYMAPPINGS>";
    const std::function<void()> makers[] = {
        [] { ASSERT_EQ(mkfifo(keyMappingsFile().getFullPathName().toRawUTF8(), 0600), 0); },
        // A file the editor would take, were it not padded past any real set of mappings.
        [&] { keyMappingsFile().replaceWithText(moved + juce::String::repeatedString(" ", 1 << 20)); },
    };
    for (const auto& make : makers)
    {
        EditorWindowRig rig(
            [&](Clocalprefs&)
            {
                keyMappingsFile().getParentDirectory().createDirectory();
                make();
            });
        EXPECT_TRUE(mappings(rig).getKeyPressesAssignedToCommand(app::toggleMute).contains(key("shift + M")));
        EXPECT_FALSE(mappings(rig).getKeyPressesAssignedToCommand(app::toggleMute).contains(key("ctrl + M")));
        keyMappingsFile().deleteFile();
    }
}
