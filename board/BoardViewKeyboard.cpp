// The view's keyboard input: a cursor square moved by the arrow keys in screen
// directions (Home, End, Page Up and Page Down jump to the edges); Space or
// Enter on it selects or plays as a click does, Escape drops the selection.
// Letters and digits type a move into a field under the board; Enter plays
// it, Backspace and Escape edit it, and a refusal stays there with its
// reason. Nothing acts while the computer's move is being executed.

#include "board/Accessibility.h"
#include "board/BoardView.h"
#include "board/MoveReader.h"
#include "platform/GraphicControl.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

Square TBoardView::CursorSquare() const { return FCursor != None ? FCursor : SquareAtCell(0, 7); }

bool TBoardView::CursorShown() const { return FKeyboardInUse && FControl.hasFocus(); }

void TBoardView::MoveCursor(Square s) {
  const Square old = CursorSquare();
  FCursor = s;
  UpdateSquare(old);
  UpdateSquare(s);
  TellAccessibleFocus();
}

bool TBoardView::IsActivationKey(const QKeyEvent* event) {
  const int key = event->key();
  return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

void TBoardView::KeyboardInUse() {
  if (!std::exchange(FKeyboardInUse, true)) UpdateSquare(CursorSquare());
}

bool TBoardView::KeyPress(const QKeyEvent* event) {
  if (TypeMoveKey(event)) return true;
  const QPoint cell = ScreenCell(CursorSquare());
  const auto moveTo = [this](int column, int row) {
    MoveCursor(SquareAtCell(std::clamp(column, 0, 7), std::clamp(row, 0, 7)));
  };
  switch (event->key()) {
    case Qt::Key_Left:
      moveTo(cell.x() - 1, cell.y());
      break;
    case Qt::Key_Right:
      moveTo(cell.x() + 1, cell.y());
      break;
    case Qt::Key_Up:
      moveTo(cell.x(), cell.y() - 1);
      break;
    case Qt::Key_Down:
      moveTo(cell.x(), cell.y() + 1);
      break;
    case Qt::Key_Home:
      moveTo(0, cell.y());
      break;
    case Qt::Key_End:
      moveTo(7, cell.y());
      break;
    case Qt::Key_PageUp:
      moveTo(cell.x(), 0);
      break;
    case Qt::Key_PageDown:
      moveTo(cell.x(), 7);
      break;
    case Qt::Key_Escape:
      Select(None);
      break;
    default:
      if (!IsActivationKey(event)) return false;
      if (ActivateSquare(CursorSquare())) EndMoveAsDrop(CursorSquare());
  }
  return true;
}

// Symbols other than letters and digits only go on a move begun: alone, plus
// and minus belong to the window.
bool TBoardView::IsMoveCharacter(const QKeyEvent* event) const {
  if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QString text = event->text();
  if (text.size() != 1 || text[0].unicode() > 127) return false;
  const char c = static_cast<char>(text[0].unicode());
  return std::isalnum(static_cast<unsigned char>(c)) ||
         (!FTyped.empty() && std::string_view("=+-#").find(c) != std::string_view::npos);
}

bool TBoardView::TypeMoveKey(const QKeyEvent* event) {
  if (!FTyped.empty()) {
    switch (event->key()) {
      case Qt::Key_Backspace:
        FTyped.pop_back();
        ShowTypedMove();
        return true;
      case Qt::Key_Escape:
        FTyped.clear();
        ShowTypedMove();
        return true;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        PlayTypedMove();
        return true;
      case Qt::Key_Space:
        return true;
      default:
        break;
    }
  }
  if (!IsMoveCharacter(event)) return false;
  FTyped += event->text().toStdString();
  ShowTypedMove();
  return true;
}

void TBoardView::PlayTypedMove() {
  if (FGame.GameOver()) {
    ShowTypedMove(GameOverRefusal(true));
    Announce(FTyped + ": " + GameOverRefusal(false));
    Fire(FEvents.OnMoveRefused, &FControl);
    return;
  }
  const chess::TResult<TTypedMove> move = FGame.ComputerToMove() || FGame.Thinking()
                                              ? chess::TFailure{"wait for your turn"}
                                              : ReadTypedMove(FTyped, FGame);
  if (!move) {
    ShowTypedMove(move.Error());
    Announce(FTyped + ": " + move.Error());
    Fire(FEvents.OnMoveRefused, &FControl);
    return;
  }
  FTyped.clear();
  ShowTypedMove();
  PlayerMove(move->From, move->To, move->Promotion);
  EndMoveAsDrop(move->To);
}

void TBoardView::SetTypedMoveField(QLabel* field) {
  if (FTypedField && !FTypedFieldHosted) delete FTypedField;
  FTypedField = field;
  FTypedFieldHosted = field != nullptr;
  if (field) field->setObjectName(kTypedMoveFieldName);
}

// The board's own field lies under the board, or over its bottom edge where
// the window ends; it is shown while a move is being typed, or a refusal is
// told. A field the window hosts is only filled.
void TBoardView::ShowTypedMove(const std::string& reason) {
  if (FTyped.empty() && !FTypedFieldHosted) {
    if (FTypedField) FTypedField->hide();
    return;
  }
  SetTypedFieldText(reason.empty() ? FTyped : FTyped + ": " + reason);
}

// A field the window hosts sits beside the window's own account of the
// game's end: there the refusal shown leaves the reason out.
std::string TBoardView::GameOverRefusal(bool shown) const {
  return FTypedFieldHosted && shown ? "The game is over" : "The game is over: " + FGame.GameOverReason();
}

// Screen readers hear the field as it changes, the typed text growing letter
// by letter: the text update carries the new text.
void TBoardView::SetTypedFieldText(const std::string& text) {
  QLabel& field = TypedField();
  const QString old = field.text(), now = QString::fromStdString(text);
  if (now == old) return;
  field.setText(now);
  QAccessibleTextUpdateEvent updated(&field, 0, old, now);
  QAccessible::updateAccessibility(&updated);
}

QLabel& TBoardView::TypedField() {
  if (FTypedFieldHosted) return *FTypedField;
  QWidget* host = FControl.parentWidget() ? FControl.parentWidget() : &FControl;
  if (!FTypedField) {
    FTypedField = new QLabel(host);
    FTypedField->setObjectName(kTypedMoveFieldName);
    FTypedField->setTextFormat(Qt::PlainText);
    FTypedField->setFrameStyle(QFrame::Box | QFrame::Plain);
    FTypedField->setMargin(1);
    FTypedField->setAutoFillBackground(true);
    QPalette palette = FTypedField->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    FTypedField->setPalette(palette);
    FTypedField->setAccessibleDescription("Typed move");
  }
  const int height = FTypedField->sizeHint().height();
  int top = host == &FControl ? FControl.Height() - height : FControl.Top() + FControl.Height();
  if (top + height > host->height()) top = host->height() - height;
  FTypedField->setGeometry(host == &FControl ? 0 : FControl.Left(), top, FControl.Width(), height);
  FTypedField->raise();
  FTypedField->show();
  return *FTypedField;
}

// Typing claims plus, minus and the editing keys from the window's shortcuts.
bool TBoardView::ClaimsShortcut(const QKeyEvent* event) const {
  const bool editing =
      !FTyped.empty() && (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Escape);
  return IsMoveCharacter(event) || editing;
}

void TBoardView::FocusIn(const QFocusEvent* event) {
  if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
    FKeyboardInUse = true;
  UpdateSquare(CursorSquare());
  // Qt tells of the board's focus after this handler; the cursor's cell follows.
  QMetaObject::invokeMethod(
      &FControl, [this] { TellAccessibleFocus(); }, Qt::QueuedConnection);
}

// A message box or popup that takes the keys for a while leaves the typed
// text as it is; any other move of the focus drops it.
void TBoardView::FocusOut(const QFocusEvent* event) {
  if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) {
    FTyped.clear();
    ShowTypedMove();
  }
  UpdateSquare(CursorSquare());
}
