#include "platform/GraphicControl.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWindow>

#include <optional>
#include <utility>

Qt::CursorShape CursorShape(TCursor cursor) {
  switch (cursor) {
    case crHandPoint:
      return Qt::PointingHandCursor;
    case crDrag:
      return Qt::DragMoveCursor;
    case crNoDrop:
      return Qt::ForbiddenCursor;
    case crSizeNWSE:
      return Qt::SizeFDiagCursor;
    case crSizeNS:
      return Qt::SizeVerCursor;
    case crSizeWE:
      return Qt::SizeHorCursor;
    default:
      return Qt::ArrowCursor;
  }
}

namespace {

const QEvent::Type kPaintRequest = static_cast<QEvent::Type>(QEvent::registerEventType());

std::optional<TMouseButton> ToMouseButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return mbLeft;
    case Qt::RightButton:
      return mbRight;
    case Qt::MiddleButton:
      return mbMiddle;
    default:
      return std::nullopt;
  }
}

TShiftState ToShiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
  TShiftState shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= ssShift;
  if (modifiers & Qt::AltModifier) shift |= ssAlt;
  if (modifiers & Qt::ControlModifier) shift |= ssCtrl;
  if (buttons & Qt::LeftButton) shift |= ssLeft;
  if (buttons & Qt::RightButton) shift |= ssRight;
  if (buttons & Qt::MiddleButton) shift |= ssMiddle;
  return shift;
}

TShiftState ToShiftState(const QMouseEvent* event) {
  return ToShiftState(event->modifiers(), event->buttons());
}

// The one control drag of the program. While a drag is armed or under way it
// takes every mouse message of the application, as a mouse capture would, and
// Escape; it finds the control under the pointer within the source's window.
class DragController : public QObject {
 public:
  bool IsSource(const TGraphicControl* control) const { return FSource == control; }

  void Begin(TGraphicControl* source, QPoint windowPos, bool immediate, int threshold) {
    if (FSource) Finish(false, FLast);
    FSource = source;
    FStart = FLast = windowPos;
    FThreshold = threshold < 0 ? QApplication::startDragDistance() : threshold;
    qApp->installEventFilter(this);
    if (immediate) Start(windowPos);
  }

