// A source file of one library for the layer tests: it includes the header
// that PROBE_HEADER names, compiled as that library's own sources are.
#include PROBE_HEADER
