/*
 * Splits the bytes of a table file into keyed payloads, and turns a payload into records when it
 * is asked for. The constructor walks the outer MessagePack array and keeps views into `_bytes`,
 * unpacking nothing, so the views last only as long as the object. `GetTable` sends one payload
 * through `PlainForm` and the table's `TableFormat` and keeps the result, while `Verify` unpacks
 * payloads and steps over their rows. `Write` builds the same layout from plain arrays.
 */
#include "master/MasterTableFile.h"

#include <lz4.h>

#include <new>
#include <stdexcept>

#include "master/MasterDataError.h"
#include "master/MasterTable.h"
#include "master/formatters/MessagePackReader.h"
#include "master/formatters/MessagePackWriter.h"
#include "master/formatters/TableFormat.h"

namespace VL {
namespace {

constexpr int COMPRESSED_TYPE = 99;
// A plain array of 63 bytes is written as it is, and one of 64 is compressed.
constexpr std::size_t SHORTEST_COMPRESSED = 64;
// No LZ4 block expands further than this.
constexpr std::int64_t GREATEST_RATIO = 255;
// A table's plain form is bounded as its records are: by what a real table could need.
constexpr std::int64_t GREATEST_PLAIN_SIZE = 256 << 20;

// Running out of memory on a hostile file is one more way for the file to be damaged, and is reported as one.
template <class Work>
auto WithinMemory(Work work) {
  // A standard container asked for more than its greatest size throws `length_error` before it
  // allocates, so `bad_alloc` alone would not cover every case.
  try {
    return work();
  } catch (const std::bad_alloc&) {
    throw MasterDataError("the table needs more memory than there is");
  } catch (const std::length_error&) {
    throw MasterDataError("the table needs more memory than there is");
  }
}

// An LZ4 block does not record its plain size, so five bytes go before it for `Decompress` to size
// its output by. For 300 plain bytes they are d2 00 00 01 2c.
std::string Compress(std::string_view plain) {
  const int plainSize = static_cast<int>(plain.size());
  std::string block(LZ4_compressBound(plainSize), '\0');
  block.resize(LZ4_compress_default(plain.data(), block.data(), plainSize, static_cast<int>(block.size())));
  MessagePackWriter length;
  length.WriteFixedInt32(plainSize);
  return length.Bytes() + block;
}

std::string Decompress(std::string_view data) {
  MessagePackReader reader(data);
  const std::int64_t length = reader.ReadInt64();
  const std::string_view block = reader.Rest();
  // These bounds come before the allocation, so a stated length cannot claim memory that the block
  // could never fill: 10 bytes of block allow 2550 at most. They also keep both sizes within the
  // `int` that LZ4 takes.
  if (block.size() > LZ4_MAX_INPUT_SIZE || length <= 0 || length > GREATEST_PLAIN_SIZE ||
      length > std::ssize(block) * GREATEST_RATIO) {
    throw MasterDataError("a compressed table states an impossible length");
  }
  std::string plain(length, '\0');
  // LZ4 gives the number of bytes it produced, or a negative number for a malformed block, so this
  // one comparison catches both damage and a wrong length.
  if (LZ4_decompress_safe(block.data(), plain.data(), static_cast<int>(block.size()), static_cast<int>(length)) !=
      length) {
    throw MasterDataError("a compressed table is damaged");
  }
  return plain;
}

// The array of records: the payload itself, or what it decompresses to, which is put in `buffer`.
std::string_view PlainForm(std::string_view payload, std::string& buffer) {
  // The reader is a temporary, but the view that it gives points into `payload` and outlives it.
  const auto data = MessagePackReader(payload).TryReadExtension(COMPRESSED_TYPE);
  if (!data) return payload;
  buffer = Decompress(*data);
  return buffer;
}

void SkipArray(MessagePackReader& reader) { reader.Skip(reader.ReadArrayHeader()); }

void SkipRows(const TableFormat& format, MessagePackReader& reader) {
  const std::size_t count = reader.ReadArrayHeader();
  format.CheckRowCount(count);
  reader.Skip(count);
}

}  // namespace

MasterTableFile::MasterTableFile(DBNames table, std::string bytes) : _table(table), _bytes(std::move(bytes)) {
  // Reads `_bytes` and not `bytes`, which has been moved from; the payload views must point into
  // the member.
  MessagePackReader reader(_bytes);
  for (auto entries = reader.ReadArrayHeader(); entries > 0; --entries) {
    if (reader.ReadArrayHeader() != 2) throw MasterDataError("an entry is not a key and a table");
    const std::string key = reader.ReadText();
    const std::string_view start = reader.Rest();
    // A failed try leaves the reader at the value's first byte, so `SkipArray` starts from the
    // same place.
    if (!reader.TryReadExtension(COMPRESSED_TYPE)) SkipArray(reader);
    // The payload is what the reader passed over: with 100 bytes left at `start` and 30 left now,
    // it is the first 70. A repeated key keeps the last payload.
    _entries[key].payload = start.substr(0, start.size() - reader.Rest().size());
  }
}

MasterTableFile::~MasterTableFile() = default;

std::unique_ptr<MasterTableFile> MasterTableFile::Open(DBNames table, std::string bytes) {
  return WithinMemory([&] { return std::unique_ptr<MasterTableFile>(new MasterTableFile(table, std::move(bytes))); });
}

std::string MasterTableFile::Write(const std::map<std::string, std::string>& tables) {
  MessagePackWriter writer;
  writer.WriteArrayHeader(tables.size());
  // Each value must already be an encoded array, since it goes in unchecked. The map's order makes
  // the entries ascend by key.
  for (const auto& [key, plain] : tables) {
    writer.WriteArrayHeader(2);
    writer.WriteText(key);
    if (plain.size() < SHORTEST_COMPRESSED) {
      writer.WriteRaw(plain);
    } else {
      writer.WriteExtension(COMPRESSED_TYPE, Compress(plain));
    }
  }
  return writer.Bytes();
}

std::string MasterTableFile::KeyOf(DBNames table, std::optional<int> seat) {
  std::string key(NameOf(table));
  return seat ? key + std::to_string(*seat) : key;
}

const MasterTableBase& MasterTableFile::GetTable(std::string_view key) const {
  const auto found = _entries.find(key);
  if (found == _entries.end()) throw MasterDataError("the file has no such table");
  const Entry& entry = found->second;
  // The lock covers both the test and the decoding, so two threads cannot decode one entry twice.
  // It is shared by all entries. If decoding throws, `decoded` stays null and the next call tries
  // again.
  const std::lock_guard lock(_decoding);
  if (!entry.decoded) {
    std::string buffer;
    entry.decoded = WithinMemory([&] { return TableFormat::Of(_table).Decode(PlainForm(entry.payload, buffer)); });
  }
  return *entry.decoded;
}

void MasterTableFile::Verify() const {
  const TableFormat& format = TableFormat::Of(_table);
  // The rows of a seated table lie under keys with a seat number, so the bare name is demanded
  // only of the others.
  if (!format.isSeated && !Has(KeyOf(_table))) throw MasterDataError("the file lacks its table");
  std::string buffer;
  for (const auto& [key, entry] : _entries) {
    if (!key.starts_with(NameOf(_table))) continue;
    WithinMemory([&] {
      MessagePackReader reader(PlainForm(entry.payload, buffer));
      SkipRows(format, reader);
    });
  }
}

}  // namespace VL
