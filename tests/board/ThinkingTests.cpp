// The computer's moves through the engine thread, with a real event loop.

#include "board/ChessBrd.h"
#include "platform/Application.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

#include <chrono>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const char* const kMiddlegame = "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N2N2/PP2BPPP/R2QKB1R w KQ - 0 8";

// Serves the main thread's messages until done() holds or the time is up.
bool ServeUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 20s) {
  const auto deadline = Clock::now() + limit;
  while (!done()) {
    if (Clock::now() > deadline) return false;
    Application.ProcessMessages();
    std::this_thread::yield();
  }
  return true;
}

void ServeFor(std::chrono::milliseconds span) {
  ServeUntil([] { return false; }, span);
}

std::unique_ptr<TChessBrd> QuietBoard() {
  auto board = std::make_unique<TChessBrd>();
  board->SetAnimateMoves(false);
  return board;
}

// Plays the first `count` lines of a move list on a fresh board: the position
// the game record says the board should show.
std::string PositionAfter(const std::vector<std::string>& lines, int count) {
  TChessBrd replay;
  replay.SetAnimateMoves(false);
  for (int i = 0; i < count; ++i) {
    const std::string& line = lines[i];
    const std::string move = line.substr(line.size() - 5);  // "E2-E4"
    const auto square = [&](int at) { return TChessBrd::SquareAt(move[at] - 'A' + 1, move[at + 1] - '0'); };
    if (!replay.ExecuteMove(square(0), square(3))) return "unplayable line " + line;
  }
  return replay.Position();
}

int HalfMovesShown(const TChessBrd& board) {
  return 2 * (board.CurrentMove() - 1) + (board.WhiteToMove() ? 0 : 1);
}

TEST(Thinking, ComputerPlaysBothSidesOneMovePerCycleToTheEnd) {
  auto board = QuietBoard();
  board->SetSearchDepth(2);
  std::string ending;
  board->OnMate = [&](TObject*, Square, Square) { ending = "mate"; };
  board->OnStaleMate = [&](TObject*, Square, Square) { ending = "stalemate"; };
  board->OnThreefoldPosition = [&](TObject*) { ending = "repetition"; };
  board->OnGameOver = [&](TObject*) {
    if (ending.empty()) ending = board->GameOverReason();
  };
  int moves = 0;
  board->OnLegalMove = [&](TObject*, Square, Square) {
    ++moves;
    EXPECT_FALSE(board->Thinking());  // the move is handed over after the search
  };
  board->SetComputerPlaysWhite(true);
  board->SetComputerPlaysBlack(true);

  const bool ended = ServeUntil([&] { return !ending.empty() || board->CurrentMove() == 256; }, 120s);
  ASSERT_TRUE(ended) << "after " << moves << " moves";
  EXPECT_EQ(moves, HalfMovesShown(*board));

  // The game is over: nothing more happens, and no thread spins.
  const int finalMoves = moves;
  ServeFor(200ms);
  EXPECT_EQ(moves, finalMoves);
  EXPECT_FALSE(board->Thinking());
}

// Each completed iteration is told on the main thread, depth by depth up to
// the depth asked for, with the best move so far in SAN, before the move.
TEST(Thinking, OnThinkingTellsEachIterationBeforeTheMove) {
  auto board = QuietBoard();
  board->SetSearchDepth(4);
  const std::thread::id main = std::this_thread::get_id();
  std::vector<int> depths;
  std::string best;
  board->OnThinking = [&](TObject* sender, int depth, int maxDepth, const std::string& san) {
    EXPECT_EQ(sender, board.get());
    EXPECT_EQ(std::this_thread::get_id(), main);
    EXPECT_EQ(maxDepth, 4);
    depths.push_back(depth);
    best = san;
  };
  bool moved = false;
  board->OnLegalMove = [&](TObject*, Square, Square) { moved = true; };
  board->SetComputerPlaysWhite(true);
  ASSERT_TRUE(ServeUntil([&] { return moved; }, 60s));
  ASSERT_FALSE(depths.empty());
  for (std::size_t i = 0; i < depths.size(); ++i) EXPECT_EQ(depths[i], static_cast<int>(i) + 1);
  EXPECT_NE(best.find_first_of("abcdefgh"), std::string::npos) << best;
  EXPECT_EQ(best.find('-'), std::string::npos) << "SAN, not the list's form: " << best;
}

