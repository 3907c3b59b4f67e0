// Polyglot opening books: the file layout, unusual files, the weighted pick;
// books that Debian's polyglot makes from a PGN file and Debian's gnuchess
// book, read as polyglot itself reads them; and the book the build makes from
// the opening table.

#include "chess/ChessTesting.h"
#include "chess/EndlessStream.h"
#include "chess/Fen.h"
#include "chess/OpeningBook.h"
#include "chess/Openings.h"
#include "chess/PolyglotKey.h"
#include "chess/PolyglotMove.h"
#include "chess/San.h"
#include "support/Process.h"
#include "support/TempFile.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

// A default TPosition, the same one After starts every line from, serves as the start of the game.
const chess::TPosition kStart;

// Writes entries through WriteBook into a string, so the byte layout and Read can be checked
// without files.
std::string BookBytes(const std::vector<chess::TBookEntry>& entries) {
  std::ostringstream out;
  chess::WriteBook(out, entries);
  return out.str();
}

// The reading counterpart of BookBytes, through TOpeningBook::Read on an in-memory stream.
chess::TResult<chess::TOpeningBook> ReadBook(const std::string& bytes) {
  std::istringstream in(bytes);
  return chess::TOpeningBook::Read(in);
}

// A name that cannot be read records a failure and gives a default TMove, so the test goes on and
// shows its other failures.
chess::TMove MoveOf(const std::string& name) {
  const chess::TResult<chess::TMove> move = chess::ReadLongName(name);
  EXPECT_TRUE(move) << name;
  return move ? *move : chess::TMove{};
}

// The key and move code are computed from the position itself, so an entry matches what a later
// Moves(position) lookup asks for.
chess::TBookEntry Entry(const chess::TPosition& position, const std::string& move, std::uint16_t weight) {
  return {chess::PolyglotKey(position), chess::PolyglotMoveCode(position, MoveOf(move)), weight};
}

// "e2e4:3 d2d4:1", the book's order.
std::string Listed(const std::vector<chess::TBookMove>& moves) {
  std::string text;
  for (const chess::TBookMove& move : moves)
    text += (text.empty() ? "" : " ") + chess::LongName(move.Move) + ":" + std::to_string(move.Weight);
  return text;
}

// The position after moves in SAN from the start.
chess::TPosition After(const std::vector<std::string>& sans) {
  // A SAN that cannot be read is reported with its error and skipped. The later moves are then
  // read against the position as it stands.
  chess::TPosition position;
  for (const std::string& san : sans) {
    const chess::TResult<chess::TMove> move = chess::ReadSan(position, san);
    EXPECT_TRUE(move) << san << ": " << move.Error();
    if (move) position.Play(*move);
  }
  return position;
}

TEST(OpeningBook, WritesEntriesSortedHighestByteFirst) {
  // Here one entry shows the 16-byte layout: 8 bytes of key, 2 of move, 2 of weight and 4 more,
  // each field with its highest byte first.
  const std::string bytes = BookBytes({{0x0102030405060708, 0x090A, 0x0B0C, 0x0D0E0F10}});
  EXPECT_EQ(bytes, std::string("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F\x10", 16));

  // The entries are given out of order, with key 1 twice. The low key byte (offset 7) and the low
  // move byte (offset 9) of each entry show the order written: keys ascending, and within a key
  // the higher weight first, so {1, 4, 9} precedes {1, 2, 1}.
  const std::string sorted = BookBytes({{3, 1, 1}, {1, 2, 1}, {2, 3, 1}, {1, 4, 9}});
  std::vector<std::pair<int, int>> keysAndMoves;
  for (std::size_t at = 0; at < sorted.size(); at += chess::kBookEntryBytes)
    keysAndMoves.emplace_back(sorted[at + 7], sorted[at + 9]);
  EXPECT_EQ(keysAndMoves, (std::vector<std::pair<int, int>>{{1, 4}, {1, 2}, {2, 3}, {3, 1}}))
      << "by key, and by weight from the highest within a key";
}

