// PGN reading: the first game of a stream, read byte by byte from the
// stream's buffer within the limits of one game, and nothing after it.

#include "chess/MessageText.h"
#include "chess/Pgn.h"
#include "chess/San.h"

#include <algorithm>
#include <istream>
#include <limits>
#include <streambuf>

namespace chess {

namespace {

constexpr int kEnd = std::char_traits<char>::eof();

bool IsSpace(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

bool IsResult(std::string_view token) {
  return token == "1-0" || token == "0-1" || token == "1/2-1/2" || token == "*";
}

// A text that is valid UTF-8 stays as it is; any other is taken for Latin-1,
// as older files write their names.
std::string Utf8(const std::string& text) {
  if (IsUtf8(text)) return text;
  std::string converted;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      converted += c;
    } else {
      converted += static_cast<char>(0xC0 | byte >> 6);
      converted += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return converted;
}

// The suffixes of a weak move and the NAGs that stand for them.
constexpr std::pair<std::string_view, int> kWeakMoveMarks[] = {{"?", 2}, {"??", 4}, {"?!", 6}};

bool IsWeakMoveNag(int nag) {
  return std::any_of(std::begin(kWeakMoveMarks), std::end(kWeakMoveMarks),
                     [&](const auto& mark) { return mark.second == nag; });
}

// The NAG of a move's weak-move suffix ("Nf3?!"), 0 for none.
int SuffixNag(std::string_view move) {
  const std::size_t suffix = move.find_last_not_of("!?") + 1;
  for (const auto& [text, nag] : kWeakMoveMarks)
    if (move.substr(suffix) == text) return nag;
  return 0;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Takes the argument of a comment's [%eval] command into note: whether the
// comment held that command and nothing else.
bool TakeEval(std::string_view comment, TPgnNote& note) {
  constexpr std::string_view command = "[%eval";
  const std::size_t start = comment.find(command);
  const std::size_t end = comment.find(']', start);
  if (start == std::string_view::npos || end == std::string_view::npos) return false;
  const std::string_view argument = comment.substr(start + command.size(), end - start - command.size());
  if (argument.empty() || !IsSpace(argument[0]) || Trimmed(argument).empty()) return false;
  note.Eval = Trimmed(argument);
  return Trimmed(comment.substr(0, start)).empty() && Trimmed(comment.substr(end + 1)).empty();
}

// "12." for White's move, "12..." for Black's, in the game's own numbering.
std::string MoveLabel(const TGame& game) {
  return std::to_string(game.MoveNumber()) + (game.WhiteToMove() ? ". " : "... ");
}

class TPgnReader {
 public:
  explicit TPgnReader(std::streambuf& in) : FIn(in) {}

  TResult<TPgnGame> Read() {
    TResult<TPgnGame> game = TFailure{};
    if (!Within(kPgnMaxGameBytes, [&] { game = ReadGame(); }))
      return TFailure{"the game is longer than the " + ByteSize(kPgnMaxGameBytes) + " one game may take"};
    return game;
  }

 private:
  TResult<TPgnGame> ReadGame() {
    TPgnGame read;
    SkipByteOrderMark();
    bool seen = false;       // a tag, a move or a result: there is a game
    bool movetext = false;   // past the tags: the next tag belongs to another game
    bool replaying = false;  // the start position is set
    int depth = 0;           // of nested variations, skipped
    for (int c = SkipSpace(); c != kEnd; c = SkipSpace()) {
      if (c == '[' && depth == 0) {
        if (movetext) break;  // the next game, this one without a result
        if (read.Tags.size() == kPgnMaxTags)
          return TFailure{"the game has more than the " + std::to_string(kPgnMaxTags) +
                          " tags one game may hold"};
        std::pair<std::string, std::string> tag;
        if (!Within(kPgnMaxTagBytes, [&] { tag = ReadTag(); }))
          return TFailure{"the tag \"" + Quoted(tag.first) + "\" is longer than the " +
                          ByteSize(kPgnMaxTagBytes) + " one tag may hold"};
        if (!tag.first.empty()) read.Tags.emplace_back(std::move(tag.first), Utf8(tag.second));
        seen = true;
      } else if (c == '{' || c == ';') {
        std::string comment;
        if (!Within(kPgnMaxCommentBytes, [&] { comment = ReadPast(c == '{' ? '}' : '\n'); }))
          return TFailure{"a comment is longer than the " + ByteSize(kPgnMaxCommentBytes) +
                          " one comment may hold"};
        read.CommentsDropped = true;
        if (c == ';' || depth > 0 || !TakeEval(comment, read.Notes.back())) read.OtherCommentsDropped = true;
      } else if (c == '(') {
        Get();
        ++depth;
        read.CommentsDropped = read.OtherCommentsDropped = true;
      } else if (c == ')') {
        Get();
        if (depth > 0) --depth;
      } else if (c == '$') {
        Get();
        read.CommentsDropped = true;
        int nag = 0;
        while (Peek() >= '0' && Peek() <= '9') nag = std::min(10 * nag + (Get() - '0'), 1000);
        if (depth == 0 && read.Notes.size() > 1 && IsWeakMoveNag(nag))
          read.Notes.back().Nag = nag;
        else
          read.OtherCommentsDropped = true;
      } else {
        const std::string token = ReadToken();
        movetext = true;
        if (depth > 0) continue;
        seen = true;
        if (IsResult(token)) {
          read.Result = token;
          break;
        }
        const std::string_view move = WithoutMoveNumber(token);
        if (move.empty()) continue;
        if (!replaying) {
          if (TResult<void> setUp = SetUp(read); !setUp) return TFailure{setUp.Error()};
          replaying = true;
        }
        if (TResult<void> played = Replay(read.Game, move); !played) return TFailure{played.Error()};
        read.Notes.push_back({SuffixNag(move), {}});
      }
    }
    if (!seen) return TFailure{"no game found"};
    if (!replaying) {
      if (TResult<void> setUp = SetUp(read); !setUp) return TFailure{setUp.Error()};
    }
    return read;
  }

  // Reading ends at FStop as at the end of the stream; FCut tells that more
  // was there to read.
  int Peek() {
    if (FRead < FStop) return FIn.sgetc();
    if (FIn.sgetc() != kEnd) FCut = true;
    return kEnd;
  }
  int Get() {
    if (Peek() == kEnd) return kEnd;
    ++FRead;
    const int c = FIn.sbumpc();
    FLineStart = c == '\n';
    return c;
  }

  // Reads a part (the game, a tag, a comment) with reading ended at most
  // limit bytes on; whether the part ended within them.
  template <class ReadPart>
  bool Within(std::size_t limit, ReadPart readPart) {
    const std::size_t outer = FStop;
    FStop = std::min(outer, FRead + limit);
    readPart();
    // Cut at an outer stop, it is the outer part that ran past its limit.
    const bool cut = FCut && FStop < outer;
    if (cut) FCut = false;
    FStop = outer;
    return !cut;
  }

  void SkipByteOrderMark() {
    if (Peek() != 0xEF) return;
    Get();
    if (Peek() == 0xBB) Get();
    if (Peek() == 0xBF) Get();
    FLineStart = true;
  }

  // Skips blanks, line ends and escape lines (a '%' at the start of a line).
  int SkipSpace() {
    while (true) {
      const int c = Peek();
      if (c == '%' && FLineStart) {
        SkipPast('\n');
      } else if (IsSpace(c)) {
        Get();
      } else {
        return c;
      }
    }
  }

  void SkipPast(char end) {
    for (int c = Get(); c != kEnd && c != end; c = Get()) {
    }
  }

  // The text after the character at hand up to end, both taken.
  std::string ReadPast(char end) {
    Get();
    std::string text;
    for (int c = Get(); c != kEnd && c != end; c = Get()) text += static_cast<char>(c);
    return text;
  }

  // A run of characters up to a blank or a character that starts something else.
  std::string ReadToken() {
    std::string token;
    for (int c = Peek();
         c != kEnd && !IsSpace(c) && std::string_view("{}()[];$\"").find(char(c)) == std::string_view::npos;
         c = Peek())
      token += static_cast<char>(Get());
    if (token.empty()) token += static_cast<char>(Get());  // a stray '"' or ']'
    return token;
  }

  // [Name "value"], the value's \" and \\ escaped; a tag broken off at the end
  // of its line ends there.
  std::pair<std::string, std::string> ReadTag() {
    Get();
    while (Peek() == ' ' || Peek() == '\t') Get();
    std::string name;
    for (int c = Peek(); c != kEnd && !IsSpace(c) && c != '"' && c != ']'; c = Peek())
      name += static_cast<char>(Get());
    while (Peek() == ' ' || Peek() == '\t') Get();
    std::string value;
    if (Peek() == '"') {
      Get();
      for (int c = Get(); c != kEnd && c != '"' && c != '\n'; c = Get()) {
        if (c == '\\' && (Peek() == '"' || Peek() == '\\')) c = Get();
        value += static_cast<char>(c);
      }
    }
    for (int c = Peek(); c != kEnd && c != '\n'; c = Peek()) {
      Get();
      if (c == ']') break;
    }
    return {std::move(name), std::move(value)};
  }

  // A move number before a move, as in "12.", "12...", "12.e4", or a lone
  // number, and dots or annotations standing alone, are no move.
  static std::string_view WithoutMoveNumber(std::string_view token) {
    std::size_t digits = 0;
    while (digits < token.size() && token[digits] >= '0' && token[digits] <= '9') ++digits;
    if (digits == token.size() || (digits > 0 && token[digits] == '.')) token.remove_prefix(digits);
    while (!token.empty() && token[0] == '.') token.remove_prefix(1);
    if (token.find_first_not_of("!?") == std::string_view::npos) return {};
    return token;
  }

  // The position of the FEN tag, or the standard start.
  static TResult<void> SetUp(TPgnGame& game) {
    const std::string fen = game.Tag("FEN");
    if (fen.empty() || game.Tag("SetUp") == "0") return {};
    if (TResult<void> loaded = game.Game.LoadFen(fen); !loaded)
      return TFailure{"the FEN tag \"" + Quoted(fen) + "\" is refused: " + loaded.Error()};
    return {};
  }

  static TResult<void> Replay(TGame& game, std::string_view text) {
    const std::string refused = "move " + MoveLabel(game) + Quoted(text) + ": ";
    if (game.RecordFull())
      return TFailure{refused + "the game goes on past the " + std::to_string(TGameRecord::kMoves) +
                      " moves the game record holds"};
    const TResult<TMove> move = ReadSan(game.Position(), text);
    if (!move) return TFailure{refused + move.Error()};
    if (!game.ExecuteMove(*move)) return TFailure{refused + "the rules refuse it"};
    return {};
  }

  std::streambuf& FIn;
  bool FLineStart = true;
  std::size_t FRead = 0;  // bytes taken from FIn
  std::size_t FStop = std::numeric_limits<std::size_t>::max();
  bool FCut = false;
};

}  // namespace

std::string TPgnGame::Tag(std::string_view name) const {
  for (const auto& [tag, value] : Tags)
    if (tag == name) return value;
  return {};
}

TPgnTags TPgnGame::WritableTags() const {
  TPgnTags tags;
  const std::pair<std::string_view, std::string*> roster[] = {{"Event", &tags.Event}, {"Site", &tags.Site},
                                                              {"Date", &tags.Date},   {"Round", &tags.Round},
                                                              {"White", &tags.White}, {"Black", &tags.Black}};
  for (const auto& [name, value] : Tags) {
    const auto field =
        std::find_if(std::begin(roster), std::end(roster), [&](const auto& r) { return r.first == name; });
    if (field != std::end(roster))
      *field->second = value;
    else if (name != "Result")
      tags.Others.emplace_back(name, value);
  }
  // An undecided "*" leaves the result to the game.
  if (Result != "*") tags.Result = Result;
  return tags;
}

TResult<TPgnGame> ReadPgn(std::istream& in) {
  std::streambuf* buffer = in.rdbuf();
  if (!buffer) return TFailure{"nothing to read"};
  // A file stream's buffer throws on a failed read, such as of a directory.
  try {
    return TPgnReader(*buffer).Read();
  } catch (const std::ios_base::failure& failure) {
    return TFailure{"reading failed: " + failure.code().message()};
  }
}

}  // namespace chess
