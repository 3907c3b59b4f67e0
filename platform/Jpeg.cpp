#include "platform/Jpeg.h"

#include <QFile>

#include <csetjmp>
#include <cstdio>  // jpeglib.h uses FILE without including its header

#include <jpeglib.h>

namespace {

// libjpeg reports errors by calling error_exit, which must not return; we
// jump back to the decoder, which gives up. Warnings mean damaged data and
// are treated the same way; trace messages are dropped.
struct JpegError {
  jpeg_error_mgr Manager;
  std::jmp_buf Escape;
};

[[noreturn]] void Abandon(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JpegError*>(info->err)->Escape, 1);
}

void OnMessage(j_common_ptr info, int level) {
  if (level < 0) Abandon(info);
}

void Silence(j_common_ptr) {}

// Everything that libjpeg may jump out of lives here with trivially
// destructible locals only; the picture is written through a pointer to the
// caller's object, so the jump leaves nothing half-destroyed.
bool Decompress(jpeg_decompress_struct* info, const unsigned char* data, unsigned long size,
                QImage* picture) {
  JpegError error;
  info->err = jpeg_std_error(&error.Manager);
  error.Manager.error_exit = Abandon;
  error.Manager.emit_message = OnMessage;
  error.Manager.output_message = Silence;
  if (setjmp(error.Escape)) {
    jpeg_destroy_decompress(info);
    return false;
  }
  jpeg_create_decompress(info);
  jpeg_mem_src(info, data, size);
  jpeg_read_header(info, TRUE);
  const bool grey = info->jpeg_color_space == JCS_GRAYSCALE;
  info->out_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_start_decompress(info);
  *picture = QImage(info->output_width, info->output_height,
                    grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
  if (picture->isNull()) Abandon(reinterpret_cast<j_common_ptr>(info));
  while (info->output_scanline < info->output_height) {
    JSAMPROW row = picture->scanLine(static_cast<int>(info->output_scanline));
    jpeg_read_scanlines(info, &row, 1);
  }
  jpeg_finish_decompress(info);
  jpeg_destroy_decompress(info);
  return true;
}

}  // namespace

bool DecodeJpeg(const void* data, std::size_t size, TBitmap& bitmap) {
  jpeg_decompress_struct info{};
  QImage picture;
  if (!Decompress(&info, static_cast<const unsigned char*>(data), size, &picture)) return false;
  bitmap = TBitmap(picture.convertToFormat(QImage::Format_RGB32));
  return true;
}

bool LoadJpegFile(const std::string& path, TBitmap& bitmap) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray data = file.readAll();
  return DecodeJpeg(data.constData(), static_cast<std::size_t>(data.size()), bitmap);
}
