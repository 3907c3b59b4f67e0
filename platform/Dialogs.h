#pragma once

#include <cstdint>
#include <functional>
#include <string>

enum TFileDialogKind : std::uint8_t { fdOpen, fdSave };

// A modal dialog that asks for a file name. Filter lists description and
// pattern pairs separated by "|", e.g. "Step list (*.ste)|*.ste"; patterns
// within a pair are separated by ";". DefaultExt ("ste" or ".ste") is added
// to a chosen name that has no extension.
class TFileDialog {
 public:
  std::string Title;
  std::string Filter;
  std::string DefaultExt;
  std::string FileName;  // the starting name, and the chosen one after Execute

  // False when the user cancels.
  bool Execute();

  // When assigned, answers in place of the dialog (tests): it gets the
  // starting name to change and returns whether a name was chosen.
  static std::function<bool(TFileDialogKind kind, std::string& fileName)> ExecuteHook;

 protected:
  explicit TFileDialog(TFileDialogKind kind) : FKind(kind) {}

 private:
  bool RunDialog(std::string& fileName) const;
  TFileDialogKind FKind;
};

// The save dialog asks before replacing an existing file.
class TSaveDialog : public TFileDialog {
 public:
  TSaveDialog() : TFileDialog(fdSave) {}
};

// The open dialog accepts any name; opening the file tells whether it exists.
class TOpenDialog : public TFileDialog {
 public:
  TOpenDialog() : TFileDialog(fdOpen) {}
};

// The filter in the toolkit's form: "Step list (*.ste)|*.ste" becomes
// "Step list (*.ste)"; a description without its patterns gets them added.
std::string ToolkitFilter(const std::string& filter);
// fileName with the default extension added if it has none.
std::string WithDefaultExt(const std::string& fileName, const std::string& defaultExt);
