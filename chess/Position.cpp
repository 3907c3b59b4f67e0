// The start position and the placement text.

#include "chess/Position.h"

#include <algorithm>
#include <cstring>

namespace chess {

namespace {

constexpr char kStartBoard[] =
    "_rnbqkbnrpppppppp"
    "                                "
    "PPPPPPPPRNBQKBNR";
static_assert(sizeof kStartBoard == sizeof TPosition::Board, "None's cell, 64 squares and the closing zero");

bool EqualsIgnoringCase(std::string_view text, std::string_view lowerCase) {
  return std::equal(text.begin(), text.end(), lowerCase.begin(), lowerCase.end(),
                    [](char a, char b) { return LowerCase(a) == b; });
}

}  // namespace

TPosition::TPosition() { std::memcpy(Board, kStartBoard, sizeof Board); }

void TPosition::SetPlacement(std::string_view text) {
  if (EqualsIgnoringCase(text, "init") || EqualsIgnoringCase(text, "newgame")) {
    std::memcpy(Board, kStartBoard, sizeof Board);
    return;
  }
  std::fill(Board + A8, Board + H1 + 1, kBlank);
  const std::size_t n = std::min<std::size_t>(text.size(), 64);
  for (std::size_t i = 0; i < n && text[i] != '\0'; ++i)
    if (IsPieceLetter(text[i])) Board[A8 + i] = text[i];
}

}  // namespace chess
