/*
 * Turns marked-up text into a column of copied text blocks and picture buttons. TagTranslation
 * splits the text into numbered blocks, and SetBody uses each number to find the block's tips and
 * pictures. Loading pictures and following links are left to the caller's handlers.
 */
#include "home/news/PartsArticle.h"

#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "ui/EffectButton.h"
#include "ui/text/PartsBalloonTips.h"
#include "ui/text/TagTranslation.h"

namespace VL {
namespace {

const RegisterComponent<PartsArticle> REGISTRATION("PartsArticle");

}  // namespace

std::string PartsArticle::TitleText(std::string_view title) {
  TagTranslation markup;
  markup.SetTagText(title);
  std::string joined;
  for (const auto& [block, text] : markup.GetText(true)) joined += text;
  return joined;
}

void PartsArticle::Bind(Binder& children) {
  children(_messageText, "messageText")(_messageImage, "messageImage")(_blocks, "blocks");
}

void PartsArticle::SetBody(std::string_view message, const Handlers& handlers) {
  // Lets a second call replace the article instead of adding to it. The two templates must lie
  // outside _blocks, or they would be destroyed too.
  _blocks->DestroyChildren();
  TagTranslation markup;
  markup.SetTagText(message);
  auto pictures = markup.GetPics();
  auto tips = markup.GetTips();
  for (const auto& [block, text] : markup.GetText(true)) {
    // An empty block gets no text but still gets its pictures, which come below the text.
    if (!text.empty()) AddText(text, tips[block], handlers);
    for (const auto& [kind, picture] : pictures[block]) AddPicture(picture, handlers);
  }
}

void PartsArticle::AddText(const std::string& text, const std::vector<TipsInfo>& tips, const Handlers& handlers) {
  const Ref<Text> block = Clone(*_messageText, *_blocks);
  block->SetActive(true);
  block->SetText(text);
  for (const TipsInfo& tip : tips) {
    // A tip needs both a destination and its untilStr to get a balloon.
    if (tip.jumpSceneName.empty() || tip.untilStr.empty()) continue;
    PartsBalloonTips::Create(block->GetNode())->SetTips(*block, tip, {}, handlers.onWordLink);
  }
}

void PartsArticle::AddPicture(const TagPicture& picture, const Handlers& handlers) {
  const Ref<EffectButton> button = Clone(*_messageImage, *_blocks);
  button->SetActive(true);
  // The widest kinds of picture are scaled down to the column.
  const float room = _messageText->GetNode().Width();
  // Both sides shrink by the same factor: in a column of 600, a picture of 800 by 400 becomes 600
  // by 300.
  button->GetNode().SetSize(picture.size.x > room ? picture.size * (room / picture.size.x) : picture.size);
  button->SetEnabled(!picture.jumpSceneName.empty());
  button->OnClick(this,
                  [follow = handlers.onPictureLink, destination = picture.jumpSceneName] { follow(destination); });
  handlers.loadPicture(*button->MainTex(), picture.path);
}

}  // namespace VL
