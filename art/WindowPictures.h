#pragma once

// The main window's pictures at any scale for the game: the background and
// every button, drawn once per side and scale.

#include "art/Background.h"
#include "art/Picture.h"

namespace artwork {

// The background ("pictures/background.jpg" with White at the bottom, else
// "pictures/background-black.jpg") and the buttons ("buttons/NAME-up.bmp"…)
// drawn at the scale, as the generator names them. Kept: a later call with
// the same side and scale returns the same pictures at once. The main
// thread's only.
const Pictures& WindowPictures(SideAtBottom side, qreal scale);

}  // namespace artwork
