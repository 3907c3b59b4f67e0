// The conversation with a UCI engine in its child process, driven by the
// process's signals and one watchdog timer.

#include "app/UciOpponent.h"

#include "chess/MessageText.h"

#include <QFileInfo>

namespace {

// The engine's time to quit when it is ended on purpose.
constexpr int kQuitGraceMs = 1000;
// A line longer than this is no UCI.
constexpr qint64 kLongestLine = 1 << 20;

// What an engine wrote, as a message quotes it.
QString Quoted(const std::string& text) { return QString::fromStdString(chess::Quoted(text)); }

}  // namespace

// The engine's error output is thrown away, so an unread pipe cannot fill. The watchdog fires once
// per Await, and its timeout is judged by the state Await set.
TUciOpponent::TUciOpponent(const QString& program, const QStringList& arguments, QObject* parent)
    : TOpponent(parent), FProgram(program), FArguments(arguments) {
  FProcess.setProcessChannelMode(QProcess::SeparateChannels);
  FProcess.setStandardErrorFile(QProcess::nullDevice());
  FWatchdog.setSingleShot(true);
  connect(&FWatchdog, &QTimer::timeout, this, &TUciOpponent::AnswerLate);
  connect(&FProcess, &QProcess::readyReadStandardOutput, this, &TUciOpponent::ReadLines);
  connect(&FProcess, &QProcess::errorOccurred, this, &TUciOpponent::ProcessError);
  connect(&FProcess, &QProcess::finished, this, &TUciOpponent::ProcessFinished);
}

TUciOpponent::~TUciOpponent() {
  FWatchdog.stop();
  // Disconnecting first keeps the child's exit during destruction from reaching ProcessFinished
  // and emitting signals.
  disconnect(&FProcess, nullptr, this, nullptr);
  EndChild(kQuitGraceMs);
}

QString TUciOpponent::Name() const {
  return QString::fromStdString(uci::NameOf(FIdentity, QFileInfo(FProgram).fileName().toStdString()));
}

void TUciOpponent::Start() {
  if (FState != TState::NotStarted) return;
  // The watchdog is armed before the start, so a program that never answers "uci" fails at the
  // limit.
  Await(TState::Handshake, FAnswerLimitMs);
  FProcess.start(FProgram, FArguments);
  Send("uci");
}

void TUciOpponent::Quit() {
  if (!IsReady()) return;
  // A pending request is dropped, so no search starts after "quit".
  FRequest.reset();
  Send("quit");
  Await(TState::Quitting, kQuitGraceMs);
}

void TUciOpponent::SetElo(int elo) {
  if (elo == FElo) return;
  FElo = elo;
  // The strength commands go out again before the next search only when the Elo changed.
  FStrengthSent = false;
}

void TUciOpponent::Think(const chess::TGame& game) {
  if (Ending()) return;
  Cancel();
  FRequest = uci::QuestionOf(game);
  // The first Think starts the process; AskNext then returns in Handshake. The request waits
  // through the handshake's "readyok" and then a second sync with the strength commands before Go.
  if (FState == TState::NotStarted) Start();
  AskNext();
}

void TUciOpponent::Cancel() {
  FRequest.reset();
  // Only a running search needs "stop". Its bestmove still comes and is discarded in Dropping.
  if (FState != TState::Searching) return;
  Send("stop");
  Await(TState::Dropping, FAnswerLimitMs);
}

// Every "go" waits for the "readyok" to an "isready" sent after the settings:
// whatever the engine writes before it, a late or unasked "bestmove" too,
// answers no search of ours.
void TUciOpponent::AskNext() {
  if (FState != TState::Idle || !FRequest) return;
  if (!FStrengthSent)
    for (const std::string& command : uci::StrengthCommands(FIdentity, FElo)) Send(command);
  if (FNewGame) Send("ucinewgame");
  FStrengthSent = true;
  FNewGame = false;
  Send("isready");
  Await(TState::Syncing, FAnswerLimitMs);
}

void TUciOpponent::Go() {
  // The position searched is kept, so the answer is checked against it even if another request
  // arrives meanwhile.
  FSearched = FRequest->Position;
  Send(FRequest->Command);
  FRequest.reset();
  FLastScore.reset();
  FLastDepth = 0;
  // A depth takes precedence, else a fixed move time without a clock. With FMoveTimeMs 1000 and
  // FAnswerLimitMs 5000, the watchdog fires after 6000 ms.
  if (FDepth > 0 || !FClock) {
    Send(FDepth > 0 ? "go depth " + std::to_string(FDepth) : "go movetime " + std::to_string(FMoveTimeMs));
    Await(TState::Searching, FMoveTimeMs + FAnswerLimitMs);
    return;
  }
  const TUciClock& clock = *FClock;
  Send("go wtime " + std::to_string(clock.Left.White) + " btime " + std::to_string(clock.Left.Black) +
       " winc " + std::to_string(clock.WhiteIncrement) + " binc " + std::to_string(clock.BlackIncrement));
  // With a clock, the limit is the searching side's time left plus the answer limit.
  Await(TState::Searching, int(clock.Left.Of(FSearched.WhiteToMove)) + FAnswerLimitMs);
}

void TUciOpponent::Send(const std::string& command) {
  if (Ending()) return;
  FProcess.write(QByteArray::fromStdString(command + '\n'));
}

void TUciOpponent::Await(TState state, int limitMs) {
  FState = state;
  FWatchdog.start(limitMs);
}

void TUciOpponent::ReadLines() {
  // Reading stops once failed, so later lines are not taken. Unfinished text with no newline that
  // passes 1 MiB fails the engine.
  while (FState != TState::Failed && FProcess.canReadLine())
    ReadLine(FProcess.readLine().trimmed().toStdString());
  if (FState != TState::Failed && FProcess.bytesAvailable() > kLongestLine)
    Fail(QStringLiteral("it wrote a line of more than %1 bytes").arg(kLongestLine));
}

