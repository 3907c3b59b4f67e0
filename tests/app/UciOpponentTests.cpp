// A UCI engine as the opponent, in its child process, through a real event
// loop: Debian's stockfish at its lowest strength, and a fake engine that
// dies, stalls, writes garbage, plays an illegal move or repeats its moves.

#include "FakeEngine.h"
#include "app/UciOpponent.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// What an opponent reports.
struct TReports {
  explicit TReports(TUciOpponent& opponent) {
    QObject::connect(&opponent, &TUciOpponent::MoveFound,
                     [this](const chess::TMove& m) { Moves.push_back(m); });
    QObject::connect(&opponent, &TUciOpponent::Failed, [this](const QString& s) { Failures << s; });
  }
  std::vector<chess::TMove> Moves;
  QStringList Failures;
};

chess::TGame Played(const std::vector<chess::TMove>& moves) {
  chess::TGame game;
  for (const chess::TMove& move : moves) EXPECT_TRUE(game.ExecuteMove(move));
  return game;
}

QString Stockfish() { return FindStockfish(); }

TEST(UciOpponent, StockfishAtItsLowestStrengthPlaysLegalMovesGameAfterGame) {
  if (Stockfish().isEmpty()) GTEST_SKIP() << "no stockfish";
  TUciOpponent opponent(Stockfish());
  TReports reports(opponent);
  bool ready = false;
  QObject::connect(&opponent, &TUciOpponent::Ready, [&] { ready = true; });
  opponent.Start();
  ASSERT_TRUE(RunUntil([&] { return ready || !reports.Failures.empty(); })) << "no handshake";
  ASSERT_TRUE(reports.Failures.isEmpty()) << reports.Failures.join(' ').toStdString();
  EXPECT_TRUE(opponent.Name().startsWith("Stockfish"));
  const std::optional<uci::TEloRange> range = uci::EloRangeOf(opponent.Identity());
  ASSERT_TRUE(range) << "stockfish offers UCI_LimitStrength and UCI_Elo";
  EXPECT_LE(range->Min, 1400);
  EXPECT_GE(range->Max, 2800);

  opponent.SetElo(range->Min);
  opponent.SetMoveTime(100);
  // It plays both sides; the game's own rules judge every move again.
  for (int game = 0; game < 2; ++game) {
    chess::TGame played;
    opponent.NewGame();
    for (int ply = 0; ply < 6; ++ply) {
      opponent.Think(played);
      ASSERT_TRUE(RunUntil([&] { return !opponent.Thinking() || !reports.Failures.empty(); }));
      ASSERT_TRUE(reports.Failures.isEmpty()) << reports.Failures.join(' ').toStdString();
      ASSERT_EQ(reports.Moves.size(), static_cast<std::size_t>(game * 6 + ply + 1));
      EXPECT_TRUE(played.ExecuteMove(reports.Moves.back())) << chess::LongName(reports.Moves.back());
    }
  }
}

TEST(UciOpponent, StockfishsMoveForACancelledSearchIsDroppedAndTheNextPositionAnswered) {
  if (Stockfish().isEmpty()) GTEST_SKIP() << "no stockfish";
  TUciOpponent opponent(Stockfish());
  TReports reports(opponent);
  opponent.SetMoveTime(3000);
  opponent.Start();
  ASSERT_TRUE(RunUntil([&] { return opponent.IsReady() || opponent.HasFailed(); }));
  ASSERT_TRUE(opponent.IsReady());

  opponent.SetMoveTime(100);
  opponent.Think(chess::TGame());
  ASSERT_TRUE(RunUntil([&] { return !opponent.Thinking(); }));
  ASSERT_EQ(reports.Moves.size(), 1u);

  // A long search, then another position at once. White's move for the start
  // would be illegal once Black is to move: were it taken as the answer, the
  // opponent would fail.
  opponent.SetMoveTime(60000);
  opponent.Think(chess::TGame());
  ASSERT_TRUE(opponent.Thinking());
  const chess::TGame lastAsked = Played({{chess::E2, chess::E4}});
  opponent.SetMoveTime(100);
  opponent.Think(lastAsked);
  ASSERT_TRUE(RunUntil([&] { return reports.Moves.size() == 2 || !reports.Failures.empty(); }));
  ASSERT_TRUE(reports.Failures.isEmpty()) << reports.Failures.join(' ').toStdString();
  EXPECT_TRUE(uci::IsLegalAnswer(lastAsked.Position(), reports.Moves[1]));
  RunFor(200);
  EXPECT_EQ(reports.Moves.size(), 2u);
  EXPECT_FALSE(lastAsked.Position().WhiteToMove);
}

