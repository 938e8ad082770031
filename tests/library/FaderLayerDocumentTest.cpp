// Fader-layer files: a layer's round trip, the editor's area cleared first, file names, and files that do not fit.
#include "library/FaderLayerDocument.h"

#include "LibraryRig.h"
#include "library/LibraryFolder.h"

#include <string>
#include <vector>

using zarn::test::LibraryRig;

namespace
{
// Writes fader layers to files of their own, loads them back, and checks the layer, the returned
// result and the messages to the user. The fixture makes the test's folder the library folder, so
// proposed file names can be compared with files in it. Layers come from the mirror engine,
// assign() fills their faders, and dump() turns a layer into text so that it can be compared as a
// whole.
class FaderLayerDocumentTest : public LibraryRig
{
protected:
    void SetUp() override
    {
        LibraryRig::SetUp();
        library::setLibraryFolder(folder);
    }

    // The results of getArea() and getLayer() are used unchecked, so callers must name an area and
    // a layer that exist.
    static ce::CfaderLayer& layer(int area, int number)
    {
        return *CcontrolEngine::getMirror()->getArea(area)->getLayer(number);
    }

    /** Assigns fader (from 0) of a layer. */
    static void assign(ce::CfaderLayer& target, int fader, const char* type, int index, int destination = 1)
    {
        auto* f = target.getFader(fader);
        f->type->setFromText(type);
        f->index->setInt(index);
        f->destination->setInt(destination);
    }

    static std::string dump(ncl::Cnode& node)
    {
        zarn::test::StringStream out;
        node.dumpText(out, true);
        return out.text;
    }

