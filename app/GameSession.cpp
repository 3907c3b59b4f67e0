// The session's game: the level, the side, new game, undo and take back,
// replacing the game and writing it as PGN, and the state in words.

#include "app/GameSession.h"

#include "app/GameState.h"
#include "app/OpeningName.h"
#include "app/Opponent.h"
#include "app/Sounds.h"
#include "app/TakeBack.h"
#include "app/UciOpponent.h"
#include "board/ChessBrd.h"
#include "chess/BookFile.h"
#include "chess/MessageText.h"

#include <random>

namespace {

const char* const kPlayerName = "Player";

}  // namespace

// The book gets a random seed. NewGame reseeds it from FBookSeed when one is set, so a game's book
// choices can be repeated.
TGameSession::TGameSession(TChessBrd& board, QObject* parent)
    : QObject(parent),
      FEngineMoveTimeMs(TUciOpponent::kDefaultMoveTimeMs),
      FEngineAnswerLimitMs(TUciOpponent::kDefaultAnswerLimitMs),
      FBoard(board),
      FBook(chess::FindOpeningBook(chess::RunningProgramFolder()), std::random_device{}()),
      FSounds(new TSounds(this)),
      FClock(new TClockKeeper(board, this)) {
  SetUpClock();
}

// No command may act while the board is handing the move to or from the engine.
bool TGameSession::MayAct() const { return !FBoard.InEngineHandOff(); }

void TGameSession::ShowState(const std::string& text) {
  // The same text again emits nothing.
  if (text == FStateText) return;
  FStateText = text;
  emit StateChanged();
}

void TGameSession::ShowGameState() {
  FollowOpening();
  // "Book move." is shown only while the board still stands at the position recorded after the
  // book's reply.
  const bool bookReply = !FBookReplyFen.empty() && FBoard.Fen() == FBookReplyFen;
  ShowState((bookReply ? "Book move. " : "") + GameStateText(FBoard));
}

// The list follows first, so that an announcement after it tells the new state.
void TGameSession::ChangedGame() {
  emit GameChanged();
  ShowGameState();
}

// --- Level and side ------------------------------------------------------------------

void TGameSession::SetLevel(int level) {
  // The search is stopped before the depth changes, so no search at the old depth runs on.
  FBoard.StopThinking();
  FLevel = level;
  FBoard.SetSearchDepth(engine::LevelDepth(FLevel));
  emit LevelChanged();
  FBoard.Announce("Level " + std::to_string(FLevel));
  // The engine wakes, so that the computer moves if it has the move, also
  // after a new game that left it resting since its last move.
  WakeLevel();
}

void TGameSession::LevelUp() {
  // From any other opponent, the first step switches to the level opponent and leaves the level
  // unchanged.
  if (!FOpponentChoice.IsLevel())
    SetOpponent(TOpponentChoice::Level());
  else if (FLevel < engine::MaxLevel)
    SetLevel(FLevel + 1);
}

void TGameSession::LevelDown() {
  if (!FOpponentChoice.IsLevel())
    SetOpponent(TOpponentChoice::Level());
  else if (FLevel > engine::MinLevel)
    SetLevel(FLevel - 1);
}

void TGameSession::ChooseSide(bool playWhite) {
  // The opponent is cancelled before the sides flip, so its answer for the old side is never
  // played.
  CancelOpponent();
  // The player's colour goes to the bottom of the board.
  FBoard.SetWhiteOnTop(!playWhite);
  FBoard.SetComputerPlaysBlack(playWhite);
  FBoard.SetComputerPlaysWhite(!playWhite);
  LetComputerThink();
  FBoard.Announce(std::string("You play ") + (playWhite ? "White" : "Black"));
  emit SideChanged();
}

// --- Game commands ---------------------------------------------------------------------

void TGameSession::NewGame() {
  CancelOpponent();
  // After the board resets, the opponent and the book start their new game, and the read tags are
  // forgotten so the PGN gets fresh tags. The clock starts over before ChangedGame announces the
  // new state.
  FBoard.NewGame();
  if (FOpponent) FOpponent->NewGame();
  if (FBookSeed) FBook.Seed(*FBookSeed);
  FBookReplyFen.clear();
  FReadTags.reset();
  FClock->StartOver();
  ChangedGame();
  FBoard.Announce("New game. " + FStateText);
}

