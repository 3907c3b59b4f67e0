// FEN reading and writing.

#include "chess/ChessTesting.h"
#include "chess/Fen.h"

namespace {

using namespace std::string_literals;

// These are written in the form Fen() itself produces: only usable rights, an en-passant square
// only where a capture follows a double step (e3 and d6), and plain clocks. The last FEN, with the
// colours swapped, is read back unchanged as well.
TEST(Fen, ReadsWhatItWrites) {
  const char* const fens[] = {
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
      "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
      "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
      "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
      "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1",
      "rnbqkbnr/ppp1pppp/8/3pP3/8/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 1",
      "7k/8/8/8/8/8/8/K7 b - - 0 1",
      "RNBQKBNR/8/8/8/8/8/8/rnbqkbnr w - - 0 1",
  };
  for (const char* fen : fens) {
    chess::TGame game;
    LoadFen(game, fen);
    EXPECT_EQ(game.Fen(), fen);
  }
}

TEST(Fen, SetsTheWholeGameState) {
  chess::TGame game;
  PlayAll(game, {"e2e4", "e7e5"});
  LoadFen(game, "rnbqkbnr/ppp1pppp/8/8/3pP3/8/PPPP1PPP/RNBQKBNR b Kq e3 0 12");
  // The placement runs a8 to h1 with a space for each empty square: ranks 8 and 7, two empty
  // ranks, rank 4 with the black d-pawn beside the white e-pawn, an empty rank 3, then ranks 2 and
  // 1.
  EXPECT_EQ(game.Placement(), "rnbqkbnrppp pppp" + std::string(16, ' ') + "   pP   " + std::string(8, ' ') +
                                  "PPPP PPPRNBQKBNR");
  EXPECT_FALSE(game.WhiteToMove());
  EXPECT_EQ(game.CastlingAllowed(), chess::WhiteKingSide | chess::BlackQueenSide);
  EXPECT_EQ(game.EnPassant(), chess::E3);
  EXPECT_EQ(game.CurrentMove(), 1) << "a FEN starts a fresh record at move 1";
  std::vector<std::string> list;
  game.GetMoveList(list);
  EXPECT_TRUE(list.empty());
  // The two moves played before the load are gone from the record, so nothing can be undone.
  EXPECT_FALSE(game.UndoMove());
  // d4e3 is legal only because the e3 square was read from the FEN: the black pawn on d4 takes the
  // e4 pawn en passant.
  EXPECT_TRUE(Play(game, "d4e3"));
}

TEST(Fen, AcceptsMissingClocksAndExtraBlanks) {
  chess::TGame game;
  // Blanks at either end and runs of blanks between fields are skipped, and absent clocks are
  // written as 0 and 1.
  LoadFen(game, "  4k3/8/8/8/8/8/8/4K3   b  -  -  ");
  EXPECT_EQ(game.Fen(), "4k3/8/8/8/8/8/8/4K3 b - - 0 1");
  LoadFen(game, "4k3/8/8/8/8/8/8/4K3 w - - 7");
  EXPECT_EQ(game.Fen(), "4k3/8/8/8/8/8/8/4K3 w - - 7 1") << "the half-move clock is kept";
  // 9999 is the highest value either counter accepts; 10000 is refused in the malformed cases
  // below.
  const chess::TResult<chess::TFen> highest = chess::ReadFen("4k3/8/8/8/8/8/8/4K3 w - - 9999 9999");
  ASSERT_TRUE(highest) << highest.Error();
  EXPECT_EQ(highest->Position.HalfMoveClock, 9999);
  EXPECT_EQ(highest->FullMoveNumber, 9999);
  const chess::TResult<chess::TFen> padded = chess::ReadFen("4k3/8/8/8/8/8/8/4K3 w - - 00012 0");
  ASSERT_TRUE(padded) << padded.Error();
  EXPECT_EQ(padded->Position.HalfMoveClock, 12) << "leading zeros";
  EXPECT_EQ(padded->FullMoveNumber, 1) << "move 0 as move 1";
}

// A square that no double step of the side not to move can have passed over
// is dropped; the position stands.
TEST(Fen, DropsAnEnPassantSquareNoDoubleStepCanHavePassedOver) {
  const struct {
    const char* Read;
    const char* Written;
  } cases[] = {
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e6 0 1",
       "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"},
      {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e3 0 1",
       "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 1"},
      {"rnbqkb1r/ppppnppp/8/4p3/8/8/PPPPPPPP/RNBQKBNR w KQkq e6 0 1",
       "rnbqkb1r/ppppnppp/8/4p3/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"},
      {"rnbqkbnr/pppp1ppp/8/8/4p3/8/PPPPPPPP/RNBQKBNR b KQkq e3 0 1",
       "rnbqkbnr/pppp1ppp/8/8/4p3/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1"},
  };
  for (const auto& c : cases) {
    chess::TGame game;
    LoadFen(game, c.Read);
    EXPECT_EQ(game.EnPassant(), chess::None) << c.Read;
    EXPECT_EQ(game.Fen(), c.Written);
  }
}