  // A control going away: forget it without notifying anyone.
  void Forget(const TGraphicControl* control) {
    if (FSource == control) Reset();
    if (FTarget == control) FTarget = nullptr;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!FSource) {
      Reset();
      return false;
    }
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::MouseButtonRelease:
        if (!watched->isWidgetType()) return false;
        HandleMouse(static_cast<QMouseEvent*>(event));
        return true;
      case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) return false;
        Finish(false, FLast);
        return true;
      // A box that blocks the window takes the mouse from the drag.
      case QEvent::WindowDeactivate:
      case QEvent::WindowBlocked:
        if (watched == FSource->window() ||
            watched == static_cast<QObject*>(FSource->window()->windowHandle()))
          Finish(false, FLast);
        return false;
      default:
        return false;
    }
  }

 private:
  void HandleMouse(QMouseEvent* event) {
    const QPoint pos = FSource->window()->mapFromGlobal(event->globalPosition().toPoint());
    FLast = pos;
    if (event->type() == QEvent::MouseButtonRelease) {
      Finish(true, pos);
    } else if (event->type() == QEvent::MouseMove) {
      if (FStarted) {
        Over(pos);
      } else if ((pos - FStart).manhattanLength() >= FThreshold) {
        Start(pos);
      }
    }
  }

  void Start(QPoint pos) {
    FStarted = true;
    QApplication::setOverrideCursor(Qt::ForbiddenCursor);
    FSource->NotifyStartDrag();
    if (FSource) Over(pos);
  }

  TGraphicControl* ControlAt(QPoint pos) const {
    QWidget* window = FSource->window();
    if (!window->rect().contains(pos)) return nullptr;
    QWidget* widget = window->childAt(pos);
    for (widget = widget ? widget : window; widget;
         widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
      if (auto* control = dynamic_cast<TGraphicControl*>(widget)) return control;
    }
    return nullptr;
  }

  void Over(QPoint pos) {
    QWidget* window = FSource->window();
    TGraphicControl* target = ControlAt(pos);
    TDragState state = dsDragMove;
    if (target != FTarget) {
      if (FTarget) {
        bool ignored = false;
        const QPoint at = FTarget->mapFrom(window, pos);
        FTarget->NotifyDragOver(FSource, at.x(), at.y(), dsDragLeave, ignored);
      }
      FTarget = target;
      state = dsDragEnter;
    }
    FAccepted = false;
    if (FTarget && FSource) {
      const QPoint at = FTarget->mapFrom(window, pos);
      FTarget->NotifyDragOver(FSource, at.x(), at.y(), state, FAccepted);
    }
    if (FSource)
      QApplication::changeOverrideCursor(FAccepted ? CursorShape(FSource->DragCursor) : Qt::ForbiddenCursor);
  }

  // Ends the drag with a drop on an accepting target, or else cancelled. The
  // controller is idle again before any handler runs, so that handlers may
  // process messages or begin another drag.
  void Finish(bool drop, QPoint pos) {
    QPointer<TGraphicControl> source = FSource;
    QPointer<TGraphicControl> target = FTarget;
    const bool accepted = drop && FStarted && FAccepted && target;
    const bool clicked = drop && !FStarted;
    QWidget* window = source->window();
    Reset();
    if (accepted) {
      const QPoint at = target->mapFrom(window, pos);
      target->NotifyDragDrop(source, at.x(), at.y());
      if (source) source->NotifyEndDrag(target, at.x(), at.y());
    } else {
      const QPoint at = source->mapFrom(window, pos);
      source->NotifyDragCanceled(clicked);
      if (source) source->NotifyEndDrag(nullptr, at.x(), at.y());
    }
  }

  void Reset() {
    qApp->removeEventFilter(this);
    if (FStarted) QApplication::restoreOverrideCursor();
    FSource = nullptr;
    FTarget = nullptr;
    FStarted = false;
    FAccepted = false;
  }

  QPointer<TGraphicControl> FSource;
  QPointer<TGraphicControl> FTarget;
  QPoint FStart;
  QPoint FLast;
  int FThreshold = 0;
  bool FStarted = false;
  bool FAccepted = false;
};

DragController& Drag() {
  static DragController controller;
  return controller;
}

}  // namespace

TGraphicControl::TGraphicControl(QWidget* parent) : QWidget(parent), FCanvas(&FBacking) {
  setMouseTracking(true);
  FCanvas.OnChanged = [this](const TRect& rect) { ScheduleFlush(rect); };
  SyncBackingSize();
}

TGraphicControl::~TGraphicControl() { Drag().Forget(this); }

void TGraphicControl::SetLeft(int value) { move(value, y()); }

void TGraphicControl::SetTop(int value) { move(x(), value); }

void TGraphicControl::SetWidth(int value) { SetBounds(x(), y(), value, height()); }

void TGraphicControl::SetHeight(int value) { SetBounds(x(), y(), width(), value); }

void TGraphicControl::SetBounds(int left, int top, int width, int height) {
  setGeometry(left, top, width, height);
  SyncBackingSize();
}

void TGraphicControl::SetCursor(TCursor cursor) {
  FCursor = cursor;
  if (cursor == crDefault) {
    unsetCursor();
  } else {
    setCursor(CursorShape(cursor));
  }
}

