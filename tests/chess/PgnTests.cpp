// PGN writing and reading: the export form, the real-world quirks a reader
// meets, its refusals, the limits of one game, and where it stops. The oracle
// tests hand our PGN to pgn-extract and read its own.

#include "chess/ChessTesting.h"
#include "chess/EndlessStream.h"
#include "chess/LongGame.h"
#include "chess/Pgn.h"
#include "chess/San.h"
#include "support/Process.h"

#include <sstream>

namespace {

// Joins the game's recorded moves as space-separated long names, so a game without moves gives an
// empty string; the tests compare this string with expected move lists.
std::string MovesOf(const chess::TGame& game) {
  std::string moves;
  for (const chess::TMove& move : game.RecordedMoves())
    moves += (moves.empty() ? "" : " ") + chess::LongName(move);
  return moves;
}

// Reads the first game of text, which must be accepted.
chess::TPgnGame Read(const std::string& text) {
  // On a refusal the EXPECT reports the text, and a default TPgnGame is returned so the caller's
  // later checks still run on an empty game.
  std::istringstream in(text);
  chess::TResult<chess::TPgnGame> game = chess::ReadPgn(in);
  EXPECT_EQ(game.Error(), "") << text;
  return game ? std::move(*game) : chess::TPgnGame();
}

// Each long name that cannot be read or played fails the test, but the loop goes on, so later
// moves are tried on the unchanged position.
chess::TGame Played(const std::string& fen, const std::vector<std::string>& moves) {
  chess::TGame game;
  EXPECT_TRUE(game.LoadFen(fen)) << fen;
  for (const std::string& name : moves) {
    const chess::TResult<chess::TMove> move = chess::ReadLongName(name);
    EXPECT_TRUE(move && game.ExecuteMove(*move)) << name << " in " << game.Fen();
  }
  return game;
}

// The movetext of a PGN, past its tags.
std::string Movetext(const std::string& pgn) { return pgn.substr(pgn.find("\n\n") + 2); }

// The standard start, for which WritePgn writes no SetUp or FEN tag (see
// SetUpOnlyForAnotherStart).
constexpr const char* kStartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// The tags come out in a fixed order, each unset one as "?". PgnDate gives a single-digit month
// and day a leading zero. The Result tag comes from the moves: here Black mates, so it is 0-1.
TEST(PgnWriting, TheExportForm) {
  chess::TPgnTags tags;
  tags.Event = "Casual game";
  tags.Site = "Budapest";
  tags.Date = chess::PgnDate(2024, 3, 9);
  tags.Round = "1";
  tags.White = "Ann";
  tags.Black = chess::ComputerPlayerName(2);
  EXPECT_EQ(chess::WritePgn(Played(kStartFen, {"f2f3", "e7e5", "g2g4", "d8h4"}), tags),
            "[Event \"Casual game\"]\n"
            "[Site \"Budapest\"]\n"
            "[Date \"2024.03.09\"]\n"
            "[Round \"1\"]\n"
            "[White \"Ann\"]\n"
            "[Black \"Tavrenchi Chess level 2\"]\n"
            "[Result \"0-1\"]\n"
            "\n"
            "1. f3 e5 2. g4 Qh4# 0-1\n");
}

// Black moves first at move 40, so the movetext opens with "40..." and White's reply is numbered
// 41.
TEST(PgnWriting, AGameFromElsewhereCarriesItsFenAndNumbers) {
  const std::string pgn =
      chess::WritePgn(Played("4k3/1P6/8/8/8/8/8/4K3 b - - 3 40", {"e8d7", "b7b8q", "d7e6"}), {});
  EXPECT_EQ(pgn,
            "[Event \"?\"]\n"
            "[Site \"?\"]\n"
            "[Date \"????.??.??\"]\n"
            "[Round \"?\"]\n"
            "[White \"?\"]\n"
            "[Black \"?\"]\n"
            "[Result \"*\"]\n"
            "[SetUp \"1\"]\n"
            "[FEN \"4k3/1P6/8/8/8/8/8/4K3 b - - 3 40\"]\n"
            "\n"
            "40... Kd7 41. b8=Q Ke6 *\n");
  const chess::TPgnGame read = Read(pgn);
  EXPECT_EQ(MovesOf(read.Game), "e8d7 b7b8q d7e6");
  // Kd7 ends move 40, and b8=Q and Ke6 make up move 41, so the next move is 42.
  EXPECT_EQ(read.Game.MoveNumber(), 42);
}

// Any difference from the standard start brings in SetUp and FEN, with the FEN as given: here the
// move number 7, a lost castling right, or Black to move.
TEST(PgnWriting, SetUpOnlyForAnotherStart) {
  struct Case {
    const char* Fen;
    bool SetUp;
  } const cases[] = {
      {kStartFen, false},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 7", true},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w Kkq - 0 1", true},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1", true},
  };
  for (const Case& c : cases) {
    const std::string pgn = chess::WritePgn(Played(c.Fen, {}), {});
    EXPECT_EQ(pgn.find("[SetUp \"1\"]\n[FEN \"" + std::string(c.Fen) + "\"]\n") != std::string::npos, c.SetUp)
        << pgn;
    // Beyond the SetUp/FEN pair, this checks that the standard start gets no SetUp tag at all.
    EXPECT_EQ(pgn.find("[SetUp") != std::string::npos, c.SetUp) << pgn;
  }
}

