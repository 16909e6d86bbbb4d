/*
 * Runs the town's shop screen: a row of facility buttons, and a keeper who speaks lines suited to
 * the visit. Choosing a facility clears the old lines and sends that facility's request. The reply
 * goes into the shared TownTopParam, ChooseTalk picks the lines that apply now, and SetShopView
 * follows. SetOwnerData puts one of those lines on screen. Facilities visited before are
 * remembered in the cache, which decides whether first-visit lines are used.
 */
#include "town/shop/PopupTownTopShopSelect.h"

#include <algorithm>
#include <tuple>

#include "assets/AssetManager.h"
#include "base/DictionaryExtension.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "net/APIManager.h"
#include "net/replies/EventTownShopTop.h"
#include "platform/CacheSystem.h"
#include "player/UserDataManager.h"
#include "town/top/PartsTownTopShopButton.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PopupTownTopShopSelect> REGISTRATION("PopupTownTopShopSelect");

constexpr float OWNER_FADE = 0.2f;
constexpr int FIRST_TALK = ToInt(ETownTalkType::FIRST);
// Indexed by the value of ETownDate, so the order must follow the enum and values must lie within
// 0 to 5. The names are also saved in the cache, so renaming one makes that facility count as
// unvisited.
constexpr const char* FACILITY_NAMES[] = {"INVALID", "EQUIPMENT", "ITEM", "BLACKSMITH", "BAR", "TRADE"};

std::string FacilityName(ETownDate townDate) { return FACILITY_NAMES[ToInt(townDate)]; }

Rows<KeeperLine> TalkTable(ETownDate townDate) {
  const DBManager& master = DBManager::Inst();
  switch (townDate) {
    case ETownDate::EQUIPMENT: return master.GetTownEquipmentShopTalk_All();
    case ETownDate::ITEM: return master.GetTownItemShopTalk_All();
    case ETownDate::BLACKSMITH: return master.GetTownBlacksmithShopTalk_All();
    case ETownDate::BAR: return master.GetTownBarTalk_All();
    // Whatever has no case of its own gets the trade shop's lines.
    default: return master.GetTownTradeShopTalk_All();
  }
}

std::string CachedVisits() {
  return CacheSystem::Load<std::string>(PopupTownTopShopSelect::FirstTalkPath).value_or("");
}

}  // namespace

void PopupTownTopShopSelect::Bind(Binder& children) {
  children(_bg, "windowBackdrop")(_ownerBase, "ownerBase")(_facePosition, "facePosition")(_faceImage, "faceImage");
  children(_ownerImage, "ownerImage")(_talkButton, "talkButton")(_messageBalloonText, "messageBalloonText");
  children(_selectShopName, "selectShopName")(_shopButtonGroup, "shopButtonGroup")(backButton, "backButton");
  children(_bottomButtonBase, "bottomButtonBase")(_bottomButton, "bottomButton");
  children(_detailButtonBase, "detailButtonBase")(_detailBaseTail, "detailBaseTail")(_detailButton, "detailButton");
}

void PopupTownTopShopSelect::Init(ETownDate eTownDate) {
  PopupBaseFullScreen::Init(WINDOW_TYPE::FadeIN);
  // The keeper starts invisible and appears when SetOwnerData has a line to show.
  _ownerBase->SetAlpha(0);
  for (const auto& [townDate, shopData] : TownTopParam::Inst().ShopDataList) {
    const auto button = Instantiate<PartsTownTopShopButton>("PartsTownTopShopButton", *_shopButtonGroup);
    button->Init(townDate, shopData, PartsTownTopShopButton::ButtonType::SAMLL,
                 {this, &PopupTownTopShopSelect::OnSelectButton});
    _partsTownShopButtonDic[townDate] = button;
  }
  backButton->SetOnClick(this, [this] { CloseAndDestroy(); });
  // Opens the requested facility by the same path as a tap, so the buttons must already be in the
  // dictionary to be highlighted.
  OnSelectButton(eTownDate);
  _detailButtonBase->SetActive(false);
  // Stops the fade to 0 that OnSelectButton has just begun; the keeper's alpha is 0 already.
  StopOwnerFade();
}

