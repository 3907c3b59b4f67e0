#include "app/Opponents.h"

#include "engine/Beginner.h"
#include "engine/Ladder.h"

#include <algorithm>

int BeginnerElo(int rung) {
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
                      : QStringLiteral("%1, Elo %2").arg(Engine.Name).arg(Elo);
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
      return QStringLiteral("engine %1 %2").arg(Elo).arg(Engine.Program);
  }
  return {};
}

std::vector<TOpponentChoice> OpponentChoices(const std::vector<TKnownEngine>& engines) {
  std::vector<TOpponentChoice> choices{TOpponentChoice::Level()};
  for (int rung = 0; rung < engine::BeginnerRungCount; ++rung)
    choices.push_back(TOpponentChoice::Beginner(rung));
  for (const TKnownEngine& known : engines) {
    if (known.EloRange)
      for (int elo : kEngineElos)
        if (elo >= known.EloRange->Min && elo <= known.EloRange->Max)
          choices.push_back(TOpponentChoice::EngineAt(known, elo));
    choices.push_back(TOpponentChoice::EngineAt(known, 0));
  }
  return choices;
}
