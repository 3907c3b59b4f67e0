#include "board/ChessThread.h"
#include "chess/Position.h"
#include "tests/engine/CpwPositions.h"
#include "tests/engine/EngineHarness.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The board's fields and an engine thread built on them: the thread reads the
// rules library's position, set alike with the engine's fields.
struct TThreadHarness : TFieldsHarness {
  chess::TPosition BoardPosition;
  bool ComputerPlaysWhite = false;
  bool ComputerPlaysBlack = false;
  std::atomic<TThreadPriority> ThinkingPriority{tpNormal};
  std::atomic<int> MoveTimeBudget{0};
  std::unique_ptr<TChessThread> Engine;

  TThreadHarness(TChessThread::TMoveCallback moveCallback, std::function<void()> idleCallback)
      : Engine(std::make_unique<TChessThread>(Refs(), std::move(moveCallback), std::move(idleCallback))) {}

  TBoardRefs Refs() const {
    return {BoardPosition, ComputerPlaysWhite, ComputerPlaysBlack,
            SearchDepth,   ThinkingPriority,   MoveTimeBudget};
  }

  void Set(std::string_view placement, bool whiteToMove, std::string_view castling = "") {
    TFieldsHarness::Set(placement, whiteToMove, castling);
    BoardPosition.SetPlacement(std::string_view(Board + 1, 64));
    BoardPosition.WhiteToMove = WhiteToMove;
    BoardPosition.Castling = CastlingAllowed;
  }
};

// A stand-in for the board's side of the hand-off: records the reports and,
// like the board, parks the thread in every idle report.
class ThinkingCycleTest : public testing::Test {
 protected:
  std::vector<std::pair<int, int>> Moves;
  std::vector<bool> IdleNoMove;  // NoMove() as seen in each idle report
  TThreadHarness Harness{[this](std::uint8_t from, std::uint8_t to) { return Record(from, to); },
                         [this] { Idle(); }};

  bool Record(std::uint8_t from, std::uint8_t to) {
    Moves.emplace_back(from, to);
    return true;
  }
  void Idle() {
    IdleNoMove.push_back(Harness.Engine->NoMove());
    Harness.Engine->ClearThinking();
    Harness.Engine->Suspend();
  }

  // Resumes the thread and serves its hand-offs until it has parked again.
  void RunOneCycle() {
    const std::size_t idles = IdleNoMove.size();
    Harness.Engine->ClearCancel();
    Harness.Engine->Resume();
    const QDeadlineTimer safety(60000);
    while ((IdleNoMove.size() == idles || !Harness.Engine->Parked()) && !safety.hasExpired())
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_FALSE(safety.hasExpired()) << "the thread did not park";
  }
};

TEST_F(ThinkingCycleTest, ComputerToMoveReportsItsMoveThenIdle) {
  Harness.ComputerPlaysWhite = true;
  RunOneCycle();
  // d2-d4 at depth 1: ordinals 52 and 36.
  ASSERT_EQ(Moves.size(), 1u);
  EXPECT_EQ(Moves[0], std::make_pair(52, 36));
  EXPECT_EQ(IdleNoMove, std::vector<bool>{false});
  EXPECT_FALSE(Harness.Engine->Thinking());
}

TEST_F(ThinkingCycleTest, OtherSideToMoveOnlyReportsIdle) {
  Harness.ComputerPlaysBlack = true;
  RunOneCycle();
  RunOneCycle();
  EXPECT_TRUE(Moves.empty());
  EXPECT_EQ(IdleNoMove, (std::vector<bool>{false, false}));
}

TEST_F(ThinkingCycleTest, NoLegalMoveReportsNoMove) {
  Harness.Set(TThreadHarness::Pieces("ka8 Qb6 Ke1"), false);
  Harness.ComputerPlaysBlack = true;
  RunOneCycle();
  EXPECT_TRUE(Moves.empty());
  EXPECT_EQ(IdleNoMove, std::vector<bool>{true});
}

TEST_F(ThinkingCycleTest, CancelledSearchReportsNoMove) {
  Harness.ComputerPlaysWhite = true;
  Harness.Engine->Cancel();
  Harness.Engine->Resume();
  const QDeadlineTimer safety(60000);
  while (IdleNoMove.empty() && !safety.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_TRUE(Moves.empty());
  EXPECT_EQ(IdleNoMove, std::vector<bool>{false});
}

// Ending the thread in the middle of a long search does not wait for it.
TEST_F(ThinkingCycleTest, DestroyedWhileThinking) {
  Harness.Set(CpwPositions[1].Placement, true, CpwPositions[1].Castling);
  Harness.SearchDepth = 8;
  Harness.ComputerPlaysWhite = true;
  Harness.Engine->Resume();
  while (!Harness.Engine->Thinking()) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
  Harness.Engine.reset();
  EXPECT_TRUE(Moves.empty());
}

}  // namespace
