// FEN: the one reader and writer of the text form of a position.
//
// A FEN starts a fresh game at move 1: the game record holds moves 1..256 from
// the first position, so the FEN's full-move number is read and checked but
// not kept, and the half-move clock has no counterpart here. Written FENs give
// half-move clock 0 and full-move number CurrentMove.

#include "board/ChessBrd.h"

#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

struct CastlingField {
  char Letter;
  CanStillCastle Right;
  Square KingSquare;
  char King;
  Square Corner;
  char Rook;
};

// FEN order. A right counts only while its king and rook stand where they
// started: one without them could never be used in a game played from there.
constexpr CastlingField kCastlingFields[] = {
    {'K', WhiteKingSide, E1, 'K', H1, 'R'},
    {'Q', WhiteQueenSide, E1, 'K', A1, 'R'},
    {'k', BlackKingSide, E8, 'k', H8, 'r'},
    {'q', BlackQueenSide, E8, 'k', A8, 'r'},
};

constexpr std::string_view kPieceLetters = "PNBRQKpnbrqk";

bool RightUsable(const char* board, const CastlingField& field) {
  return board[field.KingSquare] == field.King && board[field.Corner] == field.Rook;
}

// An en-passant square fits when the side not to move can just have passed
// over it with a double step: its pawn beside it, the square and the pawn's
// start blank.
bool EnPassantFits(const char* board, Square s, bool whiteToMove) {
  if (s == None) return false;
  const int file = TChessBrd::FileOf(s);
  if (TChessBrd::RankOf(s) != (whiteToMove ? 6 : 3)) return false;
  const Square pawn = TChessBrd::SquareAt(file, whiteToMove ? 5 : 4);
  const Square start = TChessBrd::SquareAt(file, whiteToMove ? 7 : 2);
  return board[s] == ' ' && board[pawn] == (whiteToMove ? 'p' : 'P') && board[start] == ' ';
}

std::string SquareName(Square s) {
  return {static_cast<char>('a' + TChessBrd::FileOf(s) - 1), static_cast<char>('0' + TChessBrd::RankOf(s))};
}

// A character as a message shows it: itself when printable, else its code.
std::string Shown(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (byte >= 0x21 && byte < 0x7F) return {'\'', c, '\''};
  char code[16];
  std::snprintf(code, sizeof code, "byte 0x%02X", byte);
  return code;
}

