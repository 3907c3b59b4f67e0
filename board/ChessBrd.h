#pragma once

#include "board/BoardTypes.h"
#include "chess/Game.h"
#include "platform/GraphicControl.h"
#include "platform/Graphics.h"
#include "platform/ImageList.h"
#include "platform/Thread.h"
#include "platform/Timer.h"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class TChessThread;

// The chess board component: a game of the rules library (position, game
// record, rules, the state half of move execution), shown and announced
// through the board's drawing and events; mouse input, move animation, and
// the engine thread that plays the computer's moves. All members run on the
// main thread; the engine thread reads eight fields in place (see Thinking.cpp
// for the protocol).
class TChessBrd : public TGraphicControl {
 public:
  explicit TChessBrd(QWidget* parent = nullptr);
  ~TChessBrd() override;

  // --- Square arithmetic and the colour test --------------------------------
  static int FileOf(Square s) { return chess::FileOf(s); }
  static int RankOf(Square s) { return chess::RankOf(s); }
  static Square SquareAt(int file, int rank) { return chess::SquareAt(file, rank); }
  // 1 white, 0 black, -1 empty for the content of square s.
  int PieceColor(Square s) const { return FGame.PieceColor(s); }

  // --- Game state --------------------------------------------------------------
  std::string Position() const { return FGame.Placement(); }
  void SetPosition(const std::string& value);
  bool WhiteToMove() const { return FGame.WhiteToMove(); }
  void SetWhiteToMove(bool value);
  int CurrentMove() const { return FGame.CurrentMove(); }
  void SetCurrentMove(int) {}
  Square EnPassant() const { return FGame.EnPassant(); }
  void SetEnPassant(Square value);
  CastleSet CastlingAllowed() const { return FGame.CastlingAllowed(); }
  void SetCastlingAllowed(CastleSet value) { FGame.SetCastlingAllowed(value); }
  std::string Version() const { return {}; }
  void SetVersion(const std::string&) {}
  char PromotionPiece() const { return FGame.PromotionPiece(); }

  void NewGame();
  void ResetGame();

  // The game the board shows, for the standard formats (chess/Pgn.h).
  const chess::TGame& Game() const { return FGame; }
  // Shows another game, its record and position; the promotion piece stays.
  void SetGame(const chess::TGame& game);

  // Sets placement, side to move, castling rights, en-passant square and
  // half-move clock from a FEN text and starts a fresh game record there. A
  // malformed text is refused with its reason and the board left unchanged.
  chess::TResult<void> LoadFen(const std::string& fen);
  // The board as FEN, with its half-move clock and full-move number CurrentMove.
  std::string Fen() const { return FGame.Fen(); }

  // --- Rules ---------------------------------------------------------------------
  // The game's rules, but once the shown position has occurred three times
  // the board refuses every move.
  bool IsLegalMove(Square from, Square to) const {
    return !IsThreefoldRepetition() && FGame.IsLegalMove(from, to);
  }
  bool WhiteInCheckAfter(Square from, Square to) const { return FGame.WhiteInCheckAfter(from, to); }
  bool BlackInCheckAfter(Square from, Square to) const { return FGame.BlackInCheckAfter(from, to); }
  bool HasLegalMove() const { return !IsThreefoldRepetition() && FGame.HasLegalMove(); }
  bool IsThreefoldRepetition() const { return FGame.IsThreefoldRepetition(); }

  // --- Move execution --------------------------------------------------------------
  bool ExecuteMove(Square from, Square to);
  bool UserMove(Square from, Square to);
  void PromotePawn(Square s);

  // --- Game record ---------------------------------------------------------------
  bool GotoMove(int moveNumber, bool whiteToMove);
  bool UndoMove();
  void GetMoveList(std::vector<std::string>& list) const { FGame.GetMoveList(list); }

  // --- Engine ----------------------------------------------------------------------
  void StartThinking();
  void StopThinking();
  bool Thinking() const;
  void SetThinking(bool) {}
  // The engine thread runs: resumed and not yet parked again.
  bool EngineAtWork() const;
  // The engine thread waits for its move or idle report to be served.
  bool EngineReportWaiting() const;
  TThreadPriority ThinkingPriority() const { return FThinkingPriority; }
  void SetThinkingPriority(TThreadPriority value);
  int SearchDepth() const { return FSearchDepth; }
  void SetSearchDepth(int value);
  bool ComputerPlaysWhite() const { return FComputerPlaysWhite; }
  void SetComputerPlaysWhite(bool value);
  bool ComputerPlaysBlack() const { return FComputerPlaysBlack; }
  void SetComputerPlaysBlack(bool value);
  bool CustomEngine() const { return FCustomEngine; }
  void SetCustomEngine(bool value) { FCustomEngine = value; }

