// The sliding panel of the RVX3 page: the parameter screen above, the faders and the preset browser below.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/FxActiveButton.h"
#include "gui_modules/FxButton.h"
#include "gui_modules/FxFader.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/TextLabel.h"
#include "ncl/Cpar.h"
#include "pages/fx/FxRvx3Screen.h"
#include "shell/FxReverbPageRules.h"

#include <array>
#include <memory>
#include <vector>

namespace fxrvx3
{
constexpr int frameWidth = 1096;
constexpr int frameHeight = 624;
constexpr int faderCount = 6;
/** The unit parameters the model defines and the page uses itself. */
constexpr int presetParam = 0;
constexpr int loadParam = 1;
constexpr int viewParam = 31;
/** Where the scroll and load keys sit in the frame; they swap places with the view. */
constexpr juce::Point<int> upperKey{1004, 283};
constexpr juce::Point<int> lowerKey{1004, 564};
/** The loaded preset's row, in the display and in the list. */
constexpr juce::uint32 loadedColour = 0xfffac536;
} // namespace fxrvx3

/**
    The rolling preset display: the selected preset in the middle, up to three neighbours above and below in smaller,
    dimmer type, the loaded preset in amber. It draws no background and repaints when the selection moves.
*/
class FxRvx3Preset final : public juce::Component, public ncl::ClistenCallbackHandler
{
public:
    FxRvx3Preset();
    ~FxRvx3Preset() override;

    /** Hands the display what it shows; each may be null (nothing is drawn without preset). */
    void setParameters(ncl::Cpar* selection, ncl::Cpar* preset, ncl::Cpar* load, ncl::Cpar* view);

    void listenCallback(int tag, ncl::Cnode* node) override;
    void paint(juce::Graphics& g) override;

    ncl::Cpar* getPreset() const { return preset; }
    ncl::Cpar* getLoad() const { return load; }
    ncl::Cpar* getView() const { return view; }
    int getItemCount() const { return itemCount; }

private:
    ncl::Cpar* preset = nullptr;
    ncl::Cpar* load = nullptr;
    ncl::Cpar* view = nullptr;
    int itemCount = 0;
    gui_modules::ParameterBinding selection{*this};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxRvx3Preset)
};

/**
    Every preset in four columns, opened in a call-out box that owns it. A click on a preset loads it (PRESET, then
    LOAD = 1) and closes the list; a click in the left margin or below the last preset closes it without loading.
    The loaded preset is amber and follows PRESET while the list is open; the hovered one is grey 5.
*/
class PresetListBox final : public juce::Component, public ncl::ClistenCallbackHandler
{
public:
    static constexpr juce::uint32 plainText = 0xfff0f0f0;
    static constexpr int columnWidth = 180;
    static constexpr int rowHeight = 22;

    /** preset must not be null; load may be. */
    PresetListBox(int columnWidth, int rowHeight, ncl::Cpar* preset, ncl::Cpar* load);
    ~PresetListBox() override;

    void listenCallback(int tag, ncl::Cnode* node) override;
    void paint(juce::Graphics& g) override;
    void mouseMove(const juce::MouseEvent& e) override;
    void mouseDown(const juce::MouseEvent& e) override;

    const rvx3rules::ListGrid& getGrid() const { return grid; }
    juce::Label& getItem(int i) { return *items[(size_t) i]; }
    bool isListening() const { return presetBinding.isBound(); }

private:
    void colourItems(int hovered);

    rvx3rules::ListGrid grid;
    ncl::Cpar* load;
    int current = 0;
    std::vector<std::unique_ptr<juce::Label>> items;
    gui_modules::ParameterBinding presetBinding{*this};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(PresetListBox)
};

/**
    The panel that slides inside the RVX3 page: 1096 x 624 with the screen in its upper half and, in its lower half,
    six faders with their captions, the preset display under a drag area, the list key and the load key. The load key
    writes PRESET then LOAD = 1 and springs back; the selection follows PRESET, and the drag area moves it alone.
*/
class FxRvx3Frame final : public juce::Component, public juce::Button::Listener
{
public:
    FxRvx3Frame(int width, int height, ncl::Cpar* tabIndex);
    ~FxRvx3Frame() override;

    void bind(ncl::Cpar** unitParams);
    /** Opens the preset list (the list key is the only button the frame listens to). */
    void buttonClicked(juce::Button* button) override;
    void resized() override;
    void paint(juce::Graphics& g) override;

    FxRvx3Screen& getScreen() { return screen; }
    gui_modules::FxButton& getScrollButton() { return scrollButton; }
    gui_modules::FxButton& getLoadButton() { return loadButton; }
    gui_modules::FxFader& getFader(int i) { return *faders[(size_t) i]; }
    gui_modules::TextLabel& getCaption(int i) { return *captions[(size_t) i]; }
    FxRvx3Preset& getPresetDisplay() { return presetDisplay; }
    gui_modules::FxActiveButton& getDragArea() { return dragArea; }
    gui_modules::IconButton& getListButton() { return listButton; }
    ncl::CparInt& getPresetSelection() { return presetSelection; }
    ncl::CparInt& getLoadSwitch() { return loadSwitch; }

private:
    juce::Component* childAt(int child, int n);
    void loadSwitched();
    void viewChanged();
    void presetChanged();

    ncl::CparInt presetSelection{nullptr};
    ncl::CparInt loadSwitch{nullptr};
    FxRvx3Screen screen;
    gui_modules::FxButton scrollButton;
    gui_modules::FxButton loadButton;
    std::array<std::unique_ptr<gui_modules::FxFader>, fxrvx3::faderCount> faders;
    std::array<std::unique_ptr<gui_modules::TextLabel>, fxrvx3::faderCount> captions;
    FxRvx3Preset presetDisplay;
    gui_modules::FxActiveButton dragArea;
    gui_modules::IconButton listButton;
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxRvx3Frame)
};
