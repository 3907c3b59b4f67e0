#pragma once

// The game the window plays: the board component's game together with what
// the window adds to it. Who plays the computer's side (the level, or another
// opponent asked when the computer has the move), the tags of a game read as
// PGN, taking back, replacing the game, the game's state in words, and the
// sounds. Views listen to its signals; it shows no window of its own.

#include "app/ClockKeeper.h"
#include "app/Opponents.h"
#include "chess/BookPlayer.h"
#include "chess/Game.h"
#include "chess/Pgn.h"
#include "engine/Levels.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TChessBrd;
class TOpponent;
class TSounds;
class TUciOpponent;

class TGameSession : public QObject {
  Q_OBJECT

 public:
  // The board keeps the game, its record and its engine.
  explicit TGameSession(TChessBrd& board, QObject* parent = nullptr);

  TChessBrd& Board() const { return FBoard; }
  // The game's sounds, for whatever makes one.
  TSounds& Sounds() const { return *FSounds; }
  // The game's clock; without one (the default) it does nothing.
  TClockKeeper& Clock() const { return *FClock; }

  // Whether a command may act now: nothing acts while the computer's move is
  // being handed to the board.
  bool MayAct() const;

  // The game's state in words, for the status bar: whose move it is, the
  // engine's progress, or how the game ended.
  const std::string& StateText() const { return FStateText; }
  void ShowState(const std::string& text);
  // The state the board's game is in, when nobody thinks; after a book reply,
  // "Book move. " before it. The opening follows.
  void ShowGameState();
  // The opening of the position shown, in words; empty when none is named.
  const std::string& OpeningText() const { return FOpeningText; }

  // --- Who plays the computer's side -----------------------------------------------
  // The level of play, engine::MinLevel to engine::MaxLevel, as the level
  // display shows it.
  int Level() const { return FLevel; }
  // A search under way starts again at the new level's depth, and the engine wakes.
  void SetLevel(int level);
  // A step beyond either end changes nothing; while another opponent plays,
  // the first step only brings the level back.
  void LevelUp();
  void LevelDown();

  // The level on the display (the default), or another opponent, asked when
  // the computer has the move; every change of the game cancels its request.
  // A change is said in words.
  const TOpponentChoice& OpponentChoice() const { return FOpponentChoice; }
  void SetOpponent(const TOpponentChoice& choice);
  // The other opponent while one is chosen, else null.
  TOpponent* Opponent() const { return FOpponent; }
  // The status bar's words for the computer's side: "Level 2", or the opponent.
  std::string OpponentText() const;
  // Tests fix the beginner rungs' choices; in play every run draws its own.
  std::optional<std::uint64_t> FBeginnerSeed;
  // The level and the beginner rungs play from the opening book for their
  // first half-moves (BookPlies.h); off by default, the original game. The
  // book is the one the programs find (chess::FindOpeningBook).
  bool PlaysFromBook() const { return FPlayFromBook; }
  void SetPlayFromBook(bool on) { FPlayFromBook = on; }
  chess::TBookPlayer& Book() { return FBook; }
  // Tests fix the book's choices: each new game starts from this seed.
  std::optional<std::uint64_t> FBookSeed;
  // A UCI engine's time for a move, and for any answer beyond it.
  int FEngineMoveTimeMs;
  int FEngineAnswerLimitMs;

  // The computer may move now: the board's engine thinks if the level plays,
  // else the opponent is asked.
  void LetComputerThink();
  // The player's move is shown while the drag goes on: the engine rests
  // until LetComputerThink.
  void HoldComputer();
  // Drops the opponent's request: a late move is never played.
  void CancelOpponent();
  // After a question the player answered by staying: the computer goes on
  // where it was.
  void ResumeComputer();