void TGraphicControl::BeginDrag(bool immediate, int threshold) {
  // Asking with the left button down releases it as far as clicks go: the
  // release arrives as a message of its own, and the real one is swallowed.
  if (FLeftDown) {
    QMouseEvent release(QEvent::MouseButtonRelease, FLastPos, mapToGlobal(FLastPos), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(this, &release);
    FLeftUpFaked = true;
  }
  Drag().Begin(this, mapTo(window(), FLastPos), immediate, threshold);
}

bool TGraphicControl::Dragging() const { return Drag().IsSource(this); }

void TGraphicControl::Flush() {
  if (!FDirty.isEmpty()) repaint(FDirty);
}

bool TGraphicControl::WndProc(QEvent* event) {
  if (event->type() != kPaintRequest) return QWidget::event(event);
  FPaintRequested = false;
  if (isVisible()) Paint();
  return true;
}

void TGraphicControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TGraphicControl::MouseMove(TShiftState shift, int x, int y) {
  if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void TGraphicControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

void TGraphicControl::Click() {
  if (OnClick) OnClick(this);
}

void TGraphicControl::DragOver(TObject* source, int x, int y, TDragState state, bool& accept) {
  if (OnDragOver) OnDragOver(this, source, x, y, state, accept);
}

void TGraphicControl::DragDrop(TObject* source, int x, int y) {
  if (OnDragDrop) OnDragDrop(this, source, x, y);
}

void TGraphicControl::DoStartDrag() {
  if (OnStartDrag) OnStartDrag(this);
}

void TGraphicControl::DoEndDrag(TObject* target, int x, int y) {
  if (OnEndDrag) OnEndDrag(this, target, x, y);
}

// On a screen of another device pixel ratio the backing image is made anew for it.
bool TGraphicControl::event(QEvent* event) {
  if (event->type() == QEvent::ScreenChangeInternal) {
    SyncBackingSize();
    RequestPaint();
  }
  return WndProc(event);
}

void TGraphicControl::paintEvent(QPaintEvent* event) {
  FDirty -= event->region();
  QPainter painter(this);
  const qreal ratio = FBacking.devicePixelRatio();
  for (const QRect& rect : event->region())
    painter.drawImage(rect, FBacking, QRectF(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio));
}

void TGraphicControl::resizeEvent(QResizeEvent* event) {
  SyncBackingSize();
  RequestPaint();
  QWidget::resizeEvent(event);
}

void TGraphicControl::showEvent(QShowEvent* event) {
  if (!std::exchange(FShown, true)) RequestPaint();
  QWidget::showEvent(event);
}

void TGraphicControl::mousePressEvent(QMouseEvent* event) {
  FLastPos = event->position().toPoint();
  const auto button = ToMouseButton(event->button());
  if (!button) return;
  if (*button == mbLeft) {
    FLeftDown = true;
    FClickPending = true;
    FLeftUpFaked = false;
  }
  MouseDown(*button, ToShiftState(event), FLastPos.x(), FLastPos.y());
}

void TGraphicControl::mouseMoveEvent(QMouseEvent* event) {
  FLastPos = event->position().toPoint();
  MouseMove(ToShiftState(event), FLastPos.x(), FLastPos.y());
}

void TGraphicControl::mouseReleaseEvent(QMouseEvent* event) {
  FLastPos = event->position().toPoint();
  const auto button = ToMouseButton(event->button());
  if (!button) return;
  if (*button == mbLeft) {
    if (std::exchange(FLeftUpFaked, false)) return;
    FLeftDown = false;
    if (std::exchange(FClickPending, false) && rect().contains(FLastPos)) Click();
  }
  MouseUp(*button, ToShiftState(event), FLastPos.x(), FLastPos.y());
}

// The second press of a double click is no click.
void TGraphicControl::mouseDoubleClickEvent(QMouseEvent* event) {
  FLastPos = event->position().toPoint();
  if (event->button() == Qt::LeftButton) FClickPending = false;
}

// A resize, and the first show, ask for a paint; it arrives later, like the
// platform's paint message, and several requests make one paint.
void TGraphicControl::RequestPaint() {
  if (std::exchange(FPaintRequested, true)) return;
  QCoreApplication::postEvent(this, new QEvent(kPaintRequest));
}

void TGraphicControl::ScheduleFlush(const TRect& rect) {
  if (!isVisible()) return;
  const QRect area(rect.Left, rect.Top, rect.Width(), rect.Height());
  FDirty += area;
  update(area);
}

// The backing image follows the control's size in device pixels and keeps
// what it shows; its canvas draws in the control's own coordinates.
void TGraphicControl::SyncBackingSize() {
  const qreal ratio = devicePixelRatioF();
  if (FBacking.deviceIndependentSize() == QSizeF(size()) && FBacking.devicePixelRatio() == ratio) return;
  QImage resized(size() * ratio, QImage::Format_ARGB32_Premultiplied);
  resized.setDevicePixelRatio(ratio);
  resized.fill(Qt::transparent);
  if (!FBacking.isNull()) {
    QPainter painter(&resized);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, FBacking);
  }
  FBacking = std::move(resized);
}
