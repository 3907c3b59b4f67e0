#pragma once

// The board's game and engine side: the game of the rules library (position,
// record, rules, the state half of move execution), the events of move
// execution, replay of the record, and the hand-off with the engine thread
// that plays the computer's moves, or with the application's custom engine.
// It neither paints nor takes input: it tells the view what changed through
// TGameDisplay. Everything runs on the main thread; the engine thread reads
// eight fields in place (see BoardGameEngine.cpp for the protocol).

#include "board/BoardEvents.h"
#include "chess/Game.h"
#include "engine/Levels.h"
#include "platform/Thread.h"
#include "platform/Timer.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>

class TChessThread;
class TGraphicControl;

// What the game side tells the view, which draws and announces.
class TGameDisplay {
 public:
  // The position was set from outside a move: everything is shown anew.
  virtual void ShowPosition() = 0;
  // The position was replayed: the squares that differ from `previous` (a
  // Position string) are shown anew.
  virtual void ShowChangedSquares(const std::string& previous) = 0;
  // A move begins: its origin square is shown empty and the piece may glide.
  // The position still holds the piece on `from`.
  virtual void ShowMoveStarting(Square from, Square to) = 0;
  // A square changed while a move is made.
  virtual void ShowSquare(Square s) = 0;
  // The move just made, in words for screen readers, given the Position
  // string before it; told before the first event that may open a message.
  virtual void AnnounceMove(const std::string& before, Square from, Square to, bool check, bool canMove) = 0;
  // A move was made and its events have fired.
  virtual void ShowMoveMade() = 0;
  // A sentence for screen readers, told after those before it.
  virtual void Announce(const std::string& sentence) = 0;

 protected:
  ~TGameDisplay() = default;
};

class TBoardGame {
 public:
  // `owner` is the events' Sender and the turn-check timer's owner; while it
  // loads its stored properties the engine is not started. Creates the engine
  // thread parked.
  TBoardGame(TGraphicControl& owner, const TBoardEvents& events, TGameDisplay& display);
  ~TBoardGame();
  TBoardGame(const TBoardGame&) = delete;
  TBoardGame& operator=(const TBoardGame&) = delete;

  // --- State (BoardGame.cpp) ------------------------------------------------------
  const chess::TGame& Game() const { return FGame; }
  char PieceOn(Square s) const { return FGame.Position().Board[s]; }
  std::string Position() const { return FGame.Placement(); }
  bool WhiteToMove() const { return FGame.WhiteToMove(); }
  // Each setter of the position stops the engine first.
  void SetPosition(const std::string& value);
  void SetWhiteToMove(bool value);
  void SetEnPassant(Square value);
  void SetCastlingAllowed(CastleSet value) { FGame.SetCastlingAllowed(value); }
  char PromotionPiece() const { return FGame.PromotionPiece(); }
  void ResetGame();
  void NewGame();
  chess::TResult<void> LoadFen(const std::string& fen);
  // Another game, its record and position; the promotion piece stays.
  void SetGame(const chess::TGame& game);
  bool GotoMove(int moveNumber, bool whiteToMove);
  bool UndoMove();

  // --- Move execution (BoardGameMoves.cpp) ---------------------------------------
  // The game is over at the shown position: mate, stalemate, threefold
  // repetition, a dead position, the fifty-move rule or the record's end.
  bool GameOver() const { return FGame.Outcome().Over(); }
  // How it ended, in words ("Stalemate: draw"); empty while it goes on.
  std::string GameOverReason() const;
  // The game's rules, but once the shown position has occurred three times
  // the board refuses every move.
  bool IsLegalMove(Square from, Square to) const {
    return !FGame.IsThreefoldRepetition() && FGame.IsLegalMove(from, to);
  }
  bool HasLegalMove() const { return !FGame.IsThreefoldRepetition() && FGame.HasLegalMove(); }
  // A move the player may make: a legal one while the game goes on.
  bool IsPlayableMove(Square from, Square to) const { return !GameOver() && IsLegalMove(from, to); }
  // The rules judge the move; the view is told each step and the events fire.
  // A move that ends the game then says how and fires OnGameOver.
  // A promotion letter other than 0 chooses the piece a pawn becomes.
  bool ExecuteMove(Square from, Square to, char promotion = 0);
  // The player's move: the engine stops, the move is made, the engine goes on.
  // A promotion letter other than 0 chooses the piece a pawn becomes. From an
  // earlier position of the record, OnPlayFromEarlierPosition may refuse the
  // move: then the record's end is shown again.
  bool UserMove(Square from, Square to, char promotion = 0);
  void PromotePawn(Square s);
  // The side to move at the record's end ran out of time: the engine stops,
  // the game is over there, says how and fires OnGameOver. Ignored while an
  // earlier position is shown or the game is over.
  void RunOutOfTime();