// The fake engine in a mode, writing what it is sent to a log.
class FakeEngine : public ::testing::Test {
 protected:
  std::unique_ptr<TUciOpponent> Opponent(const QString& mode) {
    auto opponent = std::make_unique<TUciOpponent>(kFakeEngine, QStringList{mode, LogPath()});
    opponent->SetMoveTime(100);
    opponent->SetAnswerLimit(5000);
    return opponent;
  }
  QString LogPath() const { return FFolder.filePath("sent.log"); }
  QStringList Sent() const {
    QFile log(LogPath());
    if (!log.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
  }

 private:
  QTemporaryDir FFolder;
};

TEST_F(FakeEngine, EachFailureIsReportedOnceInASentenceAndTheChildIsReaped) {
  struct TCase {
    QString Mode;
    QString Sentence;
  };
  for (const TCase& c : std::vector<TCase>{
           {"dies", "The engine fake dies stopped: it exited with code 3."},
           {"stalls", "The engine fake stalls stopped: it gave no move within 6 seconds."},
           {"illegal", "The engine fake illegal stopped: it played e2e5, which is not a legal move there."},
           {"garbage",
            "The engine fake_uci_engine.py stopped: it answered \"uci\" with \"\\x07 #%& no protocol here\" "
            "and "
            "never with \"uciok\"."},
       }) {
    SCOPED_TRACE(c.Mode.toStdString());
    auto opponent = Opponent(c.Mode);
    TReports reports(*opponent);
    opponent->Think(chess::TGame());
    ASSERT_TRUE(RunUntil([&] { return !reports.Failures.empty(); }));
    // Asking again and letting the event loop run brings no second report.
    opponent->Think(chess::TGame());
    RunFor(200);
    EXPECT_EQ(reports.Failures.join('|').toStdString(), c.Sentence.toStdString());
    EXPECT_TRUE(reports.Moves.empty());
    EXPECT_TRUE(opponent->HasFailed());
    EXPECT_FALSE(opponent->Thinking());
    EXPECT_EQ(opponent->ProcessId(), 0);
    EXPECT_EQ(ChildProcesses(), std::set<int>{});
  }
}

TEST_F(FakeEngine, AnEngineThatCannotStartIsReportedOnce) {
  for (const QString& program : {QStringLiteral("/nonexistent/engine"), QDir::tempPath()}) {
    TUciOpponent opponent(program);
    TReports reports(opponent);
    opponent.Think(chess::TGame());
    EXPECT_TRUE(reports.Failures.isEmpty()) << "reported from the event loop, not from inside Think";
    ASSERT_TRUE(RunUntil([&] { return !reports.Failures.empty(); }));
    RunFor(100);
    ASSERT_EQ(reports.Failures.size(), 1);
    EXPECT_TRUE(reports.Failures[0].startsWith("The engine " + QFileInfo(program).fileName() +
                                               " stopped: it could not be started ("))
        << reports.Failures[0].toStdString();
    EXPECT_EQ(ChildProcesses(), std::set<int>{});
  }
}

TEST_F(FakeEngine, TheConversationSetsStrengthStartsGamesAndAsksEachPosition) {
  using enum chess::Square;
  auto opponent = Opponent("plays");
  TReports reports(*opponent);
  opponent->SetElo(1200);
  opponent->Think(chess::TGame());
  ASSERT_TRUE(RunUntil([&] { return !opponent->Thinking(); }));
  ASSERT_EQ(reports.Moves, (std::vector<chess::TMove>{{E2, E4}}));

  // Full strength again, the same game: no new game is announced. Nothing
  // changes for the next search, and still it waits for "readyok".
  opponent->SetElo(0);
  opponent->Think(Played({{D2, D4}, {D7, D5}}));
  ASSERT_TRUE(RunUntil([&] { return !opponent->Thinking(); }));
  opponent->Think(Played({{D2, D4}, {D7, D5}, {G1, F3}, {G8, F6}}));
  ASSERT_TRUE(RunUntil([&] { return !opponent->Thinking(); }));
  opponent->NewGame();
  opponent->Think(chess::TGame());
  ASSERT_TRUE(RunUntil([&] { return !opponent->Thinking(); }));
  EXPECT_TRUE(reports.Failures.isEmpty()) << reports.Failures.join(' ').toStdString();
  EXPECT_EQ(reports.Moves.size(), 4u);
  EXPECT_EQ(Sent(),
            (QStringList{"uci", "isready", "setoption name UCI_LimitStrength value true",
                         "setoption name UCI_Elo value 1200", "ucinewgame", "isready", "position startpos",
                         "go movetime 100", "setoption name UCI_LimitStrength value false", "isready",
                         "position startpos moves d2d4 d7d5", "go movetime 100", "isready",
                         "position startpos moves d2d4 d7d5 g1f3 g8f6", "go movetime 100", "ucinewgame",
                         "isready", "position startpos", "go movetime 100"}));
}

// The engine says each bestmove twice, the second time unasked before it
// reads its next command: only the answer to the search asked is played.
TEST_F(FakeEngine, ABestmoveThatComesBeforeTheSearchIsAskedIsNeverPlayed) {
  using enum chess::Square;
  auto opponent = Opponent("repeats");
  TReports reports(*opponent);
  const chess::TGame games[] = {chess::TGame(), Played({{D2, D4}, {D7, D5}}),
                                Played({{D2, D4}, {D7, D5}, {C2, C4}, {E7, E6}})};
  for (const chess::TGame& game : games) {
    opponent->Think(game);
    ASSERT_TRUE(RunUntil([&] { return !opponent->Thinking() || opponent->HasFailed(); }));
  }
  RunFor(100);
  EXPECT_TRUE(reports.Failures.isEmpty()) << reports.Failures.join(' ').toStdString();
  // e2e4 would be legal in each position asked after the first.
  EXPECT_EQ(reports.Moves, (std::vector<chess::TMove>{{E2, E4}, {G1, F3}, {B1, C3}}));
}

TEST_F(FakeEngine, ACancelledSearchsMoveIsNeverPlayed) {
  auto opponent = Opponent("waits");
  TReports reports(*opponent);
  opponent->Think(chess::TGame());
  ASSERT_TRUE(RunUntil([&] { return Sent().contains("go movetime 100"); }));
  EXPECT_TRUE(opponent->Thinking());
  opponent->Cancel();
  EXPECT_FALSE(opponent->Thinking());
  // The engine answers "stop" with its move; it is dropped.
  ASSERT_TRUE(RunUntil([&] { return !opponent->Busy(); }));
  RunFor(100);
  EXPECT_TRUE(reports.Moves.empty());
  EXPECT_TRUE(reports.Failures.isEmpty()) << reports.Failures.join(' ').toStdString();
  EXPECT_EQ(Sent().last(), "stop");
  EXPECT_TRUE(opponent->IsReady());

  // Asked about Black's move while White's is on its way: White's move is
  // dropped (it would be illegal), and the next search waits for "readyok".
  opponent->Think(chess::TGame());
  ASSERT_TRUE(RunUntil([&] { return Sent().count("go movetime 100") == 2; }));
  opponent->Think(Played({{chess::E2, chess::E4}}));
  ASSERT_TRUE(RunUntil([&] { return Sent().count("go movetime 100") == 3; }));
  EXPECT_TRUE(opponent->Thinking());
  EXPECT_TRUE(reports.Moves.empty());
  EXPECT_TRUE(reports.Failures.isEmpty()) << reports.Failures.join(' ').toStdString();
  EXPECT_EQ(Sent().mid(Sent().size() - 5), (QStringList{"go movetime 100", "stop", "isready",
                                                        "position startpos moves e2e4", "go movetime 100"}));
}

TEST_F(FakeEngine, EndingTheOpponentEndsItsChildWhetherItQuitsOrNot) {
  for (const QString& mode : {QStringLiteral("plays"), QStringLiteral("stalls")}) {
    SCOPED_TRACE(mode.toStdString());
    auto opponent = Opponent(mode);
    opponent->Think(chess::TGame());
    ASSERT_TRUE(RunUntil([&] { return Sent().contains("go movetime 100"); }));
    EXPECT_NE(opponent->ProcessId(), 0);
    opponent.reset();
    EXPECT_EQ(ChildProcesses(), std::set<int>{});
  }
}

TEST(EngineDiscovery, StockfishIsFoundOnThePathOrInUsrGames) {
  if (QFileInfo::exists("/usr/games/stockfish")) {
    EXPECT_FALSE(FindStockfish().isEmpty());
  }

  QTemporaryDir folder;
  const QString own = folder.filePath("stockfish");
  ASSERT_TRUE(QFile::copy(kFakeEngine, own));
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", folder.path().toLocal8Bit() + ":" + path);
  EXPECT_EQ(FindStockfish(), own);
  qputenv("PATH", path);
}

// The check returns at once and reports from the event loop; its child is
// ended without anybody waiting for it.
TEST(EngineDiscovery, AProgramIsAcceptedOnlyWhenItAnswersUciWithUciokAndIsreadyWithReadyok) {
  if (!Stockfish().isEmpty()) {
    const TEngineCheck stockfish = CheckedEngine(Stockfish());
    EXPECT_TRUE(stockfish.Accepted()) << stockfish.Refusal.toStdString();
    EXPECT_EQ(stockfish.Identity.Name.substr(0, 9), "Stockfish");
    EXPECT_TRUE(uci::EloRangeOf(stockfish.Identity));
  }

  // The fake engine has the usual time, for Python's start on a busy machine.
  struct TCase {
    QString Program;
    QStringList Arguments;
    int LimitMs;
    QString Refusal;  // its start; empty for an engine
  };
  for (const TCase& c : std::vector<TCase>{
           {kFakeEngine, {"plays"}, kEngineCheckLimitMs, ""},
           {kFakeEngine, {"stalls"}, kEngineCheckLimitMs, ""},  // it ends only when killed
           {"/bin/true",
            {},
            1000,
            "The program true was refused: it exited with code 0 before answering \"uci\" with \"uciok\"."},
           {"/bin/cat",
            {},
            1000,
            "The program cat was refused: it answered \"uci\" with \"uci\" and never with \"uciok\"."},
           {kFakeEngine,
            {"garbage"},
            kEngineCheckLimitMs,
            "The program fake_uci_engine.py was refused: it answered \"uci\" with \"\\x07 #%& no protocol "
            "here\" and never with \"uciok\"."},
           {"/bin/sleep",
            {"60"},
            1000,
            "The program sleep was refused: it did not answer \"uci\" within 1 second."},
           {"/nonexistent/engine", {}, 1000, "The program engine was refused: it could not be started ("},
       }) {
    SCOPED_TRACE(c.Program.toStdString());
    QObject owner;
    std::optional<TEngineCheck> checked;
    CheckEngine(c.Program, c.Arguments, c.LimitMs, &owner,
                [&](const TEngineCheck& check) { checked = check; });
    EXPECT_FALSE(checked);
    ASSERT_TRUE(RunUntil([&] { return checked.has_value(); }));
    EXPECT_EQ(checked->Accepted(), c.Refusal.isEmpty());
    if (checked->Accepted())
      EXPECT_EQ(checked->Identity.Name, "fake " + c.Arguments[0].toStdString());
    else
      EXPECT_TRUE(checked->Refusal.startsWith(c.Refusal)) << checked->Refusal.toStdString();
    EXPECT_TRUE(RunUntil([&] { return ChildProcesses().empty() && owner.children().isEmpty(); }));
  }
}

}  // namespace
