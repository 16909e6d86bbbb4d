#include <gtest/gtest.h>

#include <cctype>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "base/Files.h"
#include "sandbox/server/Routes.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/SocketEvents.h"
#include "tools/drive/Session.h"

namespace VL {
namespace {

std::set<std::string> WordsOfTable() {
  std::istringstream table(Files::Read(Drive::SourceFolder() / "tests/journeys/sweep.table").value());
  return {std::istream_iterator<std::string>(table), {}};
}

/// The client's code, file by file.
std::map<std::filesystem::path, std::string> ClientSources() {
  std::map<std::filesystem::path, std::string> sources;
  const std::filesystem::path root = Drive::SourceFolder() / "src";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const std::string extension = entry.path().extension().string();
    if (extension == ".cpp" || extension == ".h") sources[entry.path().lexically_relative(root)] = *Files::Read(entry);
  }
  return sources;
}

std::set<std::string> WordsOf(const std::string& text) {
  std::set<std::string> words;
  std::string word;
  for (const char c : text + ' ') {
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
      word += c;
    } else if (!word.empty()) {
      words.insert(std::exchange(word, {}));
    }
  }
  return words;
}

bool IsSender(const std::filesystem::path& file) { return file.parent_path() == "net/senders"; }

/// The paths that the client asks for: those of the senders that some code calls, and those that code names itself.
/// A sender that nothing calls is never sent, whatever it names.
std::set<std::string> PathsTheClientSends() {
  const auto sources = ClientSources();
  std::map<std::string, std::string> pathOfSender;
  // Each definition names its sender, and then its path before any other.
  const std::regex definition(R"re(APIManager::(\w+)\(([^"]|"[^/])*"(/[a-z_/]+)")re");
  for (const auto& [file, text] : sources) {
    if (!IsSender(file)) continue;
    for (std::sregex_iterator match(text.begin(), text.end(), definition); match != std::sregex_iterator(); ++match) {
      pathOfSender[(*match)[1]] = (*match)[3];
    }
  }
  EXPECT_GT(pathOfSender.size(), 100u) << "the senders are no longer written as this test reads them";

  std::set<std::string> named, sent;
  const std::regex path(R"re("(/[a-z_]+(/[a-z_]+)?)")re");
  for (const auto& [file, text] : sources) {
    if (IsSender(file) || file == "net/APIManager.h") continue;
    for (const std::string& word : WordsOf(text)) {
      if (const auto found = pathOfSender.find(word); found != pathOfSender.end()) sent.insert(found->second);
    }
    for (std::sregex_iterator match(text.begin(), text.end(), path); match != std::sregex_iterator(); ++match) {
      named.insert((*match)[1]);
    }
  }
  // A path that no sender names goes out by itself, as the arena's channel lookup does.
  for (const std::string& endpoint : named) {
    if (!std::ranges::any_of(pathOfSender, [&](const auto& entry) { return entry.second == endpoint; }) &&
        Sandbox::Routes::Find(endpoint)) {
      sent.insert(endpoint);
    }
  }
  return sent;
}

TEST(SweepTable, NamesEveryEndpointOfTheSandbox) {
  const std::set<std::string> words = WordsOfTable();
  // Tests add routes of their own under /test/, which no journey could reach.
  for (const std::string& path : Sandbox::Routes::Paths())
    if (!path.starts_with("/test/")) EXPECT_TRUE(words.contains(path)) << path;
  // The arena's answers to its events, and the two that the battle's clock sends.
  std::vector<std::string> answers = {"round_end", "battle_feed"};
  for (const std::string& event : Sandbox::SocketEvents::Names())
    if (!event.starts_with("test_")) answers.push_back(event + "_result");
  for (const std::string& answer : answers)
    EXPECT_TRUE(words.contains(std::string(Sandbox::Server::SOCKET_EVENT) + answer)) << answer;
}

TEST(SweepTable, NamesEveryEndpointThatTheClientSends) {
  const std::set<std::string> words = WordsOfTable();
  const std::vector<std::string> served = Sandbox::Routes::Paths();
  for (const std::string& path : PathsTheClientSends()) {
    EXPECT_TRUE(words.contains(path)) << path;
    EXPECT_TRUE(std::ranges::count(served, path)) << path << " is sent, but the sandbox does not serve it";
  }
}

}  // namespace
}  // namespace VL
