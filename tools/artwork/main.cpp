// tavrenchi-artwork: draws every picture of the game into a resources folder.
//   tavrenchi-artwork OUTPUT_DIR [--preview PREVIEW_DIR]
// The preview folder receives PNG copies and composites (the boards, the whole main window) for review.

#include "art/About.h"
#include "art/Background.h"
#include "art/Buttons.h"
#include "art/Fonts.h"
#include "art/Icon.h"
#include "art/Palette.h"
#include "art/Picture.h"
#include "art/Pieces.h"
#include "tools/artwork/Preview.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <exception>

using namespace artwork;

namespace {

// The first set becomes an indexed image of four colours; the second is drawn with white for both
// colours and stored as 24-bit RGB.
Pictures AllPictures() {
  const QColor brown(160, 96, 64), green(192, 220, 192), white(255, 255, 255), black(0, 0, 0);
  Pictures pictures = {
      {"pieces/SETKOLDAR40.bmp",
       ToIndexed8(PieceSet(40, brown, green), {brown.rgb(), green.rgb(), white.rgb(), black.rgb()})},
      {"pieces/window-set.bmp", PieceSet(38, white, white).convertToFormat(QImage::Format_RGB888)},
  };
  // One background is kept so that ButtonPictures works from the same image that is saved as the
  // background.
  const QImage background = Background(SideAtBottom::White);
  pictures.push_back({"pictures/background.jpg", background});
  pictures.push_back({"pictures/background-black.jpg", Background(SideAtBottom::Black)});
  for (Picture& button : ButtonPictures(background)) pictures.push_back(std::move(button));
  pictures.push_back({"pictures/about.jpg", AboutPicture()});
  // The icon at the sizes of the desktop's icon theme, and in 256 colours.
  for (const int side : {16, 24, 32, 48, 64, 128, 256})
    pictures.push_back({QString("icon/tavrenchi-%1.png").arg(side), Icon(side)});
  pictures.push_back({"icon/tavrenchi-32.bmp", ToIndexed8(Icon(32), {})});
  return pictures;
}

// The format follows the suffix, case aside, with anything but jpg and bmp saved as PNG; JPEG gets
// quality 92 and the others Qt's default. The folder is made first, and a failed mkpath stops
// before any save.
bool Save(const QImage& image, const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  const char* format = suffix == "jpg" ? "JPEG" : suffix == "bmp" ? "BMP" : "PNG";
  return QDir().mkpath(QFileInfo(path).path()) && image.save(path, format, suffix == "jpg" ? 92 : -1);
}

int Run(int argc, char** argv) {
  // The offscreen platform lets the tool run without a display; a platform already set in the
  // environment is kept.
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  // Exactly one folder, or a folder, --preview and a second folder; anything else is a usage error
  // with exit code 2, while later failures exit with 1.
  const bool preview = args.size() == 3 && args[1] == "--preview";
  if (args.size() != 1 && !preview) {
    std::fputs("usage: tavrenchi-artwork OUTPUT_DIR [--preview PREVIEW_DIR]\n", stderr);
    return 2;
  }
  if (!LoadFonts()) {
    std::fputs("tavrenchi-artwork: the DejaVu fonts are missing (install fonts-dejavu-core)\n", stderr);
    return 1;
  }

  // Every picture is drawn before the first is saved; the first write that fails ends the run, and
  // previews are made only after every output is written.
  const Pictures pictures = AllPictures();
  for (const Picture& picture : pictures)
    if (!Save(picture.image, args[0] + "/" + picture.path)) {
      std::fprintf(stderr, "tavrenchi-artwork: cannot write %s\n", qPrintable(picture.path));
      return 1;
    }
  if (preview)
    for (const Picture& picture : PreviewPictures(pictures))
      if (!Save(picture.image, args[2] + "/" + picture.path)) {
        std::fprintf(stderr, "tavrenchi-artwork: cannot write %s\n", qPrintable(picture.path));
        return 1;
      }
  return 0;
}

}  // namespace

// Any failure ends as one line on standard error.
int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tavrenchi-artwork: %s\n", error.what());
    return 1;
  }
}
