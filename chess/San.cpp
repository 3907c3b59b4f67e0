// SAN writing and reading.

#include "chess/San.h"

#include "chess/Rules.h"
#include "chess/SpecialMoves.h"

#include <vector>

namespace chess {

namespace {

// The least of file, rank or both that tells the mover apart from the other
// pieces of its kind that may go to the same square.
std::string Disambiguation(const TPosition& position, const TMove& move) {
  const char piece = position.Board[move.From];
  bool rival = false, sameFile = false, sameRank = false;
  for (int s = A8; s <= H1; ++s) {
    const auto other = static_cast<Square>(s);
    if (other == move.From || position.Board[other] != piece || !IsLegal(position, other, move.To)) continue;
    rival = true;
    sameFile = sameFile || FileOf(other) == FileOf(move.From);
    sameRank = sameRank || RankOf(other) == RankOf(move.From);
  }
  if (!rival) return {};
  const std::string from = SquareName(move.From);
  if (!sameFile) return from.substr(0, 1);
  if (!sameRank) return from.substr(1, 1);
  return from;
}

bool IsCastlingText(std::string_view text, bool& queenSide) {
  const auto isO = [](char c) { return c == 'O' || c == '0' || c == 'o'; };
  if ((text.size() != 3 && text.size() != 5) || !isO(text[0]) || text[1] != '-' || !isO(text[2]))
    return false;
  if (text.size() == 5 && (text[3] != '-' || !isO(text[4]))) return false;
  queenSide = text.size() == 5;
  return true;
}

TResult<TMove> ReadCastling(const TPosition& position, bool queenSide) {
  for (const TCastling& castling : kCastlings) {
    const bool white = castling.King == 'K';
    if (white != position.WhiteToMove || (FileOf(castling.KingTo) < FileOf(castling.KingFrom)) != queenSide)
      continue;
    if (position.Board[castling.KingFrom] != castling.King ||
        !IsLegal(position, castling.KingFrom, castling.KingTo))
      break;
    return TMove{castling.KingFrom, castling.KingTo, 0};
  }
  return TFailure{"castling is not legal here"};
}

}  // namespace

std::string WriteSan(const TPosition& position, const TMove& move) {
  const char piece = position.Board[move.From];
  std::string san;
  if (CastlingFor(piece, move.From, move.To)) {
    san = FileOf(move.To) > FileOf(move.From) ? "O-O" : "O-O-O";
  } else {
    const bool capture =
        position.Board[move.To] != kBlank ||
        EnPassantVictim(position.Board, piece, move.From, move.To, position.EnPassant) != None;
    if (UpperCase(piece) == 'P') {
      if (capture) san = SquareName(move.From).substr(0, 1) + "x";
      san += SquareName(move.To);
      if (IsPromotion(piece, move.To)) {
        san += '=';
        san += UpperCase(PromotedLetter(move.Promotion, move.To));
      }
    } else {
      san = UpperCase(piece);
      san += Disambiguation(position, move);
      if (capture) san += 'x';
      san += SquareName(move.To);
    }
  }
  TPosition after = position;
  after.Play(move);
  if (KingAttacked(after.Board, after.WhiteToMove ? 'K' : 'k')) san += HasLegalMove(after) ? '+' : '#';
  return san;
}

TResult<TMove> ReadSan(const TPosition& position, std::string_view text) {
  std::string_view san = text;
  while (!san.empty() && std::string_view("+#!?").find(san.back()) != std::string_view::npos)
    san.remove_suffix(1);

  bool queenSide = false;
  if (IsCastlingText(san, queenSide)) return ReadCastling(position, queenSide);

  const TFailure unreadable{"not a move"};
  char promotion = 0;
  if (san.size() >= 3 && IsPromotionLetter(san.back()) &&
      (san[san.size() - 2] == '=' || (san[san.size() - 2] >= '1' && san[san.size() - 2] <= '8'))) {
    promotion = LowerCase(san.back());
    san.remove_suffix(san[san.size() - 2] == '=' ? 2 : 1);
  }
  if (san.size() < 2) return unreadable;
  const Square to = ReadSquare(san, san.size() - 2);
  if (to == None) return unreadable;
  san.remove_suffix(2);

  char piece = 0;  // 0: any piece on a from-square given in full, else a pawn
  if (!san.empty() && IsPieceLetter(san[0]) && san[0] == UpperCase(san[0])) {
    piece = san[0];
    san.remove_prefix(1);
  }
  if (!san.empty() && (san.back() == 'x' || san.back() == ':' || san.back() == '-')) san.remove_suffix(1);
  int file = 0, rank = 0;
  if (!san.empty() && san[0] >= 'a' && san[0] <= 'h') {
    file = san[0] - 'a' + 1;
    san.remove_prefix(1);
  }
  if (!san.empty() && san[0] >= '1' && san[0] <= '8') {
    rank = san[0] - '0';
    san.remove_prefix(1);
  }
  if (!san.empty()) return unreadable;
  if (!piece && !(file && rank)) piece = 'P';

  std::vector<Square> froms;
  for (int s = A8; s <= H1; ++s) {
    const auto from = static_cast<Square>(s);
    if ((file && FileOf(from) != file) || (rank && RankOf(from) != rank)) continue;
    if (piece && UpperCase(position.Board[from]) != piece) continue;
    if (IsLegal(position, from, to)) froms.push_back(from);
  }
  if (froms.empty()) return TFailure{"no legal move matches it"};
  if (froms.size() > 1) {
    std::string choices;
    for (const Square from : froms) choices += (choices.empty() ? "" : " or ") + LongName({from, to, 0});
    return TFailure{"it is ambiguous: " + choices};
  }
  const bool promotes = IsPromotion(position.Board[froms[0]], to);
  if (promotes && !promotion) return TFailure{"it names no piece for the pawn to become"};
  if (!promotes && promotion) return TFailure{"it promotes, but moves no pawn to the last rank"};
  return TMove{froms[0], to, promotion};
}

}  // namespace chess
