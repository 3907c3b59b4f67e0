// legal and play: the board's own rules and move execution on a FEN.

#include "board/ChessBrd.h"
#include "tools/tavrenchi-tool/Commands.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string SquareName(Square s) {
  return {static_cast<char>('a' + TChessBrd::FileOf(s) - 1), static_cast<char>('0' + TChessBrd::RankOf(s))};
}

std::string MoveName(Square from, Square to) { return SquareName(from) + SquareName(to); }

void LoadFen(TChessBrd& board, const std::string& fen) {
  std::string error;
  if (!board.LoadFen(fen, &error)) throw UsageError("bad FEN: " + error);
}

Square ParseSquare(const std::string& text, std::size_t at) {
  const char file = text[at];
  const char rank = text[at + 1];
  if (file < 'a' || file > 'h' || rank < '1' || rank > '8') return None;
  return TChessBrd::SquareAt(file - 'a' + 1, rank - '0');
}

// What a promotion move without a letter gives.
constexpr char kDefaultPromotion = 'q';

struct Move {
  Square From;
  Square To;
  char Promotion;  // 0 when the move names none
};

Move ParseMove(const std::string& text) {
  const auto malformed = [&] {
    return UsageError("malformed move '" + text + "': expected e2e4, or e7e8q to promote");
  };
  if (text.size() != 4 && text.size() != 5) throw malformed();
  const Move move{ParseSquare(text, 0), ParseSquare(text, 2), text.size() == 5 ? text[4] : '\0'};
  if (move.From == None || move.To == None) throw malformed();
  if (move.Promotion && std::string_view("qrbn").find(move.Promotion) == std::string_view::npos)
    throw malformed();
  return move;
}

bool IsPromotion(const TChessBrd& board, Square from, Square to) {
  const std::string position = board.Position();
  const char piece = position[from - 1];
  return (piece == 'P' && TChessBrd::RankOf(to) == 8) || (piece == 'p' && TChessBrd::RankOf(to) == 1);
}

// promotion: the letter the next promoted pawn becomes.
void PrintEventsOf(TChessBrd& board, const char& promotion) {
  const auto move = [](const char* name) {
    return [name](TObject*, Square from, Square to) {
      std::printf("%s %s\n", name, MoveName(from, to).c_str());
    };
  };
  const auto notice = [](const char* name) { return [name](TObject*) { std::printf("%s\n", name); }; };
  board.OnLegalMove = move("LegalMove");
  board.OnCastle = move("Castle");
  board.OnCheck = move("Check");
  board.OnMate = move("Mate");
  board.OnStaleMate = move("StaleMate");
  board.OnCapture = [](TObject*, Square from, Square to, char piece) {
    std::printf("Capture %s %c\n", MoveName(from, to).c_str(), piece);
  };
  board.OnPromotion = [&promotion](TObject*, Square from, Square to, char& piece) {
    piece = promotion;
    std::printf("Promotion %s %c\n", MoveName(from, to).c_str(), piece);
  };
  board.OnNoMatingMaterial = notice("NoMatingMaterial");
  board.OnThreefoldPosition = notice("ThreefoldPosition");
  board.OnDraw = notice("Draw");
  board.OnPaint = notice("Paint");
}

}  // namespace

int RunLegal(const Args& args) {
  if (args.size() != 1) throw UsageError("usage: legal FEN");
  TChessBrd board;
  LoadFen(board, args[0]);
  std::vector<std::string> moves;
  for (int from = A8; from <= H1; ++from)
    for (int to = A8; to <= H1; ++to)
      if (board.IsLegalMove(static_cast<Square>(from), static_cast<Square>(to)))
        moves.push_back(MoveName(static_cast<Square>(from), static_cast<Square>(to)));
  std::sort(moves.begin(), moves.end());
  for (const std::string& move : moves) std::printf("%s\n", move.c_str());
  return 0;
}

int RunPlay(const Args& args) {
  if (args.empty()) throw UsageError("usage: play FEN MOVE...");
  TChessBrd board;
  board.SetAnimateMoves(false);
  LoadFen(board, args[0]);
  char promotion = kDefaultPromotion;
  PrintEventsOf(board, promotion);
  for (auto text = args.begin() + 1; text != args.end(); ++text) {
    const Move move = ParseMove(*text);
    if (move.Promotion && !IsPromotion(board, move.From, move.To))
      throw UsageError("move '" + *text + "' promotes no pawn");
    promotion = move.Promotion ? move.Promotion : kDefaultPromotion;
    if (!board.ExecuteMove(move.From, move.To)) {
      const bool legal = board.IsLegalMove(move.From, move.To);
      throw UsageError((legal ? "the game record is full, refused " : "illegal move ") + *text);
    }
  }
  std::printf("%s\n", board.Fen().c_str());
  return 0;
}
