// Typed moves are read by the rules library's SAN reader, which also takes
// the squares forms ("e2e4", "e7e8q").

#include "board/MoveReader.h"

#include "board/BoardGame.h"
#include "chess/Game.h"
#include "chess/San.h"

#include <cctype>

namespace {

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// The move list writes squares in capitals ("E2-E4"); SAN wants them small.
std::string SmallSquares(std::string text) {
  if (text.size() >= 2 && text[0] >= 'A' && text[0] <= 'H' && text[1] >= '1' && text[1] <= '8')
    for (char& c : text)
      if (c >= 'A' && c <= 'H') c = Lower(c);
  return text;
}

}  // namespace

chess::TResult<TTypedMove> ReadTypedMove(const std::string& text, const TBoardGame& game) {
  const chess::TResult<chess::TMove> read = chess::ReadSan(game.Game().Position(), SmallSquares(text));
  if (!read) return chess::TFailure{read.Error()};
  // The board may refuse what the position allows: after a threefold repetition.
  if (!game.IsLegalMove(read->From, read->To)) return chess::TFailure{"illegal move"};
  return TTypedMove{read->From, read->To, Lower(read->Promotion)};
}
