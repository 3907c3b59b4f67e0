// The board as an accessible table for screen readers: the board, its 64
// cells and its status line, each answering from the board component.

#include "board/Accessibility.h"

#include "board/ChessBrd.h"
#include "board/MoveAnnouncement.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>

#include <array>

namespace {

// The board's position is indexed from A8, so `s - A8` turns a square into its index there; the
// name joins the square's name and the piece on it, as in "e4, white pawn".
QString CellName(const TChessBrd& board, Square s) {
  return QString::fromStdString(chess::SquareName(s) + ", " + PieceName(board.Position()[s - A8]));
}

// The square is first turned into the cell where the board shows it, then numbered row by row from
// the top left, so a cell's index follows its place on screen and not its square.
int CellIndex(const TChessBrd& board, Square s) { return CellIndex(board.ScreenCell(s)); }

// A part of the board without children and without an object of its own: it
// asks the board.
class TBoardPartAccessible : public QAccessibleInterface {
 public:
  // The board is held by a QPointer, so isValid turns false once the board widget is destroyed
  // while Qt still holds this interface.
  explicit TBoardPartAccessible(TChessBrd* board) : FBoard(board) {}

  bool isValid() const override { return FBoard; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return FBoard->window()->windowHandle(); }
  // The parent is the board's own interface, which the installed factory makes as a
  // TBoardAccessible.
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(FBoard); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}

 protected:
  QPointer<TChessBrd> FBoard;
};

// One square of the board.
class TCellAccessible : public TBoardPartAccessible, public QAccessibleTableCellInterface {
 public:
  // `index` runs 0 to 63 in screen order; for example index 12 is row 1, column 4.
  TCellAccessible(TChessBrd* board, int index) : TBoardPartAccessible(board), FIndex(index) {}

  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? CellName(*FBoard, OwnSquare()) : QString();
  }
  QRect rect() const override {
    // The square's origin is in the board's coordinates and is mapped to the screen, as Qt expects
    // a global rectangle.
    const TPoint origin = FBoard->SquareOrigin(OwnSquare());
    const int side = FBoard->SizeOfSquare();
    return QRect(FBoard->mapToGlobal(QPoint(origin.X, origin.Y)), QSize(side, side));
  }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.focusable = state.selectable = true;
    state.selected = isSelected();
    // A cell is focused only while the board has the keyboard focus and its cursor is on this
    // cell's square.
    state.focused = FBoard->hasFocus() && FBoard->CursorSquare() == OwnSquare();
    return state;
  }
  // Only the table-cell interface is offered; any other type yields nullptr.
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                   : nullptr;
  }

  bool isSelected() const override { return FBoard->Selected() == OwnSquare(); }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return FIndex % 8; }
  int rowIndex() const override { return FIndex / 8; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  // The table is the parent: the board's interface also answers as the table.
  QAccessibleInterface* table() const override { return parent(); }

 private:
  // The square is asked of the board at each call from the fixed row and column, so the cell keeps
  // its screen place and reports whatever square the board shows there.
  Square OwnSquare() const { return FBoard->SquareAtCell(columnIndex(), rowIndex()); }

  int FIndex;
};

// A read-only text that is all of the object's name, so that a text update
// event carries what screen readers are to say.
class TReadOnlyText : public QAccessibleTextInterface {
 public:
  // The whole text; the text-interface methods below read only this, and every selection, cursor
  // or attribute query answers empty or zero.
  virtual QString Text() const = 0;

  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  // `end` is exclusive: start 2 and end 5 give three characters from index 2.
  QString text(int start, int end) const override { return Text().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(Text().size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = *end = 0;
    return {};
  }
};

// The status line: its name and its text are the last sentence the board said.
class TAnnouncementAccessible : public TBoardPartAccessible, public TReadOnlyText {
 public:
  using TBoardPartAccessible::TBoardPartAccessible;

  // Only the Name role carries the sentence, so a text update event and the name agree.
  QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? Text() : QString(); }
  // The status line has no place of its own on screen, so its rectangle is empty.
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::StatusBar; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.readOnly = true;
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
  }
  // The board's last announcement is read at each call, so nothing is cached here.
  QString Text() const override { return QString::fromStdString(FBoard->Announcement()); }
};

// The typed-move field: a label whose text screen readers hear as it changes.
class TTypedMoveFieldAccessible : public QAccessibleWidget, public TReadOnlyText {
 public:
  explicit TTypedMoveFieldAccessible(QLabel* field) : QAccessibleWidget(field, QAccessible::StaticText) {}

  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? Text() : QAccessibleWidget::text(t);
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                              : QAccessibleWidget::interface_cast(type);
  }
  // widget() is the label given to the constructor, so the cast holds.
  QString Text() const override { return static_cast<QLabel*>(widget())->text(); }
};