void PopupTownTopShopSelect::OnSelectButton(ETownDate eTownDate) {
  // Until the reply arrives there are no lines, so SetOwnerData would keep the keeper hidden.
  talkDataDic.clear();
  _detailButtonBase->SetActive(false);
  FadeOwner(0);
  for (const auto& [townDate, button] : _partsTownShopButtonDic) button->ChangeTexture(townDate == eTownDate);
  switch (eTownDate) {
    case ETownDate::BLACKSMITH: CallBlackSmithAPI(); break;
    case ETownDate::BAR: CallBarAPI(); break;
    default: CallTownShopAPI(eTownDate); break;
  }
}

void PopupTownTopShopSelect::CallTownShopAPI(ETownDate eTownDate) {
  API::APIManager::Inst().SendTownShopTopApi(ToInt(eTownDate)).Then(this, [this, eTownDate](const Json& reply) {
    TakeShopReply(eTownDate, reply);
  });
}

void PopupTownTopShopSelect::TakeShopReply(ETownDate eTownDate, const Json& reply) {
  const API::EventTownShopTop shop(reply);
  TownTopParam& town = TownTopParam::Inst();
  // A reference into the shared map, created empty on the first visit. It lists the keys under
  // which this facility's stock is stored.
  std::vector<std::string>& keys = town.ShopItemIDDic[eTownDate];
  // Removes the records of the last reply before their keys are forgotten. Otherwise stock that is
  // no longer sold would stay in ShopItemDataDic with nothing to find it by.
  for (const std::string& key : keys) town.ShopItemDataDic.erase(key);
  keys.clear();
  if (eTownDate == ETownDate::ITEM) town.UserItemMaterial = shop.user_item_material;
  if (eTownDate == ETownDate::TRADE) town.UserItemMedal = shop.user_item_medal;

  bool isNew = false;
  for (const shop_stocks& stock : shop.shop_stocks) {
    const std::string key = TownTopParam::StockKey(eTownDate, stock.id);
    keys.push_back(key);
    // Stores a new object instead of changing the old one, so whoever still holds the earlier
    // pointer keeps the earlier data.
    town.ShopItemDataDic[key] = std::make_shared<shop_stocks>(stock);
    // One new item is enough to allow the keeper's lines about new stock.
    isNew = isNew || stock.is_new;
  }
  // Has to be read before SetAlreadyRead, after which the visit would no longer count as the
  // first.
  const bool isFirst = !IsAlreadyRead(eTownDate);
  SetAlreadyRead(eTownDate);
  ChooseTalk(eTownDate, isFirst, isNew, true);
}

void PopupTownTopShopSelect::CallBlackSmithAPI() {
  API::APIManager::Inst()
      .SendTownBlackSmithShopTopApi()
      .Then(this,
            [this](const Json& reply) {
              TownTopParam& town = TownTopParam::Inst();
              town.BlackSmithIndexData = API::EventTownBlackSmithIndex(reply);
              // Keeps the shared material list in step with this reply, as the item shop's reply
              // does.
              town.UserItemMaterial = town.BlackSmithIndexData.user_item_material;
              const bool isFirst = !IsAlreadyRead(ETownDate::BLACKSMITH);
              SetAlreadyRead(ETownDate::BLACKSMITH);
              ChooseTalk(ETownDate::BLACKSMITH, isFirst, false, false);
            })
      .OnFailure(this, [](const std::string& error) { LogError(error); });
}

