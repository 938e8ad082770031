// Fader geometry as plain arithmetic: the travel of each fader type, where its value box rides and its scale marks.
#pragma once

namespace graphs::slider_math
{
/** Height of a fader's value box, and the part of the height the travel leaves to it. */
constexpr int valueBoxHeight = 25;
constexpr int valueBoxWidth = 80;
/** Travel of the types that draw nothing of their own (the base of the effects-page fader). */
constexpr int imageFaderTravel = 100;
/** The plain bar type, and the first type that draws nothing of its own (Fader::Type names them). */
constexpr int plainBarType = 0;
constexpr int firstImageType = 7;

/** Travel in pixels of a fader of type and height: the whole height for bars (type 0), 100 from type 7 on. */
constexpr int faderTravel(int type, int height)
{
    if (type == plainBarType)
        return height;
    return type >= firstImageType ? imageFaderTravel : height - valueBoxHeight;
}

/** Top of the value box over the lit part: height - 25 at the lowest step, 0 at the top of the travel. */
constexpr int valueBoxTop(int height, int capPosition)
{
    return height - capPosition - valueBoxHeight;
}

/** Left of an 80-pixel value box centred on a fader of width (whole-number division). */
constexpr int valueBoxLeft(int width)
{
    return (width - valueBoxWidth) / 2;
}

/** Marks of the fader scale from the top, "+10" to "-oo", equally spaced like the positions they stand for. */
constexpr int faderScaleMarks = 9;

/** Top of scale mark k (0 "+10" .. 8 "-oo") beside a fader of height, in single precision as drawn. */
constexpr int faderScaleMarkTop(int k, int height)
{
    const float spacing = (float) (height - 27) * 0.125f;
    const float offset = k == 0 || k == faderScaleMarks - 1 ? 6.0f : 7.0f;
    return (int) ((float) k * spacing + offset);
}
} // namespace graphs::slider_math
