#pragma once

#include "platform/Graphics.h"
#include "platform/Types.h"

#include <QWidget>

// A picture stretched over the whole control. Without a picture it draws
// nothing, leaving a click area over whatever lies beneath.
class TImage : public QWidget {
 public:
  explicit TImage(QWidget* parent = nullptr);

  const TBitmap& Picture() const { return FPicture; }
  void SetPicture(const TBitmap& picture);
  TCursor Cursor() const { return FCursor; }
  void SetCursor(TCursor cursor);

  // A left-button press and release, both inside the control.
  TNotifyEvent OnClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  TBitmap FPicture;
  TCursor FCursor = crDefault;
  bool FPressed = false;
};
