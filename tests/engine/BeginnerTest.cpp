// The beginner rungs: legal, repeatable under a seed, never blind to a mate in
// one, and weaker the lower the rung.

#include "bridge/EngineConversion.h"
#include "chess/Fen.h"
#include "chess/Game.h"
#include "chess/Move.h"
#include "engine/Beginner.h"
#include "engine/Ladder.h"
#include "tests/engine/EngineHarness.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The moves of a game between two copies of the rung from the position,
// every one checked by the rules library; it ends at the game's end or after
// `plies` half-moves.
std::vector<std::string> PlayOut(const TBeginnerRung& rung, std::uint64_t seed, std::string_view fen,
                                 int plies) {
  chess::TGame game;
  EXPECT_TRUE(game.LoadFen(fen));
  TSearcher searcher;
  TBeginnerRandom random(seed);
  std::vector<std::string> moves;
  while (int(moves.size()) < plies && game.HasLegalMove()) {
    const std::optional<TEngineMove> move =
        BeginnerMove(searcher, bridge::EnginePosition(game.Position()), rung, random);
    if (!move) {
      ADD_FAILURE() << "no move in " << game.Fen();
      break;
    }
    moves.push_back(chess::LongName(bridge::ChessMove(*move)));
    if (!game.ExecuteMove(bridge::ChessMove(*move))) {
      ADD_FAILURE() << rung.Name << " played the illegal " << moves.back() << " in " << game.Fen();
      break;
    }
  }
  return moves;
}

// Every legal root move with its score by a full-window search to the depth.
std::vector<std::pair<TEngineMove, int>> ExactScores(TSearcher& searcher, const TBoardPosition& position,
                                                     int depth) {
  std::vector<std::pair<TEngineMove, int>> scores;
  searcher.LoadPosition(position);
  searcher.PrepareEvaluation();
  TEngineBoard& board = searcher.Board();
  board.GenerateMoves();
  for (std::size_t i = 0; i < board.PlyMoves().size(); ++i) {
    const TEngineMove move = board.PlyMoves()[i].Move;
    if (!board.MakeMove(move)) continue;
    scores.emplace_back(move, -searcher.Search(-MateScore, MateScore, depth - 1));
    board.UnmakeMove();
  }
  return scores;
}

const std::string Kiwipete = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";

TEST(BeginnerTest, EveryMoveOfWholeGamesIsLegalAndASeedRepeatsTheGame) {
  for (const TBeginnerRung& rung : BeginnerRungs) {
    const std::vector<std::string> game = PlayOut(rung, 7, chess::kStartFen, 120);
    EXPECT_EQ(PlayOut(rung, 7, chess::kStartFen, 120), game) << rung.Name;
    EXPECT_NE(PlayOut(rung, 8, chess::kStartFen, 120), game) << rung.Name;
    PlayOut(rung, 9, Kiwipete, 120);
  }
}

TEST(BeginnerTest, AMateInOneIsNeverMissed) {
  TEngineHarness harness;
  harness.Set(TEngineHarness::Pieces("Ra1 Kg1 Pf2 Pg2 Ph2 pg7 ph7 pf7 kh8 nb4 rc2"), true);
  for (const TBeginnerRung& rung : BeginnerRungs) {
    TBeginnerRandom random(1);
    for (int trial = 0; trial < 200; ++trial) {
      const std::optional<TEngineMove> move = BeginnerMove(*harness.Engine, harness.Position(), rung, random);
      ASSERT_TRUE(move) << rung.Name;
      ASSERT_EQ(TEngineHarness::Name(*move), "a1a8") << rung.Name << " trial " << trial;
    }
  }
}

// Only the root moves the searcher allows are chosen, the mate left out too.
TEST(BeginnerTest, OnlyTheAllowedRootMovesAreChosen) {
  TEngineHarness harness;
  harness.Set(TEngineHarness::Pieces("Ra1 Kg1 Pf2 Pg2 Ph2 pg7 ph7 pf7 kh8 nb4 rc2"), true);
  const TEngineMove allowed[] = {TEngineHarness::Move("h2h3"), TEngineHarness::Move("h2h4"),
                                 TEngineHarness::Move("a1a4")};
  harness.Engine->SetRootMoves(allowed);
  for (const TBeginnerRung& rung : BeginnerRungs) {
    TBeginnerRandom random(1);
    for (int trial = 0; trial < 50; ++trial) {
      const std::optional<TEngineMove> chosen =
          BeginnerMove(*harness.Engine, harness.Position(), rung, random);
      ASSERT_TRUE(chosen) << rung.Name;
      const std::string name = TEngineHarness::Name(*chosen);
      ASSERT_TRUE(name == "h2h3" || name == "h2h4" || name == "a1a4") << rung.Name << ": " << name;
    }
  }
}

