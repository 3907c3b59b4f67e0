// The UCI text a graphical interface reads and writes: an engine's handshake
// and moves, its strength settings, and the position it is asked about.

#include "chess/Fen.h"
#include "chess/MessageText.h"
#include "uci/UciPosition.h"
#include "uci/UciProtocol.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The start of stockfish 15.1's answer to "uci".
const std::vector<std::string> kStockfishHandshake = {
    "Stockfish 15.1 by the Stockfish developers (see AUTHORS file)",
    "id name Stockfish 15.1",
    "id author the Stockfish developers (see AUTHORS file)",
    "",
    "option name Debug Log File type string default ",
    "option name Hash type spin default 16 min 1 max 33554432",
    "option name Clear Hash type button",
    "option name UCI_LimitStrength type check default false",
    "option name UCI_Elo type spin default 1350 min 1350 max 2850",
    "option name EvalFile type string default nn-ad9b42354671.nnue",
};

// Feeds the recorded answer to "uci" through the reader line by line, as an engine would send it;
// no line before "uciok" may end the handshake, and the trailing carriage return on "uciok" must
// not stop it from ending it.
uci::TIdentity StockfishIdentity() {
  uci::TIdentity identity;
  for (const std::string& line : kStockfishHandshake)
    EXPECT_FALSE(uci::ReadHandshakeLine(line, identity)) << line;
  EXPECT_TRUE(uci::ReadHandshakeLine("uciok\r", identity));
  return identity;
}

TEST(UciProtocol, HandshakeGivesNameAuthorAndOptions) {
  const uci::TIdentity identity = StockfishIdentity();
  EXPECT_EQ(identity.Name, "Stockfish 15.1");
  EXPECT_EQ(identity.Author, "the Stockfish developers (see AUTHORS file)");
  // Of the ten recorded lines, six are option lines, so six options are kept; the banner, the two
  // id lines and the empty line add none.
  ASSERT_EQ(identity.Options.size(), 6u);

  // Options are found by name without regard to case: "debug log file" finds the option, whose
  // stored name keeps the engine's own spelling.
  const uci::TOption* log = identity.Find("debug log file");
  ASSERT_NE(log, nullptr);
  EXPECT_EQ(log->Name, "Debug Log File");
  EXPECT_EQ(log->Type, "string");
  EXPECT_EQ(log->Default, "");
  EXPECT_EQ(identity.Find("Clear Hash")->Type, "button");
  const uci::TOption* hash = identity.Find("Hash");
  EXPECT_EQ(hash->Default, "16");
  // Unlike the default, which stays text, the maximum is read as a number.
  EXPECT_EQ(hash->Max, 33554432);
  EXPECT_EQ(identity.Find("Threads"), nullptr);

  // Both UCI_LimitStrength and UCI_Elo are offered, so the range is UCI_Elo's own min and max,
  // 1350 to 2850.
  const std::optional<uci::TEloRange> range = uci::EloRangeOf(identity);
  ASSERT_TRUE(range);
  EXPECT_EQ(range->Min, 1350);
  EXPECT_EQ(range->Max, 2850);
}

// Only a line that is the word "uciok" alone, surrounding spaces aside, returns true; a line that
// merely contains it, and id or option lines missing their values, neither end the handshake nor
// add a name or option.
TEST(UciProtocol, OnlyAPlainUciokEndsTheHandshake) {
  uci::TIdentity identity;
  for (const char* line : {"uciok now", "info string uciok", "id name", "option type spin"})
    EXPECT_FALSE(uci::ReadHandshakeLine(line, identity)) << line;
  EXPECT_TRUE(uci::ReadHandshakeLine("  uciok ", identity));
  EXPECT_TRUE(identity.Options.empty());
  EXPECT_EQ(identity.Name, "");
}

// Whatever an engine calls itself, the player sees a short name on one line,
// written in its own direction.
TEST(UciProtocol, AnEnginesNameIsShownCleanAndShort) {
  // Each case pairs the raw handshake line with the name shown: control characters and direction
  // marks are dropped, a long name is cut to chess::kQuotedLength characters plus an ellipsis, and
  // when nothing is left, or no name was sent, the fallback passed to NameOf is shown.
  const struct {
    std::string Line;
    std::string Shown;
  } cases[] = {
      {"id name Stockfish 15.1", "Stockfish 15.1"},
      {"id name Evil\x01\x07"
       "Engine\x1B[2J\x7F",
       "EvilEngine[2J"},
      {"id name \u202Eevil\u2066, full strength", "evil, full strength"},
      {"id name " + std::string(900 * 1024, 'x'), std::string(chess::kQuotedLength, 'x') + "\u2026"},
      {"id name \x01\u202E", "fake-engine"},  // nothing left: the program's file
      {"id author someone", "fake-engine"},
  };
  for (const auto& c : cases) {
    uci::TIdentity identity;
    uci::ReadHandshakeLine(c.Line, identity);
    EXPECT_EQ(uci::NameOf(identity, "fake-engine"), c.Shown) << c.Line.substr(0, 40);
  }
  // The fallback is cleaned the same way as an engine's name.
  EXPECT_EQ(uci::NameOf({}, "fake\x1B\u202E-engine"), "fake-engine");
}

