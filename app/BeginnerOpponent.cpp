#include "app/BeginnerOpponent.h"

#include "bridge/EngineConversion.h"

#include <QMetaObject>

TBeginnerOpponent::TBeginnerOpponent(int rung, std::uint64_t seed, QObject* parent)
    : TOpponent(parent), FRung(engine::BeginnerRungs[rung]), FSeeds(seed), FRandom(FSeeds()) {}

TBeginnerOpponent::~TBeginnerOpponent() { Cancel(); }

void TBeginnerOpponent::Think(const chess::TGame& game) {
  Cancel();
  FAsked = true;
  FSearcher->ClearCancel();
  FWorker = std::thread([this, serial = FSerial, position = bridge::EnginePosition(game.Position())] {
    const std::optional<engine::TEngineMove> move =
        engine::BeginnerMove(*FSearcher, position, FRung, FRandom);
    QMetaObject::invokeMethod(
        this, [this, serial, move] { Answer(serial, move); }, Qt::QueuedConnection);
  });
}

// Stopped within a node, the worker ends at once.
void TBeginnerOpponent::Cancel() {
  ++FSerial;
  FAsked = false;
  FSearcher->Cancel();
  JoinWorker();
}

void TBeginnerOpponent::NewGame() {
  Cancel();
  FRandom.seed(FSeeds());
}

void TBeginnerOpponent::Answer(unsigned serial, std::optional<engine::TEngineMove> move) {
  if (serial != FSerial || !FAsked) return;
  FAsked = false;
  JoinWorker();
  if (move)
    emit MoveFound(bridge::ChessMove(*move));
  else
    emit Failed(QStringLiteral("The beginner found no move in a position that has one."));
}

void TBeginnerOpponent::JoinWorker() {
  if (FWorker.joinable()) FWorker.join();
}
