#pragma once

#include "platform/Graphics.h"

#include <cstddef>
#include <string>

// JPEG pictures decoded with libjpeg into a 24-bit bitmap. Damaged data (a
// corrupt or truncated stream, even one libjpeg would only warn about) is
// refused: the result is false and the bitmap keeps its old contents.
bool DecodeJpeg(const void* data, std::size_t size, TBitmap& bitmap);
// Reads and decodes a JPEG file; path may name a Qt resource (":/...").
bool LoadJpegFile(const std::string& path, TBitmap& bitmap);
