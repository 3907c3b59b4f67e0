#pragma once

#include <QImage>
#include <QPainterPath>

#include <array>

namespace artwork {

// Piece kinds in the column order of a piece set ("PNBRQK").
enum class Kind { Pawn, Knight, Bishop, Rook, Queen, King };
inline constexpr std::array kKinds = {Kind::Pawn, Kind::Knight, Kind::Bishop,
                                      Kind::Rook, Kind::Queen,  Kind::King};

// The chess glyph of a kind at an em size, baseline at y = 0: the outlined (white) or the solid (black)
// symbol.
QPainterPath OutlineGlyph(Kind kind, qreal em);
QPainterPath SolidGlyph(Kind kind, qreal em);

// A binary coverage picture (Format_Grayscale8, 0 or 255): 255 inside.
using Coverage = QImage;

// Renders a path, already placed, without antialiasing into a coverage picture of the given size.
Coverage Rasterise(const QPainterPath& path, QSize size);

// The coverage with its enclosed holes filled: everything not reachable from the border through empty pixels.
Coverage FillHoles(const Coverage& coverage);

// The coverage grown or shrunk by a disc of the given radius.
Coverage Dilate(const Coverage& coverage, int radius);
Coverage Erode(const Coverage& coverage, int radius);

// The coverage less the pixels of another.
Coverage Without(const Coverage& coverage, const Coverage& removed);

inline bool Covered(const Coverage& coverage, int x, int y) { return coverage.constScanLine(y)[x] != 0; }

}  // namespace artwork
