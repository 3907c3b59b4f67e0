// Move execution: what a move does to the board and which events it fires,
// in which order, and what the board survives.

#include "board/BoardTesting.h"
#include "chess/LongGame.h"
#include "chess/PositionCheck.h"

#include <functional>

namespace {

struct EventCase {
  const char* Why;
  const char* Fen;
  const char* Move;
  std::vector<std::string> Events;
  const char* After;
};

const EventCase kEventCases[] = {
    {"a quiet move",
     "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
     "e2e4",
     {"LegalMove e2e4", "Paint"},
     "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1"},
    {"a capture",
     "4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1",
     "e4d5",
     {"LegalMove e4d5", "Capture e4d5 p", "Paint"},
     "4k3/8/8/3P4/8/8/8/4K3 b - - 0 1"},
    {"en passant takes the passed pawn",
     "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1",
     "e5d6",
     {"LegalMove e5d6", "Capture e5d6 p", "Paint"},
     "4k3/8/3P4/8/8/8/8/4K3 b - - 0 1"},
    {"castling moves the rook",
     "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1",
     "e1g1",
     {"LegalMove e1g1", "Castle e1g1", "Paint"},
     "4k3/8/8/8/8/8/8/R4RK1 b - - 1 1"},
    {"queen-side castling",
     "r3k3/8/8/8/8/8/8/4K3 b q - 0 1",
     "e8c8",
     {"LegalMove e8c8", "Castle e8c8", "Paint"},
     "2kr4/8/8/8/8/8/8/4K3 w - - 1 2"},
    {"the castling rook gives check",
     "5k2/8/8/8/8/8/8/4K2R w K - 0 1",
     "e1g1",
     {"LegalMove e1g1", "Castle e1g1", "Check e1g1", "Paint"},
     "5k2/8/8/8/8/8/8/5RK1 b - - 1 1"},
    {"the castling rook mates",
     "4rkr1/4p1p1/8/8/8/8/8/4K2R w K - 0 1",
     "e1g1",
     {"LegalMove e1g1", "Castle e1g1", "Check e1g1", "Mate e1g1", "Paint"},
     "4rkr1/4p1p1/8/8/8/8/8/5RK1 b - - 1 1"},
    {"en passant uncovers check",
     "8/8/8/k2pP2R/8/8/8/4K3 w - d6 0 1",
     "e5d6",
     {"LegalMove e5d6", "Capture e5d6 p", "Check e5d6", "Paint"},
     "8/8/3P4/k6R/8/8/8/4K3 b - - 0 1"},
    {"promotion with check",
     "4k3/1P6/8/8/8/8/8/4K3 w - - 0 1",
     "b7b8",
     {"LegalMove b7b8", "Promotion b7b8 q", "Check b7b8", "Paint"},
     "1Q2k3/8/8/8/8/8/8/4K3 b - - 0 1"},
    {"the capture comes before the promotion",
     "r3k3/1P6/8/8/8/8/8/4K3 w - - 0 1",
     "b7a8",
     {"LegalMove b7a8", "Capture b7a8 r", "Promotion b7a8 q", "Check b7a8", "Paint"},
     "Q3k3/8/8/8/8/8/8/4K3 b - - 0 1"},
    {"black promotes on rank 1",
     "4k3/8/8/8/8/8/1p6/4K3 b - - 0 1",
     "b2b1",
     {"LegalMove b2b1", "Promotion b2b1 q", "Check b2b1", "Paint"},
     "4k3/8/8/8/8/8/8/1q2K3 w - - 0 2"},
    {"mate",
     "rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR b KQkq - 0 2",
     "d8h4",
     {"LegalMove d8h4", "Check d8h4", "Mate d8h4", "Paint"},
     "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 2"},
    {"stalemate is a draw",
     "7k/8/6K1/8/8/8/8/5Q2 w - - 0 1",
     "f1f7",
     {"LegalMove f1f7", "StaleMate f1f7", "Draw", "Paint"},
     "7k/5Q2/6K1/8/8/8/8/8 b - - 1 1"},
    {"king and bishop cannot mate",
     "4k3/8/8/8/8/8/8/2B1K3 w - - 0 1",
     "c1d2",
     {"LegalMove c1d2", "NoMatingMaterial", "Draw", "Paint"},
     "4k3/8/8/8/8/8/3B4/4K3 b - - 1 1"},
    {"king, bishop and knight can",
     "4k3/8/8/8/8/8/8/1NB1K3 w - - 0 1",
     "c1d2",
     {"LegalMove c1d2", "Paint"},
     "4k3/8/8/8/8/8/3B4/1N2K3 b - - 1 1"},
    {"king and two knights cannot",
     "4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1",
     "b1c3",
     {"LegalMove b1c3", "NoMatingMaterial", "Draw", "Paint"},
     "4k3/8/8/8/8/2N5/8/4KN2 b - - 1 1"},
    {"taking the last pawn",
     "4k3/8/8/8/8/8/3p4/4K3 w - - 0 1",
     "e1d2",
     {"LegalMove e1d2", "Capture e1d2 p", "NoMatingMaterial", "Draw", "Paint"},
     "4k3/8/8/8/8/8/3K4/8 b - - 0 1"},
    {"stalemate without mating material draws once",
     "k7/2K5/8/4N3/8/8/8/8 w - - 0 1",
     "e5c6",
     {"LegalMove e5c6", "StaleMate e5c6", "NoMatingMaterial", "Draw", "Paint"},
     "k7/2K5/2N5/8/8/8/8/8 b - - 1 1"},
};

class MoveEvents : public testing::TestWithParam<EventCase> {};

TEST_P(MoveEvents, FireInOrderAndLeaveTheBoard) {
  const EventCase& c = GetParam();
  TChessBrd board;
  LoadFen(board, c.Fen);
  EventLog log(board);
  ASSERT_TRUE(Play(board, c.Move)) << c.Why;
  EXPECT_EQ(log.Lines, c.Events) << c.Why;
  EXPECT_EQ(board.Fen(), c.After) << c.Why;
}

INSTANTIATE_TEST_SUITE_P(Cases, MoveEvents, testing::ValuesIn(kEventCases));

TEST(MoveExecution, ARefusedMoveChangesNothingAndFiresNothing) {
  TChessBrd board;
  PlayAll(board, {"e2e4", "d7d5"});
  EventLog log(board);
  const std::string fen = board.Fen();
  std::vector<std::string> before;
  board.GetMoveList(before);
  for (const char* move : {"e4e6", "d5d4", "a1a3", "e1g1", "e4d6"}) EXPECT_FALSE(Play(board, move)) << move;
  EXPECT_FALSE(board.ExecuteMove(None, None));
  EXPECT_TRUE(log.Lines.empty());
  EXPECT_EQ(board.Fen(), fen);
  EXPECT_EQ(board.EnPassant(), D6);
  std::vector<std::string> after;
  board.GetMoveList(after);
  EXPECT_EQ(after, before);
  EXPECT_FALSE(board.UserMove(E4, E6));
  EXPECT_EQ(board.Fen(), fen);
}

TEST(MoveExecution, AdvancesMoveNumberAndEnPassantSquare) {
  TChessBrd board;
  PlayAll(board, {"e2e4"});
  EXPECT_EQ(board.CurrentMove(), 1);
  EXPECT_FALSE(board.WhiteToMove());
  EXPECT_EQ(board.EnPassant(), E3) << "set after every double step";
  PlayAll(board, {"g8f6"});
  EXPECT_EQ(board.CurrentMove(), 2);
  EXPECT_TRUE(board.WhiteToMove());
  EXPECT_EQ(board.EnPassant(), None);
  PlayAll(board, {"a2a3", "c7c5"});
  EXPECT_EQ(board.EnPassant(), C6);
  EXPECT_TRUE(board.UserMove(A3, A4));
  EXPECT_EQ(board.EnPassant(), None);
}

TEST(MoveExecution, RightsFallByTheSquaresMovedFromAndTo) {
  struct Case {
    const char* Fen;
    const char* Move;
    CastleSet Left;
  } const cases[] = {
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "h1h2", WhiteQueenSide | BlackKingSide | BlackQueenSide},
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "a1a2", WhiteKingSide | BlackKingSide | BlackQueenSide},
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1e2", BlackKingSide | BlackQueenSide},
      {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "h8h7", WhiteKingSide | WhiteQueenSide | BlackQueenSide},
      {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "a8a7", WhiteKingSide | WhiteQueenSide | BlackKingSide},
      {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "e8d8", WhiteKingSide | WhiteQueenSide},
      // A rook taken on its corner takes its right along, whoever takes it.
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "h1h8", WhiteQueenSide | BlackQueenSide},
      {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "a8a1", WhiteKingSide | BlackKingSide},
      {"r3k2r/8/8/8/8/8/6b1/R3K2R b KQkq - 0 1", "g2h1", WhiteQueenSide | BlackKingSide | BlackQueenSide},
      {"r3k2r/1B6/8/8/8/8/8/R3K2R w KQkq - 0 1", "b7a8", WhiteKingSide | WhiteQueenSide | BlackKingSide},
  };
  for (const Case& c : cases) {
    TChessBrd board;
    LoadFen(board, c.Fen);
    ASSERT_TRUE(Play(board, c.Move)) << c.Move;
    EXPECT_EQ(board.CastlingAllowed(), c.Left) << c.Move << " in " << c.Fen;
  }
}