    // Names a single fader, so a load shows what happens to the others. Key "1" is fader 0 in the
    // code.
    static constexpr const char* oneFader =
        "{\"type\": \"faderlayer.1\", \"layer\": {\"name\": \"DRUMS\", \"1\": {\"type\": \"CH\", \"i\": 5}}}";
};

TEST_F(FaderLayerDocumentTest, SavesALayerAndLoadsItBack)
{
    auto& keys = layer(2, 1);
    keys.name->setFromText("KEYS");
    keys.offset->setInt(2);
    assign(keys, 0, "BUS", 3, 4);
    assign(keys, 5, "DCA", 1);
    const std::string saved = dump(keys);

    // The name is given with ".txt", but the file is written as "keys.layer".
    ASSERT_TRUE(saveFaderLayerFile(2, 1, folder.getChildFile("keys.txt")));
    const auto file = folder.getChildFile("keys.layer");
    ncl::JsonDocument document(0x300000);
    read(file, document);
    EXPECT_EQ(keysOf(document.root()),
              (std::vector<std::string>{"type", "creator", "creator_vers", "creator_model", "creator_name", "layer"}));
    EXPECT_STREQ(document.root().getMember("type").asString(), "faderlayer.1");
    EXPECT_STREQ(document.root().getMember("layer").getMember("name").asString(), "KEYS");

    // Name, offset and both faders get other values first, so an equal dump afterwards must come
    // from the load.
    keys.name->setFromText("OTHER");
    keys.offset->setInt(0);
    assign(keys, 0, "OFF", 0);
    assign(keys, 5, "CH", 9);
    auto* local = CcontrolEngine::getLocal();
    // The flag is raised by hand, so that finding it off shows that the load lowered it.
    local->localFlag->setIndex(1);
    EXPECT_EQ(loadFaderLayerFile(2, 1, file), FaderLayerLoad::loaded);
    EXPECT_EQ(dump(keys), saved);
    EXPECT_FALSE(local->localFlag->isOn()) << "the pop-up's edit mark ends with the load";
}

TEST_F(FaderLayerDocumentTest, TheEditorsAreaIsClearedBeforeItLoads)
{
    const auto file = write("drums.layer", oneFader);
    auto& edit = layer(ce::editArea, 3);
    assign(edit, 2, "CH", 9);
    EXPECT_EQ(loadFaderLayerFile(ce::editArea, 3, file), FaderLayerLoad::loaded);
    // The file does not name fader 2, so OFF is the work of the clearing.
    EXPECT_STREQ(edit.getFader(2)->type->getText(false), "OFF");
    EXPECT_STREQ(edit.getFader(0)->type->getText(false), "CH");
    EXPECT_EQ(edit.getFader(0)->index->getIndex(), 5);
    EXPECT_EQ(textOf(*edit.name), "DRUMS");
    // The count follows the load: 1 for the single fader that the file assigns.
    EXPECT_EQ(CcontrolEngine::getLocal()->localState->layerCounts[3]->getIndex(), 1);

    // Any other area keeps what the file does not name.
    auto& right = layer(2, 0);
    assign(right, 2, "CH", 9);
    EXPECT_EQ(loadFaderLayerFile(2, 0, file), FaderLayerLoad::loaded);
    EXPECT_STREQ(right.getFader(2)->type->getText(false), "CH");
    EXPECT_EQ(right.getFader(0)->index->getIndex(), 5);
}

TEST_F(FaderLayerDocumentTest, FilesThatDoNotFitChangeNothing)
{
    auto& edit = layer(ce::editArea, 1);
    assign(edit, 0, "BUS", 2);
    const std::string before = dump(edit);
    zarn::test::ConsoleLines console;

    EXPECT_EQ(loadFaderLayerFile(ce::editArea, 1, folder.getChildFile("none.txt")), FaderLayerLoad::missingFile);
    EXPECT_EQ(loadFaderLayerFile(ce::editArea, 1, write("bad.layer", "{\"layer\": ")), FaderLayerLoad::invalid);
    EXPECT_TRUE(console.contains("Layer: Error parsing the file\n"));
    // Two loads have failed by now, but the missing file raises no alert, so the only one belongs
    // to the damaged file.
    ASSERT_EQ(feedback.alerts.size(), 1u) << "a damaged file is shown in the window";
    EXPECT_EQ(feedback.alerts[0].title, "FADER LAYER LOAD ERROR");
    EXPECT_EQ(feedback.alerts[0].message, "INVALID FILE");
    // Both this file and the next are valid JSON. A "layer" that is no object and a missing one
    // give the same result, which is distinct from that of a damaged file.
    EXPECT_EQ(loadFaderLayerFile(ce::editArea, 1, write("plain.layer", "{\"layer\": 5}")), FaderLayerLoad::noLayer);
    EXPECT_EQ(loadFaderLayerFile(ce::editArea, 1, write("empty.layer", "{}")), FaderLayerLoad::noLayer);
    // The editor's area is cleared before a load, so an unchanged dump shows that the file is
    // checked before the clearing starts.
    EXPECT_EQ(dump(edit), before);

    // The chosen name's extension gives way to ".layer".
    write("mylayer.layer", oneFader);
    // No "mylayer.txt" exists, so the load succeeds only through the replaced extension.
    EXPECT_EQ(loadFaderLayerFile(ce::editArea, 1, folder.getChildFile("mylayer.txt")), FaderLayerLoad::loaded);
    EXPECT_EQ(textOf(*edit.name), "DRUMS");
}

TEST_F(FaderLayerDocumentTest, SaveProposesTheLayersNameAndReportsFailedWrites)
{
    layer(0, 4).name->setFromText("MAIN");
    EXPECT_EQ(defaultFaderLayerFile(0, 4), folder.getChildFile("MAIN.layer"));
    layer(0, 4).name->setFromText("A/B:C");
    // The slash and the colon are dropped from the proposed name, which keeps the file in the
    // library folder.
    EXPECT_EQ(defaultFaderLayerFile(0, 4), folder.getChildFile("ABC.layer"));
    // An area out of range has no layer name to propose, which leaves the bare extension. Saving
    // such an area behaves differently, as shown next.
    EXPECT_EQ(defaultFaderLayerFile(9, 4), folder.getChildFile(".layer"));

    // An area beyond the eight saves the editor's own.
    layer(ce::editArea, 4).name->setFromText("MINE");
    ASSERT_TRUE(saveFaderLayerFile(9, 4, folder.getChildFile("mine")));
    ncl::JsonDocument document(0x300000);
    read(folder.getChildFile("mine.layer"), document);
    EXPECT_STREQ(document.root().getMember("layer").getMember("name").asString(), "MINE");

    const auto blocker = write("blocker", "not a folder");
    zarn::test::ConsoleLines console;
    // A plain file stands where the folder should be, so nothing can be created below it and the
    // save has to report failure.
    EXPECT_FALSE(saveFaderLayerFile(0, 4, blocker.getChildFile("x.layer")));
    EXPECT_TRUE(console.contains("FIO error"));
}
} // namespace