TEST(OpeningBook, ListsTheLegalMovesOfAPositionByWeight) {
  const chess::TPosition afterE4 = After({"e4"});
  // The start position holds a null move, a move from an empty square, a move of weight 0, and
  // e2e4 twice with weights 5 and 15. The listing expects the duplicates merged by summing (5 + 15
  // = 20), the two unplayable codes left out, and the weight-0 move kept but listed last. Entries
  // still counts all 8 raw entries.
  const chess::TResult<chess::TOpeningBook> book = ReadBook(BookBytes({
      Entry(kStart, "e2e4", 5),
      Entry(afterE4, "c7c5", 4),
      Entry(kStart, "g1f3", 0),
      Entry(kStart, "d2d4", 30),
      {chess::PolyglotKey(kStart), 0, 50},             // the format's null move
      {chess::PolyglotKey(kStart), 20 << 6 | 28, 50},  // e3e4: no piece on e3
      Entry(kStart, "e2e4", 15),                       // the same move again
      Entry(afterE4, "e7e5", 6),
  }));
  ASSERT_TRUE(book) << book.Error();
  EXPECT_EQ(book->Entries(), 8u);
  EXPECT_EQ(Listed(book->Moves(kStart)), "d2d4:30 e2e4:20 g1f3:0");
  EXPECT_EQ(Listed(book->Moves(afterE4)), "e7e5:6 c7c5:4");
  // A position the book has no key for lists nothing; this is not an error.
  EXPECT_EQ(Listed(book->Moves(After({"d4"}))), "");
}

// The book stores castling as the king moving onto its own rook (e1h1, code 4 << 6 | 7). Moves is
// expected to give it back as the king's two-square step, e1g1.
TEST(OpeningBook, ReadsCastlingAsTheKingsStep) {
  const chess::TPosition italian = After({"e4", "e5", "Nf3", "Nc6", "Bc4", "Bc5"});
  const chess::TResult<chess::TOpeningBook> book =
      ReadBook(BookBytes({{chess::PolyglotKey(italian), 4 << 6 | 7, 1}}));  // e1h1
  ASSERT_TRUE(book) << book.Error();
  EXPECT_EQ(Listed(book->Moves(italian)), "e1g1:1");
}

// A stream whose every read fails, as a file on a failing disk does.
class TFailingBuffer : public std::streambuf {
  // Every read ends in underflow, which throws instead of giving bytes. Read has to turn that into
  // the fixed message checked below.
  int_type underflow() override { throw std::ios_base::failure("input/output error"); }
};

TEST(OpeningBook, RefusesUnusualFilesWithTheReason) {
  // two holds keys 1 and 2. swapped puts key 2 first, so the book's second entry has the smaller
  // key. Cutting after 15 or 17 bytes leaves a partial entry in the first or the second slot, and
  // the reason quotes that byte count.
  const std::string two = BookBytes({{1, 0, 1}, {2, 0, 1}});
  const std::string swapped = two.substr(16) + two.substr(0, 16);
  const struct {
    const char* Why;
    std::string Bytes;
    const char* Reason;
  } cases[] = {
      {"empty", "", "holds no entries"},
      {"truncated inside the first entry", two.substr(0, 15), "ends inside an entry: its 15 bytes"},
      {"truncated inside the second entry", two.substr(0, 17), "ends inside an entry: its 17 bytes"},
      {"unsorted", swapped, "out of key order at entry 2"},
  };
  // An empty file is refused rather than read as a book without moves.
  for (const auto& c : cases) {
    const chess::TResult<chess::TOpeningBook> book = ReadBook(c.Bytes);
    ASSERT_FALSE(book) << c.Why;
    EXPECT_NE(book.Error().find(c.Reason), std::string::npos) << c.Why << ": " << book.Error();
  }

  // A stream over TEndlessBuffer is expected to go past the size limit, so Read must stop with the
  // 64 MB message rather than read on.
  TEndlessBuffer endless(two, two);
  std::istream endlessStream(&endless);
  const chess::TResult<chess::TOpeningBook> endlessBook = chess::TOpeningBook::Read(endlessStream);
  EXPECT_EQ(endlessBook.Error(), "the book is larger than the 64 MB a book may take");

  TFailingBuffer failing;
  std::istream failingStream(&failing);
  EXPECT_EQ(chess::TOpeningBook::Read(failingStream).Error(), "the book could not be read");
}

