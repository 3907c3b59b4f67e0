// The words of a game's end.

#include "board/GameEndText.h"

std::string GameEndText(const chess::TGameOutcome& outcome) {
  using chess::GameEnd;
  switch (outcome.End) {
    case GameEnd::NotOver:
      return {};
    case GameEnd::Checkmate:
      return outcome.Winner == 1 ? "Checkmate: White wins" : "Checkmate: Black wins";
    case GameEnd::Stalemate:
      return "Stalemate: draw";
    case GameEnd::ThreefoldRepetition:
      return "Draw by threefold repetition";
    case GameEnd::DeadPosition:
      return "Draw: neither side can mate";
    case GameEnd::FiftyMoveRule:
      return "Draw by the fifty-move rule";
    case GameEnd::RecordEnd:
      return "The game record is full";
    case GameEnd::WhiteOutOfTime:
    case GameEnd::BlackOutOfTime: {
      const bool white = outcome.End == GameEnd::WhiteOutOfTime;
      return std::string(white ? "White" : "Black") + " ran out of time: " +
             (outcome.Winner == -1 ? "draw"
              : white              ? "Black wins"
                                   : "White wins");
    }
  }
  return {};
}
