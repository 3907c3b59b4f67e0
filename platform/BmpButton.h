#pragma once

#include "platform/Graphics.h"
#include "platform/Types.h"

#include <QImage>
#include <QWidget>

// A button drawn from pictures: one for the released state, one shown while
// the mouse holds it pressed, and for a latching button one shown while it is
// latched down (missing pictures fall back to pressed, then released). Pixels
// of exactly the transparent colour are not drawn, so the parent shows there.
//
// GroupIndex 0 makes a plain push button. Any other value makes a latching
// button: a click latches it down and releases the buttons of the same group
// under the same parent; with AllowAllUp a click on a latched button releases
// it. OnClick fires on every click (left press and release inside).
//
// Tab reaches the button (a mouse click does not focus it); Space or Enter
// clicks it, and a frame shows the focus.
class TBmpButton : public QWidget {
 public:
  explicit TBmpButton(QWidget* parent = nullptr);

  const TBitmap& BitmapUp() const { return FBitmapUp; }
  void SetBitmapUp(const TBitmap& bitmap);
  const TBitmap& BitmapDown() const { return FBitmapDown; }
  void SetBitmapDown(const TBitmap& bitmap);
  const TBitmap& BitmapLatched() const { return FBitmapLatched; }
  void SetBitmapLatched(const TBitmap& bitmap);
  TColor TransparentColor() const { return FTransparentColor; }
  void SetTransparentColor(TColor color);

  int GroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(int index);
  bool AllowAllUp = false;
  // One of a set of choices: a radio button to screen readers.
  bool Radio = false;
  // The latched state; always false for a plain button.
  bool Down() const { return FDown; }
  void SetDown(bool down);

  TCursor Cursor() const { return FCursor; }
  void SetCursor(TCursor cursor);

  // A click from the keyboard or an assistive tool, as one of the mouse.
  void Click();

  TNotifyEvent OnClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  const QImage& Face() const;
  void UpdateFaces();
  void SetHeldInside(bool inside);
  void Latch();

  TBitmap FBitmapUp;
  TBitmap FBitmapDown;
  TBitmap FBitmapLatched;
  TColor FTransparentColor = clOlive;
  // The pictures with the transparent colour made see-through.
  QImage FFaceUp;
  QImage FFaceDown;
  QImage FFaceLatched;
  int FGroupIndex = 0;
  bool FDown = false;
  TCursor FCursor = crDefault;
  bool FHeld = false;        // the left button went down on us and is still down
  bool FHeldInside = false;  // ... with the pointer inside
};
