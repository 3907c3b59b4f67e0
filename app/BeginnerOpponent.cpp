/*
 * Runs a beginner rung's search on a TSearchJob thread and reports its move on this object's
 * thread as MoveFound, or Failed when there is none. Each Think first cancels and waits for any
 * earlier search, then keeps the serial the job returns. Answer drops any result whose serial
 * differs, or that arrives after Cancel cleared FAsked. NewGame reseeds the job from FSeeds, so
 * every game's choices follow from the constructor's seed.
 */
#include "app/BeginnerOpponent.h"

#include "bridge/EngineConversion.h"

#include <QMetaObject>

TBeginnerOpponent::TBeginnerOpponent(int rung, std::uint64_t seed, QObject* parent)
    : TOpponent(parent), FRung(engine::BeginnerRungs[rung]), FSeeds(seed), FJob(FSeeds()) {}

TBeginnerOpponent::~TBeginnerOpponent() { Cancel(); }

// The job reports on its thread; the answer is handed to this object's.
void TBeginnerOpponent::Think(const chess::TGame& game) {
  Cancel();
  FAsked = true;
  FSerial = FJob.Start({.Position = bridge::EnginePosition(game.Position()), .Beginner = &FRung}, nullptr,
                       [this](const engine::TSearchJob::TResult& result) {
                         QMetaObject::invokeMethod(
                             this, [this, result] { Answer(result); }, Qt::QueuedConnection);
                       });
}

// Stopped within a node, the search ends at once.
void TBeginnerOpponent::Cancel() {
  FAsked = false;
  FJob.Cancel();
  // Waiting after the cancel means no earlier search is still running when Think starts another or
  // the destructor frees the members.
  FJob.Wait();
}

void TBeginnerOpponent::NewGame() {
  Cancel();
  FJob.Reseed(FSeeds());
}

void TBeginnerOpponent::Answer(const engine::TSearchJob::TResult& result) {
  if (result.Serial != FSerial || !FAsked) return;
  FAsked = false;
  // A result without a move reports Failed rather than leaving the request unanswered.
  if (result.Move)
    emit MoveFound(bridge::ChessMove(*result.Move));
  else
    emit Failed(QStringLiteral("The beginner found no move in a position that has one."));
}
