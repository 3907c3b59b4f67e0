#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The buttons of a message box, optionally combined (|) with its sign.
enum TMessageBoxFlag : int {
  mfOk = 0x00,
  mfYesNo = 0x01,
  mfIconInformation = 0x10,
  mfIconQuestion = 0x20,
  mfIconWarning = 0x30,
  mfIconError = 0x40,
};
// The button that closed a message box.
enum TMessageBoxResult : int { idOk = 1, idYes, idNo };

// The application object: the main thread's message loop and the services
// that the board and the windows reach through it.
class TApplication {
 public:
  std::string Title;

  // Handles every pending message of the main thread, then returns.
  void ProcessMessages();
  // Waits for at least one message (or a wake-up from a worker), then handles
  // what is pending.
  void HandleMessage();
  // Milliseconds since the system started, wrapping as an unsigned 32-bit number.
  static std::uint32_t GetTickCount();
  // When assigned, answers GetTickCount in place of the system (tests).
  static inline std::function<std::uint32_t()> TickCountHook;

  // A modal message box over the active window; an empty caption means Title.
  // Returns the TMessageBoxResult of the button pressed.
  int MessageBox(const std::string& text, const std::string& caption = "", int flags = mfOk);
  // A Yes/No question with a question sign, captioned "Confirm"; true on Yes.
  bool Confirm(const std::string& text);
  // A message box or question is open, answered by the user or by the hook.
  bool BoxOpen() const { return FBoxesOpen > 0; }
  // Opens a web address with the desktop's default handler.
  void ShellOpen(const std::string& url);

  // When assigned, these answer in place of the desktop (tests). The message
  // box hook gets the caption actually used.
  std::function<int(const std::string& text, const std::string& caption, int flags)> MessageBoxHook;
  std::function<void(const std::string& url)> ShellOpenHook;

 private:
  int FBoxesOpen = 0;
};

extern TApplication Application;
