#include "app/ListBox.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <utility>

namespace {

// Paints a row the list's own way: the row filled in the list's colour, or in
// the system's highlight colours when selected, then the text; no focus frame.
class RowPainter : public QStyledItemDelegate {
 public:
  explicit RowPainter(TListBox* list) : QStyledItemDelegate(list), FList(list) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette& palette = FList->palette();
    painter->fillRect(option.rect, selected ? palette.color(QPalette::Active, QPalette::Highlight)
                                            : palette.color(QPalette::Base));
    painter->setPen(selected ? palette.color(QPalette::Active, QPalette::HighlightedText)
                             : palette.color(QPalette::Text));
    painter->setFont(FList->font());
    painter->drawText(option.rect.adjusted(TListBox::kTextIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                      index.data().toString());
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), FList->ItemHeight()};
  }

 private:
  TListBox* FList;
};

// Latin-1 maps every byte to one character and back, so any 8-bit line survives.
QString ToText(const std::string& line) { return QString::fromLatin1(line.data(), qsizetype(line.size())); }

}  // namespace

TListBox::TListBox(QWidget* parent) : QListWidget(parent) {
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setUniformItemSizes(true);
  setItemDelegate(new RowPainter(this));
  connect(this, &QListWidget::itemClicked, this, [this] {
    if (OnClick) OnClick(this);
  });
}

std::vector<std::string> TListBox::Items() const {
  std::vector<std::string> lines;
  lines.reserve(std::size_t(count()));
  for (int row = 0; row < count(); ++row) lines.push_back(item(row)->text().toLatin1().toStdString());
  return lines;
}

void TListBox::SetItems(const std::vector<std::string>& lines, const std::vector<std::string>& spoken) {
  clear();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    auto* item = new QListWidgetItem(ToText(lines[i]), this);
    item->setData(Qt::AccessibleTextRole,
                  i < spoken.size() ? QString::fromStdString(spoken[i]) : item->text().trimmed());
  }
}

int TListBox::ItemIndex() const { return selectedItems().isEmpty() ? -1 : row(selectedItems().constFirst()); }

void TListBox::SetItemIndex(int index) {
  if (index < 0 || index >= count()) {
    setCurrentRow(-1);
    clearSelection();
    return;
  }
  setCurrentRow(index);
  scrollToItem(item(index));
}

void TListBox::SetItemHeight(int height) {
  FItemHeight = height;
  doItemsLayout();
}

void TListBox::mousePressEvent(QMouseEvent* event) {
  if (std::exchange(FFocusShown, false)) viewport()->update();
  // A right click opens the menu and leaves the selection alone.
  if (event->button() == Qt::RightButton) return;
  FClickPoint = event->position().toPoint();
  QListWidget::mousePressEvent(event);
}

void TListBox::keyPressEvent(QKeyEvent* event) {
  const int before = ItemIndex();
  FClickPoint.reset();
  QListWidget::keyPressEvent(event);
  if (ItemIndex() != before && OnClick) OnClick(this);
}

void TListBox::contextMenuEvent(QContextMenuEvent* event) {
  if (PopupMenu) PopupMenu->popup(event->globalPos());
}

// Qt's list view tells screen readers that its current line has the focus
// even when the focus is elsewhere, as on every refresh after a move; only a
// list with the focus says so here.
void TListBox::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  if (hasFocus()) {
    QListWidget::currentChanged(current, previous);
  } else {
    QAbstractItemView::currentChanged(current, previous);
  }
}

void TListBox::focusInEvent(QFocusEvent* event) {
  QListWidget::focusInEvent(event);
  FFocusShown = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
  viewport()->update();
}

void TListBox::focusOutEvent(QFocusEvent* event) {
  QListWidget::focusOutEvent(event);
  FFocusShown = false;
  viewport()->update();
}

void TListBox::paintEvent(QPaintEvent* event) {
  QListWidget::paintEvent(event);
  if (!FFocusShown) return;
  QPainter painter(viewport());
  painter.setPen(palette().color(QPalette::Text));
  painter.drawRect(viewport()->rect().adjusted(0, 0, -1, -1));
}
