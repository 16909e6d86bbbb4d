/*
 * Works through a queue of pictures, one transfer at a time, moved on by Update once a frame.
 * Begin shows a cached copy and asks the server for something newer; Conclude stores and shows
 * what arrives. The front entry is the one in progress, and _isRunning is set only while the queue
 * holds something.
 */
#include "assets/FullSizeImagePoolLoader.h"

#include <fmt/chrono.h>

#include <ctime>

#include "engine/draw/Texture.h"
#include "engine/http/Http.h"
#include "platform/Device.h"

namespace VL {
namespace {

constexpr int STATUS_OK = 200;

// False when the date is absent or unreadable. Without a cached copy a readable date is enough.
bool IsModifiedAfter(const HttpResponse& response, std::optional<BannerCache::Time> cachedAt) {
  const auto header = FindHeader(response.headers, "Last-Modified");
  std::tm date{};
  if (!header || !strptime(header->c_str(), "%a, %d %b %Y %H:%M:%S GMT", &date)) return false;
  return !cachedAt || timegm(&date) > *cachedAt;
}

}  // namespace

void FullSizeImagePoolLoader::LoadImageBanner(BannerType type, std::string path, Handler loadImageAction) {
  _queue.push_back({type, std::move(path), std::move(loadImageAction)});
}

void FullSizeImagePoolLoader::Update() {
  if (!_isRunning) return;
  if (!_queue.front().transfer) return Begin(_queue.front());
  if (!_queue.front().transfer->IsDone()) return;

  // Taken off the queue before its handler runs, so that the handler may queue and start further
  // loads.
  Load load = std::move(_queue.front());
  _queue.pop_front();
  CallLoadImage();
  Conclude(std::move(load));
}

void FullSizeImagePoolLoader::Begin(Load& load) {
  HttpHeaders headers;
  if (auto cached = BannerCache::Read(load.type, load.url)) {
    load.texture = Texture::FromBytes(std::move(cached->bytes));
    // A damaged copy is asked for without a condition, or the server would never replace it.
    if (load.texture) load.cachedAt = cached->writtenAt;
  }
  if (load.cachedAt) {
    headers.emplace_back("If-Modified-Since", fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT", fmt::gmtime(*load.cachedAt)));
  }
  load.transfer = Http::Inst().Get(load.url, std::move(headers));
  // The handler may add to the queue here, as push_back on a deque leaves references to its
  // elements valid.
  if (load.texture) load.handler(load.texture);
}

void FullSizeImagePoolLoader::Conclude(Load load) {
  const HttpResponse& response = load.transfer->Response();
  const TexturePtr received = load.transfer->HasError() ? nullptr : Texture::FromBytes(response.body);
  if (received) {
    // An answer other than 200 is used only if its date is newer than the copy; otherwise the
    // picture already shown stands and the handler is not called again.
    if (response.status != STATUS_OK && !IsModifiedAfter(response, load.cachedAt)) return;
    BannerCache::Write(load.type, load.url, response.body);
    if (load.texture) {
      // Whoever already holds the texture gets the new picture without being handed another.
      load.texture->Replace(response.body);
    } else {
      load.texture = received;
    }
  } else if (!load.texture) {
    Device::Inst().WriteLog("Can't Get : " + load.transfer->Error());
  }
  load.handler(load.texture);
}

}  // namespace VL
