// Tests of the user-control tree: layers, blocks, which parts stand outside the tree, and what a dump holds.
#include "ce/user/CuserControls.h"

#include "../ControlEngineTestSupport.h"

#include <gtest/gtest.h>

namespace
{
using zarn::test::childKeys;
using zarn::test::pathOf;

// Builds user-control trees without the full console and checks their shape: the order of the
// keys, the path of an element, and which parts of a block are listed as its children. A layer's
// kind decides which parts are attached. The others still exist as objects and can be reached
// through getElement(), but have no parent, hence no path and no place in a dump. The last test
// compares an element's own listing with the dump of the whole tree.
TEST(CuserControls, LayersInOrderWithTheirKeysAndIndices)
{
    zarn::test::MirrorFixture fixture;
    auto& user = *fixture.mirror->userControls;
    // Three parameters come before the layers, so a layer's number is its position in this list
    // minus three: "gpio" at 3 is layer 0, "5" at 13 is layer 10 and "MM" at 29 is layer 26.
    std::vector<std::string> expected = {"sel", "mode", "cmode", "gpio", "user", "daw1", "daw2", "daw3", "daw4"};
    for (int n = 1; n <= 16; ++n)
        expected.push_back(std::to_string(n));
    for (const char* key : {"U1", "U2", "U3", "U4", "MM", "D1", "D2", "D3", "D4", "cuser"})
        expected.emplace_back(key);
    EXPECT_EQ(childKeys(user), expected);
    EXPECT_EQ(childKeys(*user.customUser), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_STREQ(user.getLayer(26)->getLabel(), "M/M");

    // Block 2's lower button on numbered layer 5 (layer number 10).
    auto* element = user.getElement(10, 1, 2);
    EXPECT_EQ(fixture.mirror->resolvePath("user.5.2.bd"), element);
    EXPECT_EQ(pathOf(*element), "/$ctl/user/5/2/bd");
    EXPECT_EQ(element->getLayerNumber(), 10);
    // Layers end at 30 ("D4"). A number past the end gives nullptr instead of an element.
    EXPECT_EQ(user.getElement(31, 0, 0), nullptr);
}

TEST(CuserControls, DetachedPartsOfEachLayerKind)
{
    zarn::test::MirrorFixture fixture;
    auto& user = *fixture.mirror->userControls;
    struct Case
    {
        int layer;
        std::vector<std::string> blockChildren;
    };
    // First and last layer of each kind: 0 is "gpio", 1 to 5 are "user" and the DAW layers, 6 to
    // 21 are the numbered ones and 22 to 30 are "U1" to "D4".
    const Case cases[] = {{0, {"bu"}},
                          {1, {"bu", "bd"}},
                          {5, {"bu", "bd"}},
                          {6, {"led", "col", "enc", "bu", "bd"}},
                          {21, {"led", "col", "enc", "bu", "bd"}},
                          {22, {"led", "col", "bu"}},
                          {30, {"led", "col", "bu"}}};
    for (const auto& c : cases)
        for (int b = 0; b < 4; ++b)
        {
            auto* block = user.getLayer(c.layer)->getBlock(b);
            EXPECT_EQ(childKeys(*block), c.blockChildren) << c.layer;
            // Detached parts still exist and still have their element number.
            EXPECT_EQ(block->getElement(0)->getElementNumber(), 0);
            EXPECT_NE(block->led, nullptr);
        }

    // The "gpio" layer's detached encoder has no path and re-types all the same.
    auto& gpioEncoder = *user.getElement(0, 0, 0);
    // Only the link from the element up to its block is missing. Its parameters still hang below
    // it, so changing the type can rename them as usual.
    EXPECT_EQ(gpioEncoder.getParent(), nullptr);
    EXPECT_EQ(gpioEncoder.params[0]->getParent(), &gpioEncoder);
    gpioEncoder.mode->setFromText("FDR");
    EXPECT_STREQ(gpioEncoder.params[0]->getName(), "ch");
}

TEST(CuserControls, ANewElementListsOnlyItsVisibleChildrenAndDumpsLeaveOutTheDetachedMembers)
{
    CcontrolEngine local(nullptr);
    auto& user = *local.userControls;
    auto& element = *user.getElement(6, 0, 1);
    Cstr<512> listing;
    element.describeText(listing, false);
    const std::string text = listing.getText();
    EXPECT_NE(text.find("mode"), std::string::npos);
    EXPECT_NE(text.find("$fname"), std::string::npos);
    EXPECT_EQ(text.find("n/a"), std::string::npos) << text;
    // A new element has type OFF, which uses none of its three parameters. They are hidden, which
    // is why "n/a" must not show up in the listing.
    for (int n = 0; n < 3; ++n)
        EXPECT_FALSE(element.params[n]->isVisible());

    Cstr<262144> dump;
    user.dumpText(dump, false);
    const std::string all = dump.getText();
    // "$fname" is in the element's listing above but must be missing here, so a dump holds less
    // than what describeText() shows.
    for (const char* absent : {"$daw", "sdIdx", "sessionpos1", "markerpos2", "fixfader", "$fname", "n/a"})
        EXPECT_EQ(all.find(absent), std::string::npos) << absent;
    // The "gpio" blocks hold only their upper buttons.
    EXPECT_NE(all.find("gpio.1.bu.mode=OFF,name=,..2.bu.mode=OFF,name=,..3."), std::string::npos) << all.substr(0, 200);
    EXPECT_EQ(user.sessionPosition[1]->getParent(), nullptr);
    EXPECT_EQ(user.programChange->getSteps(), 1);
    EXPECT_EQ(ce::getLibraryWindowMode().getSteps(), 3);
}
} // namespace
