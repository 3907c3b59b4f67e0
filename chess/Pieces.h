#pragma once

// What a square holds: a piece letter, upper case for White and lower case
// for Black, or a blank.

#include <string_view>

namespace chess {

constexpr char kBlank = ' ';
constexpr std::string_view kPieceLetters = "PNBRQKpnbrqk";

constexpr bool IsPieceLetter(char c) { return kPieceLetters.find(c) != std::string_view::npos; }

constexpr char UpperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }
constexpr char LowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

// The colour test reads only the character's code: 1 for "B".."R" (White),
// 0 for "b".."r" (Black), -1 for anything else, the blank included.
constexpr int PieceColor(char c) {
  if (c >= 'B' && c <= 'R') return 1;
  if (c >= 'b' && c <= 'r') return 0;
  return -1;
}

// A piece a pawn may become, as its upper-case letter.
constexpr bool IsPromotionLetter(char c) {
  const char upper = UpperCase(c);
  return IsPieceLetter(upper) && upper != 'P' && upper != 'K';
}

}  // namespace chess
