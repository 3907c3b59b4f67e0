// FEN reading and writing.

#include "chess/Fen.h"

#include "chess/PositionCheck.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace chess {

namespace {

// An en-passant square fits when the side not to move can just have passed
// over it with a double step: its pawn beside it, the square and the pawn's
// start blank.
bool EnPassantFits(const char* board, Square s, bool whiteToMove) {
  if (s == None) return false;
  const int file = FileOf(s);
  // With White to move, Black made the double step: the square is on rank 6, its pawn on rank 5
  // and the start on rank 7. For example e6 fits when e5 holds 'p' and e6 and e7 are blank.
  if (RankOf(s) != (whiteToMove ? 6 : 3)) return false;
  const Square pawn = SquareAt(file, whiteToMove ? 5 : 4);
  const Square start = SquareAt(file, whiteToMove ? 7 : 2);
  return board[s] == kBlank && board[pawn] == (whiteToMove ? 'p' : 'P') && board[start] == kBlank;
}

// A character as a message shows it: itself when printable, else its code.
std::string Shown(char c) {
  const auto byte = static_cast<unsigned char>(c);
  // Space (0x20), DEL and control bytes are shown by their code; a tab, for example, shows as
  // "byte 0x09".
  if (byte >= 0x21 && byte < 0x7F) return {'\'', c, '\''};
  char code[16];
  std::snprintf(code, sizeof code, "byte 0x%02X", byte);
  return code;
}

constexpr std::size_t kMaxFields = 6;

// One field past the six a FEN may have is split off at most: the count is
// then known to be wrong, however long the text.
std::vector<std::string_view> SplitFields(std::string_view text) {
  std::vector<std::string_view> fields;
  std::size_t i = 0;
  // Runs of spaces and tabs are skipped, so repeated, leading or trailing blanks make no empty
  // fields.
  while (i < text.size() && fields.size() <= kMaxFields) {
    if (text[i] == ' ' || text[i] == '\t') {
      ++i;
      continue;
    }
    const std::size_t end = text.find_first_of(" \t", i);
    const std::size_t stop = end == std::string_view::npos ? text.size() : end;
    fields.push_back(text.substr(i, stop - i));
    i = stop;
  }
  return fields;
}

// Each field's reader fills its part of the position.

TResult<void> ReadPlacement(std::string_view field, TPosition& fen) {
  // file is the next file to fill, from 1 to 9; 9 means the rank is full. For "3p4", '3' takes
  // file to 4, 'p' goes on file 4, and '4' takes it from 5 to 9.
  int rank = 8;
  int file = 1;
  for (const char c : field) {
    if (c == '/') {
      if (file != 9)
        return TFailure{"rank " + std::to_string(rank) + " of the placement does not cover 8 squares"};
      if (--rank < 1) return TFailure{"the placement has more than 8 ranks"};
      file = 1;
    } else if (c >= '1' && c <= '8') {
      file += c - '0';
      // The count is checked after adding, so "44" ends on 9 and is accepted, while "54" reaches
      // 10 and is refused.
      if (file > 9)
        return TFailure{"rank " + std::to_string(rank) + " of the placement covers more than 8 squares"};
    } else if (IsPieceLetter(c)) {
      if (file > 8)
        return TFailure{"rank " + std::to_string(rank) + " of the placement covers more than 8 squares"};
      fen.Board[SquareAt(file++, rank)] = c;
    } else {
      return TFailure{Shown(c) + " in the placement is neither a piece letter, a digit nor '/'"};
    }
  }
  // Each '/' lowers rank by one, so 7 slashes end on rank 1; with 6 slashes rank stays 2 and the
  // message says 9 - 2 = 7 ranks.
  if (rank != 1) return TFailure{"the placement has " + std::to_string(9 - rank) + " ranks, not 8"};
  // No '/' follows rank 1, so its count is checked here.
  if (file != 9) return TFailure{"rank 1 of the placement does not cover 8 squares"};
  return {};
}

TResult<void> ReadSideToMove(std::string_view field, TPosition& fen) {
  if (field != "w" && field != "b") return TFailure{"the side to move must be 'w' or 'b'"};
  fen.WhiteToMove = field == "w";
  return {};
}

TResult<void> ReadCastling(std::string_view field, TPosition& fen) {
  fen.Castling = 0;
  if (field == "-") return {};
  CastleSet seen = 0;
  for (const char c : field) {
    const TCastling* right = nullptr;
    for (const TCastling& castling : kCastlings)
      if (castling.FenLetter == c) right = &castling;
    if (!right) return TFailure{"the castling rights must be '-' or letters of \"KQkq\", not " + Shown(c)};
    if (seen & right->Right) return TFailure{"the castling right " + Shown(c) + " appears twice"};
    seen |= right->Right;
  }
  // The placement must already be on the board: a listed right is dropped without error when its
  // king or rook is off its start square, e.g. "K" with no rook on h1.
  fen.Castling = UsableRights(fen.Board, seen);
  return {};
}

// A square no double step can have passed over is dropped.
TResult<void> ReadEnPassant(std::string_view field, TPosition& fen) {
  fen.EnPassant = None;
  if (field == "-") return {};
  const Square s = field.size() == 2 ? ReadSquare(field) : None;
  if (s == None) return TFailure{"the en-passant square must be '-' or a square such as e3"};
  // Needs the board and the side to move read first; a well-formed square that fits no double step
  // is dropped, not refused.
  if (EnPassantFits(fen.Board, s, fen.WhiteToMove)) fen.EnPassant = s;
  return {};
}

// Digits alone, of a value from 0 to kFenNumberLimit.
TResult<void> ReadNumber(std::string_view field, const char* what, int& number) {
  const TFailure refused{std::string("the ") + what + " must be a number from 0 to " +
                         std::to_string(kFenNumberLimit)};
  if (field.empty() || field.find_first_not_of("0123456789") != std::string_view::npos) return refused;
  number = 0;
  // Clamping to one past the limit keeps long digit strings from overflowing: for "99999" the
  // number goes 9999, then min(99999, 10000) = 10000, which is refused.
  for (const char c : field) number = std::min(10 * number + (c - '0'), kFenNumberLimit + 1);
  if (number > kFenNumberLimit) return refused;
  return {};
}

}  // namespace

