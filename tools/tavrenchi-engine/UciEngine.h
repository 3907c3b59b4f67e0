#pragma once

// The engine's side of a UCI conversation: commands in, lines out.

#include "chess/BookPlayer.h"
#include "chess/Game.h"
#include "engine/Ladder.h"
#include "engine/Levels.h"
#include "tools/tavrenchi-engine/Output.h"
#include "tools/tavrenchi-engine/UciSearch.h"
#include "uci/Options.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace uci {

// The game's levels (engine/Levels.h) hold when the level was set, and for a
// search without a time or node limit; a search with one goes as deep as it
// allows unless the level was set.
// A fixed depth for analysis; 0 leaves the depth to the level.
inline constexpr int MaxDepthOption = 16;
// Deepest iteration of any search: half the engine's plies, leaving room for
// check extensions and the quiescence search below it.
inline constexpr int MaxSearchDepth = engine::MaxPly / 2;

// With OwnBook set, a go answers with a move of the book in BookFile while the
// book has one (a random one, so that games differ), unless the search
// ponders, runs without end or is held to some moves; else the engine
// searches.
inline constexpr const char* BookFileOption = "BookFile";

class TUciEngine {
 public:
  // bookFile: BookFile's default.
  explicit TUciEngine(TOutput& out, std::string bookFile = {});

  // One line from the GUI; false once it said quit. Unknown words before a
  // command are skipped and unknown commands ignored, as the protocol asks.
  bool Handle(std::string_view line);

 private:
  void Identify();
  void SetOption(std::string_view words);
  void SetPosition(std::string_view words);
  void Go(std::string_view words);
  std::vector<chess::TMove> LegalSearchMoves(const std::vector<chess::TMove>& moves);
  std::optional<chess::TMove> BookMove(const TGoLimits& limits);
  void Error(const std::string& text) { FOut.Error(text); }

  // The options offered, all of them honoured; a check option's value is 0
  // or 1.
  struct TSetting {
    TOption Option;
    int TUciEngine::*Value;
    bool TUciEngine::*Set;  // told that the GUI set it, or null
  };
  static const TSetting Settings[5];
  int SearchDepth(const TGoLimits& limits) const;

  TOutput& FOut;
  // The position to search: the start until the GUI sends one, none after a
  // position command that was refused.
  std::optional<chess::TGame> FGame = chess::TGame();
  int FLevel = engine::DefaultLevel;
  bool FLevelSet = false;
  int FDepth = 0;
  int FLimitStrength = 0;
  int FElo = engine::LadderMaxElo;
  int FOwnBook = 0;
  chess::TBookPlayer FBook;
  TUciSearch FSearcher;
};

}  // namespace uci
