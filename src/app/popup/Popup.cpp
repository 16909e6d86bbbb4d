/*
 * Finds and creates popups by C++ type, using the bare class name as both template name and node
 * name.
 */
#include "app/popup/Popup.h"

#include <cxxabi.h>

#include "app/screen/CanvasHelper.h"
#include "app/screen/MVPManager.h"
#include "engine/Ui.h"

namespace VL {
namespace {

std::string ClassName(const std::type_info& type) {
  // The demangler allocates its result with malloc, hence free as the deleter.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string qualified = demangled.get();
  // "VL::PopupFoo" gives "PopupFoo"; without a colon, npos + 1 wraps to 0 and the whole name is
  // kept.
  return qualified.substr(qualified.rfind(':') + 1);
}

}  // namespace

Popup* Popup::Find(const std::type_info& type) {
  const Node* made = CanvasHelper::FindOn(MVPManager::Inst().SubCanvas(), ClassName(type));
  return made ? made->GetComponent<Popup>() : nullptr;
}

Popup* Popup::Create(const std::type_info& type, bool isUnique) {
  if (Popup* existing = isUnique ? Find(type) : nullptr) return existing;
  const std::string name = ClassName(type);
  const Ref<Popup> popup = Instantiate<Popup>(name, MVPManager::Inst().SubCanvas());
  // Find looks for this name, so a unique popup is reused only if it is set.
  popup->GetNode().SetName(name);
  return popup.Get();
}

void Popup::ShowInFront() {
  SetActive(true);
  GetNode().SetAsLastSibling();
}

Node& Popup::FramePart(std::string_view id) { return Binder(*this).Get(id); }

}  // namespace VL
