#pragma once

#include "platform/Graphics.h"

#include <QWidget>

#include <vector>

// A list of equally sized images, each drawn through its mask: a pure white
// mask pixel leaves the background visible, any other colour shows the image.
// The list also serves as the drag image: one image shown over a window as an
// overlay that moves with the pointer and never repaints what lies beneath.
class TImageList {
 public:
  TImageList() = default;

  int Width = 16;
  int Height = 16;
  bool Masked = true;

  void SetSize(int width, int height);
  void Clear();
  int Count() const { return static_cast<int>(FImages.size()); }
  // Adds an image and its mask (nullptr: fully opaque); returns its index.
  int Add(const TBitmap& image, const TBitmap* mask);
  void Draw(TCanvas* canvas, int x, int y, int index, bool enabled = true) const;
  // The image as drawn, transparent where its mask is pure white; a null
  // image for an index outside the list.
  QImage Picture(int index) const;

  // Drag image. Only one is active in the program at a time.
  bool BeginDrag(int index, int hotX, int hotY);
  // Shows the drag image over window with the hot spot at (x, y) of its client area.
  bool DragEnter(QWidget* window, int x, int y);
  // Moving, showing and hiding reach the screen before they return, so that
  // work holding the thread (a glide) is seen step by step.
  bool DragMove(int x, int y);
  void DragShow();
  void DragHide();
  void EndDrag();
  // Takes the drag image off window; a later DragEnter shows it again.
  void DragLeave(QWidget* window);
  static bool GetDragging();

 private:
  struct Entry {
    QImage Picture;  // ARGB, transparent where the mask is pure white
  };
  std::vector<Entry> FImages;
};
