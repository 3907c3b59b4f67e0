#include "platform/ImageList.h"

#include <QPainter>
#include <QPointer>

namespace {

// The drag image on screen: a child of the window it is shown over, raised
// above its siblings, blind to the mouse and painting only the picture, so
// that what lies beneath shows through and is never asked to repaint.
class DragOverlay : public QWidget {
 public:
  DragOverlay(QWidget* window, const QImage& picture) : QWidget(window), FPicture(picture) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    resize(picture.deviceIndependentSize().toSize());
  }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, FPicture); }

 private:
  QImage FPicture;
};

struct DragImage {
  bool Active = false;
  QImage Picture;
  QPoint Hot;
  QPoint Pos;  // hot spot in the window's client area
  bool Visible = false;
  QPointer<QWidget> Window;
  QPointer<DragOverlay> Overlay;
};

DragImage& Dragged() {
  static DragImage image;
  return image;
}

void DestroyOverlay() { delete Dragged().Overlay.data(); }

// Puts the overlay where the drag image should be and shows the change now.
void PlaceOverlay() {
  DragImage& drag = Dragged();
  if (!drag.Window) return;
  if (!drag.Overlay) drag.Overlay = new DragOverlay(drag.Window, drag.Picture);
  DragOverlay* overlay = drag.Overlay;
  const QRect before = overlay->isVisible() ? overlay->geometry() : QRect();
  overlay->move(drag.Pos - drag.Hot);
  overlay->setVisible(drag.Visible);
  overlay->raise();
  const QRect after = overlay->isVisible() ? overlay->geometry() : QRect();
  drag.Window->repaint(QRegion(before) + after);
}

QImage MaskedPicture(const QImage& image, const QImage* mask) {
  QImage picture = image.convertToFormat(QImage::Format_ARGB32);
  if (!mask) return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const QImage bits = mask->convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
    const auto* maskLine = y < bits.height() ? reinterpret_cast<const QRgb*>(bits.constScanLine(y)) : nullptr;
    for (int x = 0; x < picture.width(); ++x) {
      const bool transparent = maskLine && x < bits.width() && (maskLine[x] & 0xFFFFFF) == 0xFFFFFF;
      if (transparent) line[x] = 0;
    }
  }
  return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

void TImageList::SetSize(int width, int height) {
  Width = width;
  Height = height;
  Clear();
}

void TImageList::Clear() { FImages.clear(); }

// A picture of a higher device pixel ratio holds that many more pixels per cell.
int TImageList::Add(const TBitmap& image, const TBitmap* mask) {
  const QSize size = QSizeF(QSizeF(Width, Height) * image.Image().devicePixelRatio()).toSize();
  const QImage cell = image.Image().copy(QRect(QPoint(), size));
  const QImage maskCell = mask && Masked ? mask->Image().copy(QRect(QPoint(), size)) : QImage();
  FImages.push_back({MaskedPicture(cell, maskCell.isNull() ? nullptr : &maskCell)});
  return Count() - 1;
}

QImage TImageList::Picture(int index) const {
  return index >= 0 && index < Count() ? FImages[index].Picture : QImage();
}

void TImageList::Draw(TCanvas* canvas, int x, int y, int index, bool enabled) const {
  if (!canvas || index < 0 || index >= Count()) return;
  const QImage& picture = FImages[index].Picture;
  if (enabled) {
    canvas->DrawPicture(x, y, picture);
    return;
  }
  QImage grey = picture.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_ARGB32);
  grey.setAlphaChannel(picture.convertToFormat(QImage::Format_Alpha8));
  canvas->DrawPicture(x, y, grey);
}

bool TImageList::BeginDrag(int index, int hotX, int hotY) {
  if (index < 0 || index >= Count()) return false;
  EndDrag();
  DragImage& drag = Dragged();
  drag.Active = true;
  drag.Picture = FImages[index].Picture;
  drag.Hot = {hotX, hotY};
  return true;
}

bool TImageList::DragEnter(QWidget* window, int x, int y) {
  DragImage& drag = Dragged();
  if (!drag.Active || !window) return false;
  if (drag.Window != window) DestroyOverlay();
  drag.Window = window;
  drag.Pos = {x, y};
  drag.Visible = true;
  PlaceOverlay();
  return true;
}

bool TImageList::DragMove(int x, int y) {
  DragImage& drag = Dragged();
  if (!drag.Active) return false;
  drag.Pos = {x, y};
  PlaceOverlay();
  return true;
}

void TImageList::DragShow() {
  DragImage& drag = Dragged();
  if (!drag.Active || drag.Visible) return;
  drag.Visible = true;
  PlaceOverlay();
}

void TImageList::DragHide() {
  DragImage& drag = Dragged();
  if (!drag.Active || !drag.Visible) return;
  drag.Visible = false;
  PlaceOverlay();
}

void TImageList::EndDrag() {
  DestroyOverlay();
  Dragged() = DragImage();
}

void TImageList::DragLeave(QWidget* window) {
  DragImage& drag = Dragged();
  if (drag.Window != window) return;
  DestroyOverlay();
  drag.Visible = false;
  drag.Window = nullptr;
}

bool TImageList::GetDragging() { return Dragged().Active; }
