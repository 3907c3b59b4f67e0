// The validity check of a position, as every reader of a position meets it.

#include "chess/ChessTesting.h"
#include "chess/Fen.h"
#include "chess/PositionCheck.h"

namespace {

// Each refused with its reason in words; the game asked to load it keeps its
// position and record.
TEST(PositionCheck, RefusesWhatNoGameCanReach) {
  const struct {
    const char* Fen;
    const char* Reason;
  } cases[] = {
      {"8/8/8/8/8/8/8/8 w - - 0 1", "White has no king"},
      {"8/8/8/8/8/8/8/4K3 w - - 0 1", "Black has no king"},
      {"4k3/8/8/8/8/8/8/K3K3 w - - 0 1", "White has 2 kings"},
      {"k3k3/8/8/8/8/8/8/4K2k b - - 0 1", "Black has 3 kings"},
      {"QQQQQQQQ/QQQQQQQQ/QQQQQQQk/8/8/8/8/4K3 w - - 0 1", "White has 24 pieces, more than 16"},
      {"rnbqkbnr/pppppppp/8/8/8/N7/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "White has 17 pieces, more than 16"},
      {"4k3/pppppppp/p7/8/8/8/8/4K3 w - - 0 1", "Black has 9 pawns, more than 8"},
      {"4k3/8/8/8/8/8/8/4K2P w - - 0 1", "White pawn on h1"},
      {"p3k3/8/8/8/8/8/8/4K3 b - - 0 1", "Black pawn on a8"},
      // The king of the side not to move could be taken: by a rook, a pawn,
      // the other king.
      {"4k3/8/8/8/8/8/4R3/4K3 w - - 0 1", "the side not to move is in check"},
      {"4k3/8/8/8/8/8/3p4/4K3 b - - 0 1", "the side not to move is in check"},
      {"8/8/8/8/8/8/3k4/4K3 w - - 0 1", "the side not to move is in check"},
  };
  for (const auto& c : cases) {
    chess::TGame game;
    PlayAll(game, {"e2e4", "e7e5"});
    const std::string before = game.Fen();
    const chess::TResult<void> loaded = game.LoadFen(c.Fen);
    EXPECT_FALSE(loaded) << c.Fen;
    EXPECT_EQ(loaded.Error(), c.Reason) << c.Fen;
    EXPECT_EQ(game.Fen(), before) << c.Fen;
    EXPECT_TRUE(game.UndoMove()) << "the record is kept";
  }
}

// The limits themselves, promoted pieces, and the side to move in check, even
// twice over, stand.
TEST(PositionCheck, AcceptsWhatAGameCanReach) {
  for (const char* fen : {
           "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
           "QQQQQQQQ/QQQQQQQ1/8/8/8/8/8/k3K3 b - - 0 1",
           "4k3/8/8/8/8/8/4r3/4K3 w - - 0 1",
           "4k3/8/8/8/1b6/8/4r3/4K3 w - - 0 1",
           "rnbqkbnr/ppp1pppp/8/8/3pP3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1",
       }) {
    chess::TGame game;
    LoadFen(game, fen);
    EXPECT_EQ(game.Fen(), fen);
  }
}

// The check judges a position however it was made.
TEST(PositionCheck, JudgesAPositionSetByPlacement) {
  chess::TPosition position;
  EXPECT_TRUE(chess::CheckPosition(position));
  position.SetPlacement(Letters("4k3/8/8/8/8/8/8/3PK3"));
  EXPECT_EQ(chess::CheckPosition(position).Error(), "White pawn on d1");
}

}  // namespace
