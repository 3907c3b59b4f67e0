// The Opponent menu and playing against its opponents in the window: the
// beginner rungs, Debian's stockfish for a whole game, and a fake engine that
// dies, stalls, plays an illegal move, answers slowly, changes its options or
// names itself with hostile text; requests cancelled by the game's commands;
// the choice and the added engines remembered between runs, and a settings
// file that claims too much.

#include "FakeEngine.h"
#include "FramedGame.h"
#include "app/BeginnerOpponent.h"
#include "app/OpponentMenu.h"
#include "app/UciOpponent.h"
#include "chess/MessageText.h"
#include "support/Named.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTimer>

#include <functional>
#include <random>
#include <set>

namespace {

void WriteFile(const QString& path, const std::string& text) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(QByteArray::fromStdString(text));
}

// An executable that runs the fake engine with the arguments, as a shell
// reads them: a program the player could pick.
QString FakeEngine(const QTemporaryDir& dir, const std::string& file, const std::string& arguments) {
  const QString path = dir.filePath(QString::fromStdString(file));
  WriteFile(path, "#!/bin/sh\nexec python3 " + kFakeEngine.toStdString() + " " + arguments + "\n");
  QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
  return path;
}

QString FakeEngine(const QTemporaryDir& dir, const std::string& mode) {
  return FakeEngine(dir, "fake-" + mode, mode);
}

std::vector<std::string> ItemTexts(const TOpponentMenu& menu) {
  std::vector<std::string> texts;
  for (QAction* item : menu.Items()) texts.push_back(item->text().toStdString());
  return texts;
}

// The items of the engines whose names start so.
std::vector<std::string> ItemTexts(const TOpponentMenu& menu, const std::string& start) {
  std::vector<std::string> texts;
  for (const std::string& text : ItemTexts(menu))
    if (text.starts_with(start)) texts.push_back(text);
  return texts;
}

// The menu's disabled "Looking for engines..." item, as the player sees it.
bool ShowsLooking(const TOpponentMenu& menu) {
  const QList<QAction*> actions = menu.Menu()->actions();
  return std::ranges::any_of(actions, [](const QAction* action) {
    return action->text() == "Looking for engines..." && !action->isEnabled();
  });
}

QAction* ItemStartingWith(const TOpponentMenu& menu, const QString& text) {
  for (QAction* item : menu.Items())
    if (item->text().startsWith(text)) return item;
  return nullptr;
}

struct OpponentGame : FramedGame {
  // As the player sees it once opened and its engines are checked.
  TOpponentMenu& Menu() {
    Named<TOpponentMenu>(*frame, "opponentMenu")->FindEngines();
    EXPECT_TRUE(RunUntil([&] { return !Named<TOpponentMenu>(*frame, "opponentMenu")->Looking(); }));
    return *Named<TOpponentMenu>(*frame, "opponentMenu");
  }
  std::string Opponent() { return Named<QLabel>(*frame, "levelField")->text().toStdString(); }
  std::string Pgn() {
    Named<QAction>(*frame, "copyGameAsPgn")->trigger();
    return QGuiApplication::clipboard()->text().toStdString();
  }
  // Picks the program in the menu's dialog; its check begins.
  void PickEngine(const QString& program) {
    AnswerFileDialogs();
    fileName = program.toStdString();
    Menu().AddEngineAction()->trigger();
    fileName.clear();
  }
  // Adds the program through the menu's dialog: its check done, its child
  // gone.
  void AddEngine(const QString& program) {
    PickEngine(program);
    Menu();
    EXPECT_TRUE(RunUntil([] { return ChildProcesses().empty(); }));
  }
  void Type(const char* move) {
    Board().setFocus();
    QTest::keyClicks(&Board(), move);
    QTest::keyClick(&Board(), Qt::Key_Return);
  }
};

