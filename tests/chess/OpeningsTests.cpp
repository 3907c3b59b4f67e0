// Opening names: the table the project ships read whole, games named by the
// last named position they reached (transpositions included), and tables
// with faults refused line by line.

#include "chess/ChessTesting.h"
#include "chess/Openings.h"
#include "chess/San.h"

namespace {

// Plays the moves in SAN, each of which must be legal.
void PlaySans(chess::TGame& game, const std::vector<std::string>& sans) {
  // An ASSERT here returns only from this helper. The caller goes on with the game as far as it
  // got, so later checks may fail as well.
  for (const std::string& san : sans) {
    const chess::TResult<chess::TMove> move = chess::ReadSan(game.Position(), san);
    ASSERT_TRUE(move) << san << ": " << move.Error();
    ASSERT_TRUE(game.ExecuteMove(*move)) << san;
  }
}

// A game of moves in SAN from the start.
chess::TGame GameOf(const std::vector<std::string>& sans) {
  // A default TGame starts from the usual starting position, which the "has no name" case relies
  // on.
  chess::TGame game;
  PlaySans(game, sans);
  return game;
}

// "B50 Sicilian Defense: Modern Variations", or "none".
std::string NameOf(const chess::TOpening* opening) {
  // A null pointer means the game reached no named position.
  return opening ? opening->Eco + " " + opening->Name : "none";
}

TEST(Openings, TheShippedTableIsReadWhole) {
  const chess::TResult<std::vector<chess::TOpeningLine>> lines =
      chess::ReadOpeningLines(chess::BuiltInOpeningTable());
  ASSERT_TRUE(lines) << lines.Error();
  // The shipped table has as many positions as lines, so no two of its lines end in the same
  // position.
  EXPECT_EQ(lines->size(), 3807u);
  EXPECT_EQ(chess::BuiltInOpenings().Positions(), 3807u) << "every line names a position of its own";
}

TEST(Openings, NamesAGameByTheLastNamedPositionItReached) {
  const chess::TOpenings& openings = chess::BuiltInOpenings();
  const struct {
    const char* Why;
    std::vector<std::string> Moves;
    const char* Name;
  } cases[] = {
      {"the start position has no name", {}, "none"},
      {"a named line", {"e4", "c5", "Nf3", "d6"}, "B50 Sicilian Defense: Modern Variations"},
      {"the same position by another move order",
       {"Nf3", "c5", "e4", "d6"},
       "B50 Sicilian Defense: Modern Variations"},
      {"out of the table, the last name stays",
       {"e4", "c5", "Nf3", "d6", "Rg1", "Qa5", "Rh1", "Qd8"},
       "B50 Sicilian Defense: Modern Variations"},
      {"a name with a letter outside ASCII", {"h4"}, "A00 Kádas Opening"},
  };
  // Classify looks back along the game. A transposition reaches the same position and gets the
  // same name, and after the game leaves the table the last name found is kept.
  for (const auto& c : cases) EXPECT_EQ(NameOf(openings.Classify(GameOf(c.Moves))), c.Name) << c.Why;

  // Leaving the table: the game's last position has no name of its own.
  EXPECT_EQ(openings.Find(GameOf({"e4", "c5", "Nf3", "d6", "Rg1"}).Position()), nullptr);
}

TEST(Openings, NamesAGameThatStartedFromAPositionByThePositionsItReached) {
  chess::TGame game;
  // The record starts mid-game, from a FEN. The position after d7d6 alone matches the B50 entry.
  LoadFen(game, "rnbqkbnr/pp1ppppp/8/2p5/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2");
  ASSERT_TRUE(Play(game, "d7d6"));
  EXPECT_EQ(NameOf(chess::BuiltInOpenings().Classify(game)), "B50 Sicilian Defense: Modern Variations");
}

TEST(Openings, TheFirstLineToReachAPositionNamesIt) {
  // The blank line is skipped, and the "1. " numbers are not counted as moves, as the three
  // half-moves of the last line show. Two lines ending in the same position leave 2 positions, and
  // the first line keeps the name.
  const chess::TResult<std::vector<chess::TOpeningLine>> lines = chess::ReadOpeningLines(
      "eco\tname\tpgn\n"
      "\n"
      "C20\tKing's Pawn Game\t1. e4 e5\n"
      "A40\tTransposed\t1. e4 e5\n"
      "C40\tKing's Knight Opening\t1. e4 e5 2. Nf3\n");
  ASSERT_TRUE(lines) << lines.Error();
  ASSERT_EQ(lines->size(), 3u);
  EXPECT_EQ(lines->back().Moves.size(), 3u);
  const chess::TOpenings openings(*lines);
  EXPECT_EQ(openings.Positions(), 2u);
  EXPECT_EQ(NameOf(openings.Classify(GameOf({"e4", "e5"}))), "C20 King's Pawn Game");
  EXPECT_EQ(NameOf(openings.Classify(GameOf({"e4", "e5", "Nf3", "Nc6"}))), "C40 King's Knight Opening");
  // "none" after 1. e4 shows that only each line's final position is named, not the positions it
  // passes through.
  EXPECT_EQ(NameOf(openings.Classify(GameOf({"e4"}))), "none");
}

TEST(Openings, RefusesATableLineByLine) {
  const struct {
    const char* Line;
    const char* Reason;
  } cases[] = {
      {"C20\tKing's Pawn Game", "expected ECO code, name and moves, separated by tabs"},
      {"C20\tKing's Pawn Game\t1. e4\textra", "expected ECO code, name and moves, separated by tabs"},
      {"\tKing's Pawn Game\t1. e4", "expected ECO code, name and moves, separated by tabs"},
      {"C20\t\t1. e4", "expected ECO code, name and moves, separated by tabs"},
      {"C20\tKing's Pawn Game\t1. ", "the line has no moves"},
      {"C20\tKing's Pawn Game\t1. e4 e5 2. Ke3", "\"Ke3\": "},
      {"C20\tKing's Pawn Game\t1. e4 e9", "\"e9\": "},
  };
  for (const auto& c : cases) {
    const chess::TResult<std::vector<chess::TOpeningLine>> lines =
        chess::ReadOpeningLines(std::string("A00\tAmar Opening\t1. Nh3\n") + c.Line + "\n");
    ASSERT_FALSE(lines) << c.Line;
    // rfind(prefix, 0) == 0 checks that the error starts with the prefix.
    EXPECT_EQ(lines.Error().rfind("line 2, \"", 0), 0u) << lines.Error();
    EXPECT_NE(lines.Error().find(c.Reason), std::string::npos) << lines.Error();
  }
}

}  // namespace
