// An effects-page key that lights while the selected control is bound to its parameter.
#include "gui_modules/FxActiveButton.h"

#include "gui_modules/CornerMarks.h"
#include "gui_modules/Palette.h"
#include "ncl/Cpar.h"

namespace gui_modules
{
FxActiveButton::FxActiveButton(int width, int height, juce::Image imageIn)
    : ControlElement(width, height, nullptr, effectsDisplay, withValuePopup), image(std::move(imageIn))
{
    selection.bindQuietly(&getSelectionTrigger());
}

// A null par is ignored, so the key keeps the parameter it had.
void FxActiveButton::setParameter(ncl::Cpar* par)
{
    if (par != nullptr)
        bindParameter(par);
}

bool FxActiveButton::isLit() const
{
    const auto* selected = getSelectedElement();
    // Compares parameters and not elements, so another control of the same parameter lights the
    // key too. The null test matters: without it an unbound key would light whenever an unbound
    // control is selected, as two null pointers are equal.
    return selected != nullptr && selected->getParameter() != nullptr && selected->getParameter() == getParameter();
}

// Tag and node can be ignored because no lit state is stored; paint() asks isLit() afresh.
void FxActiveButton::listenCallback(int, ncl::Cnode*)
{
    repaint();
}

void FxActiveButton::paint(juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    if (image.isValid())
    {
        const int fw = image.getWidth() / 2;
        const int fh = image.getHeight();
        // The lit half starts one frame width in: in an image 80 wide, at x 40.
        g.drawImage(image, (w - fw) / 2, (h - fh) / 2, fw, fh, isLit() ? fw : 0, 0, fw, fh);
    }

    if (highlighted)
    {
        g.setColour(paletteColour(grey8));
        paintCornerMarks(g, w, h, shortCornerMarks);
    }
}
} // namespace gui_modules
