#pragma once

// The board's view: painting, the piece images, drag, click and keyboard
// input, the move glide, the selection and cursor frames, and what screen
// readers are told. It draws on its control, the board widget, which passes
// it the input it receives; it asks the game side for the position and the
// rules, and hands it the player's moves. The game side tells it what changed
// through TGameDisplay.

#include "board/BoardEvents.h"
#include "board/BoardGame.h"
#include "platform/Graphics.h"
#include "platform/ImageList.h"

#include <QPoint>
#include <QRect>

#include <deque>
#include <string>

class QFocusEvent;
class QKeyEvent;
class QLabel;
class QMenu;
class QPaintEvent;
class TGraphicControl;

class TBoardView final : public TGameDisplay {
 public:
  TBoardView(TGraphicControl& control, TBoardGame& game, const TBoardEvents& events);
  TBoardView(const TBoardView&) = delete;
  TBoardView& operator=(const TBoardView&) = delete;

  // --- Properties ----------------------------------------------------------------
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
  // Marks drawn over the board, not into its canvas: the last move's two
  // squares tinted, and the square of a king in check tinted red.
  bool MarkLastMove() const { return FMarkLastMove; }
  void SetMarkLastMove(bool value);
  bool MarkCheck() const { return FMarkCheck; }
  void SetMarkCheck(bool value);
  // For low vision: the last move's squares also framed by a thick ring.
  bool FrameLastMove() const { return FFrameLastMove; }
  void SetFrameLastMove(bool value);
  // A pawn dragged or clicked onto the last rank asks for its piece in a
  // popup at the square (BoardViewPromotion.cpp).
  bool AskPromotionPiece() const { return FAskPromotionPiece; }
  void SetAskPromotionPiece(bool value) { FAskPromotionPiece = value; }

  // --- Painting (BoardViewPainting.cpp) -------------------------------------------
  // The whole board; the first paint also starts the game side's play.
  void Paint();
  void DrawBorder();
  void DrawAllSquares();
  void DrawAllPieces();
  void DrawSquare(Square s);
  void DrawPiece(Square s, char letter);
  void DrawBoardLines();
  void RedrawChangedSquares(const std::string& previous);

  // --- Geometry (BoardViewGeometry.cpp) ---------------------------------------------
  Square SquareAtPoint(int x, int y) const;
  TPoint SquareOrigin(Square s) const;
  bool IsLightSquare(Square s) const;
  static bool IsUsableBitmap(const TBitmap* bitmap);
  // The screen cell (column, row from the top left) of a square, and back.
  QPoint ScreenCell(Square s) const;
  Square SquareAtCell(int column, int row) const;

  // --- Piece images (BoardViewPieceImages.cpp) --------------------------------------
  static bool IsValidPieceSet(const TBitmap* bitmap);
  void BuildPieceImages();
  int PieceImageIndex(char letter) const;
  void LoadDefaultPieceSet();
  int PieceSize() const { return FPieceSize; }

  // --- Animation (BoardViewAnimation.cpp) -------------------------------------------
  void AnimateMove(Square origin, Square target, int delay);
  void GlideHorizontal(int a, int b, int y, int delay);
  void GlideVertical(int a, int b, int x, int delay);
  void GlideStraight(int x1, int y1, int x2, int y2, int delay);

  // --- What the game side tells (TGameDisplay; BoardViewPainting.cpp) ---------------
  void ShowPosition() override;
  void ShowChangedSquares(const std::string& previous) override;
  void ShowMoveStarting(Square from, Square to) override;
  void ShowSquare(Square s) override;
  void AnnounceMove(const std::string& before, Square from, Square to, bool check, bool canMove) override;
  void ShowMoveMade() override { UpdateMarks(); }
  // Sentences are told in order, each on the status line for kAnnouncementHold
  // milliseconds at least before the next replaces it (BoardViewAccess.cpp).
  void Announce(const std::string& sentence) override;
  static constexpr int kAnnouncementHold = 400;

  // --- Mouse input, after the platform's events (BoardViewDrag.cpp, BoardViewClick.cpp)
  void MouseDown(TMouseButton button, int x, int y);
  void MouseMove(TShiftState shift, int x, int y);
  void MouseUp();
  // The board's own drag, over the board and dropped on it.
  void DragOver(int x, int y, TDragState state, bool& accept);
  void DragDrop(int x, int y);
  void DragCanceled(bool wasClick);
  // The drag ended; another control took the drop when `elsewhere`.
  void DragEnded(bool elsewhere);
  void DragStarting();

