#pragma once

// The analysis engine: the strongest UCI engine at hand, Debian's stockfish
// or else the game's own (review::kStockfishDepth, kOwnEngineMoveTimeMs), asked about one
// position at a time in its child process, so that neither the window nor
// the game's own engine waits for it. It tells the position's score from
// White's view and the move it would play.

#include "app/UciOpponent.h"
#include "chess/Game.h"
#include "chess/Move.h"
#include "review/Review.h"

#include <QObject>
#include <QString>

#include <optional>

class TGameSession;

// What the engine said of a position: its score and, unless the game has
// ended there, its move.
struct TAnalysed {
  review::TScore Score;
  std::optional<chess::TMove> Best;
  int Depth = 0;  // the depth the score comes from; 0 where no engine was asked
};

class TAnalysis : public QObject {
  Q_OBJECT

 public:
  // A deep search's answer may take this long before the engine is taken
  // for stuck.
  static constexpr int kAnswerLimitMs = 120000;

  // An engine for analysis, to the given depth (0: for the move time, which
  // SetMoveTime sets); nothing runs until Analyse.
  TAnalysis(const QString& program, int depth, QObject* parent = nullptr);
  // The strongest engine at hand (FindStockfish, else FindOwnEngine) at its
  // review's limit; null when there is neither.
  static TAnalysis* MakeStrongest(QObject* parent = nullptr);

  // "Analysis: stockfish, depth 14", or "Analysis: stockfish, 1 second" for
  // a fixed time.
  QString Description() const;
  // The searches to come go to this depth, or for this time.
  void SetDepth(int depth);
  void SetMoveTime(int ms);

  // Analyses the position game shows; any earlier request is dropped.
  // Analysed follows once, or Failed; a position without legal moves is
  // answered from the rules alone.
  void Analyse(const chess::TGame& game);
  // Drops the request at once: a search under way is stopped, and its
  // answer, when it comes, is never reported.
  void Stop();
  bool Analysing() const { return FEngine.Thinking() || FPending; }
  // Stops whenever the session's game changes (a new game, undo, take back,
  // a game read in its place).
  void StopOnChangesOf(const TGameSession& session);

 signals:
  void Analysed(const TAnalysed& analysed);
  void Failed(const QString& sentence);

 private:
  void Found(const chess::TMove& best);

  QString FProgram;
  TUciOpponent FEngine;
  int FDepth = 0;
  int FMoveTimeMs = 0;
  bool FWhiteToMove = true;
  bool FPending = false;  // an answer from the rules, queued
  unsigned FRequest = 0;  // counts the requests, so that a queued answer knows it is still wanted
};
