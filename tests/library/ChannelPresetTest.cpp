// Channel presets: what a save writes, recalls by scope with their insert moves, the checks a load makes before it
// writes, scope rewrites and the information reader.
#include "library/ChannelPreset.h"

#include "LibraryRig.h"
#include "library/DocumentFrame.h"
#include "library/JsonPath.h"
#include "ncl/Cstr.h"
#include "support/ChannelPresetPage.h"

#include <tuple>

using library::jsonAt;
using zarn::test::LibraryRig;

namespace
{
constexpr int channelKind = 0, auxKind = 1, busKind = 2, matrixKind = 4;
// Strip numbers run through the groups from 0: strip 0 is ch.1, 40 is aux.1, 48 is bus.1 and 68 is
// mtx.1. Bus 3 is therefore 48 + 2 = 50.
constexpr unsigned bus3 = 50, matrix1 = 68;

// The helpers that change the engine wait until it is idle, so a following read or state dump sees
// the settled result. A test that writes a parameter directly has to do that wait itself.
class ChannelPresetTest : public LibraryRig
{
protected:
    /** Every section, main send, send and feed. */
    static ChannelPresetScope everything(int pre, int post)
    {
        // A '+' puts an item in scope and a space leaves it out, one character per item. The
        // targets are effect unit numbers for the pre and post insert, with 0 for none.
        ChannelPresetScope scope{std::string(15, '+'), std::string(4, '+'), std::string(24, '+'), std::string(48, '+')};
        scope.targets[0] = pre;
        scope.targets[1] = post;
        return scope;
    }

    bool load(const juce::File& file, int kind, unsigned strip, const ChannelPresetScope& scope)
    {
        // The result is kept until the engine is idle, so that callers can compare the state at
        // once, after a refused load as well.
        const bool loaded = loadChannelPreset(file, kind, strip, scope, Quiet::no);
        audioEngine->waitIdle();
        return loaded;
    }

    static void set(const char* path, const char* text)
    {
        ae(path).setFromText(text);
        audioEngine->waitIdle();
    }

    static std::string text(const char* path) { return ae(path).getText(false); }

    juce::File save(const char* name, unsigned strip)
    {
        const auto file = folder.getChildFile(name);
        // A failed save is reported but does not stop the test, so the caller still gets a file
        // name, perhaps of a file that does not exist.
        EXPECT_TRUE(saveChannelPreset(file, strip));
        return file;
    }

    /** A hand-made preset: the post insert of a strip in automix mode with weight 5 and effects data of model. */
    juce::File insertPreset(const char* name, const char* preModel, const char* postModel)
    {
        // The slot names in the document are only what was stored. Which unit a load really uses
        // depends on the targets in the scope, so one file serves for several cases.
        const std::string document =
            std::string(R"({"type":"chpreset.11","ch_data":{)") + R"("preins":{"on":true,"ins":"FX2"},)" +
            R"("postins":{"on":true,"mode":"AUTO_Y","ins":"NONE","w":5}},)" + R"("preins_data":{"mdl":")" + preModel +
            R"("},)" + R"("postins_data":{"mdl":")" + postModel + R"(","fxmix":60}})";
        return write(name, document);
    }
};

/** The parameters of the library's channel page that the information reader fills. */
using ChannelPage = zarn::test::ChannelPresetPage;
} // namespace

