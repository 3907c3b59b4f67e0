/*
 * Draws the main window's picture buttons in each of their looks as keyed bitmaps that sit on the
 * background. ButtonPictures walks the button table. For each button it cuts the background at the
 * button's scaled place, DrawFace paints the body, rim and face (label, lamp or arrow) on
 * transparency at that size, and Keyed lays the face over the cut-out and turns the uncovered
 * pixels into a key colour. Body rectangles and all drawing coordinates are in unscaled window
 * units; the painter's scale carries them into the picture's pixels.
 */
#include "art/Buttons.h"

#include "art/Fonts.h"
#include "art/Theme.h"
#include "look/WindowLayout.h"
#include "look/WindowPalette.h"

#include <QPainterPath>
#include <QRadialGradient>

namespace artwork {

namespace {

// Latched is used only by the lamp buttons; it draws sunk like Down, but in a lighter blue.
enum class Look { Up, Down, Latched };
enum class Face { Label, Lamp, ArrowUp, ArrowDown };

struct Button {
  QString name;
  QRect place;  // in the window
  QRect body;   // the visible shape within the picture
  QString label;
  Face face;
};

// NEW GAME and UNDO overlap by seven pixels in the window; their shapes leave that strip to the background.
const Button kButtons[] = {
    {"newgame", layout::kNewGame, QRect(0, 0, 131, 26), "NEW GAME", Face::Label},
    {"undo", layout::kUndo, QRect(10, 0, 132, 26), "UNDO", Face::Label},
    {"white", layout::kWhite, QRect(0, 0, 56, 25), "WHITE", Face::Lamp},
    {"black", layout::kBlack, QRect(0, 0, 56, 23), "BLACK", Face::Lamp},
    {"about", layout::kAbout, QRect(0, 0, 65, 25), "ABOUT", Face::Label},
    {"exit", layout::kExit, QRect(0, 0, 65, 25), "EXIT", Face::Label},
    {"arrow-up", layout::kLevelUp, QRect(0, 0, 19, 18), "", Face::ArrowUp},
    {"arrow-down", layout::kLevelDown, QRect(0, 0, 19, 18), "", Face::ArrowDown},
};

// Down and Latched both count as pressed: the face shifts one unit down and right, the rim's
// shadow moves to the top, and the lamp lights.
bool Pressed(Look look) { return look != Look::Up; }

void DrawBody(QPainter& painter, const QRectF& body, qreal radius, Look look) {
  // Inset by half a unit so the one-unit pen falls inside the body rectangle instead of straddling
  // its edge.
  const QRectF shape = body.adjusted(0.5, 0.5, -0.5, -0.5);
  QLinearGradient fill(body.topLeft(), body.bottomLeft());
  if (look == Look::Down) {
    fill.setColorAt(0, QColor(16, 30, 66));
    fill.setColorAt(1, QColor(44, 72, 128));
  } else if (look == Look::Latched) {
    fill.setColorAt(0, QColor(26, 46, 94));
    fill.setColorAt(1, QColor(62, 98, 164));
  } else {
    fill.setColorAt(0, QColor(112, 148, 212));
    fill.setColorAt(0.5, QColor(62, 96, 164));
    fill.setColorAt(1, QColor(36, 60, 116));
  }
  painter.setPen(QPen(QColor(6, 14, 36), 1));
  painter.setBrush(fill);
  painter.drawRoundedRect(shape, radius, radius);
  // Released: a bright rim along the top. Pressed: a shadow along the top, the face sunk in.
  const QRectF inner = shape.adjusted(1, 1, -1, -1);
  QLinearGradient rim(inner.topLeft(), inner.bottomLeft());
  rim.setColorAt(0, Pressed(look) ? QColor(0, 0, 0, 150) : QColor(255, 255, 255, 150));
  rim.setColorAt(0.5, QColor(255, 255, 255, 0));
  rim.setColorAt(1, Pressed(look) ? QColor(255, 255, 255, 40) : QColor(0, 0, 0, 60));
  painter.setPen(QPen(QBrush(rim), 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(inner, radius - 1, radius - 1);
}

void DrawLamp(QPainter& painter, QPointF centre, bool lit) {
  const qreal radius = 4.5;
  painter.setPen(QPen(QColor(4, 10, 24), 1));
  QRadialGradient glass(centre - QPointF(1.2, 1.4), radius * 1.6);
  glass.setColorAt(0, lit ? QColor(230, 255, 210) : QColor(70, 96, 70));
  glass.setColorAt(0.45, lit ? QColor(110, 240, 90) : QColor(28, 52, 30));
  glass.setColorAt(1, lit ? QColor(30, 140, 40) : QColor(10, 24, 12));
  painter.setBrush(glass);
  painter.drawEllipse(centre, radius, radius);
}

void DrawArrow(QPainter& painter, const QRectF& body, bool up, QPointF shift) {
  const QPointF c = body.center() + shift;
  QPainterPath arrow;
  const qreal sign = up ? -1 : 1;
  arrow.moveTo(c + QPointF(0, 3.5 * sign));
  arrow.lineTo(c + QPointF(4.5, -2.5 * sign));
  arrow.lineTo(c + QPointF(-4.5, -2.5 * sign));
  arrow.closeSubpath();
  painter.fillPath(arrow.translated(1, 1), colours::kShadow);
  painter.fillPath(arrow, colours::kLabel);
}

// The button drawn on transparency, antialiased, scaled into a picture of the given size.
QImage DrawFace(const Button& button, Look look, QSize size, qreal scale) {
  QImage face(size, QImage::Format_ARGB32_Premultiplied);
  face.fill(Qt::transparent);
  QPainter painter(&face);
  painter.scale(scale, scale);
  painter.setRenderHint(QPainter::Antialiasing);
  const bool arrow = button.face == Face::ArrowUp || button.face == Face::ArrowDown;
  const QRectF body = button.body;
  // Arrow buttons are only 19 by 18 units, so they take a tighter corner radius than the label
  // buttons.
  DrawBody(painter, body, arrow ? 3.5 : 6, look);
  const QPointF shift = Pressed(look) ? QPointF(1, 1) : QPointF(0, 0);
  const QColor text = Pressed(look) ? QColor(214, 224, 240) : colours::kLabel;
  QFont font = Font(kSans, 10, QFont::Bold);
  switch (button.face) {
    case Face::Label:
      ShadowedText(painter, body.translated(shift), button.label, Spaced(font, 1), text);
      break;
    case Face::Lamp:
      // The lamp sits 9.5 units in from the body's left edge. The label is then squeezed, in a
      // condensed font, into the space 16 units in, right of the lamp.
      DrawLamp(painter, QPointF(body.left() + 9.5, body.center().y()) + shift, Pressed(look));
      font.setStretch(QFont::Condensed);
      ShadowedText(painter, body.adjusted(16, 0, -2, 0).translated(shift), button.label, font, text);
      break;
    case Face::ArrowUp:
    case Face::ArrowDown:
      DrawArrow(painter, body, button.face == Face::ArrowUp, shift);
      break;
  }
  return face;
}

// Pixels at least a third covered take the face over the background at the button's place; the rest become
// the key colour. No covered pixel may come out as the key by chance.
QImage Keyed(const QImage& face, const QImage& underlay, QRgb key) {
  // The face is composited over a copy of the background, so antialiased edge pixels mix with the
  // very colours they will sit on.
  QImage picture = underlay.convertToFormat(QImage::Format_RGB32);
  QPainter(&picture).drawImage(0, 0, face);
  // The key with the lowest blue bit flipped: one step off in blue, hard to tell apart by eye, yet
  // never equal to the key.
  const QRgb nudged = qRgb(qRed(key), qGreen(key), qBlue(key) ^ 1);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      // Alpha 96 of 255 is a little over a third; any pixel below it is treated as outside the
      // shape.
      const bool covered = qAlpha(face.pixel(x, y)) >= 96;
      if (!covered)
        picture.setPixel(x, y, key);
      else if (picture.pixel(x, y) == key)
        picture.setPixel(x, y, nudged);
    }
  return picture.convertToFormat(QImage::Format_RGB888);
}

// The button's place in a background picture drawn at the scale.
QRect ScaledPlace(const QRect& place, qreal scale) {
  // Both corners are scaled and rounded, and the size is their difference, so places that share an
  // edge still share it after scaling. Example at scale 1.5: x 3 and width 5 give a left edge of
  // 4.5, which rounds to 5, and a right edge of 12, so the width is 7, where scaling the width
  // alone would give 7.5.
  const QPoint topLeft = (QPointF(place.topLeft()) * scale).toPoint();
  const QPoint end = (QPointF(place.topLeft() + QPoint(place.width(), place.height())) * scale).toPoint();
  return QRect(topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y()));
}

}  // namespace

Pictures ButtonPictures(const QImage& background, qreal scale) {
  Pictures pictures;
  for (const Button& button : kButtons) {
    const QImage underlay = background.copy(ScaledPlace(button.place, scale));
    // Label and lamp buttons share one key colour; the arrows use another.
    const QRgb key =
        button.face == Face::Label || button.face == Face::Lamp ? look::kButtonKey : look::kArrowKey;
    std::vector<std::pair<Look, QString>> looks = {{Look::Up, "up"}, {Look::Down, "down"}};
    // Only the lamp buttons get a third, latched look, so the table yields 18 pictures: two for
    // each of six buttons and three for each of two.
    if (button.face == Face::Lamp) looks.push_back({Look::Latched, "latched"});
    for (const auto& [look, suffix] : looks)
      pictures.push_back({"buttons/" + button.name + "-" + suffix + ".bmp",
                          Keyed(DrawFace(button, look, underlay.size(), scale), underlay, key)});
  }
  return pictures;
}

}  // namespace artwork
