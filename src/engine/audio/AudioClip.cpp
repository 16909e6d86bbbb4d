/*
 * Measures an Ogg Vorbis stream from its headers, without decoding it. The first page supplies the
 * sample rate and the last page the sample count, and their quotient is the length in seconds;
 * bytes that fail a check give null.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <string_view>

namespace VL {
namespace {

// The explicit length keeps the zero byte, which a plain literal would lose.
constexpr std::string_view PAGE_MARK{"OggS\0", 5};
constexpr std::string_view IDENTIFICATION_MARK = "\x01vorbis";
constexpr std::size_t IDENTIFICATION_AT = 28;
constexpr std::size_t SAMPLE_RATE_AT = IDENTIFICATION_AT + 12;
constexpr std::size_t POSITION_IN_PAGE = 6;

std::uint64_t LittleEndian(std::string_view bytes) {
  std::uint64_t value = 0;
  // Runs from the last byte to the first, so 44 AC 00 00 gives 0xAC44, or 44100. Without the
  // unsigned cast, a byte from 0x80 up could spread its sign over the higher bits.
  for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) value = value << 8 | static_cast<std::uint8_t>(*byte);
  return value;
}

}  // namespace

AudioClipPtr AudioClip::FromBytes(std::string name, std::string bytes) {
  const std::string_view stream = bytes;
  if (stream.size() < SAMPLE_RATE_AT + 4 || !stream.starts_with(PAGE_MARK)) return nullptr;
  if (!stream.substr(IDENTIFICATION_AT).starts_with(IDENTIFICATION_MARK)) return nullptr;

  // Every page states how many samples the stream holds up to its end, so the last page gives the length.
  const std::string_view lastPage = stream.substr(stream.rfind(PAGE_MARK));
  const auto sampleRate = LittleEndian(stream.substr(SAMPLE_RATE_AT, 4));
  if (sampleRate == 0 || lastPage.size() < POSITION_IN_PAGE + 8) return nullptr;
  const auto samples = LittleEndian(lastPage.substr(POSITION_IN_PAGE, 8));
  const float length = static_cast<float>(samples) / static_cast<float>(sampleRate);
  return std::make_shared<const AudioClip>(std::move(name), std::move(bytes), length);
}

}  // namespace VL
