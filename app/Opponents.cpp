// The opponents the window offers, their names and keys, and the strengths an
// engine offers.

#include "app/Opponents.h"

#include "engine/Beginner.h"
#include "engine/Ladder.h"

#include <QFileInfo>

#include <algorithm>
#include <cstdlib>

namespace {

// The rungs of kEngineElos within the engine's range.
std::vector<int> OfferedElos(const TKnownEngine& engine) {
  // With no range, nothing is offered and the engine plays only at full strength. A range of 1500
  // to 2800 gives 1700, 2000 and 2400.
  std::vector<int> elos;
  if (engine.EloRange)
    for (int elo : kEngineElos)
      if (elo >= engine.EloRange->Min && elo <= engine.EloRange->Max) elos.push_back(elo);
  return elos;
}

}  // namespace

TKnownEngine KnownEngine(const QString& program, const uci::TIdentity& identity) {
  const std::string name = uci::NameOf(identity, QFileInfo(program).fileName().toStdString());
  return {program, QString::fromStdString(name), uci::EloRangeOf(identity)};
}

int BeginnerElo(int rung) {
  // The rung must be one of the ladder's Beginner values. The sum is rounded to the nearest ten:
  // 263 gives 268 / 10 * 10 = 260, and 254 gives 259 / 10 * 10 = 250.
  const auto measured = std::ranges::find(engine::Ladder, rung, &engine::TLadderRung::Beginner);
  return (measured->Elo + 5) / 10 * 10;
}

QString TOpponentChoice::Name() const {
  switch (Kind) {
    case TKind::Level:
      return QStringLiteral("Level on the display (0-8)");
    case TKind::Beginner:
      return QStringLiteral("Beginner, about %1").arg(BeginnerElo(Rung));
    case TKind::Engine:
      return Elo == 0 ? QStringLiteral("%1, full strength").arg(Engine.Name)
                      : QStringLiteral("%1, Elo %2").arg(Engine.Name, QString::number(Elo));
  }
  return {};
}

QString TOpponentChoice::PlayerName() const {
  return Kind == TKind::Beginner ? QStringLiteral("Tavrenchi Chess beginner, about %1").arg(BeginnerElo(Rung))
                                 : Name();
}

QString TOpponentChoice::Key() const {
  switch (Kind) {
    case TKind::Level:
      return QStringLiteral("level");
    case TKind::Beginner:
      return QStringLiteral("beginner %1").arg(Rung);
    case TKind::Engine:
      // The program comes last, so a path holding spaces survives; EngineChoiceOf reads it as
      // everything from the third section on.
      return QStringLiteral("engine %1 %2").arg(Elo).arg(Engine.Program);
  }
  return {};
}

std::optional<TOpponentChoice> EngineChoiceOf(const QString& key, const std::vector<TKnownEngine>& engines) {
  bool number = false;
  // "engine 1400 /opt/my engine" yields elo 1400 and program "/opt/my engine". The program must
  // match an engine's Program string exactly, not by canonical path.
  const int elo = key.section(' ', 1, 1).toInt(&number);
  const QString program = key.section(' ', 2);
  const auto engine = std::ranges::find(engines, program, &TKnownEngine::Program);
  if (key.section(' ', 0, 0) != "engine" || !number || engine == engines.end()) return std::nullopt;
  return TOpponentChoice::EngineAt(*engine, elo);
}

TOpponentChoice OfferedChoice(const TKnownEngine& engine, int elo) {
  const std::vector<int> elos = OfferedElos(engine);
  // Otherwise the nearest rung wins: 1500 gives 1400 (100 against 200). On a tie, min_element
  // keeps the first and lower rung, so 1550 gives 1400.
  if (elo == 0 || elos.empty()) return TOpponentChoice::EngineAt(engine, 0);
  return TOpponentChoice::EngineAt(
      engine, *std::ranges::min_element(elos, {}, [elo](int offered) { return std::abs(offered - elo); }));
}

std::vector<TOpponentChoice> OpponentChoices(const std::vector<TKnownEngine>& engines) {
  std::vector<TOpponentChoice> choices{TOpponentChoice::Level()};
  for (int rung = 0; rung < engine::BeginnerRungCount; ++rung)
    choices.push_back(TOpponentChoice::Beginner(rung));
  for (const TKnownEngine& known : engines) {
    for (int elo : OfferedElos(known)) choices.push_back(TOpponentChoice::EngineAt(known, elo));
    // Each engine's full-strength choice follows its Elo rungs.
    choices.push_back(TOpponentChoice::EngineAt(known, 0));
  }
  return choices;
}
