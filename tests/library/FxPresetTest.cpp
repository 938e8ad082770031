// Effects presets: what a save writes, the checks a load makes before it writes, and the information reader.
#include "library/FxPreset.h"

#include "LibraryRig.h"
#include "library/JsonPath.h"
#include "ncl/Cstr.h"

using library::jsonAt;
using zarn::test::LibraryRig;

namespace
{
// Runs effects preset saves, loads and information reads against the started engine and real files
// in the test's folder. saveHall changes unit 3, waits for the engine and writes a preset; the
// load tests read that file back and compare unitDump texts taken at different moments. The engine
// is shared by the suite, so state is reset between saving and loading, while alerts and
// busy-screen changes gather in feedback. Parameter paths and unitDump count units from 1, but the
// save and load calls count from 0.
class FxPresetTest : public LibraryRig
{
protected:
    /** The values of effects unit 1..16 as a text dump. */
    static std::string unitDump(int unit)
    {
        zarn::test::StringStream out;
        library::findNode(audioEngine, ("fx." + std::to_string(unit)).c_str())->dumpText(out, true);
        return out.text;
    }

    /** Unit 3 with a model that only units 1 to 8 take, one parameter moved off its default, saved. */
    juce::File saveHall()
    {
        ae("fx.3.mdl").setFromText("HALL");
        ae("fx.3.fxmix").setValue(40.0f);
        // Both changes have to be handled before the save, so that the preset holds them.
        audioEngine->waitIdle();
        const auto file = folder.getChildFile("presets/hall.fx");
        EXPECT_TRUE(saveFxPreset(file, 2));
        return file;
    }
};
} // namespace

TEST_F(FxPresetTest, APresetHoldsItsUnitAndLoadsIntoAnyUnitOfTheFullTable)
{
    const auto file = saveHall();
    EXPECT_EQ(feedback.busy, (std::vector<bool>{true, false}));
    EXPECT_EQ(library::getBusyCount(), 0);

    ncl::JsonDocument document(1 << 20);
    read(file, document);
    auto root = document.root();
    std::vector<std::string> keys;
    for (auto member : root.members())
        keys.emplace_back(member.key());
    // Comparing whole vectors checks the order of the keys too, so a member added, dropped or
    // moved fails here.
    EXPECT_EQ(keys, (std::vector<std::string>{"type", "creator_fw", "creator_sn", "creator_model", "creator_version",
                                              "creator_name", "created", "source_fx_engine", "info_text", "fx_data"}));
    EXPECT_STREQ(root.getMember("type").asString(), "fxpreset.11");
    // The file counts units from 1: the save was given index 2 and stores 3.
    EXPECT_EQ(root.getMember("source_fx_engine").asInt64(), 3);
    EXPECT_STREQ(root.getMember("info_text").asString(), "HALL REVERB");
    EXPECT_STREQ(jsonAt(root, "fx_data.mdl").asString(), "HALL");

    // Taken before the reset, which puts unit 3 back to its factory values; the load has to bring
    // these back.
    const std::string saved = unitDump(3);
    resetState();
    // Indexes 0, 2 and 7 are units 1, 3 and 8: both ends of the range that takes this model, and
    // the unit it was saved from.
    for (unsigned unit : {0u, 2u, 7u})
    {
        ASSERT_TRUE(loadFxPreset(file, unit, Quiet::no)) << unit;
        audioEngine->waitIdle();
    }
    EXPECT_EQ(unitDump(3), saved);
    EXPECT_EQ(ae("fx.8.fxmix").getValue(), 40.0f);
    EXPECT_TRUE(feedback.alerts.empty());
}

