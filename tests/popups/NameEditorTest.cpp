// The name editor on a real tree: the field's character sets and length, the "ALLOWED:" line, what Return, Escape,
// focus loss, CLOSE, NEXT and ACTION store and tell the owner in each kind of mode, and the layer commands.
#include "popups/NameEditor.h"

#include "ae/Cchannel.h"
#include "ae/Cio.h"
#include "ae/Csource.h"
#include "engine/FactoryDocuments.h"
#include "popups/PopupTestSupport.h"
#include "support/ChangeCounter.h"
#include "views/CallbackEvent.h"

namespace
{
/** An owner of the editor: hears its notices, and has marked tiles for NEXT to clear. */
class Owner : public juce::Component, public juce::MessageListener, public MarkedTilesOwner
{
public:
    // Keeps the code and value of each CallbackEvent in order of arrival and ignores other
    // messages, so a test can compare the whole list and catch an extra notice as well as a
    // missing one.
    void handleMessage(const juce::Message& message) override
    {
        if (const auto* event = CallbackEvent::from(message))
            notices.push_back({event->code, event->value});
    }
    void clearMarks() override { ++marksCleared; }

    std::vector<std::pair<int, int>> notices;
    int marksCleared = 0;
};

class NameEditorTest : public zarn::test::PopupTest
{
protected:
    void TearDown() override
    {
        // A failed assertion can leave a call-out box open, and its editor still refers to this
        // test's target and owner. The boxes therefore go before the base fixture is torn down.
        zarn::test::closeCallOutBoxes();
        PopupTest::TearDown();
    }

    /** An editor in mode m on channel 1's name, as its callers size it. */
    std::unique_ptr<NameEditor> editorIn(int m, int maxLength = 16)
    {
        // Layer editing is the one mode here that passes true for both constructor flags.
        auto editor = std::make_unique<NameEditor>(m == NameEditor::layerEdit, maxLength, m == NameEditor::layerEdit);
        NameEditor::Request request;
        // The target is channel 1's name in every mode, even layerEdit, so name() can read back
        // what was stored.
        request.target = stripNode(0).name;
        request.title = "NAME";
        // The bar separates the two lines of the action key: its first line reads "SAVE".
        request.actionText = "SAVE|SNAPSHOT";
        request.owner = &owner;
        request.mode = m;
        const bool wide = m == NameEditor::sourceNames || m == NameEditor::layerEdit || m == NameEditor::controlName;
        request.width = wide ? 520 : 464;
        request.height = wide ? 112 : 160;
        editor->setup(request);
        return editor;
    }

    /** Typed once the editor shows, as a user types: the field's own notices of its set-up have arrived. */
    static void type(NameEditor& editor, const char* text)
    {
        deliver();
        // The field is emptied without a notice, then the text goes in at the caret, because
        // insertTextAtCaret runs the field's input filter and setText does not.
        editor.textField.setText({}, false);
        editor.textField.insertTextAtCaret(text);
    }

    static void press(NameEditor& editor, int key)
    {
        // The key is handed to the field directly, so the test does not depend on the window
        // having the keyboard focus.
        editor.textField.keyPressed(juce::KeyPress(key));
        deliver();
    }

    static void click(juce::Button& key)
    {
        // triggerClick only posts the click; the button acts when the messages are delivered, so a
        // check made before that would see the old state.
        key.triggerClick();
        deliver();
    }

    juce::String name() { return stripNode(0).name->getText(false); }
    ce::CfaderLayer& mirrorLayer(int area, int layer) { return *engine->controlEngine->getArea(area)->getLayer(layer); }

    Owner owner;
};
} // namespace

