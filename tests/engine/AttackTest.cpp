#include "tests/engine/CpwPositions.h"
#include "tests/engine/EngineHarness.h"

#include <cstdlib>

using namespace engine;

namespace {

// The attack test by its definition: every piece of the side steps along its
// lines, in rank and file arithmetic, until it meets the target or a piece.
bool AttacksByDefinition(const TEngineBoard& board, int target, int side) {
  static constexpr int knight[8][2] = {{1, 2},   {2, 1},   {2, -1}, {1, -2},
                                       {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
  static constexpr int lines[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
  for (int from = 0; from < 64; ++from) {
    if (board.ColorAt(from) != side) continue;
    const int piece = board.PieceAt(from);
    const int file = from % 8;
    const int row = from / 8;
    const auto reaches = [&](int df, int dr, bool slides) {
      for (int f = file + df, r = row + dr; f >= 0 && f < 8 && r >= 0 && r < 8; f += df, r += dr) {
        if (r * 8 + f == target) return true;
        if (board.ColorAt(r * 8 + f) != Empty || !slides) return false;
      }
      return false;
    };
    if (piece == Pawn) {
      const int forward = side == White ? -1 : 1;
      if (target / 8 == row + forward && std::abs(target % 8 - file) == 1) return true;
      continue;
    }
    if (piece == Knight) {
      for (const auto& [df, dr] : knight)
        if (reaches(df, dr, false)) return true;
      continue;
    }
    for (int line = 0; line < 8; ++line) {
      const bool diagonal = line >= 4;
      if ((piece == Bishop && !diagonal) || (piece == Rook && diagonal)) continue;
      if (reaches(lines[line][0], lines[line][1], piece != King)) return true;
    }
  }
  return false;
}

// Calls visit at every node of the tree below the loaded position.
template <typename TVisit>
void ForEachNode(TEngineBoard& board, int depth, const TVisit& visit) {
  visit();
  if (depth == 0 || testing::Test::HasFatalFailure()) return;
  board.GenerateMoves();
  const auto moves = board.PlyMoves();
  for (std::size_t i = 0; i < moves.size(); ++i) {
    if (!board.MakeMove(moves[i].Move)) continue;
    ForEachNode(board, depth - 1, visit);
    board.UnmakeMove();
  }
}

void ExpectAttacksAgree(TBoardHarness& harness) {
  TEngineBoard& board = harness.EngineBoard;
  for (int square = 0; square < 64; ++square)
    for (int side : {White, Black})
      ASSERT_EQ(board.IsAttacked(square, side), AttacksByDefinition(board, square, side))
          << harness.EnginePlacement() << " square " << TBoardHarness::Name(square) << " side " << side;
}

void ExpectOnlyRefusedMovesDropped(TBoardHarness& harness) {
  TEngineBoard& board = harness.EngineBoard;
  if (!board.InCheck(board.Side())) return;
  const Bitboard answers = board.CheckAnswers();
  board.GenerateMoves();
  for (const TMoveEntry& entry : board.PlyMoves()) {
    if (board.CanAnswer(entry.Move, answers)) continue;
    ASSERT_FALSE(board.MakeMove(entry.Move))
        << harness.EnginePlacement() << " " << TBoardHarness::Name(entry.Move) << " answers the check";
  }
}

// Every move dropped for not answering a check is one MakeMove refuses.
TEST(AttackTest, CheckAnswersAlongTheTree) {
  struct TCase {
    std::string Placement;
    bool WhiteToMove;
    const char* EnPassant;
  };
  const TCase cases[] = {
      {std::string(CpwPositions[3].Placement), true, ""},
      {std::string(CpwPositions[4].Placement), true, ""},
      {TBoardHarness::Pieces("Ke4 Pe5 Nc3 kh8 pd5 qa2"), true, "d6"},  // the checker taken en passant
      {TBoardHarness::Pieces("Ke1 Qd1 Rh1 ke8 rf8 be7 nc6 nf6"), true, ""},
  };
  for (const TCase& test : cases) {
    TBoardHarness harness;
    harness.Load(test.Placement, test.WhiteToMove, "", test.EnPassant);
    ForEachNode(harness.EngineBoard, 3, [&] { ExpectOnlyRefusedMovesDropped(harness); });
  }
}

TEST(AttackTest, AgreesWithTheDefinitionAlongTheTree) {
  const std::string_view placements[] = {
      "r...k..r"
      "p.ppqpb."
      "bn..pnp."
      "...PN..."
      ".p..P..."
      "..N..Q.p"
      "PPPBBPPP"
      "R...K..R",
      // Pawns on their first and last ranks, pieces in corners, no kings.
      "PpQ....p"
      ".b....N."
      "........"
      "..r..B.."
      "....q..."
      ".n.R...."
      "P......."
      "p..Q...P",
  };
  for (const std::string_view placement : placements) {
    for (bool whiteToMove : {true, false}) {
      TBoardHarness harness;
      harness.Load(placement, whiteToMove, "KQkq");
      ForEachNode(harness.EngineBoard, 2, [&] { ExpectAttacksAgree(harness); });
    }
  }
}

}  // namespace