  // --- View properties ---------------------------------------------------------------
  bool AnimateMoves() const { return FAnimateMoves; }
  void SetAnimateMoves(bool value) { FAnimateMoves = value; }
  int AnimationDelay() const { return FAnimationDelay; }
  void SetAnimationDelay(int value) { FAnimationDelay = value; }
  bool BoardLines() const { return FBoardLines; }
  void SetBoardLines(bool value);
  const TBitmap* BorderBitmap() const { return &FBorderBitmap; }
  void SetBorderBitmap(const TBitmap* value);
  TColor BorderColor() const { return FBorderColor; }
  void SetBorderColor(TColor value);
  const TFont* CoordFont() const { return &FCoordFont; }
  void SetCoordFont(const TFont* value);
  const TBitmap* CustomPieceSet() const { return &FCustomPieceSet; }
  void SetCustomPieceSet(const TBitmap* value);
  // While loading stored properties the set arrives without the setter's work.
  TBitmap* StoredCustomPieceSet() { return &FCustomPieceSet; }
  CoordSet DisplayCoords() const { return FDisplayCoords; }
  void SetDisplayCoords(CoordSet value);
  const TPen* LineStyle() const { return &FLineStyle; }
  void SetLineStyle(const TPen* value);
  bool Resizable() const { return FResizable; }
  void SetResizable(bool value) { FResizable = value; }
  int ResizeMinSize() const { return FResizeMinSize; }
  void SetResizeMinSize(int value);
  int ResizeMaxSize() const { return FResizeMaxSize; }
  void SetResizeMaxSize(int value);
  int SizeOfBorder() const { return FSizeOfBorder; }
  void SetSizeOfBorder(int value);
  int SizeOfSquare() const { return FSizeOfSquare; }
  void SetSizeOfSquare(int value);
  TColor SquareColorDark() const { return FSquareColorDark; }
  void SetSquareColorDark(TColor value);
  TColor SquareColorLight() const { return FSquareColorLight; }
  void SetSquareColorLight(TColor value);
  const TBitmap* SquareDark() const { return &FSquareDark; }
  void SetSquareDark(const TBitmap* value);
  const TBitmap* SquareLight() const { return &FSquareLight; }
  void SetSquareLight(const TBitmap* value);
  bool WhiteOnTop() const { return FWhiteOnTop; }
  void SetWhiteOnTop(bool value);

  // --- Painting -------------------------------------------------------------------
  void Paint() override;
  void DrawBorder();
  void DrawAllSquares();
  void DrawAllPieces();
  void DrawSquare(Square s);
  void DrawPiece(Square s, char letter);
  void DrawBoardLines();
  void RedrawChangedSquares(const std::string& previous);
  Square SquareAtPoint(int x, int y) const;
  TPoint SquareOrigin(Square s) const;
  bool IsLightSquare(Square s) const;
  static bool IsUsableBitmap(const TBitmap* bitmap);

  // --- Piece images ------------------------------------------------------------------
  static bool IsValidPieceSet(const TBitmap* bitmap);
  void BuildPieceImages();
  int PieceImageIndex(char letter) const;
  void LoadDefaultPieceSet();
  int PieceSize() const { return FPieceSize; }

  // --- Animation ----------------------------------------------------------------------
  void AnimateMove(Square origin, Square target, int delay);
  void GlideHorizontal(int a, int b, int y, int delay);
  void GlideVertical(int a, int b, int x, int delay);
  void GlideStraight(int x1, int y1, int x2, int y2, int delay);

  // --- Events ------------------------------------------------------------------------
  TCaptureEvent OnCapture;
  TMoveEvent OnCastle;
  TMoveEvent OnCheck;
  TNotifyEvent OnDraw;
  TOneSquareEvent OnIllegalMove;
  TMoveEvent OnLegalMove;
  TMoveEvent OnMate;
  TNotifyEvent OnNoMatingMaterial;
  TNotifyEvent OnPaint;
  TPromotionEvent OnPromotion;
  TMoveEvent OnStaleMate;
  TThinkEvent OnCalculateMove;
  TMoveEvent OnCalculationFailed;
  TNotifyEvent OnThreefoldPosition;

 protected:
  bool WndProc(QEvent* event) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void Click() override;
  void DragOver(TObject* source, int x, int y, TDragState state, bool& accept) override;
  void DragDrop(TObject* source, int x, int y) override;
  void DragCanceled() override;
  void DoEndDrag(TObject* target, int x, int y) override;

 private:
  // Move execution's drawing and events, told by the game step by step.
  class TMoveView;

  // Engine hand-off (main thread).
  void EngineIdle();
  bool ComputerToMove() const;
  void TurnCheck();
  void TurnCheckTick(TObject* sender);
  void CreateEngineThread();
  bool FInHandOff = false;          // the engine thread waits for a report we are running
  bool FEngineMoveRefused = false;  // the last engine move was refused by the rules

  // Position, game record and rules; the engine thread reads the position in
  // place.
  chess::TGame FGame;
  char PieceOn(Square s) const { return FGame.Position().Board[s]; }
  bool FGameOver = false;
  bool FHalted = false;

