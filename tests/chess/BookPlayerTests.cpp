// Where the programs find their book, and the book player: a missing file is
// no book, a seed fixes its picks, and the picks vary with the seed.

#include "chess/BookFile.h"
#include "chess/BookPlayer.h"
#include "chess/Fen.h"
#include "chess/Move.h"
#include "chess/Position.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

const char* const kSystemBook = "/usr/share/games/gnuchess/book.bin";

std::vector<std::string> Picks(chess::TBookPlayer& player, int count) {
  std::vector<std::string> picks;
  for (int i = 0; i < count; ++i) {
    const std::optional<chess::TMove> move = player.Move(chess::TPosition());
    picks.push_back(move ? chess::LongName(*move) : "none");
  }
  return picks;
}

}  // namespace

// A program in the build tree's folders finds the system's book when it is
// installed, else the book the build made.
TEST(BookFile, TheSystemsBookElseTheProjectsOwn) {
  const std::filesystem::path built = TAVRENCHI_OPENING_BOOK;
  const std::string expected = std::filesystem::is_regular_file(kSystemBook) ? kSystemBook : built.string();
  EXPECT_EQ(chess::FindOpeningBook(built.parent_path() / "app"), expected);
  EXPECT_TRUE(chess::RunningProgramFolder().is_absolute());
}

TEST(BookPlayer, AMissingFileIsNoBookAndASeedFixesThePicks) {
  chess::TBookPlayer player("/nonexistent/book.bin", 1);
  EXPECT_EQ(Picks(player, 1), std::vector<std::string>{"none"});

  player.SetFile(TAVRENCHI_OPENING_BOOK);
  std::set<std::string> picked;
  for (std::uint64_t seed : {1, 2, 3}) {
    player.Seed(seed);
    const std::vector<std::string> picks = Picks(player, 8);
    player.Seed(seed);
    EXPECT_EQ(Picks(player, 8), picks);
    picked.insert(picks.begin(), picks.end());
  }
  EXPECT_GE(picked.size(), 3u);
  EXPECT_FALSE(picked.contains("none"));
  const chess::TResult<chess::TFen> bare = chess::ReadFen("7k/8/8/8/8/8/8/K7 w - - 0 1");
  ASSERT_TRUE(bare);
  EXPECT_FALSE(player.Move(bare->Position)) << "a position outside the book";
}
