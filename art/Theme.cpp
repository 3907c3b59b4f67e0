/*
 * Paints the house style's panel, frame and lettering effects with a caller's painter. RaisedFrame
 * and RecessedPlate both end in Bevel: the first is lit at the top left, the second shadowed
 * there. GoldText turns text into a path for GoldPath. RaisedFrame, RecessedPlate, ShadowedText
 * and GoldPath save and restore the painter, so the caller's pen, brush and hints survive.
 */
#include "art/Theme.h"

#include <QLinearGradient>

namespace artwork {

QBrush VerticalGradient(const QRectF& rect, QColor top, QColor bottom) {
  QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
  gradient.setColorAt(0, top);
  gradient.setColorAt(1, bottom);
  return gradient;
}

namespace {

// A one-pixel bevel just inside a rounded rectangle: the first colour along the top and left, the second
// along the bottom and right.
void Bevel(QPainter& painter, const QRectF& rect, qreal radius, QColor topLeft, QColor bottomRight) {
  QLinearGradient light(rect.topLeft(), rect.bottomRight());
  light.setColorAt(0, topLeft);
  // The middle stop is fully transparent, so the top-left colour fades out along the sides before
  // the bottom-right one fades in.
  light.setColorAt(0.5, QColor(bottomRight.red(), bottomRight.green(), bottomRight.blue(), 0));
  light.setColorAt(1, bottomRight);
  painter.setPen(QPen(QBrush(light), 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

}  // namespace

void RaisedFrame(QPainter& painter, const QRectF& rect, qreal radius) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 90));
  // The shadow is drawn first, two units right and three down, so the frame body covers all of it
  // except the offset strip.
  painter.drawRoundedRect(rect.translated(2, 3), radius, radius);
  painter.setBrush(VerticalGradient(rect, colours::kSteel.lighter(115), colours::kSteel.darker(150)));
  painter.setPen(QPen(colours::kSteelDark, 1));
  painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  // The bevel sits one unit inside the outline, with its radius reduced by one to follow the same
  // curve.
  Bevel(painter, rect.adjusted(1, 1, -1, -1), radius - 1, colours::kSteelLight,
        colours::kSteelDark.lighter(130));
  painter.restore();
}

void RecessedPlate(QPainter& painter, const QRectF& rect, qreal radius, QColor top, QColor bottom) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(VerticalGradient(rect, top, bottom));
  painter.drawRoundedRect(rect, radius, radius);
  // Dark at the top left and light at the bottom right, the opposite of RaisedFrame's bevel, so
  // the plate reads as sunk.
  Bevel(painter, rect, radius, QColor(0, 0, 0, 170), QColor(255, 255, 255, 90));
  painter.restore();
}

void ShadowedText(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
                  QColor colour, int flags) {
  painter.save();
  painter.setFont(font);
  painter.setPen(colours::kShadow);
  painter.drawText(rect.translated(1, 1), flags, text);
  painter.setPen(colour);
  painter.drawText(rect, flags, text);
  painter.restore();
}

void GoldText(QPainter& painter, const QPointF& baseline, const QString& text, const QFont& font) {
  QPainterPath path;
  path.addText(baseline, font, text);
  GoldPath(painter, path);
}

void GoldPath(QPainter& painter, const QPainterPath& path) {
  const QRectF box = path.boundingRect();
  QLinearGradient gold(box.topLeft(), box.bottomLeft());
  gold.setColorAt(0, colours::kGoldLight);
  gold.setColorAt(0.55, colours::kGold);
  gold.setColorAt(1, colours::kGoldDark);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillPath(path.translated(1.2, 1.6), QColor(0, 0, 0, 150));
  // Stroke before fill: the fill covers the inner half of the dark pen, leaving about 0.8 units of
  // outline outside the letters.
  painter.strokePath(path, QPen(colours::kShadow, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.fillPath(path, gold);
  painter.restore();
}

QFont Spaced(QFont font, qreal spacing) {
  font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
  return font;
}

}  // namespace artwork
