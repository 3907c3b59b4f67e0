// The game leaves and enters the window in the standard formats: PGN files
// and PGN or FEN through the clipboard, from the move list's menu.

#include "GameWindow.h"
#include "chess/MessageText.h"
#include "chess/Pgn.h"
#include "support/Named.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>

namespace {

const char* const kGame =
    "\xEF\xBB\xBF[Event \"Club night\"]\r\n[White \"Ann\"]\r\n[Black \"Bo\"]\r\n\r\n"
    "1. e4 {best by test} e5 (1... c5 2. Nf3) 2. Nf3 $1 Nc6 3. Bb5 a6 *\r\n";
const std::vector<std::string> kGameList = {
    "1. E2-E4", "              E7-E5", "2. G1-F3", "              B8-C6", "3. F1-B5", "              A7-A6"};
const std::string kReplaceQuestion = "Confirm: Do you really want to replace the game in progress?";
const std::string kCommentsLeftOut =
    "Tavrenchi Chess: The game's comments, variations and annotations were left out.";
const std::string kAfterGame = "r1bqkbnr/1ppp1ppp/p1n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 0 4";

struct GameFormats : testing::Test {
  GameWindow game;
  QTemporaryDir dir;
  std::string& chosen = game.fileName;  // the name the next file dialog answers with

  GameFormats() {
    game.SettleAfterStart();
    game.board.SetAnimateMoves(false);
    game.AnswerFileDialogs();
  }

  std::string Path(const std::string& name) const {
    return dir.filePath(QString::fromStdString(name)).toStdString();
  }

  std::string WriteFile(const std::string& name, const std::string& bytes) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
    return Path(name);
  }

  void Open(const std::string& path) {
    chosen = path;
    Named<QAction>(game.window, "openPgnGame")->trigger();
  }

  void Paste(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    Named<QAction>(game.window, "pasteGameOrPosition")->trigger();
  }

  std::string Clipboard() const { return QGuiApplication::clipboard()->text().toStdString(); }

  // The board's game and list as they stand, to see that nothing changed.
  std::pair<std::string, std::vector<std::string>> State() const { return {game.board.Fen(), game.List()}; }
};

TEST_F(GameFormats, TheMenuKeepsTheStepListsAndAddsTheFormats) {
  std::vector<std::string> texts;
  for (const QAction* action : Named<QMenu>(game.window, "moveListMenu")->actions())
    texts.push_back(action->isSeparator() ? "-" : action->text().remove(QChar('&')).toStdString());
  EXPECT_EQ(texts, (std::vector<std::string>{"Load steps...", "Save steps...", "-", "Save game as PGN...",
                                             "Open PGN game...", "Copy game as PGN", "Copy position as FEN",
                                             "Paste game or position"}));
}

// Saved as PGN and read back by the library: the same moves, the players
// named, the computer by its level.
TEST_F(GameFormats, SavedGameReadsBackWithItsPlayers) {
  ASSERT_TRUE(game.PlayAndAwaitReply(E2, E4));
  chosen = Path("game.pgn");
  Named<QAction>(game.window, "saveGameAsPgn")->trigger();
  EXPECT_TRUE(game.messages.empty());

  std::ifstream file(chosen, std::ios::binary);
  const chess::TResult<chess::TPgnGame> saved = chess::ReadPgn(file);
  ASSERT_EQ(saved.Error(), "");
  const chess::TPgnGame& read = *saved;
  EXPECT_EQ(read.Tag("White"), "Player");
  EXPECT_EQ(read.Tag("Black"), "Tavrenchi Chess level 2");
  EXPECT_EQ(read.Tag("Result"), "*");
  EXPECT_EQ(read.Game.Fen(), game.board.Fen());
  EXPECT_EQ(read.Game.RecordedMoves().size(), 2u);

  // The clipboard gets the same game.
  Named<QAction>(game.window, "copyGameAsPgn")->trigger();
  std::istringstream copied(Clipboard());
  const chess::TResult<chess::TPgnGame> pasted = chess::ReadPgn(copied);
  ASSERT_EQ(pasted.Error(), "");
  EXPECT_EQ(pasted->Game.RecordedMoves(), read.Game.RecordedMoves());
}

