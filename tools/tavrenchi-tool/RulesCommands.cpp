// legal and play: the rules library's judgement and move execution on a FEN.

#include "chess/Game.h"
#include "tools/tavrenchi-tool/Commands.h"
#include "tools/tavrenchi-tool/GameArguments.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Gives the rules library's answers on a FEN. legal prints every legal from-to pair as text,
// sorted, and play executes moves one at a time through TEventPrinter and then prints the
// resulting FEN. MoveName writes no promotion letter, so legal lists a promoting pawn move once,
// not once per piece. Promotion writes PromotionPiece into the move, so play sets that field
// before each ExecuteMove.
std::string MoveName(chess::Square from, chess::Square to) { return chess::LongName({from, to, 0}); }

// Prints each event of a move as it fires, and chooses the promotion piece.
class TEventPrinter final : public chess::TMoveListener {
 public:
  // Kept as 'q' when play's move text carries no promotion letter.
  char PromotionPiece = 'q';

  void LegalMove(chess::Square from, chess::Square to) override { Print("LegalMove", from, to); }
  void Capture(chess::Square from, chess::Square to, char piece) override {
    std::printf("Capture %s %c\n", MoveName(from, to).c_str(), piece);
  }
  // The listener decides the piece: PromotionPiece is written into piece, and that value is
  // printed.
  void Promotion(chess::Square from, chess::Square to, char& piece) override {
    piece = PromotionPiece;
    std::printf("Promotion %s %c\n", MoveName(from, to).c_str(), piece);
  }
  void Castle(chess::Square from, chess::Square to) override { Print("Castle", from, to); }
  void Check(chess::Square from, chess::Square to) override { Print("Check", from, to); }
  void Mate(chess::Square from, chess::Square to) override { Print("Mate", from, to); }
  void StaleMate(chess::Square from, chess::Square to) override { Print("StaleMate", from, to); }
  void NoMatingMaterial() override { std::printf("NoMatingMaterial\n"); }
  void ThreefoldPosition() override { std::printf("ThreefoldPosition\n"); }
  void Draw() override { std::printf("Draw\n"); }
  void MoveDone() override { std::printf("Paint\n"); }

 private:
  static void Print(const char* name, chess::Square from, chess::Square to) {
    std::printf("%s %s\n", name, MoveName(from, to).c_str());
  }
};

}  // namespace

int RunLegal(const Args& args) {
  using enum chess::Square;
  if (args.size() != 1) throw UsageError("usage: legal FEN");
  const chess::TGame game = LoadedGame(args[0]);
  std::vector<std::string> moves;
  // Tests all 4096 square pairs in enum order from A8 to H1; the sort below then orders them as
  // text.
  for (int from = A8; from <= H1; ++from)
    for (int to = A8; to <= H1; ++to)
      if (game.IsLegalMove(static_cast<chess::Square>(from), static_cast<chess::Square>(to)))
        moves.push_back(MoveName(static_cast<chess::Square>(from), static_cast<chess::Square>(to)));
  std::sort(moves.begin(), moves.end());
  for (const std::string& move : moves) std::printf("%s\n", move.c_str());
  return 0;
}

int RunPlay(const Args& args) {
  if (args.empty()) throw UsageError("usage: play FEN MOVE...");
  chess::TGame game = LoadedGame(args[0]);
  TEventPrinter printer;
  for (auto text = args.begin() + 1; text != args.end(); ++text) {
    const chess::TMove move = ReadMove(game, *text);
    // Set again for every move, so a letter from an earlier move never carries over.
    printer.PromotionPiece = move.Promotion ? move.Promotion : 'q';  // no letter: a queen
    if (!game.ExecuteMove(move.From, move.To, printer)) {
      // ExecuteMove's false alone does not say why, so legality is asked afterwards to choose
      // between the two messages.
      const bool legal = game.IsLegalMove(move.From, move.To);
      throw UsageError((legal ? "the game record is full, refused " : "illegal move ") +
                       chess::Quoted(*text));
    }
  }
  std::printf("%s\n", game.Fen().c_str());
  return 0;
}
