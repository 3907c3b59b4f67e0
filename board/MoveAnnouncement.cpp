// The words of pieces and moves for screen readers.

#include "board/MoveAnnouncement.h"

#include <cctype>
#include <cstdlib>

namespace {

char Lower(char letter) { return static_cast<char>(std::tolower(static_cast<unsigned char>(letter))); }

std::string KindName(char letter) {
  switch (Lower(letter)) {
    case 'p':
      return "pawn";
    case 'n':
      return "knight";
    case 'b':
      return "bishop";
    case 'r':
      return "rook";
    case 'q':
      return "queen";
    default:
      return "king";
  }
}

}  // namespace

std::string PieceName(char letter) {
  if (letter == ' ') return "empty";
  return (std::isupper(static_cast<unsigned char>(letter)) ? "white " : "black ") + KindName(letter);
}

std::string DescribeMove(const std::string& before, const std::string& after, Square from, Square to,
                         bool check, bool canMove) {
  const char mover = before[from - A8];
  const char arrived = after[to - A8];
  const bool white = std::isupper(static_cast<unsigned char>(mover));
  const int fileStep = chess::FileOf(to) - chess::FileOf(from);
  std::string sentence = white ? "White" : "Black";
  if (Lower(mover) == 'k' && std::abs(fileStep) == 2) {
    sentence += fileStep > 0 ? " castles king side" : " castles queen side";
  } else {
    const bool pawn = Lower(mover) == 'p';
    const bool enPassant = pawn && fileStep != 0 && before[to - A8] == ' ';
    const bool capture = before[to - A8] != ' ' || enPassant;
    sentence += " " + KindName(mover) + " " + chess::SquareName(from) + (capture ? " takes " : " to ") +
                chess::SquareName(to);
    if (enPassant) sentence += " en passant";
    if (pawn && Lower(arrived) != 'p') sentence += ", promotes to " + KindName(arrived);
  }
  if (check) sentence += canMove ? ", check" : ", mate";
  if (!check && !canMove) sentence += ", stalemate";
  return sentence;
}
