// The client area at a zoom: every control's place and font scaled from the
// 100% layout, the board's squares a whole number of pixels, and the pictures
// drawn for the zoom and the screen's device pixel ratio. At 100% on a screen
// of ratio 1 the window shows its own pictures, exactly as always.

#include "app/MainWindow.h"
#include "app/Zoom.h"
#include "art/PieceSets.h"
#include "art/WindowPictures.h"
#include "look/WindowLayout.h"
#include "platform/Jpeg.h"

#include <QFile>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMoveListPoints = 8;

// The background of the resources: its frame's coordinates are read from the side at the bottom of the board.
TBitmap ResourceBackground(bool whiteAtBottom) {
  TBitmap background;
  LoadJpegFile(whiteAtBottom ? ":/pictures/background.jpg" : ":/pictures/background-black.jpg", background);
  return background;
}

// A picture drawn at the scale, shown at the ratio of the screen.
TBitmap AtRatio(QImage picture, qreal ratio) {
  picture.setDevicePixelRatio(ratio);
  return TBitmap(std::move(picture));
}

}  // namespace

void TMainWindow::RememberLayout() {
  for (QObject* child : children())
    if (auto* control = qobject_cast<QWidget*>(child); control && !control->isWindow())
      FLayout.push_back({control, control->geometry()});
}

void TMainWindow::ShowForScreen() {
  if (DeviceScale() == 1)
    ShowPictures();
  else
    LayOut(FZoom, {});
}

qreal TMainWindow::DeviceScale() const { return FZoom * devicePixelRatioF(); }

void TMainWindow::SetZoom(double zoom) {
  FFitsZoom = false;
  setFixedSize(zoom::Scaled(layout::kClient, zoom));
  LayOut(zoom, {});
}

void TMainWindow::FitZoomToWindow() {
  FFitsZoom = true;
  setMinimumSize(zoom::Scaled(layout::kClient, zoom::kSmallestFit));
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  LayOutToFit();
}

void TMainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (FFitsZoom) LayOutToFit();
}

void TMainWindow::LayOutToFit() {
  const double zoom = zoom::Fit(size(), layout::kClient, layout::kSquare, devicePixelRatioF());
  const QSize client = zoom::Scaled(layout::kClient, zoom);
  LayOut(zoom, {(width() - client.width()) / 2, (height() - client.height()) / 2});
}

// A move to a screen of another ratio draws the pictures again.
void TMainWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ScreenChangeInternal && !FLayout.empty())
    LayOut(FZoom, FLayout[0].first->pos());
}

void TMainWindow::LayOut(double zoom, QPoint origin) {
  FZoom = zoom;
  for (const auto& [control, place] : FLayout)
    if (control != FBoard) control->setGeometry(zoom::Scaled(place, zoom).translated(origin));
  FMoveList->SetItemHeight(int(std::lround(layout::kMoveListRow * zoom)));
  QFont font = FMoveList->font();
  font.setPointSizeF(kMoveListPoints * zoom);
  FMoveList->setFont(font);
  ShowBoardAtZoom(zoom::Scaled(layout::kBoard, zoom).translated(origin));
  ShowPictures();
}

// The board takes whole squares, centred in its scaled place; its pieces are
// drawn for squares of that many device pixels.
void TMainWindow::ShowBoardAtZoom(QRect place) {
  const int square = int(std::floor(layout::kSquare * FZoom + 1e-9));
  const int side = 8 * square;
  FBoard->SetBounds(place.x() + (place.width() - side) / 2, place.y() + (place.height() - side) / 2, side,
                    side);
  FBoard->SetSizeOfSquare(square);
  const qreal ratio = devicePixelRatioF();
  const int cell = std::min(square, int(std::lround(layout::kPieceCell * FZoom)));
  const int deviceCell = int(std::lround(cell * ratio));
  const TBitmap pieceSet = FZoom == 1 && ratio == 1
                               ? ResourceBitmap("pieces/window-set.bmp")
                               : AtRatio(artwork::PieceSetPicture(artwork::PieceStyle::Classic, deviceCell),
                                         qreal(deviceCell) / cell);
  FBoard->SetCustomPieceSet(&pieceSet);
}

void TMainWindow::ShowPictures() {
  const qreal scale = DeviceScale(), ratio = devicePixelRatioF();
  if (scale == 1) {
    FBackground->SetPicture(ResourceBackground(FWhiteAtBottom));
    for (const auto& [button, base] : FButtonPictures) {
      button->SetBitmapUp(ResourceBitmap(base + "-up.bmp"));
      button->SetBitmapDown(ResourceBitmap(base + "-down.bmp"));
      if (QFile::exists(QString::fromStdString(":/" + base + "-latched.bmp")))
        button->SetBitmapLatched(ResourceBitmap(base + "-latched.bmp"));
    }
    return;
  }
  const auto side = FWhiteAtBottom ? artwork::SideAtBottom::White : artwork::SideAtBottom::Black;
  const artwork::Pictures& pictures = artwork::WindowPictures(side, scale);
  // The picture is a column wider than the client area, whose last columns it leaves out rather than
  // rescaling the whole of it at every paint.
  const QSize client = zoom::Scaled(layout::kClient, FZoom) * ratio;
  FBackground->SetPicture(AtRatio(pictures.front().image.copy(QRect(QPoint(), client)), ratio));
  for (const auto& [button, base] : FButtonPictures) {
    button->SetBitmapUp(AtRatio(artwork::Find(pictures, QString::fromStdString(base + "-up.bmp")), ratio));
    button->SetBitmapDown(
        AtRatio(artwork::Find(pictures, QString::fromStdString(base + "-down.bmp")), ratio));
    const QImage latched = artwork::Find(pictures, QString::fromStdString(base + "-latched.bmp"));
    if (!latched.isNull()) button->SetBitmapLatched(AtRatio(latched, ratio));
  }
}
