#pragma once

#include "board/BoardEvents.h"
#include "board/BoardGame.h"
#include "board/BoardTypes.h"
#include "board/BoardView.h"
#include "chess/Game.h"
#include "platform/GraphicControl.h"
#include "platform/Graphics.h"
#include "platform/Thread.h"

#include <string>
#include <vector>

class QLabel;
class QMenu;

// The chess board component, composed of two halves with one seam:
// - TBoardGame (BoardGame*.cpp), the game and engine side: the game of the
//   rules library, move execution's events, the record and replay, and the
//   hand-off with the engine thread or the custom engine;
// - TBoardView (BoardView*.cpp), the view: painting, piece images, drag, click
//   and keyboard input, the glide, and what screen readers are told.
// The game side tells the view what changed; the view asks the game side and
// hands it the player's moves. The board is the control both work through and
// the Sender of its events; it forwards its interface to the half that owns
// each part. Everything runs on the main thread.
class TChessBrd : public TGraphicControl, public TBoardEvents {
 public:
  explicit TChessBrd(QWidget* parent = nullptr);

  // --- Square arithmetic and the colour test --------------------------------
  static int FileOf(Square s) { return chess::FileOf(s); }
  static int RankOf(Square s) { return chess::RankOf(s); }
  static Square SquareAt(int file, int rank) { return chess::SquareAt(file, rank); }
  // 1 white, 0 black, -1 empty for the content of square s.
  int PieceColor(Square s) const { return Game().PieceColor(s); }

  // --- Game state --------------------------------------------------------------
  std::string Position() const { return FBoardGame.Position(); }
  void SetPosition(const std::string& value) { FBoardGame.SetPosition(value); }
  bool WhiteToMove() const { return FBoardGame.WhiteToMove(); }
  void SetWhiteToMove(bool value) { FBoardGame.SetWhiteToMove(value); }
  int CurrentMove() const { return Game().CurrentMove(); }
  void SetCurrentMove(int) {}
  Square EnPassant() const { return Game().EnPassant(); }
  void SetEnPassant(Square value) { FBoardGame.SetEnPassant(value); }
  CastleSet CastlingAllowed() const { return Game().CastlingAllowed(); }
  void SetCastlingAllowed(CastleSet value) { FBoardGame.SetCastlingAllowed(value); }
  std::string Version() const { return {}; }
  void SetVersion(const std::string&) {}
  char PromotionPiece() const { return FBoardGame.PromotionPiece(); }

  void NewGame() { FBoardGame.NewGame(); }
  void ResetGame() { FBoardGame.ResetGame(); }

  // The game the board shows, for the standard formats (chess/Pgn.h).
  const chess::TGame& Game() const { return FBoardGame.Game(); }
  // Shows another game, its record and position; the promotion piece stays.
  void SetGame(const chess::TGame& game) { FBoardGame.SetGame(game); }

  // Sets placement, side to move, castling rights, en-passant square and
  // half-move clock from a FEN text and starts a fresh game record there. A
  // malformed text or a position no game can reach is refused with its
  // reason and the board left unchanged.
  chess::TResult<void> LoadFen(const std::string& fen) { return FBoardGame.LoadFen(fen); }
  // The board as FEN, with its half-move clock and full-move number CurrentMove.
  std::string Fen() const { return Game().Fen(); }

  // --- Rules ---------------------------------------------------------------------
  // The game's rules, but once the shown position has occurred three times
  // the board refuses every move.
  bool IsLegalMove(Square from, Square to) const { return FBoardGame.IsLegalMove(from, to); }
  bool WhiteInCheckAfter(Square from, Square to) const { return Game().WhiteInCheckAfter(from, to); }
  bool BlackInCheckAfter(Square from, Square to) const { return Game().BlackInCheckAfter(from, to); }
  bool HasLegalMove() const { return FBoardGame.HasLegalMove(); }
  bool IsThreefoldRepetition() const { return Game().IsThreefoldRepetition(); }
  // How the game ended at the shown position ("Checkmate: White wins",
  // "Stalemate: draw", "Draw by threefold repetition", "Draw: neither side can
  // mate", "Draw by the fifty-move rule", "The game record is full"); empty
  // while it goes on. Once it is over the engine does not start and the
  // player's moves are refused with "The game is over: " and these words.
  std::string GameOverReason() const { return FBoardGame.GameOverReason(); }

