// The SD card settings pop-up: its panel of options, the FORMAT keys and their confirmation.
#include "recorder/SdCardSettings.h"

#include "ae/Ccards.h"
#include "gui_modules/Palette.h"
#include "resources/ImageCatalogue.h"
#include "shell/SdRecorderRules.h"

namespace
{
constexpr juce::uint32 textColour = 0xffcbcbcb;
constexpr juce::uint32 dimColour = 0xff8e8e8e;
constexpr juce::uint32 switchOn = 0xfff0cb5c;
constexpr juce::uint32 amber = 0xfffac536;
constexpr juce::uint32 blue = 0xff4a90e2;
constexpr juce::uint32 orange = 0xffbd631a;
constexpr float dimAlpha = 0.75f;
constexpr int labelHeight = 32;
constexpr float labelPoints = 18.0f;
constexpr int switchWidth = 168;
constexpr int switchHeight = 32;
constexpr int formatWidth = 144;
constexpr int rowPitch = 44;

// Prefers the label and falls back to the name when the label is null or empty; the null test has
// to come first.
const char* nameOf(const ncl::Cpar& par)
{
    const char* label = par.getLabel();
    return label != nullptr && label[0] != 0 ? label : par.getName();
}
} // namespace

// At an alpha of 0.75 a quarter of what lies behind still shows through.
void DarkOverlay::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colours::black.withAlpha(dimAlpha));
}

// The component covers the whole window, while x and y give the panel's corner. Children are
// therefore placed in window coordinates, offset from x and y.
SdCardSettings::SdCardSettings(int width, int height, int x, int y, const SdRecorderNodes& nodesIn)
    : nodes(nodesIn), panelX(x), panelY(y)
{
    const int w = panelWidth;
    auto& cards = nodes.cards;
    auto title = std::make_unique<gui_modules::TextLabel>(192, 52, 24.0f, juce::Colour(textColour), "SETTINGS",
                                                          juce::Justification::centredLeft, 0);
    title->setTopLeftPosition(x + 20, y);
    addAndMakeVisible(*title);
    // The vector only keeps the label alive. The move comes last because title is empty
    // afterwards.
    labels.push_back(std::move(title));

    closeButton = std::make_unique<gui_modules::IconButton>(
        96, 36, resources::getImage("doneButtonX16Y16_png"), "CLOSE", gui_modules::IconButton::plainPictureRight,
        juce::Colour(textColour), juce::Colour(gui_modules::IconButton::noBackground), juce::Colour(dimColour));
    closeButton->onColour = gui_modules::paletteColour(gui_modules::grey8);
    closeButton->offColour = gui_modules::paletteColour(gui_modules::grey8);
    closeButton->setTopLeftPosition(x + w - 104, y + 8);
    closeButton->addListener(this);
    addAndMakeVisible(*closeButton);

    makeLabel(240, nameOf(cards.meters), juce::Justification::centredLeft, x + 12, y + 68);
    metersSwitch = std::make_unique<gui_modules::OnOffSwitch>(64, 36, &cards.meters, 0, juce::Colour(switchOn));
    metersSwitch->setTopLeftPosition(x + 304, y + 66);
    addAndMakeVisible(*metersSwitch);

    // This order fixes the row numbers that getInputSwitch takes.
    ncl::Cpar* inputs[4] = {&cards.autoin, &cards.autoStop, &cards.autoPlay, &cards.autoRec};
    for (int row = 0; row < 4; ++row)
    {
        auto& par = *inputs[row];
        // The rows start at y + 112, 156, 200 and 244. The last ends at 276, just above the
        // dividing line at 288.
        const int rowY = row == 0 ? y + 112 : y + 156 + rowPitch * (row - 1);
        makeLabel(192, row == 0 ? "AUTO ALT INPUT" : nameOf(par), juce::Justification::centredLeft, x + 12, rowY);
        // The short names: "OFF", "1", "2" rather than the long "SD-CARD 1".
        const char* segments[3] = {par.getItemText(0, true), par.getItemText(1, true), par.getItemText(2, true)};
        auto& s = inputSwitches[(size_t) row];
        s = std::make_unique<gui_modules::MultiSwitch>(switchWidth, switchHeight, gui_modules::MultiSwitch::rowOf3,
                                                       &par, segments, false);
        // Row 0 uses one colour for both cards; the other rows tell card 1 (blue) from card 2
        // (orange).
        if (row == 0)
            s->setSegmentColours(dimColour, amber, amber);
        else
            s->setSegmentColours(dimColour, blue, orange);
        s->setTopLeftPosition(x + w - 180, rowY);
        addAndMakeVisible(*s);
    }

    for (int card = 0; card < 2; ++card)
    {
        // The columns start at x + 12 and x + 224. Being 144 wide, the second ends at x + 368, so
        // both sides keep a margin of 12.
        const int columnX = card == 0 ? x + 12 : x + w - 156;
        makeLabel(formatWidth, card == 0 ? "SD CARD 1" : "SD CARD 2", juce::Justification::centred, columnX, y + 300);
        auto& key = formatButtons[(size_t) card];
        key = std::make_unique<gui_modules::ActionButton>(formatWidth, 40, juce::Image(), "FORMAT", true);
        key->setTopLeftPosition(columnX, y + 340);
        key->addListener(this);
        addAndMakeVisible(*key);
    }

    // Added last and as large as the window, so that the question covers the whole pop-up.
    alert = std::make_unique<AlertWin>(AlertWin::alert);
    alert->setBounds(0, 0, width, height);
    addChildComponent(*alert);
    setSize(width, height);
}

