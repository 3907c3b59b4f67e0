// The game's sounds: which one a move makes, the View menu's switch, a game
// that plays on where no sound server answers, and a move really heard on a
// sound server's null sink.

#include "FramedGame.h"
#include "app/MoveSound.h"
#include "app/Sounds.h"
#include "chess/ChessTesting.h"
#include "support/Named.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

TEST(MoveSound, JudgedFromTheGameAfterTheMove) {
  struct Case {
    const char* Fen;
    const char* Move;  // none: the sound of the record's first position
    std::optional<TSound> Sound;
  };
  const char* const start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
  const Case cases[] = {
      {start, "e2e4", TSound::Move},
      {start, nullptr, std::nullopt},
      {"4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "e4d5", TSound::Capture},
      {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6", TSound::Capture},  // en passant
      {"4k3/8/8/8/8/8/8/4K2R w K - 0 1", "e1g1", TSound::Castle},
      {"4k2r/8/8/8/8/8/8/4K3 b k - 0 1", "e8g8", TSound::Castle},
      {"5k2/8/8/8/8/8/8/4K2R w K - 0 1", "e1g1", TSound::Check},  // the rook checks
      {"4k3/8/8/8/8/8/3Q4/4K3 w - - 0 1", "d2d7", TSound::Check},
      {"4k3/8/8/8/8/8/3q4/K7 b - - 0 1", "d2d1", TSound::Check},
      {"k7/8/1K6/8/8/8/7Q/8 w - - 0 1", "h2h8", TSound::GameEnd},   // mate
      {"7k/8/6K1/8/8/8/8/5Q2 w - - 0 1", "f1f7", TSound::GameEnd},  // stalemate
      {"4k3/8/8/8/8/7K/3p4/8 b - - 0 1", "d2d1", TSound::Move},     // a promotion
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Fen) + " " + (c.Move ? c.Move : "-"));
    chess::TGame game;
    ASSERT_TRUE(game.LoadFen(c.Fen));
    if (c.Move) {
      ASSERT_TRUE(game.ExecuteMove(Sq(std::string(c.Move, 2)), Sq(c.Move + 2)));
    }
    EXPECT_EQ(SoundOfLastMove(game), c.Sound);
  }
}

TEST(Sounds, OnAtFirstAndRememberedBetweenRuns) {
  FramedGame game;
  QAction* item = Named<QAction>(*game.frame, "sounds");
  EXPECT_TRUE(item->isCheckable() && item->isChecked());
  EXPECT_TRUE(game.Client().Session().Sounds().Enabled());
  item->trigger();
  EXPECT_FALSE(game.Client().Session().Sounds().Enabled());
  game.Open();
  EXPECT_FALSE(Named<QAction>(*game.frame, "sounds")->isChecked());
  EXPECT_FALSE(game.Client().Session().Sounds().Enabled());
}

// The sounds play, and nobody hears them: no box, no wait.
TEST(Sounds, WithoutASoundServerTheGamePlaysOn) {
  QTemporaryDir nowhere;
  qputenv("PULSE_SERVER", ("unix:" + nowhere.filePath("no-server")).toLocal8Bit());
  FramedGame game;
  ASSERT_TRUE(game.TypeAndAwaitReply("e4"));
  QTest::keyClicks(&game.Board(), "Ke3");
  QTest::keyClick(&game.Board(), Qt::Key_Return);  // refused: the illegal move's sound
  QTest::keyClick(&game.Board(), Qt::Key_Escape);
  ASSERT_TRUE(game.TypeAndAwaitReply("d4"));
  EXPECT_TRUE(game.messages.empty());
}

// A PulseAudio server of the test's own, whose one sink is a null sink; the
// sink's monitor is recorded as 16-bit samples.
struct NullSink {
  QTemporaryDir dir;
  QProcess server, recorder;
  QString address = "unix:" + dir.filePath("native");

  ~NullSink() {
    for (QProcess* process : {&recorder, &server}) {
      process->kill();
      process->waitForFinished(10000);
    }
  }

  // Empty when the server takes clients and the monitor is being recorded,
  // else why not.
  std::string Start() {
    const QString daemon = QStandardPaths::findExecutable("pulseaudio");
    const QString parec = QStandardPaths::findExecutable("parec");
    if (daemon.isEmpty() || parec.isEmpty()) return "pulseaudio or parec is not installed";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", dir.path());
    environment.insert("HOME", dir.path());
    environment.insert("PULSE_SERVER", address);
    server.setProcessEnvironment(environment);
    recorder.setProcessEnvironment(environment);
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(daemon,
                 {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--log-target=stderr",
                  "-L", "module-native-protocol-unix socket=" + dir.filePath("native"), "-L",
                  "module-null-sink sink_name=heard"});
    const bool takesClients = RunUntil([&] {
      if (server.state() == QProcess::NotRunning) return true;
      QProcess info;
      info.setProcessEnvironment(environment);
      info.start("pactl", {"info"});
      return info.waitForFinished(5000) && info.exitCode() == 0;
    });
    if (server.state() == QProcess::NotRunning || !takesClients) return "the PulseAudio server did not start";
    recorder.start(parec, {"-d", "heard.monitor", "--raw", "--format=s16le", "--rate=22050", "--channels=1"});
    if (!recorder.waitForStarted(10000)) return "parec did not start";
    return {};
  }

  // The loudest sample recorded since the last call.
  int Loudest() {
    const QByteArray bytes = recorder.readAllStandardOutput();
    int loudest = 0;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
      std::int16_t sample;
      std::memcpy(&sample, bytes.data() + i, 2);
      loudest = std::max(loudest, std::abs(int(sample)));
    }
    return loudest;
  }
};

TEST(Sounds, AMoveIsHeardOnANullSink) {
  NullSink sink;
  if (const std::string why = sink.Start(); !why.empty()) GTEST_SKIP() << why;
  qputenv("PULSE_SERVER", sink.address.toLocal8Bit());
  FramedGame game;
  // Silence until a move is made.
  RunUntil([&] { return sink.recorder.bytesAvailable() > 4000; }, 10000);
  EXPECT_LT(sink.Loudest(), 100);
  ASSERT_TRUE(game.TypeAndAwaitReply("e4"));
  int loudest = 0;
  EXPECT_TRUE(RunUntil([&] {
    loudest = std::max(loudest, sink.Loudest());
    return loudest > 2000;
  })) << "loudest sample "
      << loudest;
}

}  // namespace
