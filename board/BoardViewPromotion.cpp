// The promotion popup: a pawn dragged or clicked onto the last rank, while
// AskPromotionPiece holds, offers the four pieces in a small menu at the
// square, the queen first, each name beside the board's picture of the piece. Arrows and Enter or a click
// choose and play the move with that piece, for this move only; Escape, or a click elsewhere, cancels it and
// the pawn stays. Screen readers hear "Promote to" with the names of the pieces.

#include "board/BoardView.h"
#include "platform/GraphicControl.h"

#include <QMenu>
#include <QPixmap>
#include <QProxyStyle>

namespace {

struct TPromotionChoice {
  char Letter;
  const char* Name;
};

constexpr TPromotionChoice kChoices[] = {{'q', "Queen"}, {'r', "Rook"}, {'b', "Bishop"}, {'n', "Knight"}};

// The menu's icons at the size of the board's pieces.
class TPieceIconStyle : public QProxyStyle {
 public:
  explicit TPieceIconStyle(int size) : FSize(size) {}
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    return metric == PM_SmallIconSize ? FSize : QProxyStyle::pixelMetric(metric, option, widget);
  }

 private:
  int FSize;
};

bool IsPromotion(char piece, Square to) {
  const int rank = chess::RankOf(to);
  return (piece == 'P' && rank == 8) || (piece == 'p' && rank == 1);
}

}  // namespace

bool TBoardView::AskForPromotion(Square from, Square to) {
  if (!FAskPromotionPiece || FPromotionPopup || !IsPromotion(FGame.PieceOn(from), to) ||
      !FGame.IsPlayableMove(from, to))
    return false;
  Select(None);
  FPromotionFrom = from;
  FPromotionTo = to;
  FPromotionChoice = 0;
  auto* popup = new QMenu(&FControl);
  popup->setWindowTitle("Promote to");
  popup->setAccessibleName("Promote to");
  auto* iconStyle = new TPieceIconStyle(FPieceSize);
  iconStyle->setParent(popup);
  popup->setStyle(iconStyle);
  const bool white = FGame.PieceOn(from) == 'P';
  for (const TPromotionChoice& choice : kChoices) {
    const char piece = white ? char(choice.Letter - 'a' + 'A') : choice.Letter;
    QAction* action =
        popup->addAction(QPixmap::fromImage(FPieceImages.Picture(PieceImageIndex(piece))), choice.Name);
    QObject::connect(action, &QAction::triggered, popup,
                     [this, letter = choice.Letter] { PromotionChosen(letter); });
  }
  // The menu hides before it tells the chosen action: the choice is known
  // once the events queued by then have run. The move is played only then,
  // outside the menu's own code, since it may open a modal box whose event
  // loop deletes the popup.
  QObject::connect(popup, &QMenu::aboutToHide, popup, [this] {
    QMetaObject::invokeMethod(
        &FControl, [this] { PromotionClosed(); }, Qt::QueuedConnection);
  });
  FPromotionPopup = popup;
  popup->setActiveAction(popup->actions().front());
  popup->popup(FControl.mapToGlobal(SquareRect(to).topLeft()));
  Announce("Promote to: queen, rook, bishop or knight");
  return true;
}

void TBoardView::PromotionChosen(char piece) { FPromotionChoice = piece; }

// Whichever way the move was begun, the chosen piece's move ends as a drop,
// so that the computer answers it.
void TBoardView::PromotionClosed() {
  if (!FPromotionPopup) return;
  FPromotionPopup->deleteLater();
  FPromotionPopup = nullptr;
  if (!FPromotionChoice) {
    Announce("Promotion cancelled");
    return;
  }
  PlayerMove(FPromotionFrom, FPromotionTo, FPromotionChoice);
  EndMoveAsDrop(FPromotionTo);
}
