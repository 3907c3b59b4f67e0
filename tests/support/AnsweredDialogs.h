#pragma once

// Message boxes answered by the test in the user's place, for as long as the
// object lives; file dialogs too once asked, else they are shown.

#include <functional>
#include <string>
#include <vector>

struct AnsweredDialogs {
  // Every message box shown, as "caption: text".
  std::vector<std::string> messages;
  // The answer to a box that asks yes or no; any other box is answered OK.
  bool answerYes = true;
  // Run while a box is open, as the user's keys meanwhile.
  std::function<void()> whileBoxOpen;
  // The name every file dialog answers with once AnswerFileDialogs was
  // called; empty cancels it.
  std::string fileName;

  AnsweredDialogs();
  ~AnsweredDialogs();
  AnsweredDialogs(const AnsweredDialogs&) = delete;
  AnsweredDialogs& operator=(const AnsweredDialogs&) = delete;

  void AnswerFileDialogs();
};
