// The game record: the move list, undo and replay of recorded positions.

#include "chess/ChessTesting.h"

#include <climits>

namespace {

// GetMoveList appends, so a fresh vector yields only this game's lines.
std::vector<std::string> MoveList(const chess::TGame& game) {
  std::vector<std::string> list;
  game.GetMoveList(list);
  return list;
}

// Black's half-moves are indented by fourteen spaces where White's carry a move number.
const std::string k14(14, ' ');

TEST(MoveList, OneLinePerHalfMove) {
  chess::TGame game;
  EXPECT_TRUE(MoveList(game).empty());
  PlayAll(game, {"e2e4"});
  // Entries use upper-case from-to squares joined by a dash.
  EXPECT_EQ(MoveList(game), (std::vector<std::string>{"1. E2-E4"}));
  PlayAll(game, {"e7e5", "g1f3"});
  EXPECT_EQ(MoveList(game), (std::vector<std::string>{"1. E2-E4", k14 + "E7-E5", "2. G1-F3"}));
}

TEST(MoveList, AppendsWithoutClearing) {
  chess::TGame game;
  PlayAll(game, {"e2e4"});
  std::vector<std::string> list = {"kept"};
  game.GetMoveList(list);
  EXPECT_EQ(list, (std::vector<std::string>{"kept", "1. E2-E4"}));
}

TEST(MoveList, WritesMoveNumbersInFull) {
  chess::TGame game;
  // Twenty-two half-moves reach move 11, so two-digit move numbers are checked.
  PlayAll(game, {"a2a3", "a7a6", "a3a4", "a6a5", "b2b3", "b7b6", "b3b4", "b6b5", "c2c3", "c7c6",
                 "c3c4", "c6c5", "d2d3", "d7d6", "d3d4", "d6d5", "e2e3", "e7e6", "e3e4", "e6e5"});
  PlayAll(game, {"f2f3", "f7f6"});
  const std::vector<std::string> list = MoveList(game);
  ASSERT_EQ(list.size(), 22u);
  EXPECT_EQ(list[18], "10. E3-E4");
  EXPECT_EQ(list[19], k14 + "E6-E5");
  EXPECT_EQ(list[20], "11. F2-F3");
}

TEST(MoveList, CastlingAndPromotionShowOnlyTheirTwoSquares) {
  chess::TGame game;
  LoadFen(game, "r3k3/6P1/8/8/8/8/8/4K2R w Kq - 0 1");
  // e1g1 and e8c8 list only the king's squares, and g7g8 names no piece, though the board gets a
  // queen.
  PlayAll(game, {"e1g1", "e8c8", "g7g8"});
  EXPECT_EQ(MoveList(game), (std::vector<std::string>{"1. E1-G1", k14 + "E8-C8", "2. G7-G8"}));
  ASSERT_TRUE(game.GotoMove(2, false));
  // G8 - 1 indexes the g8 square in the placement string.
  EXPECT_EQ(game.Placement()[chess::G8 - 1], 'Q') << "the slot after the promotion holds the new piece";
}

TEST(GotoMove, ShowsOnlyRecordedPositions) {
  chess::TGame game;
  // Nine half-moves end with Black to move on move 5.
  PlayAll(game, {"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "f8c5", "d2d3", "d7d6", "c1g5"});
  // The end is (5, Black).
  struct Case {
    // Moves such as 0, -1, 256, INT_MAX and INT_MIN must all simply be refused.
    int Move;
    bool White;
    bool Shown;
  } const cases[] = {{5, true, true},    {5, false, true},   {6, true, false},       {6, false, false},
                     {1, true, true},    {0, false, false},  {0, true, false},       {-1, true, false},
                     {256, true, false}, {257, true, false}, {INT_MAX, true, false}, {INT_MIN, false, false}};
  // A refused request must leave the FEN unchanged, and a granted one must land on that move and
  // side.
  for (const Case& c : cases) {
    const std::string fen = game.Fen();
    EXPECT_EQ(game.GotoMove(c.Move, c.White), c.Shown) << c.Move << (c.White ? " White" : " Black");
    if (c.Shown) {
      EXPECT_EQ(game.CurrentMove(), c.Move);
      EXPECT_EQ(game.WhiteToMove(), c.White);
    } else {
      EXPECT_EQ(game.Fen(), fen);
    }
  }
  ASSERT_TRUE(game.GotoMove(5, false));
  PlayAll(game, {"f7f6"});  // the end is (6, White) now
  EXPECT_TRUE(game.GotoMove(6, true));
  // (6, Black) is one half-move past the new end.
  EXPECT_FALSE(game.GotoMove(6, false));
}

TEST(GotoMove, RestoresRightsAndEnPassantSquare) {
  chess::TGame game;
  // e2e4 sets e3 as the en passant square, and e1e2 drops White's castling rights. d5d4 is a
  // single step, so no square is set, and c2c4 passing d4 sets c3.
  PlayAll(game, {"e2e4", "d7d5", "e1e2", "d5d4", "c2c4"});
  ASSERT_TRUE(game.GotoMove(1, false));
  EXPECT_EQ(game.EnPassant(), chess::E3);
  EXPECT_EQ(game.CastlingAllowed(), chess::AllCastling);
  ASSERT_TRUE(game.GotoMove(3, true));
  EXPECT_EQ(game.EnPassant(), chess::None);
  EXPECT_EQ(game.CastlingAllowed(), chess::BlackKingSide | chess::BlackQueenSide);
  ASSERT_TRUE(game.GotoMove(3, false));
  EXPECT_EQ(game.EnPassant(), chess::C3);
  EXPECT_EQ(game.Fen(), "rnbqkbnr/ppp1pppp/8/8/2PpP3/8/PP1PKPPP/RNBQ1BNR b kq c3 0 3");
  EXPECT_TRUE(Play(game, "d4c3")) << "en passant from a replayed position";
}

TEST(GotoMove, NeverShowsASlotNotWrittenInThisGame) {
  chess::TGame game;
  // A fresh game has recorded no slot, not even for the position shown.
  EXPECT_FALSE(game.GotoMove(1, true)) << "nothing recorded before the first move";
  EXPECT_EQ(game.Fen(), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");

  LoadFen(game, "4k3/8/8/8/8/8/8/R3K3 w Q - 0 1");
  PlayAll(game, {"a1a2", "e8e7"});
  // Reset must forget the loaded game's slots and bring back the start placement.
  game.Reset();
  EXPECT_FALSE(game.GotoMove(1, true)) << "the last game's first position is gone";
  EXPECT_FALSE(game.GotoMove(2, true));
  EXPECT_EQ(game.Placement(), "rnbqkbnrpppppppp" + std::string(32, ' ') + "PPPPPPPPRNBQKBNR");
}

TEST(UndoMove, TakesBackOneHalfMoveAtATime) {
  chess::TGame game;
  // Undo is refused when nothing has been played.
  EXPECT_FALSE(game.UndoMove());
  const std::string start = game.Fen();
  PlayAll(game, {"e2e4", "e7e5"});
  const std::string afterE4 = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1";
  ASSERT_TRUE(game.UndoMove());
  EXPECT_EQ(game.Fen(), afterE4);
  ASSERT_TRUE(game.UndoMove());
  EXPECT_EQ(game.Fen(), start);
  EXPECT_FALSE(game.UndoMove());
  EXPECT_EQ(MoveList(game).size(), 2u) << "undo keeps the record";
}

TEST(UndoMove, PlayingOnReplacesTheRest) {
  chess::TGame game;
  PlayAll(game, {"e2e4", "e7e5", "g1f3", "b8c6"});
  ASSERT_TRUE(game.UndoMove());
  ASSERT_TRUE(game.UndoMove());
  // Undo only moves back, so the list still ends at B8-C6 until a new move is played.
  EXPECT_EQ(MoveList(game).back(), k14 + "B8-C6");
  PlayAll(game, {"d2d4"});
  EXPECT_EQ(MoveList(game), (std::vector<std::string>{"1. E2-E4", k14 + "E7-E5", "2. D2-D4"}));
  EXPECT_FALSE(game.GotoMove(3, true)) << "the dropped half-moves are gone";
}

TEST(Record, AGameFromBlackToMoveStartsWithBlacksHalfMove) {
  chess::TGame game;
  // The record numbers from 1 whatever the FEN says: its move 40 becomes move 1, and going back to
  // the first slot shows fullmove 1 with a zero halfmove clock.
  LoadFen(game, "4k3/8/8/8/8/8/8/R3K3 b Q - 0 40");
  EXPECT_EQ(game.CurrentMove(), 1);
  // Nothing lies before the loaded position, so undo is refused.
  EXPECT_FALSE(game.UndoMove());
  PlayAll(game, {"e8e7", "a1a2", "e7e8"});
  EXPECT_EQ(MoveList(game), (std::vector<std::string>{k14 + "E8-E7", "2. A1-A2", k14 + "E7-E8"}));
  // (1, White) was never a position in this game, because Black moved first.
  EXPECT_FALSE(game.GotoMove(1, true));
  ASSERT_TRUE(game.GotoMove(1, false));
  EXPECT_FALSE(game.UndoMove());
  EXPECT_EQ(game.Fen(), "4k3/8/8/8/8/8/8/R3K3 b Q - 0 1");
}

TEST(Record, ASideToMoveSetByHandReadsNoSlotBeyondTheEnd) {
  // An earlier game leaves placement X (Ra2, Rh8) in slot (5, Black); the new
  // game has X twice and ends at (5, White). Flipping the side to move by hand
  // shows (5, Black), which this game has not recorded: no repetition there.
  const char* const fen = "4k2r/8/8/8/8/8/8/R3K3 w - - 0 1";
  chess::TGame game;
  LoadFen(game, fen);
  PlayAll(game, {"a1b1", "h8h7", "b1c1", "h7h8", "c1d1", "h8h7", "d1d2", "h7h8", "d2a2"});
  // Reloading starts a new record, while the first game's slot (5, Black) is left holding X.
  LoadFen(game, fen);
  PlayAll(game, {"a1a2", "h8h7", "a2a1", "h7h8", "a1a2", "h8h7", "a2b2", "h7h8"});
  game.SetWhiteToMove(false);
  EXPECT_FALSE(game.IsThreefoldRepetition());
  // After the flip, Black still has legal moves, and the rook move h8h1 is accepted.
  EXPECT_TRUE(game.HasLegalMove());
  EXPECT_TRUE(Play(game, "h8h1"));
}

}  // namespace
