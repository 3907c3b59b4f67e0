// The squares form of typed moves: "e2e4", "e2-e4", "e4xd5", "e7e8q",
// "e7e8=Q", castling as "O-O" or "0-0-0"; a trailing "+" or "#" is allowed.

#include "board/MoveReader.h"

#include "board/ChessBrd.h"
#include "board/MoveAnnouncement.h"

#include <cctype>
#include <optional>
#include <string_view>

namespace {

std::optional<Square> ReadSquare(std::string_view text) {
  if (text.size() < 2) return std::nullopt;
  const char file = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  const Square s = TChessBrd::SquareAt(file - 'a' + 1, text[1] - '0');
  return s == None ? std::nullopt : std::optional(s);
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// The king's two-square step of a castling text, for the side to move.
bool ReadCastling(std::string_view text, bool white, TTypedMove& move) {
  const std::string castling = Lower(text);
  const int rank = white ? 1 : 8;
  if (castling == "o-o" || castling == "0-0") {
    move = {TChessBrd::SquareAt(5, rank), TChessBrd::SquareAt(7, rank)};
  } else if (castling == "o-o-o" || castling == "0-0-0") {
    move = {TChessBrd::SquareAt(5, rank), TChessBrd::SquareAt(3, rank)};
  } else {
    return false;
  }
  return true;
}

bool ReadSquares(std::string_view text, TTypedMove& move) {
  const auto from = ReadSquare(text);
  if (!from) return false;
  text.remove_prefix(2);
  if (!text.empty() && (text[0] == '-' || text[0] == 'x' || text[0] == 'X')) text.remove_prefix(1);
  const auto to = ReadSquare(text);
  if (!to) return false;
  text.remove_prefix(2);
  if (!text.empty() && text[0] == '=') text.remove_prefix(1);
  char promotion = 0;
  if (text.size() == 1) {
    promotion = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    if (std::string_view("nbrq").find(promotion) == std::string_view::npos) return false;
  } else if (!text.empty()) {
    return false;
  }
  move = {*from, *to, promotion};
  return true;
}

}  // namespace

std::string ReadTypedMove(const std::string& text, const TChessBrd& board, TTypedMove& move) {
  std::string_view body(text);
  while (!body.empty() && (body.back() == '+' || body.back() == '#')) body.remove_suffix(1);
  TTypedMove read;
  if (!ReadCastling(body, board.WhiteToMove(), read) && !ReadSquares(body, read)) return "unknown move";
  if (board.PieceColor(read.From) != (board.WhiteToMove() ? 1 : 0))
    return "no piece of yours on " + SquareName(read.From);
  const int lastRank = board.WhiteToMove() ? 8 : 1;
  const bool promotes = std::tolower(static_cast<unsigned char>(board.Position()[read.From - A8])) == 'p' &&
                        TChessBrd::RankOf(read.To) == lastRank;
  if (!board.IsLegalMove(read.From, read.To) || (read.Promotion != 0 && !promotes)) return "illegal move";
  move = read;
  return {};
}