// Captures and pawn moves start the half-move clock again, every other move
// advances it; going back in the record shows each position's own clock.
TEST(Fen, TheHalfMoveClockCarriesOn) {
  chess::TGame game;
  // From clock 7 the moves give 8 and 9, then 0 on the double step, on the en-passant capture, on
  // the rook capture a8a3, on e3e2 and on the king's capture f1e2.
  LoadFen(game, "r3k3/8/8/8/3p4/8/4P3/R3K3 w Qq - 7 20");
  const struct {
    const char* Move;
    int Clock;
  } steps[] = {{"a1a2", 8}, {"e8d8", 9}, {"e2e4", 0}, {"d4e3", 0}, {"a2a3", 1},
               {"a8a3", 0}, {"e1f1", 1}, {"e3e2", 0}, {"f1e2", 0}, {"d8d7", 1}};  // d4e3 takes en passant
  std::vector<std::string> fens = {game.Fen()};
  for (const auto& step : steps) {
    ASSERT_TRUE(Play(game, step.Move)) << step.Move << " in " << game.Fen();
    EXPECT_EQ(game.HalfMoveClock(), step.Clock) << step.Move;
    fens.push_back(game.Fen());
  }
  // The clock carries on from the loaded 7, but the move number restarts at 1 instead of 20.
  EXPECT_EQ(fens[1], "r3k3/8/8/8/3p4/8/R3P3/4K3 b q - 8 1");
  // i runs from fens.size() - 2 down to 0, so after each undo the FEN, clock included, must match
  // the one taken before that move.
  for (std::size_t i = fens.size() - 1; i-- > 0;) {
    ASSERT_TRUE(game.UndoMove());
    EXPECT_EQ(game.Fen(), fens[i]);
  }
  // The same moves are replayed on a bare position from the restored start, to show that Play
  // keeps the clock by itself.
  chess::TPosition played = game.Position();
  for (const auto& step : steps) {
    played.Play({Sq(std::string(step.Move).substr(0, 2)), Sq(std::string(step.Move).substr(2, 2)), 0});
    EXPECT_EQ(played.HalfMoveClock, step.Clock) << "made whole: " << step.Move;
  }
}

TEST(Fen, KeepsOnlyRightsWhoseKingAndRookAreInPlace) {
  // A right is kept only where its king and rook stand at home. Case 2 drops Q (no a1 rook) and k
  // (no h8 rook); case 3 drops both white rights because the king is on d1; case 4 shows that the
  // order of the letters doesn't matter.
  struct Case {
    const char* Fen;
    chess::CastleSet Rights;
  } const cases[] = {
      {"4k3/8/8/8/8/8/8/4K3 w KQkq - 0 1", 0},
      {"r3k3/8/8/8/8/8/8/4K2R w KQkq - 0 1", chess::WhiteKingSide | chess::BlackQueenSide},
      {"r3k2r/8/8/8/8/8/8/R2K3R w KQkq - 0 1", chess::BlackKingSide | chess::BlackQueenSide},
      {"r3k2r/8/8/8/8/8/8/R3K2R w qK - 0 1", chess::WhiteKingSide | chess::BlackQueenSide},
  };
  for (const Case& c : cases) {
    chess::TGame game;
    LoadFen(game, c.Fen);
    EXPECT_EQ(game.CastlingAllowed(), c.Rights) << c.Fen;
  }
}

