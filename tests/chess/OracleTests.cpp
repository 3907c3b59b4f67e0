// The rules against oracles nobody here wrote: published perft counts, and
// Debian's stockfish for the legal moves, check, mate and stalemate of
// positions reached by seeded random play.
//
// Whole games are judged move by move: the position, its half-move clock,
// the legal moves, and the events; a threefold repetition is counted on
// stockfish's own positions.
//
// Intended differences, which these tests allow for and nothing else:
// - the games stop at a threefold repetition, as the board does, though the
//   library would go on;
// - there is no fifty-move rule in the move lists (stockfish's ignore it too);
// - lack of mating material is the game's own rule (both sides' weights,
//   pawn, rook and queen 5, bishop 3, knight 2, below 5), checked here by
//   counting, as stockfish has no such notion.

#include "chess/ChessTesting.h"
#include "chess/Fen.h"
#include "chess/SpecialMoves.h"
#include "chess/Stockfish.h"

#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <sstream>

namespace {

struct PerftCase {
  const char* Name;
  const char* Fen;
  int Depth;
  std::uint64_t Nodes;
};

// Published perft counts (Chess Programming Wiki, "Perft Results").
const PerftCase kPerftCases[] = {
    {"start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 3, 8902},
    {"kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 2, 2039},
    {"position 3", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 3, 2812},
    {"position 4", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 2, 264},
    {"position 5", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 2, 1486},
    {"position 6", "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", 2, 2079},
};

bool IsPromotion(const chess::TGame& game, chess::Square from, chess::Square to) {
  return chess::IsPromotion(game.Position().Board[from], to);
}

std::vector<std::pair<chess::Square, chess::Square>> LegalPairs(const chess::TGame& game) {
  std::vector<std::pair<chess::Square, chess::Square>> pairs;
  for (const std::string& move : LegalMoves(game))
    pairs.emplace_back(Sq(move.substr(0, 2)), Sq(move.substr(2, 2)));
  return pairs;
}

// Leaves below the game's position, every move made with ExecuteMove and
// taken back with UndoMove; a promotion counts once per piece.
std::uint64_t Perft(chess::TGame& game, int depth) {
  if (depth == 0) return 1;
  std::uint64_t nodes = 0;
  for (const auto& [from, to] : LegalPairs(game)) {
    const std::string pieces = IsPromotion(game, from, to) ? "qrbn" : "q";
    for (const char piece : pieces) {
      const std::string before = game.Fen();
      if (!game.ExecuteMove({from, to, piece})) {
        ADD_FAILURE() << MoveName(from, to) << " accepted but not made in " << before;
        continue;
      }
      nodes += Perft(game, depth - 1);
      EXPECT_TRUE(game.UndoMove());
      EXPECT_EQ(game.Fen(), before) << "after undoing " << MoveName(from, to);
    }
  }
  return nodes;
}

TEST(Perft, MoveExecutionAndUndoMatchPublishedCounts) {
  for (const PerftCase& c : kPerftCases) {
    chess::TGame game;
    LoadFen(game, c.Fen);
    EXPECT_EQ(Perft(game, c.Depth), c.Nodes) << c.Name;
  }
}

class AgainstStockfish : public testing::Test {
 protected:
  static void SetUpTestSuite() { Engine = Stockfish::Start().release(); }
  static void TearDownTestSuite() {
    delete Engine;
    Engine = nullptr;
  }
  void SetUp() override {
    if (!Engine) GTEST_SKIP() << "stockfish is not installed (test.sh installs it); no oracle to ask";
  }
  static Stockfish* Engine;
};

Stockfish* AgainstStockfish::Engine = nullptr;

std::set<std::string> MoveSet(const chess::TGame& game) {
  const std::vector<std::string> moves = LegalMoves(game);
  return {moves.begin(), moves.end()};
}

std::vector<std::string> FenFields(const std::string& fen) {
  std::vector<std::string> fields;
  std::istringstream in(fen);
  for (std::string field; in >> field;) fields.push_back(field);
  return fields;
}

// Placement, side to move, castling rights and half-move clock: the FEN
// fields that both programs write alike.
std::string PlacementSideRightsClock(const std::string& fen) {
  const std::vector<std::string> fields = FenFields(fen);
  return fields.size() < 5 ? fen : fields[0] + " " + fields[1] + " " + fields[2] + " " + fields[4];
}

// A position as the repetition rule tells positions apart, from stockfish's
// FEN and legal moves: placement, side to move, castling rights, and the
// en-passant square only when a pawn may take there.
std::string RepetitionKey(const Stockfish::Verdict& verdict) {
  const std::vector<std::string> fields = FenFields(verdict.Fen);
  if (fields.size() < 4) return verdict.Fen;
  std::string key = fields[0] + " " + fields[1] + " " + fields[2];
  const chess::Square passed = chess::ReadSquare(fields[3]);
  const chess::TResult<chess::TFen> position = chess::ReadFen(verdict.Fen);
  for (const std::string& move : verdict.Moves)
    if (passed != chess::None && position && Sq(move.substr(2, 2)) == passed &&
        chess::UpperCase(position->Position.Board[Sq(move.substr(0, 2))]) == 'P')
      return key + " " + fields[3];
  return key;
}

TEST_F(AgainstStockfish, AcceptsTheSameMovesInThousandsOfPositions) {
  std::vector<Stockfish::Query> positions;
  std::vector<std::set<std::string>> ours;
  for (const PerftCase& start : kPerftCases) {
    for (unsigned walk = 0; walk < 8; ++walk) {
      chess::TGame game;
      LoadFen(game, start.Fen);
      std::mt19937 random(1000 + walk);
      for (int ply = 0; ply < 50 && !game.IsThreefoldRepetition(); ++ply) {
        positions.push_back({game.Fen(), {}});
        ours.push_back(MoveSet(game));
        if (ours.back().empty()) break;
        const std::vector<std::string> moves(ours.back().begin(), ours.back().end());
        const std::string move = moves[random() % moves.size()];
        const char promotion = "qrbn"[random() % 4];
        ASSERT_TRUE(game.ExecuteMove({Sq(move.substr(0, 2)), Sq(move.substr(2, 2)), promotion}))
            << move << " in " << positions.back().Fen;
      }
    }
  }
  EXPECT_GT(positions.size(), 2000u);
  const std::vector<Stockfish::Verdict> verdicts = Engine->Judge(positions);
  for (std::size_t i = 0; i < positions.size(); ++i)
    ASSERT_EQ(ours[i], verdicts[i].Moves) << positions[i].Fen;
}

// Sum of the mating-material weights of one side.
int Material(const std::string& placement, bool white) {
  const std::map<char, int> weights = {{'p', 5}, {'r', 5}, {'q', 5}, {'b', 3}, {'n', 2}};
  int sum = 0;
  for (const char c : placement) {
    if (c == ' ' || (c >= 'A' && c <= 'Z') != white) continue;
    const auto weight = weights.find(static_cast<char>(c | 0x20));
    if (weight != weights.end()) sum += weight->second;
  }
  return sum;
}

// One half-move of a random game, as the game played it.
struct PlayedMove {
  std::string FenBefore;
  std::string PlacementBefore;
  std::string Name;  // e2e4
  char Promotion;    // the piece chosen, or 0
  std::vector<std::string> Events;
  std::string FenAfter;
  std::string PlacementAfter;
};

struct RandomGame {
  std::string StartFen;
  std::vector<std::set<std::string>> MoveSets;  // the game's legal moves before each half-move and at the end
  std::vector<PlayedMove> Moves;
  bool EndedByRepetition = false;
};

// Plays the opening moves, then random moves through ExecuteMove until the
// game has none to offer, a threefold repetition, or the end of the record.
RandomGame PlayRandomGame(unsigned seed, const std::string& startFen = kPerftCases[0].Fen,
                          const std::vector<std::string>& opening = {}) {
  chess::TGame game;
  LoadFen(game, startFen);
  MoveLog log;
  std::mt19937 random(seed);
  RandomGame played{game.Fen(), {}, {}};
  while (true) {
    const std::set<std::string> moves = MoveSet(game);
    played.MoveSets.push_back(moves);
    if (moves.empty()) return played;
    const std::size_t ply = played.Moves.size();
    const std::string name = ply < opening.size() ? opening[ply] : ChooseMove(game, moves, random);
    const chess::Square from = Sq(name.substr(0, 2));
    const chess::Square to = Sq(name.substr(2, 2));
    log.PromoteTo = IsPromotion(game, from, to) ? "qrbn"[random() % 4] : '\0';
    PlayedMove move{game.Fen(), game.Placement(), name, log.PromoteTo, {}, {}, {}};
    log.Lines.clear();
    if (game.CurrentMove() == 256 && !game.WhiteToMove()) {
      EXPECT_FALSE(game.ExecuteMove(from, to, log)) << "the record ends at move 256";
      EXPECT_EQ(game.Fen(), move.FenBefore);
      EXPECT_TRUE(log.Lines.empty());
      return played;
    }
    EXPECT_TRUE(game.ExecuteMove(from, to, log)) << name << " in " << move.FenBefore;
    move.Events = log.Lines;
    move.FenAfter = game.Fen();
    move.PlacementAfter = game.Placement();
    played.Moves.push_back(move);
    if (game.IsThreefoldRepetition()) {
      played.EndedByRepetition = true;
      played.MoveSets.push_back(MoveSet(game));
      return played;
    }
  }
}

// The events the game must have fired for a move, given stockfish's verdict
// on the position the move reached and the placements seen so far.
std::vector<std::string> ExpectedEvents(const PlayedMove& move, const Stockfish::Verdict& after,
                                        bool repeated) {
  const std::string& name = move.Name;
  const chess::Square from = Sq(name.substr(0, 2));
  const chess::Square to = Sq(name.substr(2, 2));
  const char mover = move.PlacementBefore[from - 1];
  const char taken = move.PlacementBefore[to - 1];
  std::vector<std::string> expected = {"LegalMove " + name};
  if (taken != ' ') expected.push_back("Capture " + name + " " + taken);
  if (move.Promotion) expected.push_back("Promotion " + name + " " + move.Promotion);
  if ((mover == 'P' || mover == 'p') && taken == ' ' && chess::FileOf(from) != chess::FileOf(to))
    expected.push_back("Capture " + name + " " + (mover == 'P' ? 'p' : 'P'));
  if ((mover == 'K' || mover == 'k') && std::abs(chess::FileOf(to) - chess::FileOf(from)) == 2)
    expected.push_back("Castle " + name);
  bool draw = false;
  if (after.InCheck) {
    expected.push_back("Check " + name);
    if (after.Moves.empty()) expected.push_back("Mate " + name);
  } else if (after.Moves.empty()) {
    expected.push_back("StaleMate " + name);
    draw = true;
  }
  if (Material(move.PlacementAfter, true) < 5 && Material(move.PlacementAfter, false) < 5) {
    expected.push_back("NoMatingMaterial");
    draw = true;
  }
  if (repeated) {
    expected.push_back("ThreefoldPosition");
    draw = true;
  }
  if (draw) expected.push_back("Draw");
  expected.push_back("Paint");
  return expected;
}

void CheckGame(Stockfish& engine, const RandomGame& game) {
  std::vector<Stockfish::Query> queries = {{game.StartFen, {}}};
  for (const PlayedMove& move : game.Moves)
    queries.push_back({move.FenBefore, move.Name + (move.Promotion ? std::string(1, move.Promotion) : "")});
  const std::vector<Stockfish::Verdict> verdicts = engine.Judge(queries);

  ASSERT_EQ(game.MoveSets.front(), verdicts.front().Moves) << game.StartFen;
  std::map<std::string, int> occurrences{{RepetitionKey(verdicts.front()), 1}};
  for (std::size_t i = 0; i < game.Moves.size(); ++i) {
    const PlayedMove& move = game.Moves[i];
    const Stockfish::Verdict& after = verdicts[i + 1];
    const bool last = i + 1 == game.Moves.size();
    ASSERT_EQ(PlacementSideRightsClock(move.FenAfter), PlacementSideRightsClock(after.Fen))
        << move.Name << " in " << move.FenBefore;
    const bool repeated = ++occurrences[RepetitionKey(after)] >= 3;
    ASSERT_EQ(repeated, last && game.EndedByRepetition) << move.Name << " in " << move.FenBefore;
    ASSERT_EQ(move.Events, ExpectedEvents(move, after, repeated)) << move.Name << " in " << move.FenBefore;
    ASSERT_EQ(game.MoveSets[i + 1], after.Moves) << move.FenAfter;
  }
}

TEST_F(AgainstStockfish, RandomGamesAnnounceWhatStockfishSees) {
  for (unsigned seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE("game " + std::to_string(seed));
    CheckGame(*Engine, PlayRandomGame(seed));
    if (HasFatalFailure()) return;
  }
}

// A rook taken on its corner, another rook of its side on that corner later:
// the rights must follow stockfish's, so the king may not castle with it.
TEST_F(AgainstStockfish, CornerCapturesEndTheirRights) {
  const struct {
    const char* Fen;
    std::vector<std::string> Opening;
  } lines[] = {
      {"4k2r/6B1/8/7r/8/8/8/4K3 w k - 0 1", {"g7h8", "h5h8", "e1d1"}},
      {"r3k3/1B6/8/r7/8/8/8/4K3 w q - 0 1", {"b7a8", "a5a8", "e1d1"}},
      {"4k3/8/8/8/7R/8/6b1/4K2R b K - 0 1", {"g2h1", "h4h1", "e8d8"}},
      {"4k3/8/8/8/R7/8/1b6/R3K3 b Q - 0 1", {"b2a1", "a4a1", "e8d8"}},
      {"rn2k2r/8/8/8/8/8/8/RN2K2R w KQkq - 0 1", {"a1a8", "h8h1"}},
  };
  for (const auto& line : lines) {
    for (unsigned seed = 1; seed <= 5; ++seed) {
      SCOPED_TRACE(std::string(line.Fen) + ", game " + std::to_string(seed));
      CheckGame(*Engine, PlayRandomGame(seed, line.Fen, line.Opening));
      if (HasFatalFailure()) return;
    }
  }
}

// Placements that come back with the other side to move, without the
// castling rights they had, or without the en-passant capture they had, are
// no repetition: the games go on until stockfish's positions repeat.
TEST_F(AgainstStockfish, PlacementsRepeatedWithAnotherSideRightsOrCaptureAreNoRepetition) {
  const struct {
    const char* Fen;
    std::vector<std::string> Opening;
  } lines[] = {
      {"4k3/8/8/8/8/8/8/R3K3 w - - 0 1",
       {"a1a3", "e8d8", "a3a2", "d8e8", "a2a1", "e8d8", "a1a2", "d8e8", "a2a1"}},
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1",
       {"e1e2", "e8e7", "e2e1", "e7e8", "e1e2", "e8e7", "e2e1", "e7e8"}},
      {"4k3/8/8/8/3p4/8/4P3/4K3 w - - 0 1",
       {"e2e4", "e8e7", "e1e2", "e7e8", "e2e1", "e8e7", "e1e2", "e7e8", "e2e1"}},
      {"r3k3/8/8/8/8/8/8/4K3 w q - 0 1", {"e1d1", "e8d8", "d1e1", "d8e8", "e1d1", "a8b8", "d1e1", "b8a8"}},
  };
  for (const auto& line : lines) {
    for (unsigned seed = 1; seed <= 5; ++seed) {
      SCOPED_TRACE(std::string(line.Fen) + ", game " + std::to_string(seed));
      const RandomGame game = PlayRandomGame(seed, line.Fen, line.Opening);
      ASSERT_GT(game.Moves.size(), line.Opening.size()) << "the opening ended no game";
      CheckGame(*Engine, game);
      if (HasFatalFailure()) return;
    }
  }
}

}  // namespace
