#pragma once

// The piece styles the View menu offers: Classic, the window's own pictures,
// and styles drawn from the chess glyphs of free fonts that Debian ships, at
// whatever size the board needs.

#include <QImage>

#include <array>

namespace look {

enum class TPieceStyle { Classic, Serif, Symbols };

struct TPieceStyleChoice {
  TPieceStyle Style;
  const char* Name;      // the menu item's text
  const char* Key;       // the stored choice
  const char* FontFile;  // the glyphs' font; none for Classic
};

inline constexpr std::array kPieceStyles = {
    TPieceStyleChoice{TPieceStyle::Classic, "Classic", "classic", nullptr},
    // fonts-freefont-ttf
    TPieceStyleChoice{TPieceStyle::Serif, "Serif", "serif",
                      "/usr/share/fonts/truetype/freefont/FreeSerif.ttf"},
    // fonts-noto-core
    TPieceStyleChoice{TPieceStyle::Symbols, "Symbols", "symbols",
                      "/usr/share/fonts/truetype/noto/NotoSansSymbols2-Regular.ttf"},
};

// The style's piece set with square cells of the given side in device pixels,
// laid out as the board's piece-set pictures are: six columns (pawn, knight,
// bishop, rook, queen, king) by four rows (white pieces, their masks, black
// pieces, their masks), masks black on pure white. White pieces have a filled
// light body inside their outline, black ones a light rim, so that both read
// on dark squares. Null for Classic, whose pictures are the window's, for a
// side under 8 pixels and when the style's font is missing. Sets are kept
// once drawn.
QImage PieceSetPicture(TPieceStyle style, int cell);

}  // namespace look
