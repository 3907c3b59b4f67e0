// SAN writing and reading, case by case, and read back over every legal move
// of thousands of positions. The standard formats' oracle tests read and
// write SAN through pgn-extract.

#include "chess/ChessTesting.h"
#include "chess/San.h"
#include "chess/SpecialMoves.h"

#include <set>

namespace {

constexpr const char* kStartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
constexpr const char* kCastlings = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1";
constexpr const char* kPromotions = "r3k3/1P6/8/8/8/8/8/4K3 w - - 0 1";
constexpr const char* kTwoKnights = "4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1";
constexpr const char* kTwoRooks = "4k3/8/8/R7/8/8/8/R3K3 w - - 0 1";
constexpr const char* kThreeQueens = "6k1/8/8/8/8/Q7/8/Q1Q4K w - - 0 1";
constexpr const char* kPinnedKnight = "4k3/8/8/8/1b6/2N5/5N2/4K3 w - - 0 1";
constexpr const char* kEnPassant = "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1";

chess::TPosition PositionOf(const char* fen) {
  chess::TGame game;
  EXPECT_TRUE(game.LoadFen(fen)) << fen;
  return game.Position();
}

chess::TMove MoveOf(const std::string& name) {
  const chess::TResult<chess::TMove> move = chess::ReadLongName(name);
  EXPECT_TRUE(move) << name;
  return move ? *move : chess::TMove{};
}

struct SanCase {
  const char* Why;
  const char* Fen;
  const char* Move;
  const char* San;
};

const SanCase kWritten[] = {
    {"pawn step", kStartFen, "e2e4", "e4"},
    {"knight", kStartFen, "g1f3", "Nf3"},
    {"pawn capture", "4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "e4d5", "exd5"},
    {"en passant", kEnPassant, "e5d6", "exd6"},
    {"promotion with check", kPromotions, "b7b8q", "b8=Q+"},
    {"promotion to a knight", kPromotions, "b7b8n", "b8=N"},
    {"a promotion names its piece even unasked", kPromotions, "b7b8", "b8=Q+"},
    {"capture and promotion", kPromotions, "b7a8q", "bxa8=Q+"},
    {"rook capture", "r3k3/8/8/8/8/8/8/R3K3 w - - 0 1", "a1a8", "Rxa8+"},
    {"file tells the knights apart", kTwoKnights, "b1d2", "Nbd2"},
    {"the other knight", kTwoKnights, "f3d2", "Nfd2"},
    {"no rival for this square", kTwoKnights, "f3g5", "Ng5"},
    {"rank tells the rooks apart", kTwoRooks, "a1a3", "R1a3"},
    {"the other rook", kTwoRooks, "a5a3", "R5a3"},
    {"file and rank both needed", kThreeQueens, "a1b2", "Qa1b2"},
    {"rank alone", kThreeQueens, "a3b2", "Q3b2"},
    {"file alone", kThreeQueens, "c1b2", "Qcb2"},
    {"a pinned rival does not count", kPinnedKnight, "f2e4", "Ne4"},
    {"king side castling", kCastlings, "e1g1", "O-O"},
    {"queen side castling", kCastlings, "e1c1", "O-O-O"},
    {"black castles", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "e8c8", "O-O-O"},
    {"the castling rook checks", "5k2/8/8/8/8/8/8/4K2R w K - 0 1", "e1g1", "O-O+"},
    {"mate", "rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR b KQkq - 0 2", "d8h4", "Qh4#"},
    {"en passant uncovers check", "8/8/8/k2pP2R/8/8/8/4K3 w - d6 0 1", "e5d6", "exd6+"},
    {"promotion mates", "k7/2P5/1K6/8/8/8/8/8 w - - 0 1", "c7c8q", "c8=Q#"},
    {"under-promotion gives nothing", "k7/2P5/1K6/8/8/8/8/8 w - - 0 1", "c7c8n", "c8=N"},
    {"stalemate has no mark", "7k/8/6K1/8/8/8/8/5Q2 w - - 0 1", "f1f7", "Qf7"},
    {"king capture", "4k3/8/8/8/8/8/3r4/4K3 w - - 0 1", "e1d2", "Kxd2"},
};

class SanWriting : public testing::TestWithParam<SanCase> {};

TEST_P(SanWriting, WritesTheStandardForm) {
  const SanCase& c = GetParam();
  EXPECT_EQ(chess::WriteSan(PositionOf(c.Fen), MoveOf(c.Move)), c.San) << c.Why;
}

INSTANTIATE_TEST_SUITE_P(Cases, SanWriting, testing::ValuesIn(kWritten));

struct ReadCase {
  const char* Why;
  const char* Fen;
  const char* Text;
  const char* Move;
};

const ReadCase kRead[] = {
    {"plain", kStartFen, "Nf3", "g1f3"},
    {"check mark", kStartFen, "Nf3+", "g1f3"},
    {"annotation", kStartFen, "Nf3!?", "g1f3"},
    {"mate mark and annotation", "rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR b KQkq - 0 2", "Qh4#!",
     "d8h4"},
    {"long form", kStartFen, "Ng1f3", "g1f3"},
    {"long form with a hyphen", kStartFen, "Ng1-f3", "g1f3"},
    {"squares only", kStartFen, "g1f3", "g1f3"},
    {"pawn by its squares", kStartFen, "e2e4", "e2e4"},
    {"pawn with a hyphen", kStartFen, "e2-e4", "e2e4"},
    {"pawn letter", kStartFen, "Pe4", "e2e4"},
    {"a capture mark where nothing is taken", kStartFen, "Nxf3", "g1f3"},
    {"a capture without its mark", "4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "ed5", "e4d5"},
    {"capture with a colon", "4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "e:d5", "e4d5"},
    {"en passant", kEnPassant, "exd6", "e5d6"},
    {"castling with letters", kCastlings, "O-O", "e1g1"},
    {"castling with zeros", kCastlings, "0-0", "e1g1"},
    {"long castling with zeros", kCastlings, "0-0-0+", "e1c1"},
    {"castling in lower case", kCastlings, "o-o-o", "e1c1"},
    {"castling as the king's step", kCastlings, "Kg1", "e1g1"},
    {"castling by squares", kCastlings, "e1g1", "e1g1"},
    {"black castles", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "O-O", "e8g8"},
    {"promotion with =", kPromotions, "b8=N", "b7b8n"},
    {"promotion without =", kPromotions, "b8Q", "b7b8q"},
    {"promotion in lower case", kPromotions, "b8=r", "b7b8r"},
    {"promotion by squares", kPromotions, "b7b8b", "b7b8b"},
    {"capture and promotion", kPromotions, "bxa8=Q+", "b7a8q"},
    {"file", kTwoKnights, "Nbd2", "b1d2"},
    {"rank", kTwoRooks, "R1a3", "a1a3"},
    {"file and rank", kThreeQueens, "Qa1b2", "a1b2"},
    {"more than needed", kTwoKnights, "Nf3d2", "f3d2"},
    {"the pinned rival is no rival", kPinnedKnight, "Ne4", "f2e4"},
};

class SanReading : public testing::TestWithParam<ReadCase> {};

TEST_P(SanReading, ReadsWhatRealFilesWrite) {
  const ReadCase& c = GetParam();
  const chess::TResult<chess::TMove> move = chess::ReadSan(PositionOf(c.Fen), c.Text);
  ASSERT_EQ(move.Error(), "") << c.Why << ": " << c.Text;
  EXPECT_EQ(chess::LongName(*move), c.Move) << c.Why << ": " << c.Text;
}

INSTANTIATE_TEST_SUITE_P(Cases, SanReading, testing::ValuesIn(kRead));

struct RefusalCase {
  const char* Why;
  const char* Fen;
  const char* San;
  const char* Says;
};

const RefusalCase kRefused[] = {
    {"nothing", kStartFen, "", "not a move"},
    {"no move at all", kStartFen, "xyz", "not a move"},
    {"a square off the board", kStartFen, "Ni3", "not a move"},
    {"a null move", kStartFen, "--", "not a move"},
    {"a king for a promotion", kPromotions, "b8=K", "not a move"},
    {"trailing text", kStartFen, "Nf3f", "not a move"},
    {"a move of the other side", kStartFen, "Nf6", "no legal move"},
    {"a pawn too far", kStartFen, "e5", "no legal move"},
    {"the pinned knight", kPinnedKnight, "Nce4", "no legal move"},
    {"a king into check", "4k3/8/8/8/8/8/3r4/4K3 w - - 0 1", "Kd1", "no legal move"},
    {"the wrong piece on the square", kStartFen, "Bg1f3", "no legal move"},
    {"two knights", kTwoKnights, "Nd2", "ambiguous: f3d2 or b1d2"},
    {"two pawns", "4k3/8/8/3p4/2P1P3/8/8/4K3 w - - 0 1", "xd5", "ambiguous"},
    {"three queens, rank alone", kThreeQueens, "Q1b2", "ambiguous: a1b2 or c1b2"},
    {"a promotion without its piece", kPromotions, "b8", "names no piece"},
    {"a piece for no promotion", kStartFen, "e4=Q", "promotes"},
    {"castling without the right", "r3k2r/8/8/8/8/8/8/R3K2R w - - 0 1", "O-O", "castling"},
    {"castling at the start", kStartFen, "O-O-O", "castling"},
};

class SanRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(SanRefusal, SaysWhy) {
  const RefusalCase& c = GetParam();
  const chess::TResult<chess::TMove> move = chess::ReadSan(PositionOf(c.Fen), c.San);
  const std::string& error = move.Error();
  EXPECT_NE(error.find(c.Says), std::string::npos) << c.Why << ": '" << c.San << "' gave: " << error;
  EXPECT_FALSE(move) << c.Why << ": no move is given";
}

INSTANTIATE_TEST_SUITE_P(Cases, SanRefusal, testing::ValuesIn(kRefused));

// Every legal move of every position of random games, promotions to each
// piece: its SAN is its own in the position and reads back to the move.
TEST(San, EveryLegalMoveReadsBackFromItsOwnText) {
  const char* const starts[] = {kStartFen,
                                "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
                                "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
                                "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1"};
  int moves = 0;
  for (const char* start : starts) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
      const chess::TGame played = RandomGame(start, seed, 120);
      chess::TGame game;
      ASSERT_TRUE(game.LoadFen(start));
      std::vector<chess::TMove> line = played.RecordedMoves();
      line.push_back({});  // the last position too
      for (const chess::TMove& next : line) {
        const chess::TPosition& position = game.Position();
        std::set<std::string> texts;
        for (const std::string& name : LegalMoves(game)) {
          chess::TMove move = MoveOf(name);
          const bool promotes = chess::IsPromotion(position.Board[move.From], move.To);
          for (const char piece : promotes ? std::string("qrbn") : std::string(1, '\0')) {
            move.Promotion = piece;
            ++moves;
            const std::string san = chess::WriteSan(position, move);
            EXPECT_TRUE(texts.insert(san).second) << san << " twice in " << game.Fen();
            const chess::TResult<chess::TMove> read = chess::ReadSan(position, san);
            ASSERT_EQ(read.Error(), "") << san << " in " << game.Fen();
            EXPECT_EQ(*read, move) << san << " in " << game.Fen();
          }
        }
        if (next.From != chess::None) {
          ASSERT_TRUE(game.ExecuteMove(next));
        }
      }
    }
  }
  EXPECT_GT(moves, 20000);
}

}  // namespace