void PopupTownTopShopSelect::CallBarAPI() {
  API::APIManager::Inst()
      .SendTownBarTopApi()
      .Then(this,
            [this](const Json& reply) {
              TownTopParam& town = TownTopParam::Inst();
              // The list is rebuilt from the reply, so requests that have gone from it disappear.
              // Entries that are not objects are skipped.
              town.TownBarRequestDataList.clear();
              for (const Json& request : SafeLoad<JsonList>(reply, "requests")) {
                if (!request.is_object()) continue;
                town.TownBarRequestDataList.emplace_back(SafeLoad<int>(request, "id"),
                                                         SafeLoad<int>(request, "status"));
              }
              const bool isFirst = !IsAlreadyRead(ETownDate::BAR);
              SetAlreadyRead(ETownDate::BAR);
              ChooseTalk(ETownDate::BAR, isFirst, false, false);
            })
      .OnFailure(this, [](const std::string& error) { LogError(error); });
}

// Builds the keeper's lines for a facility in three steps: keep those whose period includes now,
// sort them, then drop those that don't suit this visit. The blacksmith and the bar pass false for
// `useNewRule`, so their lines are kept whatever `is_new` says.
void PopupTownTopShopSelect::ChooseTalk(ETownDate eTownDate, bool isFirst, bool isNew, bool useNewRule) {
  std::vector<const KeeperLine*> lines;
  for (const KeeperLine* line : TalkTable(eTownDate)) {
    if (SetTalkNowData(line->begin_at, line->end_at)) lines.push_back(line);
  }
  std::ranges::stable_sort(lines, [](const KeeperLine* a, const KeeperLine* b) {
    // The negated type puts higher types first, and the other fields then sort upwards. A line of
    // type 2 with ID 9 comes before one of type 1 with ID 3.
    return std::tuple(-a->town_talk_type, a->id, a->group_id, a->no) <
           std::tuple(-b->town_talk_type, b->id, b->group_id, b->no);
  });
  std::vector<TalkData>& talk = talkDataDic[eTownDate];
  // The entry exists even if no line passes, so SetOwnerData has to allow for an empty list as
  // well as a missing one.
  talk.clear();
  for (const KeeperLine* line : lines) {
    if (line->town_talk_type == FIRST_TALK && !isFirst) continue;
    if (useNewRule && line->is_new == 1 && !isNew) continue;
    talk.push_back({line->id, line->group_id, line->illust_id, line->illust_face, line->message, line->can_not_move,
                    line->voice_id});
  }
  // Comes last, so that the lines are ready when the view is set.
  SetShopView(eTownDate);
}

bool PopupTownTopShopSelect::IsAlreadyRead(ETownDate townDate) {
  const std::string visits = CachedVisits();
  if (visits.empty()) return false;
  // Compares whole names between commas. With \",EQUIPMENT,BAR\" saved, the bar counts as visited
  // and the item shop does not.
  return std::ranges::count(Strings::Split(visits, ","), FacilityName(townDate)) > 0;
}

void PopupTownTopShopSelect::SetAlreadyRead(ETownDate townDate) {
  // Keeps a name from being added again on each visit.
  if (IsAlreadyRead(townDate)) return;
  // The first save begins with a comma, as in \",ITEM\". This does no harm, because an empty piece
  // equals no facility name.
  CacheSystem::Save(FirstTalkPath, CachedVisits() + "," + FacilityName(townDate));
}

// Tells whether now lies in the period, with the begin included and the end excluded: from 10:00
// to 12:00, a line shows at 10:00 but not at 12:00. An empty begin means no limits at all, and the
// end is then not read. A time that cannot be parsed sets no limit on its side.
bool PopupTownTopShopSelect::SetTalkNowData(std::string_view begin_at, std::string_view end_at) {
  if (begin_at.empty()) return true;
  const DateTime now = UserDataManager::Inst().GetSystemTime();
  const auto begin = DateTime::TryParse(begin_at);
  if (begin && now < *begin) return false;
  if (end_at.empty()) return true;
  const auto end = DateTime::TryParse(end_at);
  return !end || now < *end;
}