  // --- Selection, keyboard, frames and screen readers (BoardViewSelection.cpp,
  // BoardViewKeyboard.cpp, BoardViewMarks.cpp, BoardViewAccess.cpp) ---------------
  // The selected piece's square; None when nothing is selected.
  Square Selected() const;
  Square CursorSquare() const;
  bool CursorShown() const;
  const std::string& TypedMove() const { return FTyped; }
  QLabel* TypedMoveField() const { return FTypedField; }
  // A field of the host's in place of the board's own: it is filled, never
  // placed, shown or hidden.
  void SetTypedMoveField(QLabel* field);
  const std::string& Announcement() const { return FAnnouncement; }
  // The player's move, made as a drop makes it.
  bool PlayerMove(Square from, Square to, char promotion = 0);
  // The popup that asks for the promotion piece while it is open, else null.
  QMenu* PromotionPopup() const { return FPromotionPopup; }
  // Space and Enter on the board are clicks of it.
  static bool IsActivationKey(const QKeyEvent* event);
  // The keyboard is in use: the cursor is shown.
  void KeyboardInUse();
  // A key for the board; false when the control's default handling is due.
  bool KeyPress(const QKeyEvent* event);
  // The key is claimed from the window's shortcuts while a move is typed.
  bool ClaimsShortcut(const QKeyEvent* event) const;
  void FocusIn(const QFocusEvent* event);
  void FocusOut(const QFocusEvent* event);
  // Draws the frames over what the control has painted, and tells screen
  // readers what changed.
  void PaintMarks(const QPaintEvent* event);

 private:
  // Painting.
  void ApplySizeRule();
  void DrawCoordinates();
  void DrawFrames();
  void RedrawSquare(Square s);

  // Drag and glide.
  void LiftPiece(int x, int y);
  void EndDragImage();
  void GlideStep(int x, int y, int delay);

  // Selection and keyboard.
  bool IsPlayersPiece(Square s) const;
  void Select(Square s);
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
  // A move tried after the game's end is refused with its reason, in the
  // typed-move field and to screen readers.
  bool RefusedAsGameOver();
  std::string GameOverRefusal(bool shown) const;
  QLabel& TypedField();
  void SetTypedFieldText(const std::string& text);

  // Marks.
  struct TMarks {
    Square From = None, To = None, Check = None;
    friend bool operator==(const TMarks&, const TMarks&) = default;
  };
  TMarks CurrentMarks() const;
  // The squares whose marks changed are shown again.
  void UpdateMarks();

  // The promotion popup: true when the move is a promotion to ask about, and
  // the popup is then open; once it has closed, its choice plays the move,
  // which ends as a drop.
  bool AskForPromotion(Square from, Square to);
  void PromotionChosen(char piece);
  void PromotionClosed();

  // Screen readers.
  void TellNextAnnouncement();
  void TellAccessibleCells();
  void TellAccessibleFocus();
  void TellAccessibleSelection(Square s, bool selected);

  TGraphicControl& FControl;
  TBoardGame& FGame;
  const TBoardEvents& FEvents;

  // Properties.
  bool FAnimateMoves = true;
  int FAnimationDelay = 0;
  bool FBoardLines = false;
  TBitmap FBorderBitmap;
  TColor FBorderColor = clBlack;
  TFont FCoordFont;
  TBitmap FCustomPieceSet;
  CoordSet FDisplayCoords = 0;
  TPen FLineStyle;
  bool FResizable = false;
  int FResizeMinSize = 100;
  int FResizeMaxSize = 1000;
  int FSizeOfBorder = 24;
  int FSizeOfSquare = 40;
  TColor FSquareColorDark = clGray;
  TColor FSquareColorLight = clSilver;
  TBitmap FSquareDark;
  TBitmap FSquareLight;
  bool FWhiteOnTop = false;
  bool FMarkLastMove = false;
  bool FMarkCheck = false;
  bool FFrameLastMove = false;
  bool FAskPromotionPiece = false;
  bool FPainted = false;
  TMarks FShownMarks;

  // Piece images.
  TBitmap FDefaultPieceSet;
  TImageList FPieceImages;
  int FPieceIndex[2][6] = {};
  int FPieceSize = 0;

  // Mouse input: the squares of the last drag, and the corner resize.
  Square FDragFrom = None;
  Square FDragTo = None;
  bool FResizing = false;
  TCursor FSavedCursor = crDefault;

  // Click, keyboard and screen readers.
  Square FSelected = None;
  Square FCursor = None;  // None: the bottom-left square of the screen
  bool FKeyboardInUse = false;
  TMouseButton FPressButton = mbLeft;
  std::string FTyped;
  QLabel* FTypedField = nullptr;
  bool FTypedFieldHosted = false;
  std::string FAnnouncement;
  std::deque<std::string> FAnnouncementQueue;
  bool FAnnouncementHeld = false;  // the shown sentence's hold has not run out
  // The open promotion popup and the move it completes.
  QMenu* FPromotionPopup = nullptr;
  Square FPromotionFrom = None;
  Square FPromotionTo = None;
  char FPromotionChoice = 0;  // none while nothing was chosen
  // The squares' letters in screen order and the cursor's cell, as screen
  // readers were last told them.
  std::string FToldCells;
  int FToldCursorCell = -1;
};
