#pragma once

// A UCI engine as the computer's side: a child process spoken to over its
// standard input and output through the event loop, so that the caller's
// thread never waits for it. Failed comes after the child has been ended:
// "The engine NAME stopped: REASON."

#include "app/Opponent.h"
#include "chess/Game.h"
#include "chess/GameClock.h"
#include "chess/Move.h"
#include "uci/Info.h"
#include "uci/UciPosition.h"
#include "uci/UciProtocol.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <optional>

// The game's clock as a search is asked for: both sides' times and increments.
struct TUciClock {
  chess::TClockTimes Left;
  chess::TMilliseconds WhiteIncrement = 0;
  chess::TMilliseconds BlackIncrement = 0;
};

class TUciOpponent : public TOpponent {
  Q_OBJECT

 public:
  static constexpr int kDefaultMoveTimeMs = 1000;
  // How long the engine may take to answer, beyond its time for a move.
  static constexpr int kDefaultAnswerLimitMs = 15000;

  // Nothing runs until Start or Think.
  explicit TUciOpponent(const QString& program, const QStringList& arguments = {}, QObject* parent = nullptr);
  // Ends the child: "quit", a short wait for it to exit, else a kill; the
  // child is reaped either way.
  ~TUciOpponent() override;

  // Starts the child and its handshake ("uci", "uciok", "isready",
  // "readyok"); Ready or Failed follows. Does nothing once started.
  void Start();
  bool IsReady() const { return FReadyOnce && !Ending(); }
  bool HasFailed() const { return FState == TState::Failed; }
  // Why it failed, in words ("it exited with code 3"); empty until it has.
  const QString& Reason() const { return FReason; }
  // Once ready, ends the child without waiting for it: "quit", and a kill
  // should it still run a second later. Ended follows once it has exited;
  // nothing else is reported after, and nothing is asked.
  void Quit();
  // The engine's name as shown (uci::NameOf): its "id name", or the
  // executable's file name until it is known.
  QString Name() const;
  const uci::TIdentity& Identity() const { return FIdentity; }
  // The child's process id while it runs, 0 otherwise.
  qint64 ProcessId() const { return FProcess.processId(); }

  // For the searches to come: an elo of 0 plays at full strength; any other
  // limits the engine to it (clamped to its range) when it offers
  // UCI_LimitStrength and UCI_Elo, and is ignored otherwise.
  void SetElo(int elo);
  int Elo() const { return FElo; }
  // The time for each move, "go movetime"; kDefaultMoveTimeMs unless set.
  void SetMoveTime(int ms) { FMoveTimeMs = ms; }
  // The searches to come go to this depth ("go depth") in place of the move
  // time; 0 brings the move time back. The move time still counts towards
  // the answer's limit.
  void SetDepth(int depth) { FDepth = depth; }
  // For the searches to come: with a clock, "go wtime .. btime .. winc ..
  // binc .." in place of the move time, and the engine's own time left in
  // place of the move time for its answer.
  void SetClock(std::optional<TUciClock> clock) { FClock = clock; }
  // How long any answer may take beyond the move time before the engine is
  // taken for stuck.
  void SetAnswerLimit(int ms) { FAnswerLimitMs = ms; }
  // The next search begins a new game ("ucinewgame").
  void NewGame() override { FNewGame = true; }

  // Asks for a move in the position game shows, starting the child if need
  // be; any earlier request is cancelled. MoveFound follows once with a legal
  // move, or Failed. Ignored once the engine has failed.
  void Think(const chess::TGame& game) override;
  // The last exact score and depth the engine gave in its "info" lines during
  // the search whose move was reported last, from the view of the side that
  // was to move; none before it gave one.
  const std::optional<uci::TInfoScore>& LastScore() const { return FLastScore; }
  int LastDepth() const { return FLastDepth; }
  // Drops the request: a search under way is stopped ("stop") and its move,
  // when it comes, is never reported.
  void Cancel() override;
  // A move is asked for and not yet reported.
  bool Thinking() const override { return FRequest.has_value() || FState == TState::Searching; }
  // The child owes an answer (a handshake, a readyok, a move, a dropped move,
  // its exit).
  bool Busy() const {
    return FState != TState::Idle && FState != TState::NotStarted && FState != TState::Ended &&
           FState != TState::Failed;
  }

 signals:
  // The handshake is done. The engine tells its options anew at each start;
  // a handler may still change the strength for the first search.
  void Ready();
  // The child exited after Quit.
  void Ended();

 private:
  enum class TState {
    NotStarted,
    Handshake,  // "uci" sent, waiting for "uciok"
    Syncing,    // "isready" sent, waiting for "readyok"
    Idle,
    Searching,  // "go" sent, the move will be reported
    Dropping,   // "stop" sent, the move will be dropped
    Quitting,   // "quit" sent, the child is given its time to exit
    Ended,
    Failed,
  };
  bool Ending() const { return FState >= TState::Quitting; }

  void ReadLines();
  void ReadLine(const std::string& line);
  void TakeInfo(const std::string& line);
  void TakeBestMove(const std::string& text);
  // Once the engine is idle: the settings not yet sent, then "isready"; the
  // pending request is sent at "readyok".
  void AskNext();
  void Go();
  void Send(const std::string& command);
  void Await(TState state, int limitMs);
  void AnswerLate();
  void TakeReady();
  void ProcessError(QProcess::ProcessError error);
  void ProcessFinished(int exitCode, QProcess::ExitStatus status);
  // Ends the child and reports reason once.
  void Fail(const QString& reason);
  void EndChild(int graceMs);

  QString FProgram;
  QStringList FArguments;
  QProcess FProcess;
  QTimer FWatchdog;
  TState FState = TState::NotStarted;
  uci::TIdentity FIdentity;
  QString FReason;
  QString FFirstLine;  // the first line of the handshake, for an engine that never says "uciok"
  bool FReadyOnce = false;
  std::optional<uci::TQuestion> FRequest;
  chess::TPosition FSearched;
  int FElo = 0;
  bool FStrengthSent = false;
  bool FNewGame = true;
  int FMoveTimeMs = kDefaultMoveTimeMs;
  int FDepth = 0;
  std::optional<uci::TInfoScore> FLastScore;
  int FLastDepth = 0;
  std::optional<TUciClock> FClock;
  int FAnswerLimitMs = kDefaultAnswerLimitMs;
};
