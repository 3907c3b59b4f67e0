#pragma once

// Reads the light lettering of a picture without knowing its font, so that tests can check what a label
// says rather than which pixels it has.

#include <QImage>
#include <QRect>

#include <string>

// The character among `candidates` that the light lettering inside `cell` shows: the one whose shape, drawn
// large in a plain bold face and fitted to the lettering's extent, comes closest. '?' when the cell holds
// no lettering.
char ReadLettering(const QImage& picture, QRect cell, const std::string& candidates);
