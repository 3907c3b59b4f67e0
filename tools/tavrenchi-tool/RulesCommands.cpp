#include "tools/tavrenchi-tool/Commands.h"

// Placeholder until the rules commands land.
int RunLegal(const Args&) { throw UsageError("legal: not available yet"); }
int RunPlay(const Args&) { throw UsageError("play: not available yet"); }