// A stopped search tells nothing more.
TEST(Thinking, OnThinkingIsSilentOnceTheSearchIsStopped) {
  auto board = QuietBoard();
  ASSERT_TRUE(board->LoadFen(kMiddlegame));
  board->SetSearchDepth(8);
  int told = 0;
  board->OnThinking = [&](TObject*, int, int, const std::string&) { ++told; };
  board->SetComputerPlaysWhite(true);
  ASSERT_TRUE(ServeUntil([&] { return told > 0; }, 60s));
  board->StopThinking();
  const int atStop = told;
  ServeFor(200ms);
  EXPECT_EQ(told, atStop);
}

TEST(Thinking, SettingTheComputersSideToMoveStartsASearchAtOnce) {
  auto board = QuietBoard();
  board->SetSearchDepth(1);
  ASSERT_TRUE(board->ExecuteMove(E2, E4));
  bool replied = false;
  board->OnLegalMove = [&](TObject*, Square from, Square) { replied = board->PieceColor(from) == -1; };
  board->SetComputerPlaysBlack(true);
  ASSERT_TRUE(ServeUntil([&] { return replied; }));
  EXPECT_TRUE(board->WhiteToMove());

  // White to move and the computer plays Black: it idles, and moves nothing.
  ServeFor(100ms);
  EXPECT_TRUE(board->WhiteToMove());
  EXPECT_EQ(board->CurrentMove(), 2);
}

TEST(Thinking, StopThinkingParksTheThreadWithoutAMove) {
  auto board = QuietBoard();
  ASSERT_TRUE(board->LoadFen(kMiddlegame));
  board->StopThinking();  // parked: returns at once
  EXPECT_FALSE(board->Thinking());

  board->SetSearchDepth(8);
  board->SetComputerPlaysWhite(true);  // starts a long search
  ASSERT_TRUE(ServeUntil([&] { return board->Thinking(); }));
  const std::string before = board->Position();
  board->StopThinking();
  EXPECT_FALSE(board->Thinking());
  EXPECT_EQ(board->Position(), before);

  // No engine move until thinking is started again.
  ServeFor(300ms);
  EXPECT_EQ(board->Position(), before);
  EXPECT_TRUE(board->WhiteToMove());

  board->SetSearchDepth(1);
  board->StartThinking();
  ASSERT_TRUE(ServeUntil([&] { return !board->WhiteToMove(); }));
}

// Nobody else makes it the computer's turn, so the thread stays parked until
// the next StartThinking instead of cycling through idle reports.
TEST(Thinking, ThreadStaysParkedWhileThePlayerHasTheMove) {
  auto board = QuietBoard();
  board->SetSearchDepth(1);
  board->SetComputerPlaysBlack(true);  // White, the player, to move
  ASSERT_TRUE(ServeUntil([&] { return !board->EngineAtWork(); }));
  for (int i = 0; i < 5; ++i) {
    board->StartThinking();  // as after a piece put back or a level change
    ASSERT_TRUE(ServeUntil([&] { return !board->EngineAtWork(); })) << "start " << i;
  }
  ServeFor(100ms);
  EXPECT_FALSE(board->EngineAtWork());

  // The player's move wakes it for the reply, then it parks again.
  ASSERT_TRUE(board->UserMove(E2, E4));
  ASSERT_TRUE(ServeUntil([&] { return board->WhiteToMove() && !board->EngineAtWork(); }));
  EXPECT_EQ(board->CurrentMove(), 2);
}

TEST(Thinking, UserMoveFirstDeliversAnEngineMoveAlreadyOnItsWay) {
  auto board = QuietBoard();
  board->SetSearchDepth(1);
  board->SetComputerPlaysWhite(true);
  // Without serving messages the engine's move waits in its hand-off.
  const auto deadline = Clock::now() + 20s;
  while (!board->EngineReportWaiting() && Clock::now() < deadline) std::this_thread::sleep_for(1ms);
  ASSERT_TRUE(board->EngineReportWaiting());
  EXPECT_TRUE(board->WhiteToMove());
  // Black's reply is judged on the position after White's move.
  const bool made = board->UserMove(E7, E5);
  EXPECT_TRUE(made);
  EXPECT_EQ(board->CurrentMove(), 2);
}