// The opened game replaces the board's: the list shows its moves, the board
// its last position, and the computer, Black's player, waits to be woken.
TEST_F(GameFormats, OpenedGameReplacesTheBoardsAndTheComputerWaits) {
  ASSERT_TRUE(game.PlayAndAwaitReply(D2, D4));
  Open(WriteFile("club.pgn", kGame));
  EXPECT_EQ(game.messages, (std::vector<std::string>{kReplaceQuestion, kCommentsLeftOut}));
  EXPECT_EQ(game.List(), kGameList);
  EXPECT_EQ(game.board.Fen(), kAfterGame);

  // Black to move after a paste of the position: the computer stays idle.
  game.messages.clear();
  Paste("r1bqkbnr/1ppp1ppp/p1n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 0 3");
  EXPECT_EQ(game.messages, (std::vector<std::string>{kReplaceQuestion}));
  EXPECT_TRUE(game.List().empty());
  RunFor(300);
  EXPECT_FALSE(game.board.WhiteToMove());
  EXPECT_FALSE(game.board.Thinking());
  // A level change wakes it.
  Click(Named<TBmpButton>(game.window, "levelDownButton"));
  EXPECT_TRUE(RunUntil([&] { return game.List().size() == 1; }));
}

// The comments a pasted game loses are told once, as for an opened one.
TEST_F(GameFormats, PastedGameAndCopiedPosition) {
  Paste(kGame);
  EXPECT_EQ(game.messages, (std::vector<std::string>{kCommentsLeftOut}));
  EXPECT_EQ(game.List(), kGameList);
  Named<QAction>(game.window, "copyPositionAsFen")->trigger();
  EXPECT_EQ(Clipboard(), kAfterGame);
}

