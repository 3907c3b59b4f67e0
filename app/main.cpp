// Tavrenchi Chess: one player against the computer.

#include "app/AboutWindow.h"
#include "app/MainWindow.h"
#include "platform/Application.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QGuiApplication::setDesktopFileName("tavrenchi");
  QIcon icon(":/icon/tavrenchi-128.png");
  icon.addFile(":/icon/tavrenchi-32.png");
  QApplication::setWindowIcon(icon);
  Application.Title = "Tavrenchi Chess";

  // The main window first; the About window waits hidden until asked for.
  TMainWindow mainWindow;
  TAboutWindow about(&mainWindow);
  AboutWindow = &about;

  mainWindow.show();
  const int exitCode = QApplication::exec();
  AboutWindow = nullptr;
  return exitCode;
}
