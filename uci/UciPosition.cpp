// The position command for the shown position of a game, and the legality of
// an engine's answer.

#include "uci/UciPosition.h"

#include "chess/Fen.h"
#include "chess/Rules.h"
#include "chess/SpecialMoves.h"

#include <vector>

namespace uci {

namespace {

// Only the piece placement, the side to move, the castling rights and the en passant square are
// compared, and any other field of TPosition is left out of the match.
bool SamePosition(const chess::TPosition& a, const chess::TPosition& b) {
  return a.Placement() == b.Placement() && a.WhiteToMove == b.WhiteToMove && a.Castling == b.Castling &&
         a.EnPassant == b.EnPassant;
}

std::string PositionCommand(const std::string& fen, const std::vector<chess::TMove>& moves) {
  // The standard start FEN is sent as "startpos" and any other as "fen" with the full text; "
  // moves" is added only when there is at least one move, so two moves give "position startpos
  // moves e2e4 e7e5".
  std::string command = fen == chess::kStartFen ? "position startpos" : "position fen " + fen;
  if (!moves.empty()) command += " moves";
  for (const chess::TMove& move : moves) command += ' ' + chess::LongName(move);
  return command;
}

}  // namespace

TQuestion QuestionOf(const chess::TGame& game) {
  const chess::TGameRecord& record = game.Record();
  // Half-moves from the record's first position to the shown one; out of range when the shown move
  // lies before the record or beyond its moves.
  const std::int64_t played = chess::Ply(game.CurrentMove(), game.WhiteToMove()) -
                              chess::Ply(record.FirstMove(), record.FirstWhiteToMove());
  std::vector<chess::TMove> moves = game.RecordedMoves();
  if (played >= 0 && played <= static_cast<std::int64_t>(moves.size())) {
    // With ten recorded moves and played at 4, only the first four are replayed.
    moves.resize(played);
    const chess::TPosition first = game.FirstPosition();
    chess::TPosition position = first;
    for (const chess::TMove& move : moves) position.Play(move);
    // The replay must land on the shown position, otherwise the record does not lead there and the
    // fallback is used.
    if (SamePosition(position, game.Position()))
      return {PositionCommand(chess::WriteFen(first, game.FirstMoveNumber()), moves), position};
  }
  // The engine gets the shown position with no moves, so it sees no history for repetitions.
  return {PositionCommand(chess::WriteFen(game.Position(), game.MoveNumber()), {}), game.Position()};
}

bool IsLegalAnswer(const chess::TPosition& position, const chess::TMove& move) {
  if (!chess::IsLegal(position, move.From, move.To)) return false;
  // IsLegal judges only the squares; this also rejects a promoting move without a letter and a
  // non-promoting one with a letter.
  return chess::IsPromotion(position.Board[move.From], move.To) == (move.Promotion != 0);
}

}  // namespace uci
