#include "tools/tavrenchi-tool/Commands.h"

// Placeholder until the engine commands land.
int RunPerft(const Args&) { throw UsageError("perft: not available yet"); }
int RunSearch(const Args&) { throw UsageError("search: not available yet"); }
int RunBench(const Args&) { throw UsageError("bench: not available yet"); }
