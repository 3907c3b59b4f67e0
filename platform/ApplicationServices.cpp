// The application object's desktop services: message boxes and opening web
// addresses.
#include "platform/Application.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

namespace {

QMessageBox::Icon BoxIcon(int flags) {
  switch (flags & 0xF0) {
    case mfIconInformation:
      return QMessageBox::Information;
    case mfIconQuestion:
      return QMessageBox::Question;
    case mfIconWarning:
      return QMessageBox::Warning;
    case mfIconError:
      return QMessageBox::Critical;
    default:
      return QMessageBox::NoIcon;
  }
}

}  // namespace

int TApplication::MessageBox(const std::string& text, const std::string& caption, int flags) {
  const std::string& title = caption.empty() ? Title : caption;
  ++FBoxesOpen;
  const struct TClosed {
    int& Open;
    ~TClosed() { --Open; }
  } closed{FBoxesOpen};
  if (MessageBoxHook) return MessageBoxHook(text, title, flags);
  const bool yesNo = (flags & 0x0F) == mfYesNo;
  QMessageBox box(BoxIcon(flags), QString::fromStdString(title), QString::fromStdString(text),
                  yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, QApplication::activeWindow());
  const int pressed = box.exec();
  if (!yesNo) return idOk;
  return pressed == QMessageBox::Yes ? idYes : idNo;
}

bool TApplication::Confirm(const std::string& text) {
  return MessageBox(text, "Confirm", mfYesNo | mfIconQuestion) == idYes;
}

void TApplication::ShellOpen(const std::string& url) {
  if (ShellOpenHook) {
    ShellOpenHook(url);
    return;
  }
  QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}
