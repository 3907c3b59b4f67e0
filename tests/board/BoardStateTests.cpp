// Board state: squares, the Position text, the game-state setters, resets and
// the published properties' initial values.

#include "board/BoardTesting.h"

#include <climits>

namespace {

const std::string kStart = "rnbqkbnrpppppppp                                PPPPPPPPRNBQKBNR";

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

TEST(SquareArithmetic, FilesRanksAndSquaresAgree) {
  struct Case {
    int File, Rank;
    Square Expected;
  } const cases[] = {{1, 8, A8},   {8, 8, H8},     {1, 1, A1},        {8, 1, H1},
                     {5, 2, E2},   {0, 5, None},   {3, 9, None},      {9, 1, None},
                     {1, 0, None}, {-1, -1, None}, {INT_MAX, 1, None}};
  for (const Case& c : cases) {
    EXPECT_EQ(TChessBrd::SquareAt(c.File, c.Rank), c.Expected) << c.File << "," << c.Rank;
    if (c.Expected != None) {
      EXPECT_EQ(TChessBrd::FileOf(c.Expected), c.File);
      EXPECT_EQ(TChessBrd::RankOf(c.Expected), c.Rank);
    }
  }
}

TEST(SquareArithmetic, PieceColorReadsLettersAndNothingElse) {
  TChessBrd board;
  EXPECT_EQ(board.PieceColor(E1), 1);
  EXPECT_EQ(board.PieceColor(E8), 0);
  EXPECT_EQ(board.PieceColor(E4), -1);
  EXPECT_EQ(board.PieceColor(None), -1);
  EXPECT_EQ(board.PieceColor(static_cast<Square>(65)), -1);
  EXPECT_EQ(board.PieceColor(static_cast<Square>(255)), -1);
}

TEST(PositionText, WritesSquareBySquare) {
  struct Case {
    const char* Name;
    std::string Text;
    std::string Expected;
  } const cases[] = {
      {"empty text", "", Blanks(64)},
      {"70 characters: the first 64 count", std::string(64, 'P') + "kkkkkk", std::string(64, 'P')},
      {"a stranger leaves its square blank and shifts nothing", "rnbqxbnr", "rnbq bnr" + Blanks(56)},
      {"a zero character ends the text", std::string("ppppppppp\0PPPPP", 15), "ppppppppp" + Blanks(55)},
      {"a short text leaves the rest blank", std::string(20, 'n'), std::string(20, 'n') + Blanks(44)},
      {"bytes outside ASCII are strangers", "K\xC3\xA9\x80\xFFk", "K    k" + Blanks(58)},
      {"control characters are strangers", "\t\n\rQ", "   Q" + Blanks(60)},
      {"INIT in any case gives the start", "INIT", kStart},
      {"Init", "Init", kStart},
      {"NewGame", "NewGame", kStart},
      {"init with more is just text", "initn", " n  n" + Blanks(59)},
  };
  for (const Case& c : cases) {
    TChessBrd board;
    board.SetPosition("K");
    board.SetPosition(c.Text);
    EXPECT_EQ(board.Position(), c.Expected) << c.Name;
  }
}

TEST(PositionText, WritingChangesNothingButThePlacement) {
  TChessBrd board;
  PlayAll(board, {"e2e4", "d7d5", "e1e2"});
  const CastleSet rights = board.CastlingAllowed();
  board.SetPosition("newgame");
  EXPECT_EQ(board.Position(), kStart);
  EXPECT_FALSE(board.WhiteToMove());
  EXPECT_EQ(board.CurrentMove(), 2);
  EXPECT_EQ(board.EnPassant(), None);
  EXPECT_EQ(board.CastlingAllowed(), rights);
  std::vector<std::string> list;
  board.GetMoveList(list);
  EXPECT_EQ(list.size(), 3u);
}

TEST(GameStateSetters, EnPassantAcceptsOnlyRanksSixAndThree) {
  struct Case {
    int Value;
    bool Stored;
  } const cases[] = {{E3, true},  {A6, true},    {H6, true},  {A3, true},  {H3, true},
                     {E4, false}, {None, false}, {16, false}, {25, false}, {40, false},
                     {49, false}, {65, false},   {255, false}};
  for (const Case& c : cases) {
    TChessBrd board;
    board.SetEnPassant(D6);
    board.SetEnPassant(static_cast<Square>(c.Value));
    EXPECT_EQ(board.EnPassant(), c.Stored ? c.Value : D6) << c.Value;
  }
}

TEST(GameStateSetters, ReadOnlyAndClampedProperties) {
  TChessBrd board;
  board.SetCurrentMove(10);
  EXPECT_EQ(board.CurrentMove(), 1);
  board.SetVersion("9.9");
  EXPECT_EQ(board.Version(), "");
  board.SetThinking(true);
  EXPECT_FALSE(board.Thinking());
  board.SetWhiteToMove(false);
  EXPECT_FALSE(board.WhiteToMove());

  for (const auto& [value, stored] : {std::pair{0, 1}, {12, 8}, {8, 8}, {-5, 1}, {3, 3}}) {
    board.SetSearchDepth(value);
    EXPECT_EQ(board.SearchDepth(), stored) << value;
  }
}

TEST(GameStateSetters, ResizeLimitsNeverCross) {
  TChessBrd board;
  board.SetResizeMinSize(2000);
  EXPECT_EQ(board.ResizeMinSize(), 1000);
  board.SetResizeMinSize(100);
  board.SetResizeMaxSize(50);
  EXPECT_EQ(board.ResizeMaxSize(), 100);
  board.SetResizeMaxSize(700);
  board.SetResizeMinSize(300);
  EXPECT_EQ(board.ResizeMinSize(), 300);
  EXPECT_EQ(board.ResizeMaxSize(), 700);
}

TEST(PublishedProperties, StartWithTheirInitialValues) {
  TChessBrd board;
  EXPECT_TRUE(board.AnimateMoves());
  EXPECT_EQ(board.AnimationDelay(), 0);
  EXPECT_FALSE(board.BoardLines());
  EXPECT_EQ(board.BorderColor(), clBlack);
  EXPECT_EQ(board.CastlingAllowed(), WhiteKingSide | WhiteQueenSide | BlackKingSide | BlackQueenSide);
  EXPECT_FALSE(board.ComputerPlaysBlack());
  EXPECT_FALSE(board.ComputerPlaysWhite());
  EXPECT_FALSE(board.Thinking());
  EXPECT_EQ(board.CoordFont()->Color, clWhite);
  EXPECT_EQ(board.CoordFont()->Name, "Arial");
  EXPECT_EQ(board.CoordFont()->Size, 7);
  EXPECT_EQ(board.CurrentMove(), 1);
  EXPECT_EQ(board.DisplayCoords(), 0);
  EXPECT_FALSE(board.CustomEngine());
  EXPECT_EQ(board.EnPassant(), None);
  EXPECT_EQ(board.Position(), kStart);
  EXPECT_FALSE(board.Resizable());
  EXPECT_EQ(board.ResizeMinSize(), 100);
  EXPECT_EQ(board.ResizeMaxSize(), 1000);
  EXPECT_EQ(board.SearchDepth(), 1);
  EXPECT_EQ(board.SizeOfBorder(), 24);
  EXPECT_EQ(board.SizeOfSquare(), 40);
  EXPECT_EQ(board.SquareColorDark(), clGray);
  EXPECT_EQ(board.SquareColorLight(), clSilver);
  EXPECT_FALSE(board.WhiteOnTop());
  EXPECT_TRUE(board.WhiteToMove());
  EXPECT_EQ(board.ThinkingPriority(), tpNormal);
  EXPECT_EQ(board.Version(), "");
  EXPECT_EQ(board.PromotionPiece(), 'q');
  EXPECT_EQ(board.Width(), 368);
  EXPECT_EQ(board.Height(), 368);
}

TEST(NewGame, RestoresTheStartWhateverWasSet) {
  TChessBrd board;
  PlayAll(board, {"e2e4", "e7e5", "e1e2", "d7d5"});
  board.SetCastlingAllowed(0);
  board.SetPosition("k");
  board.SetWhiteToMove(false);
  board.NewGame();
  EXPECT_EQ(board.Position(), kStart);
  EXPECT_TRUE(board.WhiteToMove());
  EXPECT_EQ(board.CurrentMove(), 1);
  EXPECT_EQ(board.CastlingAllowed(), AllCastling);
  EXPECT_EQ(board.EnPassant(), None);
  EXPECT_EQ(board.Fen(), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
}

TEST(NewGame, KeepsThePromotionPiece) {
  TChessBrd board;
  LoadFen(board, "4k3/1P6/8/8/8/8/8/4K3 w - - 0 1");
  board.OnPromotion = [](TObject*, Square, Square, char& piece) { piece = 'n'; };
  PlayAll(board, {"b7b8"});
  board.NewGame();
  EXPECT_EQ(board.PromotionPiece(), 'n');
}

}  // namespace

namespace {

// A game read elsewhere, as from a PGN file, shown whole: position, record and
// move list; the board's promotion piece stays, and so does its own game
// until then.
TEST(SetGame, ShowsAnotherGameWithItsRecord) {
  chess::TGame game;
  PlayAll(game, {"e2e4", "e7e5", "g1f3"});
  TChessBrd board;
  LoadFen(board, "4k3/1P6/8/8/8/8/8/4K3 w - - 0 1");
  board.OnPromotion = [](TObject*, Square, Square, char& piece) { piece = 'n'; };
  PlayAll(board, {"b7b8"});
  board.SetGame(game);
  EXPECT_EQ(board.Fen(), game.Fen());
  EXPECT_EQ(board.Game().RecordedMoves(), game.RecordedMoves());
  std::vector<std::string> list;
  board.GetMoveList(list);
  EXPECT_EQ(list.size(), 3u);
  EXPECT_EQ(board.PromotionPiece(), 'n');
  ASSERT_TRUE(board.UndoMove());
  EXPECT_EQ(board.Fen(), "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2");
  EXPECT_TRUE(Play(board, "d2d4"));
  EXPECT_EQ(game.Record().HalfMoves(), 3) << "the game given is the board's no more";
}

}  // namespace