TEST(OpeningBook, OpeningAFileNamesItAndTheReason) {
  // An empty TempFile gives a real path, and "-missing" appended to it names a file that does not
  // exist. The reason text is the system's own, after the path.
  const TempFile existing("");
  const std::string missing = existing.Path() + "-missing";
  EXPECT_EQ(chess::TOpeningBook::Open(missing).Error(),
            "cannot open " + missing + ": No such file or directory");
  // 20 bytes are no whole number of 16-byte entries. Open prefixes the path to the reason Read
  // gives.
  const TempFile truncated(std::string(20, '\0'));
  EXPECT_EQ(chess::TOpeningBook::Open(truncated.Path()).Error(),
            truncated.Path() +
                ": the book ends inside an entry: its 20 bytes are no whole number of 16-byte entries");
  // A folder is refused, though its message is not checked.
  EXPECT_FALSE(chess::TOpeningBook::Open(testing::TempDir())) << "a folder";
  const TempFile book(BookBytes({Entry(kStart, "e2e4", 1)}));
  const chess::TResult<chess::TOpeningBook> opened = chess::TOpeningBook::Open(book.Path());
  ASSERT_TRUE(opened) << opened.Error();
  EXPECT_EQ(Listed(opened->Moves(kStart)), "e2e4:1");
}

TEST(PickBookMove, PicksByWeightAndTheSeedAlone) {
  const std::vector<chess::TBookMove> moves = {{MoveOf("e2e4"), 1}, {MoveOf("d2d4"), 3}, {MoveOf("g1f3"), 0}};
  // With weights 1, 3 and 0, d2d4 should take three picks in four: 15000 of 20000, with a standard
  // deviation of √(20000 × 0.75 × 0.25) ≈ 61. The tolerance of 600 is about ten deviations, so a
  // sound pick hardly ever fails the seeded run.
  std::mt19937_64 random(7);
  std::map<std::string, int> picked;
  const int picks = 20000;
  for (int i = 0; i < picks; ++i) {
    const std::optional<chess::TMove> move = chess::PickBookMove(moves, random);
    ASSERT_TRUE(move);
    ++picked[chess::LongName(*move)];
  }
  EXPECT_EQ(picked.count("g1f3"), 0u) << "a move of weight 0 is never picked";
  // Three in four picks: 15000, with a standard deviation of 61.
  EXPECT_NEAR(picked["d2d4"], picks * 3 / 4, 600);

  // Two generators seeded alike must give the same sequence, so a pick depends only on the weights
  // and the draws.
  std::mt19937_64 first(42), second(42);
  for (int i = 0; i < 100; ++i)
    EXPECT_EQ(chess::PickBookMove(moves, first), chess::PickBookMove(moves, second)) << "pick " << i;

  // An empty list and a list whose weights are all zero both give no move.
  EXPECT_FALSE(chess::PickBookMove({}, random));
  EXPECT_FALSE(chess::PickBookMove({{MoveOf("e2e4"), 0}}, random));
}

// --- Books of other programs ---------------------------------------------------------

const char* FindPolyglot() {
  // The first of these fixed paths that is executable is used. nullptr makes the polyglot tests
  // skip before Polyglot is ever called.
  for (const char* path : {"/usr/games/polyglot", "/usr/bin/polyglot", "/usr/local/bin/polyglot"})
    if (access(path, X_OK) == 0) return path;
  return nullptr;
}

