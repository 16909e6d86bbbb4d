/*
 * Shows the icon and name of a reward and, on OK, runs the callback before it starts to close;
 * Init leaves the popup hidden, so it has to be opened afterwards.
 */
#include "quest/step/PopupQuestDrop.h"

#include "assets/AssetManager.h"
#include "assets/ResourceContents.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {
const RegisterComponent<PopupQuestDrop> REGISTRATION("PopupQuestDrop");
}

void PopupQuestDrop::Bind(Binder& children) {
  children(_okButton, "okButton")(_itemIcon, "itemIcon")(_itemText, "itemText");
}

void PopupQuestDrop::Init(const std::vector<API::user_quest_progress::Reward>& rewards, Action<> callback) {
  // An empty list throws std::out_of_range here, before the popup is changed.
  const auto content = ResourceContents::GetContentData(rewards.at(0).resource_type, rewards.at(0).resource_id);
  _itemIcon->SetSprite(AssetManager::LoadSprite(content.spritePath));
  _itemText->SetText(content.name + "を獲得しました。");
  _okButton->SetOnClick(this, [this, callback] {
    callback();
    CallClosePopup();
  });
  SetActive(false);
}

}  // namespace VL