void TUciOpponent::ReadLine(const std::string& line) {
  switch (FState) {
    case TState::Handshake:
      // The first line is kept for the message when "uciok" never comes.
      if (FFirstLine.isEmpty()) FFirstLine = Quoted(line);
      if (!uci::ReadHandshakeLine(line, FIdentity)) return;
      Send("isready");
      Await(TState::Syncing, FAnswerLimitMs);
      return;
    case TState::Syncing:
      if (uci::IsWord(line, "readyok")) TakeReady();
      return;
    case TState::Searching:
      // An info line only updates the score and depth; it falls through because a bestmove ends a
      // search too.
      TakeInfo(line);
      [[fallthrough]];
    case TState::Dropping:
      if (const std::optional<std::string> move = uci::BestMoveOf(line)) TakeBestMove(*move);
      return;
    default:
      return;
  }
}

// The request goes at once when nothing was set since the "isready".
void TUciOpponent::TakeReady() {
  // The state is Idle before Ready is emitted. A handler may call Think or Cancel, hence the check
  // again below.
  FState = TState::Idle;
  FWatchdog.stop();
  if (!FReadyOnce) {
    FReadyOnce = true;
    emit Ready();
  }
  if (FState != TState::Idle || !FRequest) return;
  // Go comes at once only when the strength is sent and no new game is pending. Otherwise AskNext
  // sends them and syncs again.
  if (FStrengthSent && !FNewGame) return Go();
  AskNext();
}

void TUciOpponent::TakeInfo(const std::string& line) {
  const std::optional<uci::TInfo> info = uci::InfoOf(line);
  if (!info || !info->Score) return;
  FLastScore = info->Score;
  FLastDepth = info->Depth.value_or(FLastDepth);
}

void TUciOpponent::TakeBestMove(const std::string& text) {
  const bool wanted = FState == TState::Searching;
  FState = TState::Idle;
  FWatchdog.stop();
  // A bestmove in Dropping answers a cancelled search. The state returns to Idle and any newer
  // request is asked.
  if (!wanted) return AskNext();
  const QString name = Quoted(text);
  if (text.empty() || text == "(none)")
    return Fail(QStringLiteral("it found no move in a position that has one"));
  const chess::TResult<chess::TMove> move = chess::ReadLongName(text);
  if (!move) return Fail(QStringLiteral("it answered \"bestmove %1\", which names no move").arg(name));
  if (!uci::IsLegalAnswer(FSearched, *move))
    return Fail(QStringLiteral("it played %1, which is not a legal move there").arg(name));
  emit MoveFound(*move);
}

void TUciOpponent::AnswerLate() {
  // The interval is the limit the last Await set.
  const QString limit = QString::fromStdString(uci::InSeconds(FWatchdog.interval()));
  switch (FState) {
    case TState::Handshake:
      if (FFirstLine.isEmpty()) return Fail(QStringLiteral("it did not answer \"uci\" within %1").arg(limit));
      return Fail(QStringLiteral("it answered \"uci\" with \"%1\" and never with \"uciok\"").arg(FFirstLine));
    case TState::Syncing:
      return Fail(QStringLiteral("it did not answer \"isready\" within %1").arg(limit));
    case TState::Searching:
      return Fail(QStringLiteral("it gave no move within %1").arg(limit));
    case TState::Dropping:
      return Fail(QStringLiteral("it did not stop its search within %1").arg(limit));
    case TState::Quitting:
      // A quit that timed out is killed; ProcessFinished then ends the opponent.
      return FProcess.kill();
    default:
      return;
  }
}

void TUciOpponent::ProcessError(QProcess::ProcessError error) {
  if (error == QProcess::FailedToStart)
    Fail(QStringLiteral("it could not be started (%1)").arg(FProcess.errorString()));
}

void TUciOpponent::ProcessFinished(int exitCode, QProcess::ExitStatus status) {
  // Only a quit this object asked for ends quietly with Ended; any other exit fails.
  if (FState == TState::Quitting) {
    FState = TState::Ended;
    FWatchdog.stop();
    emit Ended();
    return;
  }
  if (status == QProcess::CrashExit) return Fail(QStringLiteral("it crashed"));
  const QString code = QStringLiteral("it exited with code %1").arg(exitCode);
  if (FState == TState::Handshake)
    return Fail(code + QStringLiteral(" before answering \"uci\" with \"uciok\""));
  Fail(code);
}

void TUciOpponent::Fail(const QString& reason) {
  if (Ending()) return;
  FReason = reason;
  const QString sentence = QStringLiteral("The engine %1 stopped: %2.").arg(Name(), reason);
  FState = TState::Failed;
  FRequest.reset();
  FWatchdog.stop();
  EndChild(0);
  // Failed is emitted through the event loop, not from inside a process or timer callback, so a
  // handler may safely deleteLater this object.
  QMetaObject::invokeMethod(
      this, [this, sentence] { emit Failed(sentence); }, Qt::QueuedConnection);
}

// With a grace period the engine is told to stop and quit and is waited for. Otherwise, or when it
// overstays, it is killed and waited for up to ten times kQuitGraceMs, blocking the caller.
void TUciOpponent::EndChild(int graceMs) {
  if (FProcess.state() == QProcess::NotRunning) return;
  if (graceMs > 0) {
    FProcess.write("stop\nquit\n");
    if (FProcess.waitForFinished(graceMs)) return;
  }
  FProcess.kill();
  FProcess.waitForFinished(kQuitGraceMs * 10);
}
