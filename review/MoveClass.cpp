// The classes of half-moves: lichess's thresholds and mate rules.

#include "review/MoveClass.h"

#include <array>
#include <utility>

namespace review {

namespace {

// The weak classes by the least loss of winning chances that earns them.
constexpr std::array<std::pair<double, TClass>, 3> kChancesLost = {
    {{0.3, TClass::Blunder}, {0.2, TClass::Mistake}, {0.1, TClass::Inaccuracy}}};

std::optional<TClass> FaultByChances(int before, int after) {
  const double lost = WinningChances(before) - WinningChances(after);
  for (const auto& [least, weak] : kChancesLost)
    if (lost >= least) return weak;
  return std::nullopt;
}

// A mate let in or let slip, by how much the mover keeps over the other side
// in centipawns: the more, the milder.
TClass MateFault(int margin) {
  if (margin > 999) return TClass::Inaccuracy;
  if (margin > 700) return TClass::Mistake;
  return TClass::Blunder;
}

// before and after from the mover's view, "White" standing for the mover.
std::optional<TClass> Fault(TScore before, TScore after) {
  if (!before.IsMate() && !after.IsMate()) return FaultByChances(before.Value, after.Value);
  const bool moverMatedAfter = after.Kind == TScore::TKind::BlackMates;
  if (!before.IsMate() && moverMatedAfter) return MateFault(-before.Value);
  if (before.Kind == TScore::TKind::WhiteMates && !after.IsMate()) return MateFault(after.Value);
  if (before.Kind == TScore::TKind::WhiteMates && moverMatedAfter) return TClass::Blunder;
  return std::nullopt;
}

}  // namespace

TClass Classify(TScore before, TScore after, bool whiteMoved, bool engineChoice) {
  if (engineChoice) return TClass::Best;
  const std::optional<TClass> fault =
      whiteMoved ? Fault(before, after) : Fault(Flipped(before), Flipped(after));
  return fault.value_or(TClass::Good);
}

std::string_view ClassName(TClass moveClass) {
  switch (moveClass) {
    case TClass::Best:
      return "best";
    case TClass::Good:
      return "good";
    case TClass::Inaccuracy:
      return "inaccuracy";
    case TClass::Mistake:
      return "mistake";
    case TClass::Blunder:
      return "blunder";
  }
  return {};
}

int ClassNag(TClass moveClass) {
  switch (moveClass) {
    case TClass::Inaccuracy:
      return 6;
    case TClass::Mistake:
      return 2;
    case TClass::Blunder:
      return 4;
    default:
      return 0;
  }
}

std::optional<TClass> ClassOfNag(int nag) {
  for (const TClass weak : {TClass::Inaccuracy, TClass::Mistake, TClass::Blunder})
    if (ClassNag(weak) == nag) return weak;
  return std::nullopt;
}

}  // namespace review
