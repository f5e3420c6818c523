/*
 * Inflates an in-memory buffer through a 16 KB stack chunk, with a single exit after start-up that
 * frees the zlib stream and gives back output only when the end of the stream was reached.
 */
#include "engine/base/inflate.h"

#include <zlib.h>

#include <climits>

namespace engine {

std::optional<std::vector<uint8_t>> inflateBytes(const std::vector<uint8_t>& compressed,
                                                 size_t maxOutput, std::string& error) {
  // zlib counts input in a uInt, so a larger size would be cut by the cast below.
  if (compressed.empty() || compressed.size() > UINT_MAX) {
    error = compressed.empty() ? "no data" : "input too large";
    return std::nullopt;
  }
  z_stream stream{};
  // 15 window bits, +32: detect a gzip or a zlib header.
  if (inflateInit2(&stream, 15 + 32) != Z_OK) {
    error = "zlib could not start";
    return std::nullopt;
  }
  stream.next_in = const_cast<Bytef*>(compressed.data());
  stream.avail_in = static_cast<uInt>(compressed.size());

  std::vector<uint8_t> out;
  uint8_t chunk[16384];
  int status = Z_OK;
  while (status != Z_STREAM_END) {
    stream.next_out = chunk;
    stream.avail_out = sizeof chunk;
    status = inflate(&stream, Z_NO_FLUSH);
    if (status == Z_BUF_ERROR) {
      error = "truncated data";
      break;
    }
    if (status != Z_OK && status != Z_STREAM_END) {
      error = stream.msg ? stream.msg : "corrupt data";
      break;
    }
    const size_t produced = sizeof chunk - stream.avail_out;
    // Checked before the append: with a limit of 20000, a second full chunk would make 32768, so
    // the loop stops with 16384 bytes held.
    if (out.size() + produced > maxOutput) {
      error = "unpacks to more than " + std::to_string(maxOutput) + " bytes";
      status = Z_DATA_ERROR;
      break;
    }
    out.insert(out.end(), chunk, chunk + produced);
    // No output and no input left means another pass could make no progress.
    if (status == Z_OK && produced == 0 && stream.avail_in == 0) {
      error = "truncated data";
      status = Z_DATA_ERROR;
      break;
    }
  }
  inflateEnd(&stream);
  if (status != Z_STREAM_END) return std::nullopt;
  return out;
}

}  // namespace engine
