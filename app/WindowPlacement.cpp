#include "app/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void SetFixedClientWindow(QWidget* window, const char* caption, QSize client) {
  window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  window->setWindowTitle(caption);
  window->setFixedSize(client);
  CentreOnDesktop(window);
}

void CentreOnDesktop(QWidget* window) {
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect frame = window->frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  window->move(frame.topLeft());
}

void SetDefaultFont(QWidget* window, const char* family, int points) {
  QFont font(family, points);
  font.setStyleHint(QFont::SansSerif);
  window->setFont(font);
}
