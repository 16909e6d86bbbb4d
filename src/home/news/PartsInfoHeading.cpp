/*
 * Fills the heading of a news entry from its ribbon, date and title, with the title's markup
 * translated by PartsArticle.
 */
#include "home/news/PartsInfoHeading.h"

#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "home/news/PartsArticle.h"

namespace VL {
namespace {

const RegisterComponent<PartsInfoHeading> REGISTRATION("PartsInfoHeading");

}  // namespace

void PartsInfoHeading::Bind(Binder& children) {
  children(_ribbonImage, "ribbon")(_ribbonText, "category")(_dateTime, "date")(_titleText, "title");
}

void PartsInfoHeading::Set(const InfoRibbon& ribbon, const std::optional<DateTime>& date, std::string_view title) {
  _ribbonImage->SetColor(ribbon.color);
  _ribbonText->SetText(ribbon.name);
  // A missing date writes an empty text, so a reused heading doesn't keep the old one. The hour
  // has no leading zero, as in 9:05:00.
  _dateTime->SetText(date ? date->ToString("yyyy/MM/dd H:mm:ss") : "");
  _titleText->SetText(PartsArticle::TitleText(title));
}

}  // namespace VL
