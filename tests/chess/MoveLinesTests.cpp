// The move list in standard notation: the lines a game's record gives, as
// text and as words, and where each half of a line leads.

#include "chess/ChessTesting.h"
#include "chess/MoveLines.h"
#include "chess/San.h"

#include <string>
#include <vector>

namespace {

// The FEN of the usual starting position, used by the cases that play from move 1 with White to
// move.
constexpr const char* kStartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// The game from fen after the moves, each read as SAN.
chess::TGame Played(const char* fen, const std::vector<std::string>& moves) {
  // A default TGame is loaded from fen before the moves are played.
  chess::TGame game;
  EXPECT_TRUE(game.LoadFen(fen)) << fen;
  for (const std::string& san : moves) {
    const chess::TResult<chess::TMove> move = chess::ReadSan(game.Position(), san);
    // The && stops at a SAN that cannot be read, so ExecuteMove is never handed an empty result. A
    // failure is recorded, but the later moves are still tried.
    EXPECT_TRUE(move && game.ExecuteMove(*move)) << san;
  }
  return game;
}

// The text of every line StandardNotationLines gives, in its order, so a whole game compares with
// a single EXPECT_EQ.
std::vector<std::string> Texts(const chess::TGame& game) {
  std::vector<std::string> texts;
  for (const chess::TMoveLine& line : chess::StandardNotationLines(game)) texts.push_back(line.Text());
  return texts;
}

struct LinesCase {
  const char* Why;
  const char* Fen;
  std::vector<std::string> Moves;
  std::vector<std::string> Lines;
};

// The cases cover these rules. A game that stops after White's move ends with a line of White's
// half alone. A game whose first move is Black's begins with "N... ", and N is taken from the
// FEN's full-move number, as the move-30 case shows.
const LinesCase kCases[] = {
    {"no move, no line", kStartFen, {}, {}},
    {"check, and a line that White's move ends", kStartFen, {"e4", "f5", "Qh5+"}, {"1. e4 f5", "2. Qh5+"}},
    {"mate", kStartFen, {"f3", "e5", "g4", "Qh4#"}, {"1. f3 e5", "2. g4 Qh4#"}},
    {"castling both ways",
     "r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R w KQkq - 0 1",
     {"O-O", "O-O-O"},
     {"1. O-O O-O-O"}},
    {"promotion with a capture and check",
     "r3k3/1P6/8/8/8/8/8/4K3 w - - 0 1",
     {"bxa8=Q+", "Ke7", "Qb7+"},
     {"1. bxa8=Q+ Ke7", "2. Qb7+"}},
    {"a promotion to a knight", "4k3/1P6/8/8/8/8/8/4K3 w - - 0 1", {"b8=N"}, {"1. b8=N"}},
    {"Black to move first",
     "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1",
     {"e5", "Nf3", "Nc6"},
     {"1... e5", "2. Nf3 Nc6"}},
    {"the FEN's own move number", "4k3/8/8/8/8/8/4P3/4K3 b - - 0 30", {"Kd7", "e4"}, {"30... Kd7", "31. e4"}},
};

TEST(MoveLines, OneLinePerFullMoveInStandardNotation) {
  for (const LinesCase& c : kCases) {
    SCOPED_TRACE(c.Why);
    EXPECT_EQ(Texts(Played(c.Fen, c.Moves)), c.Lines);
  }
}

// Each half leads to the position after it, by the record's numbering.
TEST(MoveLines, EachHalfNamesThePositionAfterIt) {
  // The game starts with Black to move at move 30 and ends after Black's Ke6. Its two lines are
  // therefore "30... Kd7" and "31. e4 Ke6".
  chess::TGame game = Played("4k3/8/8/8/8/8/4P3/4K3 b - - 0 30", {"Kd7", "e4", "Ke6"});
  const std::vector<chess::TMoveLine> lines = chess::StandardNotationLines(game);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].WhitePart(), "30... ");
  EXPECT_EQ(lines[1].WhitePart(), "31. e4 ");
  // RecordMove is the record's number for the line's move. Black's half of move 30 is reached as
  // move 31 with White to move, where MoveNumber reads 31.
  ASSERT_TRUE(game.GotoMove(lines[0].RecordMove + 1, true));  // after Black's Kd7
  EXPECT_EQ(game.Placement(), Letters("8/3k4/8/8/8/8/4P3/4K3"));
  EXPECT_EQ(game.MoveNumber(), 31);
  // White's half of a line is reached at that line's own RecordMove with Black to move.
  ASSERT_TRUE(game.GotoMove(lines[1].RecordMove, false));  // after White's e4
  EXPECT_EQ(game.Placement(), Letters("8/3k4/8/8/4P3/8/8/4K3"));
  EXPECT_FALSE(game.WhiteToMove());
}

TEST(MoveLines, ScreenReadersHearWordsWithoutPadding) {
  // Spoken joins the number and the words of each half with commas. As the next check shows, an
  // empty White half is left out rather than spoken as padding.
  const chess::TMoveLine line{12, 12, "Nf3", "Nc6"};
  EXPECT_EQ(line.Spoken(), "12, knight f3, knight c6");
  EXPECT_EQ((chess::TMoveLine{1, 1, "", "e5"}).Spoken(), "1, e5");
  // Piece letters become names, "x" becomes "takes", "=" becomes "promotes to", and a trailing +
  // or # becomes ", check" or ", mate". Files and squares stay as letters, including a
  // disambiguating file, as in "rook ad1".
  const std::pair<const char*, const char*> kSpoken[] = {
      {"exd5", "e takes d5"},
      {"Qxf7#", "queen takes f7, mate"},
      {"O-O+", "castles king side, check"},
      {"O-O-O", "castles queen side"},
      {"bxa8=N+", "b takes a8 promotes to knight, check"},
      {"Rad1", "rook ad1"},
  };
  for (const auto& [san, words] : kSpoken) EXPECT_EQ(chess::SpokenSan(san), words) << san;
}

}  // namespace