// A repetition nobody claimed ends no game: the game is read to its end and
// play goes on from there. A game that ends on a third occurrence shows it,
// and the board refuses moves there, as after any repetition.
TEST_F(GameFormats, GamesGoOnPastAnUnclaimedRepetition) {
  Paste("1. Nf3 Nf6 2. Ng1 Ng8 3. Nf3 Nf6 4. Ng1 Ng8 5. e4 *");
  EXPECT_TRUE(game.messages.empty());
  EXPECT_EQ(game.List().size(), 9u);
  EXPECT_EQ(game.board.Fen(), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 5");
  EXPECT_TRUE(game.board.IsLegalMove(E7, E5));

  Open(WriteFile("drawn.pgn", "1. Nf3 Nf6 2. Ng1 Ng8 3. Nf3 Nf6 4. Ng1 Ng8 1/2-1/2"));
  EXPECT_EQ(game.messages, (std::vector<std::string>{kReplaceQuestion}));
  EXPECT_EQ(game.List().size(), 8u);
  EXPECT_TRUE(game.board.IsThreefoldRepetition());
  EXPECT_FALSE(game.board.IsLegalMove(E2, E4));
}

// A game read as PGN, opened or pasted, is written again with its own tags
// and result while its moves are those read; No to the question keeps the
// game in progress.
TEST_F(GameFormats, GameReadAsPgnKeepsItsTagsAndNoKeepsTheGameInProgress) {
  const std::string pgn =
      "[Event \"Club night\"]\n[Site \"Oslo\"]\n[Date \"2024.03.01\"]\n[Round \"2\"]\n"
      "[White \"Ann\"]\n[Black \"Bo\"]\n[Result \"0-1\"]\n[ECO \"C20\"]\n"
      "[WhiteElo \"1500\"]\n\n1. e4 e5 0-1\n";
  const struct {
    const char* Name;
    std::function<void()> Read;
  } ways[] = {
      {"opened", [&] { Open(WriteFile("resigned.pgn", pgn)); }},
      {"pasted", [&] { Paste(pgn); }},
  };
  ASSERT_TRUE(game.PlayAndAwaitReply(D2, D4));
  for (const auto& way : ways) {
    SCOPED_TRACE(way.Name);
    game.messages.clear();
    game.answerYes = true;
    way.Read();
    EXPECT_EQ(game.messages, (std::vector<std::string>{kReplaceQuestion}));
    Named<QAction>(game.window, "copyGameAsPgn")->trigger();
    EXPECT_EQ(
        Clipboard(),
        "[Event \"Club night\"]\n[Site \"Oslo\"]\n[Date \"2024.03.01\"]\n[Round \"2\"]\n[White \"Ann\"]\n"
        "[Black \"Bo\"]\n[Result \"0-1\"]\n[ECO \"C20\"]\n[WhiteElo \"1500\"]\n\n1. e4 e5 0-1\n");

    // Played on, the game's result is its own again; its tags stay.
    ASSERT_TRUE(game.PlayAndAwaitReply(G1, F3));
    Named<QAction>(game.window, "copyGameAsPgn")->trigger();
    EXPECT_NE(Clipboard().find("[Result \"*\"]"), std::string::npos) << Clipboard();
    EXPECT_NE(Clipboard().find("[ECO \"C20\"]"), std::string::npos);
    EXPECT_NE(Clipboard().find("[White \"Ann\"]"), std::string::npos);

    // Saved to a file, the same in the file's line ends.
    chosen = Path(std::string(way.Name) + "-saved.pgn");
    Named<QAction>(game.window, "saveGameAsPgn")->trigger();
    std::ifstream saved(chosen, std::ios::binary);
    std::string lines(std::istreambuf_iterator<char>(saved), {});
    std::erase(lines, '\r');
    EXPECT_EQ(lines, Clipboard());

    const auto before = State();
    game.messages.clear();
    game.answerYes = false;
    way.Read();
    EXPECT_EQ(game.messages, (std::vector<std::string>{kReplaceQuestion}));
    EXPECT_EQ(State(), before);
  }
}

// One message naming the file or the text and the reason; nothing changes.
TEST_F(GameFormats, WhatCannotBeReadChangesNothing) {
  ASSERT_TRUE(game.PlayAndAwaitReply(E2, E4));
  const auto before = State();
  const std::string fifo = Path("pipe.pgn");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // A regular file whose reading fails.
  const std::string unreadable = Path("unreadable.pgn");
  ASSERT_EQ(symlink("/proc/self/mem", unreadable.c_str()), 0);
  // Many games: more than one game may take, though the first is fine.
  std::string games;
  while (games.size() <= chess::kPgnMaxGameBytes) games += kGame;
  std::string accents;  // two bytes each
  while (accents.size() < 140) accents += "\u00e9";
  const struct {
    std::string Path;  // a file to open, or empty for the clipboard
    std::string Text;
    std::string Message;
  } cases[] = {
      {WriteFile("bad.pgn", "1. e4 e5 2. Nf6 *"), "",
       "Tavrenchi Chess: Cannot read a game from \"" + Path("bad.pgn") +
           "\": move 2. Nf6: no legal move matches it"},
      {Path("missing.pgn"), "",
       "Tavrenchi Chess: Cannot open file \"" + Path("missing.pgn") + "\". Not a readable file"},
      {fifo, "", "Tavrenchi Chess: Cannot open file \"" + fifo + "\". Not a readable file"},
      {unreadable, "",
       "Tavrenchi Chess: Cannot read a game from \"" + unreadable + "\": reading failed: Input/output error"},
      {"", "1. e4 e5 2. Nf6 *",
       "Tavrenchi Chess: Cannot read \"1. e4 e5 2. Nf6 *\" as a game or position: move 2. Nf6: no legal move "
       "matches it"},
      // A position's text: the FEN reader's reason follows.
      {"", "8/8/8/8/8/8/8/8 x - - 0 1",
       "Tavrenchi Chess: Cannot read \"8/8/8/8/8/8/8/8 x - - 0 1\" as a game or position: "},
      // A position no game can reach, pasted or in a game's FEN tag: Black's
      // king could be taken.
      {"", "4k3/8/8/8/8/8/4R3/4K3 w - - 0 1",
       "Tavrenchi Chess: Cannot read \"4k3/8/8/8/8/8/4R3/4K3 w - - 0 1\" as a game or position: the side not "
       "to move is in check"},
      {WriteFile("check.pgn", "[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/4R3/4K3 w - - 0 1\"]\n\n1. Rxe8 *\n"), "",
       "Tavrenchi Chess: Cannot read a game from \"" + Path("check.pgn") +
           "\": the FEN tag \"4k3/8/8/8/8/8/4R3/4K3 w - - 0 1\" is refused: the side not to move is in "
           "check"},
      // A long first line is quoted printable and cut between characters.
      {"", "x\x01" + accents + "\n1. e4 *",
       "Tavrenchi Chess: Cannot read \"x\\x01" + accents.substr(0, 2 * (chess::kQuotedLength - 2)) +
           "\u2026\" as a game or position: "},
      {"", "   ", "Tavrenchi Chess: The clipboard holds no text to read as a game or position."},
      {"", games, "Tavrenchi Chess: The clipboard holds more than the 8 MB of text one game may take."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Path + c.Text.substr(0, 80));
    game.messages.clear();
    if (c.Path.empty())
      Paste(c.Text);
    else
      Open(c.Path);
    ASSERT_EQ(game.messages.size(), 1u);
    EXPECT_TRUE(game.messages[0].starts_with(c.Message)) << game.messages[0];
    EXPECT_EQ(State(), before);
  }
}

}  // namespace