TEST(Thinking, CustomEngineIsAskedAfterMessagesAndItsRefusedMoveReported) {
  auto board = QuietBoard();
  board->SetComputerPlaysBlack(true);
  board->SetCustomEngine(true);
  int asked = 0;
  std::vector<std::pair<Square, Square>> failed;
  board->OnCalculateMove = [&](TObject*, Square&, Square&) { ++asked; };  // leaves None, None
  board->OnCalculationFailed = [&](TObject*, Square from, Square to) { failed.emplace_back(from, to); };

  // Halted since construction: not asked before the user's first move.
  QEvent nudge(QEvent::User);
  QCoreApplication::sendEvent(board.get(), &nudge);
  EXPECT_EQ(asked, 0);

  ASSERT_TRUE(board->UserMove(E2, E4));
  EXPECT_EQ(asked, 1);
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(failed[0], std::make_pair(None, None));

  QCoreApplication::sendEvent(board.get(), &nudge);
  EXPECT_EQ(asked, 2);

  // A custom move is executed on the main thread at once.
  board->OnCalculateMove = [&](TObject*, Square& from, Square& to) {
    from = E7;
    to = E5;
  };
  QCoreApplication::sendEvent(board.get(), &nudge);
  EXPECT_TRUE(board->WhiteToMove());
  EXPECT_EQ(failed.size(), 2u);
}

// The engine thread was resumed and has not yet parked when the custom engine
// is switched on: the player's move still waits until it is parked, so that
// the thread never reads the position while the move changes it.
TEST(Thinking, CustomEngineSwitchedOnMidCycleStillParksTheThreadBeforeAMove) {
  for (int i = 0; i < 100; ++i) {
    auto board = QuietBoard();
    board->SetComputerPlaysBlack(true);  // resumes the thread
    board->SetCustomEngine(true);
    int asked = 0;
    board->OnCalculateMove = [&](TObject*, Square& from, Square& to) {
      ++asked;
      from = E7;
      to = E5;
    };
    if (i % 2 == 1) std::this_thread::sleep_for(std::chrono::microseconds(50 * (i % 7)));
    ASSERT_TRUE(board->UserMove(E2, E4)) << "round " << i;
    EXPECT_FALSE(board->EngineAtWork()) << "round " << i;
    EXPECT_EQ(asked, 1) << "round " << i;
    EXPECT_EQ(board->Position(), PositionAfter({"1. E2-E4", "              E7-E5"}, 2)) << "round " << i;
  }
}

TEST(Thinking, RandomInterleavingsKeepThePositionExplainedByTheRecord) {
  std::mt19937 random(20261216);
  auto board = QuietBoard();
  std::vector<std::string> lines;
  const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };

  for (int step = 0; step < 3000; ++step) {
    switch (pick(12)) {
      case 0:
        board->StartThinking();
        break;
      case 1:
        board->StopThinking();
        break;
      case 2:
      case 3:
      case 4: {
        std::vector<std::pair<Square, Square>> legal;
        for (int from = A8; from <= H1; ++from)
          for (int to = A8; to <= H1; ++to)
            if (board->IsLegalMove(Square(from), Square(to))) legal.emplace_back(Square(from), Square(to));
        if (!legal.empty()) {
          const auto [from, to] = legal[pick(static_cast<int>(legal.size()))];
          board->UserMove(from, to);
        }
        break;
      }
      case 5:
        board->GotoMove(1 + pick(board->CurrentMove() + 1), pick(2) == 0);
        break;
      case 6:
        board->UndoMove();
        break;
      case 7:
        if (pick(8) == 0) board->NewGame();
        break;
      case 8:
        board->SetComputerPlaysWhite(pick(2) == 0);
        break;
      case 9:
        board->SetComputerPlaysBlack(pick(2) == 0);
        break;
      case 10:
        board->SetSearchDepth(1 + pick(3));
        break;
      default:
        ServeFor(std::chrono::milliseconds(pick(3)));
        break;
    }
    // Checked with the engine parked, so that the board holds still.
    if (step % 25 == 0) {
      board->StopThinking();
      lines.clear();
      board->GetMoveList(lines);
      const int shown = HalfMovesShown(*board);
      ASSERT_LE(shown, static_cast<int>(lines.size())) << "step " << step;
      ASSERT_EQ(board->Position(), PositionAfter(lines, shown)) << "step " << step;
      board->StartThinking();
    }
  }
}

TEST(Thinking, DestroyingTheBoardInAnyEngineStateNeitherHangsNorCrashes) {
  for (int i = 0; i < 30; ++i) {
    {  // parked
      auto board = QuietBoard();
      board->StartThinking();
      ServeFor(1ms);
    }
    {  // searching
      auto board = QuietBoard();
      ASSERT_TRUE(board->LoadFen(kMiddlegame));
      board->SetSearchDepth(8);
      board->SetComputerPlaysWhite(true);
      ServeUntil([&] { return board->Thinking(); }, 5s);
    }
    {  // waiting in a hand-off that nobody serves
      auto board = QuietBoard();
      board->SetComputerPlaysWhite(true);
      std::this_thread::sleep_for(std::chrono::milliseconds(i % 5));
    }
  }
  // A hang fails by the test's time-out; ASan reports any use after free.
}

}  // namespace
