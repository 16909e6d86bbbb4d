// The player's own wording of the chat's stock phrases.

#include "base/Strings.h"
#include "sandbox/server/Routes.h"

namespace VL::Sandbox {
namespace {

constexpr int LONGEST_PHRASE = 36;
/// Stands for an operator's list of words that may not be posted.
constexpr char FORBIDDEN_WORD[] = "NGワード";

bool IsAllowed(const std::string& word) {
  return !word.empty() && Strings::Utf16Length(word) <= LONGEST_PHRASE && !Strings::Contains(word, FORBIDDEN_WORD);
}

void EditPhrase(Call& call) {
  const Json phrases = call.request.Parsed("phrase_list");
  Json errors = Json::array();
  for (const auto& [key, word] : phrases.items()) {
    const int number = Strings::ParseInt(key);
    if (number >= 1 && number <= std::ssize(call.master.Rows("m_guild_phrase")) && IsAllowed(word)) {
      call.account.FindOrAdd("user_phrase", {{"phrase_id", number}})["word"] = word;
    } else {
      errors.push_back(number);
    }
  }
  call.reply["errors"] = errors;
}

const Routes ROUTES = {{"/guild_board/edit_phrase", EditPhrase}};

}  // namespace
}  // namespace VL::Sandbox
