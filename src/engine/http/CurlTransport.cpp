#include "engine/http/CurlTransport.h"

#include <curl/curl.h>

#include <stdexcept>

#include "base/Strings.h"

namespace VL {
namespace {

constexpr long MAX_REDIRECTS = 5;

bool HasLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

bool IsChunked(const HttpHeaders& headers) {
  return Strings::ToLower(FindHeader(headers, "Transfer-Encoding").value_or("")).find("chunked") != std::string::npos;
}

bool IsHttps(std::string_view url) { return Strings::ToLower(url.substr(0, 8)) == "https://"; }

bool IsHttp(std::string_view url) { return Strings::ToLower(url.substr(0, 7)) == "http://"; }

}  // namespace

/// The libcurl side of one transfer.
class CurlTransport::Job {
 public:
  Job(CURLM* multi, const std::shared_ptr<HttpTransfer>& transfer, const std::string& authorityFile)
      : _multi(multi), _transfer(transfer), _url(transfer->Request().url) {
    const HttpRequest& request = transfer->Request();
    if (!authorityFile.empty()) {
      curl_easy_setopt(_easy, CURLOPT_CAINFO, authorityFile.c_str());
      curl_easy_setopt(_easy, CURLOPT_CAPATH, nullptr);
    }
    curl_easy_setopt(_easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(_easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Job::OnBody);
    curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
    SetHeaders(request.headers);
    if (request.method == HttpMethod::POST) {
      curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      curl_easy_setopt(_easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    } else {
      // Only files may be redirected: a POST carries the device's identity in its headers. Redirects are followed
      // here, hop by hop, so that each hop's scheme is checked against the one it leaves.
      _mayRedirect = true;
    }
    curl_multi_add_handle(_multi, _easy);
  }

  ~Job() {
    curl_multi_remove_handle(_multi, _easy);
    curl_easy_cleanup(_easy);
    curl_slist_free_all(_headers);
  }

  Job(const Job&) = delete;
  Job& operator=(const Job&) = delete;

  bool Owns(const CURL* easy) const { return _easy == easy; }
  bool IsOver() const { return _transfer.expired(); }

  void End(CURLcode result) {
    if (const auto transfer = _transfer.lock()) {
      if (result == CURLE_OK && Follow(*transfer)) return;
      DeliverHead(*transfer);
      if (result == CURLE_OK) {
        transfer->Finish(IsEndFramed(*transfer));
      } else {
        transfer->Fail(curl_easy_strerror(result), result == CURLE_PEER_FAILED_VERIFICATION);
      }
    }
    _transfer.reset();
  }

 private:
  void SetHeaders(const HttpHeaders& headers) {
    _headers = curl_slist_append(_headers, "Expect:");
    for (const auto& [name, value] : headers) {
      if (HasLineBreak(name) || HasLineBreak(value)) continue;
      // "Name;" is how libcurl is asked to send a field with an empty value.
      _headers = curl_slist_append(_headers, (value.empty() ? name + ";" : name + ": " + value).c_str());
    }
    curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
  }

  /// Whether the reply under way sends the request on to another address.
  bool IsRedirect() const {
    if (!_mayRedirect) return false;
    long status = 0;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    curl_header* location = nullptr;
    return status >= 300 && status < 400 && status != 304 &&
           curl_easy_header(_easy, "Location", 0, CURLH_HEADER, -1, &location) == CURLHE_OK;
  }

  /// Starts the next hop of a redirect and says so; fails the transfer on a hop that may not be taken, with the
  /// redirect's own head.
  bool Follow(HttpTransfer& transfer) {
    if (!IsRedirect()) return false;
    const char* target = nullptr;
    curl_easy_getinfo(_easy, CURLINFO_REDIRECT_URL, &target);
    std::string refusal;
    if (!target) {
      refusal = "refused a redirect to an address that cannot be read";
    } else if (++_hops > MAX_REDIRECTS) {
      refusal = "refused a redirect after too many";
    } else if (IsHttps(_url) && !IsHttps(target)) {
      // A checked certificate is worth nothing if a redirect may lead past it, wherever the chain began.
      refusal = "refused a redirect from https to another protocol";
    } else if (!IsHttps(target) && !IsHttp(target)) {
      refusal = "refused a redirect to another protocol";
    }
    if (!refusal.empty()) {
      DeliverHead(transfer);
      transfer.Fail(std::move(refusal));
      _transfer.reset();
      return true;
    }
    _url = target;
    curl_multi_remove_handle(_multi, _easy);
    curl_easy_setopt(_easy, CURLOPT_URL, _url.c_str());
    curl_multi_add_handle(_multi, _easy);
    return true;
  }

  // libcurl ends a transfer well only when the chunks or the stream were closed properly, but a body that simply
  // runs until the connection closes ends well too, however early the connection was cut.
  bool IsEndFramed(const HttpTransfer& transfer) const {
    long version = 0;
    curl_easy_getinfo(_easy, CURLINFO_HTTP_VERSION, &version);
    return version >= CURL_HTTP_VERSION_2_0 || IsChunked(transfer.Response().headers);
  }

  void DeliverHead(HttpTransfer& transfer) const {
    if (transfer.Response().status != 0) return;
    long status = 0;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    HttpHeaders headers;
    for (curl_header* field = nullptr; (field = curl_easy_nextheader(_easy, CURLH_HEADER, -1, field));) {
      headers.emplace_back(field->name, field->value);
    }
    transfer.ReceiveHead(static_cast<int>(status), std::move(headers));
  }

  static std::size_t OnBody(char* bytes, std::size_t size, std::size_t count, void* self) {
    const auto& job = *static_cast<Job*>(self);
    const auto transfer = job._transfer.lock();
    if (!transfer) return 0;
    // The page that comes with a redirect is not the file asked for.
    if (job.IsRedirect()) return size * count;
    job.DeliverHead(*transfer);
    transfer->ReceiveBody({bytes, size * count});
    return size * count;
  }

  CURLM* _multi;
  CURL* _easy = curl_easy_init();
  curl_slist* _headers = nullptr;
  std::weak_ptr<HttpTransfer> _transfer;
  /// The address of the hop under way.
  std::string _url;
  bool _mayRedirect = false;
  long _hops = 0;
};

CurlTransport::CurlTransport() {
  if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("cannot start libcurl");
  _multi = curl_multi_init();
}

CurlTransport::~CurlTransport() {
  _jobs.clear();
  curl_multi_cleanup(_multi);
  curl_global_cleanup();
}

void CurlTransport::Begin(const std::shared_ptr<HttpTransfer>& transfer) {
  _jobs.push_back(std::make_unique<Job>(_multi, transfer, _authorityFile));
}

void CurlTransport::Update() {
  if (_jobs.empty()) return;
  int count = 0;
  curl_multi_perform(_multi, &count);
  while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
    for (const auto& job : _jobs) {
      if (message->msg == CURLMSG_DONE && job->Owns(message->easy_handle)) job->End(message->data.result);
    }
  }
  std::erase_if(_jobs, [](const auto& job) { return job->IsOver(); });
}

void CurlTransport::WaitForActivity(int milliseconds) { curl_multi_poll(_multi, nullptr, 0, milliseconds, nullptr); }

}  // namespace VL