// A rook that reaches the corner where its fellow was taken brings no right back.
TEST(MoveExecution, NoCastlingWithARookThatCameLater) {
  TChessBrd board;
  LoadFen(board, "4k2r/6B1/8/7r/8/8/8/4K3 w k - 0 1");
  PlayAll(board, {"g7h8", "h5h8", "e1d1"});
  EXPECT_FALSE(board.IsLegalMove(E8, G8));
  EXPECT_FALSE(board.UserMove(E8, G8));
  EXPECT_EQ(board.Fen(), "4k2r/8/8/8/8/8/8/3K4 b - - 1 2");
}

TEST(MoveExecution, HandlersSeeTheStateOfTheirStep) {
  TChessBrd board;
  LoadFen(board, "4k3/1P6/8/8/8/8/8/R3K2R w KQ - 0 1");
  std::vector<std::string> seen;
  board.OnLegalMove = [&](TObject*, Square, Square) {
    seen.push_back("LegalMove " + board.Position() + (board.WhiteToMove() ? " w" : " b"));
  };
  board.OnPromotion = [&](TObject*, Square, Square, char&) {
    seen.push_back("Promotion " + board.Position());
  };
  board.OnCastle = [&](TObject*, Square, Square) { seen.push_back("Castle " + board.Position()); };
  board.OnCheck = [&](TObject*, Square, Square) {
    seen.push_back("Check " + std::to_string(board.CastlingAllowed()));
  };
  PlayAll(board, {"e1g1", "e8d8", "b7b8"});
  const std::vector<std::string> expected = {
      "LegalMove " + Letters("4k3/1P6/8/8/8/8/8/R5KR") + " b",  // the rook not yet moved
      "Castle " + Letters("4k3/1P6/8/8/8/8/8/R4RK1"),
      "LegalMove " + Letters("3k4/1P6/8/8/8/8/8/R4RK1") + " w",
      "LegalMove " + Letters("1P1k4/8/8/8/8/8/8/R4RK1") + " b",  // still a pawn
      "Promotion " + Letters("1P1k4/8/8/8/8/8/8/R4RK1"),
      "Check 0",  // the rights already updated
  };
  EXPECT_EQ(seen, expected);
}