TEST(OpponentMenu, OffersTheLevelTheBeginnerRungsEachEngineAndRemembersTheChoice) {
  OpponentGame game;
  QTemporaryDir dir;
  std::vector<std::string> items = ItemTexts(game.Menu());
  ASSERT_GE(items.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(items.begin(), items.begin() + 5),
            (std::vector<std::string>{"Level on the display (0-8)", "Beginner, about 260",
                                      "Beginner, about 490", "Beginner, about 680", "Beginner, about 920"}));
  EXPECT_TRUE(game.Menu().Items()[0]->isChecked());
  if (const QString stockfish = FindStockfish(); !stockfish.isEmpty()) {
    // Offered without asking, its rungs within its range (1350-2850 in Debian's).
    const std::string name = CheckedEngine(stockfish).Identity.Name;
    EXPECT_EQ(std::vector<std::string>(items.begin() + 5, items.end()),
              (std::vector<std::string>{name + ", Elo 1400", name + ", Elo 1700", name + ", Elo 2000",
                                        name + ", Elo 2400", name + ", full strength"}));
  }
  EXPECT_EQ(game.Menu().AddEngineAction()->text(), "&Add a UCI engine...");

  // A program that is no engine is refused with the reason, and nothing changes.
  game.AddEngine("/bin/true");
  ASSERT_EQ(game.messages.size(), 1u);
  EXPECT_NE(game.messages[0].find(": The program true was refused: "), std::string::npos) << game.messages[0];
  EXPECT_EQ(ItemTexts(game.Menu()), items);

  // An engine is added at its rungs inside its range (1000-2000) and chosen at the weakest.
  game.AddEngine(FakeEngine(dir, "plays"));
  items.insert(items.end(), {"fake plays, Elo 1400", "fake plays, Elo 1700", "fake plays, Elo 2000",
                             "fake plays, full strength"});
  ASSERT_EQ(ItemTexts(game.Menu()), items);
  EXPECT_TRUE(game.Menu().Items()[items.size() - 4]->isChecked());
  EXPECT_EQ(game.Opponent(), "fake plays, Elo 1400");
  EXPECT_EQ(Named<TLEDDisplay>(game.Client(), "levelDisplay")->Text(), "-");
  EXPECT_TRUE(RunUntil([&] { return game.Board().Announcement() == "Opponent: fake plays, Elo 1400"; }))
      << game.Board().Announcement();

  // Remembered: the engine and the choice.
  game.Open();
  ASSERT_EQ(ItemTexts(game.Menu()), items);
  EXPECT_EQ(game.Opponent(), "fake plays, Elo 1400");
  EXPECT_TRUE(game.Menu().Items()[items.size() - 4]->isChecked());

  // Gone at the next start: the level plays, and the engine is not offered.
  QFile::remove(dir.filePath("fake-plays"));
  game.Open();
  EXPECT_EQ(ItemTexts(game.Menu()).size(), items.size() - 4);
  EXPECT_EQ(game.Opponent(), "Level 2");
  EXPECT_TRUE(game.Menu().Items()[0]->isChecked());
  EXPECT_EQ(game.messages.size(), 1u);
}

// The first press of an arrow only brings the level back, at the level it
// showed; the next one steps.
TEST(OpponentMenu, TheArrowsBringTheLevelBack) {
  OpponentGame game;
  QTest::keyClick(&game.Board(), Qt::Key_Plus);
  ItemStartingWith(game.Menu(), "Beginner, about 490")->trigger();
  EXPECT_EQ(Named<TLEDDisplay>(game.Client(), "levelDisplay")->Text(), "-");
  EXPECT_EQ(game.Opponent(), "Beginner, about 490");
  EXPECT_EQ(Named<TBmpButton>(game.Client(), "levelUpButton")->accessibleName(), "Level up, back to level 3");
  for (auto [key, level] : {std::pair{Qt::Key_Minus, "3"}, std::pair{Qt::Key_Minus, "2"}}) {
    QTest::keyClick(&game.Board(), key);
    EXPECT_EQ(Named<TLEDDisplay>(game.Client(), "levelDisplay")->Text(), level);
  }
  EXPECT_EQ(game.Opponent(), "Level 2");
  EXPECT_TRUE(game.Menu().Items()[0]->isChecked());
  EXPECT_EQ(game.Client().Session().Opponent(), nullptr);
  ASSERT_TRUE(game.TypeAndAwaitReply("e4"));  // the board's engine replies again
}

