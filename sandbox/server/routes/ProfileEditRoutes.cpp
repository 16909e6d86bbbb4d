/*
 * Edits the player's profile and records the end of the tutorial. An edit request may carry a
 * subset of the fields, and just those present are written to the account's status, after checks
 * of their own. Naming the player also moves "tutorial_scene" to its first value, and the closing
 * tutorial call demands that the later value for a played quest is already there.
 */
#include "base/Strings.h"
#include "sandbox/server/Routes.h"

namespace VL::Sandbox {
namespace {

// Values of "tutorial_scene". The quest routes set the one between them.
constexpr int TUTORIAL_NAMED = 1;
constexpr int TUTORIAL_PLAYED = 2;
constexpr int TUTORIAL_RECORDED = 3;

constexpr int MAX_NAME_LENGTH = 10;
/// Any code above those of the dialogs reaches the screen, which then marks the text as refused.
constexpr int ERR_CODE_BAD_TEXT = 3;

// The result refers to the text inside the request, so it must not outlive the call.
const std::string& AcceptedText(const Call& call, const std::string& field) {
  const std::string& text = call.request.Text(field);
  // Angle brackets would be read as tags wherever the text is shown.
  if (text.find_first_of("<>") != std::string::npos) Refuse("", ResponseStatus::SUCCESS, ERR_CODE_BAD_TEXT);
  return text;
}

void Rename(Call& call) {
  const std::string& name = AcceptedText(call, "name");
  // Trimming serves only to detect a blank name; the name is stored with its spaces, and they
  // count towards the ten UTF-16 units.
  if (Strings::Trim(name).empty() || Strings::Utf16Length(name) > MAX_NAME_LENGTH) {
    Refuse("名前は1文字から10文字で入力してください。");
  }
  Json& status = call.account.Status();
  status["name"] = name;
  // The scene is only ever raised here, so a rename after the tutorial does not set it back.
  if (status.value("tutorial_scene", 0) < TUTORIAL_NAMED) status["tutorial_scene"] = TUTORIAL_NAMED;
}

void EditUser(Call& call) {
  const Request& request = call.request;
  Json& status = call.account.Status();
  if (request.Has("name")) Rename(call);
  if (request.Has("comment")) status["comment"] = AcceptedText(call, "comment");
  if (request.Has("character_id")) {
    call.account.Get("user_character", {{"character_id", request.Int("character_id")}});
    status["favorite_character_id"] = request.Int("character_id");
  }
  // Title 0 needs no ownership, which lets the player go without a title.
  if (request.Has("title_id") && request.Int("title_id") != 0 &&
      std::ranges::count(call.account.Table("title_ids"), Json(request.Int("title_id"))) == 0) {
    Refuse("この称号は持っていません。");
  }
  for (const char* field : {"title_id", "term_of_service", "age_type"}) {
    if (request.Has(field)) status[field] = request.Int(field);
  }
  call.Include("user_status");
}

void SaveTutorialScene(Call& call) {
  Json& status = call.account.Status();
  // A stored scene of 1 is refused and 2 is accepted. A repeat at 3 is accepted too and renews the
  // end date.
  if (call.request.Int("scene_no") != TUTORIAL_RECORDED || status.value("tutorial_scene", 0) < TUTORIAL_PLAYED) {
    Refuse("チュートリアルが完了していません。");
  }
  status["tutorial_scene"] = TUTORIAL_RECORDED;
  status["tutorial_end_date"] = call.now.ToString();
  call.Include("user_status");
}

const Routes ROUTES = {{"/user/edit", EditUser}, {"/tutorial/save_scene", SaveTutorialScene}};

}  // namespace
}  // namespace VL::Sandbox