TEST(MoveExecution, EnPassantCaptureFiresWithThePawnStillThere) {
  TChessBrd board;
  LoadFen(board, "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1");
  std::vector<char> onD5;
  board.OnCapture = [&](TObject*, Square, Square, char) { onD5.push_back(board.Position()[D5 - 1]); };
  PlayAll(board, {"e5d6"});
  EXPECT_EQ(onD5, std::vector<char>{'p'});
}

TEST(Promotion, ThePieceChosenStaysForBothColours) {
  TChessBrd board;
  LoadFen(board, "8/1P6/8/7k/8/8/6p1/4K3 w - - 0 1");
  std::vector<char> offered;
  char choose = 'n';
  board.OnPromotion = [&](TObject*, Square, Square, char& piece) {
    offered.push_back(piece);
    if (choose) piece = choose;
    choose = '\0';
  };
  PlayAll(board, {"b7b8", "g2g1"});
  EXPECT_EQ(board.Position()[B8 - 1], 'N');
  EXPECT_EQ(board.Position()[G1 - 1], 'n');
  EXPECT_EQ(offered, (std::vector<char>{'q', 'n'}));
  EXPECT_EQ(board.PromotionPiece(), 'n');
}

TEST(Promotion, WithoutAHandlerGivesAQueen) {
  TChessBrd board;
  LoadFen(board, "8/1P6/8/7k/8/8/6p1/4K3 w - - 0 1");
  PlayAll(board, {"b7b8", "g2g1"});
  EXPECT_EQ(board.Position()[B8 - 1], 'Q');
  EXPECT_EQ(board.Position()[G1 - 1], 'q');
}

