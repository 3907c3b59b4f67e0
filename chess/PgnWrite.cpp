// PGN writing.

#include "chess/Fen.h"
#include "chess/Pgn.h"
#include "chess/Rules.h"
#include "chess/San.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace chess {

namespace {

// A tag value on one line, with its quotes and backslashes escaped.
std::string TagPair(std::string_view name, std::string_view value) {
  std::string pair = "[" + std::string(name) + " \"";
  for (const char c : value) {
    if (c == '"' || c == '\\') pair += '\\';
    pair += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
  }
  return pair + "\"]\n";
}

// Movetext in lines of at most kPgnLineLength characters, broken between
// units only.
class TMovetext {
 public:
  void Add(const std::string& unit) {
    if (!FLine.empty() && FLine.size() + 1 + unit.size() > kPgnLineLength) Flush();
    if (!FLine.empty()) FLine += ' ';
    FLine += unit;
  }
  std::string Text() {
    Flush();
    return FText;
  }

 private:
  void Flush() {
    if (!FLine.empty()) FText += FLine + "\n";
    FLine.clear();
  }
  std::string FText;
  std::string FLine;
};

// Commands in one comment, one space apart.
std::string Joined(const std::vector<std::string>& commands) {
  std::string text;
  for (const std::string& command : commands) text += (text.empty() ? "" : " ") + command;
  return text;
}

// The units of notes[at] and clocks[at], if given: whether there were any. An argument's ']' and
// '}', which would end its command or comment, are left out.
bool AddNote(TMovetext& movetext, const std::vector<TPgnNote>& notes, const std::vector<std::string>& clocks,
             std::size_t at) {
  const TPgnNote note = at < notes.size() ? notes[at] : TPgnNote{};
  const std::string clock = at < clocks.size() ? clocks[at] : std::string();
  if (note == TPgnNote{} && clock.empty()) return false;
  if (note.Nag) movetext.Add("$" + std::to_string(note.Nag));
  std::vector<std::string> commands;
  for (const auto& [name, argument] : {std::pair{"eval", note.Eval}, std::pair{"clk", clock}}) {
    std::string text = argument;
    std::erase_if(text, [](char c) { return c == ']' || c == '}'; });
    if (!text.empty()) commands.push_back(std::string("[%") + name + " " + text + "]");
  }
  if (!commands.empty()) movetext.Add("{" + Joined(commands) + "}");
  return true;
}

}  // namespace

std::string PgnDate(int year, int month, int day) {
  char date[32];
  std::snprintf(date, sizeof date, "%04d.%02d.%02d", year, month, day);
  return date;
}

std::string PgnDateToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return PgnDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::string ComputerPlayerName(int level) { return "Tavrenchi Chess level " + std::to_string(level); }

std::string GameResult(const TGame& game) {
  const TGameOutcome outcome = game.FinalOutcome();
  if (outcome.End == GameEnd::NotOver || outcome.End == GameEnd::RecordEnd) return "*";
  if (outcome.Winner == -1) return "1/2-1/2";
  return outcome.Winner == 1 ? "1-0" : "0-1";
}

std::string WritePgn(const TGame& game, const TPgnTags& tags, const std::vector<TPgnNote>& notes,
                     const std::vector<std::string>& clocks) {
  const std::string result = tags.Result.empty() ? GameResult(game) : tags.Result;
  std::string pgn = TagPair("Event", tags.Event) + TagPair("Site", tags.Site) + TagPair("Date", tags.Date) +
                    TagPair("Round", tags.Round) + TagPair("White", tags.White) +
                    TagPair("Black", tags.Black) + TagPair("Result", result);
  const std::string startFen = WriteFen(game.FirstPosition(), game.FirstMoveNumber());
  if (startFen != kStartFen) pgn += TagPair("SetUp", "1") + TagPair("FEN", startFen);
  for (const auto& [name, value] : tags.Others)
    if (name != "SetUp" && name != "FEN") pgn += TagPair(name, value);
  pgn += '\n';

  const TGameRecord& record = game.Record();
  TMovetext movetext;
  AddNote(movetext, notes, clocks, 0);
  bool numbered = true;  // Black's next move carries its number: the first move, or one after a note
  std::int64_t ply = Ply(record.FirstMove(), record.FirstWhiteToMove());
  std::size_t halfMove = 0;
  for (const TMove& move : game.RecordedMoves()) {
    const int recordMove = static_cast<int>(ply / 2);
    const bool white = ply++ % 2 == 0;
    const std::string number = std::to_string(game.FirstMoveNumber() + recordMove - 1);
    std::string unit = white ? number + ". " : numbered ? number + "... " : "";
    unit += WriteSan(record.PositionAt(recordMove, white), move);
    movetext.Add(unit);
    numbered = AddNote(movetext, notes, clocks, ++halfMove);
  }
  movetext.Add(result);
  return pgn + movetext.Text();
}

}  // namespace chess
