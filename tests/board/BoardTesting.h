#pragma once

// Small helpers shared by the board's tests.

#include "board/ChessBrd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

inline Square Sq(const std::string& name) { return TChessBrd::SquareAt(name[0] - 'a' + 1, name[1] - '0'); }

inline std::string Name(Square s) {
  if (s < A8 || s > H1) return "none";
  return {static_cast<char>('a' + TChessBrd::FileOf(s) - 1), static_cast<char>('0' + TChessBrd::RankOf(s))};
}

inline std::string MoveName(Square from, Square to) { return Name(from) + Name(to); }

// Every (from, to) the rules accept, e2e4 style, in square order.
inline std::vector<std::string> LegalMoves(const TChessBrd& board) {
  std::vector<std::string> moves;
  for (int from = A8; from <= H1; ++from) {
    if (board.PieceColor(static_cast<Square>(from)) != (board.WhiteToMove() ? 1 : 0)) continue;
    for (int to = A8; to <= H1; ++to)
      if (board.IsLegalMove(static_cast<Square>(from), static_cast<Square>(to)))
        moves.push_back(MoveName(static_cast<Square>(from), static_cast<Square>(to)));
  }
  return moves;
}

inline bool Play(TChessBrd& board, const std::string& move) {
  return board.ExecuteMove(Sq(move.substr(0, 2)), Sq(move.substr(2, 2)));
}

// Plays the moves, each of which must be accepted.
inline void PlayAll(TChessBrd& board, const std::vector<std::string>& moves) {
  for (const std::string& move : moves) ASSERT_TRUE(Play(board, move)) << move << " in " << board.Fen();
}

inline void LoadFen(TChessBrd& board, const std::string& fen) {
  std::string error;
  ASSERT_TRUE(board.LoadFen(fen, &error)) << fen << ": " << error;
}

// Records every game event of a board as one line each, e.g. "Capture e5d6 p".
struct EventLog {
  std::vector<std::string> Lines;

  explicit EventLog(TChessBrd& board) {
    const auto move = [this](const char* name) {
      return [this, name](TObject*, Square from, Square to) {
        Lines.push_back(name + (" " + MoveName(from, to)));
      };
    };
    const auto notice = [this](const char* name) {
      return [this, name](TObject*) { Lines.push_back(name); };
    };
    board.OnLegalMove = move("LegalMove");
    board.OnCastle = move("Castle");
    board.OnCheck = move("Check");
    board.OnMate = move("Mate");
    board.OnStaleMate = move("StaleMate");
    board.OnCapture = [this](TObject*, Square from, Square to, char piece) {
      Lines.push_back("Capture " + MoveName(from, to) + " " + piece);
    };
    board.OnPromotion = [this](TObject*, Square from, Square to, char& piece) {
      Lines.push_back("Promotion " + MoveName(from, to) + " " + piece);
    };
    board.OnNoMatingMaterial = notice("NoMatingMaterial");
    board.OnThreefoldPosition = notice("ThreefoldPosition");
    board.OnDraw = notice("Draw");
    board.OnPaint = notice("Paint");
  }

  bool Has(const std::string& line) const {
    return std::find(Lines.begin(), Lines.end(), line) != Lines.end();
  }
};
