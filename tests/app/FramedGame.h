#pragma once

// The real main window in its frame, shown offscreen, with settings of its own
// and its message boxes answered by the test.

#include "GameWindow.h"
#include "app/MainFrame.h"
#include "support/Named.h"

#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

// The settings and the user's data (the last game) of a throwaway location,
// kept for the test's frames. They start with the opening book off, so that
// the computer's replies are those of its search alone; tests of the book
// turn it on.
struct ThrowawaySettings {
  QTemporaryDir dir;
  ThrowawaySettings() {
    QCoreApplication::setOrganizationName("TavrenchiTest");
    QCoreApplication::setApplicationName("frame-test");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QSettings().setValue("opponent/book", false);
    qputenv("XDG_DATA_HOME", dir.filePath("data").toLocal8Bit());
    // The sounds go to no server, unless the test has one of its own.
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER"))
      qputenv("PULSE_SERVER", ("unix:" + dir.filePath("no-sound-server")).toLocal8Bit());
  }
};

// The frame shown, its message boxes answered by the test.
struct FramedGame : AnsweredDialogs {
  ThrowawaySettings settings;
  std::unique_ptr<TMainFrame> frame;

  FramedGame() {
    QApplication::setQuitOnLastWindowClosed(false);
    Application.Title = "Tavrenchi Chess";
    // The list's "1. E2-E4" lines, one per half-move, which these tests read.
    QSettings().setValue("view/standardNotation", false);
    Open();
  }

  // A new run of the program: a new frame reads the settings.
  void Open() {
    frame = std::make_unique<TMainFrame>();
    frame->show();
    QCoreApplication::processEvents();
    Client().CancelThinkTimer(&Client());
  }

  TMainWindow& Client() { return frame->Client(); }
  TChessBrd& Board() { return *Named<TChessBrd>(Client(), "board"); }
  std::vector<std::string> List() { return Named<TListBox>(Client(), "moveList")->Items(); }
  std::string State() { return Named<QLabel>(*frame, "stateField")->text().toStdString(); }

  // A move typed on the board, then the computer's reply.
  bool TypeAndAwaitReply(const char* move) {
    const std::size_t lines = List().size();
    Board().setFocus();
    QTest::keyClicks(&Board(), move);
    QTest::keyClick(&Board(), Qt::Key_Return);
    return RunUntil([&] { return List().size() == lines + 2; });
  }
};
