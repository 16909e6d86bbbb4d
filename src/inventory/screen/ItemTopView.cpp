/*
 * Fills the inventory's top screen with buttons made from a fixed table. Each button opens the
 * list screen with a context that names its category and shares the model's dictionary, so the
 * entries are neither fetched nor copied again.
 */
#include "inventory/screen/ItemTopView.h"

#include "app/screen/MVPManager.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "inventory/screen/ItemListModel.h"
#include "inventory/screen/ItemTopModel.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

struct ButtonData {
  const char* iconPath;
  const char* buttonName;
  EItemCategory itemCategory;
};

constexpr ButtonData BUTTONS[] = {
    {"Textures/common/equipment/weapon_1", "武器", EItemCategory::EQUIPMENT_WEAPON},
    {"Textures/common/equipment/armor", "防具", EItemCategory::EQUIPMENT_ARMOR},
    {"Textures/common/equipment/item", "アイテム", EItemCategory::NORMAL_ITEM},
    {"Textures/common/equipment/item", "刻印", EItemCategory::EQUIPMENT_SIGN},
    {"Textures/common/key_item_icon", "だいじなもの", EItemCategory::IMPORTANT_ITEM},
};

}  // namespace

void ItemTopView::Bind(Binder& children) { children(_buttons, "lists"); }

void ItemTopView::SetData(const ItemTopModel& model) {
  // Buttons of an earlier call would otherwise stay beside the new ones.
  _buttons->DestroyChildren();
  for (const ButtonData& data : BUTTONS) {
    const auto button = Instantiate<EffectButton>("PartsItemTopButton", *_buttons);
    button->GetChildImage("icon")->LoadSprite(data.iconPath);
    button->SetLabel(data.buttonName);
    // The context is captured by value and holds a shared pointer, so the dictionary lives at
    // least as long as the button's action.
    button->OnClick(this, [context = ItemListContext{data.itemCategory, model._AllItemDataDic}] {
      MVPManager::Inst().ChangeView(TransitionType::Slide, EUINames::UIItemList, context);
    });
  }
}

}  // namespace VL
