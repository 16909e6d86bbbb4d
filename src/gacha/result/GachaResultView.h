#pragma once

#include <vector>

#include "app/screen/BView.h"
#include "net/replies/EventGachaResult.h"

namespace VL {

class EffectButton;
class GachaResultModel;
class Image;
class Node;
class PartsGachaStone;
class PopupGachaCloseup;
class Rig;
class Text;

/// Plays a draw: the opening, which a tap ends, a stone for each character, close-ups of the new and the rarest, the
/// bonus, and at the end the greetings of the new characters.
class GachaResultView : public BView {
 public:
  using Result = API::EventGachaResult::GachaResult;

  static constexpr char RetryCountTemp[] = "残り <size=32>{0}</size> 回";
  static constexpr char BonusTemp[] = "{0}を{1}個入手しました";
  static constexpr int NormalFaceID = 11;

  void Bind(Binder& children) override;
  void SetData(GachaResultModel& model);
  /// Whether a close-up opened.
  bool CharacterDetail(const Result& result);
  void UpdateButton(const GachaResultModel& model);
  /// Whether a face is shown.
  bool SetCharacterFaceImage(Image& chara, int id, int imageVer, int imageFace);
  static bool IsClick();

 private:
  Task CoAnim(const GachaResultModel& model, int maxRarity);
  Task CoOpen(const GachaResultModel& model);
  Task CoTalk(const GachaResultModel& model);
  void OnStoneOpened(const GachaResultModel& model, int index);
  void ShowSingleFanfare(int characterId);
  void BonusCheck();
  void OpenAll(const GachaResultModel& model);
  void Retry();
  void Decide(GachaResultModel& model);

  Ref<Rig> _skeltonAnim;
  Ref<Node> _backGround;
  Ref<Node> _grid;
  Ref<Node> _single;
  Ref<Node> _singleFanfare;
  Ref<Text> _singleName;
  Ref<Text> _singleStars;
  Ref<Node> _bonus;
  Ref<Text> _bonusText;
  Ref<Node> _retryCount;
  Ref<Text> _retryCountText;
  Ref<EffectButton> _allOpenButton;
  Ref<EffectButton> _retryButton;
  Ref<EffectButton> _okButton;
  Ref<Image> _white;
  Ref<Node> _talkCanvasGroup;
  Ref<Text> _talkMessage;
  Ref<Node> _talkFacePosition;
  Ref<Image> _talkFaceImage;
  Ref<Image> _talkCharacter;

  bool _isAnimLoop = false;
  int _animState = 0;
  float _animTimer = 0;
  TaskHandle _coAnim;
  TaskHandle _coOpen;
  bool _isBonus = false;
  std::vector<bool> _arOpened;
  std::vector<Ref<PartsGachaStone>> _arResult;
  Ref<PopupGachaCloseup> _popupGachaCloseup;
};

}  // namespace VL
