#pragma once

// The opponents the window offers for the computer's side: the level on the
// display, the beginner rungs named by their measured strength, and each UCI
// engine the window knows at a few strengths within its own range.

#include "uci/UciProtocol.h"

#include <QString>

#include <optional>
#include <vector>

// A UCI engine the window knows: found on the machine or added by the player,
// as it last told about itself.
struct TKnownEngine {
  QString Program;
  QString Name;                            // as shown (uci::NameOf)
  std::optional<uci::TEloRange> EloRange;  // when it can be held to a strength
  friend bool operator==(const TKnownEngine&, const TKnownEngine&) = default;
};

// The program as its handshake showed it.
TKnownEngine KnownEngine(const QString& program, const uci::TIdentity& identity);

struct TOpponentChoice {
  enum class TKind { Level, Beginner, Engine };
  TKind Kind = TKind::Level;
  int Rung = 0;         // Beginner: the index into engine::BeginnerRungs
  TKnownEngine Engine;  // Engine
  int Elo = 0;          // Engine: the UCI_Elo asked for, 0 for full strength

  static TOpponentChoice Level() { return {}; }
  static TOpponentChoice Beginner(int rung) { return {TKind::Beginner, rung, {}, 0}; }
  static TOpponentChoice EngineAt(const TKnownEngine& engine, int elo) {
    return {TKind::Engine, 0, engine, elo};
  }

  bool IsLevel() const { return Kind == TKind::Level; }
  // The menu item, and the status bar's words for all but the level: "Level
  // on the display (0-8)", "Beginner, about 260", "Stockfish 15.1, Elo 1400",
  // "Stockfish 15.1, full strength".
  QString Name() const;
  // The computer's name in a saved game, for all but the level.
  QString PlayerName() const;
  // The choice among the remembered settings: "level", "beginner 0",
  // "engine 1400 /usr/games/stockfish".
  QString Key() const;
  friend bool operator==(const TOpponentChoice& a, const TOpponentChoice& b) { return a.Key() == b.Key(); }
};

// The UCI_Elo rungs offered for an engine that can be held to a strength.
inline constexpr int kEngineElos[] = {1400, 1700, 2000, 2400};

// The beginner rung's measured Elo from the ladder, to the nearest ten.
int BeginnerElo(int rung);

// The engine at elo when it offers that strength, else at the offered Elo
// nearest to it, else at full strength.
TOpponentChoice OfferedChoice(const TKnownEngine& engine, int elo);

// The choice of one of the engines that key names ("engine 1400
// /usr/games/stockfish"), at the Elo the key names whether the engine offers
// it or not; nullopt when it names none of them.
std::optional<TOpponentChoice> EngineChoiceOf(const QString& key, const std::vector<TKnownEngine>& engines);

// Every choice in the menu's order: the level, the beginner rungs, then for
// each engine its Elo rungs within its range and full strength.
std::vector<TOpponentChoice> OpponentChoices(const std::vector<TKnownEngine>& engines);