void TGameSession::UndoHalfMove() {
  CancelOpponent();
  const bool undone = FBoard.UndoMove();
  ChangedGame();
  // FStateText has already been updated by ChangedGame.
  FBoard.Announce(undone ? "Half-move undone. " + FStateText : "Nothing to undo");
}

void TGameSession::TakeBack() {
  CancelOpponent();
  FBoard.StopThinking();
  // The count is 0 when nothing was taken back, 1 for the player's move alone, and 2 for the move
  // with its reply.
  const int halfMoves = TakeBackPlayersMove(FBoard);
  ChangedGame();
  if (halfMoves == 0) {
    FBoard.Announce("No move of yours to take back");
    return;
  }
  FBoard.Announce((halfMoves == 2 ? "Your move and the reply taken back. " : "Your move taken back. ") +
                  FStateText);
}

// Line k = 0 is White's first half-move: k = 0 shows move 1 with Black to move, k = 1 shows move 2
// with White to move, and k = 2 shows move 2 with Black to move.
void TGameSession::ShowPositionAfterLine(int k) { ShowRecordedPosition((k + 1) / 2 + 1, (k + 1) % 2 == 0); }

void TGameSession::ShowRecordedPosition(int move, bool whiteToMove) {
  CancelOpponent();
  FBoard.GotoMove(move, whiteToMove);
  FollowOpening();
  FClock->Follow();
}

void TGameSession::NoteMoveMade() {
  // Queued, so MoveMade is emitted only after the current handler returns.
  QMetaObject::invokeMethod(
      this, [this] { emit MoveMade(); }, Qt::QueuedConnection);
}

bool TGameSession::MayReplaceUnasked() const {
  const chess::TGame& game = FBoard.Game();
  // A game may be replaced without asking only when it has no moves or is over.
  return game.RecordedMoves().empty() || game.FinalOutcome().Over();
}

void TGameSession::ReplaceGame(const chess::TGame& game, std::optional<chess::TPgnTags> tags) {
  FReadTags = std::move(tags);
  // The read moves are kept so that GameAsPgn can tell whether the game has changed since it was
  // read.
  FReadMoves = game.RecordedMoves();
  CancelOpponent();
  FBoard.SetGame(game);
  if (FOpponent) FOpponent->NewGame();
  FBookReplyFen.clear();
  FClock->StartOver();
  ChangedGame();
}

void TGameSession::ReplacePgnGame(const chess::TPgnGame& read, const std::string& told) {
  ReplaceGame(read.Game, read.WritableTags());
  FBoard.Announce(told + FStateText);
}

std::string TGameSession::GameAsPgn(const std::vector<std::pair<std::string, std::string>>& extraTags) const {
  if (FReadTags) {
    chess::TPgnTags tags = *FReadTags;
    // Once the moves differ from those read, the read result no longer holds and is cleared.
    if (FBoard.Game().RecordedMoves() != FReadMoves) tags.Result.clear();
    tags.Others.insert(tags.Others.end(), extraTags.begin(), extraTags.end());
    AddOpeningTags(tags, FBoard.Game());
    return chess::WritePgn(FBoard.Game(), tags);
  }
  chess::TPgnTags tags;
  tags.Event = "Tavrenchi Chess game";
  tags.Date = chess::PgnDateToday();
  // The computer is named by its level, or else by the chosen opponent's player name.
  const std::string computer = FOpponentChoice.IsLevel() ? chess::ComputerPlayerName(FLevel)
                                                         : FOpponentChoice.PlayerName().toStdString();
  tags.White = FBoard.ComputerPlaysWhite() ? computer : kPlayerName;
  tags.Black = FBoard.ComputerPlaysBlack() ? computer : kPlayerName;
  tags.Others = extraTags;
  AddOpeningTags(tags, FBoard.Game());
  // Only a game started here gets the clocks written with its PGN. A game that was read in is
  // written without them.
  const std::vector<std::string> clocks = AddClockToPgn(tags);
  return chess::WritePgn(FBoard.Game(), tags, {}, clocks);
}
