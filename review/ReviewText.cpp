// The review's lines and sentences.

#include "review/ReviewText.h"

#include <cmath>
#include <cstdio>

namespace review {

namespace {

std::string WholePerCent(const std::optional<double>& accuracy) {
  // std::lround rounds halves away from zero, so 86.5 gives "87"; an empty optional gives "-".
  return accuracy ? std::to_string(std::lround(*accuracy)) : "-";
}

// What a weak move gave away, as the tooltip says it.
std::string WhatWasLost(const TMoveVerdict& verdict) {
  // A loss in pawns is reported when it is known. Without one, the fault lies in a mate, and After
  // tells which way.
  if (verdict.LossPawns) {
    char pawns[32];
    std::snprintf(pawns, sizeof pawns, "%.1f", *verdict.LossPawns);
    return std::string("it gave up ") + pawns + " pawns";
  }
  // After is in White's view. Flipping it for a Black move puts it in the mover's view, so
  // BlackMates then always means the opponent mates.
  const TScore after = verdict.WhiteMoved ? verdict.After : Flipped(verdict.After);
  return after.Kind == TScore::TKind::BlackMates ? "it let the opponent force mate"
                                                 : "it let a forced mate slip";
}

std::string Judged(const TMoveVerdict& verdict) {
  switch (verdict.Class) {
    case TClass::Best:
      return " was the best move.";
    case TClass::Good:
      return " was good.";
    case TClass::Inaccuracy:
      return " was an inaccuracy: " + WhatWasLost(verdict) + ".";
    case TClass::Mistake:
      return " was a mistake: " + WhatWasLost(verdict) + ".";
    case TClass::Blunder:
      return " was a blunder: " + WhatWasLost(verdict) + ".";
  }
  // Reached only by a TClass value outside the five cases; the tooltip then holds the SAN alone.
  return {};
}

}  // namespace

std::string ToolLine(const TMoveVerdict& verdict) {
  return std::to_string(verdict.Ply) + " " + verdict.San + " " + ScoreText(verdict.Before) + " " +
         ScoreText(verdict.After) + " " + std::string(ClassName(verdict.Class));
}

std::string ToolAccuracyLine(const TAccuracy& accuracy) {
  return "accuracy white " + WholePerCent(accuracy.White) + " black " + WholePerCent(accuracy.Black);
}

std::string AccuracySentence(const TAccuracy& accuracy) {
  std::string sides;
  if (accuracy.White) sides += "White " + WholePerCent(accuracy.White) + "%";
  // The comma is added only after White's part, giving "White 87%, Black 64%" or "Black 64%"
  // alone.
  if (accuracy.Black) sides += (sides.empty() ? "" : ", ") + ("Black " + WholePerCent(accuracy.Black) + "%");
  // With neither side present, the result is empty and has no "Accuracy: " prefix.
  return sides.empty() ? sides : "Accuracy: " + sides;
}

std::string Tooltip(const TMoveVerdict& verdict) {
  std::string text = verdict.San + Judged(verdict);
  // A Best move never names a better one, even when BetterSan is set.
  if (verdict.Class != TClass::Best && !verdict.BetterSan.empty())
    text += " Better was " + verdict.BetterSan + ".";
  return text;
}

}  // namespace review
