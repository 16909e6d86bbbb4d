/*
 * Offers two kinds of mail to the support and opens the chosen one as a `mailto:` link. Both
 * buttons call `OpenMail` with their own subject and form, and it puts the user id and the
 * device's details in front of the form.
 */
#include "home/other/PopupOtherSelectContactType.h"

#include "assets/OSInfo.h"
#include "base/Constants.h"
#include "base/Strings.h"
#include "engine/Ui.h"
#include "platform/Device.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PopupOtherSelectContactType> REGISTRATION("PopupOtherSelectContactType");

// The forms break lines with `\r\n`, as mail bodies in `mailto:` links require; `OpenMail` escapes
// them together with the rest.
constexpr char REQUEST_FORM[] = "【 要望内容 】\r\n\r\n\r\n\r\n";
constexpr char BUG_REPORT_FORM[] =
    "【 不具合内容 】\r\n\r\n\r\n\r\n"
    "------------- \r\n"
    "※日付や時間もできるだけ詳しくご記入いただけると助かります。\r\n"
    "※可能であればエラーメッセージやエラー発生画面をキャプチャした画像を添付してください。 \r\n";

}  // namespace

void PopupOtherSelectContactType::Bind(Binder& children) {
  children.Get<EffectButton>("closeButton").OnClick(this, [this] { CallClosePopup(); });
  children.Get<EffectButton>("requestButton").OnClick(this, [this] {
    OpenMail("Solvantide 【 要望 】", REQUEST_FORM);
  });
  children.Get<EffectButton>("bugReportButton").OnClick(this, [this] {
    OpenMail("Solvantide 【 不具合報告 】", BUG_REPORT_FORM);
  });
}

void PopupOtherSelectContactType::Init(int userID) {
  PopupBaseSpread::Init("SUPPORT TYPE", WINDOW_TYPE::NORMAL);
  _userID = userID;
}

void PopupOtherSelectContactType::OpenMail(std::string_view subject, std::string_view form) const {
  Device& device = Device::Inst();
  const std::string body = fmt::format(
      "【 ユーザーID 】\r\n{}\r\n"
      "【 端末情報 】\r\n{}\r\n"
      "【 OSVerison 】\r\n{}\r\n"
      "【 機種名 】\r\n{}\r\n{}",
      _userID, OSInfo::Inst().GetOs(), device.OsText(), device.Model(), form);
  // Each part is escaped on its own, after the body is complete. Unescaped, an `&` or a line break
  // in the text would cut the link short, while escaping the whole link would destroy its `?`, `&`
  // and `=`.
  device.OpenURL(fmt::format("mailto:{}?subject={}&body={}", Strings::EscapeUrl(Constants::GetSettings().supportMail),
                             Strings::EscapeUrl(subject), Strings::EscapeUrl(body)));
}

}  // namespace VL