  // Engine.
  std::unique_ptr<TChessThread> FThread;
  bool FComputerPlaysWhite = false;
  bool FComputerPlaysBlack = false;
  bool FCustomEngine = false;
  std::atomic<int> FSearchDepth{1};  // the engine reads these two while they may be written
  std::atomic<TThreadPriority> FThinkingPriority{tpNormal};

  // View.
  bool FAnimateMoves = true;
  int FAnimationDelay = 0;
  bool FBoardLines = false;
  TBitmap FBorderBitmap;
  TColor FBorderColor = clBlack;
  TFont FCoordFont;
  TBitmap FCustomPieceSet;
  CoordSet FDisplayCoords = 0;
  TPen FLineStyle;
  int FSizeOfBorder = 24;
  int FSizeOfSquare = 40;
  TColor FSquareColorDark = clGray;
  TColor FSquareColorLight = clSilver;
  TBitmap FSquareDark;
  TBitmap FSquareLight;
  bool FWhiteOnTop = false;
  bool FPainted = false;
  TTimer FTurnCheckTimer;

  // View helpers.
  void ApplySizeRule();
  void DrawCoordinates();
  void DrawFrames();
  void RedrawSquare(Square s);
  void LiftPiece(int x, int y);
  void EndDragImage();
  void GlideStep(int x, int y, int delay);

  // Piece images.
  TBitmap FDefaultPieceSet;
  TImageList FPieceImages;
  int FPieceIndex[2][6] = {};
  int FPieceSize = 0;

  // Mouse input.
  Square FDragFrom = None;
  Square FDragTo = None;
  bool FResizing = false;
  TCursor FSavedCursor = crDefault;
  bool FResizable = false;
  int FResizeMinSize = 100;
  int FResizeMaxSize = 1000;

  // === Click, keyboard and screen-reader access ===================================
  // Selection.cpp, ClickInput.cpp, KeyboardInput.cpp, AccessMarks.cpp,
  // Accessibility.cpp, MoveAnnouncement.cpp. A click on a piece of the player
  // to move selects it and a click on a square it may go to plays the move;
  // the keyboard moves a cursor square, selects and plays alike, and reads
  // typed moves; the board is an accessible table of its 64 squares and
  // announces every move in words.
 public:
  // The selected piece's square; None when nothing is selected.
  Square Selected() const;
  // The square under the keyboard cursor.
  Square CursorSquare() const;
  // The cursor is framed: the board has the focus and the keyboard is in use.
  bool CursorShown() const;
  // The text of a move being typed, and the field under the board showing it.
  const std::string& TypedMove() const { return FTyped; }
  QLabel* TypedMoveField() const { return FTypedField; }
  // The engine's move or idle report is being run: no key acts meanwhile.
  bool InEngineHandOff() const { return FInHandOff; }
  // The last sentence told to screen readers.
  const std::string& Announcement() const { return FAnnouncement; }
  // The player's move, made as a drop makes it. A promotion letter other
  // than 0 chooses the piece a pawn becomes.
  bool PlayerMove(Square from, Square to, char promotion = 0);
  // The screen cell (column, row from the top left) of a square, and back.
  QPoint ScreenCell(Square s) const;
  Square SquareAtCell(int column, int row) const;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void DoStartDrag() override;

 private:
  void InitAccess();
  bool IsPlayersPiece(Square s) const;
  void Select(Square s);
  // The selected piece may go to s now.
  bool IsTargetOfSelected(Square s) const;
  // A click or Space on s: plays the selected piece there, or selects or
  // unselects; true when a move was tried.
  bool ActivateSquare(Square s);
  // A move made by a click or a key ends as a drop ends, with OnEndDrag.
  void EndMoveAsDrop(Square to);
  bool PressForMove(TMouseButton button, Square s);
  void ClickedPiece(Square s);
  void MoveCursor(Square s);
  bool TypeMoveKey(const QKeyEvent* event);
  bool IsMoveCharacter(const QKeyEvent* event) const;
  void PlayTypedMove();
  void ShowTypedMove(const std::string& reason = {});
  QRect SquareRect(Square s) const;
  // The square is shown again with its frames.
  void UpdateSquare(Square s);
  void AnnounceMove(const std::string& before, Square from, Square to, bool check, bool canMove);
  void Announce(const std::string& sentence);
  void TellAccessibleCells();
  void TellAccessibleFocus();
  void TellAccessibleSelection(Square s, bool selected);

  Square FSelected = None;
  Square FCursor = None;  // None: the bottom-left square of the screen
  bool FKeyboardInUse = false;
  TMouseButton FPressButton = mbLeft;
  std::string FTyped;
  QLabel* FTypedField = nullptr;
  std::string FAnnouncement;
  // The squares' letters in screen order and the cursor's cell, as screen
  // readers were last told them.
  std::string FToldCells;
  int FToldCursorCell = -1;
};