TEST_F(NameEditorTest, TheFieldTakesOnlyTheModesCharactersWithinTheLength)
{
    struct Case
    {
        int mode, maxLength;
        const char* typed;
        const char* kept;
    };
    // Each row shows one rule: a control name loses braces and semicolons, a layer name is cut at
    // ten characters, a scene tag loses letters but keeps digits, dot, space and hash, and a MIDI
    // string keeps the capital F but loses the small one.
    const Case cases[] = {
        {NameEditor::controlName, 16, "Kick {in}; #2", "Kick in #2"},
        {NameEditor::layerEdit, 10, "ABCDEFGHIJKLMN", "ABCDEFGHIJ"},
        {NameEditor::sceneTag, 11, "12a.4 #Bx99", "12.4 #99"},
        {NameEditor::midiString, 63, "B0 07 7f, F0", "B0 07 7, F0"},
    };
    for (const auto& c : cases)
    {
        auto editor = editorIn(c.mode, c.maxLength);
        type(*editor, c.typed);
        EXPECT_EQ(editor->textField.getText(), c.kept) << c.typed;
    }
    // A paste goes through the same filter, whatever the field held before.
    auto editor = editorIn(NameEditor::controlName, 16);
    // The five characters already there leave room for eleven of the sixteen. The accented letter,
    // the tab and the braces are dropped before the cut, so VOX and the digits 1 to 8 fit and the
    // 9 is lost. Cutting first would keep fewer digits.
    type(*editor, "LEAD ");
    editor->textField.insertTextAtCaret(juce::String::fromUTF8("VOX\xc3\xa9\t{1}23456789"));
    EXPECT_EQ(editor->textField.getText(), "LEAD VOX12345678");
}

TEST_F(NameEditorTest, OnlyTheTagAndMidiModesShowTheirCharacters)
{
    auto tag = editorIn(NameEditor::sceneTag, 11);
    auto plain = editorIn(NameEditor::saveSnapshot, 64);
    const juce::Colour text(0xffcbcbcb);
    const auto tagShot = zarn::test::snapshot(*tag);
    EXPECT_TRUE(showsColourIn(tagShot, NameEditor::allowedCaptionArea(), text));
    EXPECT_TRUE(showsColourIn(tagShot, tag->allowedSetArea(), text));

    const auto grey0 = palette(gui_modules::grey0);
    const auto plainShot = zarn::test::snapshot(*plain);
    // In a mode without a character line both areas must be bare background. The scan stops at the
    // left edge of the action key, whose own pixels would otherwise fail the comparison.
    for (auto area : {NameEditor::allowedCaptionArea(), plain->allowedSetArea()})
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < juce::jmin(area.getRight(), plain->actionButton->getX()); ++x)
                ASSERT_EQ(plainShot.getPixelAt(x, y), grey0) << x << "," << y;
}

TEST_F(NameEditorTest, ASessionNameIsStoredByCloseQuietlyAndByReturnWithANotice)
{
    auto editor = editorIn(NameEditor::sessionName, 19);
    type(*editor, "TAKE ONE");
    // Focus loss is tried first, while the stored name is still empty, so a store at this point
    // could not be mistaken for the one CLOSE makes.
    editor->textEditorFocusLost(editor->textField);
    EXPECT_EQ(name(), "") << "focus loss does not store in this mode";
    click(*editor->closeButton);
    EXPECT_EQ(name(), "TAKE ONE");
    EXPECT_TRUE(owner.notices.empty());

    // CLOSE has ended the first editor, so Return needs a new one. The notice list is still empty,
    // which lets the check below demand exactly one entry.
    auto again = editorIn(NameEditor::sessionName, 19);
    type(*again, "TAKE TWO");
    press(*again, juce::KeyPress::returnKey);
    EXPECT_EQ(name(), "TAKE TWO");
    EXPECT_EQ(owner.notices, (std::vector<std::pair<int, int>>{{CallbackEvent::nameEditorDone, 0}}));
    EXPECT_TRUE(again->isClosing());
}

TEST_F(NameEditorTest, ALayerNameIsStoredOnlyByCloseAndReturnAndEveryEndAnnouncesTheLayer)
{
    auto& layerName = *mirrorLayer(0, 1).name;
    // Counts the notices of the layer id, which is how an ending editor announces the layer.
    zarn::test::ChangeCounter announced(*local().localState->layerId);
    struct Case
    {
        const char* how;
        bool stores;
    };
    for (const auto& c : {Case{"escape", false}, Case{"focus", false}, Case{"close", true}, Case{"return", true}})
    {
        // CLOSE and Return overwrite the name, so each pass starts again from OLD.
        layerName.setFromText("OLD");
        auto editor = std::make_unique<NameEditor>(true, 10, true);
        NameEditor::Request request;
        request.target = &layerName;
        request.mode = NameEditor::layerEdit;
        request.layer = 1;
        editor->setup(request);
        type(*editor, "DRUMS");
        // Taken after set-up and typing, so that only notices caused by the ending itself are
        // counted.
        const int before = announced.count;
        const juce::String how = c.how;
        if (how == "escape")
            press(*editor, juce::KeyPress::escapeKey);
        else if (how == "focus")
            editor->textEditorFocusLost(editor->textField);
        else if (how == "close")
            click(*editor->closeButton);
        else
            press(*editor, juce::KeyPress::returnKey);
        // The focus branch calls the editor directly and delivers nothing, so messages are
        // delivered here before its result is judged.
        deliver();
        EXPECT_EQ(juce::String(layerName.getText(false)), c.stores ? "DRUMS" : "OLD") << c.how;
        EXPECT_EQ(announced.count > before, how != "focus") << c.how;
        EXPECT_EQ(editor->isClosing(), how != "focus") << c.how;
    }
}

