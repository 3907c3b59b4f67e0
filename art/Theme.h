#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

namespace artwork {

// The house style: deep blue panels with steel bevels, gold lettering for names, light lettering for labels.
namespace colours {
inline const QColor kBackgroundTop(36, 64, 120), kBackgroundBottom(10, 22, 52);
inline const QColor kSteelLight(132, 162, 214), kSteel(58, 90, 152), kSteelDark(14, 28, 62);
inline const QColor kPlateTop(18, 36, 80), kPlateBottom(26, 48, 98);
inline const QColor kGoldLight(252, 226, 150), kGold(222, 178, 84), kGoldDark(150, 104, 36);
inline const QColor kLabel(232, 238, 248), kShadow(4, 10, 26);
}  // namespace colours

// A vertical two-colour gradient brush over a rectangle.
QBrush VerticalGradient(const QRectF& rect, QColor top, QColor bottom);

// A raised steel frame: rounded rectangle, lit from the top left.
void RaisedFrame(QPainter& painter, const QRectF& rect, qreal radius);

// A recessed plate: darker inside, shadowed at the top left and lit at the bottom right.
void RecessedPlate(QPainter& painter, const QRectF& rect, qreal radius, QColor top, QColor bottom);

// Text centred in a rectangle, with a dark shadow one pixel down and right.
void ShadowedText(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
                  QColor colour, int flags = Qt::AlignCenter);

// A shape filled with a gold gradient, outlined dark and casting a shadow, for names and logos.
void GoldPath(QPainter& painter, const QPainterPath& path);
void GoldText(QPainter& painter, const QPointF& baseline, const QString& text, const QFont& font);

// Text laid out with extra spacing between the letters.
QFont Spaced(QFont font, qreal spacing);

}  // namespace artwork
