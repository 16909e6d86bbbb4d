#pragma once

#include <cstdint>

// The first bytes of MessagePack values. A FIX form carries its value or size in its low bits.
namespace VL::MessagePackCodes {

enum : std::uint8_t {
  FIXMAP = 0x80,
  FIXARRAY = 0x90,
  FIXSTR = 0xa0,
  NIL = 0xc0,
  NEVER_USED,
  BOOL_FALSE,
  BOOL_TRUE,
  BIN8,
  BIN16,
  BIN32,
  EXT8,
  EXT16,
  EXT32,
  FLOAT32,
  FLOAT64,
  UINT8,
  UINT16,
  UINT32,
  UINT64,
  INT8,
  INT16,
  INT32,
  INT64,
  FIXEXT1,
  FIXEXT2,
  FIXEXT4,
  FIXEXT8,
  FIXEXT16,
  STR8,
  STR16,
  STR32,
  ARRAY16,
  ARRAY32,
  MAP16,
  MAP32,
  NEGATIVE_FIXINT,
};

}  // namespace VL::MessagePackCodes