TEST_F(NameEditorTest, NextStoresMovesToTheNextSourceOfTheGroupAndFocusLossStoresNoMore)
{
    // The editor is given the addresses of these three, so they are declared before it and outlive
    // it.
    ncl::CparInt group{nullptr}, input{nullptr}, absolute{nullptr};
    group.defineInt("srcgrp", nullptr, 0, 1, 13);
    input.defineInt("srcin", nullptr, 0, 1, 64);
    absolute.defineInt("", nullptr, 0, 0, 540);
    group.setInt(2); // AUX IN: 8 sources from 25
    // The index counts from zero while the parameter runs from 1, so index 6 is the seventh input:
    // source 25 + 6 = 31.
    input.setIndex(6);
    auto* seventh = engine->io->source(31);
    auto* eighth = engine->io->source(32);
    auto* first = engine->io->source(25);

    auto editor = std::make_unique<NameEditor>(false, 16, false);
    NameEditor::Request request;
    request.target = seventh->name;
    request.mode = NameEditor::sourceNames;
    request.owner = &owner;
    editor->setup(request);
    editor->setSourceSelection({&group, &input, &absolute});
    type(*editor, "SEVEN");
    // NEXT stores the text under the old target before it moves on to input index 7, which is
    // source 32 and the last of the group's eight.
    click(*editor->nextButton);
    EXPECT_STREQ(seventh->name->getText(false), "SEVEN");
    EXPECT_EQ(owner.marksCleared, 1);
    EXPECT_EQ(editor->getTarget(), eighth->name);
    EXPECT_EQ(editor->titleLabel.getText(), "AUX IN  8");

    type(*editor, "EIGHT");
    // The refused store leaves the typed text in the field, and the following NEXT stores that
    // same text.
    editor->textEditorFocusLost(editor->textField);
    EXPECT_STRNE(eighth->name->getText(false), "EIGHT") << "no store on focus loss after a NEXT";
    click(*editor->nextButton);
    EXPECT_STREQ(eighth->name->getText(false), "EIGHT");
    EXPECT_EQ(input.getIndex(), 0) << "past the group's last source: its first";
    EXPECT_EQ(absolute.getIndex(), 25);
    EXPECT_EQ(editor->getTarget(), first->name);
    EXPECT_EQ(editor->titleLabel.getText(), "AUX IN  1");

    type(*editor, "ONE");
    // In this mode Return stores and leaves the editor open, so the same editor can take another
    // name and show that CLOSE stores too.
    press(*editor, juce::KeyPress::returnKey);
    EXPECT_STREQ(first->name->getText(false), "ONE");
    EXPECT_FALSE(editor->isClosing()) << "Return keeps editing";
    type(*editor, "UNO");
    click(*editor->closeButton);
    EXPECT_STREQ(first->name->getText(false), "UNO");
}

