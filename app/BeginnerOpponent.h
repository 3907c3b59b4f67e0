#pragma once

// A beginner rung of the game's own engine as the computer's side. Its move
// is chosen by a search job, on a thread of its own, so that the event loop
// runs on meanwhile; a cancelled request stops the search within a node and
// its move is never reported.

#include "app/Opponent.h"
#include "engine/Beginner.h"
#include "engine/SearchJob.h"

#include <cstdint>
#include <random>

class TBeginnerOpponent : public TOpponent {
  Q_OBJECT

 public:
  // The rung is an index into engine::BeginnerRungs. The seed fixes every
  // game's choices: each new game takes the next seed of a sequence it starts.
  TBeginnerOpponent(int rung, std::uint64_t seed, QObject* parent = nullptr);
  // Stops the search and waits for it.
  ~TBeginnerOpponent() override;

  void Think(const chess::TGame& game) override;
  void Cancel() override;
  bool Thinking() const override { return FAsked; }
  void NewGame() override;

 private:
  // Main thread: the job's answer, dropped unless it answers the request.
  void Answer(const engine::TSearchJob::TResult& result);

  const engine::TBeginnerRung& FRung;
  std::mt19937_64 FSeeds;
  unsigned FSerial = 0;  // the request being answered
  bool FAsked = false;
  // Last, so that its thread ends before the members it reports to.
  engine::TSearchJob FJob;
};
