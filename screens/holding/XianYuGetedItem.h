#pragma once
// XianYuGetedItem: one holding in the owned-holdings list: its name, its
// level and what it earns, or that it is not owned yet.

#include "core/config/ConfigRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace TOLVE {

class XianYuGetedItem : public engine::Component {
 public:
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Text> incomeText;

  XianYuData data;

  void Setup(const XianYuData& row);
  void Refresh();
};

}  // namespace TOLVE