  // --- Move execution --------------------------------------------------------------
  // A promotion letter other than 0 chooses the piece a pawn becomes.
  bool ExecuteMove(Square from, Square to, char promotion = 0) {
    return FBoardGame.ExecuteMove(from, to, promotion);
  }
  bool UserMove(Square from, Square to) { return FBoardGame.UserMove(from, to); }
  void PromotePawn(Square s) { FBoardGame.PromotePawn(s); }
  // The side to move at the record's end ran out of time: the engine stops,
  // the game is over there ("White ran out of time: Black wins"), and
  // OnGameOver fires. Ignored while an earlier position is shown.
  void RunOutOfTime() { FBoardGame.RunOutOfTime(); }

  // --- Game record ---------------------------------------------------------------
  bool GotoMove(int moveNumber, bool whiteToMove) { return FBoardGame.GotoMove(moveNumber, whiteToMove); }
  bool UndoMove() { return FBoardGame.UndoMove(); }
  void GetMoveList(std::vector<std::string>& list) const { Game().GetMoveList(list); }

  // --- Engine ----------------------------------------------------------------------
  void StartThinking() { FBoardGame.StartThinking(); }
  void StopThinking() { FBoardGame.StopThinking(); }
  bool Thinking() const { return FBoardGame.Thinking(); }
  void SetThinking(bool) {}
  // The engine thread runs: resumed and not yet parked again.
  bool EngineAtWork() const { return FBoardGame.EngineAtWork(); }
  // The engine thread waits for its move or idle report to be served.
  bool EngineReportWaiting() const { return FBoardGame.EngineReportWaiting(); }
  // The engine's move or idle report is being run: no key acts meanwhile.
  bool InEngineHandOff() const { return FBoardGame.InEngineHandOff(); }
  TThreadPriority ThinkingPriority() const { return FBoardGame.ThinkingPriority(); }
  void SetThinkingPriority(TThreadPriority value) { FBoardGame.SetThinkingPriority(value); }
  int SearchDepth() const { return FBoardGame.SearchDepth(); }
  void SetSearchDepth(int value) { FBoardGame.SetSearchDepth(value); }
  // The most time, in ms, the engine's search for a move may take before it
  // plays its best move so far; 0, the default, for none.
  int MoveTimeBudget() const { return FBoardGame.MoveTimeBudget(); }
  void SetMoveTimeBudget(int ms) { FBoardGame.SetMoveTimeBudget(ms); }
  bool ComputerPlaysWhite() const { return FBoardGame.ComputerPlaysWhite(); }
  void SetComputerPlaysWhite(bool value) { FBoardGame.SetComputerPlaysWhite(value); }
  bool ComputerPlaysBlack() const { return FBoardGame.ComputerPlaysBlack(); }
  void SetComputerPlaysBlack(bool value) { FBoardGame.SetComputerPlaysBlack(value); }
  bool CustomEngine() const { return FBoardGame.CustomEngine(); }
  void SetCustomEngine(bool value) { FBoardGame.SetCustomEngine(value); }
  // The computer plays the side to move.
  bool ComputerToMove() const { return FBoardGame.ComputerToMove(); }
  // An application's engine that answers later, with CustomEngine set and no
  // OnCalculateMove, says while it thinks: Thinking reads true meanwhile, and
  // the player's moves wait as they do for the board's own engine.
  void SetCustomEngineThinking(bool value) { FBoardGame.SetCustomEngineThinking(value); }
  // That engine's move, executed as the board engine's moves are, inside a
  // hand-off (InEngineHandOff): no command acts meanwhile.
  bool ExecuteEngineMove(Square from, Square to, char promotion = 0) {
    return FBoardGame.ExecuteEngineMove(from, to, promotion);
  }

