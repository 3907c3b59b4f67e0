/*
 * Fills a list box with the game's move lines, shown and spoken, and maps the selected line back
 * to a record position. A click's x, measured against the width of the white half, tells which
 * half-move was chosen.
 */
#include "app/StandardMoveList.h"

#include "chess/MoveLines.h"

#include <QFontMetrics>

#include <string>
#include <vector>

void ShowStandardNotation(TListBox& list, const chess::TGame& game) {
  std::vector<std::string> texts, spoken;
  for (const chess::TMoveLine& line : chess::StandardNotationLines(game)) {
    texts.push_back(line.Text());
    spoken.push_back(line.Spoken());
  }
  list.SetItems(texts, spoken);
  list.SetItemIndex(int(texts.size()) - 1);
}

std::optional<TRecordedPosition> ChosenPosition(const TListBox& list, const chess::TGame& game) {
  const std::vector<chess::TMoveLine> lines = chess::StandardNotationLines(game);
  const int index = list.ItemIndex();
  if (index < 0 || index >= int(lines.size())) return std::nullopt;
  const chess::TMoveLine& line = lines[std::size_t(index)];
  const int blackStarts =
      TListBox::kTextIndent +
      QFontMetrics(list.font()).horizontalAdvance(QString::fromStdString(line.WhitePart()));
  // Without a click point, as from the keyboard, white is chosen only when the line has no black
  // half. A line holding only a black move always gives black.
  const bool white = !line.White.empty() &&
                     (line.Black.empty() || (list.ClickPoint() && list.ClickPoint()->x() < blackStarts));
  // White's half gives the same move with black to move; black's half gives the next move with
  // white to move.
  return white ? TRecordedPosition{line.RecordMove, false} : TRecordedPosition{line.RecordMove + 1, true};
}
