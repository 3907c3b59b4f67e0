#pragma once

#include "platform/Types.h"

#include <QWidget>

#include <string>

// A row of seven-segment digits, centred in the control and scaled to its
// height, on a plain background without border. Digits and "-" light their
// segments; any other character shows all segments unlit. Screen readers read
// the accessible name followed by the digits, e.g. "Level 2".
class TLEDDisplay : public QWidget {
 public:
  explicit TLEDDisplay(QWidget* parent = nullptr);

  const std::string& Text() const { return FText; }
  void SetText(const std::string& text);
  TColor BackColor() const { return FBackColor; }
  void SetBackColor(TColor color);
  TColor SegOnColor() const { return FSegOnColor; }
  void SetSegOnColor(TColor color);
  TColor SegOffColor() const { return FSegOffColor; }
  void SetSegOffColor(TColor color);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::string FText;
  TColor FBackColor = clBlack;
  TColor FSegOnColor = RGB(0, 255, 0);
  TColor FSegOffColor = RGB(0, 64, 0);
};