  // --- View properties ---------------------------------------------------------------
  bool AnimateMoves() const { return FBoardView.AnimateMoves(); }
  void SetAnimateMoves(bool value) { FBoardView.SetAnimateMoves(value); }
  int AnimationDelay() const { return FBoardView.AnimationDelay(); }
  void SetAnimationDelay(int value) { FBoardView.SetAnimationDelay(value); }
  bool BoardLines() const { return FBoardView.BoardLines(); }
  void SetBoardLines(bool value) { FBoardView.SetBoardLines(value); }
  const TBitmap* BorderBitmap() const { return FBoardView.BorderBitmap(); }
  void SetBorderBitmap(const TBitmap* value) { FBoardView.SetBorderBitmap(value); }
  TColor BorderColor() const { return FBoardView.BorderColor(); }
  void SetBorderColor(TColor value) { FBoardView.SetBorderColor(value); }
  const TFont* CoordFont() const { return FBoardView.CoordFont(); }
  void SetCoordFont(const TFont* value) { FBoardView.SetCoordFont(value); }
  const TBitmap* CustomPieceSet() const { return FBoardView.CustomPieceSet(); }
  void SetCustomPieceSet(const TBitmap* value) { FBoardView.SetCustomPieceSet(value); }
  // While loading stored properties the set arrives without the setter's work.
  TBitmap* StoredCustomPieceSet() { return FBoardView.StoredCustomPieceSet(); }
  CoordSet DisplayCoords() const { return FBoardView.DisplayCoords(); }
  void SetDisplayCoords(CoordSet value) { FBoardView.SetDisplayCoords(value); }
  const TPen* LineStyle() const { return FBoardView.LineStyle(); }
  void SetLineStyle(const TPen* value) { FBoardView.SetLineStyle(value); }
  bool Resizable() const { return FBoardView.Resizable(); }
  void SetResizable(bool value) { FBoardView.SetResizable(value); }
  int ResizeMinSize() const { return FBoardView.ResizeMinSize(); }
  void SetResizeMinSize(int value) { FBoardView.SetResizeMinSize(value); }
  int ResizeMaxSize() const { return FBoardView.ResizeMaxSize(); }
  void SetResizeMaxSize(int value) { FBoardView.SetResizeMaxSize(value); }
  int SizeOfBorder() const { return FBoardView.SizeOfBorder(); }
  void SetSizeOfBorder(int value) { FBoardView.SetSizeOfBorder(value); }
  int SizeOfSquare() const { return FBoardView.SizeOfSquare(); }
  void SetSizeOfSquare(int value) { FBoardView.SetSizeOfSquare(value); }
  TColor SquareColorDark() const { return FBoardView.SquareColorDark(); }
  void SetSquareColorDark(TColor value) { FBoardView.SetSquareColorDark(value); }
  TColor SquareColorLight() const { return FBoardView.SquareColorLight(); }
  void SetSquareColorLight(TColor value) { FBoardView.SetSquareColorLight(value); }
  const TBitmap* SquareDark() const { return FBoardView.SquareDark(); }
  void SetSquareDark(const TBitmap* value) { FBoardView.SetSquareDark(value); }
  const TBitmap* SquareLight() const { return FBoardView.SquareLight(); }
  void SetSquareLight(const TBitmap* value) { FBoardView.SetSquareLight(value); }
  bool WhiteOnTop() const { return FBoardView.WhiteOnTop(); }
  void SetWhiteOnTop(bool value) { FBoardView.SetWhiteOnTop(value); }
  // Off by default. The last move's two squares tinted, and a king in
  // check's square tinted red, over the board and never in its canvas.
  bool MarkLastMove() const { return FBoardView.MarkLastMove(); }
  void SetMarkLastMove(bool value) { FBoardView.SetMarkLastMove(value); }
  bool MarkCheck() const { return FBoardView.MarkCheck(); }
  void SetMarkCheck(bool value) { FBoardView.SetMarkCheck(value); }
  // Off by default. For low vision: the last move's marked squares also
  // framed by a thick ring.
  bool FrameLastMove() const { return FBoardView.FrameLastMove(); }
  void SetFrameLastMove(bool value) { FBoardView.SetFrameLastMove(value); }
  // Off by default. A pawn dragged or clicked onto the last rank asks for its
  // piece in a popup at the square; the choice is for that move only, and
  // Escape cancels the move. Typed moves keep their letter.
  bool AskPromotionPiece() const { return FBoardView.AskPromotionPiece(); }
  void SetAskPromotionPiece(bool value) { FBoardView.SetAskPromotionPiece(value); }
  // The popup while it is open, else null.
  QMenu* PromotionPopup() const { return FBoardView.PromotionPopup(); }