  // --- The game ------------------------------------------------------------------------
  // The player plays this side from the position as it stands; if the
  // computer now has the move, it thinks at once.
  void ChooseSide(bool playWhite);
  // The side, the level and the engine's rest stay as they are.
  void NewGame();
  // One half-move back; the engine rests until LetComputerThink.
  void UndoHalfMove();
  // The game loses the player's last move and the reply to it, if it came: it
  // goes on from the position before, the player to move.
  void TakeBack();
  // The board shows the position after line k of the move list (-1: the
  // game's start); the engine stays idle.
  void ShowPositionAfterLine(int k);
  // The board shows the recorded position (move, whiteToMove) of the game's
  // record; the engine stays idle.
  void ShowRecordedPosition(int move, bool whiteToMove);
  // The board made a half-move, the player's or the computer's: MoveMade
  // follows once the move's events are through.
  void NoteMoveMade();
  // Whether a game may be replaced without asking: it has no moves, or it
  // is over.
  bool MayReplaceUnasked() const;
  // A game read from a file or the clipboard in place of the board's; a game
  // read as PGN brings its tags. As after a new game, the engine rests until a
  // side is chosen, the level changes or a drag ends.
  void ReplaceGame(const chess::TGame& game, std::optional<chess::TPgnTags> tags = std::nullopt);
  // Replaces the game by one read as PGN, with its tags, and says so with
  // told before the game's state.
  void ReplacePgnGame(const chess::TPgnGame& read, const std::string& told);
  // The game as PGN: its own tags when it was read as PGN, else the
  // computer's side named by its level or opponent; extra tags follow them.
  std::string GameAsPgn(const std::vector<std::pair<std::string, std::string>>& extraTags = {}) const;

 signals:
  // StateText changed.
  void StateChanged();
  void LevelChanged();
  // OpeningText changed.
  void OpeningChanged();
  void OpponentChanged();
  // The player chose a side.
  void SideChanged();
  // The game's record changed: the move list follows.
  void GameChanged();
  // A half-move was made on the board, which shows the position after it.
  void MoveMade();
  // The opponent can play no more, in a sentence for the player; the level
  // plays on once the signal's handlers have returned.
  void OpponentFailure(const QString& sentence);

 private:
  // GameSessionClock.cpp: the clock follows the game, and a side out of time
  // stops the opponent.
  void SetUpClock();
  // Another UCI engine gets the clock with its request.
  void TellOpponentTheClock();
  // The clock's TimeControl tag and times after each move, for the PGN.
  std::vector<std::string> AddClockToPgn(chess::TPgnTags& tags) const;
  void AskOpponent();
  void OpponentMoved(const chess::TMove& move);
  void OpponentFailed(const QString& sentence);
  TOpponent* MakeOpponent(const TOpponentChoice& choice);
  // An engine tells its options anew at each start: the choice then names a
  // strength it offers now, and the engine plays that.
  void EngineStarted(TUciOpponent& engine);
  // Ends the opponent, its child process included.
  void DropOpponent();
  // Back to the level on the display, at the level it last showed; the
  // board's engine rests.
  void UseLevel();
  void ChangedOpponent();
  void ChangedGame();
  // The level's move: from the book while it can, else its search.
  void WakeLevel();
  // --- The book (GameSessionBook.cpp) ---
  // The half-moves the computer's side plays from the book; 0 for none.
  int BookPlies() const;
  // When the computer has the move and the book one for it, the move is
  // played from the event loop as an engine's move; true when the computer's
  // move is under way (or came meanwhile).
  bool PlayFromBook();
  void PlayBookMove(unsigned serial, const chess::TMove& move);
  void CancelBookMove();
  void FollowOpening();

  TChessBrd& FBoard;
  int FLevel = engine::DefaultLevel;
  TOpponentChoice FOpponentChoice;
  TOpponent* FOpponent = nullptr;  // a child of the session
  std::string FAskedFen;           // the position the opponent was asked about
  // The tags of a game read as PGN, written again with it; its result only
  // while its moves are those read.
  std::optional<chess::TPgnTags> FReadTags;
  std::vector<chess::TMove> FReadMoves;
  std::string FStateText;
  std::string FOpeningText;
  bool FPlayFromBook = false;
  chess::TBookPlayer FBook;
  unsigned FBookSerial = 0;  // the book move due; any other is dropped
  bool FBookMoveDue = false;
  std::string FBookReplyFen;  // the position the last book reply reached
  TSounds* FSounds;           // a child of the session
  TClockKeeper* FClock;       // a child of the session
};