TEST(Promotion, ALetterThatNamesNoPieceGivesAQueen) {
  struct Case {
    char Written;
    char White;
  } const cases[] = {{'n', 'N'}, {'R', 'R'}, {'b', 'B'},  {'Q', 'Q'}, {'k', 'Q'},    {'p', 'Q'},
                     {'x', 'Q'}, {' ', 'Q'}, {'\0', 'Q'}, {'1', 'Q'}, {'\xE9', 'Q'}, {'\x7F', 'Q'}};
  for (const Case& c : cases) {
    TChessBrd board;
    LoadFen(board, "8/1P6/8/7k/8/8/6p1/4K3 w - - 0 1");
    board.OnPromotion = [&](TObject*, Square, Square, char& piece) { piece = c.Written; };
    PlayAll(board, {"b7b8", "g2g1"});
    EXPECT_EQ(board.Position()[B8 - 1], c.White) << int(c.Written);
    EXPECT_EQ(board.Position()[G1 - 1], c.White + 32) << int(c.Written);
  }
}

TEST(Promotion, PromotePawnTouchesOnlyTheLastRanks) {
  TChessBrd board;
  const std::string start = board.Position();
  for (const int s : {0, 65, 255, int(E4), int(A2), int(H7)}) board.PromotePawn(static_cast<Square>(s));
  EXPECT_EQ(board.Position(), start);
  board.PromotePawn(E1);
  EXPECT_EQ(board.Position()[E1 - 1], 'q');
}