// The reply comes from a worker thread: the player's move returns at once,
// the player waits meanwhile, and the seed fixes the replies.
TEST(OpponentMenu, ABeginnerRungRepliesWithoutHoldingTheWindow) {
  std::vector<std::string> firstGame;
  for (int run = 0; run < 2; ++run) {
    OpponentGame game;
    game.Client().Session().FBeginnerSeed = 18;
    ItemStartingWith(game.Menu(), "Beginner, about 260")->trigger();
    EXPECT_EQ(game.Opponent(), "Beginner, about 260");
    for (const char* move : {"e4", "Nf3", "Bc4"}) {
      const std::size_t lines = game.List().size();
      game.Type(move);
      if (game.List().size() == lines) break;  // the beginner's reply took the piece's way
      EXPECT_EQ(game.List().size(), lines + 1);
      EXPECT_TRUE(game.Board().Thinking());
      EXPECT_EQ(game.State(), "Thinking: Beginner, about 260");
      ASSERT_TRUE(RunUntil([&] { return game.List().size() == lines + 2; }));
      EXPECT_FALSE(game.Board().Thinking());
    }
    EXPECT_NE(game.Pgn().find("[Black \"Tavrenchi Chess beginner, about 260\"]"), std::string::npos);
    if (run == 0)
      firstGame = game.List();
    else
      EXPECT_EQ(game.List(), firstGame);
  }
}

// A late move is never played: neither the beginner's, whose answer is
// already queued, nor an engine's, which answers once told to stop.
TEST(OpponentMenu, UndoNewGameOrAListClickWhileTheOpponentThinksDropsItsMove) {
  struct TCase {
    const char* Command;
    std::function<void(OpponentGame&)> Give;
    std::vector<std::string> List;  // afterwards; the board shows the start, or the position after e4
    bool AtStart;
    std::size_t Questions;
  };
  const TCase cases[] = {
      {"undo", [](OpponentGame& g) { Named<QAction>(g.Client(), "undo")->trigger(); }, {"1. E2-E4"}, true, 0},
      {"new game", [](OpponentGame& g) { Named<QAction>(*g.frame, "newGame")->trigger(); }, {}, true, 1},
      {"list click",
       [](OpponentGame& g) {
         Named<TListBox>(g.Client(), "moveList")->SetItemIndex(0);
         g.Client().MoveListClick(Named<TListBox>(g.Client(), "moveList"));
       },
       {"1. E2-E4"},
       false,
       0},
  };
  QTemporaryDir dir;
  for (bool beginner : {true, false})
    for (const TCase& c : cases) {
      SCOPED_TRACE(std::string(beginner ? "beginner, " : "engine, ") + c.Command);
      OpponentGame game;
      if (beginner)
        ItemStartingWith(game.Menu(), "Beginner, about 920")->trigger();
      else
        game.AddEngine(FakeEngine(dir, "waits"));
      game.Type("e4");
      const std::string afterE4 = game.Board().Position();
      ASSERT_EQ(game.List().size(), 1u);
      ASSERT_TRUE(game.Client().Session().Opponent()->Thinking());
      c.Give(game);
      EXPECT_FALSE(game.Client().Session().Opponent()->Thinking());
      EXPECT_FALSE(game.Board().Thinking());
      RunFor(300);
      auto* engine = dynamic_cast<TUciOpponent*>(game.Client().Session().Opponent());
      if (engine) {
        EXPECT_TRUE(RunUntil([&] { return !engine->Busy(); }));  // its dropped move came
      }
      EXPECT_EQ(game.Board().Position(), c.AtStart ? chess::TGame().Placement() : afterE4);
      EXPECT_EQ(game.List(), c.List);
      EXPECT_EQ(game.messages.size(), c.Questions);  // New game asks first
    }
}

