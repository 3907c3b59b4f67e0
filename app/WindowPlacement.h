#pragma once

#include <QSize>

class QWidget;

// What the program's windows share: a caption, a client area of fixed size, a
// title bar with system menu and minimise box only, and a place in the middle
// of the desktop.
void SetFixedClientWindow(QWidget* window, const char* caption, QSize client);
void CentreOnDesktop(QWidget* window);
// The family when the system has it, else the system's nearest sans serif.
void SetDefaultFont(QWidget* window, const char* family, int points);