std::string Polyglot(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), FindPolyglot());
  const ProcessRun run = RunProcess(arguments);
  EXPECT_EQ(run.ExitCode, 0) << run.Out << run.Err;
  // Output that mentions "error" fails the call even when the exit code is 0.
  EXPECT_EQ(run.Out.find("error"), std::string::npos) << run.Out;
  return run.Out;
}

std::string ReadFile(const std::string& path) {
  // Reads in binary, whole. A file that cannot be opened gives an empty string.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each position's book moves in SAN with their share of its weights in
// percent, positions by FEN.
using TShares = std::map<std::string, std::map<std::string, int>>;

// The shares polyglot's dump-book shows: each line of its dump, such as
// "2: 1. e4{70%} e5 2. Nf3{100%}", gives the shares of the colour's moves.
TShares PolyglotShares(const std::string& bookPath) {
  // dump-book is run once per colour, each time into a fresh file. Lines whose first token does
  // not end in ':' are headings and are skipped.
  TShares shares;
  for (const char* color : {"white", "black"}) {
    const TempFile dump("");
    Polyglot({"dump-book", "-bin", bookPath, "-color", color, "-out", dump.Path()});
    for (const std::string& line : Lines(ReadFile(dump.Path()))) {
      std::istringstream tokens(line);
      std::string token;
      if (!(tokens >> token) || token.back() != ':') continue;  // the heading
      chess::TPosition position;
      // A transposition ends the line with a note: "{trans: line=1, ply=6}".
      while (tokens >> token && token.front() != '{') {
        // Move numbers such as "2." are skipped. Tokens without braces are moves of the other
        // colour, played only to reach the next position.
        if (token.back() == '.') continue;
        const std::size_t brace = token.find('{');
        const std::string san = token.substr(0, brace);
        // The share belongs to the position before the move. It is keyed by the same FEN form that
        // OurShares reads back, and std::stoi stops at the '%'.
        if (brace != std::string::npos)
          shares[chess::WriteFen(position, 1)][san] = std::stoi(token.substr(brace + 1));
        const chess::TResult<chess::TMove> move = chess::ReadSan(position, san);
        EXPECT_TRUE(move) << line << ": " << move.Error();
        // Once a move fails to read, every later position of the line would be wrong, so the rest
        // of the line is abandoned.
        if (!move) break;
        position.Play(*move);
      }
    }
  }
  return shares;
}

// Our own shares for the positions of theirs.
TShares OurShares(const chess::TOpeningBook& book, const TShares& theirs) {
  // Only positions that appear in theirs are looked up, so the keys of ours are always a subset of
  // theirs.
  TShares shares;
  for (const auto& [fen, moves] : theirs) {
    const chess::TPosition position = chess::ReadFen(fen)->Position;
    unsigned total = 0;
    // The total includes weight-0 moves. When it is 0, no move passes the Weight > 0 test below,
    // so nothing is divided by zero.
    for (const chess::TBookMove& move : book.Moves(position)) total += move.Weight;
    // Shares are rounded half up. For weights 30 and 20, the shares are 60 and 40.
    for (const chess::TBookMove& move : book.Moves(position))
      if (move.Weight > 0)
        shares[fen][chess::WriteSan(position, move.Move)] =
            static_cast<int>(100.0 * move.Weight / total + 0.5);
  }
  return shares;
}

// The same moves in every position, and shares within a percent: polyglot
// rounds its own way.
void ExpectSameShares(const TShares& ours, const TShares& theirs) {
  // Since the keys of ours come from theirs, equal sizes mean equal key sets, and at() finds every
  // FEN.
  ASSERT_EQ(ours.size(), theirs.size());
  for (const auto& [fen, moves] : theirs) {
    const auto& our = ours.at(fen);
    ASSERT_EQ(our.size(), moves.size()) << fen;
    for (const auto& [san, share] : moves) {
      ASSERT_EQ(our.count(san), 1u) << fen << " " << san;
      EXPECT_NEAR(our.at(san), share, 1) << fen << " " << san;
    }
  }
}

// Games that polyglot weighs by 2 per win and 1 per draw of the side that
// moved: each position of interest offers moves of different weights, and
// castling on both sides.
const struct {
  // By that rule, in the start position e4 gets 2 × 7 wins + 5 draws = 19 and d4 gets 2 × 3 + 4 =
  // 10, about 66 and 34 percent.
  const char* Moves;
  const char* Result;
  int Games;
} kGames[] = {
    {"1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 4. O-O Nf6", "1-0", 3},
    {"1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 4. O-O Nf6", "1/2-1/2", 2},
    {"1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 4. c3 Nf6", "1-0", 4},
    {"1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 4. c3 Nf6", "0-1", 2},
    {"1. e4 c5 2. Nf3 d6 3. d4 cxd4", "1/2-1/2", 3},
    {"1. e4 c5 2. Nf3 Nc6 3. d4 cxd4", "0-1", 3},
    {"1. d4 Nf6 2. c4 g6 3. Nc3 Bg7 4. e4 d6 5. Nf3 O-O 6. Be2 e5", "0-1", 3},
    {"1. d4 Nf6 2. c4 g6 3. Nc3 Bg7 4. e4 d6 5. Nf3 c5 6. d5 O-O", "1/2-1/2", 4},
    {"1. d4 d5 2. c4 e6 3. Nc3 Nf6 4. Bg5 Be7 5. e3 O-O 6. Nf3 Nbd7", "1-0", 3},
    {"1. d4 d5 2. c4 e6 3. Nc3 Nf6 4. Bg5 Be7 5. e3 h6 6. Bh4 O-O", "0-1", 5},
};

TEST(OpeningBook, ReadsBooksAsDebiansPolyglotMakesAndReadsThem) {
  if (!FindPolyglot()) GTEST_SKIP() << "polyglot is not installed (scripts/ensure-deps.sh installs it)";
  std::string pgn;
  // Each fixture game is repeated Games times, with its result both as a tag and after the moves.
  for (const auto& game : kGames)
    for (int i = 0; i < game.Games; ++i)
      pgn += std::string("[Result \"") + game.Result + "\"]\n\n" + game.Moves + " " + game.Result + "\n\n";
  const TempFile games(pgn);
  const TempFile bookFile("");
  // "-min-game 1" keeps moves that are played in a single game.
  Polyglot({"make-book", "-pgn", games.Path(), "-bin", bookFile.Path(), "-min-game", "1"});
  chess::TResult<chess::TOpeningBook> book = chess::TOpeningBook::Open(bookFile.Path());
  ASSERT_TRUE(book) << book.Error();

  const TShares theirs = PolyglotShares(bookFile.Path());
  // These checks make sure the comparison below is not empty and that it covers a castling move,
  // whose stored form differs from the move played.
  ASSERT_EQ(theirs.count(std::string(chess::kStartFen)), 1u);
  EXPECT_EQ(theirs.at(std::string(chess::kStartFen)).size(), 2u) << "e4 and d4";
  const std::string italian = chess::WriteFen(After({"e4", "e5", "Nf3", "Nc6", "Bc4", "Bc5"}), 1);
  ASSERT_EQ(theirs.count(italian), 1u) << "the fixture reaches a castling move";
  EXPECT_EQ(theirs.at(italian).count("O-O"), 1u);
  ExpectSameShares(OurShares(*book, theirs), theirs);
}

TEST(OpeningBook, ReadsDebiansGnuChessBook) {
  const std::string path = "/usr/share/games/gnuchess/book.bin";
  if (!std::filesystem::exists(path))
    GTEST_SKIP() << "gnuchess-book is not installed (scripts/ensure-deps.sh installs it)";
  const chess::TResult<chess::TOpeningBook> book = chess::TOpeningBook::Open(path);
  ASSERT_TRUE(book) << book.Error();
  // Only moves of positive weight count as the book's choices at the start.
  std::set<std::string> starts;
  for (const chess::TBookMove& move : book->Moves(kStart))
    if (move.Weight > 0) starts.insert(chess::LongName(move.Move));
  for (const char* move : {"e2e4", "d2d4", "g1f3", "c2c4"}) EXPECT_EQ(starts.count(move), 1u) << move;
  // The book holds castling as e1h1.
  std::set<std::string> ruyLopez;
  // This position follows the common main line, where castling is expected in the book.
  for (const chess::TBookMove& move :
       book->Moves(After({"e4", "e5", "Nf3", "Nc6", "Bb5", "a6", "Ba4", "Nf6"})))
    ruyLopez.insert(chess::LongName(move.Move));
  EXPECT_EQ(ruyLopez.count("e1g1"), 1u);
}

// --- The book the build makes --------------------------------------------------------

TEST(BuiltBook, HoldsEveryMoveOfEveryNamedLineWeighedByTheLinesThroughIt) {
  // The build gives the book's path as TAVRENCHI_OPENING_BOOK. The book's order puts the highest
  // weight first, so the first four moves are the most common starts.
  const chess::TResult<chess::TOpeningBook> book = chess::TOpeningBook::Open(TAVRENCHI_OPENING_BOOK);
  ASSERT_TRUE(book) << book.Error();
  std::vector<std::string> firstFour;
  for (const chess::TBookMove& move : book->Moves(kStart))
    if (firstFour.size() < 4) firstFour.push_back(chess::WriteSan(kStart, move.Move));
  EXPECT_EQ(firstFour, (std::vector<std::string>{"e4", "d4", "c4", "Nf3"}));

  const chess::TResult<std::vector<chess::TOpeningLine>> lines =
      chess::ReadOpeningLines(chess::BuiltInOpeningTable());
  ASSERT_TRUE(lines) << lines.Error();
  unsigned startingE4 = 0;
  for (const chess::TOpeningLine& line : *lines) {
    // Each line adds 1 to the weight of every move it passes through, so the weight of e4 at the
    // start is the number of lines that begin with e2e4.
    startingE4 += line.Moves.front() == MoveOf("e2e4");
    chess::TPosition position;
    for (const chess::TMove& move : line.Moves) {
      const std::vector<chess::TBookMove> moves = book->Moves(position);
      ASSERT_TRUE(std::ranges::any_of(moves, [&](const chess::TBookMove& m) { return m.Move == move; }))
          << line.Opening.Name << ": " << chess::LongName(move) << " in " << chess::WriteFen(position, 1);
      position.Play(move);
    }
  }
  // front() is the heaviest move, which the check above shows to be e4.
  EXPECT_EQ(book->Moves(kStart).front().Weight, startingE4);
}

TEST(BuiltBook, DebiansPolyglotReadsItAsWeDo) {
  if (!FindPolyglot()) GTEST_SKIP() << "polyglot is not installed (scripts/ensure-deps.sh installs it)";
  // "Lines for white" in the output shows that polyglot read the book at all.
  const std::string info = Polyglot({"info-book", "-bin", TAVRENCHI_OPENING_BOOK});
  EXPECT_NE(info.find("Lines for white"), std::string::npos) << info;
  const TShares theirs = PolyglotShares(TAVRENCHI_OPENING_BOOK);
  // More than 1000 positions guards against a dump that was cut short, which would make the
  // comparison too easy to pass.
  EXPECT_GT(theirs.size(), 1000u);
  ExpectSameShares(OurShares(*chess::TOpeningBook::Open(TAVRENCHI_OPENING_BOOK), theirs), theirs);
}

}  // namespace