  // --- Engine (BoardGameEngine.cpp) ------------------------------------------------
  // Nothing starts once the game is over.
  void StartThinking();
  void StopThinking();
  bool Thinking() const;
  bool EngineAtWork() const;
  bool EngineReportWaiting() const;
  // The engine's move or idle report is being run.
  bool InEngineHandOff() const { return FInHandOff; }
  TThreadPriority ThinkingPriority() const { return FThinkingPriority; }
  void SetThinkingPriority(TThreadPriority value);
  int SearchDepth() const { return FSearchDepth; }
  void SetSearchDepth(int value);
  // The most time, in ms, a search of the engine may take: it stops then and
  // plays its best move so far; 0, the default, for none. Read at the start
  // of each search.
  int MoveTimeBudget() const { return FMoveTimeBudget; }
  void SetMoveTimeBudget(int ms) { FMoveTimeBudget = std::max(ms, 0); }
  bool ComputerPlaysWhite() const { return FComputerPlaysWhite; }
  void SetComputerPlaysWhite(bool value);
  bool ComputerPlaysBlack() const { return FComputerPlaysBlack; }
  void SetComputerPlaysBlack(bool value);
  bool ComputerToMove() const;
  bool CustomEngine() const { return FCustomEngine; }
  void SetCustomEngine(bool value) { FCustomEngine = value; }
  // An application's engine that answers later says while it thinks: Thinking
  // reads true meanwhile, and the player's moves wait as for the board's own.
  void SetCustomEngineThinking(bool value) { FCustomEngineThinking = value; }
  // The application engine's move, executed as the board engine's are: inside
  // a hand-off, so that no command acts meanwhile.
  bool ExecuteEngineMove(Square from, Square to, char promotion);
  // The board is on screen: the engine may think, and the turn check runs on
  // a timer besides after every message.
  void StartPlay();
  // Asks the custom engine for a move when the computer has one to make.
  void TurnCheck();

 private:
  class TMoveReport;

  // The recorded half-moves after the shown position.
  int LaterHalfMoves() const;
  // Asks before a legal move from an earlier position; on a refusal shows the
  // record's end.
  bool MayPlayFromHere(Square from, Square to);
  void CreateEngineThread();
  void EngineIdle();
  // Engine thread: a completed iteration, as the call that tells it on the
  // main thread.
  std::function<void()> IterationReport(unsigned serial, int depth, int maxDepth, Square from, Square to);
  // The engine's search is void from here: its iterations are not told.
  void EndSearch();

  TGraphicControl& FOwner;
  const TBoardEvents& FEvents;
  TGameDisplay& FDisplay;

  // The engine thread reads the position in place.
  chess::TGame FGame;
  bool FHalted = false;  // stopped until the player's next move

  bool FComputerPlaysWhite = false;
  bool FComputerPlaysBlack = false;
  bool FCustomEngine = false;
  bool FCustomEngineThinking = false;
  // The engine reads these two while they may be written.
  std::atomic<int> FSearchDepth{engine::MinLevelDepth};
  std::atomic<TThreadPriority> FThinkingPriority{tpNormal};
  std::atomic<int> FMoveTimeBudget{0};
  bool FInHandOff = false;          // the engine thread waits for a report we are running
  bool FEngineMoveRefused = false;  // the last engine move was refused by the rules
  TTimer FTurnCheckTimer;
  std::unique_ptr<TChessThread> FThread;
};
