#include "art/About.h"

#include "art/Fonts.h"
#include "art/Pieces.h"
#include "art/Theme.h"
#include "look/WindowLayout.h"

#include "Product.h"

#include <QRadialGradient>
#include <QTransform>

namespace artwork {

namespace {

using layout::about::kMakerLogo;
constexpr QSize kSize = layout::about::kClient;

void DrawSky(QPainter& painter) {
  const QRect all(QPoint(0, 0), kSize);
  QRadialGradient sky(QPointF(140, 150), 330);
  sky.setColorAt(0, QColor(62, 104, 180));
  sky.setColorAt(0.55, QColor(20, 40, 92));
  sky.setColorAt(1, QColor(4, 10, 30));
  painter.fillRect(all, sky);
}

// A checkered floor in perspective, fading into the dark towards the horizon.
void DrawFloor(QPainter& painter) {
  const QRectF horizon(0, 178, kSize.width(), kSize.height() - 178);
  QTransform perspective;
  QTransform::quadToQuad(
      QPolygonF({QPointF(0, 0), QPointF(8, 0), QPointF(8, 8), QPointF(0, 8)}),
      QPolygonF({QPointF(-40, 178), QPointF(330, 178), QPointF(520, 360), QPointF(-300, 360)}), perspective);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setTransform(perspective);
  painter.setPen(Qt::NoPen);
  for (int square = 0; square < 64; ++square) {
    painter.setBrush((square % 8 + square / 8) % 2 ? QColor(128, 128, 128) : QColor(192, 192, 192));
    painter.drawRect(QRectF(square % 8, square / 8, 1, 1));
  }
  painter.resetTransform();
  painter.fillRect(horizon, VerticalGradient(horizon, QColor(6, 14, 40, 235), QColor(6, 14, 40, 40)));
  painter.restore();
}

// The piece mirrored below its foot line, fading out quickly, as on a polished floor.
void DrawReflection(QPainter& painter, const QImage& art, QPointF foot) {
  const int side = art.height();
  QImage reflection = art.mirrored(false, true);
  QPainter fade(&reflection);
  fade.setCompositionMode(QPainter::CompositionMode_DestinationIn);
  fade.fillRect(reflection.rect(), VerticalGradient(QRectF(0, side * (1 - kBaseline), side, side * 0.3),
                                                    QColor(0, 0, 0, 80), QColor(0, 0, 0, 0)));
  fade.end();
  painter.drawImage(QPointF(foot.x() - side / 2.0, foot.y() - side * (1 - kBaseline)), reflection);
}

// A soft flat ellipse of shade around the foot.
void DrawShadow(QPainter& painter, QPointF foot, qreal radius) {
  QRadialGradient shadow(foot, radius);
  shadow.setColorAt(0, QColor(0, 0, 0, 120));
  shadow.setColorAt(1, QColor(0, 0, 0, 0));
  painter.save();
  painter.translate(foot);
  painter.scale(1, 0.18);
  painter.translate(-foot);
  painter.fillRect(QRectF(foot.x() - radius, foot.y() - radius, 2 * radius, 2 * radius), shadow);
  painter.restore();
}

// A piece standing at a point of the floor.
void DrawPiece(QPainter& painter, Kind kind, bool black, int side, QPointF foot) {
  const QImage art = PieceArt(kind, black, side);
  DrawReflection(painter, art, foot);
  DrawShadow(painter, foot, side * 0.4);
  painter.drawImage(foot - QPointF(side / 2.0, side * kBaseline), art);
}

void DrawMakerLogo(QPainter& painter) {
  const QPointF centre(kMakerLogo.left() + 22, kMakerLogo.center().y() + 0.5);
  QRadialGradient disc(centre - QPointF(5, 6), 26);
  disc.setColorAt(0, colours::kGoldLight);
  disc.setColorAt(0.6, colours::kGold);
  disc.setColorAt(1, colours::kGoldDark);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(colours::kShadow, 1.5));
  painter.setBrush(disc);
  painter.drawEllipse(centre, 19, 19);
  painter.setBrush(colours::kBackgroundBottom);
  painter.setPen(QPen(colours::kGoldDark, 1));
  painter.drawEllipse(centre, 15, 15);
  const QPainterPath rook = SolidGlyph(Kind::Rook, 26);
  GoldPath(painter, rook.translated(centre - rook.boundingRect().center()));
  painter.restore();
  ShadowedText(painter, QRect(kMakerLogo.left() + 48, kMakerLogo.top() + 2, 144, 24), "TAVRENCHI",
               Spaced(Font(kSans, 18, QFont::Bold), 2), colours::kLabel, Qt::AlignLeft | Qt::AlignVCenter);
  ShadowedText(painter, QRect(kMakerLogo.left() + 49, kMakerLogo.top() + 25, 144, 16), "GAMES",
               Spaced(Font(kSans, 11, QFont::Bold), 9.4), colours::kGold, Qt::AlignLeft | Qt::AlignVCenter);
}

void DrawTitle(QPainter& painter) {
  GoldText(painter, QPointF(250, 118), "Tavrenchi", Font(kSerif, 33, QFont::Bold));
  ShadowedText(painter, QRect(250, 124, 190, 26), "CHESS", Spaced(Font(kSans, 20, QFont::Bold), 17.5),
               colours::kLabel, Qt::AlignLeft | Qt::AlignVCenter);
  ShadowedText(painter, QRect(252, 154, 190, 20), QString("Version ") + kVersion, Font(kSans, 13),
               colours::kLabel, Qt::AlignLeft | Qt::AlignVCenter);
}

void DrawContacts(QPainter& painter) {
  const QRect plate(240, 226, 200, 62);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(255, 255, 255, 40), 1));
  painter.setBrush(QColor(4, 10, 30, 170));
  painter.drawRoundedRect(QRectF(plate).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
  painter.restore();
  const int flags = Qt::AlignLeft | Qt::AlignVCenter;
  ShadowedText(painter, QRect(plate.left() + 10, plate.top() + 5, 190, 18), "Tavrenchi Games",
               Font(kSans, 12, QFont::Bold), colours::kGold, flags);
  ShadowedText(painter, QRect(plate.left() + 10, plate.top() + 23, 190, 16), "https://tavrenchi.example.org",
               Font(kSans, 11), colours::kLabel, flags);
  ShadowedText(painter, QRect(plate.left() + 10, plate.top() + 40, 190, 16), "info@tavrenchi.example.org",
               Font(kSans, 11), colours::kLabel, flags);
}

}  // namespace

QImage AboutPicture() {
  QImage picture(kSize, QImage::Format_RGB32);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  DrawSky(painter);
  DrawFloor(painter);
  DrawPiece(painter, Kind::Knight, true, 120, QPointF(176, 226));
  DrawPiece(painter, Kind::King, false, 150, QPointF(96, 258));
  DrawMakerLogo(painter);
  DrawTitle(painter);
  DrawContacts(painter);
  return picture;
}

}  // namespace artwork
