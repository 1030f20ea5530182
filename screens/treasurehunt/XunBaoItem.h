#pragma once
// XunBaoItem: one prize of the latest treasure hunt, with its icon, name and
// amount.

#include "core/config/ConfigRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace TOLVE {

class XunBaoItem : public engine::Component {
 public:
  // ---- Set in the template -----------------------------------------------------
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> countText;

  // ---- Set by the code ---------------------------------------------------------
  XunBaoData data;

  void Setup(const XunBaoData& prize);
};

}  // namespace TOLVE
