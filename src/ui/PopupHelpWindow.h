#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "app/popup/PopupBaseSpread.h"

namespace VL {

class Image;
class PageScrollRect;

/// Explains a screen with a set of pictures that are swiped sideways, and remembers on the device which sets were read.
///
///     if (!PopupHelpWindow::IsAlreadyRead(TUTORIAL_PAGE::MYPAGE)) {
///       PopupHelpWindow::Open(TUTORIAL_PAGE::MYPAGE, "マイページについて", false);
///     }
class PopupHelpWindow : public PopupBaseSpread {
 public:
  enum class TUTORIAL_PAGE {
    NONE,
    STEP2,
    STEP3,
    STEP7,
    STEP2_1,
    MYPAGE,
    QUEST_TOP,
    ABILITY_PANEL,
    CHARA_EQUIPMENT,
    MEMORY_PIECE,
    USER_SEARCH,
    GUILD_SEARCH,
    GUILD_SHOP,
    GUILD_ARENA_MODE,
    HOWTO_GUILD,
    GUARDIAN,
    TOWN_TRAINING,
    TOWN_SIGN_SELECT,
    TOWN_SIGN,
    TOWN_BAR,
    TOWN_TRADE,
    EXPEDITION,
    EXPEDITION_SELECT,
    ORGANIZE_QUEST,
    ORGANIZE_GUILD,
    /// Has no pictures: it only records that a first draw was made.
    GACHA_READY,
    GACHA_TOP,
    MEMORY_STONE,
  };

  static Ref<PopupHelpWindow> Create();
  /// `Create`, `Init` and `CallOpenPopup`.
  static Ref<PopupHelpWindow> Open(TUTORIAL_PAGE tutorialPage, std::string_view title, bool canClose,
                                   Action<> endAction = {});
  static bool IsAlreadyRead(TUTORIAL_PAGE tutorialPage);
  static void SetAlreadyRead(TUTORIAL_PAGE tutorialPage);

  /// Unless `canClose`, a set of several pages must be swiped to its end first. Closing records the set as read, and
  /// `endAction` runs once the window has shut.
  void Init(TUTORIAL_PAGE tutorialPage, std::string_view title, bool canClose, Action<> endAction = {});

 private:
  void Bind(Binder& children) override;
  void ShowPictures(std::span<const std::string_view> pictures);
  void SetUpPaging(int pageCount);
  void SetCanClose(bool canClose);
  void Close();

  Ref<PageScrollRect> _scrollRect;
  Ref<Image> _imageBase;
  Ref<Node> _tipsBase;
  Ref<EffectButton> _closeButton;
  Ref<Node> _closeHint;
  std::vector<Ref<Image>> _imageList;
  TUTORIAL_PAGE _tutorialPage = TUTORIAL_PAGE::NONE;
  Action<> _endAction;
};

using TUTORIAL_PAGE = PopupHelpWindow::TUTORIAL_PAGE;

}  // namespace VL