bool PopupTownTopShopSelect::IsNew(EItemCategory itemCategory, const TownTopParam::Stocks* shopStocks) {
  if (!shopStocks) return false;
  return std::ranges::any_of(*shopStocks, [itemCategory](const std::shared_ptr<shop_stocks>& stock) {
    // INVALID stands for no particular category here: the test then goes by sale class 2 instead
    // of the resource type.
    if (itemCategory == EItemCategory::INVALID) return stock->sale_class_id == 2 && stock->is_new;
    return stock->resource_type == ToInt(itemCategory) && stock->is_new;
  });
}

// Shows one line and returns the index really used, so the caller can count on from it. The index
// must not be negative.
int PopupTownTopShopSelect::SetOwnerData(ETownDate townDate, int talkIndex) {
  // Undoes a lock left by an earlier line. Without it, a facility that has no lines could leave
  // the back button hidden.
  SetCanMove(true);
  StopOwnerFade();
  const auto found = talkDataDic.find(townDate);
  if (found == talkDataDic.end() || found->second.empty()) {
    _ownerBase->SetAlpha(0);
    return 0;
  }
  const std::vector<TalkData>& lines = found->second;
  if (talkIndex >= std::ssize(lines)) talkIndex = 0;
  const TalkData& line = lines[talkIndex];
  // A line with a non-zero `can_not_move` hides the ways out until another line is shown.
  SetCanMove(line.can_not_move == 0);
  _ownerImage->SetSprite(AssetManager::LoadCharacterStand(line.illustID, 1));
  ShowFace(line.illustID, line.faceID);
  // Line breaks are written in the message as a yen sign or a backslash followed by n; both become
  // real ones.
  _messageBalloonText->SetText(Strings::Replace(Strings::Replace(line.message, "¥n", "\n"), "\\n", "\n"));
  FadeOwner(1);
  return talkIndex;
}

void PopupTownTopShopSelect::ShowFace(int illustID, int faceID) {
  const StructIllust* illust = DBManager::Inst().GetIllust_ID(illustID);
  if (!illust) return;
  // The master data's y has the opposite sign to the node's: x 10 and y 40 give the position (10,
  // -40).
  _facePosition->SetPosition({static_cast<float>(illust->x), static_cast<float>(-illust->y)});
  if (faceID == NormalFaceID) {
    _faceImage->SetActive(false);
    return;
  }
  // Builds the name that a loaded face is compared by: illustration 12 with face 3 gives 1201_3.
  // If it matches the sprite in place, that one is shown again without a load.
  const std::string name = fmt::format("{}_{}", fmt::format("{}{:02}", illustID, 1), faceID);
  if (_faceImage->GetSprite() && _faceImage->GetSprite()->Name() == name) {
    _faceImage->SetActive(true);
    return;
  }
  const SpritePtr face = AssetManager::LoadCharacterFace(illustID, 1, faceID);
  if (!face) {
    LogWarning(_faceImage->GetNode().Name() + " not resources : " + name);
    // Hides the face so that the one from an earlier line doesn't stay on the wrong picture.
    _faceImage->SetActive(false);
    return;
  }
  _faceImage->SetSprite(face);
  // Follows SetSprite, because the size is that of the sprite in place.
  _faceImage->SetNativeSize();
  _faceImage->SetActive(true);
}

// Switches the bottom buttons, the facility buttons and the back button together, so a line that
// locks the screen leaves none of the three.
void PopupTownTopShopSelect::SetCanMove(bool canMove) {
  _bottomButtonBase->SetActive(canMove);
  _shopButtonGroup->SetActive(canMove);
  backButton->SetActive(canMove);
}

void PopupTownTopShopSelect::StopOwnerFade() {
  _ownerTweener.Kill();
  _ownerTweener = {};
}

void PopupTownTopShopSelect::FadeOwner(float alpha) {
  // The old fade goes before the new handle is stored. Its OnKill clears `_ownerTweener` and would
  // wipe the new handle if it ran later.
  StopOwnerFade();
  _ownerTweener = Tween::Fade(_ownerBase, alpha, OWNER_FADE).OnKill(this, [this] { _ownerTweener = {}; });
}

}  // namespace VL
