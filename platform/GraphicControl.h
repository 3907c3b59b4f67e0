#pragma once

#include "platform/Graphics.h"
#include "platform/Types.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <string>

// The toolkit's pointer shape for a cursor.
Qt::CursorShape CursorShape(TCursor cursor);

// A windowless-style control: it draws through its Canvas into a backing image
// in its own coordinates. Drawing is immediate and each step schedules the
// touched rectangle for the screen; Flush puts it there synchronously (for
// work that runs without handling messages). Qt's paint event only copies the
// backing image; Paint runs when the control is first shown, when it is
// resized, and whenever a derived class calls it.
//
// Mouse and drag-and-drop notifications arrive as the virtual handlers below;
// the base handlers fire the On... events. Drag-and-drop is in-process: after
// BeginDrag the drag starts once the pointer passes the drag distance with the
// button held; the control under the pointer gets DragOver, an accepting one
// gets DragDrop on release, otherwise the source gets DragCanceled; then the
// source's DoEndDrag fires OnEndDrag.
class TGraphicControl : public QWidget {
 public:
  explicit TGraphicControl(QWidget* parent = nullptr);
  ~TGraphicControl() override;

  TCanvas* Canvas() { return &FCanvas; }

  int Left() const { return x(); }
  int Top() const { return y(); }
  int Width() const { return width(); }
  int Height() const { return height(); }
  void SetLeft(int value);
  void SetTop(int value);
  void SetWidth(int value);
  void SetHeight(int value);
  void SetBounds(int left, int top, int width, int height);

  TCursor Cursor() const { return FCursor; }
  void SetCursor(TCursor cursor);
  TCursor DragCursor = crDrag;

  // The standard properties a published control carries for its users; the
  // program itself reads neither.
  std::string Name;
  int Tag = 0;

  // While the stored properties are applied, between BeginLoading and
  // EndLoading.
  bool Loading() const { return FLoading; }
  void BeginLoading() { FLoading = true; }
  void EndLoading() { FLoading = false; }

  // Asks for a drag of this control. Not immediate: it starts once the pointer
  // has moved past the threshold (-1: the platform's drag distance) with a
  // button held; a press held while asking counts as released for OnClick and
  // OnMouseUp, which fire at once. Until it ends the drag takes every mouse
  // message; Escape, or the window losing activation, cancels it. An
  // immediate drag starts at the pointer position of our last mouse message.
  void BeginDrag(bool immediate, int threshold = -1);
  bool Dragging() const;

  // Puts everything drawn so far on the screen now.
  void Flush();

  TNotifyEvent OnClick;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;
  TDragOverEvent OnDragOver;
  TDragDropEvent OnDragDrop;
  TEndDragEvent OnEndDrag;
  TStartDragEvent OnStartDrag;

  // Drag-and-drop entry points, called by the drag machinery.
  void NotifyStartDrag() { DoStartDrag(); }
  void NotifyDragOver(TObject* source, int x, int y, TDragState state, bool& accept) {
    DragOver(source, x, y, state, accept);
  }
  void NotifyDragDrop(TObject* source, int x, int y) { DragDrop(source, x, y); }
  void NotifyDragCanceled(bool clicked) {
    FDragWasClick = clicked;
    DragCanceled();
  }
  void NotifyEndDrag(TObject* target, int x, int y) { DoEndDrag(target, x, y); }

 protected:
  virtual void Paint() {}
  // Every message the control receives passes here; the base handles it.
  virtual bool WndProc(QEvent* event);

  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  virtual void Click();
  virtual void DragOver(TObject* source, int x, int y, TDragState state, bool& accept);
  virtual void DragDrop(TObject* source, int x, int y);
  virtual void DragCanceled() {}
  // Within DragCanceled: the button came up before the pointer passed the drag
  // distance, so the drag was a click.
  bool DragWasClick() const { return FDragWasClick; }
  virtual void DoStartDrag();
  virtual void DoEndDrag(TObject* target, int x, int y);

  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void RequestPaint();
  void ScheduleFlush(const TRect& rect);
  void SyncBackingSize();

  QImage FBacking;
  QRegion FDirty;  // drawn but not yet on screen
  TCanvas FCanvas;
  TCursor FCursor = crDefault;
  QPoint FLastPos;  // pointer position of the last mouse message
  bool FLoading = false;
  bool FShown = false;
  bool FPaintRequested = false;
  bool FLeftDown = false;
  bool FClickPending = false;  // a left press on us awaits its release
  bool FLeftUpFaked = false;   // BeginDrag released the left button already
  bool FDragWasClick = false;
};
