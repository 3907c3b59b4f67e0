// Rules judged case by case. The oracle tests compare whole move lists with
// stockfish; these pin down the cases the rules single out, and boards no
// oracle accepts (no kings, pawns on the first or last rank).

#include "chess/ChessTesting.h"
#include "chess/Fen.h"

namespace {

// Also used to check that refused off-board squares leave the start position untouched.
constexpr const char* kStartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// Shared by both parameterized tables. In kBoardCases, Fen holds only the placement and the side
// to move.
struct MoveCase {
  const char* Why;
  const char* Fen;
  const char* Move;
  bool Legal;
};

// Each row is judged on its own through IsLegalMove from a freshly loaded FEN.
const MoveCase kMoveCases[] = {
    {"a move onto its own square", kStartFen, "e2e2", false},
    {"from an empty square", kStartFen, "e4e5", false},
    {"a piece of the side not to move", kStartFen, "e7e5", false},
    {"onto a piece of one's own", kStartFen, "d1d2", false},
    {"double step over blank squares", kStartFen, "e2e4", true},
    {"double step with e3 taken", "4k3/8/8/8/8/4n3/4P3/4K3 w - - 0 1", "e2e4", false},
    {"single step onto a piece", "4k3/8/8/8/8/4n3/4P3/4K3 w - - 0 1", "e2e3", false},
    {"double step with e4 taken", "4k3/8/8/8/4n3/8/4P3/4K3 w - - 0 1", "e2e4", false},
    {"single step below a blocked e4", "4k3/8/8/8/4n3/8/4P3/4K3 w - - 0 1", "e2e3", true},
    {"double step from e3", "4k3/8/8/8/8/4P3/8/4K3 w - - 0 1", "e3e5", false},
    {"pawn capture", "4k3/8/8/8/8/3n4/4P3/4K3 w - - 0 1", "e2d3", true},
    {"pawn diagonal onto a blank square", "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", "e2d3", false},
    {"pawn backwards", "4k3/8/8/8/8/4P3/8/4K3 w - - 0 1", "e3e2", false},
    {"en passant onto the passed square", "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6", true},
    {"no en passant without the square", "4k3/8/8/3pP3/8/8/8/4K3 w - - 0 1", "e5d6", false},
    {"black en passant", "4k3/8/8/8/3Pp3/8/8/4K3 b - d3 0 1", "e4d3", true},
    {"en passant that bares the own king", "8/8/8/KPp4r/8/8/8/4k3 w - c6 0 1", "b5c6", false},
    {"the same capture with nothing behind", "8/8/8/KPp5/8/8/8/4k3 w - c6 0 1", "b5c6", true},
    {"castling king side", "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1g1", true},
    {"castling queen side", "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1c1", true},
    {"castling without the right", "4k3/8/8/8/8/8/8/R3K2R w Q - 0 1", "e1g1", false},
    {"castling over a piece", "4k3/8/8/8/8/8/8/R3KB1R w KQ - 0 1", "e1g1", false},
    {"castling through an attacked f1", "4kr2/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1g1", false},
    {"the other side is still free", "4kr2/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1c1", true},
    {"castling into an attacked g1", "4k1r1/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1g1", false},
    {"castling out of check, king side", "4r1k1/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1g1", false},
    {"castling out of check, queen side", "4r1k1/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1c1", false},
    {"b1 may be attacked", "1r2k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1c1", true},
    {"d1 may not", "3rk3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1c1", false},
    {"black castles king side", "r3k2r/8/8/8/8/8/8/4K3 b kq - 0 1", "e8g8", true},
    {"black castles queen side", "r3k2r/8/8/8/8/8/8/4K3 b kq - 0 1", "e8c8", true},
    {"black through an attacked f8", "r3k2r/8/8/8/8/B7/8/4K3 b kq - 0 1", "e8g8", false},
    {"black queen side free then", "r3k2r/8/8/8/8/B7/8/4K3 b kq - 0 1", "e8c8", true},
    {"king three squares", "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1h1", false},
    {"king next to the enemy king", "8/8/8/3k4/8/3K4/8/8 w - - 0 1", "d3d4", false},
    {"king diagonally next to it", "8/8/8/3k4/8/3K4/8/8 w - - 0 1", "d3e4", false},
    {"king away from it", "8/8/8/3k4/8/3K4/8/8 w - - 0 1", "d3c3", true},
    {"a pinned bishop", "4k3/4r3/8/8/8/8/4B3/4K3 w - - 0 1", "e2d3", false},
    {"rook up to a blocker", "4k3/8/8/8/p7/8/8/R3K3 w - - 0 1", "a1a4", true},
    {"rook past a blocker", "4k3/8/8/8/p7/8/8/R3K3 w - - 0 1", "a1a5", false},
    {"rook onto its own blocker", "4k3/8/8/8/P7/8/8/R3K3 w - - 0 1", "a1a4", false},
    {"rook diagonally", "4k3/8/8/8/8/8/8/R3K3 w - - 0 1", "a1b2", false},
    {"bishop along a diagonal", "4k3/8/8/8/8/8/8/2B1K3 w - - 0 1", "c1h6", true},
    {"bishop along a file", "4k3/8/8/8/8/8/8/2B1K3 w - - 0 1", "c1c5", false},
    {"queen like a rook", "4k3/8/8/8/8/8/8/3QK3 w - - 0 1", "d1d8", true},
    {"queen like a knight", "4k3/8/8/8/8/8/8/3QK3 w - - 0 1", "d1e3", false},
    {"knight jump over pieces", kStartFen, "g1f3", true},
    {"knight straight", kStartFen, "g1g3", false},
    {"leaving the king in check", "4k3/8/8/8/8/8/4r3/4K2R w K - 0 1", "h1h2", false},
    {"taking the checker", "4k3/8/8/8/8/8/4r3/3QK3 w - - 0 1", "d1e2", true},
};

// Reads only the first four characters, two squares via Sq, so a promotion letter would be
// ignored.
bool IsLegal(const chess::TGame& game, const std::string& move) {
  return game.IsLegalMove(Sq(move.substr(0, 2)), Sq(move.substr(2, 2)));
}

class MoveRules : public testing::TestWithParam<MoveCase> {};

TEST_P(MoveRules, JudgesTheMove) {
  const MoveCase& c = GetParam();
  chess::TGame game;
  LoadFen(game, c.Fen);
  // Why, Move and Fen go into the message, so a failing row can be found among the generated
  // cases.
  EXPECT_EQ(IsLegal(game, c.Move), c.Legal) << c.Why << ": " << c.Move << " in " << c.Fen;
}

INSTANTIATE_TEST_SUITE_P(Cases, MoveRules, testing::ValuesIn(kMoveCases));

// Boards no reader accepts, set by placement with the side to move and
// neither castling rights nor an en-passant square: the rules judge them
// all the same.
const MoveCase kBoardCases[] = {
    {"without a black king any rule-abiding move", "8/8/8/8/8/8/4r3/4K3 b", "e2a2", true},
    {"and moves that leave nothing to guard", "8/8/8/8/8/8/4r3/4K3 b", "e2e1", true},
    {"without a white king likewise", "4k3/8/8/8/8/8/8/R7 w", "a1a8", true},
    {"a pawn on the last rank has no step", "P3k3/8/8/8/8/8/8/4K3 w", "a8a7", false},
    {"a pawn on the first rank steps forward", "4k3/8/8/8/8/8/8/P3K3 w", "a1a2", true},
    {"but makes no double step", "4k3/8/8/8/8/8/8/P3K3 w", "a1a3", false},
};

class BoardRules : public testing::TestWithParam<MoveCase> {};

// The board is first checked against the FEN reader to show it really is refused. It is then set
// directly, bypassing that check.
TEST_P(BoardRules, JudgesTheMove) {
  const MoveCase& c = GetParam();
  const std::string board = c.Fen;
  // Appending " - - 0 1" turns the placement and side into a complete FEN, so a refusal comes from
  // the board itself and not from missing fields.
  ASSERT_FALSE(chess::ReadFen(board + " - - 0 1")) << c.Fen << ": a board no reader accepts";
  chess::TGame game;
  // Keeps only the placement, cutting the trailing " w" or " b".
  game.SetPlacement(Letters(board.substr(0, board.find(' '))));
  game.SetWhiteToMove(board.ends_with(" w"));
  // Clears every castling right, so only the placement and the side to move decide the result.
  game.SetCastlingAllowed(0);
  EXPECT_EQ(IsLegal(game, c.Move), c.Legal) << c.Why << ": " << c.Move << " in " << c.Fen;
}

INSTANTIATE_TEST_SUITE_P(Cases, BoardRules, testing::ValuesIn(kBoardCases));

// Rights are forced to AllCastling after loading, yet only a1 holds a rook. The king side must be
// refused and the queen side allowed.
TEST(Castling, NeedsTheRookOnItsCornerWhateverTheRights) {
  using enum chess::Square;
  chess::TGame game;
  LoadFen(game, "4k3/8/8/8/8/8/8/R3K3 w Q - 0 1");
  game.SetCastlingAllowed(chess::AllCastling);
  EXPECT_FALSE(game.IsLegalMove(E1, G1));
  EXPECT_TRUE(game.IsLegalMove(E1, C1));
}

// A rook taken on its corner takes its right along: another rook that comes
// to the corner later gives no castling.
TEST(Castling, ARookTakenOnItsCornerTakesItsRightAlong) {
  chess::TGame game;
  // After g7h8 the bishop takes Black's rook on its corner, so the k right must vanish.
  LoadFen(game, "4k2r/6B1/8/7r/8/8/8/4K3 w k - 0 1");
  PlayAll(game, {"g7h8"});
  EXPECT_EQ(game.CastlingAllowed(), 0);
  // Black's other rook reaches h8 and White passes with e1d1. With Black to move, castling must
  // still be refused both by IsLegalMove and by play.
  PlayAll(game, {"h5h8", "e1d1"});
  EXPECT_FALSE(game.IsLegalMove(chess::E8, chess::G8));
  EXPECT_FALSE(Play(game, "e8g8"));
}

// BlackInCheckAfter applies a move completely. Castling e1g1 also moves the rook to f1, giving
// check to the king on f8. Taking en passant lifts the d5 pawn, opening rank 5 from h5 to the king
// on a5; e5e6 leaves d5 in place.
TEST(KingSafety, MakesCastlingAndEnPassantInFull) {
  using enum chess::Square;
  chess::TGame game;
  LoadFen(game, "5k2/8/8/8/8/8/8/4K2R w K - 0 1");
  EXPECT_TRUE(game.BlackInCheckAfter(E1, G1)) << "the castling rook on f1 gives check";
  EXPECT_FALSE(game.BlackInCheckAfter(E1, F1));
  LoadFen(game, "8/8/8/k2pP2R/8/8/8/4K3 w - d6 0 1");
  EXPECT_TRUE(game.BlackInCheckAfter(E5, D6)) << "taking d5 en passant opens the rank";
  EXPECT_FALSE(game.BlackInCheckAfter(E5, E6));
}

// The placement has no black king, so no move, even with from or to off the board, puts Black in
// check.
TEST(KingSafety, AKinglessSideIsNeverInCheck) {
  using enum chess::Square;
  chess::TGame game;
  game.SetPlacement(Letters("8/8/8/8/8/8/4r3/4K3"));
  game.SetWhiteToMove(false);
  // Steps through every value from None up to 255 as a square, covering off-board values too.
  for (int from = None; from <= 255; ++from) {
    EXPECT_FALSE(game.BlackInCheckAfter(static_cast<chess::Square>(from), E1));
    EXPECT_FALSE(game.BlackInCheckAfter(E2, static_cast<chess::Square>(from)));
  }
  // White's king on e1 stands next to the rook on e2. No move (None, None) and a move onto its own
  // square leave White in check, while stepping to d1 escapes.
  EXPECT_TRUE(game.WhiteInCheckAfter(None, None));
  EXPECT_TRUE(game.WhiteInCheckAfter(E1, E1));
  EXPECT_FALSE(game.WhiteInCheckAfter(E1, D1));
}

// Off-board squares are refused by both the judge and the executor, and the game must still show
// the start position afterwards.
TEST(Rules, SquaresOffTheBoardAreRefused) {
  using enum chess::Square;
  chess::TGame game;
  const int outside[] = {None, 65, 66, 127, 128, 255};
  for (const int s : outside) {
    EXPECT_FALSE(game.IsLegalMove(static_cast<chess::Square>(s), E4)) << s;
    EXPECT_FALSE(game.IsLegalMove(E2, static_cast<chess::Square>(s))) << s;
    EXPECT_FALSE(game.ExecuteMove(static_cast<chess::Square>(s), E4)) << s;
    EXPECT_FALSE(game.ExecuteMove(E2, static_cast<chess::Square>(s))) << s;
  }
  EXPECT_EQ(game.Fen(), kStartFen);
}

// The first FEN is a mate and the second a stalemate; neither side to move has a legal move.
TEST(Rules, NoLegalMoveInMateStalemateOrOnAnEmptyBoard) {
  chess::TGame game;
  for (const char* fen :
       {"rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3", "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1"}) {
    LoadFen(game, fen);
    EXPECT_FALSE(game.HasLegalMove()) << fen;
  }
  // An empty placement has no pieces and so no moves. Reset restores the start position, where
  // moves exist again.
  game.SetPlacement("");
  EXPECT_FALSE(game.HasLegalMove());
  game.Reset();
  EXPECT_TRUE(game.HasLegalMove());
}

// The library judges moves by the rules alone: a repetition is told, and play
// may go on (the board refuses it, tests/board).
TEST(Repetition, TheThirdOccurrenceEndsNoMoveInTheLibrary) {
  chess::TGame game;
  // After these seven half-moves the start position has occurred twice: at the start and after
  // four half-moves.
  PlayAll(game, {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1"});
  EXPECT_FALSE(game.IsThreefoldRepetition());
  MoveLog log;
  // f6g8 brings the start position back a third time. The log shows that the repetition is
  // reported, then the draw, then the repaint, in that order.
  ASSERT_TRUE(game.ExecuteMove(chess::F6, chess::G8, log));
  EXPECT_EQ(log.Lines, (std::vector<std::string>{"LegalMove f6g8", "ThreefoldPosition", "Draw", "Paint"}));
  EXPECT_TRUE(game.IsThreefoldRepetition());
  EXPECT_EQ(game.Outcome(), (chess::TGameOutcome{chess::GameEnd::ThreefoldRepetition}));
  // The draw is recorded as the outcome, yet the start position's 20 moves stay legal. After e2e4
  // the position is new and no longer a repetition.
  EXPECT_TRUE(game.HasLegalMove());
  EXPECT_EQ(LegalMoves(game).size(), 20u);
  EXPECT_TRUE(Play(game, "e2e4"));
  EXPECT_FALSE(game.IsThreefoldRepetition());
}

// A position repeats only with the same placement, side to move, castling
// rights and en-passant capture. Each line is played from its FEN; the
// position after each listed count of half-moves is or is not a threefold
// repetition.
struct RepetitionCase {
  // Moves are played from Fen; Repeated says whether the final position is a threefold repetition.
  const char* Why;
  const char* Fen;
  std::vector<std::string> Moves;
  bool Repeated;
};

// Traces: "Black to move, the second time" reaches the position after g1f3 only at half-moves 1
// and 5. In the rights case, e1e2 drops both white rights, so only the placements at 4, 8 and 12
// match. In the en-passant cases the placement recurs at 1, 5, 9 and 13, but the one at 1 carries
// dxe3. In the last case, dxe3 would open rank 4 from a4 to the king on h4, so the capture does
// not count.
const RepetitionCase kRepetitions[] = {
    {"White to move, the third time",
     kStartFen,
     {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1", "f6g8"},
     true},
    {"Black to move, the third time",
     kStartFen,
     {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1", "f6g8", "g1f3"},
     true},
    {"Black to move, the second time", kStartFen, {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3"}, false},
    {"the placement three times, once with the other side to move",
     "4k3/8/8/8/8/8/8/R3K3 w - - 0 1",
     {"a1a3", "e8d8", "a3a2", "d8e8", "a2a1", "e8d8", "a1a2", "d8e8", "a2a1"},
     false},
    {"the placement three times, the rights lost after the first",
     "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1",
     {"e1e2", "e8e7", "e2e1", "e7e8", "e1e2", "e8e7", "e2e1", "e7e8"},
     false},
    {"the third time without the rights",
     "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1",
     {"e1e2", "e8e7", "e2e1", "e7e8", "e1e2", "e8e7", "e2e1", "e7e8", "e1e2", "e8e7", "e2e1", "e7e8"},
     true},
    {"an en-passant capture the first time only",
     "4k3/8/8/8/3p4/8/4P3/4K3 w - - 0 1",
     {"e2e4", "e8e7", "e1e2", "e7e8", "e2e1", "e8e7", "e1e2", "e7e8", "e2e1"},
     false},
    {"the third time without the en-passant capture",
     "4k3/8/8/8/3p4/8/4P3/4K3 w - - 0 1",
     {"e2e4", "e8e7", "e1e2", "e7e8", "e2e1", "e8e7", "e1e2", "e7e8", "e2e1", "e8e7", "e1e2", "e7e8", "e2e1"},
     true},
    {"an en-passant square no pawn can take on counts for nothing",
     "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1",
     {"e2e4", "e8e7", "e1e2", "e7e8", "e2e1", "e8e7", "e1e2", "e7e8", "e2e1"},
     true},
    {"an en-passant capture that would leave the king in check counts for nothing",
     "8/8/8/8/R2p3k/8/4P3/4K3 w - - 0 1",
     {"e2e4", "h4h3", "e1d1", "h3h4", "d1e1", "h4h3", "e1d1", "h3h4", "d1e1"},
     true},
};

class Repetitions : public testing::TestWithParam<RepetitionCase> {};

// Every move must succeed; ASSERT stops at the first refused one, naming it.
TEST_P(Repetitions, CountOnlyTheSamePosition) {
  const RepetitionCase& c = GetParam();
  chess::TGame game;
  LoadFen(game, c.Fen);
  MoveLog log;
  for (const std::string& move : c.Moves)
    ASSERT_TRUE(game.ExecuteMove(Sq(move.substr(0, 2)), Sq(move.substr(2, 2)), log)) << move;
  EXPECT_EQ(game.IsThreefoldRepetition(), c.Repeated) << c.Why;
  // The log must report a repetition exactly when the final position repeats. An earlier report
  // would mean an earlier position had already repeated.
  const bool told = std::count(log.Lines.begin(), log.Lines.end(), "ThreefoldPosition") > 0;
  EXPECT_EQ(told, c.Repeated) << c.Why << ": only the last position may repeat";
}

INSTANTIATE_TEST_SUITE_P(Cases, Repetitions, testing::ValuesIn(kRepetitions));

}  // namespace