std::vector<std::string_view> SplitFields(std::string_view text) {
  std::vector<std::string_view> fields;
  std::size_t i = 0;
  while (i < text.size()) {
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

struct FenPosition {
  char Board[66];
  bool WhiteToMove = true;
  CastleSet Castling = 0;
  Square EnPassant = None;
};

// Each reader returns an empty text on success, else what is wrong.

std::string ReadPlacement(std::string_view field, FenPosition& fen) {
  int rank = 8;
  int file = 1;
  for (const char c : field) {
    if (c == '/') {
      if (file != 9) return "rank " + std::to_string(rank) + " of the placement does not cover 8 squares";
      if (--rank < 1) return "the placement has more than 8 ranks";
      file = 1;
    } else if (c >= '1' && c <= '8') {
      file += c - '0';
      if (file > 9) return "rank " + std::to_string(rank) + " of the placement covers more than 8 squares";
    } else if (kPieceLetters.find(c) != std::string_view::npos) {
      if (file > 8) return "rank " + std::to_string(rank) + " of the placement covers more than 8 squares";
      fen.Board[TChessBrd::SquareAt(file++, rank)] = c;
    } else {
      return Shown(c) + " in the placement is neither a piece letter, a digit nor '/'";
    }
  }
  if (rank != 1) return "the placement has " + std::to_string(9 - rank) + " ranks, not 8";
  if (file != 9) return "rank 1 of the placement does not cover 8 squares";
  return {};
}

std::string ReadSideToMove(std::string_view field, FenPosition& fen) {
  if (field != "w" && field != "b") return "the side to move must be 'w' or 'b'";
  fen.WhiteToMove = field == "w";
  return {};
}

std::string ReadCastling(std::string_view field, FenPosition& fen) {
  if (field == "-") return {};
  CastleSet seen = 0;
  for (const char c : field) {
    const CastlingField* right = nullptr;
    for (const CastlingField& f : kCastlingFields)
      if (f.Letter == c) right = &f;
    if (!right) return "the castling rights must be '-' or letters of \"KQkq\", not " + Shown(c);
    if (seen & right->Right) return "the castling right " + Shown(c) + " appears twice";
    seen |= right->Right;
    if (RightUsable(fen.Board, *right)) fen.Castling |= right->Right;
  }
  return {};
}

std::string ReadEnPassant(std::string_view field, FenPosition& fen) {
  if (field == "-") return {};
  if (field.size() != 2 || field[0] < 'a' || field[0] > 'h' || field[1] < '1' || field[1] > '8')
    return "the en-passant square must be '-' or a square such as e3";
  const Square s = TChessBrd::SquareAt(field[0] - 'a' + 1, field[1] - '0');
  if (!EnPassantFits(fen.Board, s, fen.WhiteToMove))
    return "no double step of the side that just moved can have passed over " + std::string(field);
  fen.EnPassant = s;
  return {};
}

std::string ReadNumber(std::string_view field, const char* what) {
  if (field.empty() || field.size() > 6 || field.find_first_not_of("0123456789") != std::string_view::npos)
    return std::string("the ") + what + " must be a number";
  return {};
}

std::string ReadFen(std::string_view text, FenPosition& fen) {
  const std::vector<std::string_view> fields = SplitFields(text);
  if (fields.size() < 4 || fields.size() > 6)
    return "a FEN has 4 to 6 fields (placement, side to move, castling, en passant, clocks), this one " +
           std::to_string(fields.size());
  std::string error = ReadPlacement(fields[0], fen);
  if (error.empty()) error = ReadSideToMove(fields[1], fen);
  if (error.empty()) error = ReadCastling(fields[2], fen);
  if (error.empty()) error = ReadEnPassant(fields[3], fen);
  if (error.empty() && fields.size() > 4) error = ReadNumber(fields[4], "half-move clock");
  if (error.empty() && fields.size() > 5) error = ReadNumber(fields[5], "full-move number");
  return error;
}

}  // namespace

bool TChessBrd::LoadFen(const std::string& fen, std::string* error) {
  StopThinking();
  FenPosition position;
  std::memset(position.Board, ' ', sizeof position.Board);
  position.Board[None] = '_';
  position.Board[H1 + 1] = '\0';
  const std::string reason = ReadFen(fen, position);
  if (!reason.empty()) {
    if (error) *error = reason;
    return false;
  }
  std::memcpy(FBoard, position.Board, sizeof FBoard);
  FWhiteToMove = position.WhiteToMove;
  FCastlingAllowed = position.Castling;
  FEnPassant = position.EnPassant;
  FCurrentMove = 1;
  StartRecord();
  Paint();
  return true;
}

std::string TChessBrd::Fen() const {
  std::string fen;
  for (int rank = 8; rank >= 1; --rank) {
    int blanks = 0;
    for (int file = 1; file <= 8; ++file) {
      const char c = FBoard[SquareAt(file, rank)];
      if (c == ' ') {
        ++blanks;
        continue;
      }
      if (blanks) fen += static_cast<char>('0' + blanks);
      blanks = 0;
      fen += c;
    }
    if (blanks) fen += static_cast<char>('0' + blanks);
    if (rank > 1) fen += '/';
  }
  fen += FWhiteToMove ? " w " : " b ";
  const std::size_t castlingStart = fen.size();
  for (const CastlingField& f : kCastlingFields)
    if ((FCastlingAllowed & f.Right) && RightUsable(FBoard, f)) fen += f.Letter;
  if (fen.size() == castlingStart) fen += '-';
  fen += ' ';
  fen += EnPassantFits(FBoard, FEnPassant, FWhiteToMove) ? SquareName(FEnPassant) : "-";
  fen += " 0 " + std::to_string(FCurrentMove);
  return fen;
}
