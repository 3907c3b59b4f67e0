#pragma once

// The game record in standard notation, one line per full move: "12. Nf3 Nc6",
// and "1... e5" for a record that starts with Black's move. Each line also
// says what a screen reader reads and which position each half leads to.

#include "chess/Game.h"

#include <string>
#include <vector>

namespace chess {

struct TMoveLine {
  int Number = 1;      // the full-move number in the game's own numbering
  int RecordMove = 1;  // the same move in the record's numbering (TGame::GotoMove)
  std::string White;   // White's SAN; empty when the line starts with Black's move
  std::string Black;   // Black's SAN; empty when White's move ends the record

  // "12. Nf3 Nc6", "12. Nf3", "12... Nc6".
  std::string Text() const;
  // The part of Text() before Black's move, with its space: "12. Nf3 ".
  std::string WhitePart() const;
  // "12, knight f3, knight c6": the line as words, without padding.
  std::string Spoken() const;
};

std::vector<TMoveLine> StandardNotationLines(const TGame& game);

// A SAN in words: "Nxe5+" as "knight takes e5, check", "O-O" as "castles king
// side", "e8=Q#" as "e8 promotes to queen, mate".
std::string SpokenSan(const std::string& san);

}  // namespace chess
