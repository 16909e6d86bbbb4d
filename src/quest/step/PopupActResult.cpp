/*
 * Fills a full-screen window with an act's background, reward cells and money total, and plays it
 * in and out. Init builds the cells and has to come before CallOpenPopup, which hides them and
 * lets them appear in turn once the window is open. Closing runs the caller's callback as soon as
 * the window has closed, while the node itself lives on for a short delay.
 */
#include "quest/step/PopupActResult.h"

#include <fmt/format.h>

#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/draw/Sprites.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "inventory/parts/PartsSelectGridIcon.h"
#include "master/DBManager.h"
#include "master/Enums.h"
#include "master/records/QuestRecords.h"
#include "quest/step/PopupActResultParam.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PopupActResult> REGISTRATION("PopupActResult");

constexpr char DEFAULT_BACKGROUND[] = "Textures/bg/Scenario/20201";
constexpr float CELL_INTERVAL = 0.2f;
constexpr float DELETE_DELAY_TIME = 2;

}  // namespace

void PopupActResult::Bind(Binder& children) {
  children(_background, "windowBackdrop")(_delText, "delText")(_rewardArea, "rewards/content")(_none, "noneText");
  children(_closeButton, "closeButton");
}

void PopupActResult::Init(std::string_view titleName, const PopupActResultParam& param, WINDOW_TYPE windowType,
                          Action<> closeCallback) {
  PopupBaseFullScreen::Init(titleName, windowType);
  ShowBackground(param._questID);
  ShowRewards(param);
  _closeButton->SetInteractable(true);
  _closeButton->SetOnClick(this, [this, closeCallback] { Close(closeCallback); });
}

void PopupActResult::ShowBackground(int questID) {
  const StructQuest* quest = DBManager::Inst().GetQuest_ID(questID);
  // Stays null for an unknown quest or a picture that is not found, and the default background
  // then takes its place.
  const SpritePtr own = quest ? Sprites::Inst().Find(fmt::format("Textures/bg/Scenario/{}", quest->act_bg)) : nullptr;
  _background->SetSprite(own ? own : Sprites::Inst().Load(DEFAULT_BACKGROUND));
}

void PopupActResult::ShowRewards(const PopupActResultParam& param) {
  _rewardArea->DestroyChildren();
  // The icons have just been destroyed, so the references to them must go too.
  _cells.clear();
  // Money among the items is added to _del and still gets its own cell: 300 in _del and a MONEY
  // item of 200 show "500del". The sum is 64 bits wide so that adding int amounts does not
  // overflow.
  std::int64_t total = param._del;
  for (const PopupActResultParam::Items& item : param._clearRewardItems) {
    _cells.push_back(PartsSelectGridIcon::Create(*_rewardArea));
    _cells.back()->Init_QuestItem(EItemCategory{item.type}, item.id, item.amount);
    if (item.type == EItemCategory::MONEY) total += item.amount;
  }
  _none->SetActive(_cells.empty());
  _delText->SetText(fmt::format("{}del", total));
}

void PopupActResult::CallOpenPopup(Action<> openCompleteAction) {
  // Hidden before the window opens, so that no reward shows ahead of its turn.
  for (const auto& cell : _cells) cell->SetItemAlpha(0);
  PopupBaseFullScreen::CallOpenPopup({this, [this, openCompleteAction] {
                                        for (size_t i = 0; i < _cells.size(); ++i) {
                                          // The first cell starts at once, the third after 0.4
                                          // seconds.
                                          _cells[i]->ItemGetAnimation(i * CELL_INTERVAL);
                                        }
                                        // Runs as soon as the animations are set off, not when the
                                        // last one ends.
                                        openCompleteAction();
                                      }});
}

void PopupActResult::Close(const Action<>& closeCallback) {
  // Keeps a second tap from starting another close.
  _closeButton->SetInteractable(false);
  CallClosePopup({this, [this, closeCallback] {
                    Tween::DelayedCall(DELETE_DELAY_TIME, {this, [this] { DestroyNode(); }});
                    closeCallback();
                  }});
}

}  // namespace VL