// Each failure: one box with the engine's sentence, the game as it was, the
// level back, the child reaped; then the level plays on.
TEST(OpponentMenu, AFailingEngineGivesOneBoxAndTheLevelPlaysOn) {
  struct TCase {
    const char* Mode;
    int AnswerLimitMs;
    const char* Sentence;
  };
  for (const TCase& c :
       {TCase{"dies", 15000, "The engine fake dies stopped: it exited with code 3."},
        TCase{"stalls", 5000, "The engine fake stalls stopped: it gave no move within 6 seconds."},
        TCase{"illegal", 15000,
              "The engine fake illegal stopped: it played e2e5, which is not a legal move there."},
        // Before its handshake an engine is named by its file.
        TCase{"gone", 15000, "The engine fake-plays stopped: it could not be started"}}) {
    SCOPED_TRACE(c.Mode);
    QTemporaryDir dir;
    OpponentGame game;
    game.Client().Session().FEngineMoveTimeMs = 100;
    game.Client().Session().FEngineAnswerLimitMs = c.AnswerLimitMs;
    const std::string mode = c.Mode == std::string("gone") ? "plays" : c.Mode;
    const QString program = FakeEngine(dir, mode);
    game.AddEngine(program);
    ASSERT_EQ(game.Opponent(), "fake " + mode + ", Elo 1400");
    if (c.Mode == std::string("gone")) QFile::remove(program);
    const std::set<int> before = ChildProcesses();

    std::vector<std::string> listAtBox;
    std::string positionAtBox, opponentAtBox;
    game.whileBoxOpen = [&] {
      listAtBox = game.List();
      positionAtBox = game.Board().Fen();
      opponentAtBox = game.Opponent();
    };
    game.Type("e4");
    const std::string afterE4 = game.Board().Fen();
    ASSERT_TRUE(RunUntil([&] { return !game.messages.empty(); }));
    EXPECT_EQ(game.messages.size(), 1u);
    EXPECT_NE(game.messages[0].find(c.Sentence), std::string::npos) << game.messages[0];
    EXPECT_EQ(listAtBox, std::vector<std::string>{"1. E2-E4"});
    EXPECT_EQ(positionAtBox, afterE4);
    EXPECT_EQ(opponentAtBox, "Level 2");
    EXPECT_EQ(Named<TLEDDisplay>(game.Client(), "levelDisplay")->Text(), "2");
    EXPECT_TRUE(game.Menu().Items()[0]->isChecked());
    EXPECT_EQ(ChildProcesses(), before);
    EXPECT_TRUE(RunUntil([&] { return game.List().size() == 2; }));  // the level replies
    EXPECT_EQ(game.messages.size(), 1u);
  }
}

// A pawn dragged to the last rank and promoted in the popup is answered by
// every kind of opponent, also when the new piece gives check and the box
// says so; the box's own event loop runs while the popup is on its way out.
TEST(OpponentMenu, APromotionByDragIsAnswered) {
  struct TCase {
    const char* Opponent;  // the menu item's start
    std::vector<Qt::Key> Keys;
    const char* Placement;  // after the promotion
    bool Check;
  };
  const bool stockfish = !FindStockfish().isEmpty();
  std::vector<TCase> cases;
  for (const char* opponent : {"Level on the display", "Beginner, about 260", "Stockfish"}) {
    if (opponent == std::string("Stockfish") && !stockfish) continue;
    cases.push_back({opponent, {Qt::Key_Return}, "1Q5k/8/8/8/8/8/6PP/6K1", true});
    cases.push_back({opponent,
                     {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return},
                     "1N5k/8/8/8/8/8/6PP/6K1",
                     false});
  }
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Opponent) + (c.Check ? ", queen" : ", knight"));
    OpponentGame game;
    game.Client().Session().FEngineMoveTimeMs = 100;
    Named<QAction>(*game.frame, "askPromotionPiece")->setChecked(true);
    ItemStartingWith(game.Menu(), c.Opponent)->trigger();
    // As a modal box's loop would, the box runs what was posted meanwhile.
    game.whileBoxOpen = [] {
      QCoreApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    QGuiApplication::clipboard()->setText("7k/1P6/8/8/8/8/6PP/6K1 w - - 0 1");
    Named<QAction>(*game.frame, "pasteGameOrPosition")->trigger();
    DragPiece(game.Board(), B7, B8);
    QMenu* popup = game.Board().PromotionPopup();
    ASSERT_NE(popup, nullptr);
    for (const Qt::Key key : c.Keys) QTest::keyClick(popup, key);
    ASSERT_TRUE(RunUntil([&] { return game.List().size() == 2; })) << game.State();
    EXPECT_EQ(game.List()[0], "1. B7-B8");
    EXPECT_EQ(game.messages,
              c.Check ? std::vector<std::string>{"Tavrenchi Chess: Check!"} : std::vector<std::string>{});
    EXPECT_EQ(game.Board().PromotionPopup(), nullptr);
    Named<TListBox>(game.Client(), "moveList")->SetItemIndex(0);
    game.Client().MoveListClick(Named<TListBox>(game.Client(), "moveList"));
    EXPECT_EQ(game.Board().Fen().substr(0, game.Board().Fen().find(' ')), c.Placement);
  }
}