// The board as a table with 65 children: the 64 cells by screen index, then the status line at
// kAnnouncementChild.
class TBoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit TBoardAccessible(TChessBrd* board) : QAccessibleWidget(board, QAccessible::Table) {}

  // The children belong to Qt's registry once made; they go with the board.
  ~TBoardAccessible() override {
    // Only the children that were made have an id other than 0; the others were never registered.
    for (const QAccessible::Id id : FChildIds)
      if (id != 0) QAccessible::deleteAccessibleInterface(id);
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text t) const override {
    // The name falls back to "Chess board" only when the widget has no accessible name of its own.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return "Chess board";
    return QAccessibleWidget::text(t);
  }

  int childCount() const override { return kAnnouncementChild + 1; }

  // Children are made on first request and registered with Qt, which owns them from then; later
  // calls look them up by the kept id.
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index > kAnnouncementChild) return nullptr;
    QAccessible::Id& id = FChildIds[index];
    if (id == 0) {
      QAccessibleInterface* made =
          index == kAnnouncementChild
              ? static_cast<QAccessibleInterface*>(new TAnnouncementAccessible(Board()))
              : new TCellAccessible(Board(), index);
      id = QAccessible::registerAccessibleInterface(made);
    }
    return QAccessible::accessibleInterface(id);
  }

  // A child that was never made cannot be the one asked about, so only kept ids are compared; no
  // match gives -1.
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int index = 0; index <= kAnnouncementChild; ++index)
      if (FChildIds[index] != 0 && QAccessible::accessibleInterface(FChildIds[index]) == child) return index;
    return -1;
  }

  QAccessibleInterface* childAt(int x, int y) const override {
    // Qt gives screen coordinates; the board finds the square from its own coordinates, and a
    // point off the squares gives None and so no child.
    const QPoint at = Board()->mapFromGlobal(QPoint(x, y));
    const Square s = Board()->SquareAtPoint(at.x(), at.y());
    return s == None ? nullptr : child(CellIndex(*Board(), s));
  }

  QAccessibleInterface* focusChild() const override {
    // The cursor's cell is the focus child only while the board has the keyboard focus.
    return Board()->hasFocus() ? child(CellIndex(*Board(), Board()->CursorSquare())) : nullptr;
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QString columnDescription(int column) const override {
    // The column's letter is the first character of the name of the square shown at that column in
    // the top row, the row's digit the last character of the one shown at that row in the left
    // column.
    return QString::fromStdString(chess::SquareName(Board()->SquareAtCell(column, 0))).left(1);
  }
  QString rowDescription(int row) const override {
    return QString::fromStdString(chess::SquareName(Board()->SquareAtCell(0, row))).right(1);
  }
  int columnCount() const override { return 8; }
  int rowCount() const override { return 8; }
  // At most one square is selected, so the count is 0 or 1.
  int selectedCellCount() const override { return Board()->Selected() == None ? 0 : 1; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override {
    if (Board()->Selected() == None) return {};
    return {child(CellIndex(*Board(), Board()->Selected()))};
  }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    if (row < 0 || row > 7 || column < 0 || column > 7) return nullptr;
    // Cells are numbered row by row: row 2, column 3 is child 19.
    return child(row * 8 + column);
  }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  // widget() is the board given to the constructor.
  TChessBrd* Board() const { return static_cast<TChessBrd*>(widget()); }

  // Ids start at 0, meaning not yet made; mutable because the const child() fills them in.
  mutable std::array<QAccessible::Id, kAnnouncementChild + 1> FChildIds{};
};

// The board has no meta-object of its own: it is told by its type; the
// typed-move field by its name.
QAccessibleInterface* BoardFactory(const QString&, QObject* object) {
  // The board is matched with dynamic_cast, the typed-move label by its object name; any other
  // object gets nullptr.
  if (auto* board = dynamic_cast<TChessBrd*>(object)) return new TBoardAccessible(board);
  if (auto* label = qobject_cast<QLabel*>(object); label && label->objectName() == kTypedMoveFieldName)
    return new TTypedMoveFieldAccessible(label);
  return nullptr;
}

}  // namespace

void InstallBoardAccessibility() {
  // The static's initializer runs only on the first call, so each later board's call installs no
  // second factory.
  static const bool installed = [] {
    QAccessible::installFactory(BoardFactory);
    return true;
  }();
  (void)installed;
}