TEST(BeginnerTest, NoMoveOrAStoppedSearchGivesNone) {
  TEngineHarness harness;
  TBeginnerRandom random(1);
  harness.Set(TEngineHarness::Pieces("ka8 Qb6 Ke1"), false);  // stalemate
  EXPECT_FALSE(BeginnerMove(*harness.Engine, harness.Position(), BeginnerRungs[0], random));
  harness.Set(TEngineHarness::StartPlacement, true, "KQkq");
  harness.Engine->Cancel();
  EXPECT_FALSE(BeginnerMove(*harness.Engine, harness.Position(), BeginnerRungs[0], random));
}

// Rows of queens: the quiescence search below any one root move runs for
// minutes, far beyond the budget.
const std::string Queens = "rnbqkbnr/qqqqqqqq/8/8/8/8/QQQQQQQQ/RNBQKBNR w - - 0 1";

// The budget ends the search inside a root move's quiescence search, yet a
// legal move comes, the same for the same seed; the caller's limit and stop
// state are as before, and a sooner limit of the caller's is the one obeyed.
TEST(BeginnerTest, TheNodeBudgetHoldsInsideTheSearch) {
  chess::TGame game;
  ASSERT_TRUE(game.LoadFen(Queens));
  const TBoardPosition position = bridge::EnginePosition(game.Position());
  TSearcher searcher;
  searcher.SetNodeLimit(searcher.Nodes() + 10 * BeginnerNodeBudget);
  const std::uint64_t callerLimit = searcher.NodeLimit();
  std::optional<TEngineMove> moves[2];
  for (std::optional<TEngineMove>& move : moves) {
    TBeginnerRandom random(3);
    const std::uint64_t firstNode = searcher.Nodes();
    move = BeginnerMove(searcher, position, BeginnerRungs[0], random);
    EXPECT_EQ(searcher.Nodes() - firstNode, BeginnerNodeBudget);
    EXPECT_FALSE(searcher.Cancelled());
    EXPECT_EQ(searcher.NodeLimit(), callerLimit);
    ASSERT_TRUE(move);
    const chess::TMove played = bridge::ChessMove(*move);
    EXPECT_TRUE(game.IsLegalMove(played.From, played.To)) << chess::LongName(played);
  }
  EXPECT_EQ(moves[0], moves[1]);

  searcher.SetNodeLimit(searcher.Nodes() + 1000);
  TBeginnerRandom random(3);
  EXPECT_FALSE(BeginnerMove(searcher, position, BeginnerRungs[0], random)) << "no move scored by the limit";
  EXPECT_EQ(searcher.Nodes(), searcher.NodeLimit());
  EXPECT_TRUE(searcher.Cancelled()) << "the caller's limit stops the searcher";
}

// What each move costs by the search of the rungs' depth, averaged over many
// choices in middle-game positions: it falls as the rung rises, and even the
// strongest rung errs now and then.
TEST(BeginnerTest, TheLowerTheRungTheMoreItGivesAway) {
  const std::string fens[] = {
      Kiwipete,
      "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4",
      "r2q1rk1/pp2bppp/2n1bn2/3p4/3P4/2NBBN2/PP3PPP/R2Q1RK1 b - - 0 11",
      "2rr2k1/1p2qppp/p1n1bn2/4p3/4P3/1NN1BP2/PPPQ2PP/2KR1B1R w - - 2 15",
  };
  TSearcher searcher;
  std::vector<double> losses(BeginnerRungCount);
  for (const std::string& fen : fens) {
    chess::TGame game;
    ASSERT_TRUE(game.LoadFen(fen));
    const TBoardPosition position = bridge::EnginePosition(game.Position());
    for (int rung = 0; rung < BeginnerRungCount; ++rung) {
      const std::vector<std::pair<TEngineMove, int>> scores =
          ExactScores(searcher, position, BeginnerRungs[rung].Depth);
      const int top = std::ranges::max(scores, {}, &std::pair<TEngineMove, int>::second).second;
      TBeginnerRandom random(11);
      for (int trial = 0; trial < 25; ++trial) {
        const TEngineMove chosen = *BeginnerMove(searcher, position, BeginnerRungs[rung], random);
        losses[rung] += top - std::ranges::find(scores, chosen, &std::pair<TEngineMove, int>::first)->second;
      }
    }
  }
  EXPECT_GT(losses.back(), 5.0 * 25 * std::size(fens)) << "the strongest rung never errs";
  for (std::size_t i = 1; i < losses.size(); ++i)
    EXPECT_GT(losses[i - 1], losses[i]) << BeginnerRungs[i - 1].Name << " against " << BeginnerRungs[i].Name;
}

TEST(BeginnerTest, TheLadderRisesAndNamesEveryRungOnce) {
  for (std::size_t i = 1; i < std::size(Ladder); ++i) EXPECT_LT(Ladder[i - 1].Elo, Ladder[i].Elo);
  for (int rung = 0; rung < BeginnerRungCount; ++rung)
    EXPECT_EQ(std::ranges::count(Ladder, rung, &TLadderRung::Beginner), 1) << rung;
  EXPECT_EQ(&NearestRung(0), std::begin(Ladder));
  EXPECT_EQ(&NearestRung(99999), std::rbegin(Ladder).base() - 1);
  EXPECT_EQ(NearestRung(Ladder[4].Elo + 1).Level, Ladder[4].Level);
}

}  // namespace
