#include "engine/Searcher.h"

#include "engine/MoveOrder.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int PVBonus = 10000000;

}  // namespace

// Iterative deepening: the shallower iterations only feed the move ordering of
// the deeper ones, through the principal variation and the history counters.
bool TSearcher::Think(const TBoardPosition& position, int depth) {
  LoadPosition(position);
  PrepareEvaluation();
  std::fill(&FHistoryCounts[0][0], &FHistoryCounts[0][0] + 64 * 64, 0);
  FNodes = 0;
  FTimeUp = false;
  FPVLength[0] = 0;
  bool completedLine = false;
  for (int iteration = 1; iteration <= std::max(depth, 1) && !Stopped(); ++iteration) {
    FFollowPV = true;
    const int score = Search(-MateScore, MateScore, iteration);
    if (Stopped()) break;
    completedLine = FPVLength[0] > 0;
    if (FOnIteration) FOnIteration(iteration, score);
  }
  // Evaluations and mates stay inside the window, so the first legal move
  // whose score is complete always enters the line: an empty line after a
  // completed iteration means there was no move, and the previous search's
  // move must not be played.
  return completedLine || FPVLength[0] > 0;
}

void TSearcher::SetRootMoves(std::span<const TEngineMove> moves) {
  FRootMoveCount = std::min(moves.size(), FRootMoves.size());
  std::copy_n(moves.begin(), FRootMoveCount, FRootMoves.begin());
}

bool TSearcher::IsRootMove(TEngineMove move) const {
  if (FRootMoveCount == 0) return true;
  return std::any_of(FRootMoves.begin(), FRootMoves.begin() + FRootMoveCount, [&](TEngineMove root) {
    return root.SameSquares(move) && root.Promotion == move.Promotion;
  });
}

// Fail-hard alpha-beta with a one-ply check extension. Where the move list or
// the stacks end, a node is evaluated as it stands.
int TSearcher::Search(int alpha, int beta, int depth) {
  if (Stopped()) return 0;
  if (depth == 0) return Quiesce(alpha, beta);
  CountNode();
  TEngineBoard& board = FEngineBoard;
  const int ply = board.Ply();
  FPVLength[ply] = ply;
  if (!board.RoomToGenerate()) return Evaluate();

  const bool inCheck = board.InCheck(board.Side());
  if (inCheck) ++depth;
  const Bitboard answers = inCheck ? board.CheckAnswers() : ~Bitboard{0};
  board.GenerateMoves();
  if (FFollowPV) MarkPVMove();

  const std::span<TMoveEntry> moves = board.PlyMoves();
  bool legal = false;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    SelectNextMove(moves, i);
    const TEngineMove move = moves[i].Move;
    if ((ply == 0 && !IsRootMove(move)) || !board.CanAnswer(move, answers) || !board.MakeMove(move)) continue;
    legal = true;
    const int score = -Search(-beta, -alpha, depth - 1);
    board.UnmakeMove();
    if (Stopped()) return 0;
    if (score > alpha) {
      FHistoryCounts[move.From][move.To] += depth;
      if (score >= beta) return beta;
      alpha = score;
      UpdatePV(move);
    }
  }
  if (!legal) return inCheck ? -MateScore + ply : 0;
  if (board.HalfMoves() > 100) return 0;
  return alpha;
}

// Captures and promotions until the position is quiet; every answer to a
// check, so that mates at the horizon are seen. A stop is honoured as in
// Search: on a crowded board one quiescence search alone can take minutes.
int TSearcher::Quiesce(int alpha, int beta) {
  if (Stopped()) return 0;
  CountNode();
  TEngineBoard& board = FEngineBoard;
  const int ply = board.Ply();
  FPVLength[ply] = ply;
  if (!board.RoomToGenerate()) return Evaluate();
  if (board.InCheck(board.Side())) return QuiesceInCheck(alpha, beta);

  const int standPat = Evaluate();
  if (standPat >= beta) return beta;
  if (standPat > alpha) alpha = standPat;
  board.GenerateCaptures();
  if (FFollowPV) MarkPVMove();

  const std::span<TMoveEntry> moves = board.PlyMoves();
  for (std::size_t i = 0; i < moves.size(); ++i) {
    SelectNextMove(moves, i);
    const TEngineMove move = moves[i].Move;
    if (!board.MakeMove(move)) continue;
    const int score = -Quiesce(-beta, -alpha);
    board.UnmakeMove();
    if (Stopped()) return 0;
    if (score > alpha) {
      if (score >= beta) return beta;
      alpha = score;
      UpdatePV(move);
    }
  }
  return alpha;
}

// No stand pat: the side in check must answer it, or is mated. Only the
// answers are generated, but for the principal variation, whose move must be
// found among all the moves.
int TSearcher::QuiesceInCheck(int alpha, int beta) {
  TEngineBoard& board = FEngineBoard;
  const Bitboard answers = board.CheckAnswers();
  const bool wholeList = FFollowPV;
  if (wholeList) {
    board.GenerateMoves();
    MarkPVMove();
  } else {
    board.GenerateCheckAnswers(answers);
  }

  TCheckAnswers order(board, answers, wholeList);
  bool legal = false;
  for (TEngineMove move; order.Next(move);) {
    if (!board.MakeMove(move)) continue;
    legal = true;
    const int score = -Quiesce(-beta, -alpha);
    board.UnmakeMove();
    if (Stopped()) return 0;
    if (score > alpha) {
      if (score >= beta) return beta;
      alpha = score;
      UpdatePV(move);
    }
  }
  return legal ? alpha : -MateScore + board.Ply();
}

// Puts the move that continues the previous principal variation first.
void TSearcher::MarkPVMove() {
  FFollowPV = false;
  const TEngineMove pvMove = FPV[0][FEngineBoard.Ply()];
  for (TMoveEntry& entry : FEngineBoard.PlyMoves()) {
    if (entry.Move.SameSquares(pvMove)) {
      entry.Score += PVBonus;
      FFollowPV = true;
      return;
    }
  }
}

void TSearcher::UpdatePV(TEngineMove move) {
  const int ply = FEngineBoard.Ply();
  FPV[ply][ply] = move;
  for (int j = ply + 1; j < FPVLength[ply + 1]; ++j) FPV[ply][j] = FPV[ply + 1][j];
  FPVLength[ply] = FPVLength[ply + 1];
}

}  // namespace engine
