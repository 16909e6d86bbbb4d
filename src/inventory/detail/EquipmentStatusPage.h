#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"

namespace VL {

class Image;
class PartsEquipmentValue;
class Text;
struct EquipmentRow;
struct EquipmentSignDataParam;
struct EquipmentStatusParam;
enum class EEquipmentType;

/// The first page of a piece's details: its six values, its rune slots, its bonuses and its elements.
class EquipmentStatusPage : public Component {
 public:
  /// `ownValues` are what an owned piece adds to its master row.
  void Init(EEquipmentType type, const EquipmentRow& row, const EquipmentStatusParam& ownValues, int bonusCnt,
            const EquipmentSignDataParam& signData);
  /// For a piece that the master data lacks.
  void Clear();

 private:
  void Bind(Binder& children) override;
  void ShowParams(EEquipmentType type, const EquipmentRow& row, const EquipmentStatusParam& ownValues);
  void ShowElements(const EquipmentRow& row, const EquipmentStatusParam& ownValues);

  std::array<Ref<PartsEquipmentValue>, 6> _paramList;
  std::vector<Ref<PartsEquipmentValue>> _elementList;
  Ref<Node> _signRow;
  Ref<Text> _signValue;
  std::vector<Ref<Image>> _signIcon;
  Ref<Node> _bonusRow;
  Ref<Text> _bonusCntValue;
};

}  // namespace VL
