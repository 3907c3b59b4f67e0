#pragma once

// What screen readers learn of the picture button and the LED display: a
// button to press, latched ones checked and pressed; a display read as its
// label followed by the digits it shows.

// Makes Qt's accessibility describe these controls; the controls call it
// when they are made.
void InstallControlAccessibility();
