// Tavrenchi Chess: one player against the computer.
//   tavrenchi [--help | --version] [Qt option...]

#include "app/AboutWindow.h"
#include "app/MainFrame.h"
#include "app/MainWindow.h"
#include "platform/Application.h"

#include "Product.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <exception>
#include <string_view>

namespace {

const char* const kUsage =
    "usage: tavrenchi [--help | --version] [Qt option...]\n"
    "Tavrenchi Chess: play chess against the computer in a window.\n"
    "\n"
    "  --help      print this help and exit\n"
    "  --version   print the version and exit\n"
    "\n"
    "Qt's own options work as well, such as -platform offscreen, -style Fusion or -reverse.\n";

// --help and --version are answered before Qt starts, so that they need no display.
bool AnswersInformation(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help") std::fputs(kUsage, stdout);
    if (argument == "--version") std::printf("tavrenchi (Tavrenchi Chess) %s\n", kVersion);
    if (argument == "--help" || argument == "--version") return true;
  }
  return false;
}

int Run(int argc, char** argv) {
  if (AnswersInformation(argc, argv)) return 0;
  QApplication app(argc, argv);
  // Qt has taken its own options out; anything left is unknown.
  if (const QStringList rest = QApplication::arguments().mid(1); !rest.isEmpty()) {
    std::fprintf(stderr, "tavrenchi: unknown option '%s' (try --help)\n", qPrintable(rest.first()));
    return 2;
  }
  QGuiApplication::setDesktopFileName(kAppId);
  QIcon icon(":/icon/tavrenchi-128.png");
  icon.addFile(":/icon/tavrenchi-32.png");
  QApplication::setWindowIcon(icon);
  Application.Title = "Tavrenchi Chess";
  // Where the view's choices are remembered.
  QCoreApplication::setOrganizationName("Tavrenchi");
  QCoreApplication::setApplicationName("tavrenchi");

  // The main window first; the About window waits hidden until asked for.
  TMainFrame mainWindow;
  TAboutWindow about(&mainWindow);
  AboutWindow = &about;

  mainWindow.show();
  const int exitCode = QApplication::exec();
  AboutWindow = nullptr;
  return exitCode;
}

}  // namespace

// Any failure ends as one line on standard error.
int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tavrenchi: %s\n", error.what());
    return 1;
  }
}
