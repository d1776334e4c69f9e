/*
 * Switches the layouts and size fitters in an object's hierarchy on and off, and rebuilds or
 * scrolls content once its layout has settled. The two delayed functions hand their last steps to
 * CoroutineRunner and return before these have run, so each callback first checks that its object
 * still exists.
 */
#include "framework/utility/ui/ui_utils.h"

#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "framework/utility/scene/component_query.h"
#include "framework/utility/timing/coroutine_runner.h"

namespace Framework::UiUtils {
namespace {

void SetLayoutComponentsEnabled(const Engine::GameObject& gameObject, bool enabled) {
  SetChildLayoutsEnabled(gameObject, enabled);
  SetChildContentFittersEnabled(gameObject, enabled);
}

}  // namespace

void RebuildParentLayoutGroups(const Engine::GameObject& gameObject) {
  for (const auto& layout : ComponentsInParentQuery<Engine::LinearLayout>(gameObject, true)) {
    Engine::Service<Engine::Layouts>().Rebuild(layout->GetRectTransform());
  }
}

void SetChildLayoutsEnabled(const Engine::GameObject& gameObject, bool enabled) {
  SetComponentsInChildrenEnabledState<Engine::LinearLayout>(gameObject, enabled, true);
}

void SetChildContentFittersEnabled(const Engine::GameObject& gameObject, bool enabled) {
  SetComponentsInChildrenEnabledState<Engine::SizeFitter>(gameObject, enabled, true);
}

void UpdateAndDisableLayoutComponentsThisFrame(Engine::GameObject& gameObject, bool rebuildLayoutParents) {
  // An earlier call may have left these disabled, and they must be on for the layout pass in the
  // callback.
  SetLayoutComponentsEnabled(gameObject, true);
  if (rebuildLayoutParents) RebuildParentLayoutGroups(gameObject);
  CoroutineRunner::YieldAnCallback([object = Engine::Ref(&gameObject)] {
    if (!object) return;
    Engine::Service<Engine::Layouts>().UpdateAll();  // Pending still, if the call came between frames.
    SetLayoutComponentsEnabled(*object, false);
  });
}

void VerticalScrollNextFrame(Engine::Ref<Engine::ScrollView> scrollRect, float value) {
  // A null reference is the caller's error and throws at once; a view destroyed during the wait is
  // passed over silently.
  if (!scrollRect) throw Engine::ArgumentNull("scrollRect");
  CoroutineRunner::YieldAnCallback([scrollRect, value] {
    if (!scrollRect) return;
    // The normalized position is a share of the scrollable length, so the content must have its
    // final size before it is set.
    Engine::Service<Engine::Layouts>().UpdateAll();
    scrollRect->SetNormalizedPosition(Engine::AxisY, value);
    if (const auto bar = scrollRect->VerticalScrollbar()) bar->SetValue(value);
    Engine::Service<Engine::Layouts>().UpdateAll();
  });
}

}  // namespace Framework::UiUtils