// Elo 0 means full strength, so only the limit is switched off; any other value turns the limit on
// and is clamped into the engine's range, so 400 becomes 1350 and 3500 becomes 2850.
TEST(UciProtocol, StrengthIsLimitedWithinTheEnginesRangeOrLeftFull) {
  const uci::TIdentity stockfish = StockfishIdentity();
  const std::string limitOn = "setoption name UCI_LimitStrength value true";
  const std::string limitOff = "setoption name UCI_LimitStrength value false";
  struct TCase {
    int Elo;
    std::vector<std::string> Commands;
  };
  for (const TCase& c : std::vector<TCase>{
           {0, {limitOff}},
           {1350, {limitOn, "setoption name UCI_Elo value 1350"}},
           {1700, {limitOn, "setoption name UCI_Elo value 1700"}},
           {400, {limitOn, "setoption name UCI_Elo value 1350"}},
           {3500, {limitOn, "setoption name UCI_Elo value 2850"}},
       })
    EXPECT_EQ(uci::StrengthCommands(stockfish, c.Elo), c.Commands) << c.Elo;

  // Without both options an engine plays at full strength, untouched.
  uci::TIdentity eloOnly;
  // UCI_Elo alone, without UCI_LimitStrength, gives no range, so no command is produced even for
  // 1500, inside 1000 to 2000.
  uci::ReadHandshakeLine("option name UCI_Elo type spin default 1500 min 1000 max 2000", eloOnly);
  EXPECT_FALSE(uci::EloRangeOf(eloOnly));
  EXPECT_TRUE(uci::StrengthCommands(eloOnly, 1500).empty());
  EXPECT_TRUE(uci::StrengthCommands(uci::TIdentity(), 0).empty());
}

// A line not starting with the word "bestmove" gives no value, a bare "bestmove" gives an empty
// string, and otherwise the first word after it comes back as written, "(none)" included; tabs and
// a trailing carriage return separate words like spaces.
TEST(UciProtocol, BestMoveLinesAreTold) {
  EXPECT_EQ(uci::BestMoveOf("bestmove e2e4 ponder e7e5"), "e2e4");
  EXPECT_EQ(uci::BestMoveOf("bestmove\ta7a8q\r"), "a7a8q");
  EXPECT_EQ(uci::BestMoveOf("bestmove"), "");
  EXPECT_EQ(uci::BestMoveOf("bestmove (none)"), "(none)");
  EXPECT_FALSE(uci::BestMoveOf("info depth 3 pv e2e4 bestmove"));
  EXPECT_FALSE(uci::BestMoveOf("bestmoves e2e4"));
  EXPECT_TRUE(uci::IsWord(" readyok\r", "readyok"));
  EXPECT_FALSE(uci::IsWord("readyok now", "readyok"));
}

// Milliseconds are rounded up to whole seconds and the unit is singular only for exactly one, so
// 1001 ms reads as 2 seconds.
TEST(UciProtocol, LimitsAreSaidInWholeSecondsRoundedUp) {
  EXPECT_EQ(uci::InSeconds(1000), "1 second");
  EXPECT_EQ(uci::InSeconds(1001), "2 seconds");
  EXPECT_EQ(uci::InSeconds(15000), "15 seconds");
}

// EXPECT rather than ASSERT, since gtest's ASSERT macros can only be used in functions returning
// void.
chess::TGame Played(std::string_view fen, const std::vector<chess::TMove>& moves) {
  chess::TGame game;
  EXPECT_TRUE(game.LoadFen(fen));
  for (const chess::TMove& move : moves) EXPECT_TRUE(game.ExecuteMove(move)) << chess::LongName(move);
  return game;
}

