/*
 * Tests the file-dialog helpers and dialogs: ToolkitFilter turns a "description|patterns" filter
 * into Qt's name-filter form, and WithDefaultExt appends a default extension only where a name has
 * none. TSaveDialog and TOpenDialog run through TFileDialog::ExecuteHook when it is set, and
 * otherwise through the real QFileDialog. The hook is static and shared by all dialogs, so the
 * HookedDialogs fixture clears it after each test.
 */
#include "platform/Dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// A bare description gets its patterns appended in parentheses, patterns separated by ';' become
// space-separated, and pairs are joined with ";;".
TEST(FileDialogs, FilterInTheToolkitsForm) {
  const struct {
    std::string filter, expected;
  } cases[] = {
      {"Step list (*.ste)|*.ste", "Step list (*.ste)"},
      {"Step list|*.ste", "Step list (*.ste)"},
      {"Pictures|*.jpg;*.jpeg|All files (*.*)|*.*", "Pictures (*.jpg *.jpeg);;All files (*.*)"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ToolkitFilter(c.filter), c.expected) << c.filter;
}

// A leading dot in ext is tolerated, any extension already present is kept, a dot in a directory
// name does not count, and an empty ext changes nothing.
TEST(FileDialogs, DefaultExtensionGoesOnlyOnNamesWithoutOne) {
  const struct {
    std::string name, ext, expected;
  } cases[] = {
      {"/home/me/game", "ste", "/home/me/game.ste"},
      {"/home/me/game", ".ste", "/home/me/game.ste"},
      {"/home/me/game.txt", "ste", "/home/me/game.txt"},
      {"/home/me/game.ste", "ste", "/home/me/game.ste"},
      {"/home/my.games/game", "ste", "/home/my.games/game.ste"},
      {"/home/me/game", "", "/home/me/game"},
  };
  for (const auto& c : cases) EXPECT_EQ(WithDefaultExt(c.name, c.ext), c.expected) << c.name << " " << c.ext;
}

class HookedDialogs : public ::testing::Test {
 protected:
  ~HookedDialogs() override { TFileDialog::ExecuteHook = nullptr; }
};

TEST_F(HookedDialogs, HookChoosesTheNameAndTheDefaultExtensionIsAdded) {
  std::vector<TFileDialogKind> kinds;
  // The hook gets the dialog kind and may rewrite the name; returning true accepts, and the save
  // dialog then appends its DefaultExt.
  TFileDialog::ExecuteHook = [&](TFileDialogKind kind, std::string& name) {
    kinds.push_back(kind);
    name = "/tmp/game";
    return true;
  };
  TSaveDialog save;
  save.DefaultExt = "ste";
  ASSERT_TRUE(save.Execute());
  EXPECT_EQ(save.FileName, "/tmp/game.ste");
  // With no DefaultExt the name comes back unchanged.
  TOpenDialog open;
  ASSERT_TRUE(open.Execute());
  EXPECT_EQ(open.FileName, "/tmp/game");
  EXPECT_EQ(kinds, (std::vector<TFileDialogKind>{fdSave, fdOpen}));
}

TEST_F(HookedDialogs, CancelKeepsTheFileName) {
  // Returning false discards what the hook wrote to the name.
  TFileDialog::ExecuteHook = [](TFileDialogKind, std::string& name) {
    name = "/tmp/other";
    return false;
  };
  TOpenDialog open;
  open.FileName = "/tmp/game.ste";
  EXPECT_FALSE(open.Execute());
  EXPECT_EQ(open.FileName, "/tmp/game.ste");
}

// The real dialog: title and filter as given, and a name typed without
// extension comes back with the default one.
TEST(FileDialogs, SaveDialogShowsTitleAndFilterAndAddsTheExtension) {
  QTemporaryDir dir;
  std::string title;
  QStringList filters;
  // A zero timer fires only once Execute's modal loop is running, so activeModalWidget is the
  // dialog by then; ASSERT_NE here leaves only the lambda.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    title = dialog->windowTitle().toStdString();
    filters = dialog->nameFilters();
    dialog->setDirectory(dir.path());
    // A name without extension, to check that the default one is appended.
    dialog->selectFile("game");
    static_cast<QDialog*>(dialog)->accept();  // through the public base: the dialog's own checks run
  });
  TSaveDialog save;
  save.Title = "Save steps";
  save.Filter = "Step list (*.ste)|*.ste";
  save.DefaultExt = "ste";
  ASSERT_TRUE(save.Execute());
  EXPECT_EQ(title, "Save steps");
  EXPECT_EQ(filters, QStringList{"Step list (*.ste)"});
  EXPECT_EQ(save.FileName, dir.filePath("game.ste").toStdString());
}

}  // namespace
