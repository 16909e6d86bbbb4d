#include "expedition/top/PartsExpeditionAddress.h"

#include <fmt/format.h>

#include "assets/AssetManager.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PartsExpeditionAddress> REGISTRATION("PartsExpeditionAddress");

constexpr float BAND_X = 100;
constexpr int BANDS = 10;

/// Rows 0 to 10 take bands 0 to 10; later rows go round bands 1 to 10.
int BandOf(int index) { return index <= BANDS ? index : ((index - 1) % BANDS) + 1; }

}  // namespace

Ref<PartsExpeditionAddress> PartsExpeditionAddress::Create(Node& parent) {
  return Instantiate<PartsExpeditionAddress>("PartsExpeditionAddress", parent);
}

void PartsExpeditionAddress::Bind(Binder& children) {
  children(_button, "button")(_maskBg, "band")(_maskBgRect, "band")(_grid, "flags");
  children(_titleIcon, "titleIcon")(_titleText, "title");
}

void PartsExpeditionAddress::Init(int index, int expedition_id, Action<int> callback) {
  GetNode().SetActive(true);
  const StructExpedition* row = DBManager::Inst().GetExpedition_ID(expedition_id);
  if (row) {
    _titleText->SetText(row->expedition_title_name);
    SetBand(index, row->bg_img_id);
  }
  _button->SetOnClick(this, [callback, expedition_id] { callback(expedition_id); });
  // The flags of an earlier use go at once, so that the ones added next are counted alone.
  _grid->DestroyChildren();
}

void PartsExpeditionAddress::SetBand(int index, int bgImageID) {
  const SpritePtr picture = AssetManager::LoadSprite(fmt::format("Textures/bg/Scenario/{}", bgImageID));
  if (!picture) return;
  const Vec2 band = _maskBgRect->Size();
  const Vec2 size = picture->Size();
  // Counted from the picture's lower edge, as its landscape is laid out.
  const float bottom = static_cast<float>(BandOf(index)) * band.y;
  _maskBg->SetSprite(picture->Part({BAND_X, size.y - bottom - band.y, band.x, band.y}));
}

void PartsExpeditionAddress::SetParty(int party_id) {
  Node& flag = _grid->CreateChild("party");
  flag.AddComponent<Image>().LoadSprite(fmt::format("Textures/ui/expedition/frag_icon_{}", party_id));
  flag.SetSize({56, 56});
}

}  // namespace VL
