#include "platform/Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

#include <ranges>
#include <string_view>
#include <vector>

std::function<bool(TFileDialogKind, std::string&)> TFileDialog::ExecuteHook;

namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  for (auto part : std::views::split(text, separator)) parts.emplace_back(part.begin(), part.end());
  return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string joined;
  for (const std::string& part : parts) joined += (joined.empty() ? "" : std::string(separator)) + part;
  return joined;
}

// "ste" for both "ste" and ".ste".
std::string BareExtension(const std::string& extension) {
  return extension.starts_with('.') ? extension.substr(1) : extension;
}

}  // namespace

std::string ToolkitFilter(const std::string& filter) {
  if (filter.empty()) return {};
  const std::vector<std::string> fields = Split(filter, '|');
  std::vector<std::string> entries;
  for (std::size_t i = 0; i < fields.size(); i += 2) {
    const std::string patterns = i + 1 < fields.size() ? Join(Split(fields[i + 1], ';'), " ") : "*";
    const std::string listed = "(" + patterns + ")";
    const std::string& description = fields[i];
    entries.push_back(description.ends_with(listed) ? description : description + " " + listed);
  }
  return Join(entries, ";;");
}

std::string WithDefaultExt(const std::string& fileName, const std::string& defaultExt) {
  const std::string extension = BareExtension(defaultExt);
  if (extension.empty() || !QFileInfo(QString::fromStdString(fileName)).suffix().isEmpty()) return fileName;
  return fileName + "." + extension;
}

bool TFileDialog::Execute() {
  std::string name = FileName;
  if (!(ExecuteHook ? ExecuteHook(FKind, name) : RunDialog(name))) return false;
  FileName = WithDefaultExt(name, DefaultExt);
  return true;
}

// Qt's own dialog rather than the desktop's: the same on every desktop, and
// it works without one.
bool TFileDialog::RunDialog(std::string& fileName) const {
  QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(Title), QString(),
                     QString::fromStdString(ToolkitFilter(Filter)));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(FKind == fdSave ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setDefaultSuffix(QString::fromStdString(BareExtension(DefaultExt)));
  if (!fileName.empty()) dialog.selectFile(QString::fromStdString(fileName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  fileName = dialog.selectedFiles().constFirst().toStdString();
  return true;
}