TEST_F(ChannelPresetTest, APresetHoldsTheStripItsInsertsAndTheDefaultScopes)
{
    set("ch.1.name", "KICK");
    set("ch.1.preins.ins", "FX3");
    set("fx.3.mdl", "GEQ");
    const auto channel = save("kick.chn", 0);
    // Exactly one pair of reports: busy when the save starts and idle when it ends.
    EXPECT_EQ(feedback.busy, (std::vector<bool>{true, false}));

    ncl::JsonDocument document(1 << 20);
    read(channel, document);
    auto root = document.root();
    // The order of the keys counts as well as their presence. There is no postins_data because the
    // post insert is empty, and no scopes_feed because the strip is not a bus.
    EXPECT_EQ(keysOf(root),
              (std::vector<std::string>{"type", "creator_fw", "creator_sn", "creator_model", "creator_version",
                                        "creator_name", "created", "source_channel", "info_text", "scopes_content",
                                        "scopes_main", "scopes_send", "target_fx", "ch_data", "preins_data"}));
    EXPECT_STREQ(root.getMember("type").asString(), "chpreset.11");
    // The file counts channels from 1, so strip 0 is stored as 1.
    EXPECT_EQ(root.getMember("source_channel").asInt64(), 1);
    EXPECT_STREQ(root.getMember("info_text").asString(), "KICK");
    // By default the first of the fifteen sections is out of scope and the other fourteen are in.
    EXPECT_STREQ(root.getMember("scopes_content").asString(), " ++++++++++++++");
    EXPECT_STREQ(root.getMember("scopes_main").asString(), "++++");
    EXPECT_STREQ(root.getMember("scopes_send").asString(), std::string(24, '+').c_str());
    // The targets come from the inserts at the time of saving: FX3 in the pre insert gives 3, and
    // the empty post insert gives 0.
    EXPECT_EQ(root.getMember("target_fx").toPrettyText(), "[\r\n  3,\r\n  0\r\n]");
    EXPECT_STREQ(jsonAt(root, "preins_data.mdl").asString(), "GEQ");
    // These two settings are looked up by name because a comparison of state dumps need not notice
    // their loss: the gain, for one, is not part of a dump.
    EXPECT_TRUE(jsonAt(root, "ch_data.in.set.$g").isNumber());
    EXPECT_TRUE(jsonAt(root, "ch_data.in.set.$vph").isNumber());
    EXPECT_FALSE(jsonAt(root, "ch_data.bus_feed").isValid());

    ncl::JsonDocument bus(1 << 20);
    read(save("bus3.bus", bus3), bus);
    // Feeds are stored but out of scope by default, so recalling a bus with its default scopes
    // leaves the sends of other strips alone.
    EXPECT_STREQ(bus.root().getMember("scopes_feed").asString(), std::string(48, ' ').c_str());
    EXPECT_EQ(keysOf(bus.root()).back(), "ch_data");
    const auto feeds = jsonAt(bus.root(), "ch_data.bus_feed");
    // One feed for each of the 48 strips numbered before bus 1, with keys counted from 1 to 48.
    ASSERT_EQ(feeds.size(), 48u);
    EXPECT_TRUE(feeds.getMember("1").isObject());
    EXPECT_TRUE(feeds.getMember("48").isObject());
    EXPECT_FALSE(jsonAt(bus.root(), "ch_data.in.set.$g").isValid());
}