TResult<TFen> ReadFen(std::string_view text) {
  const std::vector<std::string_view> fields = SplitFields(text);
  // More than six fields only shows as seven, since SplitFields stops there.
  if (fields.size() < 4 || fields.size() > kMaxFields)
    return TFailure{
        "a FEN has 4 to 6 fields (placement, side to move, castling, en passant, clocks), this one " +
        (fields.size() > kMaxFields ? std::string("has more") : std::to_string(fields.size()))};
  TPosition fen;
  // Squares A8 to H1 are 64 consecutive entries; blanking them first lets ReadPlacement write only
  // pieces, with digits merely skipping squares.
  std::memset(fen.Board + A8, kBlank, 64);
  // Stays 1 when the sixth field is missing.
  int moveNumber = 1;
  TResult<void> read = ReadPlacement(fields[0], fen);
  if (read) read = ReadSideToMove(fields[1], fen);
  if (read) read = ReadCastling(fields[2], fen);
  if (read) read = ReadEnPassant(fields[3], fen);
  if (read && fields.size() > 4) read = ReadNumber(fields[4], "half-move clock", fen.HalfMoveClock);
  if (read && fields.size() > 5) read = ReadNumber(fields[5], "full-move number", moveNumber);
  // CheckPosition is reached only once every field has been read.
  if (read) read = CheckPosition(fen);
  if (!read) return TFailure{read.Error()};
  // A full-move number of 0 becomes 1.
  return TFen{fen, std::max(moveNumber, 1)};
}

std::string WriteFen(const TPosition& position, int fullMoveNumber) {
  const char* board = position.Board;
  std::string fen;
  for (int rank = 8; rank >= 1; --rank) {
    int blanks = 0;
    for (int file = 1; file <= 8; ++file) {
      const char c = board[SquareAt(file, rank)];
      if (c == kBlank) {
        ++blanks;
        continue;
      }
      if (blanks) fen += static_cast<char>('0' + blanks);
      blanks = 0;
      fen += c;
    }
    // Blanks at the end of a rank are flushed here; an empty rank writes "8".
    if (blanks) fen += static_cast<char>('0' + blanks);
    if (rank > 1) fen += '/';
  }
  fen += position.WhiteToMove ? " w " : " b ";
  // Only rights whose king and rook are in place are written, whatever the stored set says.
  const CastleSet rights = UsableRights(board, position.Castling);
  for (const TCastling& castling : kCastlings)
    if (rights & castling.Right) fen += castling.FenLetter;
  if (!rights) fen += '-';
  fen += ' ';
  fen +=
      EnPassantFits(board, position.EnPassant, position.WhiteToMove) ? SquareName(position.EnPassant) : "-";
  fen += " " + std::to_string(position.HalfMoveClock) + " " + std::to_string(fullMoveNumber);
  return fen;
}

}  // namespace chess
