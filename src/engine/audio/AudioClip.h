#pragma once

#include <memory>
#include <string>

namespace VL {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// An Ogg Vorbis sound, kept compressed. Only an output that really plays it decodes it.
class AudioClip {
 public:
  /// Null when the bytes are no Ogg Vorbis stream.
  static AudioClipPtr FromBytes(std::string name, std::string bytes);

  AudioClip(std::string name, std::string bytes, float length)
      : _name(std::move(name)), _bytes(std::move(bytes)), _length(length) {}

  const std::string& Name() const { return _name; }
  const std::string& Bytes() const { return _bytes; }
  /// In seconds.
  float Length() const { return _length; }

 private:
  std::string _name;
  std::string _bytes;
  float _length;
};

}  // namespace VL
