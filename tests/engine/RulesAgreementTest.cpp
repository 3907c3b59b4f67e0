/*
 * Builds two sets of from-to square pairs for the same position and compares them: one by asking
 * the board class about every pair of squares, one from the engine's generated moves that MakeMove
 * accepts. Positions come from seeded random games played by the board from six FENs, and from
 * hand-set placements no game reaches. Any mismatch prints both sets as lists of square names.
 */
#include "board/ChessBrd.h"
#include "tests/engine/EngineHarness.h"

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <utility>

// The engine's generator against the board's rules: the moves the engine
// generates and MakeMove accepts are exactly the moves IsLegalMove accepts,
// a promotion counted once per pair of squares.
namespace {

using TMoveSet = std::set<std::pair<int, int>>;  // square ordinals

// Tries every pair of squares from A8 through H1. A promotion yields one pair whatever the piece,
// since the set holds squares only.
TMoveSet BoardMoves(const TChessBrd& board) {
  TMoveSet moves;
  for (int from = A8; from <= H1; ++from)
    for (int to = A8; to <= H1; ++to)
      if (board.IsLegalMove(Square(from), Square(to))) moves.emplace(from, to);
  return moves;
}

// Copies the board's placement, side, castling rights and en passant square into the harness
// before loading. Engine squares are one below the board's ordinals, hence the +1 here and the -1
// in Describe.
TMoveSet EngineMoves(TBoardHarness& harness, const TChessBrd& board) {
  harness.Set(board.Position(), board.WhiteToMove());
  harness.CastlingAllowed = board.CastlingAllowed();
  harness.EnPassant = board.EnPassant();
  engine::TEngineBoard& engine = harness.EngineBoard;
  engine.LoadPosition(harness.Position());
  engine.GenerateMoves();
  TMoveSet moves;
  for (const engine::TMoveEntry& entry : engine.PlyMoves()) {
    // Moves that leave the king attacked are refused by MakeMove and dropped. Each accepted move
    // is unmade at once, so the next entry starts from the same position.
    if (!engine.MakeMove(entry.Move)) continue;
    engine.UnmakeMove();
    moves.emplace(entry.Move.From + 1, entry.Move.To + 1);
  }
  return moves;
}

// The sets are sorted by from and then to, so equal sets give equal strings, and a mismatch shows
// the differing moves by name.
std::string Describe(const TMoveSet& moves) {
  std::string text;
  for (const auto& [from, to] : moves)
    text += TBoardHarness::Name(from - 1) + TBoardHarness::Name(to - 1) + " ";
  return text;
}

void ExpectAgreement(TBoardHarness& harness, const TChessBrd& board, const std::string& where) {
  const TMoveSet rules = BoardMoves(board);
  const TMoveSet engine = EngineMoves(harness, board);
  EXPECT_EQ(Describe(engine), Describe(rules)) << where;
}

constexpr const char* StartFens[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
    "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
    "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
    "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
};

// Seeded random games from the perft positions, played by the board.
TEST(RulesAgreementTest, AlongRandomGames) {
  TBoardHarness harness;
  int positions = 0;
  for (const char* fen : StartFens) {
    for (unsigned walk = 0; walk < 8; ++walk) {
      TChessBrd board;
      board.SetAnimateMoves(false);
      ASSERT_TRUE(board.LoadFen(fen));
      std::mt19937 random(1000 + walk);
      // The promotion piece is drawn from the walk's own seeded generator, keeping each game
      // reproducible.
      board.OnPromotion = [&random](TObject*, Square, Square, char& piece) { piece = "qrbn"[random() % 4]; };
      for (int ply = 0; ply < 50 && !board.IsThreefoldRepetition(); ++ply) {
        ExpectAgreement(harness, board, board.Fen());
        ++positions;
        const TMoveSet moves = BoardMoves(board);
        if (moves.empty()) break;
        // The move comes from the board's own legal set, so a failed ExecuteMove means the board
        // refused a move it had called legal.
        const auto move = std::next(moves.begin(), random() % moves.size());
        ASSERT_TRUE(board.ExecuteMove(Square(move->first), Square(move->second))) << board.Fen();
      }
    }
  }
  // Six FENs times eight walks of up to 50 plies allow 2400 positions, so this bound fails if many
  // walks end early.
  EXPECT_GT(positions, 2000);
}

// Placements no game reaches, set through the board's properties.
TEST(RulesAgreementTest, OddPlacements) {
  struct TCase {
    const char* Why;
    const char* Pieces;
    bool WhiteToMove;
    CastleSet Castling;
  };
  const TCase cases[] = {
      {"pawns on first and last ranks", "Pa1 Pb8 Ke2 pc8 pd1 ke7", true, 0},
      {"pawns on first and last ranks, black", "Pa1 Pb8 Ke2 pc8 pd1 ke7", false, 0},
      {"no kings", "Qd1 Rh1 Nb1 qd8 rh8 Pe2 pe7", true, AllCastling},
      {"several kings", "Ka1 Kh1 Kd4 ka8 kh8 qe5 Rb2", true, 0},
      {"rights without rooks", "Ke1 Nh1 ke8 ra8 bh8", false, AllCastling},
      {"many queens", "Qa1 Qb2 Qc3 Qd4 Qe5 Qf6 Kh1 qa8 qb7 qc6 kh8", true, 0},
  };
  TBoardHarness harness;
  for (const TCase& test : cases) {
    TChessBrd board;
    std::string placement = TBoardHarness::Pieces(test.Pieces);
    // Pieces marks empty squares with '.', and these become spaces before the placement is given
    // to SetPosition.
    std::replace(placement.begin(), placement.end(), '.', ' ');
    board.SetPosition(placement);
    board.SetWhiteToMove(test.WhiteToMove);
    board.SetCastlingAllowed(test.Castling);
    ExpectAgreement(harness, board, test.Why);
  }
}

}  // namespace
