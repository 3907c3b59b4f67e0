#pragma once

// The game in progress kept in the user's data folder (LastGameFile.h) after
// every change: each move, new game, undo, take back, a game read in its
// place, the side, the level and the opponent. At the next start it comes
// back with its side and level; an ended game stays until a new one starts.

#include <QObject>
#include <QString>

#include <string>

class TMainWindow;

class TLastGame : public QObject {
 public:
  // Saves the window's game to path from now on.
  TLastGame(TMainWindow& window, QString path, QObject* parent = nullptr);

  // Brings back the saved game in place of the window's. The sentence that
  // tells what happened: "Your last game is back", or why the file was set
  // aside; empty when there was nothing to bring back.
  std::string Restore();

 private:
  void Save();

  TMainWindow& FWindow;
  QString FPath;
  bool FRestoring = false;
};
