/*
 * Turns the game record into numbered lines of standard notation, and turns SAN into words for
 * speech. StandardNotationLines replays the recorded moves from the first position, writing each
 * SAN against the position before the move, and pairs White's and Black's moves into one
 * TMoveLine. Text and WhitePart build the printed line from those fields; Spoken passes each move
 * through SpokenSan.
 */
#include "chess/MoveLines.h"

#include "chess/San.h"

#include <cctype>

namespace chess {

namespace {

// Only upper-case piece letters match, so file letters such as b, and every other SAN character,
// give nullptr.
const char* PieceWord(char letter) {
  switch (letter) {
    case 'N':
      return "knight";
    case 'B':
      return "bishop";
    case 'R':
      return "rook";
    case 'Q':
      return "queen";
    case 'K':
      return "king";
    default:
      return nullptr;
  }
}

}  // namespace

std::string TMoveLine::WhitePart() const {
  // A line begun by Black shows "12... " with no White move.
  if (White.empty()) return std::to_string(Number) + "... ";
  return std::to_string(Number) + ". " + White + " ";
}

std::string TMoveLine::Text() const {
  const std::string text = WhitePart() + Black;
  // When Black has not moved, WhitePart's trailing space is dropped, so "12. Nf3 " becomes "12.
  // Nf3".
  return Black.empty() ? text.substr(0, text.size() - 1) : text;
}

std::string TMoveLine::Spoken() const {
  std::string spoken = std::to_string(Number);
  for (const std::string* san : {&White, &Black})
    if (!san->empty()) spoken += ", " + SpokenSan(*san);
  return spoken;
}

std::vector<TMoveLine> StandardNotationLines(const TGame& game) {
  std::vector<TMoveLine> lines;
  const TGameRecord& record = game.Record();
  TPosition position = game.FirstPosition();
  int move = record.FirstMove();
  for (const TMove& played : game.RecordedMoves()) {
    const std::string san = WriteSan(position, played);
    // A new line starts with each White move, or with the first move when the record begins with
    // Black's.
    if (position.WhiteToMove || lines.empty())
      lines.push_back({game.FirstMoveNumber() + move - 1, move, {}, {}});
    (position.WhiteToMove ? lines.back().White : lines.back().Black) = san;
    if (!position.WhiteToMove) ++move;
    // The SAN is written before Play because it depends on the position the move is played from.
    position.Play(played);
  }
  return lines;
}

std::string SpokenSan(const std::string& san) {
  // Castling is matched before single letters, and any remainder is spoken on its own: "O-O+"
  // gives "castles king side, check".
  if (san.starts_with("O-O-O")) return "castles queen side" + SpokenSan(san.substr(5));
  if (san.starts_with("O-O")) return "castles king side" + SpokenSan(san.substr(3));
  std::string spoken;
  for (const char c : san) {
    // A piece letter names the mover only at the start; a later one follows "=", as in "e8=Q".
    if (const char* piece = PieceWord(c); piece && spoken.empty()) {
      spoken += std::string(piece) + " ";
    } else if (c == 'x') {
      // "Nxe5" gives "knight takes e5", while "exd5" gives "e takes d5".
      spoken += spoken.ends_with(' ') ? "takes " : " takes ";
    } else if (c == '=') {
      spoken += " promotes to ";
    } else if (const char* promoted = PieceWord(c)) {
      spoken += promoted;
    } else if (c == '+') {
      spoken += ", check";
    } else if (c == '#') {
      spoken += ", mate";
    } else {
      spoken += c;
    }
  }
  return spoken;
}

}  // namespace chess
