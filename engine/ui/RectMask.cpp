/*
 * Marks a visual change when a mask shows or hides.
 */
#include "engine/ui/RectMask.h"

#include "engine/render/Graphic.h"

namespace engine {

void RectMask::OnShow() { Graphic::MarkVisualChange(); }
void RectMask::OnHide() { Graphic::MarkVisualChange(); }

}  // namespace engine
