#pragma once

// The review in words: the tool's lines, the accuracy as the window shows it,
// and the sentence of a move's tooltip.

#include "review/Review.h"

#include <string>

namespace review {

// "PLY SAN BEFORE AFTER CLASS", evaluations as ScoreText writes them:
// "12 Nf3 +0.35 -1.20 mistake".
std::string ToolLine(const TMoveVerdict& verdict);

// "accuracy white 87 black 64": whole per cents, "-" for a side that made no
// move.
std::string ToolAccuracyLine(const TAccuracy& accuracy);

// "Accuracy: White 87%, Black 64%", naming only the sides that moved; the
// empty text when neither did.
std::string AccuracySentence(const TAccuracy& accuracy);

// What the move was and what was better, for its tooltip:
// "Nf3 was a mistake: it gave up 1.8 pawns. Better was Bxe5.",
// "Qd2 was a blunder: it let the opponent force mate. Better was Nc3.",
// "Kf1 was a mistake: it let a forced mate slip. Better was Qh7#.",
// "Nf3 was good. Better was Bxe5.", "Nf3 was the best move.";
// without the last sentence when no better move is known.
std::string Tooltip(const TMoveVerdict& verdict);

}  // namespace review