TEST_F(FxPresetTest, ARefusedLoadSaysWhyAndLeavesTheUnitAlone)
{
    const auto hall = saveHall();
    resetState();
    const auto noModel = write("nomodel.fx", R"({"type":"fxpreset.11","fx_data":{"fxmix":-3}})");
    const auto broken = write("broken.fx", R"({"type":"fxpreset.11",)");

    struct Case
    {
        const char* name;
        juce::File file;
        unsigned unit;
        bool safe;
        Quiet quiet;
        const char* message; // null: refused without an alert
    };
    // Index 8 is unit 9, the first that does not take HALL. Index 15 is refused for its model
    // although it is also safe, which fixes the order of the two checks. Index 16 is one past the
    // last unit.
    const Case cases[] = {
        {"reduced table", hall, 8, false, Quiet::no, "EFFECT CANNOT BE LOADED INTO SELECTED SLOT"},
        {"no model", noModel, 0, false, Quiet::no, "EFFECT CANNOT BE LOADED INTO SELECTED SLOT"},
        {"safe", hall, 0, true, Quiet::no, "FX ENGINE IS SAFE"},
        {"model before safe", hall, 15, true, Quiet::no, "EFFECT CANNOT BE LOADED INTO SELECTED SLOT"},
        {"quiet", hall, 0, true, Quiet::yes, "FX ENGINE IS SAFE"},
        {"invalid", broken, 0, false, Quiet::no, "INVALID FILE"},
        {"missing", folder.getChildFile("none.fx"), 0, false, Quiet::no, nullptr},
        {"no such unit", hall, 16, false, Quiet::no, nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        feedback.alerts.clear();
        // Index 16 has no unit to dump, so it is held to 15 and unit 16 is watched instead:
        // min(16, 15) + 1 = 16.
        const int unit = (int) std::min(c.unit, 15u) + 1;
        // One character per unit, with '+' for safe. The whole text is set anew for each case, so
        // a safe from the case before does not carry over.
        std::string safes(16, ' ');
        safes[(size_t) unit - 1] = c.safe ? '+' : ' ';
        ce("safes.fx").setFromText(safes.c_str());
        const std::string before = unitDump(unit);
        EXPECT_FALSE(loadFxPreset(c.file, c.unit, c.quiet));
        // A refused load that still changed something would show only once the engine has handled
        // it, so wait before the second dump.
        audioEngine->waitIdle();
        EXPECT_EQ(unitDump(unit), before);
        if (c.message == nullptr)
        {
            EXPECT_TRUE(feedback.alerts.empty());
            continue;
        }
        ASSERT_EQ(feedback.alerts.size(), 1u);
        EXPECT_EQ(feedback.alerts[0].title, "PRESET LOAD ERROR");
        EXPECT_EQ(feedback.alerts[0].message, c.message);
        // A quiet load still hands its alert over, but with the show flag false.
        EXPECT_EQ(feedback.alerts[0].shown, c.quiet == Quiet::no);
    }
    ce("safes.fx").setFromText("");
}

TEST_F(FxPresetTest, ASaveReportsWhatItCouldNotWrite)
{
    // An index past the last unit is refused before the busy screen goes up and before a file is
    // created.
    EXPECT_FALSE(saveFxPreset(folder.getChildFile("sixteen.fx"), 16));
    EXPECT_FALSE(folder.getChildFile("sixteen.fx").exists());
    EXPECT_TRUE(feedback.busy.empty());

    zarn::test::ConsoleLines console;
    // The parent of the chosen path is a plain file, so the preset cannot be created there. The
    // busy screen must come down on this way out as well.
    EXPECT_FALSE(saveFxPreset(write("blocker", "x").getChildFile("preset.fx"), 0));
    EXPECT_EQ(console.text(), "FIO error \n");
    EXPECT_EQ(feedback.busy, (std::vector<bool>{true, false}));
    EXPECT_EQ(library::getBusyCount(), 0);
}

TEST_F(FxPresetTest, TheInformationNamesTheModelAndTheUnitItCameFrom)
{
    struct Case
    {
        const char* document;
        int step; // -1: the selector stays where it was
        const char* info;
    };
    // source_fx_engine counts from 1, so 5 gives step 4, while index counts from 0 and is taken as
    // it stands. Values outside the 16 units, including the 64-bit extremes, must not be cut down
    // into a valid step.
    const Case cases[] = {
        {R"({"source_fx_engine":5,"info_text":"PLATE REVERB"})", 4, "PLATE REVERB"},
        {R"({"source_fx_engine":5,"index":2})", 2, ""},
        {R"({"source_fx_engine":0,"info_text":7})", -1, ""},
        {R"({"source_fx_engine":17})", -1, ""},
        {R"({"index":9223372036854775807})", -1, ""},
        {R"({"index":-9223372036854775808})", -1, ""},
        {R"({"index":15})", 15, ""},
    };
    ncl::Cpar selector(nullptr);
    selector.defineInt("", nullptr, 0, 0, 15);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.document);
        // No case expects step 9, so finding 9 afterwards proves that the selector was not
        // touched.
        selector.setIndex(9);
        Cstr<64> info("stale");
        readFxPresetInfo(write("info.fx", c.document), &info, &selector);
        EXPECT_EQ(selector.getIndex(), c.step < 0 ? 9 : c.step);
        EXPECT_STREQ(info.getText(), c.info);
    }

    Cstr<64> info("stale");
    readFxPresetInfo(write("broken.fx", "{"), &info, nullptr);
    EXPECT_STREQ(info.getText(), "");
    // The alerts were not cleared after the loop, so a count of one also shows that the cases
    // above raised none.
    ASSERT_EQ(feedback.alerts.size(), 1u);
    EXPECT_EQ(feedback.alerts[0].title, "FX PRESET LOAD ERROR");
    EXPECT_EQ(feedback.alerts[0].message, "INVALID FILE");
    EXPECT_TRUE(feedback.alerts[0].shown);
}
