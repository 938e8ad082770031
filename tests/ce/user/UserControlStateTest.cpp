// Tests that user-control assignments survive a state snapshot, and that re-typing never tears a parameter's list.
#include "../FullTreeTestSupport.h"
#include "ae/Cgroup.h"
#include "ce/user/CuserControls.h"
#include "engine/Cstatestorage.h"
#include "ncl/Cstr.h"
#include "ncl/Json.h"
#include "support/RenameStress.h"
#include "support/ScopedAppDataFolder.h"

#include <atomic>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <thread>

namespace
{
using StateTest = zarn::test::FullTreeTest;

/** Every assignment of the elements in a user-control tree as text: type, parameter values and name. */
std::string assignments(const ce::CuserControls& user)
{
    // Turns a whole user-control tree into one string, so that the slot file test can compare
    // trees before saving, after wiping and after loading. The remaining tests look at single
    // elements: a group choice written to JSON by name or by index, and parameters read on one
    // thread while another renames the group or changes the type. What they share is that an
    // assignment's text depends on state outside the parameter, such as a group's name or the
    // type's list of items, and has to stay whole when that changes.
    std::string all;
    user.forEachElement(
        [&all](ce::CuserControlElement& e)
        {
            // Detached elements have no path and are left out of dumps, so their values cannot
            // come back from a file and would make the comparison fail.
            if (e.getParent() == nullptr)
                return;
            all += e.mode->getText(false);
            for (auto* par : e.params)
            {
                Cstr<32> value;
                par->formatValue(value, false, false, false);
                // A hidden parameter counts only as "-". Its value means nothing for the current
                // type and may differ after a load.
                all += par->isVisible() ? std::string(",") + value.getText() : std::string(",-");
            }
            all += std::string(",") + e.name->getString()->getText() + ";";
        });
    return all;
}

TEST_F(StateTest, EveryAssignmentSurvivesASlotFile)
{
    zarn::test::ScopedAppDataFolder folder;
    ce::Cstatestorage storage(60000);
    ce::StateTrees trees;
    trees.audioEngine = engine.get();
    trees.localEngine = &local();
    trees.mirror = &mirror();
    storage.setTrees(trees, nullptr);

    // DCA groups with empty and with equal names: their items cannot be read back by name.
    engine->dcas[4]->name->setFromText("VOX");
    engine->dcas[5]->name->setFromText("VOX");
    for (auto* engineTree : {&local(), &mirror()})
    {
        auto& user = *engineTree->userControls;
        int n = 0;
        user.forEachElement(
            [&n](ce::CuserControlElement& e)
            {
                const int types = ce::getAssignmentTypeCount(e.isEncoder());
                // Runs through the types from 1 to types - 1 and skips 0, the type that the wipe
                // below sets. No element starts in the state it is wiped to.
                e.mode->setIndex(1 + n % (types - 1));
                // Spreads the values over 0 to 28 so that neighbouring parameters differ: element
                // 4 gets 28, 31 % 29 = 2 and 34 % 29 = 5.
                for (int p = 0; p < 3; ++p)
                    e.params[p]->setIndex((n * 7 + p * 3) % 29);
                ++n;
            });
        // These fixed picks have to come after the loop, which would overwrite them. They cover a
        // group chosen by index, one with a duplicate name, a page with a second parameter and an
        // element with a name of its own.
        user.getElement(6, 0, 0)->mode->setFromText("DCA");
        user.getElement(6, 0, 0)->params[0]->setIndex(3);
        user.getElement(6, 1, 0)->mode->setFromText("DCA");
        user.getElement(6, 1, 0)->params[0]->setIndex(5);
        user.getElement(6, 2, 1)->mode->setFromText("PAGE");
        user.getElement(6, 2, 1)->params[0]->setFromText("SENDV");
        user.getElement(6, 2, 1)->params[1]->setIndex(11);
        user.getElement(6, 3, 1)->name->setFromText("KICK");
    }
    // The texts are taken only once the engine is idle, so a change still being worked on cannot
    // fall between the text and the file.
    engine->waitIdle();
    const auto localBefore = assignments(*local().userControls);
    const auto mirrorBefore = assignments(*mirror().userControls);
    ASSERT_TRUE(storage.write());

    // Wipes types and names in both trees, so that what is found after the load can only come from
    // the file.
    for (auto* engineTree : {&local(), &mirror()})
        engineTree->userControls->forEachElement(
            [](ce::CuserControlElement& e)
            {
                e.mode->setIndex(0);
                e.name->setFromText("");
            });
    engine->waitIdle();
    // Without this check a wipe that did nothing would let the test pass even if load() restored
    // nothing.
    ASSERT_NE(assignments(*mirror().userControls), mirrorBefore);

    ASSERT_TRUE(storage.load(true));
    engine->waitIdle();
    EXPECT_EQ(assignments(*local().userControls), localBefore);
    EXPECT_EQ(assignments(*mirror().userControls), mirrorBefore);
    // Checked by index as well, because the text of group 4 and group 5 reads the same.
    EXPECT_EQ(mirror().userControls->getElement(6, 1, 0)->params[0]->getIndex(), 5);
}

TEST_F(StateTest, AGroupChoiceWhoseNameDoesNotReadBackTravelsAsItsIndexInJson)
{
    // The names differ only in case, and a lookup of "vox" finds group 2 first. Group 3 therefore
    // goes out as the number 3, while group 2 can use its name.
    engine->dcas[2]->name->setFromText("VOX");
    engine->dcas[3]->name->setFromText("vox");
    auto& e = encoder();
    assign(e, "DCA", {3});
    ncl::JsonDocument document(1 << 16);
    auto root = document.root();
    root.setEmptyObject();
    ASSERT_TRUE(e.exportJson(root, "enc", false));
    EXPECT_EQ(root.getMember("enc").getMember("dca").toPrettyText(), "3");

    // Moves the parameter away from 3 first, so that the import has to set it.
    e.params[0]->setIndex(0);
    ASSERT_TRUE(e.execJson(root.getMember("enc"), ncl::editorSource, false));
    EXPECT_EQ(e.params[0]->getIndex(), 3);

    // A name that reads back goes as the name.
    e.params[0]->setIndex(2);
    ASSERT_TRUE(e.exportJson(root, "enc", false));
    EXPECT_EQ(root.getMember("enc").getMember("dca").toPrettyText(), "\"VOX\"");
}

// The console link's reader renames a group while the state storage dumps, and a document exports, the assignment
// that names it.
TEST_F(StateTest, AGroupRenamedOnAnotherThreadIsSavedWholeInTheDumpAndInJson)
{
    auto& e = encoder();
    assign(e, "DCA", {2});
    auto* name = engine->dcas[2]->name;
    // The two names differ in length and in every position, so a mix of old and new text equals
    // neither of them.
    const std::string names[2] = {"DRUMS", "VOCALS"};
    const auto rename = [name](const std::string& text) { name->setFromText(text.c_str(), -1, ncl::noForce, 1); };
    const auto span = std::chrono::milliseconds(300);

    const auto dumped = zarn::test::countTornReads(
        names, rename,
        [&e]
        {
            // Goes through formatValue() into a local buffer, so the returned string is this
            // reader's own copy and cannot change while it is being compared.
            Cstr<32> text;
            e.params[0]->formatValue(text, false, false, true);
            return std::string(text.getText());
        },
        span);
    EXPECT_EQ(dumped.torn, 0) << "of " << dumped.reads << " dumps, the first torn: \"" << dumped.firstTorn << "\"";

    const auto exported = zarn::test::countTornReads(
        names, rename,
        [&e]
        {
            ncl::JsonDocument document(4096);
            auto root = document.root();
            root.setEmptyObject();
            e.exportJson(root, "enc", false);
            const auto value = root.getMember("enc").getMember("dca");
            // A name is taken without its JSON quotes so that it can be compared directly. If the
            // choice went out as an index, its digits would match neither name and count as torn.
            return value.isString() ? std::string(value.asString(), value.stringLength()) : value.toPrettyText();
        },
        span);
    EXPECT_EQ(exported.torn, 0) << "of " << exported.reads << " exports, the first torn: \"" << exported.firstTorn
                                << "\"";
}

TEST(UserControlRetyping, AReaderNeverSeesANewCountWithAnOldList)
{
    CcontrolEngine local(nullptr);
    auto& e = *local.userControls->getElement(6, 0, 1);
    e.params[0]->setPosition(1.0f);

    // At its last position the first parameter names the last DAW function or the last SD transport item; a count
    // paired with the other type's list would read past the shorter list.
    std::atomic<bool> stop{false};
    std::atomic<int> bad{0};
    std::thread reader(
        [&]
        {
            while (!stop.load())
            {
                // The accepted texts are the last item of each of the two lists, and the empty
                // one. Anything else means that count and list came from different types.
                const std::string text = e.params[0]->getText(false);
                if (text != "SP6" && text != "NEXT_S" && text != "")
                    bad.fetch_add(1);
            }
        });
    // Even rounds select the DAW buttons and odd rounds the SD transport, so each step swaps the
    // list while the reader keeps asking for the text.
    for (int i = 0; i < 20000; ++i)
        e.mode->setIndex(i % 2 == 0 ? ce::buttonDawButton : ce::buttonSdRecorderA);
    stop.store(true);
    // The reader uses the locals of this test by reference, so it has to end before they go out of
    // scope. Joining also makes the final count complete.
    reader.join();
    EXPECT_EQ(bad.load(), 0);
}
} // namespace
