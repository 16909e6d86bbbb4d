/*
 * Switches the help screen between a list of foldable categories and a single page. A tap on a
 * page's title leads to OpenSubDetail, which lays the page out as an article whose links come back
 * to ChangeView. SetData has to come first, because it stores the model that links and the back
 * button consult.
 */
#include "home/help/HelpView.h"

#include "app/screen/MVPManager.h"
#include "assets/AssetPaths.h"
#include "base/Strings.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/input/ScrollView.h"
#include "engine/text/Text.h"
#include "home/HomeLinks.h"
#include "home/NamedSprite.h"
#include "home/help/HelpModel.h"
#include "home/help/PartsHelpSelectData.h"
#include "home/news/PartsArticle.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

void LoadPicture(Image& image, const std::string& fileName) {
  image.SetFit(ImageFit::Contain);
  LoadNamedSprite(image, AssetPaths::PATH_UI_HELP, PictureNameOf(fileName));
}

}  // namespace

void HelpView::Bind(Binder& children) {
  children(_mainTitle, "title/label")(_selectScrollView, "categories");
  children(_detail, "detail")(_detailScrollView, "page")(_detailTitleText, "pageTitle/label")(_article, "article");
  children.Get<EffectButton>("returnButton").OnClick(this, &HelpView::Back);
}

void HelpView::SetData(const HelpModel& model) {
  _model = &model;
  _mainTitle->SetText(IsArenaHelp() ? "遊び方" : "ヘルプ");
  _selectScrollView->Content().DestroyChildren();
  for (const HelpCategory& category : model._categories) {
    Instantiate<PartsHelpSelectData>("PartsHelpSelectData", _selectScrollView->Content())
        ->Init(category, {this, &HelpView::OpenSubDetail});
  }
  // A new visit starts at the list, even if the last one ended on a page.
  ShowPage(false);
  _selectScrollView->ScrollToTop();
}

bool HelpView::IsArenaHelp() const { return _model && _model->_helpType == HelpModel::HelpType::HOW_TO_GUILD; }

void HelpView::ShowPage(bool isPage) {
  _selectScrollView->SetActive(!isPage);
  _detail->SetActive(isPage);
}

void HelpView::OpenSubDetail(const HelpPage& page) {
  ShowPage(true);
  _detailTitleText->SetText(page.title);
  const Action<std::string> follow(this, &HelpView::ChangeView);
  _article->SetBody(page.detail, {.loadPicture = LoadPicture, .onPictureLink = follow, .onWordLink = follow});
  _detailScrollView->ScrollToTop();
}

void HelpView::ChangeView(const std::string& destination) {
  // The dash tells the two kinds of link apart: "2-13" is a page of this help, and a name without
  // a dash is a screen.
  if (!Strings::Contains(destination, "-")) return HomeLinks::OpenScreen(destination);
  if (const HelpPage* page = _model->FindPage(destination)) OpenSubDetail(*page);
}

void HelpView::Back() {
  // No history of pages is kept, so one press returns to the list however many links were
  // followed. The list was only hidden, and its categories are still folded or unfolded as before.
  // A second press leaves the screen.
  if (_detail->IsActive()) return ShowPage(false);
  MVPManager::Inst().ChangeView(IsArenaHelp() ? EUINames::UIGuildPreparation : EUINames::UIMypage);
}

}  // namespace VL
