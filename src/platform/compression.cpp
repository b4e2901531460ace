#include "platform/compression.h"

#define ZLIB_CONST
#include <zlib.h>

#include <memory>

namespace dovra::platform {

std::string Inflate(std::string_view bytes, size_t max_size) {
  z_stream stream{};
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) throw DataError("DEFLATE: out of memory");
  const std::unique_ptr<z_stream, int (*)(z_stream*)> cleanup(&stream, inflateEnd);
  stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
  stream.avail_in = bytes.size();

  std::string unpacked;
  for (int status = Z_OK; status != Z_STREAM_END;) {
    char buffer[1 << 16];
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    status = inflate(&stream, Z_NO_FLUSH);
    if (status != Z_OK && status != Z_STREAM_END) {
      throw DataError(std::string("DEFLATE: ") +
                      (stream.msg ? stream.msg : "the data is cut short"));
    }
    if (stream.total_out > max_size) throw DataError("DEFLATE: the data is too large");
    unpacked.append(buffer, sizeof buffer - stream.avail_out);
  }
  return unpacked;
}

uint32_t Crc32(std::string_view bytes, uint32_t before) {
  return crc32_z(before, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

}  // namespace dovra::platform