TEST_F(ChannelPresetTest, PresetsOfEditedStripsReproduceThemInResetOnes)
{
    // The edits name the insert units, and pre and post repeat their numbers, as with FX3 and FX9
    // for the channel. The load then puts the units back where they were, which an equal dump
    // requires.
    struct Case
    {
        const char* name;
        int kind;
        unsigned strip;
        std::vector<std::pair<const char*, const char*>> edits;
        int pre, post;
    };
    // The second case also edits ch.3 and aux.8. Their sends into bus 3 belong to other strips,
    // yet the bus preset has to bring them back through its feeds.
    const Case cases[] = {
        {"channel",
         channelKind,
         0,
         {{"ch.1.name", "KICK"},
          {"ch.1.fdr", "-6"},
          {"ch.1.mute", "ON"},
          {"ch.1.eq.2g", "4.5"},
          {"ch.1.send.3.lvl", "-10"},
          {"ch.1.send.MX2.on", "ON"},
          {"ch.1.main.2.lvl", "-3"},
          {"ch.1.in.conn.grp", "LCL"},
          {"ch.1.in.conn.in", "3"},
          {"ch.1.in.set.$g", "20"},
          {"ch.1.preins.ins", "FX3"},
          {"fx.3.mdl", "HALL"},
          {"fx.3.fxmix", "40"},
          {"ch.1.postins.ins", "FX9"},
          {"fx.9.mdl", "GEQ"}},
         3,
         9},
        {"bus with its feeds",
         busKind,
         bus3,
         {{"bus.3.name", "DRUMS"},
          {"bus.3.dly.on", "ON"},
          {"ch.3.send.3.lvl", "-7"},
          {"aux.8.send.3.on", "ON"},
          {"bus.3.preins.ins", "FX1"},
          {"fx.1.mdl", "PLATE"}},
         1,
         0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (const auto& [path, value] : c.edits)
            set(path, value);
        const std::string edited = dumpState();
        const auto file = save("strip.preset", c.strip);
        resetState();
        // Guards the comparison below: if the reset did nothing, the states would match even if
        // the load wrote nothing.
        ASSERT_NE(dumpState(), edited);
        ASSERT_TRUE(load(file, c.kind, c.strip, everything(c.pre, c.post)));
        const std::string loaded = dumpState();
        // Compared as a condition, so that a failure prints the difference and not two complete
        // dumps.
        EXPECT_TRUE(loaded == edited) << difference(edited, loaded);
        if (c.kind == channelKind)
        {
            EXPECT_EQ(ae("ch.1.in.set.$g").getValue(), 20.0f) << "the gain is no part of the dump";
        }
        // The next case takes its own dump as the reference, so nothing from this one may remain
        // in it.
        resetState();
    }
}

TEST_F(ChannelPresetTest, AnInsertTargetMovesTheUnitToTheLoadedStrip)
{
    set("ch.7.preins.ins", "FX5");
    // The unit's own record of where it sits: 7 stands for ch.7. It has to follow when the unit is
    // moved, and reads 2 after the load.
    ASSERT_EQ(ae("fx.5.$a_chn").getValue(), 7.0f);
    set("ch.2.preins.ins", "FX4");

    // The post insert of an input channel takes the unit in FX mode at weight 0; no pre target switches it off.
    const auto file = insertPreset("inserts.chn", "PLATE", "GEQ");
    // Strip 1 is ch.2. The target 5 takes FX5 away from ch.7, whose insert falls back to NONE, and
    // loads the stored post model and its parameters into the unit. The pre target 0 clears ch.2's
    // FX4 although the file names FX2.
    ASSERT_TRUE(load(file, channelKind, 1, everything(0, 5)));
    EXPECT_EQ(text("ch.2.postins.mode"), "FX");
    EXPECT_EQ(ae("ch.2.postins.w").getValue(), 0.0f);
    EXPECT_EQ(text("ch.2.postins.ins"), "FX5");
    EXPECT_EQ(text("fx.5.mdl"), "GEQ");
    EXPECT_EQ(ae("fx.5.fxmix").getValue(), 60.0f);
    EXPECT_EQ(text("ch.7.preins.ins"), "NONE");
    EXPECT_EQ(ae("fx.5.$a_chn").getValue(), 2.0f);
    EXPECT_EQ(text("ch.2.preins.ins"), "NONE");
    EXPECT_EQ(ae("ch.2.preins.on").getIndex(), 0);

    // Without a target an automix post insert is recalled as stored; out of scope an insert is left alone.
    set("ch.2.preins.ins", "FX4");
    auto scope = everything(0, 0);
    // Position 7 of the content scope is the pre insert. With it blank, FX4 stays in place, while
    // the same target of 0 cleared it in the first load.
    scope.content[7] = ' ';
    ASSERT_TRUE(load(file, channelKind, 1, scope));
    EXPECT_EQ(text("ch.2.postins.mode"), "AUTO_Y");
    EXPECT_EQ(ae("ch.2.postins.w").getValue(), 5.0f);
    EXPECT_EQ(text("ch.2.preins.ins"), "FX4");
}

TEST_F(ChannelPresetTest, ARefusedLoadChangesNothing)
{
    set("ch.7.preins.ins", "FX5");
    const auto fits = insertPreset("fits.chn", "PLATE", "GEQ");
    const auto postTooBig = insertPreset("big.chn", "PLATE", "HALL");
    const auto aux = write("aux.aux", R"({"type":"chpreset.11","ch_data":{"name":"AUX"}})");

    struct Case
    {
        const char* name;
        juce::File file;
        int kind;
        unsigned strip;
        int pre, post;
        // One character per channel, so " +" makes the second channel safe, which is strip 1 in
        // the cases below.
        const char* safeChannels;
        const char* title;
        const char* message; // null: refused without an alert
    };
    // In the first case the pre insert alone could be loaded into FX5, which would take that unit
    // from ch.7. The unchanged state shows that both models are checked before anything is
    // written. The third case combines a safe channel with a missing file and expects the safe
    // alert, so that check comes before the file is looked at. Strip 48 is a bus, so an aux preset
    // does not match it.
    const Case cases[] = {
        {"post model does not fit", postTooBig, channelKind, 1, 5, 9, "", "PRESET LOAD ERROR",
         "EFFECT CANNOT BE LOADED INTO SELECTED SLOT"},
        {"kind", aux, auxKind, 48, 0, 0, "", "PRESET LOAD FAILED", "CHANNEL TYPE DOES NOT MATCH"},
        {"safe without a file", folder.getChildFile("none.chn"), channelKind, 1, 0, 0, " +", "PRESET LOAD ERROR",
         "CHANNEL IS SAFE"},
        {"safe", fits, channelKind, 1, 5, 0, " +", "PRESET LOAD ERROR", "CHANNEL IS SAFE"},
        {"invalid", write("broken.chn", "{\"type\""), channelKind, 1, 0, 0, "", "PRESET LOAD ERROR", "INVALID FILE"},
        {"missing", folder.getChildFile("none.chn"), channelKind, 1, 0, 0, "", nullptr, nullptr},
        {"no such strip", fits, matrixKind, 76, 0, 0, "", nullptr, nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        feedback.alerts.clear();
        // Set before the first dump, so that the change of the safes cannot be taken for an effect
        // of the load.
        ce("safes.ch").setFromText(c.safeChannels);
        const std::string before = dumpState();
        EXPECT_FALSE(load(c.file, c.kind, c.strip, everything(c.pre, c.post)));
        const std::string after = dumpState();
        EXPECT_TRUE(after == before) << difference(before, after);
        if (c.message == nullptr)
        {
            // A missing file and a strip that does not exist are refused through the return value
            // alone.
            EXPECT_TRUE(feedback.alerts.empty());
            continue;
        }
        ASSERT_EQ(feedback.alerts.size(), 1u);
        EXPECT_EQ(feedback.alerts[0].title, c.title);
        EXPECT_EQ(feedback.alerts[0].message, c.message);
        EXPECT_TRUE(feedback.alerts[0].shown);
    }
    ce("safes.ch").setFromText("");

    feedback.alerts.clear();
    EXPECT_FALSE(loadChannelPreset(aux, auxKind, 48, everything(0, 0), Quiet::yes));
    ASSERT_EQ(feedback.alerts.size(), 1u);
    // A quiet load still reports its alert, only marked as not shown. The return value is false as
    // before.
    EXPECT_FALSE(feedback.alerts[0].shown);
}

TEST_F(ChannelPresetTest, OlderAuxPresetsTakeTheComboDynamics)
{
    // Both files leave out the dynamics model, and they differ only in their type. Type 5 makes
    // the load choose "CMB", while type 11 keeps what the strip has.
    for (const char* type : {"chpreset.5", "chpreset.11"})
    {
        SCOPED_TRACE(type);
        set("aux.1.dyn.mdl", "COMP");
        const auto file = write("old.aux", std::string(R"({"type":")") + type + R"(","ch_data":{"name":"OLD"}})");
        // Strip 40 is aux.1, the strip whose model was set to "COMP" above so that both outcomes
        // can be told apart.
        ASSERT_TRUE(load(file, auxKind, 40, everything(0, 0)));
        EXPECT_EQ(text("aux.1.dyn.mdl"), std::string(type) == "chpreset.5" ? "CMB" : "COMP");
        EXPECT_EQ(text("aux.1.name"), "OLD");
    }
}

TEST_F(ChannelPresetTest, ScopeRewritesKeepTheRestOfTheFile)
{
    const auto file = save("rewrite.chn", 0);
    // The first two texts are shorter than a full scope on purpose: they must be stored as given
    // and not padded.
    ChannelPresetScope scope{"+", "++", std::string(24, ' '), "", {2, 0}};
    ASSERT_TRUE(updateChannelPresetScopes(file, scope));

    ncl::JsonDocument document(1 << 20);
    read(file, document);
    auto root = document.root();
    EXPECT_STREQ(root.getMember("scopes_content").asString(), "+");
    EXPECT_STREQ(root.getMember("scopes_main").asString(), "++");
    EXPECT_STREQ(root.getMember("scopes_feed").asString(), "");
    EXPECT_EQ(root.getMember("target_fx").toPrettyText(), "[\r\n  2,\r\n  0\r\n]");
    // A channel preset has no scopes_feed after a save. The rewrite adds it at the end, even when
    // its text is empty, while existing keys are replaced where they stand.
    EXPECT_EQ(keysOf(root).back(), "scopes_feed");
    // The strip's data has to survive the rewrite, which is meant to touch only the scopes and
    // targets.
    EXPECT_TRUE(jsonAt(root, "ch_data.fdr").isNumber());

    const std::string foreign = R"({"type":"chpreset.11","ch_data":{}})";
    const auto noSource = write("nosource.chn", foreign);
    // Without a source_channel the file is refused, and its text must stay exactly the same: a
    // valid type and strip data are not enough.
    EXPECT_FALSE(updateChannelPresetScopes(noSource, scope));
    EXPECT_EQ(noSource.loadFileAsString().toStdString(), foreign);
    EXPECT_FALSE(updateChannelPresetScopes(folder.getChildFile("none.chn"), scope));
}

TEST_F(ChannelPresetTest, TheInformationFillsTheChannelPage)
{
    {
        SCOPED_TRACE("old scope text");
        ChannelPage page;
        // The seventeen old flags are not copied place by place: the four ones here become three
        // pluses among fifteen sections. The main and send scopes come out completely set, and the
        // feed scope stays empty.
        readChannelPresetInfo(write("old.chn", R"({"source_channel":3,"scopes":"10000100000110000"})"), page.targets());
        // The file's channel 3 becomes index 2, since the page's parameter counts from 0.
        EXPECT_EQ(page.source.getIndex(), 2);
        EXPECT_EQ(page.textOf(page.content), "+ ++           ");
        EXPECT_EQ(page.textOf(page.main), "++++");
        EXPECT_EQ(page.textOf(page.send), std::string(24, '+'));
        EXPECT_EQ(page.textOf(page.feed), "");
    }
    {
        SCOPED_TRACE("targets from the inserts");
        ChannelPage page;
        // There is no target_fx here, so the targets come from the stored inserts: "FX4" gives 4,
        // and the post insert, which names no unit, gives 0. The post model is still read from its
        // own data.
        readChannelPresetInfo(write("ins.chn", R"({"info_text":"VOX","scopes_main":"+ +",)"
                                               R"("ch_data":{"preins":{"ins":"FX4"},"postins":{"mode":"AUTO_X"}},)"
                                               R"("preins_data":{"mdl":"PLATE"},"postins_data":{"mdl":"GEQ"}})"),
                              page.targets());
        EXPECT_STREQ(page.info.getText(), "VOX");
        EXPECT_EQ(page.textOf(page.main), "+ +");
        EXPECT_EQ(page.pre.getIndex(), 4);
        EXPECT_EQ(page.post.getIndex(), 0);
        // The page's index is one above the table row for both models: row 5 gives 6 and row 28
        // gives 29.
        EXPECT_EQ(page.preModel.getIndex(), 6) << "PLATE is row 5 of the full table";
        EXPECT_EQ(page.postModel.getIndex(), 29) << "GEQ is row 28";
    }
    {
        SCOPED_TRACE("stored targets");
        ChannelPage page;
        // Stored targets win over the inserts: the pre target stays 0 although the strip names
        // FX4. An entry may be a number or a text, so "12" is read as 12.
        readChannelPresetInfo(write("stored.chn", R"({"target_fx":[0,"12"],"ch_data":{"preins":{"ins":"FX4"}}})"),
                              page.targets());
        EXPECT_EQ(page.pre.getIndex(), 0);
        EXPECT_EQ(page.post.getIndex(), 12);
    }
    // Checked before the broken file is read, so the single alert counted below can only come from
    // that file.
    EXPECT_TRUE(feedback.alerts.empty());
    ChannelPage page;
    readChannelPresetInfo(write("broken.chn", "["), page.targets());
    ASSERT_EQ(feedback.alerts.size(), 1u);
    EXPECT_EQ(feedback.alerts[0].title, "PRESET LOAD ERROR");
}

TEST_F(ChannelPresetTest, TheLargestBusAndMatrixPresetsFitTheirDocument)
{
    // Each model choice at the one whose parameters take the most room, every name at its longest.
    auto maximise = [](const std::string& modelPath, const std::string& nodePath)
    {
        auto& model = ae(modelPath.c_str());
        int widest = 0;
        size_t largest = 0;
        // Tries every model and measures its export in a fresh document, so the sizes do not add
        // up. On a tie the earlier step is kept, because only a larger text replaces it.
        for (int step = 0; step < model.getSteps(); ++step)
        {
            model.setIndex(step);
            ncl::JsonDocument document(1 << 20);
            library::findNode(audioEngine, nodePath.c_str())->exportJson(document.root(), nullptr, false);
            if (document.toPrettyText().size() > largest)
                std::tie(largest, widest) = std::make_pair(document.toPrettyText().size(), step);
        }
        // The loop ends on the last step, so the widest one has to be selected again. The wait
        // lets the engine finish before the next export.
        model.setIndex(widest);
        audioEngine->waitIdle();
    };
    // These two units are inserted into both strips below, so their data ends up in the preset as
    // preins_data and postins_data and counts towards its size.
    maximise("fx.1.mdl", "fx.1");
    maximise("fx.2.mdl", "fx.2");

    // The inserts are set back to NONE at the end of each pass, which frees FX1 and FX2 for the
    // next strip.
    for (const auto& [group, strip] : {std::pair<const char*, unsigned>{"bus.1", 48u}, {"mtx.1", matrix1}})
    {
        SCOPED_TRACE(group);
        const std::string prefix = group;
        // Not every strip need have all three sections, so a model that is not found is skipped.
        for (const char* section : {"dyn", "eq", "peq"})
            if (library::findNode(audioEngine, (prefix + "." + section + ".mdl").c_str()) != nullptr)
                maximise(prefix + "." + section + ".mdl", prefix);
        set((prefix + ".preins.ins").c_str(), "FX1");
        set((prefix + ".postins.ins").c_str(), "FX2");
        set((prefix + ".name").c_str(), std::string(64, 'W').c_str());
        set((prefix + ".tags").c_str(), std::string(80, 'T').c_str());

        const auto file = save("largest.preset", strip);
        ASSERT_TRUE(file.existsAsFile());
        const auto& limits = getDocumentLimits(DocumentKind::channelPreset);
        EXPECT_LT((size_t) file.getSize(), limits.textBuffer);
        // Uses the real pool size and not the roomy 1 << 20 of the other tests, so that reading
        // the file back tries the limit itself.
        ncl::JsonDocument document(limits.pool);
        read(file, document);
        EXPECT_LT(document.memoryUsage(), limits.pool);
        // Shows that both effect blocks were really in the measured file. Without them the size
        // checks would pass too easily.
        EXPECT_TRUE(document.root().getMember("preins_data").isObject());
        EXPECT_TRUE(document.root().getMember("postins_data").isObject());
        // Puts the measured sizes into the test report, where the remaining room can be seen when
        // parameters are added.
        RecordProperty(prefix + " bytes", std::to_string(file.getSize()));
        RecordProperty(prefix + " pool", std::to_string(document.memoryUsage()));
        set((prefix + ".preins.ins").c_str(), "NONE");
        set((prefix + ".postins.ins").c_str(), "NONE");
    }
}
