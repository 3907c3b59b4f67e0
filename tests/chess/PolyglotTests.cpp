// The Polyglot key against the nine test keys of the format's document, each
// reached both from its FEN and by playing its moves, and the format's move
// codes: castling as the king taking its rook, promotions, and codes that
// name no legal move.

#include "chess/ChessTesting.h"
#include "chess/Fen.h"
#include "chess/PolyglotKey.h"
#include "chess/PolyglotMove.h"

#include <optional>

namespace {

// Reads a full FEN. On failure it records a non-fatal failure with the reader's error and returns
// a default-built TPosition, so the remaining cases of a loop still run.
chess::TPosition PositionOf(const std::string& fen) {
  const chess::TResult<chess::TFen> read = chess::ReadFen(fen);
  EXPECT_TRUE(read) << fen << ": " << read.Error();
  return read ? read->Position : chess::TPosition();
}

// Parses a long name such as "e2e4" or "b7b8n". On failure it records a non-fatal failure and
// returns an empty TMove.
chess::TMove MoveOf(const std::string& name) {
  const chess::TResult<chess::TMove> move = chess::ReadLongName(name);
  EXPECT_TRUE(move) << name;
  return move ? *move : chess::TMove{};
}

// Each row gives a key two ways: from the FEN, and by playing Moves in order from a default-built
// position. Both must give Key.
struct KeyCase {
  std::vector<std::string> Moves;  // from the start position
  const char* Fen;
  std::uint64_t Key;
};

// The format document's test data.
const KeyCase kDocumentKeys[] = {
    {{}, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 0x463b96181691fc9c},
    {{"e2e4"}, "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1", 0x823c9b50fd114196},
    {{"e2e4", "d7d5"}, "rnbqkbnr/ppp1pppp/8/3p4/4P3/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 2", 0x0756b94461c50fb0},
    {{"e2e4", "d7d5", "e4e5"},
     "rnbqkbnr/ppp1pppp/8/3pP3/8/8/PPPP1PPP/RNBQKBNR b KQkq - 0 2",
     0x662fafb965db29d4},
    {{"e2e4", "d7d5", "e4e5", "f7f5"},
     "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3",
     0x22a48b5a8e47ff78},
    {{"e2e4", "d7d5", "e4e5", "f7f5", "e1e2"},
     "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPPKPPP/RNBQ1BNR b kq - 0 3",
     0x652a607ca3f242c1},
    {{"e2e4", "d7d5", "e4e5", "f7f5", "e1e2", "e8f7"},
     "rnbq1bnr/ppp1pkpp/8/3pPp2/8/8/PPPPKPPP/RNBQ1BNR w - - 0 4",
     0x00fdd303c946bdd9},
    {{"a2a4", "b7b5", "h2h4", "b5b4", "c2c4"},
     "rnbqkbnr/p1pppppp/8/8/PpP4P/8/1P1PPPP1/RNBQKBNR b KQkq c3 0 3",
     0x3c8123ea7b067637},
    {{"a2a4", "b7b5", "h2h4", "b5b4", "c2c4", "b4c3", "a1a3"},
     "rnbqkbnr/p1pppppp/8/8/P6P/R1p5/1P1PPPP1/1NBQKBNR b Kkq - 0 4",
     0x5c3f9b829b279560},
};

TEST(PolyglotKey, MatchesTheFormatsTestKeysFromFenAndFromPlay) {
  for (const KeyCase& c : kDocumentKeys) {
    // The FEN route carries the en-passant square only where the format's data lists one, as in
    // e3, d6, f6 and c3.
    EXPECT_EQ(chess::PolyglotKey(PositionOf(c.Fen)), c.Key) << c.Fen;
    // Play leaves an en-passant square after every double step, which counts
    // only beside a pawn that could take.
    chess::TPosition played;
    // Moves are applied one by one in listed order. The key after the last one must equal the key
    // read from the FEN.
    for (const std::string& move : c.Moves) played.Play(MoveOf(move));
    EXPECT_EQ(chess::PolyglotKey(played), c.Key) << c.Fen;
  }
}

TEST(PolyglotKey, CountsOnlyCastlingRightsThatCanStillBeUsed) {
  // A right whose rook has gone is no right.
  chess::TPosition rookless = PositionOf("4k3/8/8/8/8/8/8/4K2R w K - 0 1");
  // Editing Board directly moves the rook without going through play, so the K right from the FEN
  // stays set with no rook on h1.
  rookless.Board[chess::H1] = chess::kBlank;
  rookless.Board[chess::H2] = 'R';
  // The key must equal that of a position with no rights at all, so the key drops a right whose
  // corner rook is missing.
  EXPECT_EQ(chess::PolyglotKey(rookless), chess::PolyglotKey(PositionOf("4k3/8/8/8/8/8/7R/4K3 w - - 0 1")));
}

// The key counts the d file here only because a white pawn on e5 stands beside d5. Unlike the
// repetition rule in RulesTests, it does not ask whether the capture is legal.
TEST(PolyglotKey, CountsTheEnPassantFileBesideAPawnThoughTakingIsIllegal) {
  // exd6 would leave the king on a5 to the rook on h5.
  EXPECT_NE(chess::PolyglotKey(PositionOf("4k3/8/8/K2pP2r/8/8/8/8 w - d6 0 1")),
            chess::PolyglotKey(PositionOf("4k3/8/8/K2pP2r/8/8/8/8 w - - 0 1")));
}

// One move, given both as a long name and as its format code, in the position it is played from.
struct CodeCase {
  const char* Why;
  const char* Fen;
  const char* Move;  // e2e4 style
  std::uint16_t Code;
};

// Codes as the format lays them out: promotion << 12 | from << 6 | to, a
// square as 8 * row + file counted from a1 = 0.
const CodeCase kCodes[] = {
    {"pawn step", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "e2e4", 12 << 6 | 28},
    {"White castles short as e1h1", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1g1", 4 << 6 | 7},
    {"White castles long as e1a1", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1c1", 4 << 6 | 0},
    {"Black castles short as e8h8", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "e8g8", 60 << 6 | 63},
    {"Black castles long as e8a8", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "e8c8", 60 << 6 | 56},
    {"a king's plain step", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1f1", 4 << 6 | 5},
    {"promotion to a knight", "4k3/1P6/8/8/8/8/8/4K3 w - - 0 1", "b7b8n", 1 << 12 | 49 << 6 | 57},
    {"promotion to a queen", "4k3/1P6/8/8/8/8/8/4K3 w - - 0 1", "b7b8q", 4 << 12 | 49 << 6 | 57},
    {"Black promotes to a rook", "4k3/8/8/8/8/8/6p1/4K3 b - - 0 1", "g2g1r", 3 << 12 | 14 << 6 | 6},
    {"en passant", "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6", 36 << 6 | 43},
};

// Writes each move as a code and reads the code back; the read move's long name must match the
// original. Castling therefore goes out as king-takes-rook and comes back as the two-square king
// move. Example: e2e4 is from 8*1+4 = 12 and to 8*3+4 = 28, so the code is 12 << 6 | 28 = 796.
TEST(PolyglotMove, WritesAndReadsTheFormatsCodes) {
  for (const CodeCase& c : kCodes) {
    const chess::TPosition position = PositionOf(c.Fen);
    const chess::TMove move = MoveOf(c.Move);
    EXPECT_EQ(chess::PolyglotMoveCode(position, move), c.Code) << c.Why;
    const std::optional<chess::TMove> read = chess::ReadPolyglotMove(position, c.Code);
    // ASSERT stops the loop at the first unreadable code, since *read would have no value.
    ASSERT_TRUE(read) << c.Why;
    EXPECT_EQ(chess::LongName(*read), c.Move) << c.Why;
  }
}

// b7b8 with no piece is written with promotion bits 4, the queen's value as in kCodes. Reading the
// same code without those bits (49 << 6 | 57) is refused in kRefusedCodes, so here writing and
// reading do not mirror each other.
TEST(PolyglotMove, APromotionWithoutItsPieceIsWrittenAsAQueen) {
  const chess::TPosition position = PositionOf("4k3/1P6/8/8/8/8/8/4K3 w - - 0 1");
  EXPECT_EQ(chess::PolyglotMoveCode(position, MoveOf("b7b8")), 4 << 12 | 49 << 6 | 57);
}

// A code that must read as no move in the given position.
struct RefusedCode {
  const char* Why;
  const char* Fen;
  std::uint16_t Code;
};

// Worked squares: 20 << 6 | 28 is e3e4 onto an empty e3 pawn square. 52 << 6 | 36 is e7e5, Black's
// pawn with White to move. 4 << 12 | 12 << 6 | 20 is e2e3 carrying queen bits. The last code is
// e2e4 with bit 15 set.
const RefusedCode kRefusedCodes[] = {
    {"no piece of the mover there", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 20 << 6 | 28},
    {"the format's null move a1a1", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 0},
    {"the other side's piece", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 52 << 6 | 36},
    {"castling without the right", "r3k2r/8/8/8/8/8/8/R3K2R w Qkq - 0 1", 4 << 6 | 7},
    {"castling through an attacked square", "r3k2r/8/8/8/8/8/5r2/R3K2R w KQkq - 0 1", 4 << 6 | 7},
    {"a promotion without its piece", "4k3/1P6/8/8/8/8/8/4K3 w - - 0 1", 49 << 6 | 57},
    {"a piece for a move that promotes nothing", "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", 4 << 12 | 12 << 6 | 20},
    {"a promotion code beyond the queen", "4k3/1P6/8/8/8/8/8/4K3 w - - 0 1", 5 << 12 | 49 << 6 | 57},
    {"the sixteenth bit set", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
     1 << 15 | 12 << 6 | 28},
};

// Every code in the table must give an empty optional.
TEST(PolyglotMove, RefusesCodesThatNameNoLegalMove) {
  for (const RefusedCode& c : kRefusedCodes)
    EXPECT_FALSE(chess::ReadPolyglotMove(PositionOf(c.Fen), c.Code)) << c.Why;
}

}  // namespace
