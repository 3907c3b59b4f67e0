// The position and game state, and the operations that start a game.

#include "board/ChessBrd.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

constexpr char kStartBoard[] =
    "_rnbqkbnrpppppppp"
    "                                "
    "PPPPPPPPRNBQKBNR";
static_assert(sizeof kStartBoard == 66, "None's cell, 64 squares and the closing zero");

constexpr std::string_view kBoardAlphabet = " PNBRQKpnbrqk";

bool EqualsIgnoringCase(std::string_view text, std::string_view lowerCase) {
  return std::equal(text.begin(), text.end(), lowerCase.begin(), lowerCase.end(),
                    [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b; });
}

}  // namespace

std::string TChessBrd::Position() const { return std::string(FBoard + A8, 64); }

// Character i goes to square i: a character outside the board alphabet leaves
// its square blank and shifts nothing; a zero character ends the text.
void TChessBrd::SetPosition(const std::string& value) {
  StopThinking();
  if (EqualsIgnoringCase(value, "init") || EqualsIgnoringCase(value, "newgame")) {
    std::memcpy(FBoard, kStartBoard, sizeof FBoard);
  } else {
    std::fill(FBoard + A8, FBoard + H1 + 1, ' ');
    const std::size_t n = std::min<std::size_t>(value.size(), 64);
    for (std::size_t i = 0; i < n && value[i] != '\0'; ++i)
      if (kBoardAlphabet.find(value[i]) != std::string_view::npos) FBoard[A8 + i] = value[i];
  }
  Paint();
}

void TChessBrd::SetWhiteToMove(bool value) {
  StopThinking();
  FWhiteToMove = value;
}

// Only squares a double step can pass over: ranks 6 and 3.
void TChessBrd::SetEnPassant(Square value) {
  if (!((value >= A6 && value <= H6) || (value >= A3 && value <= H3))) return;
  StopThinking();
  FEnPassant = value;
}

void TChessBrd::ResetGame() {
  StopThinking();
  std::memcpy(FBoard, kStartBoard, sizeof FBoard);
  FWhiteToMove = true;
  FCurrentMove = 1;
  StartRecord();
  FEnPassant = None;
  FCastlingAllowed = AllCastling;
}

void TChessBrd::NewGame() {
  ResetGame();
  Paint();
}

void TChessBrd::SetResizeMinSize(int value) { FResizeMinSize = std::min(value, FResizeMaxSize); }

void TChessBrd::SetResizeMaxSize(int value) { FResizeMaxSize = std::max(value, FResizeMinSize); }
