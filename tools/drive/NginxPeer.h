#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace VL::Drive {

/// A stock web server, run as a process of its own over a folder, on two free loopback ports: HTTPS (with HTTP/2) on
/// one, plain HTTP/1.1 on the other, where files go out in chunks without a length, as a compressing proxy sends them.
/// Its certificate comes from an authority made for this server alone, which only a client told of it trusts.
class NginxPeer {
 public:
  struct Options {
    std::filesystem::path root;
    /// The name that the certificate is made out to. The client reaches the server at 127.0.0.1.
    std::string certificateName = "127.0.0.1";
  };

  /// Throws `Failure` when the server or the certificate tool is missing, or the server does not start.
  explicit NginxPeer(Options options);
  ~NginxPeer();
  NginxPeer(const NginxPeer&) = delete;
  NginxPeer& operator=(const NginxPeer&) = delete;

  /// Each ends in "/".
  std::string HttpsBase() const;
  std::string HttpBase() const;
  /// The file of the authority that signed the certificate.
  std::filesystem::path Authority() const { return _folder / "authority.pem"; }
  /// What the server has logged, for a failure's message.
  std::string ErrorLog() const;

 private:
  void MakeCertificates(const std::string& name) const;
  void WriteConfiguration(const std::filesystem::path& root) const;
  void Start();
  void Stop();

  std::filesystem::path _folder;
  int _httpsPort = 0;
  int _httpPort = 0;
  pid_t _process = -1;
};

}  // namespace VL::Drive
