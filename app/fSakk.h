#pragma once

#include "app/ListBox.h"
#include "board/ChessBrd.h"
#include "platform/BmpButton.h"
#include "platform/Dialogs.h"
#include "platform/Image.h"
#include "platform/LEDDisplay.h"
#include "platform/Timer.h"

#include <QWidget>

class QAction;
class QMenu;

// The main window: the board, the move list, the level display with its
// arrows, and the buttons for side, new game, undo, About and exit. It knows
// no chess: it passes the user's actions to the board, shows the board's
// events, and decides when the computer may think.
class TfrmSakk : public QWidget {
 public:
  explicit TfrmSakk(QWidget* parent = nullptr);

  TImage* Image1;
  TChessBrd* ChessBrd1;
  TLEDDisplay* ld;
  TImage* Image2;
  TBmpButton* RzBmpButton1;
  TBmpButton* RzBmpButton2;
  TBmpButton* bNewGame;
  TBmpButton* bUndo;
  TBmpButton* bWhite;
  TBmpButton* bBlack;
  TListBox* lb;
  TBmpButton* RzBmpButton5;
  TBmpButton* RzBmpButton6;
  QMenu* pmStepListBox;
  QAction* Loadsteps1;
  QAction* Savesteps1;
  QAction* SaveGameAsPgn1;
  QAction* OpenPgnGame1;
  QAction* CopyGameAsPgn1;
  QAction* CopyPositionAsFen1;
  QAction* PasteGameOrPosition1;
  TSaveDialog SaveDialog1;
  TOpenDialog OpenDialog1;
  TSaveDialog SavePgnDialog;
  TOpenDialog OpenPgnDialog;
  TTimer timAfterUndo;
  TTimer timCancelThink;

  void ChessBrd1LegalMove(TObject* Sender, Square oldSq, Square newSq);
  void ChessBrd1EndDrag(TObject* Sender, TObject* Target, int X, int Y);
  void ChessBrd1Check(TObject* Sender, Square oldSq, Square newSq);
  void ChessBrd1Mate(TObject* Sender, Square oldSq, Square newSq);
  void ChessBrd1ThreefoldPosition(TObject* Sender);
  void ChessBrd1Click(TObject* Sender);
  void bWhiteClick(TObject* Sender);
  void bBlackClick(TObject* Sender);
  void RzBmpButton1Click(TObject* Sender);
  void RzBmpButton2Click(TObject* Sender);
  void RzBmpButton3Click(TObject* Sender);
  void bUndoClick(TObject* Sender);
  void ListBox1Click(TObject* Sender);
  void Image2Click(TObject* Sender);
  void RzBmpButton5Click(TObject* Sender);
  void RzBmpButton6Click(TObject* Sender);
  void timAfterUndoTimer(TObject* Sender);
  void timCancelThinkTimer(TObject* Sender);
  void Loadsteps1Click(TObject* Sender);
  void Savesteps1Click(TObject* Sender);
  void SaveGameAsPgn1Click(TObject* Sender);
  void OpenPgnGame1Click(TObject* Sender);
  void CopyGameAsPgn1Click(TObject* Sender);
  void CopyPositionAsFen1Click(TObject* Sender);
  void PasteGameOrPosition1Click(TObject* Sender);
  void FormActivate(TObject* Sender);
  void FormClose(TObject* Sender, bool& CanClose);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls();
  void SetUpBoard();
  void SetUpMoveList();
  void SetUpStepLists();
  void SetUpGameFormats();
  void SetUpTimers();
  void WireEvents();
  void SetUpAccess();
  TBmpButton* CreateButton(const char* picture, QRect bounds, TColor transparent);

  void ChooseSide(bool PlayWhite);
  void LevelUp();
  void LevelDown();
  void SetLevel(int level);
  void RefreshMoveList();
  // Shows the position after line k of the move list (-1: the game's start).
  void ShowPositionAfterLine(int k);
  // The game as PGN, the computer's side named by its level.
  std::string GameAsPgn() const;
  // Shows a game read from a file or the clipboard in place of the board's.
  void ReplaceGame(const chess::TGame& game);
};