// A slow engine is checked in the background, when it is added and when the
// menu first opens in the next run: the menu says it is looking, and the
// window's event loop turns until the engine answers and is offered.
TEST(OpponentMenu, EnginesAreCheckedWhileTheWindowGoesOn) {
  OpponentGame game;
  QTemporaryDir dir;
  const QString gate = dir.filePath("gate");
  const QString program = FakeEngine(dir, "fake-gated", "gated - " + gate.toStdString());
  int ticks = 0;
  QTimer clock;
  QObject::connect(&clock, &QTimer::timeout, [&] { ++ticks; });
  clock.start(10);
  for (const char* run : {"added", "next run"}) {
    SCOPED_TRACE(run);
    TOpponentMenu* menu = Named<TOpponentMenu>(*game.frame, "opponentMenu");
    if (run == std::string("added")) {
      game.PickEngine(program);
    } else {
      QFile::remove(gate);
      ItemStartingWith(game.Menu(), "Level")->trigger();
      game.Open();
      menu = Named<TOpponentMenu>(*game.frame, "opponentMenu");
      EXPECT_FALSE(ShowsLooking(*menu));
      menu->Menu()->popup(QPoint(0, 0));
      EXPECT_TRUE(menu->Menu()->isVisible());
    }
    EXPECT_TRUE(ShowsLooking(*menu));
    const int ticksAtPick = ticks;
    EXPECT_TRUE(RunUntil([&] { return ticks >= ticksAtPick + 3; }));
    EXPECT_TRUE(ShowsLooking(*menu));
    WriteFile(gate, "");
    EXPECT_TRUE(RunUntil([&] { return !ShowsLooking(*menu); }));
    EXPECT_EQ(ItemTexts(*menu, "fake"),
              (std::vector<std::string>{"fake gated, Elo 1400", "fake gated, Elo 1700",
                                        "fake gated, Elo 2000", "fake gated, full strength"}));
    menu->Menu()->hide();
  }
  EXPECT_TRUE(game.messages.empty()) << game.messages[0];
}

