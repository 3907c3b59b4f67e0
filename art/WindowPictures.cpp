#include "art/WindowPictures.h"

#include "art/Buttons.h"

#include <map>
#include <utility>

namespace artwork {

const Pictures& WindowPictures(SideAtBottom side, qreal scale) {
  static std::map<std::pair<SideAtBottom, qreal>, Pictures> drawn;
  Pictures& pictures = drawn[{side, scale}];
  if (!pictures.empty()) return pictures;
  const QImage background = Background(side, scale);
  const QString name =
      side == SideAtBottom::White ? "pictures/background.jpg" : "pictures/background-black.jpg";
  pictures.push_back({name, background});
  // The buttons meet the background with White at the bottom, as in the generator's pictures.
  const QImage underlay = side == SideAtBottom::White ? background : Background(SideAtBottom::White, scale);
  for (Picture& button : ButtonPictures(underlay, scale)) pictures.push_back(std::move(button));
  return pictures;
}

}  // namespace artwork
