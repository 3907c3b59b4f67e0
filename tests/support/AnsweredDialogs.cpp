/*
 * Replaces the application's message box and the file dialog with hooks that answer from the
 * object's fields, and clears both hooks when the object is destroyed.
 */
#include "support/AnsweredDialogs.h"

#include "platform/Application.h"
#include "platform/Dialogs.h"

AnsweredDialogs::AnsweredDialogs() {
  Application.MessageBoxHook = [this](const std::string& text, const std::string& caption, int flags) {
    messages.push_back(caption + ": " + text);
    if (whileBoxOpen) whileBoxOpen();
    // Only the low four bits of flags are compared with mfYesNo. A yes/no box gets answerYes; any
    // other box gets OK.
    if ((flags & 0x0F) != mfYesNo) return int(idOk);
    return int(answerYes ? idYes : idNo);
  };
}

void AnsweredDialogs::AnswerFileDialogs() {
  TFileDialog::ExecuteHook = [this](TFileDialogKind, std::string& name) {
    name = fileName;
    return !fileName.empty();
  };
}

AnsweredDialogs::~AnsweredDialogs() {
  Application.MessageBoxHook = nullptr;
  TFileDialog::ExecuteHook = nullptr;
}
