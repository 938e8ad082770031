// The page of the six algorithmic reverbs: six parameter columns on three layers of the model's parameters.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/Fx13Segment.h"
#include "gui_modules/FxButton.h"
#include "gui_modules/FxFader.h"
#include "gui_modules/Placement.h"
#include "ncl/Cpar.h"
#include "pages/fx/FxModelBase.h"

#include <array>
#include <memory>

namespace fxreverb
{
constexpr int firstModel = 2;
constexpr int lastModel = 7;
constexpr int layerCount = 3;
constexpr int columnCount = 6;
/** A column that shows nothing on its layer. */
constexpr int emptyColumn = -1;

/** The unit parameter column 0..5 shows on layer 0..2 of model 2..7; emptyColumn for none or outside the table. */
int columnParameter(int model, int layer, int column);
} // namespace fxreverb

/**
    HALL, ROOM, CHAMBER, PLATE, CONCERT and AMBIENCE: each column shows a parameter's label, value and fader; three
    keys choose the layer. The layer is the page's own (never saved or sent), so each model's page keeps its own.
*/
class FxStandardReverb final : public FxModelBase
{
public:
    struct Layout
    {
        enum Child : int
        {
            modelNameChild,
            layerNameChild,
            layerButtonChild,
            labelChild,
            valueChild,
            faderChild,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    explicit FxStandardReverb(int model);
    ~FxStandardReverb() override;

    void bind(ncl::Cpar* insertOn, ncl::Cpar** unitParams) override;
    void resized() override;
    void paint(juce::Graphics& g) override;

    int getModel() const { return model; }
    ncl::CparInt& getLayerSelector() { return layerSelector; }
    gui_modules::Fx13Segment& getModelName() { return *modelName; }
    gui_modules::Fx13Segment& getLayerName() { return *layerName; }
    gui_modules::FxRadioButton& getLayerButton(int i) { return *layerButtons[(size_t) i]; }
    gui_modules::Fx13Segment& getColumnLabel(int k) { return *labels[(size_t) k]; }
    gui_modules::Fx13Segment& getColumnValue(int k) { return *values[(size_t) k]; }
    gui_modules::FxFader& getColumnFader(int k) { return *faders[(size_t) k]; }

    /** Child n of a placement row's id; null for none. */
    juce::Component* childAt(int child, int n) const;

private:
    const int model;
    ncl::Cpar** params = nullptr;
    ncl::CparInt layerSelector{nullptr};
    std::unique_ptr<gui_modules::Fx13Segment> modelName;
    std::unique_ptr<gui_modules::Fx13Segment> layerName;
    std::array<std::unique_ptr<gui_modules::FxRadioButton>, fxreverb::layerCount> layerButtons;
    std::array<std::unique_ptr<gui_modules::Fx13Segment>, fxreverb::columnCount> labels;
    std::array<std::unique_ptr<gui_modules::Fx13Segment>, fxreverb::columnCount> values;
    std::array<std::unique_ptr<gui_modules::FxFader>, fxreverb::columnCount> faders;
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxStandardReverb)
};