// GameResult is judged from the final position. A position already mated gives 0-1 with no move. A
// halfmove clock of 99 plus one quiet move reaches the fifty-move draw. A bishop alone is a draw,
// but a bishop with a pawn is not.
TEST(PgnWriting, TheRealResult) {
  struct Case {
    const char* Why;
    const char* Fen;
    std::vector<std::string> Moves;
    const char* Result;
  } const cases[] = {
      {"White mates", "6k1/8/6K1/8/8/8/8/R7 w - - 0 1", {"a1a8"}, "1-0"},
      {"Black mates", kStartFen, {"f2f3", "e7e5", "g2g4", "d8h4"}, "0-1"},
      {"mated before any move", "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3", {}, "0-1"},
      {"stalemate", "7k/8/6K1/8/8/8/8/5Q2 w - - 0 1", {"f1f7"}, "1/2-1/2"},
      {"threefold repetition",
       kStartFen,
       {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1", "f6g8"},
       "1/2-1/2"},
      {"bare kings", "4k3/8/8/8/8/8/3p4/4K3 w - - 0 1", {"e1d2"}, "1/2-1/2"},
      {"a bishop alone cannot mate", "4k3/8/8/8/8/8/3p4/2B1K3 w - - 0 1", {"c1d2"}, "1/2-1/2"},
      {"a bishop and a pawn go on", "4k3/p7/8/8/8/8/3p4/2B1K3 w - - 0 1", {"c1d2"}, "*"},
      {"the fifty-move rule", "4k3/8/8/8/8/8/8/R3K3 w - - 99 80", {"a1a2"}, "1/2-1/2"},
      {"the game goes on", kStartFen, {"e2e4"}, "*"},
      {"no move yet", kStartFen, {}, "*"},
  };
  for (const Case& c : cases) {
    const chess::TGame game = Played(c.Fen, c.Moves);
    EXPECT_EQ(chess::GameResult(game), c.Result) << c.Why;
    const std::string pgn = chess::WritePgn(game, {});
    EXPECT_NE(pgn.find("[Result \"" + std::string(c.Result) + "\"]"), std::string::npos) << c.Why;
    // The result must be the last token, followed by exactly one newline: the substring holds the
    // result's length plus one character.
    EXPECT_EQ(pgn.substr(pgn.size() - std::string(c.Result).size() - 1), c.Result + std::string("\n"))
        << c.Why;
  }
}

// After two undos the current position is back after e4, yet all three moves are written, so
// WritePgn takes the whole record and not the current position.
TEST(PgnWriting, TheWholeRecordAsTheMoveListShowsIt) {
  chess::TGame game = Played(kStartFen, {"e2e4", "e7e5", "g1f3"});
  ASSERT_TRUE(game.UndoMove());
  ASSERT_TRUE(game.UndoMove());
  EXPECT_NE(chess::WritePgn(game, {}).find("1. e4 e5 2. Nf3 *"), std::string::npos);
}

// PlayLongGame gives 511 half moves. Every line must fit kPgnLineLength, more than 50 lines prove
// that the movetext wraps, and reading it back must give the same moves and the same final FEN.
TEST(PgnWriting, LinesOfAtMost80AndTheLongestGameReadsBack) {
  chess::TGame game;
  PlayLongGame(game);
  ASSERT_EQ(game.Record().HalfMoves(), 511);
  const std::string pgn = chess::WritePgn(game, {});
  std::size_t lines = 0;
  for (const std::string& line : Lines(pgn)) {
    ++lines;
    EXPECT_LE(line.size(), chess::kPgnLineLength) << line;
  }
  EXPECT_GT(lines, 50u);
  const chess::TPgnGame read = Read(pgn);
  EXPECT_EQ(MovesOf(read.Game), MovesOf(game));
  EXPECT_EQ(read.Game.Fen(), game.Fen());
}

// Each note after its move, the first before the first move; Black's move
// after a note carries its number again, and a note breaks neither a comment
// nor a line.
TEST(PgnWriting, NotesFollowTheirMoves) {
  // Note 0 goes before the first move and note i after move i. The first field is the NAG number,
  // with 0 meaning none, and the second is the evaluation, where empty means none. An empty note
  // writes nothing.
  const std::vector<chess::TPgnNote> notes = {
      {0, "0.20"}, {0, "-0.35"}, {2, "-1.40"}, {}, {4, "#-0"},
  };
  // The first line is 77 characters up to "$4", and adding " {[%eval #-0]}" would make 91, so the
  // last comment wraps onto the next line.
  EXPECT_EQ(Movetext(chess::WritePgn(Played(kStartFen, {"f2f3", "e7e5", "g2g4", "d8h4"}), {}, notes)),
            "{[%eval 0.20]} 1. f3 {[%eval -0.35]} 1... e5 $2 {[%eval -1.40]} 2. g4 Qh4# $4\n"
            "{[%eval #-0]} 0-1\n");
  // A bare NAG also makes Black's move take its "1..." number again, and a move whose note is
  // missing gets nothing.
  EXPECT_EQ(Movetext(chess::WritePgn(Played(kStartFen, {"e2e4", "e7e5"}), {}, {{}, {6, ""}})),
            "1. e4 $6 1... e5 *\n")
      << "notes may stop short of the moves";
  // The evaluation text loses its closing brace when written.
  EXPECT_EQ(Movetext(chess::WritePgn(Played(kStartFen, {"e2e4"}), {}, {{}, {0, "1} 2. d4 {"}})),
            "1. e4 {[%eval 1 2. d4 {]} *\n")
      << "an evaluation cannot end its comment";
  chess::TGame longGame;
  PlayLongGame(longGame);
  // 512 notes: one before the first move plus one for each of the 511 half moves.
  const std::vector<chess::TPgnNote> everywhere(512, {4, "#-12"});
  for (const std::string& line : Lines(chess::WritePgn(longGame, {}, everywhere)))
    EXPECT_LE(line.size(), chess::kPgnLineLength) << line;
}

// Quotes and backslashes in a tag value are written with a backslash before them and come back
// unchanged. A newline in a value reads back as a space, and a tag that is absent reads as "".
TEST(PgnWriting, TagValuesKeepQuotesAndBackslashes) {
  chess::TPgnTags tags;
  tags.White = R"(Jo "The Rook" \ Smith)";
  tags.Black = "line\nbreak";
  const std::string pgn = chess::WritePgn(chess::TGame(), tags);
  EXPECT_NE(pgn.find(R"([White "Jo \"The Rook\" \\ Smith"])"), std::string::npos) << pgn;
  const chess::TPgnGame read = Read(pgn);
  EXPECT_EQ(read.Tag("White"), tags.White);
  EXPECT_EQ(read.Tag("Black"), "line break");
  EXPECT_EQ(read.Tag("Annotator"), "");
}

// Moves holds the expected long names, space-separated; Result is what the reader reports for the
// game.
struct QuirkCase {
  const char* Why;
  std::string Text;
  const char* Moves;
  const char* Result;
};

// Each text must be accepted, and only its first game counts. A ';' comment runs to the end of its
// line, so c5 is the move read. A '%' at the start of a line hides that whole line. A result token
// ends the game, so later moves are ignored. A game with no result reads as "*", and a FEN tag
// counts even without SetUp.
const QuirkCase kQuirks[] = {
    {"export form", "[Event \"x\"]\n[Result \"*\"]\n\n1. e4 e5 2. Nf3 *\n", "e2e4 e7e5 g1f3", "*"},
    {"no tags", "1. e4 e5 *", "e2e4 e7e5", "*"},
    {"CR LF line ends", "[Event \"x\"]\r\n\r\n1. e4 e5\r\n2. Nf3 1-0\r\n", "e2e4 e7e5 g1f3", "1-0"},
    {"byte order mark", "\xEF\xBB\xBF[Event \"x\"]\n\n1. e4 *", "e2e4", "*"},
    {"blank lines first", "\n\n\n  1. e4 *", "e2e4", "*"},
    {"numbers glued to moves", "1.e4 e5 2.Nf3 Nc6 *", "e2e4 e7e5 g1f3 b8c6", "*"},
    {"Black's numbers", "1. e4 1... e5 2. Nf3 2...Nc6 *", "e2e4 e7e5 g1f3 b8c6", "*"},
    {"dots apart", "1 . e4 1 ... e5 *", "e2e4 e7e5", "*"},
    {"comments across lines", "1. e4 {best\nby test} e5 {} *", "e2e4 e7e5", "*"},
    {"line comments", "1. e4 ; e5 is not played\nc5 *", "e2e4 c7c5", "*"},
    {"nested variations", "1. e4 (1. d4 d5 (1... Nf6 {a (note)} 2. c4) 2. c4) e5 (1... c5; )\n) *",
     "e2e4 e7e5", "*"},
    {"NAGs and suffixes", "1. e4! $1 e5?! $6 2. Nf3!! $14 Nc6?? *", "e2e4 e7e5 g1f3 b8c6", "*"},
    {"escape lines", "% exported by hand\n1. e4\n%e5 is hidden\ne5 *", "e2e4 e7e5", "*"},
    {"castling with zeros", "1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 4. 0-0 *", "e2e4 e7e5 g1f3 b8c6 f1c4 f8c5 e1g1",
     "*"},
    {"check and mate marks", "1. f3 e5 2. g4 Qh4# 0-1", "f2f3 e7e5 g2g4 d8h4", "0-1"},
    {"a draw", "1. e4 e5 1/2-1/2", "e2e4 e7e5", "1/2-1/2"},
    {"moves after the result belong to no game", "1. e4 e5 0-1 2. Nf3", "e2e4 e7e5", "0-1"},
    {"no result at the end", "1. e4 e5", "e2e4 e7e5", "*"},
    {"the next game's tags end one without a result", "1. e4 e5\n\n[Event \"2\"]\n\n1. d4 *", "e2e4 e7e5",
     "*"},
    {"a game without moves", "[Event \"x\"]\n\n*", "", "*"},
    {"tags only", "[Event \"x\"]\n[White \"y\"]\n", "", "*"},
    {"a promotion without =",
     "[SetUp \"1\"]\n[FEN \"4k3/1P6/8/8/8/8/8/4K3 w - - 0 40\"]\n\n40. b8Q+ Kd7 41. Qb5+ *",
     "b7b8q e8d7 b8b5", "*"},
    {"a FEN without SetUp", "[FEN \"4k3/1P6/8/8/8/8/8/4K3 w - - 0 40\"]\n\n40. b8=N *", "b7b8n", "*"},
    {"long algebraic moves", "1. e2-e4 e7e5 2. Ng1-f3 *", "e2e4 e7e5 g1f3", "*"},
    {"tabs", "1.\te4\te5\t*", "e2e4 e7e5", "*"},
};

class PgnQuirks : public testing::TestWithParam<QuirkCase> {};

// The quirks are run one by one through the same Read helper.
TEST_P(PgnQuirks, ReadsTheFirstGame) {
  const QuirkCase& c = GetParam();
  const chess::TPgnGame read = Read(c.Text);
  EXPECT_EQ(MovesOf(read.Game), c.Moves) << c.Why;
  EXPECT_EQ(read.Result, c.Result) << c.Why;
}

INSTANTIATE_TEST_SUITE_P(Cases, PgnQuirks, testing::ValuesIn(kQuirks));

// Tags are kept as name/value pairs in file order. A value that is not valid UTF-8 is read as
// Latin-1 and converted, while valid UTF-8 is kept byte for byte.
TEST(PgnReading, TagsInFileOrderAndNamesInUtf8) {
  const chess::TPgnGame read = Read(
      "[Event \"Open\"]\n[White \"M\xFCller, J\xF6rg\"]\n[Black \"Gro\xC3\x9F\"]\n[WhiteElo \"2100\"]\n\n1. "
      "e4 *");
  ASSERT_EQ(read.Tags.size(), 4u);
  EXPECT_EQ(read.Tags[0], (std::pair<std::string, std::string>{"Event", "Open"}));
  EXPECT_EQ(read.Tag("White"), "M\xC3\xBCller, J\xC3\xB6rg") << "Latin-1 becomes UTF-8";
  EXPECT_EQ(read.Tag("Black"), "Gro\xC3\x9F") << "UTF-8 stays";
  EXPECT_EQ(read.Tag("WhiteElo"), "2100");
}

// A brace comment, a line comment, a variation or a NAG sets CommentsDropped. Braces inside a tag
// value do not.
TEST(PgnReading, SaysWhenCommentsVariationsOrAnnotationsWereLeftOut) {
  const std::pair<const char*, bool> cases[] = {
      {"1. e4 e5 *", false},        {"1. e4 {best} e5 *", true}, {"1. e4 ; note\ne5 *", true},
      {"1. e4 (1. d4) e5 *", true}, {"1. e4 $1 e5 *", true},     {"[Event \"{x}\"]\n\n1. e4 *", false},
  };
  for (const auto& [text, dropped] : cases) EXPECT_EQ(Read(text).CommentsDropped, dropped) << text;
}

// The main line's weak-move marks and [%eval] commands are kept, each with
// the position its move led to; whether anything else was read past is told
// apart from the comments, NAGs and variations the game keeps none of.
TEST(PgnReading, KeepsTheMainLinesMarksAndEvaluations) {
  using Notes = std::vector<chess::TPgnNote>;
  const struct {
    const char* Text;
    Notes Expected;
    bool Others;  // OtherCommentsDropped
  } cases[] = {
      {"1. e4 e5 *", {{}, {}, {}}, false},
      {"{[%eval 0.2]} 1. e4 $2 {[%eval 0.35]} 1... e5 $4 { [%eval #-3] }\n*",
       {{0, "0.2"}, {2, "0.35"}, {4, "#-3"}},
       false},
      {"1. e4? e5?? 2. Nf3?! Nc6!? 3. Bc4! *", {{}, {2, ""}, {4, ""}, {6, ""}, {}, {}}, false},
      {"1. e4?! $4 e5 $6 $2 *", {{}, {4, ""}, {2, ""}}, false},
      {"1. e4 {[%eval 0.35] [%clk 0:03:00]} e5 *", {{}, {0, "0.35"}, {}}, true},
      {"1. e4 {Inaccuracy. [%eval -0.6]} e5 *", {{}, {0, "-0.6"}, {}}, true},
      {"1. e4 $1 e5 $14 *", {{}, {}, {}}, true},
      {"$2 1. e4 *", {{}, {}}, true},
      {"1. e4 (1. d4 $2 {[%eval 0.1]}) e5 *", {{}, {}, {}}, true},
      {"1. e4 ; [%eval 0.1]\ne5 *", {{}, {}, {}}, true},
      {"1. e4 {[%evaluation 3]} {[%eval]} {[%eval 1} e5 *", {{}, {}, {}}, true},
  };
  for (const auto& c : cases) {
    const chess::TPgnGame read = Read(c.Text);
    EXPECT_EQ(read.Notes, c.Expected) << c.Text;
    EXPECT_EQ(read.OtherCommentsDropped, c.Others) << c.Text;
    // CommentsDropped must be set whenever the text holds any of { ; ( $, even when all of it was
    // kept as notes. Suffixes like "?" alone do not set it.
    const bool annotated = std::string_view(c.Text).find_first_of("{;($") != std::string_view::npos;
    EXPECT_EQ(read.CommentsDropped, annotated) << c.Text;
  }
}

// Black to move at 40: "#12" goes before Kd7, $6 with "0.00" after it, nothing after e4, and $2
// with "-3.25" after Ke6. It must all read back equal, with nothing else dropped.
TEST(PgnReading, NotesWrittenReadBack) {
  const chess::TGame game = Played("4k3/8/8/8/8/8/4P3/4K3 b - - 0 40", {"e8d7", "e2e4", "d7e6"});
  const std::vector<chess::TPgnNote> notes = {{0, "#12"}, {6, "0.00"}, {}, {2, "-3.25"}};
  const chess::TPgnGame read = Read(chess::WritePgn(game, {}, notes));
  EXPECT_EQ(MovesOf(read.Game), MovesOf(game));
  EXPECT_EQ(read.Notes, notes);
  EXPECT_FALSE(read.OtherCommentsDropped);
}

// Written again, a game read keeps every tag, its result and its start once.
TEST(PgnReading, ItsTagsWriteTheGameAgain) {
  // ECO and Annotator come after FEN and must be written back in that place. The Result tag 0-1 is
  // kept although the moves alone leave the game undecided.
  const std::string text =
      "[Event \"Club\"]\n[Site \"Oslo\"]\n[Date \"2024.03.01\"]\n[Round \"2\"]\n[White \"Ann\"]\n"
      "[Black \"Bo\"]\n[Result \"0-1\"]\n[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/4P3/4K3 w - - 0 40\"]\n"
      "[ECO \"C20\"]\n[Annotator \"Cy\"]\n\n40. e4 Kd7 0-1\n";
  const chess::TPgnGame read = Read(text);
  const chess::TPgnTags tags = read.WritableTags();
  EXPECT_EQ(tags.Result, "0-1");
  EXPECT_EQ(chess::WritePgn(read.Game, tags), text);

  // An undecided game leaves the result to the moves.
  EXPECT_EQ(Read("1. f3 e5 2. g4 Qh4# *").WritableTags().Result, "");
}

// Castling right Q lets White play O-O-O, after which no right is left. The record's own FEN
// counts from move 1, so the halfmove clock goes 5 to 7 and the full move 1 to 2, while MoveNumber
// follows the FEN tag: 30 to 31.
TEST(PgnReading, TheFenTagSetsTheStartAndTheNumbers) {
  const chess::TPgnGame read =
      Read("[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/8/R3K3 b Q - 5 30\"]\n\n30... Kd7 31. O-O-O+ *");
  EXPECT_EQ(MovesOf(read.Game), "e8d7 e1c1");
  EXPECT_EQ(read.Game.Fen(), "8/3k4/8/8/8/8/8/2KR4 b - - 7 2") << "the record counts from 1";
  EXPECT_EQ(read.Game.MoveNumber(), 31);
}

// Says must be the start of the error message, not all of it.
struct RefusalCase {
  const char* Why;
  std::string Text;
  const char* Says;
};

// Errors name the move with its number and dots for the side to move, with numbers taken from the
// FEN tag as in "30. O-O". A bad FEN tag is refused even with no move to play.
const RefusalCase kRefusals[] = {
    {"an illegal move", "1. e4 e5 2. Ke3 *", "move 2. Ke3: no legal move matches it"},
    {"Black's illegal move", "1. e4 e5 2. Nf3 Nf3 *", "move 2... Nf3: no legal move matches it"},
    {"an unreadable move", "1. e4 Z0 *", "move 1... Z0: not a move"},
    {"a null move", "1. e4 -- *", "move 1... --: not a move"},
    {"an ambiguous move", "[FEN \"4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1\"]\n\n1. Nd2 *",
     "move 1. Nd2: it is ambiguous: f3d2 or b1d2"},
    {"numbered from the FEN", "[FEN \"4k3/8/8/8/8/8/8/4K2R w - - 0 30\"]\n\n30. O-O *",
     "move 30. O-O: castling is not legal here"},
    {"a promotion without its piece", "[FEN \"4k3/1P6/8/8/8/8/8/4K3 w - - 0 1\"]\n\n1. b8 *",
     "move 1. b8: it names no piece"},
    {"a bad FEN tag", "[SetUp \"1\"]\n[FEN \"8/8 w\"]\n\n1. e4 *",
     "the FEN tag \"8/8 w\" is refused: a FEN has"},
    {"a bad FEN tag and no move", "[FEN \"x\"]\n\n*", "the FEN tag"},
    {"a FEN tag whose king can be taken", "[FEN \"4k3/8/8/8/8/8/4R3/4K3 w - - 0 1\"]\n\n1. Rxe8 *",
     "the FEN tag \"4k3/8/8/8/8/8/4R3/4K3 w - - 0 1\" is refused: the side not to move is in check"},
    {"nothing", "", "no game found"},
    {"blanks and comments only", " \n{nothing here}\n; nor here\n", "no game found"},
};

class PgnRefusals : public testing::TestWithParam<RefusalCase> {};

// A refusal must leave an earlier game untouched, start with Says, and stay on one line.
TEST_P(PgnRefusals, SayWhyAndChangeNothing) {
  const RefusalCase& c = GetParam();
  chess::TPgnGame game = Read("[Event \"kept\"]\n\n1. d4 *");
  std::istringstream in(c.Text);
  const chess::TResult<chess::TPgnGame> read = chess::ReadPgn(in);
  EXPECT_FALSE(read) << c.Why;
  const std::string& error = read.Error();
  EXPECT_EQ(error.rfind(c.Says, 0), 0u) << c.Why << " gave: " << error;
  EXPECT_EQ(error.find('\n'), std::string::npos) << c.Why;
  EXPECT_EQ(game.Tag("Event"), "kept") << c.Why;
  EXPECT_EQ(MovesOf(game.Game), "d2d4") << c.Why;
}

INSTANTIATE_TEST_SUITE_P(Cases, PgnRefusals, testing::ValuesIn(kRefusals));

// 511 half moves fill the record, ending on White's 256th move, so the extra move is Black's and
// is numbered "256...".
TEST(PgnReading, AGameLongerThanTheRecordIsRefused) {
  chess::TGame game;
  PlayLongGame(game);
  ASSERT_TRUE(game.RecordFull());
  const std::vector<std::string> moves = LegalMoves(game);
  ASSERT_FALSE(moves.empty());
  std::string pgn = chess::WritePgn(game, {});
  const std::string extra =
      chess::WriteSan(game.Position(), {Sq(moves[0].substr(0, 2)), Sq(moves[0].substr(2, 2)), 0});
  // rfind takes the last copy of the result, the one ending the movetext, so the Result tag is not
  // touched.
  pgn.insert(pgn.rfind(chess::GameResult(game)), extra + " ");  // before the result
  std::istringstream in(pgn);
  EXPECT_EQ(chess::ReadPgn(in).Error(),
            "move 256... " + extra + ": the game goes on past the 256 moves the game record holds");
}

// The reader takes the first game and stops right after it: what follows is
// left in the stream, unread, for whoever reads on.
TEST(PgnReading, StopsAfterTheFirstGame) {
  // The second game's leading blank lines stay in the stream for the next read. After "1/2-1/2"
  // even the newline is left, so the rest starts with two newlines.
  const std::string second = "\n\n[Event \"second\"]\n\n1. d4 d5 1/2-1/2\n";
  std::istringstream in("[Event \"first\"]\n\n1. e4 {x} e5 1-0" + second + "\n1. c4 *");
  chess::TResult<chess::TPgnGame> game = chess::ReadPgn(in);
  ASSERT_EQ(game.Error(), "");
  EXPECT_EQ(MovesOf(game->Game), "e2e4 e7e5");
  game = chess::ReadPgn(in);
  ASSERT_EQ(game.Error(), "");
  EXPECT_EQ(game->Tag("Event"), "second");
  EXPECT_EQ(MovesOf(game->Game), "d2d4 d7d5");
  EXPECT_EQ(game->Result, "1/2-1/2");
  const std::string rest(std::istreambuf_iterator<char>(in), {});
  EXPECT_EQ(rest, "\n\n1. c4 *");
}

// A tag line ends a game without a result: the newline before it is consumed, but the '[' stays
// for the next read.
TEST(PgnReading, AGameWithoutResultLeavesTheNextGamesTags) {
  std::istringstream in("1. e4 e5\n[Event \"second\"]\n\n1. d4 *");
  ASSERT_EQ(chess::ReadPgn(in).Error(), "");
  const std::string rest(std::istreambuf_iterator<char>(in), {});
  EXPECT_EQ(rest, "[Event \"second\"]\n\n1. d4 *");
}

// Whatever a stream holds, one game's tags, tags, comments and bytes are
// bounded, each with its own reason, and reading stops there; a game at each
// limit is read.
TEST(PgnReading, WhatOneGameMayHoldIsBounded) {
  // Builds count distinct tag lines and then the blank line that ends the tags.
  const auto tags = [](std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += "[Tag" + std::to_string(i) + " \"1\"]\n";
    return text + "\n";
  };
  const std::string tooManyTags = "the game has more than the 256 tags one game may hold";
  const std::string tagTooLong = "the tag \"Event\" is longer than the 4 KB one tag may hold";
  const std::string commentTooLong = "a comment is longer than the 64 KB one comment may hold";
  const std::string gameTooLong = "the game is longer than the 8 MB one game may take";
  const std::string tagAround = "[Event \"\"]";
  const std::string game = "1. e4 *";
  // The tag limit counts the whole tag including its 10 characters of framing, and the comment
  // limit counts its braces, so each longest case fills its limit exactly. With Endless set, the
  // stream never runs out, so only a limit can stop the reading. Tags repeated without end hit the
  // tag count first, while blank lines, NUL bytes and similar input hit the game size.
  const struct {
    const char* Why;
    std::string Text;
    std::string Endless;  // repeated after the text without end
    std::string Says;     // empty: the game is read
  } cases[] = {
      {"the most tags", tags(chess::kPgnMaxTags) + game, "", ""},
      {"a tag too many", tags(chess::kPgnMaxTags + 1) + game, "", tooManyTags},
      {"tags without end", "", "[A \"1\"]\r\n", tooManyTags},
      {"the longest tag",
       "[Event \"" + std::string(chess::kPgnMaxTagBytes - tagAround.size(), 'a') + "\"]\n" + game, "", ""},
      {"a tag a byte longer",
       "[Event \"" + std::string(chess::kPgnMaxTagBytes - tagAround.size() + 1, 'a') + "\"]\n" + game, "",
       tagTooLong},
      {"a tag without end", "[Event \"", "a", tagTooLong},
      {"the longest comment", "1. e4 {" + std::string(chess::kPgnMaxCommentBytes - 2, 'x') + "} *", "", ""},
      {"a comment a byte longer", "1. e4 {" + std::string(chess::kPgnMaxCommentBytes - 1, 'x') + "} *", "",
       commentTooLong},
      {"a comment without end", "1. e4 {", "x", commentTooLong},
      {"a line comment without end", "1. e4 ;", "x", commentTooLong},
      {"the longest game", std::string(chess::kPgnMaxGameBytes - game.size(), ' ') + game, "", ""},
      {"a game a byte longer", std::string(chess::kPgnMaxGameBytes - game.size() + 1, ' ') + game, "",
       gameTooLong},
      {"NUL bytes without end", "", std::string(1, '\0'), gameTooLong},
      {"blank lines without end", "", "\n", gameTooLong},
      {"escape lines without end", "", "%x\n", gameTooLong},
      {"comments before any game without end", "", "{} ", gameTooLong},
      {"variations opened without end", "1. e4 ", "(", gameTooLong},
      {"a word without end", "1. ", "e", gameTooLong},
  };
  // A read counts as passing only if the error matches and the moves are e2e4 exactly when no
  // error is expected.
  for (const auto& c : cases) {
    TEndlessBuffer buffer(c.Text, c.Endless);
    std::istream in(&buffer);
    const chess::TResult<chess::TPgnGame> read = chess::ReadPgn(in);
    EXPECT_EQ(read.Error(), c.Says) << c.Why;
    EXPECT_EQ(read ? MovesOf(read->Game) : "", c.Says.empty() ? "e2e4" : "") << c.Why;
  }
}

}  // namespace