// Whatever an engine calls itself and answers, the menu, the status bar, the
// saved game and the box show it short and on one line.
TEST(OpponentMenu, AnEnginesTextsAreShownShortAndClean) {
  OpponentGame game;
  QTemporaryDir dir;
  game.Client().Session().FEngineMoveTimeMs = 100;
  game.AddEngine(FakeEngine(dir, "hostile"));
  // It says "\x01\x1B\u202EEvil %2 Engine " and 900 KB of x.
  const std::string name = "Evil %2 Engine " + std::string(chess::kQuotedLength - 15, 'x') + "\u2026";
  EXPECT_EQ(ItemTexts(game.Menu(), "Evil"),
            (std::vector<std::string>{name + ", Elo 1400", name + ", Elo 1700", name + ", Elo 2000",
                                      name + ", full strength"}));
  EXPECT_EQ(game.Opponent(), name + ", Elo 1400");
  EXPECT_NE(game.Pgn().find("\n[Black \"" + name + ", Elo 1400\"]\n"), std::string::npos);

  // Its bestmove is "\x1B[2J\u202Ee2e4" and 200 y: quoted with its bytes
  // escaped, cut after 64 characters.
  game.Type("e4");
  ASSERT_TRUE(RunUntil([&] { return !game.messages.empty(); }));
  EXPECT_EQ(game.messages[0], "Tavrenchi Chess: The engine " + name +
                                  " stopped: it answered \"bestmove \\x1B[2J\\xE2\\x80\\xAEe2e4" +
                                  std::string(chess::kQuotedLength - 9, 'y') +
                                  "\u2026\", which names no move.");
}

// With a clock, the engine is told both sides' times and increments in place
// of the fixed time for a move.
TEST(OpponentMenu, AnEngineIsToldTheClock) {
  OpponentGame game;
  QTemporaryDir dir;
  qint64 now = 1'000'000;
  game.Client().Session().Clock().SetTimeSource([&] { return now; });
  Named<QAction>(*game.frame, "clock3plus2")->trigger();
  const QString sent = dir.filePath("sent.log");
  game.AddEngine(FakeEngine(dir, "fake", "plays '" + sent.toStdString() + "'"));
  const auto sentLines = [&] {
    QFile log(sent);
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()).split('\n') : QStringList();
  };
  Named<QAction>(game.Client(), "playBlack")->trigger();
  ASSERT_TRUE(RunUntil([&] { return game.List().size() == 1; }));
  EXPECT_TRUE(sentLines().contains("go wtime 180000 btime 180000 winc 2000 binc 2000"))
      << sentLines().join('|').toStdString();
  now += 5'000;
  game.Type("e5");
  EXPECT_TRUE(RunUntil([&] {
    return sentLines().contains("go wtime 182000 btime 177000 winc 2000 binc 2000");
  })) << sentLines().join('|').toStdString();
  EXPECT_FALSE(sentLines().join('|').contains("movetime"));
}

// A strength is offered, named and played only while the engine offers it:
// what an earlier check or the last run learnt is not believed.
TEST(OpponentMenu, AnEngineIsOfferedOnlyAtTheStrengthsItOffersNow) {
  OpponentGame game;
  QTemporaryDir dir;
  game.Client().Session().FEngineMoveTimeMs = 100;
  const QString mode = dir.filePath("mode");
  const QString sent = dir.filePath("sent.log");
  WriteFile(mode, "plays");
  const QString program =
      FakeEngine(dir, "fake", "\"$(cat '" + mode.toStdString() + "')\" '" + sent.toStdString() + "'");
  game.AddEngine(program);
  ASSERT_EQ(game.Opponent(), "fake plays, Elo 1400");

  // By its first search it offers UCI_Elo no more; it plays White's e2e4.
  WriteFile(mode, "noelo");
  Named<QAction>(game.Client(), "playBlack")->trigger();
  ASSERT_TRUE(RunUntil([&] { return game.List().size() == 1; }));
  EXPECT_EQ(game.Opponent(), "fake noelo, full strength");
  EXPECT_EQ(ItemTexts(game.Menu(), "fake"), std::vector<std::string>{"fake noelo, full strength"});
  EXPECT_TRUE(game.Menu().Items().back()->isChecked());
  EXPECT_NE(game.Pgn().find("\n[White \"fake noelo, full strength\"]\n"), std::string::npos);
  QFile log(sent);
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  EXPECT_FALSE(log.readAll().contains("UCI_Elo"));

  // The last run stored the engine with its range and chose it at 1400.
  {
    QSettings settings;
    settings.setValue("opponent/chosen", "engine 1400 " + program);
    settings.beginWriteArray("opponent/added", 1);
    settings.setArrayIndex(0);
    for (auto [key, value] :
         {std::pair{"program", program}, {"name", "fake plays"}, {"eloMin", "1000"}, {"eloMax", "2000"}})
      settings.setValue(key, value);
    settings.endArray();
  }
  game.Open();
  EXPECT_EQ(ItemTexts(game.Menu(), "fake"), std::vector<std::string>{"fake noelo, full strength"});
  EXPECT_EQ(game.Opponent(), "fake noelo, full strength");
  EXPECT_TRUE(game.messages.empty()) << game.messages[0];
}

