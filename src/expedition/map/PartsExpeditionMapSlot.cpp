/*
 * Draws one square of the expedition map and passes taps on it to the callback it was given. Init
 * comes first, because it sets the coordinates that SetInfo compares with the start square and
 * removes the flags that SetParty has added. SetInfo stores the progress that SetCompleteEnable
 * later turns into an icon or a percentage.
 */
#include "expedition/map/PartsExpeditionMapSlot.h"

#include <fmt/format.h>

#include "assets/AssetPaths.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PartsExpeditionMapSlot> REGISTRATION("PartsExpeditionMapSlot");

constexpr Vec2 FLAG_SIZE{92, 84};

}  // namespace

Ref<PartsExpeditionMapSlot> PartsExpeditionMapSlot::Create(Node& parent) {
  return Instantiate<PartsExpeditionMapSlot>("PartsExpeditionMapSlot", parent);
}

void PartsExpeditionMapSlot::Bind(Binder& children) {
  children(button, "button")(image, "image")(pattern, "pattern")(goal, "goal");
  children(completeIcon, "completeIcon")(completeRate, "completeRate");
}

void PartsExpeditionMapSlot::Init(int x, int y) {
  X = x;
  Y = y;
  PROGRESS = 0;
  GetNode().SetActive(true);
  image->SetAlpha(0);
  pattern->SetActive(false);
  goal->SetActive(false);
  while (!_arPartyFlag.empty()) {
    if (const Ref<Node> flag = _arPartyFlag.back()) flag->DestroyNow();
    _arPartyFlag.pop_back();
  }
}

// A return before the last statement leaves the square without a tap, since the old listeners are
// already gone. The start square takes a tap whenever it has patterns, while another square needs
// a first pattern that is found, has a picture and is neither ITEM_FORBID nor NONE.
void PartsExpeditionMapSlot::SetInfo(const std::vector<std::string>& ptnIDs, int sx, int sy, int progress,
                                     Action<int, int> callback) {
  PROGRESS = progress;
  button->RemoveAllListeners();
  if (X == sx && Y == sy) {
    // The start square shows its mark instead of its kind.
    goal->SetActive(true);
    if (ptnIDs.empty()) return;
  } else {
    if (ptnIDs.empty()) return;
    const StructExpeditionSquarePattern* first =
        DBManager::Inst().GetExpeditionSquarePattern_ID(Strings::TryParseInt(ptnIDs.front()).value_or(0));
    if (!first) return;
    if (first->effect_id == ToInt(EExpeditionSquarePatternType::ITEM_FORBID)) return LogError("not release");
    const std::string kind = AssetPaths::GetExpeditionIcon(first->effect_id);
    // A kind without a picture is one that this client does not know; it is left blank and closed.
    if (kind.empty()) return;
    image->SetAlpha(1);
    image->LoadSprite(kind);
    const std::string species = AssetPaths::GetExpeditionSpecies(first->effect_id);
    if (!species.empty()) {
      pattern->LoadSprite(species);
      pattern->SetActive(true);
    }
    // This kind shows its picture but takes no tap.
    if (first->effect_id == ToInt(EExpeditionSquarePatternType::NONE)) return;
  }
  button->OnClick(this, [this, callback] { callback(X, Y); });
}

void PartsExpeditionMapSlot::SetParty(int party_id) {
  // Party numbers count from 1: party 2 takes FragPosList[1], at (30, 30), and the picture frag_2.
  // Numbers without a place, such as 0 or 4, add no flag.
  if (party_id < 1 || party_id > std::ssize(FragPosList)) return;
  Node& flag = GetNode().CreateChild("party");
  flag.SetSize(FLAG_SIZE);
  flag.SetPosition(FragPosList[party_id - 1]);
  flag.AddComponent<Image>().LoadSprite(fmt::format("Textures/ui/expedition/frag_{}", party_id));
  _arPartyFlag.push_back(&flag);
}

// Progress 100 shows the icon and any other value the text, so 40 reads "40%".
void PartsExpeditionMapSlot::SetCompleteEnable(bool enable) {
  completeIcon->SetActive(enable && PROGRESS == 100);
  completeRate->SetActive(enable && PROGRESS != 100);
  if (enable && PROGRESS != 100) completeRate->SetText(fmt::format("{}%", PROGRESS));
}

}  // namespace VL
