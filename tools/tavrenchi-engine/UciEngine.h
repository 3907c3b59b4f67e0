#pragma once

// The engine's side of a UCI conversation: commands in, lines out.

#include "chess/Game.h"
#include "chess/MessageText.h"
#include "engine/Levels.h"
#include "tools/tavrenchi-engine/Output.h"
#include "tools/tavrenchi-engine/UciSearch.h"

#include <string>
#include <string_view>

namespace uci {

// A fixed depth for analysis; 0 leaves the depth to the level.
inline constexpr int MaxDepthOption = 16;
// Deepest iteration of any search: half the engine's plies, leaving room for
// check extensions and the quiescence search below it.
inline constexpr int MaxSearchDepth = engine::MaxPly / 2;

class TUciEngine {
 public:
  explicit TUciEngine(TOutput& out) : FOut(out), FSearcher(out) {}

  // One line from the GUI; false once it said quit. Unknown words before a
  // command are skipped and unknown commands ignored, as the protocol asks.
  bool Handle(std::string_view line);

 private:
  void Identify();
  void SetOption(std::string_view words);
  void SetPosition(std::string_view words);
  void Go(std::string_view words);
  // One line, whatever bytes the GUI sent.
  void Error(const std::string& text) { FOut.Line("info string error: " + chess::Printable(text)); }

  // The options offered, all of them honoured.
  struct TSpinOption {
    const char* Name;
    int Default, Min, Max;
    int TUciEngine::*Value;
  };
  static const TSpinOption SpinOptions[2];

  TOutput& FOut;
  chess::TGame FGame;
  int FLevel = engine::DefaultLevel;
  int FDepth = 0;
  TUciSearch FSearcher;
};

}  // namespace uci