// A settings file that claims 2147483647 added engines: the first 64 entries
// are read, and those without a program are passed over.
TEST(OpponentMenu, OnlyTheFirstStoredEnginesWithAProgramAreRead) {
  OpponentGame game;
  QTemporaryDir dir;
  std::string stored = "[opponent]\nchosen=level\nadded\\size=2147483647\n";
  stored += "added\\1\\program=" + FakeEngine(dir, "plays").toStdString() + "\n";
  stored += "added\\2\\name=no program\n";
  stored += "added\\64\\program=" + FakeEngine(dir, "noelo").toStdString() + "\n";
  stored += "added\\65\\program=" + FakeEngine(dir, "waits").toStdString() + "\n";
  WriteFile(QSettings().fileName(), stored);
  game.Open();
  EXPECT_EQ(ItemTexts(game.Menu(), "fake"),
            (std::vector<std::string>{"fake plays, Elo 1400", "fake plays, Elo 1700", "fake plays, Elo 2000",
                                      "fake plays, full strength", "fake noelo, full strength"}));
  EXPECT_EQ(game.Opponent(), "Level 2");
}

// The player's side is played by random legal moves until the game ends;
// every reply is the board's own execution of a legal move.
TEST(OpponentMenu, StockfishAtItsLowestStrengthPlaysAWholeGame) {
  if (FindStockfish().isEmpty()) GTEST_SKIP() << "no stockfish";
  OpponentGame game;
  game.Client().Session().FEngineMoveTimeMs = 100;
  QAction* weakest = game.Menu().Items()[5];
  ASSERT_TRUE(weakest->text().startsWith("Stockfish")) << weakest->text().toStdString();
  weakest->trigger();
  const std::string name = weakest->text().toStdString();
  EXPECT_EQ(game.Opponent(), name);

  std::mt19937 random(17);
  constexpr int kMoveCap = 300;  // half-moves: a game this long is cut short, as a draw would be
  while (game.Board().GameOverReason().empty() && game.List().size() < kMoveCap) {
    std::vector<std::pair<Square, Square>> moves;
    for (int from = A8; from <= H1; ++from)
      for (int to = A8; to <= H1; ++to)
        if (game.Board().IsLegalMove(Square(from), Square(to))) moves.emplace_back(Square(from), Square(to));
    ASSERT_FALSE(moves.empty());
    const auto [from, to] = moves[random() % moves.size()];
    const std::size_t lines = game.List().size();
    game.Type(chess::LongName({from, to, 0}).c_str());  // a pawn becomes a queen
    ASSERT_EQ(game.List().size(), lines + 1);
    if (!game.Board().GameOverReason().empty()) break;
    ASSERT_TRUE(RunUntil([&] {
      return game.List().size() == lines + 2 || !game.Client().Session().Opponent();
    })) << game.List().size()
        << " half-moves, " << game.State() << ", " << game.Board().Fen();
    ASSERT_NE(game.Client().Session().Opponent(), nullptr) << game.messages.back();
  }
  for (const std::string& message : game.messages)
    EXPECT_EQ(message.find("stopped"), std::string::npos) << message;
  EXPECT_EQ(game.Opponent(), name);
  EXPECT_NE(game.Pgn().find("[Black \"" + name + "\"]"), std::string::npos) << game.Pgn();
  std::cout << "Game over after " << game.List().size() << " half-moves: "
            << (game.Board().GameOverReason().empty() ? "move cap" : game.Board().GameOverReason()) << "\n";
}

}  // namespace
