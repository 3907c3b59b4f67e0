#include "app/KeysToBoard.h"

#include "board/ChessBrd.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

namespace {

bool IsEnter(const QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

}  // namespace

TKeysToBoard::TKeysToBoard(TChessBrd& board) : FBoard(board) { qApp->installEventFilter(this); }

// The move is played from the event loop, after the event that opened the box.
TKeysToBoard::~TKeysToBoard() {
  qApp->removeEventFilter(this);
  if (!FPlayOnClose) return;
  QTimer::singleShot(0, &FBoard, [board = QPointer<TChessBrd>(&FBoard)] {
    if (!board) return;
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(board, &enter);
  });
}

bool TKeysToBoard::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || watched == &FBoard || !watched->isWidgetType()) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  const bool typing = !FBoard.TypedMove().empty();
  if (typing && IsEnter(key)) {
    FPlayOnClose = true;
    if (QWidget* box = QApplication::activeModalWidget()) box->close();
    return true;
  }
  // The board takes what belongs to a move; the box keeps the rest.
  if (!FBoard.IsTypedMoveKey(key)) return false;
  QKeyEvent copy(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
  QApplication::sendEvent(&FBoard, &copy);
  return true;
}