SdCardSettings::~SdCardSettings()
{
    // The alert was given a pointer to this object by setQuestion. The destructor's body runs
    // before the members go, so the alert still exists here.
    alert->withdrawQuestion(this);
}

void SdCardSettings::makeLabel(int width, const juce::String& text, juce::Justification just, int x, int y)
{
    auto label = std::make_unique<gui_modules::TextLabel>(width, labelHeight, labelPoints, juce::Colour(textColour),
                                                          text, just, 0);
    label->setTopLeftPosition(x, y);
    addAndMakeVisible(*label);
    labels.push_back(std::move(label));
}

// Only writes the parameter; RecorderControl's showPopup, bound to it, does the hiding. Hiding the
// component directly would leave popupSelect saying it is open.
void SdCardSettings::closePopup()
{
    nodes.popupSelect.setIndex(sdrec::noPopup, ncl::noForce, ncl::editorSource);
}

void SdCardSettings::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colours::black.withAlpha(dimAlpha));
    g.setColour(gui_modules::paletteColour(gui_modules::grey2));
    g.fillRoundedRectangle(getPanel().toFloat(), 3.0f);
    g.setColour(juce::Colours::black);
    // Two dividing lines: one under the title, one between the option rows and the FORMAT keys.
    g.fillRect(panelX, panelY + 52, panelWidth, 4);
    g.fillRect(panelX, panelY + 288, panelWidth, 4);
}

// Presses on the buttons and switches go to those children, so this sees the bare areas. Inside
// the panel they are ignored, outside they close the pop-up.
void SdCardSettings::mouseDown(const juce::MouseEvent& event)
{
    if (!getPanel().contains(event.getMouseDownPosition()))
        closePopup();
}

// Handles two steps of formatting: a FORMAT key only puts the question, and a later press on one
// of the alert's buttons answers it.
void SdCardSettings::buttonClicked(juce::Button* button)
{
    if (button == closeButton.get())
    {
        closePopup();
        return;
    }
    for (int card = 0; card < 2; ++card)
        if (button == formatButtons[(size_t) card].get())
        {
            // Kept in a member because the answer arrives in a later call, which no longer knows
            // which key was pressed.
            chosenCard = card;
            alert->setKind(AlertWin::confirm, true);
            alert->setMessage(card == 0 ? "FORMAT SD-CARD 1" : "FORMAT SD-CARD 2", "");
            alert->line1Label->setColour(juce::Label::textColourId, juce::Colour(warningColour));
            alert->setThirdLine("ALL DATA WILL BE ERASED");
            alert->setQuestion(this, formatQuestion);
            alert->setVisible(true);
            alert->toFront(false);
            return;
        }
    if (button == alert->button1.get())
    {
        // Formatting starts only here, after the confirmation, and for the card remembered when
        // the question was put.
        nodes.cards.ctl(chosenCard).formatsdcard.setIndex(1, ncl::noForce, ncl::editorSource);
        nodes.recorderStatus.setIndex(sdrec::statusErasing, ncl::noForce, ncl::editorSource);
        alert->setVisible(false);
        // The pop-up covers the window, so it is closed too, leaving the erasing message in view.
        closePopup();
    }
    else if (button == alert->button2.get())
    {
        // Declining hides the question alone: nothing is written, and the settings stay open.
        alert->setVisible(false);
    }
}
