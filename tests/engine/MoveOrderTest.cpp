#include "engine/MoveOrder.h"
#include "tests/engine/CpwPositions.h"
#include "tests/engine/EngineHarness.h"

#include <memory>
#include <random>
#include <vector>

using namespace engine;

namespace {

// The answers to the check by their definition: selection over every move of
// the node, keeping those CanAnswer lets through.
std::vector<TEngineMove> AnswersBySelection(TEngineBoard& board, Bitboard answers) {
  board.GenerateMoves();
  std::vector<TMoveEntry> moves(board.PlyMoves().begin(), board.PlyMoves().end());
  std::vector<TEngineMove> order;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    SelectNextMove(moves, i);
    if (board.CanAnswer(moves[i].Move, answers)) order.push_back(moves[i].Move);
  }
  return order;
}

std::vector<TEngineMove> AnswersInOrder(TEngineBoard& board, Bitboard answers, bool wholeList) {
  if (wholeList)
    board.GenerateMoves();
  else
    board.GenerateCheckAnswers(answers);
  TCheckAnswers order(board, answers, wholeList);
  std::vector<TEngineMove> moves;
  for (TEngineMove move; order.Next(move);) moves.push_back(move);
  return moves;
}

// Both ways to the answers agree with selection, and the answers generated
// alone are the whole list's answers in its order.
void ExpectSelectionOrder(TEngineBoard& board, const std::string& where) {
  const Bitboard answers = board.CheckAnswers();
  const std::vector<TEngineMove> expected = AnswersBySelection(board, answers);
  EXPECT_EQ(AnswersInOrder(board, answers, true), expected) << where << ", the whole list";
  EXPECT_EQ(AnswersInOrder(board, answers, false), expected) << where << ", the answers alone";

  board.GenerateMoves();
  std::vector<TMoveEntry> filtered;
  for (const TMoveEntry& entry : board.PlyMoves())
    if (board.CanAnswer(entry.Move, answers)) filtered.push_back(entry);
  board.GenerateCheckAnswers(answers);
  const std::vector<TMoveEntry> generated(board.PlyMoves().begin(), board.PlyMoves().end());
  ASSERT_EQ(generated.size(), filtered.size()) << where;
  for (std::size_t i = 0; i < generated.size(); ++i) {
    EXPECT_EQ(generated[i].Move, filtered[i].Move) << where;
    EXPECT_EQ(generated[i].Score, filtered[i].Score) << where;
  }
}

// Calls visit at every node in check below the loaded position.
template <typename TVisit>
void ForEachCheck(TEngineBoard& board, int depth, const TVisit& visit) {
  if (board.InCheck(board.Side())) visit();
  if (depth == 0 || testing::Test::HasFatalFailure()) return;
  board.GenerateMoves();
  const std::vector<TMoveEntry> moves(board.PlyMoves().begin(), board.PlyMoves().end());
  for (const TMoveEntry& entry : moves) {
    if (!board.MakeMove(entry.Move)) continue;
    ForEachCheck(board, depth - 1, visit);
    board.UnmakeMove();
  }
}

struct TOrderHarness : TFieldsHarness {
  TEngineBoard::THistoryTable History = {};
  TEngineBoard::TPieceSquareTable PieceSquare = {};
  TEngineBoard Board{History, PieceSquare};

  void FillHistory(int highestCount, std::mt19937& random) {
    std::uniform_int_distribution<int> count(0, highestCount);
    for (auto& row : History)
      for (auto& cell : row) cell = count(random);
  }
};

// Quiet moves score by history: with none every quiet move ties, with a few
// small counts ties are many and scattered, with large ones they are rare.
constexpr int HighestCounts[] = {0, 2, 1000};

}  // namespace

TEST(CheckAnswers, ComeInTheOrderOfSelectionOverAllTheMoves) {
  const auto harness = std::make_unique<TOrderHarness>();
  std::mt19937 random(20261217);
  for (const int highestCount : HighestCounts) {
    harness->FillHistory(highestCount, random);
    for (const TCpwPosition& position : CpwPositions) {
      harness->Set(position.Placement, position.WhiteToMove, position.Castling);
      harness->Board.LoadPosition(harness->Position());
      int checks = 0;
      ForEachCheck(harness->Board, 3, [&] {
        ++checks;
        ExpectSelectionOrder(harness->Board, std::string(position.Name) + ", counts to " +
                                                 std::to_string(highestCount) + ", check " +
                                                 std::to_string(checks));
      });
    }
  }
}

// More answers than the plain order holds: the rook's check is blocked by six
// pawns promoting four ways and by two knights, or the rook is taken.
TEST(CheckAnswers, ManyAnswersAreSelectedOverAllTheMoves) {
  const auto harness = std::make_unique<TOrderHarness>();
  harness->Set(TFieldsHarness::Pieces("ra8 Kh8 Pb7 Pc7 Pd7 Pe7 Pf7 Pg7 Nc6 Ne6 Qa1 kh3"), true);
  harness->Board.LoadPosition(harness->Position());
  const Bitboard answers = harness->Board.CheckAnswers();
  harness->Board.GenerateCheckAnswers(answers);
  ASSERT_GT(harness->Board.PlyMoves().size(), 32u);
  std::mt19937 random(20261217);
  for (const int highestCount : HighestCounts) {
    harness->FillHistory(highestCount, random);
    ExpectSelectionOrder(harness->Board, "counts to " + std::to_string(highestCount));
  }
}