  // --- Painting -------------------------------------------------------------------
  void Paint() override { FBoardView.Paint(); }
  void DrawBorder() { FBoardView.DrawBorder(); }
  void DrawAllSquares() { FBoardView.DrawAllSquares(); }
  void DrawAllPieces() { FBoardView.DrawAllPieces(); }
  void DrawSquare(Square s) { FBoardView.DrawSquare(s); }
  void DrawPiece(Square s, char letter) { FBoardView.DrawPiece(s, letter); }
  void DrawBoardLines() { FBoardView.DrawBoardLines(); }
  void RedrawChangedSquares(const std::string& previous) { FBoardView.RedrawChangedSquares(previous); }
  Square SquareAtPoint(int x, int y) const { return FBoardView.SquareAtPoint(x, y); }
  TPoint SquareOrigin(Square s) const { return FBoardView.SquareOrigin(s); }
  bool IsLightSquare(Square s) const { return FBoardView.IsLightSquare(s); }
  static bool IsUsableBitmap(const TBitmap* bitmap) { return TBoardView::IsUsableBitmap(bitmap); }

  // --- Piece images ------------------------------------------------------------------
  static bool IsValidPieceSet(const TBitmap* bitmap) { return TBoardView::IsValidPieceSet(bitmap); }
  void BuildPieceImages() { FBoardView.BuildPieceImages(); }
  int PieceImageIndex(char letter) const { return FBoardView.PieceImageIndex(letter); }
  void LoadDefaultPieceSet() { FBoardView.LoadDefaultPieceSet(); }
  int PieceSize() const { return FBoardView.PieceSize(); }

  // --- Animation ----------------------------------------------------------------------
  void AnimateMove(Square origin, Square target, int delay) { FBoardView.AnimateMove(origin, target, delay); }
  void GlideHorizontal(int a, int b, int y, int delay) { FBoardView.GlideHorizontal(a, b, y, delay); }
  void GlideVertical(int a, int b, int x, int delay) { FBoardView.GlideVertical(a, b, x, delay); }
  void GlideStraight(int x1, int y1, int x2, int y2, int delay) {
    FBoardView.GlideStraight(x1, y1, x2, y2, delay);
  }

  // --- Click, keyboard and screen-reader access ----------------------------------------
  // A click on a piece of the player to move selects it and a click on a square
  // it may go to plays the move; the keyboard moves a cursor square, selects
  // and plays alike, and reads typed moves; the board is an accessible table
  // of its 64 squares and announces every move in words.

  // The selected piece's square; None when nothing is selected.
  Square Selected() const { return FBoardView.Selected(); }
  // The square under the keyboard cursor.
  Square CursorSquare() const { return FBoardView.CursorSquare(); }
  // The cursor is framed: the board has the focus and the keyboard is in use.
  bool CursorShown() const { return FBoardView.CursorShown(); }
  // The text of a move being typed, and the field under the board showing it.
  const std::string& TypedMove() const { return FBoardView.TypedMove(); }
  QLabel* TypedMoveField() const { return FBoardView.TypedMoveField(); }
  // The host's field for typed moves, such as one in a status bar: the board
  // fills it and leaves its place and visibility to the host.
  void SetTypedMoveField(QLabel* field) { FBoardView.SetTypedMoveField(field); }
  // The key belongs to a typed move: a character of one, or an editing key
  // while one is typed.
  bool IsTypedMoveKey(const QKeyEvent* event) const { return FBoardView.ClaimsShortcut(event); }
  // The sentence screen readers were told last; the status line's name.
  const std::string& Announcement() const { return FBoardView.Announcement(); }
  // Tells screen readers a sentence, after those told before it: each stays
  // on the status line a while before the next replaces it.
  void Announce(const std::string& sentence) { FBoardView.Announce(sentence); }
  // The player's move, made as a drop makes it. A promotion letter other
  // than 0 chooses the piece a pawn becomes.
  bool PlayerMove(Square from, Square to, char promotion = 0) {
    return FBoardView.PlayerMove(from, to, promotion);
  }
  // The screen cell (column, row from the top left) of a square, and back.
  QPoint ScreenCell(Square s) const { return FBoardView.ScreenCell(s); }
  Square SquareAtCell(int column, int row) const { return FBoardView.SquareAtCell(column, row); }

 protected:
  // Each handler lets the platform fire the application's event, then passes
  // the board's own input to the view.
  bool WndProc(QEvent* event) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void DragOver(TObject* source, int x, int y, TDragState state, bool& accept) override;
  void DragDrop(TObject* source, int x, int y) override;
  void DragCanceled() override;
  void DoStartDrag() override;
  void DoEndDrag(TObject* target, int x, int y) override;
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // The game side is made first: the control's messages reach its turn check
  // while the view is being made. Its thread's reports run only from the
  // event loop, never while the board is destroyed.
  TBoardGame FBoardGame;
  TBoardView FBoardView;
};