TEST(Fen, WritesTheMoveNumberAndOnlyUsableRightsAndSquares) {
  chess::TGame game;
  PlayAll(game, {"e2e4", "e7e5", "g1f3"});
  EXPECT_EQ(game.Fen(), "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2");
  game.SetEnPassant(chess::E6);
  EXPECT_EQ(game.Fen(), "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2")
      << "no double step can have passed over e6 with Black to move";
  // Only Black's king and a8 rook stand at home, so q alone is written, although CastlingAllowed
  // still holds all four rights.
  game.SetPlacement("rnbqkbn pppp ppp" + std::string(48, ' '));
  EXPECT_EQ(game.CastlingAllowed(), chess::AllCastling);
  EXPECT_EQ(game.Fen(), "rnbqkbn1/pppp1ppp/8/8/8/8/8/8 b q - 1 2");
}

TEST(Fen, RefusesMalformedTextsAndKeepsTheBoard) {
  // Field counts of 3 and 7 are refused. A byte outside the notation is named in hex, NUL
  // included, and the s suffix keeps that string from ending at its NUL.
  struct Case {
    std::string Fen;
    const char* Says;
  } const cases[] = {
      {"", "4 to 6 fields"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq", "4 to 6 fields"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1 extra", "4 to 6 fields"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP w KQkq - 0 1", "7 ranks"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR/8 w - - 0 1", "more than 8 ranks"},
      {"rnbqkbnr/pppppppp/9/8/8/8/PPPPPPPP/RNBQKBNR w - - 0 1", "'9'"},
      {"rnbqkbnr/ppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - - 0 1", "rank 7"},
      {"rnbqkbnrp/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - - 0 1", "rank 8"},
      {"rnbqkbnr/pppppppp/72/8/8/8/PPPPPPPP/RNBQKBNR w - - 0 1", "rank 6"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBN w - - 0 1", "rank 1"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNX w - - 0 1", "'X'"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBN\xC3\xA9 w - - 0 1", "byte 0xC3"},
      {"rnbqkbnr/pppp\0ppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - - 0 1"s, "byte 0x00"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR W KQkq - 0 1", "side to move"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR white KQkq - 0 1", "side to move"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQxq - 0 1", "'x'"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KK - 0 1", "twice"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w -K - 0 1", "not '-'"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e9 0 1", "en-passant square"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e 0 1", "en-passant square"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - x 1",
       "the half-move clock must be a number from 0 to 9999"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 10000 1",
       "the half-move clock must be a number from 0 to 9999"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 -1",
       "the full-move number must be a number from 0 to 9999"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 10000",
       "the full-move number must be a number from 0 to 9999"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 99999999999999999999",
       "the full-move number must be a number from 0 to 9999"},
  };
  for (const Case& c : cases) {
    chess::TGame game;
    // Two moves are played first, so that a refused load can be shown to keep both the position
    // and the record.
    PlayAll(game, {"e2e4", "e7e5"});
    const std::string fen = game.Fen();
    const chess::TResult<void> loaded = game.LoadFen(c.Fen);
    EXPECT_FALSE(loaded) << c.Fen;
    // Only part of the message is matched, so the words around it are free to change.
    EXPECT_NE(loaded.Error().find(c.Says), std::string::npos) << c.Fen << " gave: " << loaded.Error();
    EXPECT_EQ(game.Fen(), fen) << c.Fen;
    EXPECT_TRUE(game.UndoMove()) << "the record is kept";
    EXPECT_FALSE(chess::ReadFen(c.Fen)) << "the reader alone refuses it too";
  }
}

}  // namespace