TEST_F(NameEditorTest, TheLayerCommandsActOnlyOnALayerTheAreaHas)
{
    // The factory documents are parsed before any INIT, whose results are compared below with
    // factory layers.
    ae::parseFactoryDocuments();
    zarn::test::ChangeCounter announced(*local().localState->layerId);
    auto& left = mirrorLayer(0, 0);
    // Runs one command key on a fresh editor and returns whether it is closing. The target stays
    // the name of area 0's first layer whatever area and layer are asked for, so a command that
    // wrongly fell back on the target would show in left.
    auto commandOn = [&](int area, int layer, std::unique_ptr<gui_modules::IconButton> NameEditor::*key)
    {
        auto editor = std::make_unique<NameEditor>(true, 10, true);
        NameEditor::Request request;
        request.target = mirrorLayer(0, 0).name;
        request.mode = NameEditor::layerEdit;
        request.area = area;
        request.layer = layer;
        editor->setup(request);
        click(*((*editor).*key));
        deliver();
        return editor->isClosing();
    };
    // Sets name, offset and one fader away from their cleared state, so that each can show whether
    // a command reached it.
    auto dirty = [&]
    {
        left.name->setFromText("X");
        left.offset->setIndex(4);
        left.getFader(3)->assign(ce::faderChannel, 9, 2, true);
    };

    dirty();
    // Even a command that finds no layer to act on must announce the layer, so the count is taken
    // before the first one.
    int before = announced.count;
    EXPECT_FALSE(commandOn(8, 0, &NameEditor::clearButton)) << "CLEAR stays open";
    EXPECT_EQ(left.getFader(3)->type->getIndex(), ce::faderChannel) << "area 8 clears nothing";
    EXPECT_GT(announced.count, before);
    EXPECT_TRUE(commandOn(0, 7, &NameEditor::initButton)) << "INIT closes";
    EXPECT_EQ(left.offset->getIndex(), 4) << "the left area has no eighth layer";

    commandOn(0, 0, &NameEditor::clearButton);
    EXPECT_EQ(left.getFader(3)->type->getIndex(), ce::faderOff);
    EXPECT_EQ(left.offset->getIndex(), 0);
    EXPECT_STREQ(left.name->getText(false), "X") << "CLEAR keeps the name";

    // CLEAR has reset the fader and offset, so they are set again; otherwise INIT would have
    // nothing to undo but the name.
    dirty();
    commandOn(0, 0, &NameEditor::initButton);
    EXPECT_STREQ(left.name->getText(false), "") << "the factory \"L\" \"1\" layer";
    EXPECT_EQ(left.getFader(3)->type->getIndex(), ce::faderOff);
    EXPECT_EQ(left.getFader(3)->destination->getIndex(), 0);

    // The editor's own area: its factory assignment and its strip count.
    engine->controlEngine->clearEditLayer(2);
    // The layer is emptied and its count updated before INIT, so that the sixteen strips found
    // afterwards are the command's work.
    local().localState->updateLayerStripCount(2);
    commandOn(ce::editArea, 2, &NameEditor::initButton);
    EXPECT_EQ(local().localState->layerCounts[2]->getIndex(), 16);
    EXPECT_STREQ(mirrorLayer(ce::editArea, 2).name->getText(false), "CH 33-A8");
}

TEST_F(NameEditorTest, ReturnInASaveModeStoresAndTellsTheOwnerAsTheEditorCloses)
{
    auto editor = editorIn(NameEditor::saveSnapshot, 64);
    // The call-out box takes ownership of the editor, so this plain pointer is good only while the
    // box is open. Nothing uses it once Return has been handled.
    auto* shown = editor.get();
    juce::Component anchor;
    anchor.setBounds(200, 200, 40, 40);
    anchor.addToDesktop(0);
    juce::CallOutBox::launchAsynchronously(std::move(editor), anchor.getScreenBounds(), nullptr);
    ASSERT_TRUE(zarn::test::pumpMessagesUntil([] { return zarn::test::openCallOutBoxes() == 1; }));
    EXPECT_TRUE(shown->actionButton->isVisible());
    EXPECT_EQ(shown->actionButton->line1->getText(), "SAVE");

    // At once, while the box is sure to be open: it closes when the process loses the focus.
    shown->textField.setText({}, false);
    shown->textField.insertTextAtCaret("SHOW 1");
    // The listener method is called directly because press() would first deliver messages, and the
    // box might close among them.
    shown->textEditorReturnKeyPressed(shown->textField);
    ASSERT_TRUE(zarn::test::pumpMessagesUntil([this] { return !owner.notices.empty(); }));
    // The notice carries 2 here, where Return in the session name mode sends 0, so the owner can
    // tell the two apart.
    EXPECT_EQ(owner.notices, (std::vector<std::pair<int, int>>{{CallbackEvent::nameEditorDone, 2}}));
    EXPECT_EQ(name(), "SHOW 1");
    EXPECT_TRUE(zarn::test::pumpMessagesUntil([] { return zarn::test::openCallOutBoxes() == 0; }));
}
