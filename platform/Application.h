#pragma once

#include <cstdint>
#include <string>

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
};

extern TApplication Application;
