/*
 * Shows the text of one entry and follows the links in it. `Init` fills the heading and body and
 * gives the body handlers for loading pictures and for both sorts of link, which meet in
 * `ChangeView`. Other entries are not opened here but asked for through `CallOpenInformation`.
 */
#include "home/news/PopupInformationDetail.h"

#include "base/Constants.h"
#include "base/Strings.h"
#include "engine/Ui.h"
#include "home/BannerSprite.h"
#include "home/HomeLinks.h"
#include "home/news/PartsArticle.h"
#include "home/news/PartsInfoHeading.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PopupInformationDetail> REGISTRATION("PopupInformationDetail");

}  // namespace

void PopupInformationDetail::Bind(Binder& children) {
  children(_heading, "heading")(_body, "body");
  children.Get<EffectButton>("closeButton").OnClick(this, [this] { CloseAndDestroy(); });
}

void PopupInformationDetail::Init(const API::EventInformationTop::Information& entry, std::string_view message,
                                  const InfoRibbon& ribbon, Action<int> callOpenInformation) {
  PopupBaseSpread::Init("INFORMATION", WINDOW_TYPE::NORMAL);
  CallOpenInformation = std::move(callOpenInformation);
  _heading->Set(ribbon, entry.begin_at, entry.title);
  const auto load = [this](Image& image, const std::string& file) {
    LoadBannerInto(image, GetNode(), BannerType::INFO, Constants::BannerInfoPath() + file, BannerFit::Scale);
  };
  // The two link handlers differ only in the flag: a picture link leaves this popup open beneath
  // the new entry, while a word link closes it.
  _body->SetBody(message, {.loadPicture = {this, load},
                           .onPictureLink = {this, [this](std::string to) { ChangeView(to, true); }},
                           .onWordLink = {this, [this](std::string to) { ChangeView(to, false); }}});
}

void PopupInformationDetail::ChangeView(const std::string& destination, bool staysUnderEntry) {
  // A destination such as "42" is an entry's id; text that is no number names a screen.
  if (const std::optional<int> entryID = Strings::TryParseInt(destination)) {
    CallOpenInformation(*entryID);
    if (!staysUnderEntry) CloseAndDestroy();
  } else {
    // The screen opens from the closing callback, so this popup is gone first. The lambda copies
    // `destination`, because the reference would not outlive the call.
    CloseAndDestroy({this, [destination] { HomeLinks::OpenScreen(destination); }});
  }
}

}  // namespace VL
