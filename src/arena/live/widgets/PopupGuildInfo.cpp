/*
 * Shows a guild's guardian and the cards of its front or back members. Init sets the title, the
 * guardian and the buttons, then has DynamicUpdate store the guild and SwitchMember build the
 * cards. Later calls to DynamicUpdate refresh the guardian's HP and the cards on show, while the
 * two tab buttons call SwitchMember, which reads the guild stored last.
 */
#include "arena/live/widgets/PopupGuildInfo.h"

#include <fmt/format.h>

#include "arena/live/widgets/PartsGuildMember.h"
#include "assets/AssetManager.h"
#include "assets/AssetPaths.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PopupGuildInfo> REGISTRATION("PopupGuildInfo");

/// White dimmed halfway to grey.
Color UnselectedText() { return Lerp(Color::WHITE, Color::GRAY, 0.5f); }

}  // namespace

Ref<PopupGuildInfo> PopupGuildInfo::Create() {
  const Ref<PopupGuildInfo> popup = Popup::Create<PopupGuildInfo>(false);
  // The base has to be named because this class's own Init hides the one it inherits. The title
  // stays empty until that Init gives the guild's name.
  popup->PopupBaseSpread::Init("", WINDOW_TYPE::NORMAL);
  return popup;
}

void PopupGuildInfo::Bind(Binder& children) {
  children(_closeButton, "closeButton")(_items.guardianImage, "guardianImage")(_items.guardianName, "guardianName");
  children(_items.guardianHP, "guardianHP/fill")(_items.guardianHPText, "guardianHPText");
  children(_items.memberScrollContent, "memberScrollContent")(_items.frontButton, "frontButton");
  children(_items.backButton, "backButton")(_items.frontText, "frontText")(_items.backText, "backText");
  children(_items.changeButton, "changeButton");
}

void PopupGuildInfo::Close(Action<> then) { CallClosePopup(std::move(then)); }

void PopupGuildInfo::Init(bool isOwn, const Events::GuildJson& guild, Action<> changeAction) {
  PopupBaseSpread::Init(guild.guild_name, WINDOW_TYPE::NORMAL);
  if (guild.guardian) {
    if (const StructGuardian* guardian = DBManager::Inst().GetGuardian_ID(guild.guardian->guardian_id)) {
      _items.guardianImage->LoadSprite(AssetPaths::GetGuardian(guardian->illust_id));
      _items.guardianName->SetText(guardian->name);
    }
  }
  _closeButton->SetOnClick(this, [this] { Close({}); });
  _items.frontButton->SetOnClick(this, [this] { SwitchMember(true); });
  _items.backButton->SetOnClick(this, [this] { SwitchMember(false); });
  // The action is handed to Close instead of being run here, so it goes through the popup's
  // closing; the close button passes an empty one.
  _items.changeButton->SetOnClick(this, [this, changeAction] { Close(changeAction); });
  Btn3 = AssetManager::LoadSprite("Textures/common/button/square_btn_3");
  Btn4 = AssetManager::LoadSprite("Textures/common/button/square_btn_4");
  _isFront = true;
  // The order matters: SwitchMember needs the guild stored here and the two button sprites loaded
  // above. Passing true skips the refresh of the cards, which SwitchMember is about to fill
  // anyway.
  DynamicUpdate(isOwn, guild, true);
  SwitchMember(true);
}

// The guild is copied because a tab may be tapped long after this call. A guild without a guardian
// shows an empty bar and "0/0".
void PopupGuildInfo::DynamicUpdate(bool isOwn, const Events::GuildJson& guild, bool isFirst) {
  _json = guild;
  _isOwn = isOwn;
  const int hp = guild.guardian ? guild.guardian->hp : 0;
  const int maxHp = guild.guardian ? guild.guardian->max_hp : 0;
  _items.guardianHP->SetFillAmount(hp >= 1 && maxHp > 0 ? static_cast<float>(hp) / maxHp : 0);
  _items.guardianHPText->SetText(fmt::format("{}/{}", hp, maxHp));
  if (isFirst) return;
  // The cards stay as they are when the list has changed length; the next set-up rebuilds them.
  const std::vector<Events::MemberJson> members = _json.GetMember(_isFront);
  for (size_t i = 0; i < _members.size() && i < members.size(); ++i) _members[i]->Init(_isOwn, members[i]);
}

// Cards are reused by position among the content's children, so the content must hold nothing but
// member cards. With five children and seven members, five are refilled and two are made.
void PopupGuildInfo::SwitchMember(bool isFront) {
  _isFront = isFront;
  const auto look = [this](EffectButton& button, Text& text, bool selected) {
    if (Image* image = button.GetNode().GetComponent<Image>()) image->SetSprite(selected ? Btn3 : Btn4);
    text.SetColor(selected ? Color::WHITE : UnselectedText());
  };
  look(*_items.frontButton, *_items.frontText, isFront);
  look(*_items.backButton, *_items.backText, !isFront);

  // This empties only the list of cards in use; the nodes stay under the content and are picked up
  // again below.
  _members.clear();
  Node& content = *_items.memberScrollContent;
  const std::vector<Events::MemberJson> members = _json.GetMember(isFront);
  for (size_t i = 0; i < members.size(); ++i) {
    const int index = static_cast<int>(i);
    const Ref<PartsGuildMember> card = index < content.ChildCount()
                                           ? content.Child(index).GetComponent<PartsGuildMember>()
                                           : PartsGuildMember::Create(content);
    _members.push_back(card);
    card->SetActive(true);
    card->Init(_isOwn, members[i]);
  }
  // Cards left over are hidden, not destroyed: with seven children and three members, children 3
  // to 6 go dark and wait for a longer list.
  for (int i = static_cast<int>(members.size()); i < content.ChildCount(); ++i) content.Child(i).SetActive(false);
}

}  // namespace VL
