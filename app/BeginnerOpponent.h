#pragma once

// A beginner rung of the game's own engine as the computer's side. Its move
// is chosen on a worker thread with a searcher of its own, so that the event
// loop runs on meanwhile; a cancelled request stops the search within a node
// and its move is never reported.

#include "app/Opponent.h"
#include "engine/Beginner.h"
#include "engine/Searcher.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <thread>

class TBeginnerOpponent : public TOpponent {
  Q_OBJECT

 public:
  // The rung is an index into engine::BeginnerRungs. The seed fixes every
  // game's choices: each new game takes the next seed of a sequence it starts.
  TBeginnerOpponent(int rung, std::uint64_t seed, QObject* parent = nullptr);
  // Stops and joins the worker.
  ~TBeginnerOpponent() override;

  void Think(const chess::TGame& game) override;
  void Cancel() override;
  bool Thinking() const override { return FAsked; }
  void NewGame() override;

 private:
  // Main thread: the worker's answer to request serial.
  void Answer(unsigned serial, std::optional<engine::TEngineMove> move);
  void JoinWorker();

  const engine::TBeginnerRung& FRung;
  std::mt19937_64 FSeeds;
  // Used by the worker alone while it runs.
  engine::TBeginnerRandom FRandom;
  const std::unique_ptr<engine::TSearcher> FSearcher = std::make_unique<engine::TSearcher>();
  std::thread FWorker;
  unsigned FSerial = 0;  // the request being answered; earlier answers are dropped
  bool FAsked = false;
};
