#pragma once

// While a message box is open, the keys of a typed move go to the board
// instead of the box, and Enter on a typed move closes the box and plays the
// move once the box has closed: no move typed meanwhile is lost.

#include <QObject>

class TChessBrd;

class TKeysToBoard : public QObject {
 public:
  // Active from construction to destruction, around the box.
  explicit TKeysToBoard(TChessBrd& board);
  ~TKeysToBoard() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TChessBrd& FBoard;
  bool FPlayOnClose = false;
};