TEST(UciPosition, TheEngineSeesTheGameUpToTheShownPosition) {
  using enum chess::Square;
  chess::TGame game = Played(chess::kStartFen, {{E2, E4}, {E7, E5}, {G1, F3}});
  // The game is replayed from "startpos" as long-algebraic moves, one per ply played.
  EXPECT_EQ(uci::QuestionOf(game).Command, "position startpos moves e2e4 e7e5 g1f3");
  EXPECT_EQ(uci::QuestionOf(game).Position.Placement(), game.Placement());
  EXPECT_FALSE(uci::QuestionOf(game).Position.WhiteToMove);

  // After an undo the record still holds the move taken back; the engine is
  // asked about the shown position.
  ASSERT_TRUE(game.UndoMove());
  // The undone g1f3 is left out of the command, so White is to move again.
  const uci::TQuestion undone = uci::QuestionOf(game);
  EXPECT_EQ(undone.Command, "position startpos moves e2e4 e7e5");
  EXPECT_TRUE(undone.Position.WhiteToMove);
  EXPECT_EQ(undone.Position.Placement(), game.Placement());

  // A game without moves is asked with "startpos" and no moves list at all.
  EXPECT_EQ(uci::QuestionOf(chess::TGame()).Command, "position startpos");
}

TEST(UciPosition, AGameFromAPositionIsAskedByItsFenWithPromotionsNamed) {
  using enum chess::Square;
  const std::string fen = "8/P6k/8/8/8/8/6K1/8 w - - 0 40";
  const chess::TGame game = Played(fen, {{A7, A8, 'n'}, {H7, G6}});
  const uci::TQuestion question = uci::QuestionOf(game);
  // A game loaded from a FEN is asked by that FEN plus its moves, with a promotion's piece as a
  // lowercase letter after the squares; the resulting position holds a white knight on a8.
  EXPECT_EQ(question.Command, "position fen " + fen + " moves a7a8n h7g6");
  EXPECT_EQ(question.Position.Board[A8], 'N');

  // A placement set by hand is no longer reached by the record: the shown
  // position alone is asked about.
  chess::TGame edited = game;
  // The placement string runs from A8 onward, so A8 - A8 is index 0; this placement cannot be
  // reached by the record, so only a FEN of the shown position is sent.
  std::string placement(64, ' ');
  placement[A8 - A8] = 'N';
  placement[G7 - A8] = 'k';
  placement[G2 - A8] = 'K';
  edited.SetPlacement(placement);
  // Move 40 ended with Black's reply h7g6, so the FEN counts move 41, with no castling or en
  // passant square.
  const uci::TQuestion alone = uci::QuestionOf(edited);
  // The king moved after the promotion: one half-move toward the fifty.
  EXPECT_EQ(alone.Command, "position fen N7/6k1/8/8/8/8/6K1/8 w - - 1 41");
  EXPECT_EQ(alone.Position.Placement(), edited.Placement());
}

TEST(UciPosition, AnAnswerIsJudgedByTheRulesWithItsPromotionLetter) {
  const chess::TGame start;
  // White's pawn on b7 can capture on a8 or advance to b8, and White may castle either way with a
  // clear path, so e1g1 and e1c1 are legal while a8a1 moves Black's rook out of turn.
  const chess::TResult<chess::TFen> read = chess::ReadFen("r3k3/1P6/8/8/8/8/8/R3K2R w KQq - 0 1");
  ASSERT_TRUE(read) << read.Error();
  const chess::TPosition& promotion = read->Position;
  struct TCase {
    const chess::TPosition& Position;
    const char* Move;
    bool Legal;
  };
  for (const TCase& c : std::vector<TCase>{
           {start.Position(), "e2e4", true},
           {start.Position(), "g1f3", true},
           {start.Position(), "e2e5", false},
           {start.Position(), "e7e5", false},  // not the side to move
           {start.Position(), "e2e4q", false},
           {promotion, "b7a8q", true},
           {promotion, "b7b8n", true},
           {promotion, "b7b8", false},  // UCI names the piece
           {promotion, "e1g1", true},
           {promotion, "e1c1", true},
           {promotion, "e1e2", true},
           {promotion, "a8a1", false},
       }) {
    // "b7b8" reads as a move but is illegal, because a pawn reaching the last rank must name its
    // piece; "e2e4q" names one on a move that is no promotion.
    const chess::TResult<chess::TMove> move = chess::ReadLongName(c.Move);
    ASSERT_TRUE(move) << c.Move;
    EXPECT_EQ(uci::IsLegalAnswer(c.Position, *move), c.Legal) << c.Move;
  }
}

}  // namespace
