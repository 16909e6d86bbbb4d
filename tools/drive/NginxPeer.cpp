/*
 * Runs nginx as a child process over a folder, with a certificate that the openssl program makes
 * for it on the spot. The constructor takes a temporary folder and two ports, then makes the
 * certificates, writes the configuration and starts the server, in that order, because nginx reads
 * the files that the earlier steps leave in the folder. It returns once both ports accept
 * connections. The spawned programs write to logs in the same folder, and Stop ends the server
 * before it deletes that folder.
 */
#include "tools/drive/NginxPeer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

#include "base/Files.h"
#include "tools/drive/Script.h"

extern char** environ;

namespace VL::Drive {
namespace {

namespace fs = std::filesystem;

constexpr auto START_LIMIT = std::chrono::seconds(20);
/// Never in a package, so that the filter changes nothing but the framing.
constexpr char NEVER_SENT[] = "solvantide-peer-never-sent-7f3a9c";

// mkdtemp writes the letters it picks over the X's in the string itself, so the text returned
// names the real folder.
fs::path MakeFolder() {
  std::string path = fs::temp_directory_path() / "solvantide-nginx-XXXXXX";
  if (!mkdtemp(path.data())) throw Failure("cannot make a folder for the web server");
  return path;
}

// Binding to port 0 makes the kernel pick a free port, and getsockname reads back which one. The
// socket is closed before the return, because nginx has to bind the port itself.
int FreeLoopbackPort() {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
  socklen_t length = sizeof address;
  const bool isBound = socket >= 0 && bind(socket, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                       getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0;
  if (socket >= 0) close(socket);
  if (!isBound) throw Failure("cannot find a free loopback port");
  return ntohs(address.sin_port);
}

// Makes a whole TCP connection and drops it without sending a byte. With no listener, loopback
// refuses at once, so Start can ask repeatedly.
bool Accepts(int port) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{
      .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
  const bool isOpen = socket >= 0 && connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  if (socket >= 0) close(socket);
  return isOpen;
}

/// Runs a program found on the path, with its output in `log`, and gives its id.
pid_t Spawn(const std::vector<std::string>& words, const fs::path& log) {
  std::vector<char*> arguments;
  for (const std::string& word : words) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Opened for appending, so that several runs can share one log. Standard error then becomes a
  // duplicate of standard output, which is why the open comes first.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t process = -1;
  const int failure = posix_spawnp(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failure != 0) throw Failure(fmt::format("cannot run {}: is it installed?", words.front()));
  return process;
}

// Waits for the program to end and takes anything but a normal exit with status 0 as a failure,
// death by a signal included. The message carries the whole log, earlier runs' output too.
void Run(const std::vector<std::string>& words, const fs::path& log) {
  int status = 0;
  const pid_t process = Spawn(words, log);
  if (waitpid(process, &status, 0) != process || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw Failure(fmt::format("{} failed: {}", words.front(), Files::Read(log).value_or("")));
  }
}

/// The server and its authority are made for one run, and trusted for a day.
std::vector<std::string> NewKey(const fs::path& key) {
  // With -nodes the key file is not encrypted, so neither openssl nor nginx stops to ask for a
  // pass phrase.
  return {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", key.string()};
}

}  // namespace

NginxPeer::NginxPeer(Options options)
    : _folder(MakeFolder()), _httpsPort(FreeLoopbackPort()), _httpPort(FreeLoopbackPort()) {
  // A port that was just let go may be handed out again at once.
  while (_httpPort == _httpsPort) _httpPort = FreeLoopbackPort();
  try {
    MakeCertificates(options.certificateName);
    WriteConfiguration(options.root);
    Start();
  } catch (...) {
    // No destructor runs for an object whose constructor threw, so the folder and a server already
    // started are cleared away here.
    Stop();
    throw;
  }
}

NginxPeer::~NginxPeer() { Stop(); }

std::string NginxPeer::HttpsBase() const { return fmt::format("https://127.0.0.1:{}/", _httpsPort); }

std::string NginxPeer::HttpBase() const { return fmt::format("http://127.0.0.1:{}/", _httpPort); }

std::string NginxPeer::ErrorLog() const { return Files::Read(_folder / "error.log").value_or(""); }

// Takes three openssl runs: a self-signed authority, a key with a signing request for the server,
// and the authority's signature on that request, which needs the results of the first two. Clients
// are given authority.pem, while nginx reads server.pem and server.key.
void NginxPeer::MakeCertificates(const std::string& name) const {
  const fs::path log = _folder / "openssl.log";
  std::vector<std::string> authority = {"openssl",
                                        "req",
                                        "-x509",
                                        "-days",
                                        "1",
                                        "-subj",
                                        "/CN=Solvantide test authority",
                                        "-addext",
                                        "basicConstraints=critical,CA:TRUE",
                                        "-addext",
                                        "keyUsage=critical,keyCertSign,cRLSign",
                                        "-out",
                                        Authority().string()};
  for (std::string& word : NewKey(_folder / "authority.key")) authority.push_back(std::move(word));
  Run(authority, log);

  std::vector<std::string> request = {
      "openssl", "req", "-new", "-subj", "/CN=" + name, "-out", (_folder / "server.csr").string()};
  for (std::string& word : NewKey(_folder / "server.key")) request.push_back(std::move(word));
  Run(request, log);

  const bool isAddress = name.find_first_not_of("0123456789.") == std::string::npos;
  Files::Write(_folder / "server.ext", fmt::format("subjectAltName={}:{}\nbasicConstraints=CA:FALSE\n"
                                                   "extendedKeyUsage=serverAuth\n",
                                                   isAddress ? "IP" : "DNS", name));
  Run({"openssl", "x509", "-req", "-days", "1", "-in", (_folder / "server.csr").string(), "-CA", Authority().string(),
       "-CAkey", (_folder / "authority.key").string(), "-CAcreateserial", "-extfile", (_folder / "server.ext").string(),
       "-out", (_folder / "server.pem").string()},
      log);
}

void NginxPeer::WriteConfiguration(const fs::path& root) const {
  const std::string folder = _folder.string();
  // nginx would look for a relative root under its prefix, which is the temporary folder, so the
  // path is made absolute.
  const std::string files = fs::absolute(root).lexically_normal().string();
  // Only the published folders are served, as from a real file host.
  const std::string published = fmt::format(
      "    root {0};\n"
      "    location / {{ return 404; }}\n"
      "    location /master/ {{ }}\n"
      "    location /data/ {{ }}\n"
      "    location /image/ {{ }}\n",
      files);
  // With daemon and master process off, the spawned process is the server itself, so its id is the
  // one to watch and to signal. sub_filter could change a file's size, so nginx drops the length
  // and sends chunks. Regular expression locations win over the plain prefixes: /down/data/a on
  // the HTTPS port redirects to /data/a on the plain one, /up/ leads the other way, and /loop/
  // leads back to itself without end.
  Files::Write(_folder / "nginx.conf",
               fmt::format("daemon off;\n"
                           "master_process off;\n"
                           "pid {0}/nginx.pid;\n"
                           "error_log {0}/error.log warn;\n"
                           "events {{ worker_connections 64; }}\n"
                           "http {{\n"
                           "  default_type application/octet-stream;\n"
                           "  types {{ text/plain txt; image/png png; image/jpeg jpg; }}\n"
                           "  access_log {0}/access.log;\n"
                           "  client_body_temp_path {0}/body;\n"
                           "  proxy_temp_path {0}/proxy;\n"
                           "  fastcgi_temp_path {0}/fastcgi;\n"
                           "  uwsgi_temp_path {0}/uwsgi;\n"
                           "  scgi_temp_path {0}/scgi;\n"
                           "  server {{\n"
                           "    listen 127.0.0.1:{1} ssl http2;\n"
                           "    ssl_certificate {0}/server.pem;\n"
                           "    ssl_certificate_key {0}/server.key;\n"
                           "{3}"
                           "    location ~ ^/down/(.*)$ {{ return 302 http://127.0.0.1:{2}/$1; }}\n"
                           "    location ~ ^/across/(.*)$ {{ return 302 https://127.0.0.1:{1}/$1; }}\n"
                           "    location ~ ^/loop/(.*)$ {{ return 302 https://127.0.0.1:{1}/loop/$1; }}\n"
                           // Replies of the redirect class that lead nowhere: no address, or none at all.
                           "    location /nowhere/ {{ return 302 \"\"; }}\n"
                           "    location /many/ {{ return 300 \"choose one\"; }}\n"
                           "    location /unchanged/ {{ return 304; }}\n"
                           "  }}\n"
                           "  server {{\n"
                           "    listen 127.0.0.1:{2};\n"
                           "    sub_filter_types *;\n"
                           "    sub_filter {4} '';\n"
                           "{3}"
                           "    location ~ ^/up/(.*)$ {{ return 302 https://127.0.0.1:{1}/$1; }}\n"
                           "  }}\n"
                           "}}\n",
                           folder, _httpsPort, _httpPort, published, NEVER_SENT));
}

void NginxPeer::Start() {
  _process = Spawn({"nginx", "-p", _folder.string(), "-c", (_folder / "nginx.conf").string(), "-e",
                    (_folder / "error.log").string()},
                   _folder / "nginx.log");
  const auto deadline = std::chrono::steady_clock::now() + START_LIMIT;
  while (!Accepts(_httpsPort) || !Accepts(_httpPort)) {
    int status = 0;
    // WNOHANG gives 0 while the server runs and its id once it has ended, so an early exit is
    // reported without waiting out the limit.
    if (waitpid(_process, &status, WNOHANG) == _process) {
      // The process has been reaped and its id may be reused, so Stop must not signal it.
      _process = -1;
      throw Failure("the web server stopped: " + Files::Read(_folder / "nginx.log").value_or("") + ErrorLog());
    }
    if (std::chrono::steady_clock::now() > deadline) throw Failure("the web server did not start: " + ErrorLog());
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

void NginxPeer::Stop() {
  // -1 means that there is nothing to end; passed to kill, it would signal every process that this
  // user may signal.
  if (_process > 0) {
    kill(_process, SIGTERM);
    // The folder may go only after the server has ended, since a running one still writes its logs
    // there.
    waitpid(_process, nullptr, 0);
    _process = -1;
  }
  // With an error code, a failed removal does not throw, which matters in the destructor and while
  // the constructor's own exception is being handled.
  std::error_code ignored;
  fs::remove_all(_folder, ignored);
}

}  // namespace VL::Drive
