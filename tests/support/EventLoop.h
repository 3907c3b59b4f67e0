#pragma once

// Waiting in a real event loop for something observable, never for a fixed time.

#include <functional>

// Runs the event loop until `done` holds, checking every few milliseconds; gives
// up after `limitMs`. Returns whether it holds.
bool RunUntil(const std::function<bool()>& done, int limitMs = 20000);

// Runs the event loop for a while, so that whatever is due happens.
void RunFor(int ms);
