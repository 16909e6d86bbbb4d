/*
 * Fills one status entry from plain values: an icon looked up by path, a name, a turn count and a
 * description. Bind must have found the four children before Init writes to them.
 */
#include "ui/PartsDescriptionStateChange.h"

#include <fmt/format.h>

#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/draw/Sprites.h"
#include "engine/text/Text.h"

namespace VL {
namespace {

const RegisterComponent<PartsDescriptionStateChange> REGISTRATION("PartsDescriptionStateChange");

}  // namespace

void PartsDescriptionStateChange::Bind(Binder& children) {
  children(_iconImage, "icon")(_nameText, "name")(_turnText, "turn")(_descriptionText, "description");
}

void PartsDescriptionStateChange::Init(std::string_view spritePath, std::string_view stateName, int turn,
                                       std::string_view description) {
  const SpritePtr icon = Sprites::Inst().Find(spritePath);
  _iconImage->SetSprite(icon);
  // Passes true as well as false, so an entry that is filled again with a path that has a picture
  // regains its icon.
  _iconImage->SetActive(icon != nullptr);
  _nameText->SetText(stateName);
  _turnText->SetText(fmt::format("TURN{}", turn));
  _descriptionText->SetText(description);
}

}  // namespace VL