TEST(GameEnd, TheThirdOccurrenceIsAnnouncedOnceAndEndsTheGame) {
  TChessBrd board;
  PlayAll(board, {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1"});
  EventLog log(board);
  PlayAll(board, {"f6g8"});
  EXPECT_EQ(log.Lines, (std::vector<std::string>{"LegalMove f6g8", "ThreefoldPosition", "Draw", "Paint"}));
  log.Lines.clear();
  EXPECT_FALSE(Play(board, "g1f3"));
  EXPECT_TRUE(log.Lines.empty());
}

// The board refuses every move once the shown position has occurred three
// times, until another recorded position is shown.
TEST(GameEnd, TheThirdOccurrenceEndsAllMoves) {
  TChessBrd board;
  PlayAll(board, {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1"});
  EXPECT_FALSE(board.IsThreefoldRepetition());
  PlayAll(board, {"f6g8"});
  EXPECT_TRUE(board.IsThreefoldRepetition());
  EXPECT_FALSE(board.HasLegalMove());
  EXPECT_FALSE(board.IsLegalMove(E2, E4));
  EXPECT_FALSE(Play(board, "e2e4"));
  EXPECT_FALSE(board.UserMove(E2, E4));

  board.SetPosition("init");
  EXPECT_FALSE(board.IsLegalMove(E2, E4)) << "the test reads the record, not the game";
  ASSERT_TRUE(board.UndoMove());
  EXPECT_FALSE(board.IsThreefoldRepetition());
  EXPECT_TRUE(board.IsLegalMove(F6, G8));
}

TEST(GameEnd, LackOfMaterialIsAnnouncedAfterEveryMove) {
  TChessBrd board;
  LoadFen(board, "4k3/8/8/8/8/8/8/2B1K3 w - - 0 1");
  EventLog log(board);
  PlayAll(board, {"c1d2", "e8d8", "d2e3", "d8e8"});
  EXPECT_EQ(std::count(log.Lines.begin(), log.Lines.end(), "NoMatingMaterial"), 4);
  EXPECT_EQ(std::count(log.Lines.begin(), log.Lines.end(), "Draw"), 4);
}

// A position of an abandoned line must not make the move after a return look
// like a repetition: the knight shuffle reaches its start a third time at
// (5, White), then play goes back and on from (4, Black) by another way.
TEST(GameEnd, AnAbandonedLineNeverFakesAStalemate) {
  TChessBrd board;
  PlayAll(board, {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1", "f6g8"});
  ASSERT_TRUE(board.GotoMove(4, false));
  EventLog log(board);
  PlayAll(board, {"f6h5"});
  EXPECT_EQ(log.Lines, (std::vector<std::string>{"LegalMove f6h5", "Paint"}));
  EXPECT_TRUE(board.HasLegalMove());
  EXPECT_TRUE(Play(board, "e2e4"));
}

TEST(GameEnd, AnAbandonedLineNeverFakesAMate) {
  TChessBrd board;
  LoadFen(board, "4k2r/8/8/8/8/8/8/R3K3 w - - 0 1");
  PlayAll(board, {"a1a2", "h8h7", "a2a1", "h7h8", "a1a2", "h8h7", "a2a1", "h7h8"});
  ASSERT_FALSE(board.HasLegalMove()) << "the start is on the board a third time";
  ASSERT_TRUE(board.GotoMove(4, false));
  EventLog log(board);
  PlayAll(board, {"h7h1"});
  EXPECT_EQ(log.Lines, (std::vector<std::string>{"LegalMove h7h1", "Check h7h1", "Paint"}));
  EXPECT_TRUE(Play(board, "e1e2"));
}

TEST(RecordEnd, NoMoveLeadsPastMove256) {
  TChessBrd board;
  board.SetAnimateMoves(false);
  PlayLongGame(board);
  ASSERT_EQ(board.CurrentMove(), 256);
  ASSERT_FALSE(board.WhiteToMove());
  const std::vector<std::string> moves = LegalMoves(board);
  ASSERT_FALSE(moves.empty());

  EventLog log(board);
  const std::string fen = board.Fen();
  for (const std::string& move : moves) EXPECT_FALSE(Play(board, move)) << move;
  EXPECT_TRUE(log.Lines.empty());
  EXPECT_EQ(board.Fen(), fen);

  std::vector<std::string> list;
  board.GetMoveList(list);
  ASSERT_EQ(list.size(), 511u);
  EXPECT_EQ(list.back().substr(0, 5), "256. ");

  // The last White move can be played again, and another in its place.
  ASSERT_TRUE(board.UndoMove());
  const std::vector<std::string> whiteMoves = LegalMoves(board);
  ASSERT_GE(whiteMoves.size(), 2u);
  EXPECT_TRUE(Play(board, whiteMoves.front()));
  ASSERT_TRUE(board.GotoMove(256, true));
  EXPECT_TRUE(Play(board, whiteMoves.back()));
  EXPECT_EQ(board.CurrentMove(), 256);
  EXPECT_FALSE(board.WhiteToMove());
  EXPECT_TRUE(board.GotoMove(1, true));
}

// Handlers may call back into the board at any step; the board must come out
// whole: a placement of board letters, a FEN it reads back (unless a handler
// left a position no reader accepts, refused for that alone), a sound record.
void ExpectWhole(TChessBrd& board) {
  const std::string position = board.Position();
  ASSERT_EQ(position.size(), 64u);
  for (const char c : position) EXPECT_NE(std::string(" PNBRQKpnbrqk").find(c), std::string::npos) << int(c);
  TChessBrd copy;
  const chess::TResult<void> loaded = copy.LoadFen(board.Fen());
  EXPECT_EQ(loaded.Error(), chess::CheckPosition(board.Game().Position()).Error()) << board.Fen();
  std::vector<std::string> list;
  board.GetMoveList(list);
  EXPECT_LE(list.size(), 511u);
  board.IsThreefoldRepetition();
  board.HasLegalMove();
  while (board.UndoMove()) {
  }
  board.NewGame();
  EXPECT_TRUE(Play(board, "e2e4"));
}

TEST(Reentrancy, HandlersThatCallBackLeaveTheBoardWhole) {
  struct Case {
    const char* Why;
    const char* Fen;
    std::vector<std::string> Moves;
    std::function<void(TChessBrd&)> Install;
  };
  const Case cases[] = {
      {"new game on a legal move",
       "4k3/1P6/8/8/8/8/8/R3K2R w KQ - 0 1",
       {"e1g1"},
       [](TChessBrd& b) { b.OnLegalMove = [&b](TObject*, Square, Square) { b.NewGame(); }; }},
      {"new game before a promotion",
       "4k3/1P6/8/8/8/8/8/R3K2R w KQ - 0 1",
       {"b7b8"},
       [](TChessBrd& b) { b.OnLegalMove = [&b](TObject*, Square, Square) { b.NewGame(); }; }},
      {"the reply inside the move",
       kLongGameFen,
       {"a1a2"},
       [](TChessBrd& b) {
         b.OnLegalMove = [&b](TObject*, Square, Square) {
           if (!b.WhiteToMove()) b.ExecuteMove(A8, A7);
         };
       }},
      {"undo inside a capture",
       "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1",
       {"e5d6"},
       [](TChessBrd& b) { b.OnCapture = [&b](TObject*, Square, Square, char) { b.UndoMove(); }; }},
      {"an empty board on check",
       "5k2/8/8/8/8/8/8/4K2R w K - 0 1",
       {"e1g1"},
       [](TChessBrd& b) { b.OnCheck = [&b](TObject*, Square, Square) { b.SetPosition(""); }; }},
      {"a new FEN inside a promotion",
       "4k3/1P6/8/8/8/8/8/4K3 w - - 0 1",
       {"b7b8"},
       [](TChessBrd& b) {
         b.OnPromotion = [&b](TObject*, Square, Square, char& piece) {
           EXPECT_TRUE(b.LoadFen("7k/8/8/8/8/8/8/K7 b - - 0 1"));
           piece = '\0';
         };
       }},
      {"a handler that unassigns itself",
       "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1",
       {"e1g1", "e8e7"},
       [](TChessBrd& b) {
         b.OnLegalMove = [&b](TObject*, Square, Square) {
           b.OnLegalMove = nullptr;
           b.OnCastle = nullptr;
           b.OnPaint = nullptr;
         };
       }},
      {"moves from the closing paint",
       "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
       {"e2e4"},
       [](TChessBrd& b) {
         b.OnPaint = [&b](TObject*) {
           const bool white = b.WhiteToMove();
           if (b.CurrentMove() < 4 && !b.ExecuteMove(white ? G1 : G8, white ? F3 : F6))
             b.ExecuteMove(white ? F3 : F6, white ? G1 : G8);
         };
       }},
      {"back to the start on castling",
       "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1",
       {"a1a2", "e8d8", "e1g1"},
       [](TChessBrd& b) { b.OnCastle = [&b](TObject*, Square, Square) { b.GotoMove(1, true); }; }},
      {"side to move flipped on check",
       "5k2/8/8/8/8/8/8/4K2R w K - 0 1",
       {"e1g1"},
       [](TChessBrd& b) { b.OnCheck = [&b](TObject*, Square, Square) { b.SetWhiteToMove(true); }; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Why);
    TChessBrd board;
    board.SetAnimateMoves(false);
    LoadFen(board, c.Fen);
    c.Install(board);
    for (const std::string& move : c.Moves) Play(board, move);
    board.OnLegalMove = nullptr;
    board.OnCapture = nullptr;
    board.OnPromotion = nullptr;
    board.OnCastle = nullptr;
    board.OnCheck = nullptr;
    board.OnPaint = nullptr;
    ExpectWhole(board);
  }
}

}  // namespace

// An application's engine: its move names its own piece, which stays its own,
// and runs as a hand-off; while it thinks the board reads as thinking.
TEST(Promotion, AnApplicationEnginesMoveBringsItsPieceInsideAHandOff) {
  TChessBrd board;
  LoadFen(board, "8/1P6/8/7k/8/8/6p1/4K3 w - - 0 1");
  std::vector<bool> inHandOff;
  board.OnLegalMove = [&](TObject*, Square, Square) { inHandOff.push_back(board.InEngineHandOff()); };
  board.SetCustomEngineThinking(true);
  EXPECT_TRUE(board.Thinking());
  board.SetCustomEngineThinking(false);
  EXPECT_FALSE(board.Thinking());
  EXPECT_TRUE(board.ExecuteEngineMove(B7, B8, 'n'));
  EXPECT_TRUE(board.ExecuteMove(G2, G1, 'r'));
  EXPECT_EQ(board.Position()[B8 - 1], 'N');
  EXPECT_EQ(board.Position()[G1 - 1], 'r');
  EXPECT_EQ(inHandOff, (std::vector<bool>{true, false}));
  EXPECT_EQ(board.PromotionPiece(), 'q');
  EXPECT_FALSE(board.InEngineHandOff());
}
