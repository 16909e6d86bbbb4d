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

}  // namespace

/// The libcurl side of one transfer.
class CurlTransport::Job {
 public:
  Job(CURLM* multi, const std::shared_ptr<HttpTransfer>& transfer, const std::string& authorityFile)
      : _multi(multi), _transfer(transfer) {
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
      // Only files may be redirected: a POST carries the device's identity in its headers.
      curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
      curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
      // A checked certificate is worth nothing if a redirect may lead past it.
      _isHttps = request.url.starts_with("https://");
      curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, _isHttps ? "https" : "http,https");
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
      DeliverHead(*transfer);
      if (result == CURLE_OK) {
        transfer->Finish(IsEndFramed(*transfer));
      } else if (result == CURLE_UNSUPPORTED_PROTOCOL && _isHttps) {
        transfer->Fail("refused a redirect from https to another protocol");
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
    job.DeliverHead(*transfer);
    transfer->ReceiveBody({bytes, size * count});
    return size * count;
  }

  CURLM* _multi;
  CURL* _easy = curl_easy_init();
  curl_slist* _headers = nullptr;
  std::weak_ptr<HttpTransfer> _transfer;
  bool _isHttps = false;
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
