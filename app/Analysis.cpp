// The analysis engine: its choice, its limits, and its answers in White's view.

#include "app/Analysis.h"

#include "app/EngineDiscovery.h"
#include "app/GameSession.h"
#include "review/Review.h"
#include "uci/UciProtocol.h"

#include <QFileInfo>

TAnalysis::TAnalysis(const QString& program, int depth, QObject* parent)
    : QObject(parent), FProgram(program), FEngine(program, {}, this) {
  // A deep search may run for up to two minutes before the engine is treated as stuck.
  FEngine.SetAnswerLimit(kAnswerLimitMs);
  SetDepth(depth);
  connect(&FEngine, &TUciOpponent::MoveFound, this, &TAnalysis::Found);
  connect(&FEngine, &TUciOpponent::Failed, this, &TAnalysis::Failed);
}

// Stockfish searches to a fixed depth. The own engine gets depth 0 and a fixed move time instead,
// so its Description names a time.
TAnalysis* TAnalysis::MakeStrongest(QObject* parent) {
  if (const QString stockfish = FindStockfish(); !stockfish.isEmpty())
    return new TAnalysis(stockfish, review::kStockfishDepth, parent);
  const QString own = FindOwnEngine();
  if (own.isEmpty()) return nullptr;
  auto* analysis = new TAnalysis(own, 0, parent);
  analysis->SetMoveTime(review::kOwnEngineMoveTimeMs);
  return analysis;
}

QString TAnalysis::Description() const {
  // A positive depth chooses the "depth N" text. Depth 0 means a time limit, which is written in
  // seconds.
  const QString limit = FDepth > 0 ? QStringLiteral("depth %1").arg(FDepth)
                                   : QString::fromStdString(uci::InSeconds(FMoveTimeMs));
  return QStringLiteral("Analysis: %1, %2").arg(QFileInfo(FProgram).fileName(), limit);
}

void TAnalysis::SetDepth(int depth) {
  FDepth = depth;
  FEngine.SetDepth(depth);
}

void TAnalysis::SetMoveTime(int ms) {
  // Depth 0, on this object and on the engine alike, leaves the move time as the only limit.
  FDepth = 0;
  FMoveTimeMs = ms;
  FEngine.SetDepth(0);
  FEngine.SetMoveTime(ms);
}

void TAnalysis::Analyse(const chess::TGame& game) {
  // Stop bumps FRequest, so an answer still queued for an earlier position no longer matches and
  // is dropped.
  Stop();
  FWhiteToMove = game.WhiteToMove();
  // A position without legal moves is scored from the rules. The answer is queued so that Analysed
  // still comes after Analyse returns, as an engine's would. The captured request drops it if Stop
  // or another Analyse comes first.
  if (const std::optional<review::TScore> ended = review::ScoreWithoutMoves(game.Position())) {
    FPending = true;
    QMetaObject::invokeMethod(
        this,
        [this, score = *ended, request = FRequest] {
          if (request != FRequest) return;
          FPending = false;
          // No best move and depth 0, since no engine was asked.
          emit Analysed({score, std::nullopt, 0});
        },
        Qt::QueuedConnection);
    return;
  }
  FEngine.Think(game);
}

void TAnalysis::Stop() {
  ++FRequest;
  FPending = false;
  FEngine.Cancel();
}

void TAnalysis::StopOnChangesOf(const TGameSession& session) {
  connect(&session, &TGameSession::GameChanged, this, &TAnalysis::Stop);
}

// An engine that gave no score is taken at its word for the move alone: 0.00.
void TAnalysis::Found(const chess::TMove& best) {
  // FWhiteToMove, saved by Analyse, tells FromSideToMove whose view the engine's score is given
  // in.
  const uci::TInfoScore said = FEngine.LastScore().value_or(uci::TInfoScore{});
  emit Analysed({review::FromSideToMove(said.Mate, said.Value, FWhiteToMove), best, FEngine.LastDepth()});
}
