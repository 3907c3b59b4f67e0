#include "tools/tavrenchi-engine/UciEngine.h"

#include "chess/Fen.h"
#include "chess/MessageText.h"
#include "chess/Move.h"
#include "chess/SpecialMoves.h"
#include "uci/Words.h"

#include "Product.h"

#include <algorithm>
#include <random>

namespace uci {

namespace {

// The position a "position" command describes, played through the rules from
// its start; refused with the reason when a part is refused. The GUI decides
// when a game ends, so a full game record starts afresh from the position
// reached.
chess::TResult<chess::TGame> ReadPosition(std::string_view words) {
  TWords reader(words);
  const auto kind = reader.Next();
  std::string fen;
  if (kind == "startpos") {
    fen = chess::kStartFen;
  } else if (kind == "fen") {
    while (reader.Peek() && reader.Peek() != "moves") {
      if (!fen.empty()) fen += ' ';
      fen += *reader.Next();
    }
  } else {
    return chess::TFailure{"position needs startpos or fen"};
  }
  chess::TGame game;
  if (const chess::TResult<void> loaded = game.LoadFen(fen); !loaded)
    return chess::TFailure{"bad FEN: " + loaded.Error()};
  if (const auto keyword = reader.Next(); keyword && keyword != "moves")
    return chess::TFailure{"expected moves, not " + chess::Quoted(*keyword)};
  while (const auto text = reader.Next()) {
    if (game.RecordFull()) game.SetUp(game.Position(), game.MoveNumber());
    const chess::TResult<chess::TMove> move = chess::ReadLongName(*text);
    if (!move || !game.ExecuteMove(*move))
      return chess::TFailure{"illegal move " + chess::Quoted(*text) + " in " + game.Fen()};
  }
  return game;
}

}  // namespace

TUciEngine::TUciEngine(TOutput& out, std::string bookFile)
    : FOut(out), FBook(std::move(bookFile), std::random_device{}()), FSearcher(out) {}

const TUciEngine::TSetting TUciEngine::Settings[5] = {
    {{"Level", "spin", std::to_string(engine::DefaultLevel), engine::MinLevel, engine::MaxLevel},
     &TUciEngine::FLevel,
     &TUciEngine::FLevelSet},
    {{"Depth", "spin", "0", 0, MaxDepthOption}, &TUciEngine::FDepth, nullptr},
    {{"UCI_LimitStrength", "check", "false"}, &TUciEngine::FLimitStrength, nullptr},
    {{"UCI_Elo", "spin", std::to_string(engine::LadderMaxElo), engine::LadderMinElo, engine::LadderMaxElo},
     &TUciEngine::FElo,
     nullptr},
    {{"OwnBook", "check", "false"}, &TUciEngine::FOwnBook, nullptr},
};

bool TUciEngine::Handle(std::string_view line) {
  TWords reader(line);
  while (const auto command = reader.Next()) {
    if (command == "uci") {
      Identify();
    } else if (command == "isready") {
      FOut.Line("readyok");
    } else if (command == "ucinewgame") {
      FGame = chess::TGame();
    } else if (command == "setoption") {
      SetOption(reader.Rest());
    } else if (command == "position") {
      SetPosition(reader.Rest());
    } else if (command == "go") {
      Go(reader.Rest());
    } else if (command == "stop") {
      FSearcher.Stop();
    } else if (command == "ponderhit") {
      FSearcher.PonderHit();
    } else if (command == "quit") {
      FSearcher.Stop();
      return false;
    } else if (command == "debug" || command == "register") {
      // Accepted and not needed: no debug output, no registration.
    } else {
      continue;
    }
    break;
  }
  return true;
}

void TUciEngine::Identify() {
  FOut.Line(std::string("id name Tavrenchi Chess ") + kVersion);
  FOut.Line("id author the Tavrenchi Chess developers");
  for (const TSetting& setting : Settings) FOut.Line(OptionLine(setting.Option));
  FOut.Line(OptionLine({BookFileOption, "string", FBook.File()}));
  FOut.Line("uciok");
}

// "name NAME value VALUE"; the name is matched without case.
void TUciEngine::SetOption(std::string_view words) {
  const std::optional<TSetOption> asked = ReadSetOption(words);
  if (!asked) return Error("setoption needs a name");
  if (SameWithoutCase(asked->Name, BookFileOption)) return FBook.SetFile(asked->Value);
  const auto setting = std::ranges::find_if(
      Settings, [&](const TSetting& s) { return SameWithoutCase(s.Option.Name, asked->Name); });
  if (setting == std::end(Settings)) return Error("no option " + chess::Quoted(asked->Name));
  const TOption& option = setting->Option;
  const std::optional<int> number = ReadValue(option, asked->Value);
  if (!number)
    return Error(option.Name + " takes " +
                 (option.Type == "check" ? std::string("true or false")
                                         : std::to_string(option.Min) + " to " + std::to_string(option.Max)) +
                 ", not " + chess::Quoted(asked->Value));
  this->*setting->Value = *number;
  if (setting->Set) this->*setting->Set = true;
}

// A refused position leaves none: no move is ever given for a position the
// GUI did not send.
void TUciEngine::SetPosition(std::string_view words) {
  chess::TResult<chess::TGame> game = ReadPosition(words);
  if (!game) {
    FGame.reset();
    return Error(game.Error());
  }
  FGame = std::move(*game);
}

// With the strength limited, the rung nearest the Elo asked for plays: a
// beginner rung, or a level whose depth no other setting exceeds.
void TUciEngine::Go(std::string_view words) {
  TGoLimits limits = ReadGoLimits(words);
  if (!FGame) return FSearcher.Refuse(limits, "no position to search: the last position command was refused");
  if (const std::optional<chess::TMove> move = BookMove(limits)) {
    FSearcher.Stop();
    return FOut.Line("bestmove " + chess::LongName(*move));
  }
  if (!limits.SearchMoves.empty()) {
    limits.SearchMoves = LegalSearchMoves(limits.SearchMoves);
    if (limits.SearchMoves.empty()) return FSearcher.Refuse(limits, "no legal move among the searchmoves");
  }
  const engine::TLadderRung& rung = engine::NearestRung(FElo);
  if (FLimitStrength && rung.Beginner >= 0)
    return FSearcher.Start(*FGame, limits, engine::BeginnerRungs[rung.Beginner]);
  int depth = SearchDepth(limits);
  if (FLimitStrength) depth = std::min(depth, engine::LevelDepth(rung.Level));
  FSearcher.Start(*FGame, limits, depth);
}

std::optional<chess::TMove> TUciEngine::BookMove(const TGoLimits& limits) {
  if (!FOwnBook || limits.Infinite || limits.Ponder || !limits.SearchMoves.empty()) return std::nullopt;
  return FBook.Move(FGame->Position());
}

// The searchmoves the rules allow, read as a position command reads its
// moves: a promotion becomes the piece named, or a queen, and a letter on any
// other move is ignored. Each other one is told and left out.
std::vector<chess::TMove> TUciEngine::LegalSearchMoves(const std::vector<chess::TMove>& moves) {
  std::vector<chess::TMove> legal;
  for (chess::TMove move : moves) {
    if (!FGame->IsLegalMove(move.From, move.To)) {
      Error("searchmoves: illegal move " + chess::LongName(move) + " left out");
      continue;
    }
    const bool promotion = chess::IsPromotion(FGame->Position().Board[move.From], move.To);
    move.Promotion = promotion ? chess::LowerCase(move.Promotion ? move.Promotion : 'q') : '\0';
    legal.push_back(move);
  }
  return legal;
}

// Go's own depth, else the Depth option, else the level's when it was set or
// nothing else limits the search; else as deep as the engine can, within the
// time or nodes given, or without end for an infinite search.
int TUciEngine::SearchDepth(const TGoLimits& limits) const {
  const bool limited = limits.Nodes || TimeBudget(limits, FGame->WhiteToMove());
  const int depth = limits.Depth            ? limits.Depth
                    : FDepth                ? FDepth
                    : limits.Infinite       ? MaxSearchDepth
                    : FLevelSet || !limited ? engine::LevelDepth(FLevel)
                                            : MaxSearchDepth;
  return std::min(depth, MaxSearchDepth);
}

}  // namespace uci
