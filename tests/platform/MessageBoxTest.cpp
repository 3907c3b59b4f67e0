#include "platform/Application.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace {

class MessageBoxes : public ::testing::Test {
 protected:
  MessageBoxes() { Application.Title = "Tavrenchi Chess"; }
  ~MessageBoxes() override {
    Application.MessageBoxHook = nullptr;
    Application.ShellOpenHook = nullptr;
    Application.Title.clear();
  }

  // Presses the button of the next modal message box once it is up, noting
  // what the box showed.
  void PressWhenShown(QMessageBox::StandardButton button) {
    QTimer::singleShot(0, [this, button] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      shownTitle = box->windowTitle().toStdString();
      shownText = box->text().toStdString();
      shownIcon = box->icon();
      box->button(button)->click();
    });
  }

  std::string shownTitle, shownText;
  QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
};

TEST_F(MessageBoxes, HookAnswersInPlaceOfTheBoxWithTheCaptionUsed) {
  std::vector<std::tuple<std::string, std::string, int>> asked;
  Application.MessageBoxHook = [&](const std::string& text, const std::string& caption, int flags) {
    asked.emplace_back(text, caption, flags);
    return idNo;
  };
  EXPECT_EQ(Application.MessageBox("Check!"), idNo);
  EXPECT_FALSE(Application.Confirm("Do you really want to exit?"));
  Application.MessageBoxHook = [](const std::string&, const std::string&, int) { return idYes; };
  EXPECT_TRUE(Application.Confirm("Do you really want to start a new game?"));

  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0], std::make_tuple(std::string("Check!"), std::string("Tavrenchi Chess"), int(mfOk)));
  EXPECT_EQ(asked[1], std::make_tuple(std::string("Do you really want to exit?"), std::string("Confirm"),
                                      int(mfYesNo | mfIconQuestion)));
}

TEST_F(MessageBoxes, ShowsAModalBoxAndReportsTheButtonPressed) {
  PressWhenShown(QMessageBox::Ok);
  EXPECT_EQ(Application.MessageBox("Mate!"), idOk);
  EXPECT_EQ(shownTitle, "Tavrenchi Chess");
  EXPECT_EQ(shownText, "Mate!");

  PressWhenShown(QMessageBox::Yes);
  EXPECT_TRUE(Application.Confirm("Do you really want to exit?"));
  EXPECT_EQ(shownTitle, "Confirm");
  EXPECT_EQ(shownIcon, QMessageBox::Question);

  PressWhenShown(QMessageBox::No);
  EXPECT_FALSE(Application.Confirm("Do you really want to exit?"));
}

TEST_F(MessageBoxes, ShellOpenGoesToTheHookWhenAssigned) {
  std::string opened;
  Application.ShellOpenHook = [&](const std::string& url) { opened = url; };
  Application.ShellOpen("https://example.org/");
  EXPECT_EQ(opened, "https://example.org/");
}

}  // namespace
