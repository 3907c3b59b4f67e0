#pragma once

// The window's zoom levels and the arithmetic of scaling its layout: the
// levels of View > Zoom with their steps, the largest zoom that fits an area,
// and a rectangle of the 100% layout at a zoom.

#include <QRect>
#include <QSize>

#include <array>

namespace zoom {

// The fixed levels, smallest first, and their menu names.
inline constexpr std::array kLevels = {1.0, 1.25, 1.5, 2.0, 2.5, 3.0};
inline constexpr std::array kLevelNames = {"100%", "125%", "150%", "200%", "250%", "300%"};
inline constexpr const char* kFitName = "Fit to window";
// The smallest zoom Fit to window takes, however small the frame.
inline constexpr double kSmallestFit = 0.5;

// The next level above (up) or below a zoom; the zoom itself at either end.
double Step(double zoom, bool up);

// The largest zoom at which the client fits the area, chosen so that a
// square of the board is a whole number of device pixels at the ratio; never
// below kSmallestFit.
double Fit(QSize area, QSize client, int square, qreal devicePixelRatio);

// The rectangle scaled by the zoom, its edges rounded, so that neighbouring
// rectangles stay neighbours.
QRect Scaled(const QRect& rect, double zoom);
QSize Scaled(QSize size, double zoom);

}  // namespace zoom
