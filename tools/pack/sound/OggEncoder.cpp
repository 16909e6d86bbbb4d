/*
 * Compresses a recording into an Ogg Vorbis file held in memory. Samples go in blocks to the
 * Vorbis analysis, which yields packets; the Ogg stream gathers those into pages, and the pages
 * are appended to a string. Headers are written on construction, then come the Write calls and one
 * Finish, which moves the string out.
 */
#include "tools/pack/sound/OggEncoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace VL::Pack {
namespace {

// On libvorbis's scale from -0.1 to 1, where higher means better sound and larger files.
constexpr float QUALITY = 0.2f;
constexpr std::size_t BLOCK_FRAMES = 4096;

class Encoder {
 public:
  explicit Encoder(long channelCount) {
    vorbis_info_init(&_info);
    if (vorbis_encode_init_vbr(&_info, channelCount, Recording::SAMPLE_RATE, QUALITY) != 0) {
      throw std::runtime_error("cannot start the Vorbis encoder");
    }
    // Each of these builds on the one before: the state on the info, the block on the state.
    vorbis_analysis_init(&_state, &_info);
    vorbis_block_init(&_state, &_block);
    // A fixed serial number, where a random one is usual, keeps the bytes the same on each run.
    ogg_stream_init(&_stream, 1);
    WriteHeaders();
  }

  ~Encoder() {
    // Cleared in the reverse order of setup; the info goes last because the state refers to it.
    ogg_stream_clear(&_stream);
    vorbis_block_clear(&_block);
    vorbis_dsp_clear(&_state);
    vorbis_info_clear(&_info);
  }

  // A copy would free the same library memory a second time.
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  void Write(const Recording& recording, std::size_t first, int count) {
    float** buffer = vorbis_analysis_buffer(&_state, count);
    for (const auto& channel : recording.channels) std::copy_n(channel.begin() + first, count, *buffer++);
    Encode(count);
  }

  std::string Finish() {
    // Zero frames tell Vorbis that the sound has ended, so it releases the last blocks and marks
    // the end of the stream.
    Encode(0);
    WritePages(ogg_stream_flush);
    return std::move(_file);
  }

 private:
  void WriteHeaders() {
    vorbis_comment comment{};
    ogg_packet headers[3];
    vorbis_analysis_headerout(&_state, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&_stream, &header);
    // Flushing closes the page even if it is not full, because Vorbis audio has to begin on a
    // fresh page.
    WritePages(ogg_stream_flush);
  }

  void Encode(int frameCount) {
    vorbis_analysis_wrote(&_state, frameCount);
    while (vorbis_analysis_blockout(&_state, &_block) == 1) {
      vorbis_analysis(&_block, nullptr);
      vorbis_bitrate_addblock(&_block);
      for (ogg_packet packet; vorbis_bitrate_flushpacket(&_state, &packet) == 1;)
        ogg_stream_packetin(&_stream, &packet);
    }
    // Takes only pages that are full enough; the rest waits for a later call or for the flush in
    // Finish.
    WritePages(ogg_stream_pageout);
  }

  void WritePages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
    for (ogg_page page; nextPage(&_stream, &page) != 0;) {
      _file.append(reinterpret_cast<const char*>(page.header), page.header_len);
      _file.append(reinterpret_cast<const char*>(page.body), page.body_len);
    }
  }

  vorbis_info _info{};
  vorbis_dsp_state _state{};
  vorbis_block _block{};
  ogg_stream_state _stream{};
  std::string _file;
};

}  // namespace

std::string EncodeOgg(const Recording& recording) {
  Encoder encoder(std::ssize(recording.channels));
  const std::size_t length = recording.channels.front().size();
  // 10000 frames go in as 4096, 4096 and 1808.
  for (std::size_t first = 0; first < length; first += BLOCK_FRAMES) {
    encoder.Write(recording, first, static_cast<int>(std::min(BLOCK_FRAMES, length - first)));
  }
  return encoder.Finish();
}

}  // namespace VL::Pack
