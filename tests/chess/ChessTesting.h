#pragma once

// Small helpers shared by the rules library's tests and the board's: squares
// and moves by name, and the same steps over a chess::TGame or a TChessBrd.

#include "chess/Game.h"
#include "chess/MoveListener.h"
#include "chess/Square.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

inline chess::Square Sq(const std::string& name) { return chess::ReadSquare(name); }

inline std::string Name(chess::Square s) { return chess::OnBoard(s) ? chess::SquareName(s) : "none"; }

inline std::string MoveName(chess::Square from, chess::Square to) { return Name(from) + Name(to); }

// The 64 letters of A8..H1 that a FEN placement such as "4k3/8/8/8/8/8/8/4K3"
// stands for: boards no reader accepts (no king, a pawn on the first or last
// rank) are set through SetPlacement.
inline std::string Letters(const std::string& placement) {
  std::string letters;
  for (const char c : placement) {
    if (c >= '1' && c <= '8')
      letters.append(c - '0', ' ');
    else if (c != '/')
      letters += c;
  }
  return letters;
}

// Every (from, to) the rules accept, e2e4 style, in square order.
template <class Game>
std::vector<std::string> LegalMoves(const Game& game) {
  using enum chess::Square;
  std::vector<std::string> moves;
  for (int from = A8; from <= H1; ++from) {
    if (game.PieceColor(static_cast<chess::Square>(from)) != (game.WhiteToMove() ? 1 : 0)) continue;
    for (int to = A8; to <= H1; ++to)
      if (game.IsLegalMove(static_cast<chess::Square>(from), static_cast<chess::Square>(to)))
        moves.push_back(MoveName(static_cast<chess::Square>(from), static_cast<chess::Square>(to)));
  }
  return moves;
}

template <class Game>
bool Play(Game& game, const std::string& move) {
  return game.ExecuteMove(Sq(move.substr(0, 2)), Sq(move.substr(2, 2)));
}

// Plays the moves, each of which must be accepted.
template <class Game>
void PlayAll(Game& game, const std::vector<std::string>& moves) {
  for (const std::string& move : moves) ASSERT_TRUE(Play(game, move)) << move << " in " << game.Fen();
}

template <class Game>
void LoadFen(Game& game, const std::string& fen) {
  const chess::TResult<void> loaded = game.LoadFen(fen);
  ASSERT_TRUE(loaded) << fen << ": " << loaded.Error();
}

// Records every step of executed moves that announces something, one line
// each, e.g. "Capture e5d6 p"; promotes to PromoteTo when it is set.
struct MoveLog final : chess::TMoveListener {
  std::vector<std::string> Lines;
  char PromoteTo = '\0';

  void LegalMove(chess::Square from, chess::Square to) override { Add("LegalMove", from, to); }
  void Capture(chess::Square from, chess::Square to, char piece) override {
    Lines.push_back("Capture " + MoveName(from, to) + " " + piece);
  }
  void Promotion(chess::Square from, chess::Square to, char& piece) override {
    if (PromoteTo) piece = PromoteTo;
    Lines.push_back("Promotion " + MoveName(from, to) + " " + piece);
  }
  void Castle(chess::Square from, chess::Square to) override { Add("Castle", from, to); }
  void Check(chess::Square from, chess::Square to) override { Add("Check", from, to); }
  void Mate(chess::Square from, chess::Square to) override { Add("Mate", from, to); }
  void StaleMate(chess::Square from, chess::Square to) override { Add("StaleMate", from, to); }
  void NoMatingMaterial() override { Lines.push_back("NoMatingMaterial"); }
  void ThreefoldPosition() override { Lines.push_back("ThreefoldPosition"); }
  void Draw() override { Lines.push_back("Draw"); }
  void MoveDone() override { Lines.push_back("Paint"); }

 private:
  void Add(const char* name, chess::Square from, chess::Square to) {
    Lines.push_back(name + (" " + MoveName(from, to)));
  }
};

// Half the time any move; otherwise a check if there is one, else a capture,
// so that games come to checks, mates and bare kings more often than by
// chance alone.
inline std::string ChooseMove(const chess::TGame& game, const std::set<std::string>& moves,
                              std::mt19937& random) {
  const std::vector<std::string> all(moves.begin(), moves.end());
  if (random() % 2) return all[random() % all.size()];
  std::vector<std::string> checks;
  std::vector<std::string> captures;
  for (const std::string& move : all) {
    const chess::Square from = Sq(move.substr(0, 2));
    const chess::Square to = Sq(move.substr(2, 2));
    if (game.WhiteToMove() ? game.BlackInCheckAfter(from, to) : game.WhiteInCheckAfter(from, to))
      checks.push_back(move);
    if (game.PieceColor(to) != -1) captures.push_back(move);
  }
  const std::vector<std::string>& pick = !checks.empty() ? checks : !captures.empty() ? captures : all;
  return pick[random() % pick.size()];
}

// A game of such moves from fen, a promotion to a piece chosen at random,
// until the side to move has no move (mate, stalemate) or maxHalfMoves have
// been played; a repetition ends nothing here.
inline chess::TGame RandomGame(const std::string& fen, unsigned seed, int maxHalfMoves) {
  chess::TGame game;
  EXPECT_TRUE(game.LoadFen(fen)) << fen;
  std::mt19937 random(seed);
  for (int ply = 0; ply < maxHalfMoves; ++ply) {
    const std::vector<std::string> legal = LegalMoves(game);
    if (legal.empty()) break;
    const std::string move = ChooseMove(game, {legal.begin(), legal.end()}, random);
    game.ExecuteMove({Sq(move.substr(0, 2)), Sq(move.substr(2, 2)), "qrbn"[random() % 4]});
  }
  return game;
}
